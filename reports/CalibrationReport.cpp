/*
 * Draws the certificate as one tall title band from the label strings that the caller has filled
 * in. A running position, y, starts below the logo and title and is moved down by heading(),
 * field() and the channel loop, so the order of the calls is the order on the paper. The version
 * label is the exception among the strings: it is set just before printing and replaces whatever
 * it held.
 */
#include "reports/CalibrationReport.h"

#include "common/ProductInfo.h"
#include "common/Translation.h"
#include "reports/ReportSettings.h"

namespace {

constexpr double kRow = 16;
constexpr double kCaptionWidth = 150;

// Moves y on by 26: 20 for the text, with the rule at its foot, and 6 of space before the first
// field. The 12-point bold font stays set on the canvas, which is why the code drawing after it
// sets its own.
void heading(report::BandCanvas& c, double& y, const QString& text)
{
    QFont font = c.font();
    font.setPointSize(12);
    font.setBold(true);
    c.setFont(font);
    c.text(QRectF(0, y, c.width(), 20), text);
    c.line(QPointF(0, y + 20), QPointF(c.width(), y + 20));
    y += 26;
}

// Prints a caption at 10, the value at 160 and, if given, a second value at 340, 10 points clear
// of the first one's box. The test is for a null string, which is both the default argument and a
// label that was never assigned. The row takes the same height either way.
void field(report::BandCanvas& c, double& y, const QString& caption, const QString& value, const QString& value2 = {})
{
    QFont font = c.font();
    font.setPointSize(10);
    font.setBold(false);
    c.setFont(font);
    c.text(QRectF(10, y, kCaptionWidth, kRow), caption);
    c.text(QRectF(10 + kCaptionWidth, y, 170, kRow), value);
    if (!value2.isNull())
        c.text(QRectF(10 + kCaptionWidth + 180, y, 170, kRow), value2);
    y += kRow;
}

}  // namespace

TqrptCalibrationReport::TqrptCalibrationReport()
{
    ReportTitle = QStringLiteral("Quorvane Calibration Report");
    PreviewMaximised = false;
    beforePrint = [this] { lblQVVersion = QStringLiteral("2009 v5.2.0 Build 0219"); };
    addBand(report::BandKind::Title, 720, [this](report::BandCanvas& c) {
        QImage logo(120, 50, QImage::Format_RGB32);
        const bool stretch = LoadCompanyLogo(logo);
        c.image(QRectF(c.width() - 120, 0, 120, 50), logo, stretch);
        QFont title = c.font();
        title.setPointSize(18);
        title.setBold(true);
        c.setFont(title);
        c.text(QRectF(0, 10, c.width() - 130, 30), Translate("Quorvane Calibration Report"));
        // With the steps below, the last field ends at 456, well within the band's 720 points.
        // Added rows count against that height, as the band does not grow with y.
        double y = 70;
        heading(c, y, Translate("Logger Information"));
        field(c, y, Translate("Serial No"), lblSerialNo);
        field(c, y, Translate("Model No"), lblModelNo);
        field(c, y, Translate("No. of Channels"), lblNoChannels);
        field(c, y, Translate("Old Unit ID"), lblUnitIDOld, lblUnitIDOld2);
        field(c, y, Translate("New Unit ID"), lblUnitIDNew, lblUnitIDNew2);
        y += 12;
        heading(c, y, Translate("Calibration Values"));
        // Six is the length of the three channel arrays in the class, so the bound and the arrays
        // must change together. Channels are stored from 0 and printed from 1. A channel whose
        // strings are empty still takes its row.
        for (size_t ch = 0; ch < 6; ++ch) {
            QFont font = c.font();
            font.setPointSize(10);
            font.setBold(false);
            c.setFont(font);
            c.text(QRectF(10, y, 80, kRow), Translate("Channel %1").arg(ch + 1));
            c.text(QRectF(90, y, 120, kRow), lblChannelStatus[ch]);
            c.text(QRectF(220, y, 40, kRow), Translate("Dec:"));
            c.text(QRectF(260, y, 80, kRow), lblChannelDec[ch]);
            c.text(QRectF(350, y, 40, kRow), Translate("Hex:"));
            c.text(QRectF(390, y, 80, kRow), lblChannelHex[ch]);
            y += kRow;
        }
        y += 12;
        heading(c, y, Translate("Calibration Information"));
        field(c, y, Translate("Calibration Voltage"), lblCalibrationVoltage);
        field(c, y, Translate("Calibration Current"), lblCalibrationCurrent);
        field(c, y, Translate("Frequency"), lblFrequency);
        field(c, y, Translate("Nominal Value"), lblNominalValue);
        y += 12;
        field(c, y, Translate("Time"), lblTime);
        field(c, y, Translate("Date"), lblDate);
    });
    // The three lines of 12 points start at 6, 18 and 30 and end at 42, just inside the band's 44.
    addBand(report::BandKind::PageFooter, 44, [this](report::BandCanvas& c) {
        QFont font = c.font();
        font.setPointSize(8);
        c.setFont(font);
        c.line(QPointF(0, 2), QPointF(c.width(), 2));
        c.text(QRectF(0, 6, c.width(), 12), QStringLiteral("Quorvane by Pellmor Ltd"), Qt::AlignHCenter | Qt::AlignVCenter);
        c.text(QRectF(0, 18, c.width(), 12), QString::fromLatin1(ProductInfo::MakerWeb), Qt::AlignHCenter | Qt::AlignVCenter);
        c.text(QRectF(0, 30, c.width(), 12), lblQVVersion, Qt::AlignHCenter | Qt::AlignVCenter);
    });
}
