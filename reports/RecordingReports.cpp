/*
 * Builds the texts and page layouts of the recording reports and keeps one form of each kind. A
 * caller fills a form's header, statistics and pictures or list source first; when the report
 * runs, beforePrint loads the logo and rewinds the list cursor, and the bands then read those
 * fields. The chart forms share one band that draws header, picture and then whatever drawBelow
 * adds, while the two list forms ask onNeedData before a row. Band heights are converted from
 * millimetres, whereas drawing inside a band is in points.
 */
#include "reports/RecordingReports.h"

#include "common/AppContext.h"
#include "common/DateTexts.h"
#include "common/ProductInfo.h"
#include "common/SystemSettings.h"
#include "common/Translation.h"
#include "logger/Varilogger.h"
#include "reports/ReportSettings.h"
#include "viewer/ValueTexts.h"

#include <QFontMetricsF>
#include <QImage>
#include <algorithm>
#include <cmath>

using report::BandCanvas;
using report::BandKind;

namespace {

QString T(const char* text)
{
    return Translate(text);
}

constexpr double MmToPoints = 72.0 / 25.4;

// Works on a copy of the canvas font and sets the weight each time, so bold text does not carry
// over into the next call.
QFont sized(const BandCanvas& c, double points, bool bold = false)
{
    QFont f = c.font();
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

bool hasLineToLine(const TChannelSettings& cs)
{
    return cs.LineToLineOnSlots1to3() || cs.LineToLineOnSlots4to6();
}

QString readingDateTime(const TVarilog& r, int index)
{
    const double t = ReadingTime(r.GetFirstSampleTime(), r.GetIntervalSeconds(), index);
    return ShortDateText(t) + T(" at ") + LongTimeText(t);
}

void applyPaper(report::Report& form)
{
    if (const TSystemSettings* settings = AppContext::current().settings)
        form.Paper = PaperFromSetting(settings->PaperSize);
}

template <typename Form>
Form& oneForm()
{
    // The lambda runs on the first call for a given Form, so there is one object per type and the
    // paper size is applied at that moment. The object is not deleted here, so references to it
    // stay good between reports.
    static Form* form = [] {
        auto* made = new Form;
        applyPaper(*made);
        return made;
    }();
    return *form;
}

}  // namespace

// --- Texts ---------------------------------------------------------------------------------------

QString ReportModelLine(const QString& unitID, const QString& modelName)
{
    // For the unit ID XXXXXXX5X12345 and the model "M10 / M20-1K" the result is "12345, M10/M20
    // 50Hz".
    QString model = modelName;
    for (const char* suffix : {"-1K", "-2K", "-3K"})
        model.remove(QString::fromLatin1(suffix));
    model.replace(QStringLiteral(" / "), QStringLiteral("/"));
    // A shorter ID would give part of a serial number, so none is printed; the comma stays.
    const QString serial = unitID.length() >= 14 ? unitID.mid(9, 5) : QString();
    return serial + QStringLiteral(", ") + model + QLatin1Char(' ') + unitID.mid(7, 1) + QStringLiteral("0Hz");
}

// Collects the header texts that the forms draw later. Labels that do not apply to the recording
// stay empty, and drawHeaderBlock still reserves their rows, so the lines below keep their places.
TReportHeader FillReportHeader(const QString& title, const TVarilog& recording)
{
    const TChannelSettings& cs = recording.ChannelSettings;
    TReportHeader h;
    h.lblGraphTitle = title;
    h.lblQVVersion = ReportVersionText();
    h.lblName = recording.GetName().left(25);
    recording.GetAddress(h.lblAddress[0], h.lblAddress[1], h.lblAddress[2], h.lblAddress[3], h.lblAddress[4]);
    h.lblPhone = recording.GetPhoneNo();
    h.lblDateProgrammed = DateTimeText(recording.RefDateAndTime);
    h.lblAveragingStartDate = DateTimeText(recording.GetFirstSampleTime());
    h.lblAveragingStopDate = DateTimeText(recording.GetLastSampleTime());
    // Tested from the highest slot down, because a recording with slot 6 enabled can also have
    // slots 2 and 3 enabled and must not stop at a lower number. Index 5 is slot 6.
    h.lblNoChannels = cs.SlotEnabled[5] ? QStringLiteral("6")
                      : cs.SlotEnabled[2] ? QStringLiteral("3")
                      : cs.SlotEnabled[1] ? QStringLiteral("2")
                                          : QStringLiteral("1");
    if (hasLineToLine(cs)) {
        h.lblDisplayedVoltageLabel = T("Displayed Voltage:");
        h.lblDisplayedVoltage = cs.LineToLineView ? T("Phase to Phase") : T("Phase to Neutral");
    }
    const int kind = cs.GetSelectedKind();
    // Kinds 1 and 2 are the ones with current in them; for the others caption and value stay empty
    // together.
    if (kind == 1 || kind == 2) {
        h.lblCurrentRangeLabel = T("Current Range:");
        h.lblCurrentRange = cs.RangeText;
    }
    // An even memory mode names the standard, an odd one the averaging period: a resolution of 5
    // with units 2 reads "Averaging Period 5 Seconds". Units other than 2 read as minutes.
    if (recording.GetMemoryMode() % 2 == 0)
        h.lblRecordingMethod = T("EN50160");
    else
        h.lblRecordingMethod = T("Averaging Period") + QLatin1Char(' ') + QString::number(recording.GetResolution()) +
                               (recording.GetResolutionUnits() == 2 ? T(" Seconds") : T(" Minutes"));
    h.lblFilename = recording.FileName;
    h.lblReferenceNo = recording.GetRefNo();
    const QString unitID = recording.UnitID;
    int plugType = 0;
    const TLoggerType type = recording.GetLoggerType(plugType);
    h.lblModelNo = ReportModelLine(unitID, GetModelInfo(type, plugType, unitID).ModelName);
    h.lblUnitID = unitID;
    return h;
}

// Describes which low values are left out, or returns an empty text when the setting is off. Kind
// 0 is voltage, 1 current and 2 both. With limits of 100 and 5, kind 2 gives "Ignoring V < 100V
// and A < 5A"; with one of the settings off it falls back to the text of the other.
QString ExclusionText(int graphKind, TLoggerType loggerType, const TSystemSettings& s)
{
    const auto limit = [](const char* unit, int value) {
        return T(unit) + T(" < ") + QString::number(value) + T(unit);
    };
    const QString ignoring = T("Ignoring") + QLatin1Char(' ');
    const QString voltage = ignoring + limit(TEXT_NOOP("V"), s.ExcludeMinVoltageValue);
    const QString current = ignoring + limit(TEXT_NOOP("A"), s.ExcludeMinimumCurrentValue);
    switch (graphKind) {
    case 0:
        // Type 30 has its own switch and limit for DC voltage; they apply to kind 0 alone.
        if (loggerType == 30)
            return s.ExcludeMinDCVoltage ? ignoring + limit(TEXT_NOOP("V"), s.ExcludeMinDCVoltageValue) : QString();
        return s.ExcludeMinVoltage ? voltage : QString();
    case 1: return s.ExcludeMinimumCurrent ? current : QString();
    case 2:
        if (s.ExcludeMinVoltage && s.ExcludeMinimumCurrent)
            return voltage + QLatin1Char(' ') + T("and") + QLatin1Char(' ') + limit(TEXT_NOOP("A"), s.ExcludeMinimumCurrentValue);
        if (s.ExcludeMinimumCurrent)
            return current;
        if (s.ExcludeMinVoltage)
            return voltage;
        return {};
    default: return {};
    }
}

// Fills the statistics block for one group of three channels: 1 to 3 when `firstEntry` is true,
// otherwise 4 to 6. For each channel, entries 0 to 2 are the captions and 3 to 5 the matching
// values, which is the pairing drawStatistics relies on.
TReportStatistics FillStatisticsLabels(const TVarilog& recording, const QString& valueFormat, bool firstEntry,
                                       const QString& nominalVariance, const TSystemSettings& settings)
{
    const TChannelSettings& cs = recording.ChannelSettings;
    const int kind = cs.GetSelectedKind();
    TReportStatistics s;
    s.lblStatsNominalVariance = nominalVariance;
    s.lblIgnoreValue = ExclusionText(kind, recording.GetLoggerType(), settings);
    const QString byView = cs.LineToLineView ? T("Phase to Phase Statistics:") : T("Phase to Neutral Statistics:");
    // Line-to-line slots 1 to 3 take precedence. When they are slots 4 to 6 instead, the first
    // group is headed as current, so the heading depends on which group is printed.
    if (cs.LineToLineOnSlots1to3())
        s.lblPhaseToNeutral = byView;
    else if (cs.LineToLineOnSlots4to6())
        s.lblPhaseToNeutral = firstEntry ? T("Current Statistics:") : byView;
    else
        s.lblPhaseToNeutral = kind == 1   ? T("Current Statistics:")
                              : kind == 2 ? T("Voltage and Current Statistics:")
                                          : T("Voltage Statistics:");
    for (int k = 0; k < 3; ++k) {
        const TChannel* c = cs.GetChannel((firstEntry ? 1 : 4) + k);
        auto& out = s.Channels[static_cast<std::size_t>(k)];
        if (!c)
            continue;
        const QString name = c->CaptionLetter() + c->NumberText();
        out[0] = name + T("min") + c->UnitSuffix() + QLatin1Char(':');
        out[1] = name + T("avg") + c->UnitSuffix() + QLatin1Char(':');
        out[2] = name + T("max") + c->UnitSuffix() + QLatin1Char(':');
        const TChannelStatistics& st = c->Statistics;
        const QString unit = c->UnitLetter();
        // The lowest and highest values carry the date and time of their reading; the average has
        // no single moment.
        out[3] = FormatValue(st.LowestValue, valueFormat) + unit + QLatin1Char(' ') + readingDateTime(recording, st.LowestIndex);
        out[4] = FormatValue(st.OverallAverage, valueFormat) + unit;
        out[5] = FormatValue(st.HighestValue, valueFormat) + unit + QLatin1Char(' ') +
                 readingDateTime(recording, st.HighestIndex);
    }
    return s;
}

QString FillNotes(const QStringList& notes)
{
    QStringList cut;
    for (const QString& line : notes)
        cut << line.left(109);
    return cut.join(QStringLiteral("\r\n"));
}

// Converts two times into 0-based reading numbers, both included. With `all` set the times are
// ignored; otherwise a start that is not before the stop gives no range. With no valid readings
// the range is 0 to -1, which the list form takes as no rows.
std::optional<TReadingRange> PrintReadingRange(bool all, double start, double stop, double firstTime, double lastTime,
                                               int validCount)
{
    const int v = std::max(0, validCount);
    TReadingRange range{0, v - 1};
    if (all)
        return range;
    if (start >= stop)
        return std::nullopt;
    const double span = lastTime - firstTime;
    // Without readings or without a span the scale would divide by zero: every reading is printed.
    if (v == 0 || span <= 0)
        return range;
    // One reading stands for span / (v + 1). With v = 9 and a span of 10 the scale is 9, so a
    // start 3 after the first time gives 9 * 3 / 9 = reading 3, and a stop 10 after it gives 10,
    // cut to 8 below.
    const double scale = v * span / (v + 1);
    range.First = static_cast<int>(std::nearbyint(v * (start - firstTime) / scale));
    range.Last = static_cast<int>(std::nearbyint(v * (stop - firstTime) / scale));
    // First is held at 0 or above and Last at the final reading or below. The other ends are left
    // open, so a range well outside the recording comes out with First above Last and prints
    // nothing.
    range.First = std::max(0, range.First);
    range.Last = std::min(v - 1, range.Last);
    return range;
}

int DataListPageEstimate(int firstReading, int lastReading)
{
    // Whole pages of 45 rows from the distance between the indices: 0 to 89 gives 1, 0 to 90 gives
    // 2.
    return (lastReading - firstReading) / 45;
}

// --- Header --------------------------------------------------------------------------------------

void TRecordingReport::loadLogo()
{
    // A fresh image for each run, so nothing of an earlier logo remains; the returned flag is
    // handed to drawHeaderTop with the picture.
    Logo = QImage(120, 50, QImage::Format_RGB32);
    StretchLogo = LoadCompanyLogo(Logo);
}

namespace {

// The logo, title, program and version lines; 46 points high.
void drawHeaderTop(BandCanvas& c, double top, const TReportHeader& h, const QImage& logo, bool stretch)
{
    c.image(QRectF(c.width() - 110, top, 110, 44), logo, stretch);
    c.setFont(sized(c, 14, true));
    c.text(QRectF(0, top, c.width() - 120, 20), h.lblGraphTitle);
    c.setFont(sized(c, 7));
    c.text(QRectF(0, top + 21, c.width() - 120, 10),
           QString::fromLatin1(ProductInfo::Name) + QLatin1Char(' ') + h.lblQVVersion);
    c.text(QRectF(0, top + 31, c.width() - 120, 10), QString::fromLatin1(ProductInfo::MakerWeb));
    c.line(QPointF(0, top + 45), QPointF(c.width(), top + 45));
}

// The width of `text` in `font`, in points.
double textWidth(const QFont& font, const QString& text)
{
    // Measuring on an image set to 72 dots per inch gives widths in the points the bands draw in,
    // whatever the screen's resolution. It is made once and reused.
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(2835);  // 72 dots per inch: one dot a point
        image.setDotsPerMeterY(2835);
        return image;
    }();
    return QFontMetricsF(font, &device).horizontalAdvance(text);
}

// The customer and recording block; 87 points high. The caption columns are as wide as their
// longest caption in the language in use (at least 96 points), so that no caption runs into its
// value; the values have the rest of each half.
void drawHeaderBlock(BandCanvas& c, double top, const TReportHeader& h)
{
    constexpr double line = 7.6;
    constexpr double minCaption = 96;
    const double half = c.width() / 2;
    const QFont captionFont = sized(c, 6.5, true);
    const QString left[] = {T("Name:"), T("Address:"), T("Phone:"), T("Model No:"), T("Unit ID:"),
                            T("Recording Method:"), T("No. Channels:")};
    const QString right[] = {T("Reference No:"), T("Logger Setup Date:"), T("Averaging Start Date:"),
                             T("Averaging Stop Date:"), h.lblDisplayedVoltageLabel, h.lblCurrentRangeLabel,
                             T("Filename:")};
    const auto columnFor = [&](const auto& captions) {
        double widest = minCaption;
        for (const QString& text : captions)
            widest = std::max(widest, textWidth(captionFont, text) + 2);
        // However long a translation is, the caption column stops at 60 percent of the half, so
        // the value keeps a usable width: with a half of 380 it gets at least 380 - 228 - 10 = 142
        // points.
        return std::min(widest, half * 0.6);
    };
    const double leftColumn = columnFor(left);
    const double rightColumn = columnFor(right);
    const auto caption = [&](double x, double width, int n, const QString& text) {
        c.setFont(captionFont);
        c.text(QRectF(x, top + 2 + n * line, width, line), text);
        c.setFont(sized(c, 6.5));
    };
    const auto row = [&](double x, double width, int n, const QString& text, const QString& value) {
        caption(x, width, n, text);
        c.text(QRectF(x + width + 2, top + 2 + n * line, half - width - 10, line), value);
    };
    row(0, leftColumn, 0, left[0], h.lblName);
    for (int i = 0; i < 5; ++i)
        row(0, leftColumn, 1 + i, i == 0 ? left[1] : QString(), h.lblAddress[static_cast<std::size_t>(i)]);
    row(0, leftColumn, 6, left[2], h.lblPhone);
    row(0, leftColumn, 7, left[3], h.lblModelNo);
    row(0, leftColumn, 8, left[4], h.lblUnitID);
    row(0, leftColumn, 9, left[5], h.lblRecordingMethod);
    row(0, leftColumn, 10, left[6], h.lblNoChannels);
    row(half, rightColumn, 0, right[0], h.lblReferenceNo);
    row(half, rightColumn, 1, right[1], h.lblDateProgrammed);
    row(half, rightColumn, 2, right[2], h.lblAveragingStartDate);
    row(half, rightColumn, 3, right[3], h.lblAveragingStopDate);
    row(half, rightColumn, 4, right[4], h.lblDisplayedVoltage);
    row(half, rightColumn, 5, right[5], h.lblCurrentRange);
    // A full path is often wider than its column: it runs on over the free rows below it, as the
    // one value of its caption.
    caption(half, rightColumn, 6, right[6]);
    // Covers rows 6 to 9 of the right column: four lines of 7.6 points, about 30. TextWrapAnywhere
    // is needed because a path may have no spaces to break at.
    c.text(QRectF(half + rightColumn + 2, top + 2 + 6 * line, half - rightColumn - 10, 4 * line), h.lblFilename,
           Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere);
    // The rule leaves the last row its descenders.
    const double rule = top + 2 + 11 * line + 1.2;
    c.line(QPointF(0, rule), QPointF(c.width(), rule));
}

}  // namespace

