#pragma once

#include "platform/report/Report.h"
#include "platform/report/ReportExport.h"

#include <QProcess>
#include <QString>

// The text of the PDF file at `path`, read with pdftotext (poppler-utils), keeping the layout.
// Empty when it cannot be read.
inline QString pdfFileText(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of a report as a real PDF file says it: the document is written with the PDF writer
// and read back as pdfFileText() reads it. Empty when either step fails.
inline QString pdfText(const report::Document& doc, const QString& path)
{
    if (!report::writePdf(doc, path))
        return {};
    return pdfFileText(path);
}

// Takes every report printed while it lives, instead of a printer.
class CapturedPrintJobs {
public:
    CapturedPrintJobs()
    {
        report::setPrintHandler([this](report::ReportPrinter& printer) {
            jobs.push_back(printer.document());
            return true;
        });
    }
    ~CapturedPrintJobs() { report::setPrintHandler({}); }
    CapturedPrintJobs(const CapturedPrintJobs&) = delete;
    CapturedPrintJobs& operator=(const CapturedPrintJobs&) = delete;

    std::vector<report::Document> jobs;
};
