/*
 * Draws how often each average value occurs in a recording as a bar graph, and derives the
 * percentage text and the fitted value range for the same channels. DrawStatistics runs one
 * StatsPainter, which picks the channels, counts and percent scale first and then paints from back
 * to front. Later steps read members that earlier ones set, so their order is fixed.
 * GetStatisticsChannels makes the choice of slots for graph, text and range alike, which keeps
 * them in agreement.
 */
#include "viewer/StatisticsChart.h"

#include "common/SystemSettings.h"
#include "common/Translation.h"
#include "logger/Varilogger.h"
#include "platform/Rounding.h"
#include "viewer/ChannelStatistics.h"
#include "viewer/ChildState.h"
#include "viewer/TimeGraphPainter.h"
#include "viewer/TimeGraphView.h"
#include "viewer/ValueTexts.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

QString T(const char* text)
{
    return Translate(text);
}

const QColor Silver(0xC0, 0xC0, 0xC0);
const QColor Grey(0x80, 0x80, 0x80);

int validReadings(const TChannel& c)
{
    // A negative count becomes 0, and one above the readings held is cut to that number.
    return std::clamp(c.ValidCount, 0, c.Count());
}

// Bin v of a channel's average histogram; 0 outside the bins it holds.
std::int64_t binCount(const TChannel& c, int v)
{
    const TChannel::Histogram& h = c.AvgHistogram();
    if (v < 0 || v >= static_cast<int>(h.size()))
        return 0;
    return h[static_cast<std::size_t>(v)];
}

// The band's ends as bins: round(nominal - minus%) .. round(nominal + plus%).
int bandLowBin(int nominal, int minus)
{
    // Ties go to the even number: nominal 115 with 10% gives 103.5 and so bin 104, while the upper
    // end, 126.5, gives bin 126.
    return RoundHalfEven(nominal - nominal * minus / 100.0);
}

int bandHighBin(int nominal, int plus)
{
    return RoundHalfEven(nominal * plus / 100.0 + nominal);
}

enum class Align { Left, Right, Centre };

// One paint of the graph: the plot's geometry and the drawing steps in their order.
class StatsPainter {
public:
    // Members are initialised in the order of their declaration, and the later ones are computed
    // from fm, the edges and TH, so that order must stay. The font is measured here, so it has to
    // be set on the painter beforehand. The other arguments are held by reference.
    StatsPainter(QPainter& p, const TStatisticsFrame& f, const TChildState& st, const TVarilog& rec,
                 const TStatisticsStyle& style)
        : p(p), f(f), st(st), rec(rec), style(style), fm(p.fontMetrics()), left(f.Left + f.MarginLeft),
          top(f.Top + f.MarginTop), right(f.Left + f.Width - f.MarginRight), bottom(f.Top + f.Height - f.MarginBottom),
          W(right - left), H(bottom - top), R(st.StatsHigh - st.StatsLow), TH(fm.height()), half(TH / 2)
    {
    }

    TStatisticsPaint run();

private:
    // Maps a value to a pixel column. With left 50, W 400, StatsLow 200 and R 100, the value 230
    // lands on 170. R must not be 0; run() calls the steps that use this only when the range is
    // usable.
    int x(double v) const { return left + RoundHalfEven(static_cast<double>(W) / R * (v - st.StatsLow)); }
    void text(int tx, int ty, const QString& s, Align align = Align::Left) const;
    void line(int ax, int ay, int bx, int by) const { p.drawLine(ax, ay, bx, by); }
    void setPen(const QColor& colour, int width = 1, Qt::PenStyle penStyle = Qt::SolidLine) const;
    // The pixels from (l, t) up to, not including, (r, b), outlined in the pen.
    void rect(int l, int t, int r, int b) const;
    Qt::PenStyle gridStyle() const { return f.Printing ? Qt::DashLine : Qt::SolidLine; }

    void band();
    void percentScale();
    void percentWord();
    void valueAxis();
    void axisTitle();
    void nominalLine();
    void bars();
    bool crossHair();

    QPainter& p;
    const TStatisticsFrame& f;
    const TChildState& st;
    const TVarilog& rec;
    const TStatisticsStyle& style;
    const QFontMetrics fm;
    const int left, top, right, bottom, W, H, R, TH, half;
    TStatisticsChannels channels;
    int N1 = 0;  // counted readings of the first channel
    int S = 0;   // readings at the top of the percent scale
    // Set by band() and read by nominalLine(), which labels the edges only when the band was
    // painted.
    bool bandDrawn = false;
    int xL = 0, xU = 0;  // the band's edges, clamped
};

