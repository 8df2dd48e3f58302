/*
 * Pairs the off and on events of a supply log into interruptions and words the statistics drawn
 * from them. AnalyseInterruptions walks the log once, in order, and gathers rows, counts and
 * durations; InterruptionStatistics then combines that result with the recording's own times, so
 * both must come from the same log. Times and spans are doubles counted in days, and they are
 * rounded to whole milliseconds before being split or compared with a time of day.
 */
#include "viewer/InterruptionAnalysis.h"

#include "common/DateTexts.h"
#include "common/Translation.h"
#include "logger/Varilogger.h"
#include "viewer/ValueTexts.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double MsPerDay = 86400000.0;

// A span split into whole days and the time of day left over, on whole milliseconds so that a
// span a rounding error short of a day reads as one day, not as 0 days and a time of 24 hours.
struct DaysAndTime {
    long long Days;
    double Time;
};

DaysAndTime splitDays(double days)
{
    // A span of 1.9999999999 days rounds to 172800000 ms, giving 2 days and a remaining time of 0.
    // The remainder stays below one day.
    const long long ms = std::llround(days * MsPerDay);
    const long long perDay = static_cast<long long>(MsPerDay);
    return {ms / perDay, static_cast<double>(ms % perDay) / MsPerDay};
}

void classify(TInterruptionAnalysis& a, double start)
{
    const double f = start - std::trunc(start);
    // On whole milliseconds: 06:00:00 and 18:00:00 stored as day fractions may fall a hair short.
    const double ms = std::round(f * MsPerDay);
    // The lower bound belongs to the day and the upper one does not: 06:00:00 is 21600000 ms and
    // counts as daytime, 18:00:00 is 64800000 ms and counts as evening. A start that rounds up to
    // a full day falls to the evening, as midnight does.
    if (ms >= MsPerDay / 4 && ms < MsPerDay * 3 / 4)
        ++a.DaytimeCount;
    else
        ++a.EveningCount;
}

}  // namespace

TInterruptionAnalysis AnalyseInterruptions(const TInterruptLog& log, bool hideLastEvent)
{
    TInterruptionAnalysis a;
    // While open is set, start holds the latest off event still waiting for its on event. A lastOn
    // of 0 means that no on event has been seen yet.
    bool open = false;
    double start = 0;
    double lastOn = 0;
    long double sumDuration = 0;
    long double sumBetween = 0;
    int closed = 0;
    int betweenCount = 0;
    const int n = log.Count();
    for (int i = 0; i < n; ++i) {
        const TInterruptItem& item = log[i];
        const bool last = i == n - 1;
        const bool hidden = last && hideLastEvent;
        if (!item.SupplyOn) {
            open = true;
            start = item.DateTime();
            ++a.InterruptionCount;
            // The time between interruptions runs from the last on event to this off event, so a
            // log that begins with the supply off adds nothing for its first interruption.
            if (i > 0 && lastOn != 0 && !hidden) {
                ++betweenCount;
                sumBetween += start - lastOn;
            }
            // No on event can follow, so the row gets no end and adds nothing to the durations.
            if (last) {
                if (hidden)
                    --a.InterruptionCount;
                a.Rows.push_back({start, 0, false});
                if (!hidden)
                    classify(a, start);
            }
            continue;
        }
        // Recorded even when no interruption is open, as with a log that starts on, because the
        // next off event measures its distance from here.
        lastOn = item.DateTime();
        if (hidden || !open)
            continue;
        ++closed;
        open = false;
        // Off at 100.25 and on at 100.5 gives 0.25 days, or 6 hours, and the start at 06:00 makes
        // it a daytime interruption.
        const double duration = item.DateTime() - start;
        a.Rows.push_back({start, item.DateTime(), true});
        sumDuration += duration;
        // A zero-length interruption leaves the minimum at 0, which the next one then replaces.
        if (a.MinDuration == 0 || duration < a.MinDuration)
            a.MinDuration = duration;
        if (duration > a.MaxDuration)
            a.MaxDuration = duration;
        classify(a, start);
    }
    // Dividing by at least 1 makes the averages 0 when nothing was paired.
    a.AvgDuration = static_cast<double>(sumDuration / std::max(closed, 1));
    a.AvgTimeBetween = static_cast<double>(sumBetween / std::max(betweenCount, 1));
    // Holds closed interruptions only; an off event that ends the log has no length to add.
    a.TotalOffTime = static_cast<double>(sumDuration);
    return a;
}