// The top part takes 46 points and the block ends 86.8 below that, so 134 leaves about a point
// before whatever follows. Callers get a height, not a position; it equals the lower edge for them
// because they pass 0 as `top`.
double TRecordingReport::drawHeader(BandCanvas& canvas, double top) const
{
    drawHeaderTop(canvas, top, Header, Logo, StretchLogo);
    drawHeaderBlock(canvas, top + 46, Header);
    return 134;
}

// --- Picture forms -------------------------------------------------------------------------------

TfrmVLGraph::TfrmVLGraph()
{
    PageOrientation = report::Orientation::Landscape;
    GraphBitmap = QImage(1, 1, QImage::Format_RGB888);
    GraphBitmap.fill(Qt::white);
    beforePrint = [this] { loadLogo(); };
    // The lambda calls through `this` when the band is drawn, so a derived form's drawBelow is the
    // one that runs, although this constructor knows nothing of it.
    addBand(BandKind::Title, 189.18 * MmToPoints, [this](BandCanvas& c) { drawGraphBand(c); },
            QStringLiteral("Graph"));
}

// Stacks the header, the picture and the derived form's text. imgGraph is in pixels and is
// converted, so enlarging it pushes drawBelow down the band. The result is the picture's lower
// edge, 2 points above where that text starts.
double TfrmVLGraph::drawGraphBand(BandCanvas& c) const
{
    const double top = drawHeader(c, 0);
    const QSizeF size = PixelsToPoints(imgGraph);
    c.image(QRectF(QPointF(0, top), size), GraphBitmap);
    drawBelow(c, top + size.height() + 2);
    return top + size.height();
}