void StatsPainter::text(int tx, int ty, const QString& s, Align align) const
{
    // tx is the text's left edge, right edge or middle, depending on the alignment.
    if (align == Align::Right)
        tx -= fm.horizontalAdvance(s);
    else if (align == Align::Centre)
        tx -= fm.horizontalAdvance(s) / 2;
    // drawText wants the baseline; adding the ascent lets callers give the top of the line.
    p.drawText(tx, ty + fm.ascent(), s);
}

void StatsPainter::setPen(const QColor& colour, int width, Qt::PenStyle penStyle) const
{
    // Widths below 1 are raised to 1, which bars() relies on for very thin bars. The flat cap ends
    // a thick line exactly at its end point.
    QPen pen(colour, std::max(width, 1), penStyle, Qt::FlatCap, Qt::MiterJoin);
    // A cosmetic pen keeps its width in device pixels even if the painter is scaled.
    pen.setCosmetic(true);
    p.setPen(pen);
}

void StatsPainter::rect(int l, int t, int r, int b) const
{
    if (r <= l || b <= t)
        return;
    // A one-pixel outline covers one pixel more than the size given, hence the -1: from 10 up to
    // 15 the width passed is 4 and pixels 10 to 14 are painted.
    p.drawRect(l, t, r - l - 1, b - t - 1);
}

TStatisticsPaint StatsPainter::run()
{
    TStatisticsPaint result;
    if (!st.PaintEnabled)
        return result;
    // The background is cleared before the check for readings, so a recording without any still
    // wipes the old graph on screen. On paper nothing is filled.
    if (!f.Printing)
        p.fillRect(f.Left, f.Top, f.Width, f.Height, TimeGraphBackground());
    channels = GetStatisticsChannels(rec, st.StatsVoltageChosen);
    const TChannel* first = channels.Channels[0];
    if (!first || validReadings(*first) == 0)
        return result;
    result.Drawn = true;
    p.setBackgroundMode(Qt::TransparentMode);

    p.setBrush(Qt::white);
    setPen(Qt::black);
    rect(left, top, right, bottom);

    N1 = CountedReadingCount(*first, st);
    // A reversed, empty or very narrow value range and a plot without room would divide by zero
    // or draw nothing readable; a first channel without counted readings has no percent scale.
    const bool rangeUsable = R >= 5 && W > 0 && H > 0;
    const bool countsUsable = N1 > 0;
    // S stays 0 without counted readings. It is a divisor in the percent scale and the bars, so
    // those steps hang on countsUsable.
    if (countsUsable)
        S = StatisticsScaleReadings(first->TallestBin(), N1);

    // The band goes first so that grid, nominal line and bars lie on top of it. It also leaves the
    // edges that nominalLine() needs.
    if (rangeUsable)
        band();
    if (countsUsable && H > 0)
        percentScale();
    if (!f.Printing)
        percentWord();
    if (rangeUsable)
        valueAxis();
    axisTitle();
    if (rangeUsable)
        nominalLine();
    if (rangeUsable && countsUsable) {
        bars();
        result.CursorInside = crossHair();
    }
    return result;
}

void StatsPainter::band()
{
    const double V = st.Nominal;
    xU = x(V * style.PlusNominal / 100.0 + V);
    xL = x(V - V * style.MinusNominal / 100.0);
    // Each edge is clamped on one side only. A band lying wholly left or right of the plot
    // therefore still fails the overlap test below and is not painted.
    if (xU > right)
        xU = right - 1;
    if (xL < left)
        xL = left;
    if (!(f.Printing ? style.BandInPrint : style.BandOnScreen))
        return;
    if (xL < right && xU > left) {
        p.setBrush(style.NominalBand);
        setPen(style.NominalBand);
        // One pixel is left free at the top and bottom so that the plot's frame stays visible.
        rect(xL, top + 1, xU, bottom - 1);
        bandDrawn = true;
    }
}

