/*
 * Checks the arithmetic behind mouse rows, zooming, scrolling, tolerance drags, range buttons and
 * marker texts, without painting anything. Apart from the span test, each test builds a view,
 * passes it to free functions that change it or return a result, and compares with numbers worked
 * out by hand. FirstVisible and LastVisible are indices from 0, while rows count from 1, so index
 * 100 is row 101. In the drag test the order matters: GrabToleranceLine sets the dragging flag
 * before DragToleranceLine moves a line.
 */
#include "viewer/TimeGraphView.h"

#include "tests/support/TestContext.h"
#include "tests/viewer/RecordingFixture.h"

#include <gtest/gtest.h>

namespace {

// The margins are left, top, right and bottom: at 1000 by 400 pixels the plot spans x 50 to 900
// and y 20 to 360, which the pixel numbers below rely on.
TTimeGraphView viewOf(int first, int last)
{
    TTimeGraphView v;
    v.FirstVisible = first;
    v.LastVisible = last;
    v.Margins = {50, 20, 100, 40};
    return v;
}

TEST(TimeGraphRules, RowUnderTheMouse)
{
    TTimeGraphView v = viewOf(100, 199);  // plot 50 .. 900 for 99 readings
    EXPECT_EQ(RowAtX(v, 51, 1000), 101);    // just right of the left edge: the first visible reading
    EXPECT_EQ(RowAtX(v, 900, 1000), 200);
    v = viewOf(100, 200);
    v.Margins.Right = 150;                  // 800 px for 100 readings: 8 px each
    EXPECT_EQ(RowAtX(v, 446, 1000), 151);   // 49.5 readings: halves to even, 50
    EXPECT_EQ(RowAtX(v, 454, 1000), 151);   // 50.5 readings: 50 as well
    v = viewOf(0, 0);
    EXPECT_EQ(RowAtX(v, 500, 1000), 1);     // a single reading: no division by zero
}

TEST(TimeGraphRules, ZoomInLimitsAndHalving)
{
    TTimeGraphView v = viewOf(0, 100);  // 101 readings: not zoomed further
    ZoomInAt(v, 50, 1000);
    EXPECT_EQ(v.FirstVisible, 0);
    EXPECT_EQ(v.LastVisible, 100);

    v = viewOf(0, 101);  // 102 readings: h = Round(Round(50.5) / 2) = 25
    ZoomInAt(v, 60, 1000);
    EXPECT_EQ(v.FirstVisible, 35);
    EXPECT_EQ(v.LastVisible, 85);

    // 999 / 2 = 499.5 rounds to 500, so h is 250. 10 - 250 is cut to 0 and the end stays at 10 +
    // 250, so the range is not widened to make up for the clamp.
    v = viewOf(0, 999);  // clamped at the start
    ZoomInAt(v, 10, 1000);
    EXPECT_EQ(v.FirstVisible, 0);
    EXPECT_EQ(v.LastVisible, 260);
}

TEST(TimeGraphRules, ZoomOutDoublesOrShowsEverything)
{
    // The old width of 100 is laid on both sides of the position: 451 - 100 and 451 + 100.
    TTimeGraphView v = viewOf(400, 500);
    ZoomOutAt(v, 451, 1000);
    EXPECT_EQ(v.FirstVisible, 351);
    EXPECT_EQ(v.LastVisible, 551);

    v = viewOf(400, 951);  // wider than half the recording
    ZoomOutAt(v, 700, 1000);
    EXPECT_EQ(v.FirstVisible, 0);
    EXPECT_EQ(v.LastVisible, 999);

    // The width is 190: 950 - 190 = 760, and 950 + 190 = 1140 is cut to the last index, 999.
    v = viewOf(800, 990);  // clamped at the end
    ZoomOutAt(v, 950, 1000);
    EXPECT_EQ(v.FirstVisible, 760);
    EXPECT_EQ(v.LastVisible, 999);
}

TEST(TimeGraphRules, ScrollBarFollowsTheRange)
{
    TTimeGraphView v = viewOf(35, 85);
    // The result is the middle of the visible range, (35 + 85) / 2, not the 500 passed in, and the
    // range itself must not move.
    EXPECT_EQ(SyncScrollBar(v, 500, 1000), 60);
    EXPECT_EQ(v.FirstVisible, 35);
    EXPECT_EQ(v.LastVisible, 85);
    v = viewOf(0, 0);
    EXPECT_EQ(SyncScrollBar(v, 5, 0), 0);  // no readings
}

TEST(TimeGraphRules, ToleranceDragStaysOnItsSide)
{
    TTimeGraphView v = viewOf(0, 99);
    v.GraphLow = 200;
    v.GraphHigh = 260;  // 340 px for 60 V
    v.UpperTolerance = 240;
    v.LowerTolerance = 220;
    const int height = 400;
    const int yUpper = 20 + static_cast<int>(20 * 340 / 60.0);  // 133
    // A press 4 pixels off a line still grabs it; below, 6 pixels off misses.
    EXPECT_TRUE(GrabToleranceLine(v, yUpper + 4, height));
    EXPECT_TRUE(v.DraggingUpper);
    DragToleranceLine(v, 20, height);
    EXPECT_EQ(v.UpperTolerance, 260);
    // y 350 stands for about 201.8 V, under the lower line at 220, so the upper line stops 1 V
    // above it. The lower line likewise stops at 239, 1 V under 240.
    DragToleranceLine(v, 350, height);  // below the lower line
    EXPECT_EQ(v.UpperTolerance, 221);

    v.UpperTolerance = 240;
    const int yLower = 20 + static_cast<int>(40 * 340 / 60.0);  // 246
    EXPECT_FALSE(GrabToleranceLine(v, yLower + 6, height));
    EXPECT_TRUE(GrabToleranceLine(v, yLower - 3, height));
    EXPECT_TRUE(v.DraggingLower);
    DragToleranceLine(v, 30, height);
    EXPECT_EQ(v.LowerTolerance, 239);

    v.GraphHigh = v.GraphLow;  // an empty value range grabs nothing
    EXPECT_FALSE(GrabToleranceLine(v, yUpper, height));
    // The zone depends on pixels alone, so it still answers with the empty value range: x 950 is
    // in the right margin, 850 is inside the plot, and y 370 is below the plot's bottom at 360.
    EXPECT_TRUE(InToleranceZone(v, 950, 100, 1000, height));
    EXPECT_FALSE(InToleranceZone(v, 850, 100, 1000, height));
    EXPECT_FALSE(InToleranceZone(v, 950, 370, 1000, height));
}

TEST(TimeGraphRules, SpinButtonLimits)
{
    TTimeGraphView v;
    v.GraphLow = 200;
    v.GraphHigh = 995;
    v.HighZoomStep = v.LowZoomStep = 25;
    RaiseGraphHigh(v, 1000);
    EXPECT_EQ(v.GraphHigh, 1000);

    // 20 - 25 would give -5; the high end stops at 5, which is still above the low end.
    v.GraphLow = 0;
    v.GraphHigh = 20;
    LowerGraphHigh(v);
    EXPECT_EQ(v.GraphHigh, 5);
    v.GraphLow = 5;
    v.GraphHigh = 20;
    LowerGraphHigh(v);
    EXPECT_EQ(v.GraphHigh, 15);  // would cross: 10 above the low end

    // 0 + 25 would pass the high end at 20, so the low end stops 10 below it. Lowering from 5
    // would give -20 and stops at -10.
    v.GraphLow = 0;
    v.GraphHigh = 20;
    RaiseGraphLow(v);
    EXPECT_EQ(v.GraphLow, 10);
    v.GraphLow = 5;
    LowerGraphLow(v);
    EXPECT_EQ(v.GraphLow, -10);
}

TEST(TimeGraphRules, MarkerReadoutTexts)
{
    TestContext t;
    auto r = fixture::MakeRecording(2);
    std::vector<float> avg(40, 230.0f);
    avg[4] = 231.0f;
    avg[34] = 228.5f;
    fixture::SetReadings(r->Channel(1), std::vector<float>(40, 220.0f), avg, std::vector<float>(40, 240.0f));
    fixture::SetReadings(r->Channel(2), std::vector<float>(40, 229.0f));
    TTimeGraphView v = viewOf(0, 39);
    v.ValueFormat = "0.0";
    // Rows 5 and 35 are indices 4 and 34, where the averages were set apart: 231.0 - 228.5 = 2.5.
    // Values holds three texts per slot, starting with minimum and average, so slot 2 begins at 3
    // and slot 3 at 6.
    v.Marker1Row = 5;
    v.Marker2Row = 35;
    const TMarkerReadout out = BuildMarkerReadout(v, *r, 0);
    EXPECT_EQ(out.Values[1], "<b>L1avg</b><br>231.0<br>228.5<br>2.5<br>");
    EXPECT_EQ(out.Values[0], "<b>L1min</b><br>220.0<br>220.0<br>0.0<br>");
    EXPECT_EQ(out.Values[3], "<b>L2min</b><br>229.0<br>229.0<br>0.0<br>");
    EXPECT_EQ(out.Values[6], "");  // slot 3 is off
    // 30 readings of 600 s apart.
    EXPECT_EQ(out.Date, "<b>Date</b><br>00:40:00&nbsp;&nbsp;01/06/2026<br>05:40:00&nbsp;&nbsp;01/06/2026<br>05:00:00<br>");

    r->ChannelSettings.LineToLine13 = true;
    r->ChannelSettings.LineToLineView = true;
    // In this view slot 1 shows the line-to-line average under the same L1avg label, and its
    // minimum text is empty.
    fixture::SetReadings(r->LineToLineChannel(1), std::vector<float>(40, 400.0f));
    const TMarkerReadout ltl = BuildMarkerReadout(v, *r, 0);
    EXPECT_EQ(ltl.Values[0], "");
    EXPECT_EQ(ltl.Values[1], "<b>L1avg</b><br>400.0<br>400.0<br>0.0<br>");

    v.ShowMarker2 = false;
    EXPECT_EQ(BuildMarkerReadout(v, *r, 0).Date, "<b>Date</b><br>00:40:00&nbsp;&nbsp;01/06/2026<br>");

    // A recording without readings: the markers' rows stay empty, with no time before the first.
    v.ShowMarker2 = true;
    v.Marker1Row = v.Marker2Row = 0;
    // The line-to-line channel still holds 40 readings, so the view must return to the plain
    // channels that are emptied next.
    r->ChannelSettings.LineToLineView = false;
    for (int k = 1; k <= 2; ++k)
        fixture::SetReadings(r->Channel(k), std::vector<float>{});
    const TMarkerReadout none = BuildMarkerReadout(v, *r, 0);
    // Only the heading and two blank marker rows remain; the line for the difference is dropped.
    EXPECT_EQ(none.Date, "<b>Date</b><br><br><br>");
    EXPECT_EQ(none.Values[3], "<b>L2min</b><br><br><br>");
}

TEST(TimeGraphRules, MarkerSpan)
{
    EXPECT_EQ(MarkerSpanText(30 * 600), "05:00:00");
    // Hours run on past 24 instead of wrapping into days.
    EXPECT_EQ(MarkerSpanText(100 * 3600), "100:00:00");
    EXPECT_EQ(MarkerSpanText(61), "00:01:01");
}

}  // namespace