void TfrmVLGraph::drawBelow(BandCanvas&, double) const {}

TfrmVLStats::TfrmVLStats()
{
    imgGraph = QSize(985, 433);
}

namespace {

void drawStatistics(BandCanvas& c, double top, const TReportStatistics& s, double width)
{
    // The variance line is the longest of the three: it takes the right half of the line.
    c.setFont(sized(c, 7, true));
    c.text(QRectF(0, top, width * 0.23, 10), s.lblPhaseToNeutral);
    c.setFont(sized(c, 7));
    c.text(QRectF(width * 0.23, top, width * 0.23, 10), s.lblIgnoreValue);
    c.text(QRectF(width * 0.46, top, width * 0.54, 10), s.lblStatsNominalVariance, Qt::AlignRight | Qt::AlignVCenter);
    const double column = width / 3;
    // The captions take 40 points, more where a channel's name holds its unit ("A1min - Unit 2:").
    const QFont captionFont = sized(c, 7, true);
    double captionWidth = 40;
    for (const auto& ch : s.Channels)
        for (std::size_t j = 0; j < 3; ++j)
            captionWidth = std::max(captionWidth, textWidth(captionFont, ch[j]) + 1);
    for (std::size_t k = 0; k < 3; ++k) {
        const auto& ch = s.Channels[k];
        for (std::size_t j = 0; j < 3; ++j) {
            const double y = top + 12 + static_cast<double>(j) * 10;
            const double x = static_cast<double>(k) * column;
            c.setFont(captionFont);
            c.text(QRectF(x, y, captionWidth, 10), ch[j]);
            c.setFont(sized(c, 7));
            c.text(QRectF(x + captionWidth + 2, y, column - captionWidth - 4, 10), ch[j + 3]);
        }
    }
}

}  // namespace