void StatsPainter::percentScale()
{
    // G is the highest whole percent on the scale. With S 251 and N1 1000 the scale ends at 25.1%,
    // so G is 25 and every fifth line is labelled. At H 300 one percent is about 11.95 pixels and
    // the 5% line lies 60 above the bottom. perLine uses the unrounded share so that the lines
    // agree with the bars' heights.
    const int G = RoundHalfEven(static_cast<double>(S) / N1 * 100.0);
    const int step = G > 10 ? 5 : 1;
    const double perLine = H / (static_cast<double>(S) / N1 * 100.0);
    const int eight = fm.horizontalAdvance(QStringLiteral("8"));
    p.setPen(Qt::black);
    for (int n = 1; n <= G; ++n) {
        const int y = bottom - RoundHalfEven(perLine * n);
        if (n % step == 0) {
            setPen(Grey);
            line(left - eight, y, left, y);
            setPen(Silver, 1, gridStyle());
            line(left, y, right, y);
            p.setPen(Qt::black);
            // Printed labels stand right of the plot and carry their own percent sign, as the
            // upright word is left out in print.
            if (f.Printing)
                text(right + 2, y - half, QString::number(n) + QStringLiteral("%"));
            else
                text(left - eight, y - half, QString::number(n), Align::Right);
        } else {
            setPen(Grey);
            line(left - eight / 2, y, left, y);
        }
    }
}

void StatsPainter::percentWord()
{
    const QString word = T("Percent").left(20);
    const int n = static_cast<int>(word.size());
    const int cx = f.Left + fm.horizontalAdvance(QStringLiteral("XX"));
    p.setPen(Qt::black);
    // Writes one letter per line around the plot's half height: of seven letters the fourth has
    // offset 0 and the others run from -3 to +3 lines.
    for (int k = 1; k <= n; ++k)
        text(cx, f.Top + H / 2 + TH * (k - (n / 2 + 1)), word.mid(k - 1, 1), Align::Centre);
}

void StatsPainter::valueAxis()
{
    const int lo = st.StatsLow, hi = st.StatsHigh;
    // The sample is as wide as the longest label expected, so the label step leaves room for the
    // largest number.
    const QString sample = lo >= 10000 || hi >= 10000 ? QStringLiteral("XXXXX")
                         : lo >= 1000 || hi >= 1000   ? QStringLiteral("XXXX")
                                                      : QStringLiteral("XXX");
    const int L = StatisticsLabelStep(R, W, fm.horizontalAdvance(sample));
    const int M = StatisticsTickStep(R, W);
    for (int v = lo; v <= hi; ++v) {
        const int xv = x(v);
        // Labels fall on multiples of L, not on steps counted from the low end: from 203 with L 5
        // the first is at 205. Negative values get a grid line but no number.
        if (v % L == 0 && xv <= right) {
            setPen(Silver, 1, gridStyle());
            line(xv, top, xv, bottom);
            setPen(Grey);
            line(xv, bottom, xv, bottom + TH);
            if (v >= 0) {
                p.setPen(Qt::black);
                text(xv, bottom + half, QString::number(v));
            }
        } else if (v % M == 0) {
            setPen(Grey);
            line(xv, bottom, xv, bottom + half);
        }
    }
}

void StatsPainter::axisTitle()
{
    const int kind = rec.ChannelSettings.GetSelectedKind();
    const QString title = (kind == 1 ? T("Amps") : kind == 2 ? T("Volts/Amps") : T("Volts")).left(20);
    p.setPen(Qt::black);
    text(left + W / 2 - fm.horizontalAdvance(title) / 2, bottom + TH + half, title);
}

void StatsPainter::nominalLine()
{
    const int pw = std::max(style.NominalLineWidth, 1);
    const int xN = x(st.Nominal);
    setPen(style.Nominal, pw);
    // The line stops one text height below the top, leaving that strip to the label.
    line(xN, bottom - 1, xN, top + TH);
    // Room is judged by a fixed sample rather than the real text; where it would cross a plot edge
    // the label is left out, not moved.
    const int halfLabel = fm.horizontalAdvance(QStringLiteral("XXX., XXXV")) / 2;
    if (xN + pw - halfLabel > left && xN + pw + halfLabel < right) {
        p.setPen(style.Nominal);
        text(xN + pw, top, QString::number(st.Nominal) + channels.UnitText + T("nom"), Align::Centre);
    }

    // The band's width as a line under the label, drawn whether or not the band is.
    const double V = st.Nominal;
    // Clamped on both sides here, unlike in band(), so a band outside the plot shrinks to a point
    // at the edge.
    const int lo = std::clamp(x(V - V * style.MinusNominal / 100.0), left, right);
    const int hi = std::clamp(x(V * style.PlusNominal / 100.0 + V), left, right);
    setPen(style.Nominal, pw);
    line(lo, top + TH, hi, top + TH);

    if (!bandDrawn)
        return;
    p.setPen(Qt::black);
    if (left < xL && xL < right)
        text(xL, top + TH, QStringLiteral("-") + QString::number(style.MinusNominal) + QStringLiteral("%"), Align::Right);
    // An edge clamped by band() sits at right - 1 and fails this test, so a band cut off by the
    // plot gets no plus label. The minus label is withheld likewise when xL was clamped to left.
    if (left < xU && xU <= right - 2)
        text(xU, top + TH, QStringLiteral("+") + QString::number(style.PlusNominal) + QStringLiteral("%"));
}

