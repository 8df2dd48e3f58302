#pragma once

#include "common/Translation.h"

#include <QString>
#include <vector>

class TInterruptLog;
class TVarilog;

// What the interruption logger's window reads out of the supply events: the interruptions with
// their durations, and the statistics over them. All times are day counts.

// One interruption: from an off event to the next on event (Closed), or an off event that the log
// ends with (no end).
struct TInterruptionRow {
    double Start = 0;
    double End = 0;
    bool Closed = false;
};

struct TInterruptionAnalysis {
    int InterruptionCount = 0;
    double MinDuration = 0;
    double AvgDuration = 0;
    double MaxDuration = 0;
    double AvgTimeBetween = 0;
    int DaytimeCount = 0;  // began 06:00:00 to 17:59:59
    int EveningCount = 0;  // began 18:00:00 to 05:59:59
    double TotalOffTime = 0;
    std::vector<TInterruptionRow> Rows;
};

// Pairs each off event with the next on event. With `hideLastEvent` the final event is left out of
// the pairing: a final off no longer counts (its row stays), a final on closes nothing although
// the interruption it would have closed stays counted.
TInterruptionAnalysis AnalyseInterruptions(const TInterruptLog& log, bool hideLastEvent);

// The fifteen values of the Statistics page, in its order.
struct TInterruptionStatistics {
    QString LoggerSetupDate;
    QString FirstEventDate;
    QString LastEventDate;
    QString LoggingPeriodLength;
    QString NoOfInterruptions;
    QString MinDurationOfInterruption;
    QString AvgDurationOfInterruption;
    QString MaxDurationOfInterruption;
    QString TimeToFirstInterruption;
    QString AvgTimeBetweenInterruptions;
    QString AvgInterruptionsPerWeek;
    QString AvgInterruptionsPerMonth;
    QString DaytimeInterruptions;
    QString EveningInterruptions;
    QString PercentageTimeOn;
    double TimeOn = 0;  // days the supply was on over the logging span
};

TInterruptionStatistics InterruptionStatistics(const TVarilog& recording, const TInterruptionAnalysis& analysis);

// An event's date-time: the short date and the long time, the time left out at exactly midnight.
QString EventTimeText(double dateTime);
// "D days hh:mm:ss" of a span of days.
QString InterruptionDurationText(double days);
// "W weeks D days hh:mm:ss", the weeks and days left out when there are none.
QString LoggingPeriodText(double days);

// The captions of the fifteen statistics, in their order, as the window and its report show them
// (untranslated).
inline constexpr const char* InterruptionStatisticsCaptions[15] = {
    TEXT_NOOP("Logger Setup Date"),
    TEXT_NOOP("First Event Date"),
    TEXT_NOOP("Last Event Date"),
    TEXT_NOOP("Length of Logging Period"),
    TEXT_NOOP("Number of Interruptions"),
    TEXT_NOOP("Minimum Duration of Interruption"),
    TEXT_NOOP("Average Duration of Interruption"),
    TEXT_NOOP("Maximum Duration of Interruption"),
    TEXT_NOOP("Time to First Interruption"),
    TEXT_NOOP("Average Time between Interruptions (from First Event Date)"),
    TEXT_NOOP("Average Interruptions per Week"),
    TEXT_NOOP("Average Interruptions per Month"),
    TEXT_NOOP("Number of Interruptions beginning during day-time (06:00 - 17:59)"),
    TEXT_NOOP("Number of Interruptions beginning during night-time (18:00 - 05:59)"),
    TEXT_NOOP("Percentage Time On"),
};
