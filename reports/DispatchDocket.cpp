/*
 * Fills and draws the dispatch docket, a sheet made of a single band. PrintDocket loads the docket
 * settings, has Fill copy them and the logger's details into the fields of one shared form, and
 * then runs the report, which calls draw. draw only reads those fields, so Fill has to come first.
 * Because the form is reused, whatever Fill does not overwrite carries over to the next docket.
 * Positions are written in docket units and go through units() to become points, while font sizes
 * are in points already.
 */
#include "reports/DispatchDocket.h"

#include "common/AppContext.h"
#include "common/SystemSettings.h"
#include "common/Translation.h"
#include "logger/Varilogger.h"
#include "reports/ReportBlocks.h"
#include "reports/ReportSettings.h"
#include "common/DateTexts.h"
#include "platform/files/SharedFile.h"

#include <QFileInfo>

namespace {

// In docket units; times 0.75 this is 842.25 points. It is only the band's starting height, since
// the measure callback supplies the real page height.
constexpr double PageHeight = 1123;

// The address box starts just below the instruction box (which ends at 774), so the two frames
// never overlap; everything inside the address box moves down with it.
constexpr double AddressShift = 10;
// Comes to 776, two units below the instruction box, which runs from 184 for 590 units.
constexpr double AddressTop = 766 + AddressShift;

// Tops of the instruction rows. draw uses each position here as an index into the pictures and
// texts, so there must not be more entries than InstructionCount. The last row is 65 high and ends
// at 737, inside the box.
constexpr std::array<double, 6> InstructionTops{200, 296, 392, 488, 584, 672};

// Scales all four values alike: 96 units become 72 points, which is one inch, and a left edge of
// 40 becomes 30.
QRectF units(double left, double top, double width, double height)
{
    const double k = TqrptPrintDocket::UnitsToPoints;
    return QRectF(left * k, top * k, width * k, height * k);
}

QFont docketFont(double points, bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

TqrptPrintDocket::TqrptPrintDocket()
{
    ReportTitle = QStringLiteral("Quorvane Docket");
    // The positions in draw count from the corner of the sheet, so a margin would shift the whole
    // layout.
    Margins = QMarginsF(0, 0, 0, 0);
    report::Band& page = addBand(report::BandKind::Title, PageHeight * UnitsToPoints,
                         [this](report::BandCanvas& canvas) { draw(canvas); }, QStringLiteral("Docket"));
    // The sheet is one band as high as the paper (Letter is shorter than A4).
    page.measure = [this] { return pageSize().height(); };
    // Gives every instruction a picture from the start, so that Fill has one to keep when a custom
    // picture does not load.
    for (int n = 0; n < TDocketSettings::InstructionCount; ++n)
        imgInstructions[size_t(n)] = BuiltInInstructionPicture(n);
}

QSizeF TqrptPrintDocket::LogoBox(QSize bitmap)
{
    const double height = bitmap.height() < 150 ? bitmap.height() / 2.0 : 75.0;
    const double width = bitmap.width() < 220 ? bitmap.width() / 2.0 : 110.0;
    return QSizeF(width, height);
}

void TqrptPrintDocket::Fill(const TDocketSettings& settings, const TVarilog& logger, double now, int paperSize,
                            bool useLogo, const QString& logoFile)
{
    lblDocketTitle = settings.Title;
    lblDocketDateTime = DateTimeText(now);
    lblDocketRefNo = logger.GetRefNo();
    // Both texts are cleared when the option is off, or the summary of an earlier docket would
    // still be in the shared form.
    if (settings.PrintSetupSummary) {
        lblSetupSummaryTitle = Translate("Setup Summary:");
        lblSetupSummary = logger.SetupSummary;
    } else {
        lblSetupSummaryTitle.clear();
        lblSetupSummary.clear();
    }

    // Cleared on every docket, so a logo printed once never stays on a later one; a logo file
    // that does not load prints no logo rather than no docket.
    imgCompanyLogo = QImage();
    // Stays empty unless the whole condition below holds. The tests run from left to right, so the
    // file is read only when the logo is switched on, a name is set and the file exists.
    CompanyLogoSize = QSizeF();
    // Pictures are read as bytes first: only a regular file is opened, never a fifo or a device.
    if (useLogo && !logoFile.isEmpty() && QFileInfo::exists(logoFile)
        && imgCompanyLogo.loadFromData(SharedFile::readBytes(logoFile)))
        CompanyLogoSize = LogoBox(imgCompanyLogo.size());

    for (int n = 0; n < TDocketSettings::InstructionCount; ++n) {
        const TDocketSettings::Instruction& in = settings.Instructions[size_t(n)];
        if (in.UseCustomImage && QFileInfo::exists(in.CustomImagePath)) {
            // Loaded into a separate image first, because a failed loadFromData leaves its image
            // null and would wipe the picture already held.
            QImage custom;
            // A picture that does not load keeps the one it had.
            if (custom.loadFromData(SharedFile::readBytes(in.CustomImagePath)))
                imgInstructions[size_t(n)] = custom;
        } else {
            imgInstructions[size_t(n)] = BuiltInInstructionPicture(n);
        }
        lblInstructions[size_t(n)] = in.Text;
    }

    lblCustomerHeading = settings.CustomerHeading;
    lblCustomerName = CustomerLine(logger.GetName());
    QString a[5];
    logger.GetAddress(a[0], a[1], a[2], a[3], a[4]);
    for (int i = 0; i < 5; ++i)
        lblCustomerAddress[size_t(i)] = CustomerLine(a[i]);
    lblDeliveryInstructionsHeading = settings.DeliveryInstructionsTitle;
    lblDeliveryInstructions = settings.Notes;

    const auto& r = settings.ReturnLines;
    lblFromHeader = Translate("From:");
    // Fits the five return lines into three by joining the last three with commas: "A", "B" and
    // "C" become "A,B,C". Empty parts still leave their commas. The full five lines go into
    // lblReturn for the other half of the box.
    lblCustomerReturn = {r[0], r[1], r[2] + QLatin1Char(',') + r[3] + QLatin1Char(',') + r[4]};
    lblReturnHeading = settings.ReturnHeading;
    lblReturn = r;

    // Size 0 puts the marks 384 units apart, any other size 360. The first pair equals the
    // starting values of the two fields.
    if (paperSize == 0) {
        FoldTop = 358;
        FoldBottom = 742;
    } else {
        FoldTop = 342;
        FoldBottom = 702;
    }
}

void TqrptPrintDocket::draw(report::BandCanvas& c) const
{
    const QPen frame(Qt::black, 1);
    // Skips empty strings, so cleared fields such as the setup summary leave their place blank.
    // Each call sets its own font, and calls can be reordered without changing the look of one
    // another.
    auto text = [&c](const QRectF& rect, const QString& s, const QFont& font, int flags = Qt::AlignLeft | Qt::AlignTop) {
        if (s.isEmpty())
            return;
        c.setFont(font);
        c.text(rect, s, flags);
    };
    const QFont plain = docketFont(9);
    const QFont bold = docketFont(9, true);

    text(units(40, 40, 715, 41), lblDocketTitle, docketFont(20, true), Qt::AlignHCenter | Qt::AlignVCenter);

    c.rect(units(88, 80, 617, 105), frame);
    text(units(104, 88, 161, 16), Translate("Dispatch Date:"), bold);
    text(units(104, 104, 161, 16), lblDocketDateTime, plain);
    text(units(280, 88, 289, 16), Translate("Reference Number:"), bold);
    text(units(280, 104, 289, 16), lblDocketRefNo, plain);
    text(units(104, 128, 465, 16), lblSetupSummaryTitle, bold);
    text(units(104, 144, 465, 33), lblSetupSummary, plain, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    // The logo box is at most 110 x 75, so from 584, 88 it reaches 694, 163 at the furthest and
    // stays inside the frame, which ends at 705, 185.
    if (!imgCompanyLogo.isNull())
        c.image(units(584, 88, CompanyLogoSize.width(), CompanyLogoSize.height()), imgCompanyLogo, true);

    c.rect(units(88, 184, 617, 590), frame);
    for (size_t n = 0; n < InstructionTops.size(); ++n) {
        const double top = InstructionTops[n];
        // Only the picture depends on this test; the instruction's text is printed with or without
        // it.
        if (!imgInstructions[n].isNull())
            c.image(units(104, top, InstructionPictureSize, InstructionPictureSize), imgInstructions[n], true);
        text(units(200, top, 489, 65), lblInstructions[n], docketFont(12),
             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap);
    }

    // The tops below were laid out for a box starting at 766, and s moves them down together with
    // the frame. A new element in this box needs the same shift. The box ends at 1011 and the last
    // "From:" line at 1010, so there is no room for another line there.
    const double s = AddressShift;
    c.rect(units(88, AddressTop, 617, 235), frame);
    // A rectangle of no width turns into a vertical line between its two left corners, which lets
    // units() do the scaling for lines too.
    c.line(units(400, AddressTop, 0, 235).topLeft(), units(400, AddressTop, 0, 235).bottomLeft(), frame);
    text(units(104, 770 + s, 281, 16), lblCustomerHeading, bold);
    text(units(104, 794 + s, 281, 16), lblCustomerName, plain);
    for (size_t i = 0; i < 5; ++i)
        text(units(104, 810 + s + 16 * double(i), 281, 16), lblCustomerAddress[i], plain);
    text(units(104, 898 + s, 281, 16), lblDeliveryInstructionsHeading, bold);
    text(units(104, 914 + s, 281, 16), lblDeliveryInstructions, plain);
    c.line(units(88, 932 + s, 313, 0).topLeft(), units(88, 932 + s, 313, 0).topRight(), frame);
    // The "From:" heading stands above its three lines, clear of them.
    text(units(104, 936 + s, 281, 16), lblFromHeader, bold);
    for (size_t i = 0; i < 3; ++i)
        text(units(104, 952 + s + 16 * double(i), 281, 16), lblCustomerReturn[i], plain);
    text(units(416, 770 + s, 273, 16), lblReturnHeading, bold);
    for (size_t i = 0; i < 5; ++i)
        text(units(416, 794 + s + 24 * double(i), 273, 16), lblReturn[i], plain);

    // Four short dotted strokes, two at each fold height. They span 40 to 89 and 704 to 753,
    // beside the frames, which lie between 88 and 705.
    const QPen fold(Qt::black, 1, Qt::DotLine);
    for (double left : {40.0, 704.0})
        for (double top : {FoldTop, FoldBottom})
            c.line(units(left, top, 49, 0).topLeft(), units(left, top, 49, 0).topRight(), fold);
}

// One form serves every docket and is never deleted. The paper setting is read here only when the
// form is made, whereas PrintDocket passes the current one to Fill each time for the fold marks.
TqrptPrintDocket& qrptPrintDocket()
{
    static TqrptPrintDocket* form = [] {
        auto* made = new TqrptPrintDocket;
        if (const TSystemSettings* settings = AppContext::current().settings)
            made->Paper = PaperFromSetting(settings->PaperSize);
        return made;
    }();
    return *form;
}

bool PrintDocket(const QString& folder, const QString& iniName, const TVarilog& logger, bool preview)
{
    const AppContext& ctx = AppContext::current();
    const TSystemSettings* settings = ctx.settings;
    const TDocketSettings docket = TDocketSettings::load(DocketFilePath(folder, iniName));
    // The dispatch time printed is the moment of this call, not the logger's own reference time.
    const double now = ctx.clock ? ctx.clock->now() : AppContext::systemClock().now();
    TqrptPrintDocket& form = qrptPrintDocket();
    // Without main settings the docket still prints, with paper size 0 and no logo. The checks on
    // the pointer must stay in front of each use.
    form.Fill(docket, logger, now, settings ? settings->PaperSize : 0, settings && settings->LogoUse,
              settings ? settings->LogoFilename : QString());
    return RunReport(form, preview);
}