void StatsPainter::bars()
{
    const int B = StatisticsBarWidth(R, W);
    const int F = rec.FullScale;
    for (std::size_t k = 0; k < 3; ++k) {
        const TChannel* c = channels.Channels[k];
        if (!c || !st.StatsChannel[k])
            continue;
        // The upper slots use the second three colours, so a channel keeps its slot's colour.
        const QColor colour = style.Bars[channels.UpperSlots ? k + 3 : k];
        p.setBrush(colour);
        // Bins exist from 0 to full scale only, whatever range the window is set to.
        for (int v = std::max(st.StatsLow, 0); v <= std::min(st.StatsHigh, F); ++v) {
            const std::int64_t count = binCount(*c, v);
            if (count <= 0)
                continue;
            // S comes from the first channel's tallest bin, so another channel can exceed the
            // scale; max() cuts its bar at the top of the plot.
            const int yT = std::max(bottom - RoundHalfEven(static_cast<double>(count) / S * H) - 1, top);
            const int xv = x(v);
            if (B > 1) {
                int xl = xv - B / 2, xr = xv + B / 2;
                // The second channel's bar ends at the value, the third's starts there and the
                // first's is centred on it. With B 6 they span xv - 6 to xv, xv to xv + 6 and xv -
                // 3 to xv + 3, so later channels partly cover the first.
                if (k == 1) {
                    xl = xv - B;
                    xr = xv;
                } else if (k == 2) {
                    xl = xv;
                    xr = xv + B;
                }
                setPen(colour);
                rect(std::max(xl, left), yT, xr, bottom - 1);
            } else {
                setPen(colour, B);
                line(xv, bottom - 1, xv, yT);
            }
        }
    }
}

bool StatsPainter::crossHair()
{
    const int cx = st.StatsCursorX, cy = st.StatsCursorY;
    const bool inside = cx > left && cx < right && cy > top && cy < bottom;
    // The cursor's position is reported even when the cross hair is switched off.
    if (!st.StatsCrossHair || !inside)
        return inside;
    setPen(QColor(0x00, 0xFF, 0x00));
    p.setBrush(Qt::white);
    // Reverses x() and then goes through it again, so the vertical line snaps to a whole value.
    // With left 50, W 400, R 100 and StatsLow 200, a cursor at 171 gives 230, drawn at 170.
    const int v = RoundHalfEven(static_cast<double>(cx - left) / W * R) + st.StatsLow;
    const int xv = x(v);
    line(left, cy, right, cy);
    line(xv, bottom, xv, top);
    p.setPen(Grey);
    // The plot's full height stands for S of N1 readings: halfway up with S 251 and N1 1000 reads
    // 12.55%.
    const double percent = static_cast<double>(S) / N1 * (static_cast<double>(bottom - cy) / H) * 100.0;
    text(left + 2, cy + 1, FormatValue(percent, st.ValueFormat) + QStringLiteral("%"));
    if (v >= 0)
        text(xv + 2, cy - TH - 1, QString::number(v) + channels.UnitText);
    int lineTop = cy + TH;
    for (std::size_t k = 0; k < 3; ++k) {
        const TChannel* c = channels.Channels[k];
        if (!c || !st.StatsChannel[k])
            continue;
        // Channels whose line would reach the bottom of the plot are dropped from the list.
        if (lineTop + TH >= bottom)
            break;
        const int counted = CountedReadingCount(*c, st);
        const std::int64_t bin = v <= rec.FullScale ? binCount(*c, v) : 0;
        // The share is of this channel's own counted readings, whereas the percent scale is based
        // on the first channel's.
        const double share = bin > 0 && counted > 0 ? static_cast<double>(bin) / counted * 100.0 : 0.0;
        text(xv + 2, lineTop,
             FormatValue(share, st.ValueFormat) + QStringLiteral("%") + QLatin1Char(' ') + c->CaptionLetter()
                 + c->NumberText() + T("avg") + c->UnitSuffix());
        lineTop += TH;
    }
    return inside;
}

}  // namespace

