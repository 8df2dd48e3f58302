/*
 * Prints a table with one line for each entry of Rows, which must be filled before the report is
 * generated. Before printing, the row counter goes back to the first row and the column widths are
 * worked out afresh from the headings and the rows. The heading band and the detail band then both
 * place their texts by those widths, which keeps headings above their values. The data callback
 * only tests whether a row is left; the detail band is what moves the counter on.
 */
#include "reports/CalibrationManagerReport.h"

#include "common/ProductInfo.h"
#include "common/Translation.h"
#include "reports/ReportSettings.h"

namespace {

// Each column is as wide as its heading or its widest value; the notes take the rest of the line.
constexpr const char* kHeadings[] = {TEXT_NOOP("Serial No"), TEXT_NOOP("Model No"), TEXT_NOOP("Frequency"),
                                     TEXT_NOOP("Next Calibration Date"), TEXT_NOOP("Last Calibration Date"),
                                     TEXT_NOOP("Alarm"), TEXT_NOOP("Notes")};
constexpr int kColumnCount = int(std::size(kHeadings));
constexpr int kNotesColumn = kColumnCount - 1;
constexpr int kBoldColumn = 4;  // the last calibration date stands out
constexpr double kGap = 6;

// The order must follow kHeadings, because the loops below pair a heading and a value by index
// alone.
QStringList rowTexts(const TfrmCalibrationManagerReport::Row& row)
{
    return {row.SerialNo, row.ModelText, row.FrequencyText, row.NextCalibrationDate, row.LastCalibrationDate,
            row.Alarm, row.Notes};
}

QFont reportFont(bool bold)
{
    QFont font;
    font.setPointSize(8);
    font.setBold(bold);
    return font;
}

}  // namespace

// Starts from a new ColumnWidths each time, so widths from an earlier set of rows do not linger.
// The notes are not measured, only their heading, since they take what is left of the line.
void TfrmCalibrationManagerReport::fitColumns()
{
    m_columns = report::ColumnWidths(kColumnCount, reportFont(true), reportFont(false), kGap);
    for (int i = 0; i < kColumnCount; ++i)
        m_columns.heading(i, Translate(kHeadings[i]));
    for (const Row& row : Rows) {
        const QStringList texts = rowTexts(row);
        for (int i = 0; i < kNotesColumn; ++i) {
            // The bold column's values are measured in the bold (heading) font they print in.
            if (i == kBoldColumn)
                m_columns.heading(i, texts[i]);
            else
                m_columns.text(i, texts[i]);
        }
    }
}

double TfrmCalibrationManagerReport::columnWidth(int column, double lineWidth) const
{
    return column == kNotesColumn ? std::max(lineWidth - m_columns.left(column), m_columns.width(column))
                                  : m_columns.width(column);
}

TfrmCalibrationManagerReport::TfrmCalibrationManagerReport()
{
    beforePrint = [this] {
        CurrentRow = 1;
        fitColumns();
    };
    // CurrentRow counts from 1, hence "<=": three rows give true at 1, 2 and 3 and false at 4. An
    // empty list ends the data at once.
    onNeedData = [this] { return CurrentRow <= Rows.size(); };
    addBand(report::BandKind::PageHeader, 70, [this](report::BandCanvas& c) {
        QImage logo(120, 50, QImage::Format_RGB32);
        const bool stretch = LoadCompanyLogo(logo);
        c.image(QRectF(c.width() - 120, 0, 120, 50), logo, stretch);
        QFont big = c.font();
        big.setPointSize(14);
        big.setBold(true);
        c.setFont(big);
        c.text(QRectF(0, 0, c.width() - 130, 22), TitleLabel);
        QFont small = c.font();
        small.setPointSize(8);
        small.setBold(false);
        c.setFont(small);
        c.text(QRectF(0, 24, c.width() - 130, 12), QString::fromLatin1(ProductInfo::Name) + QLatin1Char(' ') + VersionLabel);
        c.text(QRectF(0, 36, c.width() - 130, 12), QString::fromLatin1(ProductInfo::MakerWeb));
        c.line(QPointF(0, 66), QPointF(c.width(), 66));
    });
    addBand(report::BandKind::ColumnHeader, 18, [this](report::BandCanvas& c) {
        QFont bold = c.font();
        bold.setPointSize(8);
        bold.setBold(true);
        c.setFont(bold);
        for (int i = 0; i < kColumnCount; ++i)
            c.text(QRectF(m_columns.left(i), 0, columnWidth(i, c.width()), 16), Translate(kHeadings[i]));
        c.line(QPointF(0, 17), QPointF(c.width(), 17));
    });
    addBand(report::BandKind::Detail, 14, [this](report::BandCanvas& c) {
        const Row& row = Rows.at(CurrentRow - 1);
        // Without this step onNeedData would stay true for the same row. The reference taken above
        // still points at the row being drawn.
        ++CurrentRow;
        QFont font = c.font();
        font.setPointSize(8);
        // Set for both cases, so a line after an overdue one does not depend on the colour left on
        // the canvas.
        c.setColor(row.Overdue ? Qt::red : Qt::black);
        const QStringList texts = rowTexts(row);
        for (int i = 0; i < kColumnCount; ++i) {
            font.setBold(i == kBoldColumn);
            c.setFont(font);
            c.text(QRectF(m_columns.left(i), 0, columnWidth(i, c.width()), 14), texts[i]);
        }
    });
    addBand(report::BandKind::PageFooter, 20, [](report::BandCanvas& c) {
        QFont small = c.font();
        small.setPointSize(8);
        c.setFont(small);
        c.pageNumberText(QRectF(0, 4, c.width(), 14), Translate("Page") + QStringLiteral(" %1 / %2"));
    });
}
