/*
 * Checks how on and off events become interruptions, and how those become the texts of the
 * statistics. AnalyseInterruptions pairs an off event with the on event after it and gathers
 * counts, durations and the times between; InterruptionStatistics takes that result together with
 * the recording it came from and writes the texts. Pairing goes by sequence, so the logs are built
 * in time order. Times are in days, so results are divided by Hour or Minute before they are
 * compared.
 */
#include "viewer/InterruptionAnalysis.h"

#include "logger/Varilogger.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// A whole number is midnight, so Day1 + 10 * Hour is ten o'clock of that day.
constexpr double Day1 = 46174.0;  // 1 June 2026
constexpr double Hour = 1.0 / 24;
constexpr double Minute = Hour / 60;

struct Event {
    double time;
    bool on;
};

// Events are added as listed and have to be in time order. The reference date lies a day before
// Day1, so a period measured from it instead of from the first event would come out a day too
// long.
std::unique_ptr<TVarilog> interruptionLog(std::initializer_list<Event> events)
{
    auto r = std::make_unique<TVarilog>();
    r->UnitID = QStringLiteral("VI5AFF45040C15E6B9FF");
    r->RefDateAndTime = Day1 - 1;
    for (const Event& e : events)
        r->InterruptLog.Add(e.time, e.on);
    return r;
}

// The worked log: on at midnight of day 1, five minutes off at 10:00, on again until 20:00 of day
// 2, thirty minutes off, back on at 20:30.
std::unique_ptr<TVarilog> workedLog()
{
    return interruptionLog({{Day1, true},
                            {Day1 + 10 * Hour, false},
                            {Day1 + 10 * Hour + 5 * Minute, true},
                            {Day1 + 1 + 20 * Hour, false},
                            {Day1 + 1 + 20 * Hour + 30 * Minute, true}});
}

TEST(AnalyseInterruptions, WorkedLogGivesItsStatistics)
{
    const auto r = workedLog();
    ASSERT_EQ(r->GetLoggerType(), 7);
    const TInterruptionAnalysis a = AnalyseInterruptions(r->InterruptLog, false);
    EXPECT_EQ(a.InterruptionCount, 2);
    ASSERT_EQ(a.Rows.size(), 2u);
    EXPECT_TRUE(a.Rows[0].Closed && a.Rows[1].Closed);
    // The interruption at 10:00 is the daytime one, that at 20:00 the evening one.
    EXPECT_EQ(a.DaytimeCount, 1);
    EXPECT_EQ(a.EveningCount, 1);
    const TInterruptionStatistics s = InterruptionStatistics(*r, a);
    EXPECT_EQ(s.NoOfInterruptions, "2");
    EXPECT_EQ(s.MinDurationOfInterruption, "0 days 00:05:00");
    // (5 + 30) / 2 minutes.
    EXPECT_EQ(s.AvgDurationOfInterruption, "0 days 00:17:30");
    EXPECT_EQ(s.MaxDurationOfInterruption, "0 days 00:30:00");
    // The times on before the two interruptions are 10:00 hours, from the first event, and 33:55
    // hours, from 10:05 to 20:00 of the next day. Half of their sum, 43:55, is 21:57:30.
    EXPECT_EQ(s.AvgTimeBetweenInterruptions, "0 days 21:57:30");
    EXPECT_EQ(s.TimeToFirstInterruption, "0 days 10:00:00");
    EXPECT_EQ(s.LoggingPeriodLength, "1 days 20:30:00");
    // The log spans 44.5 hours, or 1.8542 days: 2 / 1.8542 × 7 = 7.55 a week. The monthly figure
    // below corresponds to a month of about 30.44 days.
    EXPECT_EQ(s.AvgInterruptionsPerWeek, "7.55");
    EXPECT_EQ(s.AvgInterruptionsPerMonth, "32.83");
    // 35 minutes off in a span of 2670 minutes are 1.31 %.
    EXPECT_EQ(s.PercentageTimeOn, "98.69%");
    EXPECT_EQ(s.DaytimeInterruptions, "1");
    EXPECT_EQ(s.EveningInterruptions, "1");
    EXPECT_EQ(s.FirstEventDate, "01/06/2026");  // midnight: the date alone
    EXPECT_EQ(s.LastEventDate, "02/06/2026 20:30:00");
}