TStatisticsChannels GetStatisticsChannels(const TVarilog& recording, bool voltageStatisticsChosen)
{
    const TChannelSettings& cs = recording.ChannelSettings;
    TStatisticsChannels out;
    out.LineToLine = cs.LineToLineView;
    // The choice of voltage matters only when slots 4 to 6 hold line-to-line values; otherwise
    // slots 1 to 3 are used.
    out.UpperSlots = cs.LineToLineOnSlots4to6() && voltageStatisticsChosen;
    const int firstSlot = out.UpperSlots ? 4 : 1;
    int voltages = 0, currents = 0;
    for (int k = 0; k < 3; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const auto slot = static_cast<std::size_t>(firstSlot - 1 + k);
        out.Channels[i] = cs.GetChannel(firstSlot + k);
        // All three slots are counted, enabled or not, and any kind other than 1 counts as a
        // voltage. Two voltages and one current give "V/A".
        out.SlotEnabled[i] = cs.SlotEnabled[slot];
        (cs.SlotKind[slot] == 1 ? currents : voltages) += 1;
    }
    out.UnitText = currents == 0 ? T("V") : voltages == 0 ? T("A") : T("V/A");
    return out;
}

int CountedReadingCount(const TChannel& channel, const TChildState& state)
{
    return CountedReadings(channel, state.HideFirstReadings, state.HideFirstCount).Count();
}

double PercentWithinBand(const TChannel& channel, const TChildState& state, int fullScale, int plusNominal,
                         int minusNominal)
{
    const int counted = CountedReadingCount(channel, state);
    // Returning here also keeps the division below from meeting a zero count.
    if (validReadings(channel) == 0 || counted <= 0)
        return 0.0;
    // Both ends belong to the band: 230 with 10% either way sums bins 207 to 253. If clipping
    // leaves the start above the end, the loop does not run and the result is 0.
    const int from = std::max(bandLowBin(state.Nominal, minusNominal), 0);
    const int to = std::min(bandHighBin(state.Nominal, plusNominal), fullScale);
    std::int64_t sum = 0;
    for (int v = from; v <= to; ++v)
        sum += binCount(channel, v);
    return static_cast<double>(sum) / counted * 100.0;
}

QString ReadingsWithinText(const TVarilog& recording, const TChildState& state, const TSystemSettings& s)
{
    const TChannelSettings& cs = recording.ChannelSettings;
    QString text = T("Readings within");
    if (s.MinusNominal == s.PlusNominal)
        text += QLatin1Char(' ') + T("+/-") + QString::number(s.PlusNominal) + QStringLiteral("%");
    else
        text += QLatin1Char(' ') + QStringLiteral("-") + QString::number(s.MinusNominal) + QStringLiteral("% ")
              + T("to") + QStringLiteral(" +") + QString::number(s.PlusNominal) + QStringLiteral("%");
    QString unit;
    // With line-to-line values on the upper slots, the user's choice switches between voltage and
    // current, so it decides the unit instead of the selected kind.
    if (cs.LineToLineOnSlots4to6())
        unit = state.StatsVoltageChosen ? T("V") : T("A");
    else {
        const int kind = cs.GetSelectedKind();
        unit = kind == 1 ? T("A") : kind == 2 ? T("V/A") : T("V");
    }
    text += QLatin1Char(' ') + T("of") + QLatin1Char(' ') + QString::number(state.Nominal) + unit;
    const TStatisticsChannels channels = GetStatisticsChannels(recording, state.StatsVoltageChosen);
    for (std::size_t k = 0; k < 3; ++k) {
        const TChannel* c = channels.Channels[k];
        // Follows the recording's enabled slots, not the channels ticked for the graph, so hiding
        // a bar does not remove its percentage.
        if (!channels.SlotEnabled[k] || !c)
            continue;
        text += QStringLiteral(", ") + c->CaptionLetter() + c->NumberText() + c->UnitSuffix() + QStringLiteral(": ")
              + FormatValue(PercentWithinBand(*c, state, recording.FullScale, s.PlusNominal, s.MinusNominal),
                            state.ValueFormat)
              + QStringLiteral("%");
    }
    return text;
}

