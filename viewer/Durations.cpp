/*
 * Sorts a channel's averages into one bin per whole value and turns the bins into rows of text for
 * the duration table. BuildDurations prepares the grid with SetupDurationGrid, then calls
 * AddChannelDurations for one channel after another, which takes its bins from DurationCounts and
 * its clock text from DurationText. The setup empties the rows, so it has to run before the first
 * channel is added. Time is not measured directly: it is the number of readings in a bin times the
 * recording's interval.
 */
#include "viewer/Durations.h"

#include "common/NumberFormat.h"
#include "common/Translation.h"
#include "logger/Varilogger.h"
#include "platform/Rounding.h"
#include "viewer/ValueTexts.h"

#include <algorithm>
#include <cmath>

namespace {

QString T(const char* text)
{
    return Translate(text);
}

QString twoDigits(std::int64_t n)
{
    // The width is a minimum: 7 gives "07", while a longer number keeps all its digits.
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

int binOf(float v, int fullScale)
{
    // NaN and values beyond either end are settled before rounding, so no infinite or huge float
    // reaches the conversion to int. With a full scale of 300, 230.5 goes to 230, 231.5 to 232,
    // 300.2 to 300 and -0.3 to 0.
    if (std::isnan(v) || v > static_cast<float>(fullScale))
        return fullScale;
    if (v < 0.0f)
        return 0;
    return std::clamp(RoundHalfEven(v), 0, fullScale);
}

}  // namespace

std::vector<std::int64_t> DurationCounts(const TChannel& channel, int fullScale)
{
    // A negative full scale counts as 0, which leaves one bin, so the index from binOf always fits
    // the vector.
    const int top = std::max(fullScale, 0);
    std::vector<std::int64_t> counts(static_cast<std::size_t>(top) + 1, 0);
    const int n = std::clamp(channel.ValidCount, 0, channel.Count());
    for (int i = 0; i < n; ++i)
        ++counts[static_cast<std::size_t>(binOf(channel.Avg()[static_cast<std::size_t>(i)], top))];
    return counts;
}

QString DurationText(std::int64_t seconds)
{
    // For example, 184500 s is 2 days with 11700 s left over, which reads as 3 hours, 15 minutes
    // and 0 seconds.
    const std::int64_t days = seconds / 86400;
    const std::int64_t rest = seconds % 86400;
    const QString sep(SystemTimeSeparator());
    return QString::number(days) + T(" days ") + twoDigits(rest / 3600) + sep + twoDigits(rest / 60 % 60) + sep
         + twoDigits(rest % 60);
}

void SetupDurationGrid(TDurationGrid& grid, const TVarilog& recording)
{
    const TChannelSettings& cs = recording.ChannelSettings;
    const int kind = cs.GetSelectedKind();
    // Without a channel 1 the fifth title simply ends after " < ".
    const TChannel* first = cs.GetChannel1();
    grid.Header = {T("Channel"),
                   kind == 1 ? T("Current") : kind == 2 ? T("Voltage/Current") : T("Voltage"),
                   T("Duration"),
                   T("Percent Duration"),
                   T("Percent Duration") + QStringLiteral(" < ") + (first ? first->UnitLetter() : QString()),
                   T("No. of Readings")};
    grid.Widths = {64, kind == 2 ? 110 : 80, 100, 150, 160, 175};
    grid.Rows.clear();
}

void AddChannelDurations(TDurationGrid& grid, bool hideZero, const TChannel& channel, int fullScale,
                         int intervalSeconds, const QString& valueFormat)
{
    // The same clamped count that DurationCounts bins, so the percentages add up to 100 apart from
    // rounding. Returning at 0 also keeps the division below from dividing by zero.
    const int n = std::clamp(channel.ValidCount, 0, channel.Count());
    if (n == 0)
        return;
    const std::vector<std::int64_t> counts = DurationCounts(channel, fullScale);
    const QString name = channel.CaptionLetter() + channel.NumberText() + channel.UnitSuffix();
    // Percentages in single precision, summed over every value whether its row shows or not.
    float cumulative = 0.0f;
    for (std::size_t v = 0; v < counts.size(); ++v) {
        const std::int64_t c = counts[v];
        // With 4 readings, 1 at 229 and 3 at 230, the rows show 25 and 75 percent, and the running
        // column 25 and 100.
        const float percent = static_cast<float>(c) / static_cast<float>(n) * 100.0f;
        cumulative += percent;
        if (hideZero && c == 0)
            continue;
        // The count is 64 bits wide, so the product with the interval is too; a negative interval
        // gives a duration of 0.
        grid.Rows.push_back({name, QString::number(v) + channel.UnitLetter(),
                             DurationText(c * std::max(intervalSeconds, 0)),
                             FormatValue(percent, valueFormat) + QStringLiteral("%"),
                             FormatValue(cumulative, valueFormat) + QStringLiteral("%"), QString::number(c)});
    }
}

TDurationGrid BuildDurations(const TVarilog& recording, bool hideZero, const QString& valueFormat)
{
    TDurationGrid grid;
    SetupDurationGrid(grid, recording);
    const TChannelSettings& cs = recording.ChannelSettings;
    const int interval = recording.GetIntervalSeconds();
    auto add = [&](int number) {
        AddChannelDurations(grid, hideZero, recording.Channel(number), recording.FullScale, interval, valueFormat);
    };
    // Every enabled slot's channel: a six-current logger's second unit counts as well as the
    // phase voltages that line-to-line data on slots 4-6 come from.
    add(1);
    // Line-to-line data on slots 4-6 brings in channels 4 to 6 even where their slots are off.
    for (int k = 2; k <= 6; ++k)
        if (cs.SlotEnabled[static_cast<std::size_t>(k - 1)] || (k >= 4 && cs.LineToLineOnSlots4to6()))
            add(k);
    return grid;
}

QString HideZeroDurationsCaption(int selectedKind)
{
    switch (selectedKind) {
    case 1: return T("Hide currents with zero duration");
    case 2: return T("Hide values with zero duration");
    default: return T("Hide voltages with zero duration");
    }
}
