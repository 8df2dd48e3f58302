/*
 * Supplies a small report with predictable text and a reader that checks the PDF made from such a
 * report. The report's hooks and its detail band share one counter, m_next, which both ends the
 * data and numbers the records. readPdf() searches the raw bytes and parses no PDF objects, so it
 * finds only page entries that are uncompressed and spelled exactly as it expects.
 */
#pragma once

#include "platform/report/Report.h"

#include <QFile>

// A report of every band kind whose detail band repeats for `records` numbered records, so that
// tests can check paging, footers and band order on real output.
class SampleReport : public report::Report {
public:
    explicit SampleReport(int records, double detailHeight = 14) : m_records(records)
    {
        ReportTitle = QStringLiteral("Sample Report");
        ExpectedRecords = records;
        // Rewinds the counter, without which a second run of the same object would find no records
        // left.
        beforePrint = [this] { m_next = 0; };
        // Compares before it counts: for 2 records it gives true, true, false, and for 0 false at
        // once.
        onNeedData = [this] { return m_next++ < m_records; };
        addBand(report::BandKind::PageHeader, 30, [](report::BandCanvas& c) {
            c.text(QRectF(0, 0, c.width(), 30), QStringLiteral("Header"));
        });
        addBand(report::BandKind::Title, 40, [](report::BandCanvas& c) {
            c.text(QRectF(0, 0, c.width(), 40), QStringLiteral("Title"), Qt::AlignCenter);
        });
        addBand(report::BandKind::ColumnHeader, 16, [](report::BandCanvas& c) {
            c.text(QRectF(0, 0, 100, 16), QStringLiteral("No."));
            c.text(QRectF(100, 0, 200, 16), QStringLiteral("Value"));
            c.line(QPointF(0, 16), QPointF(c.width(), 16));
        });
        // Relies on onNeedData having already counted this record, so the first row reads "R1" and
        // "1.5", the second "R2" and "3.0".
        addBand(report::BandKind::Detail, detailHeight, [this](report::BandCanvas& c) {
            c.text(QRectF(0, 0, 100, 14), QStringLiteral("R%1").arg(m_next));
            c.text(QRectF(100, 0, 200, 14), QString::number(m_next * 1.5, 'f', 1));
        });
        addBand(report::BandKind::Summary, 20, [](report::BandCanvas& c) {
            c.text(QRectF(0, 0, c.width(), 20), QStringLiteral("End of report"));
        });
        addBand(report::BandKind::PageFooter, 20, [](report::BandCanvas& c) {
            c.pageNumberText(QRectF(0, 0, c.width(), 20), QStringLiteral("Page %1 of %2"));
        });
    }

private:
    int m_records;
    int m_next = 0;
};

// What a PDF file says about itself, read from its bytes: enough to tell a real PDF with a number
// of pages of a size.
struct PdfFacts {
    bool valid = false;
    int pages = 0;
    QList<QSizeF> mediaBoxes;
};

inline PdfFacts readPdf(const QString& path)
{
    PdfFacts facts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return facts;
    const QByteArray bytes = file.readAll();
    facts.valid = bytes.startsWith("%PDF-1.") && bytes.trimmed().endsWith("%%EOF") && bytes.contains("xref");
    // The search text also begins "/Type /Pages", the page tree's node; the character after its 11
    // bytes tells the two apart.
    for (qsizetype at = bytes.indexOf("/Type /Page"); at >= 0; at = bytes.indexOf("/Type /Page", at + 1))
        if (bytes.mid(at + 11, 1) != "s")
            ++facts.pages;
    for (qsizetype at = bytes.indexOf("/MediaBox ["); at >= 0; at = bytes.indexOf("/MediaBox [", at + 1)) {
        const qsizetype end = bytes.indexOf(']', at);
        // The box holds two corners: "[0 0 595 842]" gives a size of 595 by 842.
        const QList<QByteArray> numbers = bytes.mid(at + 11, end - at - 11).simplified().split(' ');
        if (numbers.size() == 4)
            facts.mediaBoxes << QSizeF(numbers[2].toDouble() - numbers[0].toDouble(),
                                       numbers[3].toDouble() - numbers[1].toDouble());
    }
    return facts;
}