bool FitStatisticsRange(const TVarilog& recording, const TChildState& state, const TSystemSettings& settings,
                        int& low, int& high)
{
    const TStatisticsChannels channels = GetStatisticsChannels(recording, state.StatsVoltageChosen);
    const TChannelSettings& cs = recording.ChannelSettings;
    const int firstSlot = channels.UpperSlots ? 4 : 1;
    float lo = 3000, hi = 0;
    bool any = false;
    for (int k = 0; k < 3; ++k) {
        const TChannel* c = channels.Channels[static_cast<std::size_t>(k)];
        if (!c)
            continue;
        const int quantity = channels.LineToLine ? 0 : cs.SlotKind[static_cast<std::size_t>(firstSlot - 1 + k)];
        const TMinimumFilter filter = MinimumFilterFor(settings, quantity, state.LoggerType);
        // The call has to stand before "|| any": the other way round, the first success would skip
        // the remaining channels and their values would not enter the range.
        any = ChannelValueRange(*c, channels.LineToLine, filter, recording.FullScale, lo, hi) || any;
    }
    // low and high are left untouched when no channel has a usable value.
    if (!any)
        return false;
    // A damaged file can leave minima above maxima; the bottom never goes over the top.
    lo = std::min(lo, hi);
    // Both ends move out by 20 and are then cut to a multiple of ten: 212 to 241 becomes 190 to
    // 260. Full scale caps the top and 0 the bottom.
    const int top = RoundHalfEven(hi + 20.0);
    high = std::min(top - top % 10, recording.FullScale);
    const int bottom = RoundHalfEven(lo - 20.0);
    low = std::max(bottom - bottom % 10, 0);
    return true;
}

int StatisticsLabelStep(int range, int plotWidth, int sampleWidth)
{
    // Must not return 0, because the caller divides by the step.
    if (plotWidth <= 0 || range <= 0)
        return 10;
    int step = 5;
    // Wider steps only while at least one label still fits in the range.
    while (range / step >= 1 && !(sampleWidth < plotWidth / (range / step)) && range / (step + 5) >= 1)
        step += 5;
    return step;
}

int StatisticsTickStep(int range, int plotWidth)
{
    // The width serves only as a guard; the step depends on the range alone. The thresholds must
    // stay in falling order, as the first match wins.
    if (plotWidth <= 0)
        return 1;
    if (range >= 7000)
        return 30;
    if (range >= 5000)
        return 25;
    if (range >= 3000)
        return 20;
    if (range >= 1000)
        return 15;
    if (range >= 500)
        return 10;
    if (range > 300)
        return 5;
    return 1;
}

int StatisticsBarWidth(int range, int plotWidth)
{
    if (range <= 0)
        return 0;
    // The largest B below 20 with 2 R B < W.
    const long long twoR = 2LL * range;
    // Taking 1 off the width makes the limit strict: range 60 and width 960 give 7, since 8 would
    // need exactly 960. The wider type keeps the doubled range from overflowing, and a plot
    // without width gives -1.
    const long long fits = plotWidth > 0 ? (static_cast<long long>(plotWidth) - 1) / twoR : -1;
    return static_cast<int>(std::min<long long>(fits, 19));
}

int StatisticsScaleReadings(float tallestBin, int counted)
{
    if (counted <= 0)
        return 1;
    // Leaves a quarter of headroom above the tallest bin, but never goes past 100%: 900 of 1000
    // would need 1125, so 1000 is returned. Otherwise 200 gives 251; the added 1 keeps the result
    // above 0 for an empty histogram.
    if (tallestBin / static_cast<float>(counted) * 1.25f > 1.0f)
        return counted;
    return RoundHalfEven(tallestBin * 1.25) + 1;
}

TStatisticsStyle StatisticsStyleFrom(const TSystemSettings& s)
{
    // The bars take the average traces' colours; band and nominal look as on the time graph.
    const TTimeGraphStyle g = TimeGraphStyleFrom(s);
    TStatisticsStyle st;
    st.Bars = g.AvgColour;
    st.Nominal = g.Nominal;
    st.NominalBand = g.NominalBand;
    st.NominalLineWidth = g.NominalLineWidth;
    st.PlusNominal = g.PlusNominal;
    st.MinusNominal = g.MinusNominal;
    st.BandOnScreen = g.BandOnScreen;
    st.BandInPrint = g.BandInPrint;
    return st;
}

TStatisticsPaint DrawStatistics(QPainter& painter, const TStatisticsFrame& frame, const TChildState& state,
                                const TVarilog& recording, const TStatisticsStyle& style)
{
    // Pen, brush and background mode change during the paint; saving and restoring hands the
    // painter back as it came, also after an early return from run().
    painter.save();
    StatsPainter p(painter, frame, state, recording, style);
    const TStatisticsPaint result = p.run();
    painter.restore();
    return result;
}