QString EventTimeText(double dateTime)
{
    // A time a hair before midnight rounds to a full day, which the modulo turns into 0. The date
    // is then rounded as well, so 45000.9999999999 shows the date of day 45001 and not the day
    // before.
    if (std::llround((dateTime - std::floor(dateTime)) * MsPerDay) % static_cast<long long>(MsPerDay) == 0)
        return ShortDateText(std::round(dateTime));
    return DateTimeText(dateTime);
}

QString InterruptionDurationText(double days)
{
    const DaysAndTime s = splitDays(days);
    // The day count is written even when it is 0, unlike in LoggingPeriodText.
    return QString::number(s.Days) + QLatin1Char(' ') + Translate("days") + QLatin1Char(' ')
           + LongTimeText(s.Time);
}

QString LoggingPeriodText(double days)
{
    const DaysAndTime s = splitDays(days);
    QString text;
    const long long weeks = s.Days / 7;
    if (weeks >= 1)
        text += QString::number(weeks) + QLatin1Char(' ') + Translate("weeks") + QLatin1Char(' ');
    // For 9.5 days this leaves 2 days after 1 week, followed by the time for half a day; 7.25 days
    // shows no day part at all.
    const long long rest = s.Days - 7 * weeks;
    if (rest >= 1)
        text += QString::number(rest) + QLatin1Char(' ') + Translate("days") + QLatin1Char(' ');
    return text + LongTimeText(s.Time);
}

TInterruptionStatistics InterruptionStatistics(const TVarilog& recording, const TInterruptionAnalysis& a)
{
    TInterruptionStatistics s;
    const TInterruptLog& log = recording.InterruptLog;
    const double first = recording.GetFirstSampleTime();
    const double last = recording.GetLastSampleTime();
    const double span = last - first;
    s.LoggerSetupDate = EventTimeText(recording.GetStartTime());
    s.FirstEventDate = EventTimeText(first);
    s.LastEventDate = EventTimeText(last);
    s.LoggingPeriodLength = LoggingPeriodText(span);
    s.NoOfInterruptions = QString::number(a.InterruptionCount);
    s.MinDurationOfInterruption = InterruptionDurationText(a.MinDuration);
    s.AvgDurationOfInterruption = InterruptionDurationText(a.AvgDuration);
    s.MaxDurationOfInterruption = InterruptionDurationText(a.MaxDuration);
    // With fewer than two events there is no second time to measure to.
    if (log.Count() < 2) {
        s.TimeToFirstInterruption = Translate("N/A");
    } else {
        // Only a log that starts on, then goes off, and has more to follow measures this.
        const bool measured = log.Count() >= 3 && log[0].SupplyOn && !log[1].SupplyOn;
        s.TimeToFirstInterruption = InterruptionDurationText(measured ? log[1].DateTime() - log[0].DateTime() : 0);
    }
    s.AvgTimeBetweenInterruptions = InterruptionDurationText(a.AvgTimeBetween);
    s.DaytimeInterruptions = QString::number(a.DaytimeCount);
    s.EveningInterruptions = QString::number(a.EveningCount);
    s.TimeOn = span - a.TotalOffTime;
    // When the first and last times are equal there is no span to divide by, so the rates and the
    // percentage are not computed.
    if (span == 0) {
        const QString na = Translate("N/A");
        s.AvgInterruptionsPerWeek = na;
        s.AvgInterruptionsPerMonth = na;
        s.PercentageTimeOn = na;
    } else {
        // Four interruptions in 14 days give 2.00 per week and, with a month taken as 365.25 / 12
        // days, 8.70 per month.
        s.AvgInterruptionsPerWeek = FormatValue(a.InterruptionCount / span * 7, QStringLiteral("0.00"));
        s.AvgInterruptionsPerMonth = FormatValue(a.InterruptionCount / span * 365.25 / 12, QStringLiteral("0.00"));
        s.PercentageTimeOn = FormatValue(s.TimeOn / span * 100, QStringLiteral("0.00")) + QLatin1Char('%');
    }
    return s;
}
