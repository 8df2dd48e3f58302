#include "reports/CalibrationManagerReport.h"

#include "common/ProductInfo.h"
#include "common/Translation.h"
#include "reports/ReportSettings.h"

namespace {

// Columns: left edge in points and heading.
struct Column {
    double left;
    double width;
    const char* heading;
};
constexpr Column kColumns[] = {{0, 50, TEXT_NOOP("Serial No")},
                               {50, 75, TEXT_NOOP("Model No")},
                               {125, 45, TEXT_NOOP("Frequency")},
                               {170, 90, TEXT_NOOP("Next Calibration Date")},
                               {260, 90, TEXT_NOOP("Last Calibration Date")},
                               {350, 35, TEXT_NOOP("Alarm")},
                               {385, 150, TEXT_NOOP("Notes")}};

}  // namespace

TfrmCalibrationManagerReport::TfrmCalibrationManagerReport()
{
    beforePrint = [this] { CurrentRow = 1; };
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
    addBand(report::BandKind::ColumnHeader, 18, [](report::BandCanvas& c) {
        QFont bold = c.font();
        bold.setPointSize(8);
        bold.setBold(true);
        c.setFont(bold);
        for (const Column& col : kColumns)
            c.text(QRectF(col.left, 0, col.width, 16), Translate(col.heading));
        c.line(QPointF(0, 17), QPointF(c.width(), 17));
    });
    addBand(report::BandKind::Detail, 14, [this](report::BandCanvas& c) {
        const Row& row = Rows.at(CurrentRow - 1);
        ++CurrentRow;
        QFont font = c.font();
        font.setPointSize(8);
        c.setColor(row.Overdue ? Qt::red : Qt::black);
        const QString texts[] = {row.SerialNo, row.ModelText, row.FrequencyText, row.NextCalibrationDate,
                                 row.LastCalibrationDate, row.Alarm, row.Notes};
        for (size_t i = 0; i < std::size(kColumns); ++i) {
            font.setBold(i == 4);  // the last calibration date stands out
            c.setFont(font);
            c.text(QRectF(kColumns[i].left, 0, kColumns[i].width, 14), texts[i]);
        }
    });
    addBand(report::BandKind::PageFooter, 20, [](report::BandCanvas& c) {
        QFont small = c.font();
        small.setPointSize(8);
        c.setFont(small);
        c.pageNumberText(QRectF(0, 4, c.width(), 14), Translate("Page") + QStringLiteral(" %1 / %2"));
    });
}