void TfrmVLStats::drawBelow(BandCanvas& c, double top) const
{
    drawStatistics(c, top, Statistics, c.width());
}

TfrmVLAllInOne::TfrmVLAllInOne()
{
    PageOrientation = report::Orientation::Portrait;
    GraphBitmap = QImage(1, 1, QImage::Format_RGB888);
    GraphBitmap.fill(Qt::white);
    StatsBitmap = GraphBitmap;
    beforePrint = [this] { loadLogo(); };
    // The parts of this page are stacked by moving y down after each one, so a change of a picture
    // size shifts what follows. The band height of 275.96 mm, about 782 points, has to hold the
    // sum.
    addBand(BandKind::Title, 275.96 * MmToPoints, [this](BandCanvas& c) {
        double y = drawHeader(c, 0);
        const QSizeF g = PixelsToPoints(imgGraph);
        c.image(QRectF(QPointF(0, y), g), GraphBitmap);
        y += g.height() + 4;
        const QSizeF s = PixelsToPoints(imgStats);
        c.image(QRectF(QPointF(0, y), s), StatsBitmap);
        y += s.height() + 2;
        drawStatistics(c, y, Statistics, c.width());
        // The statistics end 42 points down, 12 for the heading line and three rows of 10; 2 more
        // separate the notes.
        y += 44;
        c.setFont(sized(c, 7, true));
        c.text(QRectF(0, y, 40, 10), T("Notes:"));
        c.setFont(sized(c, 6.5));
        // A fixed box: notes beyond it are cut, as on the form.
        c.text(QRectF(42, y, 617 * 0.75, 41 * 0.75), lblNotes, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    }, QStringLiteral("Summary"));
}

TfrmVLUnbalance::TfrmVLUnbalance()
{
    imgGraph = QSize(969, 489);
}

void TfrmVLUnbalance::drawBelow(BandCanvas& c, double top) const
{
    const auto row = [&](double y, const char* caption, const QString& value) {
        c.setFont(sized(c, 7, true));
        c.text(QRectF(0, y, 260, 10), T(caption));
        c.setFont(sized(c, 7));
        c.text(QRectF(262, y, 200, 10), value);
    };
    row(top, TEXT_NOOP("Readings within 2% Voltage Unbalance (Exact Method):"), lblUnbalanceWithinTolerance);
    row(top + 11, TEXT_NOOP("Readings outside 2% Voltage Unbalance (Exact Method):"), lblUnbalanceOutsideTolerance);
}

namespace {

// The min/avg/(cost)/max table under the power and energy pictures.
void drawPowerTable(BandCanvas& c, double top, const std::vector<QString>& headings,
                    const std::vector<const TPowerReportRow*>& rows, bool withCost)
{
    const double captionWidth = 150;
    const double column = 90;
    c.setFont(sized(c, 7, true));
    for (std::size_t i = 0; i < headings.size(); ++i)
        c.text(QRectF(captionWidth + static_cast<double>(i) * column, top, column, 9), headings[i]);
    double y = top + 9;
    for (const TPowerReportRow* r : rows) {
        c.setFont(sized(c, 6.5, true));
        if (r->Caption)
            c.text(QRectF(0, y, captionWidth, 8.5), *r->Caption);
        c.setFont(sized(c, 6.5));
        // The order of the cells must match the headings passed in: with cost, Min, Avg, Cost,
        // Max. An unset cell is skipped but keeps its column, so the others stay under their own
        // headings.
        std::vector<std::optional<QString>> cells{r->Min, r->Avg};
        if (withCost)
            cells.push_back(r->CostAvg);
        cells.push_back(r->Max);
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (cells[i])
                c.text(QRectF(captionWidth + static_cast<double>(i) * column, y, column, 8.5), *cells[i]);
        y += 8.5;
    }
}

}  // namespace

TfrmVLPower::TfrmVLPower()
{
    imgGraph = QSize(969, 409);
}

void TfrmVLPower::drawBelow(BandCanvas& c, double top) const
{
    std::vector<const TPowerReportRow*> rows;
    for (const TPowerReportRow& r : Rows)
        rows.push_back(&r);
    drawPowerTable(c, top, {T("Min:"), T("Avg:"), T("Max:")}, rows, false);
    c.setFont(sized(c, 7, true));
    c.text(QRectF(c.width() - 160, top, 70, 9), T("Power Factor:"));
    c.setFont(sized(c, 7));
    c.text(QRectF(c.width() - 88, top, 88, 9), qrlblPowerFactor);
}

TfrmVLEnergy::TfrmVLEnergy()
{
    imgGraph = QSize(969, 393);
}

void TfrmVLEnergy::drawBelow(BandCanvas& c, double top) const
{
    std::vector<const TPowerReportRow*> rows;
    for (const TPowerReportRow& r : Rows)
        rows.push_back(&r);
    // A copy, since this method is const and the default caption is for the printout alone. It
    // must live until drawPowerTable returns, because `rows` holds its address.
    TPowerReportRow total = TotalHourly;
    if (!total.Caption)
        total.Caption = T("Total Hourly Energy:");
    rows.push_back(&total);
    drawPowerTable(c, top, {T("Min:"), T("Avg:"), T("Cost/Hour:"), T("Max:")}, rows, true);
    const auto pair = [&](double y, const char* caption, const QString& value) {
        c.setFont(sized(c, 7, true));
        c.text(QRectF(c.width() - 200, y, 90, 9), T(caption));
        c.setFont(sized(c, 7));
        c.text(QRectF(c.width() - 108, y, 108, 9), value);
    };
    pair(top, TEXT_NOOP("Cost/kWh:"), lblCostPerkWH);
    pair(top + 10, TEXT_NOOP("Total Consumption:"), lblTotalEnergyValue);
    pair(top + 20, TEXT_NOOP("Total Cost:"), lblTotalEnergyCost);
}

// --- Lists ---------------------------------------------------------------------------------------

namespace {

// The bands keep references to the form's own members, so they print what those hold at run time,
// not what they held in the constructor. The arguments must therefore live as long as the form; a
// temporary would leave the bands with a dangling reference.
void pageHeaderBand(TRecordingReport& form, const TReportHeader& header, const QImage& logo, const bool& stretch)
{
    form.addBand(BandKind::PageHeader, 17.73 * MmToPoints,
                 [&header, &logo, &stretch](BandCanvas& c) { drawHeaderTop(c, 0, header, logo, stretch); },
                 QStringLiteral("PageHeader"));
    form.addBand(BandKind::Title, 31.75 * MmToPoints, [&header](BandCanvas& c) { drawHeaderBlock(c, 0, header); },
                 QStringLiteral("Title"));
}

void pageFooterBand(report::Report& form)
{
    form.addBand(BandKind::PageFooter, 9.26 * MmToPoints, [](BandCanvas& c) {
        c.line(QPointF(0, 4), QPointF(c.width(), 4));
        c.setFont(sized(c, 7));
        c.pageNumberText(QRectF(0, 8, c.width(), 12), T("Page ") + QStringLiteral("%1"));
    }, QStringLiteral("PageFooter"));
}

// Data list columns: date, time, 18 channel cells, 3 line-to-line cells. The widths in points
// fill an A4 landscape line; on narrower paper every column shrinks alike, so that the last
// line-to-line column still ends inside the margin.
class DataListColumns {
public:
    // The natural widths add up to 50 + 44 + 18 * 32 + 3 * 38 = 784 points. A line of 392 halves
    // every column; a line wider than 784 does not stretch them.
    explicit DataListColumns(double lineWidth) : m_scale(std::min(1.0, lineWidth / NaturalWidth)) {}
    // Cells 0 and 1 are date and time, 2 to 19 the channels and 20 to 22 the line-to-line values.
    // Cell 20 starts at 50 + 44 + 576 = 670 points on a full line.
    double left(int cell) const
    {
        if (cell == 0)
            return 0;
        if (cell == 1)
            return m_scale * DateWidth;
        if (cell < 20)
            return m_scale * (DateWidth + TimeWidth + (cell - 2) * CellWidth);
        return m_scale * (DateWidth + TimeWidth + 18 * CellWidth + (cell - 20) * PhaseWidth);
    }
    double width(int cell) const
    {
        return m_scale * (cell == 0 ? DateWidth : cell == 1 ? TimeWidth : cell < 20 ? CellWidth : PhaseWidth);
    }

private:
    static constexpr double DateWidth = 50;
    static constexpr double TimeWidth = 44;
    static constexpr double CellWidth = 32;
    static constexpr double PhaseWidth = 38;
    static constexpr double NaturalWidth = DateWidth + TimeWidth + 18 * CellWidth + 3 * PhaseWidth;
    double m_scale;
};

}  // namespace

TfrmVLDataList::TfrmVLDataList()
{
    PageOrientation = report::Orientation::Landscape;
    pageHeaderBand(*this, Header, Logo, StretchLogo);
    beforePrint = [this] { beforePrintRun(); };
    addBand(BandKind::ColumnHeader, 10.58 * MmToPoints, [this](BandCanvas& c) {
        if (!Recording)
            return;
        const TChannelSettings& cs = Recording->ChannelSettings;
        const DataListColumns col(c.width());
        c.setFont(sized(c, 6.5, true));
        c.text(QRectF(col.left(0), 15, col.width(0), 10), T("Date"));
        c.text(QRectF(col.left(1), 15, col.width(1), 10), T("Time"));
        for (int n = 1; n <= 6; ++n) {
            if (!cs.SlotEnabled[static_cast<std::size_t>(n - 1)])
                continue;  // a disabled heading prints nothing
            const TChannel& ch = Recording->Channel(n);
            const int first = 2 + (n - 1) * 3;
            c.text(QRectF(col.left(first), 3, 3 * col.width(first), 10),
                   T("Channel") + QLatin1Char(' ') + ch.CaptionLetter() + ch.NumberText() + ch.UnitSuffix(),
                   Qt::AlignHCenter | Qt::AlignVCenter);
            const char* sub[] = {TEXT_NOOP("min"), TEXT_NOOP("avg"), TEXT_NOOP("max")};
            for (int j = 0; j < 3; ++j)
                c.text(QRectF(col.left(first + j), 15, col.width(first + j), 10), T(sub[j]), Qt::AlignRight | Qt::AlignVCenter);
        }
        if (hasLineToLine(cs)) {
            c.text(QRectF(col.left(20), 3, 3 * col.width(20), 10), T("Phase to Phase"), Qt::AlignHCenter | Qt::AlignVCenter);
            const char* pairs[] = {TEXT_NOOP("L1 -> L2"), TEXT_NOOP("L2 -> L3"), TEXT_NOOP("L3 -> L1")};
            for (int j = 0; j < 3; ++j)
                c.text(QRectF(col.left(20 + j), 15, col.width(20 + j), 10), T(pairs[j]), Qt::AlignRight | Qt::AlignVCenter);
        }
        c.line(QPointF(0, 27), QPointF(c.width(), 27));
    }, QStringLiteral("ColumnHeader"));
    addBand(BandKind::Detail, 3.44 * MmToPoints, [this](BandCanvas& c) {
        // The cells are built before the cursor moves, since RowCells works from CurrentRow.
        const std::vector<Cell> cells = RowCells();
        const DataListColumns col(c.width());
        ++CurrentRow;
        c.setFont(sized(c, 6));
        for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
            if (cells[static_cast<std::size_t>(i)].Text.isEmpty())
                continue;
            c.setColor(cells[static_cast<std::size_t>(i)].Colour);
            c.text(QRectF(col.left(i), 0, col.width(i), c.height()), cells[static_cast<std::size_t>(i)].Text,
                   (i < 2 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        }
        // Restores black so that a tolerance colour does not reach what is drawn next.
        c.setColor(Qt::black);
    }, QStringLiteral("Detail"));
    onNeedData = [this] { return Recording && CurrentRow <= LastReading; };
    pageFooterBand(*this);
}

// Resets the list at the start of a run: the cursor goes to FirstReading, and colours and formats
// are taken from the current settings, so a change there shows in the next run. Without settings
// the earlier values stay.
void TfrmVLDataList::beforePrintRun()
{
    loadLogo();
    CurrentRow = FirstReading;
    if (const TSystemSettings* s = AppContext::current().settings) {
        PrintInRed = s->PrintOutOfToleranceValuesInRed;
        OverTolerance = ColorFromTColor(s->OverTolerance);
        UnderTolerance = ColorFromTColor(s->UnderTolerance);
        ValueFormat = s->ValueFormat;
        PreciseValueFormat = s->PreciseValueFormat;
    }
    ExpectedRecords = std::max(0, LastReading - FirstReading + 1);
}

// Gives min, avg and max for the reading at CurrentRow. The average alone is compared with the
// limits, and its result colours the three cells together. A value equal to a limit is within it:
// with limits 216 and 253, an average of 253 stays plain and 254 gets "!" in front.
std::array<TfrmVLDataList::Cell, 3> TfrmVLDataList::FillChannelCells(const TChannel& channel, int upperLimit,
                                                                    int quantity, bool averageOnly,
                                                                    int lowerLimit) const
{
    std::array<Cell, 3> out;  // min, avg, max
    const auto row = static_cast<std::size_t>(CurrentRow);
    if (CurrentRow < 0 || row >= channel.Avg().size())
        return out;
    const float a = channel.Avg()[row];
    const bool over = a > static_cast<float>(upperLimit);
    const bool under = a < static_cast<float>(lowerLimit);
    QColor colour = Qt::black;
    if (PrintInRed && quantity == 0)
        colour = over ? OverTolerance : under ? UnderTolerance : QColor(Qt::black);
    const QString& format =
        Recording && Recording->GetLoggerType() == 30 ? PreciseValueFormat : ValueFormat;
    out[1] = {(over || under ? QStringLiteral("!") : QString()) + FormatValue(a, format), colour};
    if (!averageOnly) {
        // The min and max series are checked on their own, since either may be shorter than the
        // averages.
        if (row < channel.Min().size())
            out[0] = {FormatValue(channel.Min()[row], format), colour};
        if (row < channel.Max().size())
            out[2] = {FormatValue(channel.Max()[row], format), colour};
    }
    return out;
}

std::vector<TfrmVLDataList::Cell> TfrmVLDataList::RowCells() const
{
    // Two cells for date and time, 18 for the channels and 3 for line-to-line values; disabled
    // slots leave theirs empty so that later columns do not shift.
    std::vector<Cell> cells(23);
    if (!Recording)
        return cells;
    const TVarilog& r = *Recording;
    const TChannelSettings& cs = r.ChannelSettings;
    // Whole seconds from the first reading, as the list in the window counts them.
    const qint64 seconds = static_cast<qint64>(r.GetIntervalSeconds()) * CurrentRow;
    // The seconds, multiplied in 64 bits so that a long recording does not overflow an int, become
    // days here: an interval of 60 seconds at row 1440 is 86400 seconds, exactly one day.
    const double t = r.GetFirstSampleTime() + static_cast<double>(seconds) / 86400.0;
    cells[0].Text = ShortDateText(t);
    cells[1].Text = LongTimeText(t);
    for (int n = 1; n <= 6; ++n) {
        const auto slot = static_cast<std::size_t>(n - 1);
        if (!cs.SlotEnabled[slot])
            continue;
        const auto channelCells =
            FillChannelCells(r.Channel(n), UpperLimit, cs.SlotQuantity()[slot], false, LowerLimit);
        for (std::size_t j = 0; j < 3; ++j)
            cells[2 + slot * 3 + j] = channelCells[j];
    }
    // Line-to-line values have their own limits and print averages alone, so the middle cell is
    // taken; passing quantity 0 lets them be coloured.
    if (hasLineToLine(cs))
        for (std::size_t k = 0; k < 3; ++k)
            cells[20 + k] = FillChannelCells(r.LineToLine[k], LineUpperLimit, 0, true, LineLowerLimit)[1];
    return cells;
}

TfrmVLDurationList::TfrmVLDurationList()
{
    PageOrientation = report::Orientation::Portrait;
    pageHeaderBand(*this, Header, Logo, StretchLogo);
    beforePrint = [this] {
        loadLogo();
        CurrentRow = StartRow;
        ExpectedRecords = SourceGrid ? static_cast<int>(SourceGrid->size()) - 1 : 0;
    };
    // Each column starts where the one before it ends, and the last ends at 539 points. Being
    // static, the arrays can be used in the band lambdas without a capture.
    static constexpr double lefts[] = {0, 80, 170, 270, 360, 460};
    static constexpr double widths[] = {80, 90, 100, 90, 100, 79};
    addBand(BandKind::ColumnHeader, 8.47 * MmToPoints, [this](BandCanvas& c) {
        c.setFont(sized(c, 7, true));
        const QString titles[] = {T("Channel"), qrlblVoltageLabel, T("Duration"), T("Percent Duration"),
                                  qrlblPercentDurationLessThanLabel, T("No. of Readings")};
        for (int i = 0; i < 6; ++i)
            c.text(QRectF(lefts[i], 4, widths[i], 14), titles[i]);
        c.line(QPointF(0, 22), QPointF(c.width(), 22));
    }, QStringLiteral("ColumnHeader"));
    addBand(BandKind::Detail, 3.44 * MmToPoints, [this](BandCanvas& c) {
        const QStringList& row = (*SourceGrid)[static_cast<std::size_t>(CurrentRow)];
        ++CurrentRow;
        c.setFont(sized(c, 6.5));
        // The value call returns an empty text past the end, so a row with fewer than six texts
        // still prints.
        for (int i = 0; i < 6; ++i)
            c.text(QRectF(lefts[i], 0, widths[i], c.height()), row.value(i));
    }, QStringLiteral("Detail"));
    // The size is converted to int before 1 is subtracted, so an empty grid gives -1 and no rows.
    onNeedData = [this] { return SourceGrid && CurrentRow <= static_cast<int>(SourceGrid->size()) - 1; };
    pageFooterBand(*this);
}

// --- The forms -----------------------------------------------------------------------------------

TfrmVLGraph& frmVLGraph() { return oneForm<TfrmVLGraph>(); }
// A second call returns the same object, with the texts and pictures of the previous use still in
// it until they are set again.
TfrmVLStats& frmVLStats() { return oneForm<TfrmVLStats>(); }
TfrmVLAllInOne& frmVLAllInOne() { return oneForm<TfrmVLAllInOne>(); }
TfrmVLDataList& frmVLDataList() { return oneForm<TfrmVLDataList>(); }
TfrmVLDurationList& frmVLDurationList() { return oneForm<TfrmVLDurationList>(); }
TfrmVLUnbalance& frmVLUnbalance() { return oneForm<TfrmVLUnbalance>(); }
TfrmVLPower& frmVLPower() { return oneForm<TfrmVLPower>(); }
TfrmVLEnergy& frmVLEnergy() { return oneForm<TfrmVLEnergy>(); }
