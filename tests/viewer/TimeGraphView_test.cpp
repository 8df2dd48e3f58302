/*
 * Checks how the value range is fitted to the readings and how the visible range follows the
 * scroll bar. For the fit, readings go into a recording, CalculateRecordingStatistics summarises
 * them, and FitVerticalRange then sets GraphLow and GraphHigh across the channels. Changed
 * readings therefore need new statistics before the next fit. The scroll tests need no recording,
 * only a view and a count of readings.
 */
#include "viewer/TimeGraphView.h"

#include "common/SystemSettings.h"
#include "tests/support/TestContext.h"
#include "tests/viewer/RecordingFixture.h"
#include "viewer/ChannelStatistics.h"

#include <gtest/gtest.h>

namespace {

TEST(TimeGraphView, FitVerticalRangeRoundsToTensWithRoom)
{
    TestContext t;
    auto r = fixture::MakeRecording(2);
    // The three lists are minima, averages and maxima. The highest maximum is in channel 1 and the
    // lowest minimum in channel 2, so the fit has to look at both.
    fixture::SetReadings(r->Channel(1), {221.4f, 225, 230}, {225, 230, 235}, {230, 238, 247.6f});
    fixture::SetReadings(r->Channel(2), {213, 230, 230}, {230, 230, 230}, {231, 232, 233});
    CalculateRecordingStatistics(*r, 0, false, 3, t.settings);
    TTimeGraphView view;
    FitVerticalRange(view, *r, 0, t.settings);
    EXPECT_EQ(view.GraphHigh, 260);  // 247.6 + 20 = 267.6, rounds to 268, down to a ten
    EXPECT_EQ(view.GraphLow, 190);   // 213 - 20 = 193

    // High is capped at full scale, low at 0.
    fixture::SetReadings(r->Channel(1), {5, 6, 7}, {10, 500, 10}, {15, 995, 20});
    CalculateRecordingStatistics(*r, 0, false, 3, t.settings);
    FitVerticalRange(view, *r, 0, t.settings);
    EXPECT_EQ(view.GraphHigh, 1000);
    EXPECT_EQ(view.GraphLow, 0);

    // Every reading above full scale: the range still runs upwards, just below the full scale.
    fixture::SetReadings(r->Channel(1), {1500, 1500, 1500});
    fixture::SetReadings(r->Channel(2), {1200, 1300, 1400});
    CalculateRecordingStatistics(*r, 0, false, 3, t.settings);
    FitVerticalRange(view, *r, 0, t.settings);
    EXPECT_EQ(view.GraphHigh, 1000);
    EXPECT_EQ(view.GraphLow, 980);
    // Minima above the maxima.
    fixture::SetReadings(r->Channel(1), {500, 500}, {300, 300}, {100, 100});
    fixture::SetReadings(r->Channel(2), {500, 500}, {300, 300}, {100, 100});
    CalculateRecordingStatistics(*r, 0, false, 3, t.settings);
    FitVerticalRange(view, *r, 0, t.settings);
    EXPECT_LT(view.GraphLow, view.GraphHigh);
}

TEST(TimeGraphView, FitSkipsEmptyChannelsAndKeepsTheRangeWithNothingToFit)
{
    TestContext t;
    auto r = fixture::MakeRecording(2);
    fixture::SetReadings(r->Channel(1), {230, 231});
    // A channel without valid readings takes no part, so channel 1 alone decides: 230 - 20 = 210,
    // and 231 + 20 = 251 goes down to 250.
    r->Channel(2).ValidCount = 0;
    CalculateRecordingStatistics(*r, 0, false, 3, t.settings);
    TTimeGraphView view;
    view.GraphLow = -10;
    view.GraphHigh = 250;
    FitVerticalRange(view, *r, 0, t.settings);
    EXPECT_EQ(view.GraphLow, 210);
    EXPECT_EQ(view.GraphHigh, 250);

    // With both channels empty the fit must leave the range as it was, even a low end below 0 that
    // a fit would raise to 0.
    r->Channel(1).ValidCount = 0;
    view.GraphLow = -10;
    view.GraphHigh = 250;
    FitVerticalRange(view, *r, 0, t.settings);
    EXPECT_EQ(view.GraphLow, -10);
    EXPECT_EQ(view.GraphHigh, 250);
}

TEST(TimeGraphView, ExclusionThresholdLowersTheFitToTheLowestPassingReading)
{
    TestContext t;
    // The threshold has to be set before the statistics are computed. Without it the reading of 0
    // would pull the low end to 0 instead of 180 - 20 = 160.
    t.settings.ExcludeMinVoltage = true;
    t.settings.ExcludeMinVoltageValue = 100;
    auto r = fixture::MakeRecording(1);
    fixture::SetReadings(r->Channel(1), {0, 180, 229}, {230, 230, 230}, {231, 231, 231});
    CalculateRecordingStatistics(*r, 0, false, 3, t.settings);
    TTimeGraphView view;
    FitVerticalRange(view, *r, 0, t.settings);
    EXPECT_EQ(view.GraphLow, 160);  // the 0 is left out, 180 is the lowest that passes
}

TEST(TimeGraphView, ScrollKeepsTheWidthInsideTheRecording)
{
    struct Case {
        int first, last, position, n;
        int wantFirst, wantLast;
    };
    // The distance from first to last stays 99 in the first three cases, also when clamped at an
    // end; only a recording that is too short reduces it.
    const Case cases[] = {
        {0, 99, 500, 1000, 451, 550},   // centred on the position
        {0, 99, 10, 1000, 0, 99},       // clamped at the start
        {0, 99, 990, 1000, 900, 999},   // clamped at the end
        {0, 99, 40, 50, 0, 49},         // wider than the recording
    };
    for (const Case& c : cases) {
        TTimeGraphView view;
        view.FirstVisible = c.first;
        view.LastVisible = c.last;
        ScrollToPosition(view, c.position, c.n);
        EXPECT_EQ(view.FirstVisible, c.wantFirst) << c.position;
        EXPECT_EQ(view.LastVisible, c.wantLast) << c.position;
    }
    TTimeGraphView view;
    // The odd distance of 201 makes both the half width and the middle end in .5, which shows the
    // rounding to even.
    view.FirstVisible = 100;
    view.LastVisible = 301;
    const TScrollBarSetup bar = ScrollBarFor(view, 1000);
    EXPECT_EQ(bar.Maximum, 1000);
    EXPECT_EQ(bar.LargeChange, 100);  // 201 / 2 = 100.5, halves to even
    EXPECT_EQ(bar.Position, 200);     // 200.5 to even
}

}  // namespace
