/*
 * Builds the rich-text labels that show what the time graph's two markers point at, for one group
 * of three slots. BuildMarkerReadout fills a label for each channel and kind of value, then a date
 * label, adding for each a line per shown marker and a last line for the difference between them.
 * Marker rows count from 1 and are turned into list indexes first; every index is checked before a
 * list is read.
 */
#include "common/Translation.h"
#include "logger/Varilogger.h"
#include "viewer/TimeGraphView.h"
#include "viewer/ValueTexts.h"

#include <cstdlib>

QString MarkerSpanText(int seconds)
{
    // Hours do not roll over into days: 3725 s gives 01:02:05 and 360000 s gives 100:00:00.
    const QString hours = QStringLiteral("%1").arg(seconds / 3600, 2, 10, QLatin1Char('0')).left(4);
    return hours + QStringLiteral(":%1:%2")
                       .arg(seconds % 3600 / 60, 2, 10, QLatin1Char('0'))
                       .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

namespace {

const QString Br = QStringLiteral("<br>");

// The values also serve as indexes into kindTexts and as offsets within a channel's three labels,
// so their order must match both.
enum Kind { MinKind = 0, AvgKind = 1, MaxKind = 2 };

const std::vector<float>& listOf(const TChannel& c, int kind)
{
    return kind == MinKind ? c.Minimum : kind == AvgKind ? c.Average : c.Maximum;
}

bool hasReading(const std::vector<float>& list, int index)
{
    return index >= 0 && index < static_cast<int>(list.size());
}

}  // namespace

TMarkerReadout BuildMarkerReadout(const TTimeGraphView& view, const TVarilog& rec, int group)
{
    static const char* const kindTexts[] = {TEXT_NOOP("min"), TEXT_NOOP("avg"), TEXT_NOOP("max")};
    const TChannelSettings& cs = rec.ChannelSettings;
    const bool lineToLine = cs.LineToLineView && (group == 0 ? cs.LineToLine13 : cs.LineToLine46);
    // A marker row of 0 becomes -1, which the checks below treat as having no reading.
    const int i1 = view.Marker1Row - 1;
    const int i2 = view.Marker2Row - 1;
    const bool both = view.ShowMarker1 && view.ShowMarker2;

    TMarkerReadout out;
    for (int j = 0; j < 3; ++j) {
        const TChannel* c = cs.GetChannel(group * 3 + j + 1);
        for (int kind = 0; kind < 3; ++kind) {
            // Labels skipped here stay empty; line-to-line channels show their average only.
            if (!c || (lineToLine && kind != AvgKind))
                continue;
            // Three labels per channel: the average of the second channel is at 1 * 3 + 1 = 4.
            QString& label = out.Values[static_cast<std::size_t>(j * 3 + kind)];
            label = QStringLiteral("<b>") + c->CaptionLetter() + c->NumberText() + Translate(kindTexts[kind])
                    + c->UnitSuffix() + QStringLiteral("</b>") + Br;
            const std::vector<float>& list = listOf(*c, kind);
            auto value = [&](int index) {
                // A missing reading gives an empty text, but the line break still follows, so
                // marker 2's line keeps its place beside the date label.
                return hasReading(list, index) ? FormatValue(list[static_cast<std::size_t>(index)], view.ValueFormat)
                                               : QString();
            };
            if (view.ShowMarker1)
                label += value(i1) + Br;
            if (view.ShowMarker2)
                label += value(i2) + Br;
            // Marker 1 minus marker 2, with its sign: 228 and 230.5 give -2.5. The line is left
            // out unless both readings exist.
            if (both && hasReading(list, i1) && hasReading(list, i2))
                label += FormatValue(list[static_cast<std::size_t>(i1)] - list[static_cast<std::size_t>(i2)],
                                     view.ValueFormat) + Br;
        }
    }

    out.Date = QStringLiteral("<b>") + Translate("Date") + QStringLiteral("</b>") + Br;
    const double first = rec.GetFirstSampleTime();
    const int interval = rec.GetIntervalSeconds();
    // A marker without a reading (a recording with none) has no time either.
    const int n = GraphReadingCount(rec);
    auto exists = [n](int index) { return index >= 0 && index < n; };
    auto when = [&](int index) {
        if (!exists(index))
            return Br;
        const double t = ReadingTime(first, interval, index);
        return LongTimeText(t) + QStringLiteral("&nbsp;&nbsp;") + ShortDateText(t) + Br;
    };
    if (view.ShowMarker1)
        out.Date += when(i1);
    if (view.ShowMarker2)
        out.Date += when(i2);
    // Here i1 + 1 is marker 1's row again, and the span has no sign: rows 4 and 10 at 600 s give
    // 3600 s, shown as 01:00:00.
    if (both && exists(i1) && exists(i2))
        out.Date += MarkerSpanText(std::abs(i1 + 1 - view.Marker2Row) * interval) + Br;
    return out;
}