TEST(AnalyseInterruptions, FinalEventAndHideLastEvent)
{
    struct Case {
        const char* name;
        bool endsOff;
        bool hide;
        int count;
        std::size_t rows;
        int classified;  // day + night
        double total;    // minutes off, closed interruptions only
        double between;  // average minutes from a return to the next interruption
    };
    // Events: on 00:00, off 01:00, on 01:10, off 03:00, and (unless the log ends off) on 03:20.
    const Case cases[] = {
        {"ends on", false, false, 2, 2, 2, 30, 85},
        {"ends on, hidden", false, true, 2, 1, 1, 10, 85},
        {"ends off", true, false, 2, 2, 2, 10, 85},
        {"ends off, hidden", true, true, 1, 2, 1, 10, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = interruptionLog({{Day1, true}, {Day1 + Hour, false}, {Day1 + Hour + 10 * Minute, true},
                                  {Day1 + 3 * Hour, false}});
        if (!c.endsOff)
            r->InterruptLog.Add(Day1 + 3 * Hour + 20 * Minute, true);
        const TInterruptionAnalysis a = AnalyseInterruptions(r->InterruptLog, c.hide);
        EXPECT_EQ(a.InterruptionCount, c.count);
        ASSERT_EQ(a.Rows.size(), c.rows);
        EXPECT_EQ(a.DaytimeCount + a.EveningCount, c.classified);
        // Differences of times near 46174 carry rounding errors, so the minutes are compared
        // within a tolerance.
        EXPECT_NEAR(a.TotalOffTime / Minute, c.total, 1e-6);
        EXPECT_NEAR(a.AvgTimeBetween / Minute, c.between, 1e-6);
        if (c.endsOff) {
            EXPECT_FALSE(a.Rows.back().Closed);  // the open interruption keeps its row
            EXPECT_NEAR(a.Rows.back().Start, Day1 + 3 * Hour, 1e-9);
            // The average is taken over closed interruptions: 10 / 1. Dividing by the count of 2
            // in the unhidden case would give 5.
            EXPECT_NEAR(a.AvgDuration / Minute, 10, 1e-6);
        }
    }
}

TEST(AnalyseInterruptions, PairingRules)
{
    // Starting off: no time between counts for the first interruption.
    auto startsOff = interruptionLog({{Day1, false}, {Day1 + Hour, true}, {Day1 + 2 * Hour, false},
                                      {Day1 + 3 * Hour, true}});
    // No on event precedes the first off, so the average rests on the single hour from 01:00 to
    // 02:00.
    TInterruptionAnalysis a = AnalyseInterruptions(startsOff->InterruptLog, false);
    EXPECT_NEAR(a.AvgTimeBetween / Hour, 1, 1e-9);
    // The first event is itself the interruption, hence a time of 0.
    EXPECT_EQ(InterruptionStatistics(*startsOff, a).TimeToFirstInterruption, "0 days 00:00:00");

    // Two offs in a row: both counted, only the second paired.
    auto doubleOff = interruptionLog({{Day1, true}, {Day1 + Hour, false}, {Day1 + 2 * Hour, false},
                                      {Day1 + 2 * Hour + 15 * Minute, true}});
    a = AnalyseInterruptions(doubleOff->InterruptLog, false);
    EXPECT_EQ(a.InterruptionCount, 2);
    ASSERT_EQ(a.Rows.size(), 1u);
    // Paired with the first off event, the interruption would last 75 minutes.
    EXPECT_NEAR(a.MaxDuration / Minute, 15, 1e-6);

    // A zero-length interruption leaves the minimum to the next one.
    auto zero = interruptionLog({{Day1, true}, {Day1 + Hour, false}, {Day1 + Hour, true},
                                 {Day1 + 2 * Hour, false}, {Day1 + 2 * Hour + 7 * Minute, true},
                                 {Day1 + 3 * Hour, false}, {Day1 + 3 * Hour + 9 * Minute, true}});
    a = AnalyseInterruptions(zero->InterruptLog, false);
    // The interruption of length 0 keeps its row, as the count of three below shows, but does not
    // become the minimum.
    EXPECT_NEAR(a.MinDuration / Minute, 7, 1e-6);
    EXPECT_NEAR(a.MaxDuration / Minute, 9, 1e-6);
    EXPECT_EQ(a.Rows.size(), 3u);
}

TEST(AnalyseInterruptions, DayAndNightBoundaries)
{
    struct Case {
        double start;  // time of day of the off event
        bool day;
    };
    // The day runs from 06:00 up to, but not including, 18:00, tried at both limits and one second
    // before them. The start alone decides: an interruption that begins at 17:59:59 ends after
    // 18:00 and still counts as daytime.
    for (const Case& c : {Case{6 * Hour, true}, Case{6 * Hour - 1.0 / 86400, false}, Case{18 * Hour, false},
                          Case{18 * Hour - 1.0 / 86400, true}, Case{0, false}, Case{12 * Hour, true}}) {
        SCOPED_TRACE(c.start / Hour);
        auto r = interruptionLog({{Day1 + 5 + c.start, false}, {Day1 + 5 + c.start + Minute, true}});
        const TInterruptionAnalysis a = AnalyseInterruptions(r->InterruptLog, false);
        EXPECT_EQ(a.DaytimeCount, c.day ? 1 : 0);
        EXPECT_EQ(a.EveningCount, c.day ? 0 : 1);
    }
}

TEST(AnalyseInterruptions, SpanTextsAndEmptySpans)
{
    struct Case {
        double days;
        const char* period;
        const char* duration;
    };
    // The period text splits off weeks and leaves out zero weeks or days; the duration text counts
    // in days and keeps a 0. 9.5 days are 1 week, 2 days and 12 hours in one and 9 days in the
    // other. The last case falls a hair short of a full day and has to round up to it instead of
    // reading 23:59:59.
    for (const Case& c : {Case{8, "1 weeks 1 days 00:00:00", "8 days 00:00:00"},
                          Case{7, "1 weeks 00:00:00", "7 days 00:00:00"}, Case{1, "1 days 00:00:00", "1 days 00:00:00"},
                          Case{3 * Hour, "03:00:00", "0 days 03:00:00"},
                          Case{9.5, "1 weeks 2 days 12:00:00", "9 days 12:00:00"},
                          Case{3 * Hour * 8 - 1e-12, "1 days 00:00:00", "1 days 00:00:00"}}) {
        SCOPED_TRACE(c.period);
        EXPECT_EQ(LoggingPeriodText(c.days), c.period);
        EXPECT_EQ(InterruptionDurationText(c.days), c.duration);
    }

    // One event: no span, and nothing to measure the first interruption from.
    auto one = interruptionLog({{Day1 + Hour, false}});
    TInterruptionStatistics s = InterruptionStatistics(*one, AnalyseInterruptions(one->InterruptLog, false));
    // The span is 0, so rates and the percentage would divide by zero; N/A takes their place.
    EXPECT_EQ(s.AvgInterruptionsPerWeek, "N/A");
    EXPECT_EQ(s.AvgInterruptionsPerMonth, "N/A");
    EXPECT_EQ(s.PercentageTimeOn, "N/A");
    EXPECT_EQ(s.TimeToFirstInterruption, "N/A");

    // Two events at one time: still no span, but the first interruption reads 0.
    auto same = interruptionLog({{Day1 + Hour, true}, {Day1 + Hour, false}});
    s = InterruptionStatistics(*same, AnalyseInterruptions(same->InterruptLog, false));
    EXPECT_EQ(s.PercentageTimeOn, "N/A");
    EXPECT_EQ(s.TimeToFirstInterruption, "0 days 00:00:00");
}

}  // namespace
