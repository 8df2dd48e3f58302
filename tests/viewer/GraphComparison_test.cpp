/*
 * Checks how recordings are prepared for a chart that compares several files. The logger type
 * decides whether a file can be compared and in which form; ComparedFileSeries turns a recording
 * into slot and line-to-line series, or into a single stair for an interruption log. Colours are
 * handed out over the shapes of the files in order, so those of one file depend on the files
 * before it. The time axis is fitted to the first and last time of the series. Times are in days,
 * which is why an interval in seconds is divided by 86400.
 */
#include "viewer/GraphComparison.h"

#include "logger/Varilogger.h"
#include "tests/support/TestContext.h"
#include "tests/viewer/ViewerFixtures.h"

#include <gtest/gtest.h>

namespace {

TEST(GraphComparisonKinds, EachLoggerTypeIsTakenOrRefusedByItsKind)
{
    struct Case {
        int type;
        TComparisonKind kind;
    };
    // Type 5 has a result of its own, Unrecognised, apart from the types refused as NotComparable.
    // The negative type is refused as well and must not be used as an index.
    const Case cases[] = {
        {0, TComparisonKind::Channels},       {9, TComparisonKind::Channels},
        {30, TComparisonKind::Channels},      {41, TComparisonKind::Channels},
        {7, TComparisonKind::Interruption},   {5, TComparisonKind::Unrecognised},
        {3, TComparisonKind::NotComparable},  {13, TComparisonKind::NotComparable},
        {16, TComparisonKind::NotComparable}, {19, TComparisonKind::NotComparable},
        {23, TComparisonKind::NotComparable}, {38, TComparisonKind::NotComparable},
        {42, TComparisonKind::NotComparable}, {-1, TComparisonKind::NotComparable},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ComparisonKindOf(c.type), c.kind) << "type " << c.type;
}

TEST(GraphComparisonSeries, AThreePhaseFileGivesSlotSeriesAndLineToLineAveragesAsStored)
{
    TestContext test;
    // 230.1 is no float: the chart shows the stored float, not the decimal text.
    auto r = ViewerFixtures::makeRecording(ViewerFixtures::ThreePhase, 4,
                                           [](int channel, int reading) { return 230.1f + channel + reading; });
    const TComparedFile file = ComparedFileSeries(*r, QStringLiteral("/data/Site 4.vld"));
    EXPECT_FALSE(file.Interruption);
    ASSERT_EQ(file.Slots.size(), 3u);
    const TSlotSeries& first = file.Slots[0];
    EXPECT_EQ(first.Slot, 1);
    EXPECT_EQ(first.Avg.Title, "Site 4.vld - L1avg");
    EXPECT_EQ(first.Min.Title, "Site 4.vld - L1min");
    EXPECT_EQ(first.Max.Title, "Site 4.vld - L1max");
    // The average starts switched on, the minimum and maximum switched off.
    EXPECT_TRUE(first.Avg.Active);
    EXPECT_FALSE(first.Min.Active);
    EXPECT_FALSE(first.Max.Active);
    ASSERT_EQ(first.Avg.Count(), 4);
    // The sum repeats the float additions of the lambda in the same order and widens only the
    // result. Written as the double 233.1 it would differ in the last digits and fail this exact
    // comparison.
    EXPECT_EQ(first.Avg.Values[2], static_cast<double>(230.1f + 1 + 2));
    // The fixture's minimum lies 1 below the average, which for reading 0 of channel 1 is 230.1f +
    // 1.
    EXPECT_EQ(first.Min.Values[0], static_cast<double>(230.1f + 1 - 1.0f));
    const double step = r->GetIntervalSeconds() / 86400.0;
    EXPECT_DOUBLE_EQ(first.Avg.Times[0], r->GetFirstSampleTime());
    // Four readings enclose three intervals, so the last one lies three steps after the first.
    EXPECT_DOUBLE_EQ(first.Avg.Times[3], r->GetFirstSampleTime() + 3 * step);
    EXPECT_EQ(file.Slots[2].Avg.Title, "Site 4.vld - L3avg");

    ASSERT_EQ(file.LineToLine.size(), 3u);
    EXPECT_EQ(file.LineToLine[0].Title, "Site 4.vld - L1 -> L2 - Lavg");
    EXPECT_EQ(file.LineToLine[1].Title, "Site 4.vld - L2 -> L3 - Lavg");
    EXPECT_EQ(file.LineToLine[2].Title, "Site 4.vld - L3 -> L1 - Lavg");
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(file.LineToLine[static_cast<std::size_t>(k)].Active);
        ASSERT_EQ(file.LineToLine[static_cast<std::size_t>(k)].Count(), 4);
        // The expected value comes from the recording itself, so a line-to-line average that is
        // rounded on its way to the chart would fail.
        EXPECT_EQ(file.LineToLine[static_cast<std::size_t>(k)].Values[1],
                  static_cast<double>(r->LineToLine[static_cast<std::size_t>(k)].Average[1]));
    }
}

TEST(GraphComparisonSeries, AnInterruptionLogPlotsItsThresholdWhileOnAndZeroWhileOff)
{
    TestContext test;
    TVarilog r;
    // The interruption tests assert logger type 7 for a log with this same unit ID, and type 7 is
    // the interruption kind.
    r.UnitID = QStringLiteral("VI5AFF45040C15E6B9FF");
    r.ThresholdVoltage = 200;
    r.InterruptLog.Add(46174.0, true);
    r.InterruptLog.Add(46174.5, false);
    r.InterruptLog.Add(46174.75, true);
    const TComparedFile file = ComparedFileSeries(r, QStringLiteral("/data/Shop.itd"));
    ASSERT_TRUE(file.Interruption);
    EXPECT_TRUE(file.Slots.empty());
    EXPECT_TRUE(file.LineToLine.empty());
    EXPECT_EQ(file.Stair.Title, "Shop.itd - Lavg");
    // An on event is drawn at the 200 V threshold and an off event at 0. An event gives one point,
    // with no second point added at a step.
    EXPECT_EQ(file.Stair.Values, (std::vector<double>{200, 0, 200}));
    EXPECT_EQ(file.Stair.Times, (std::vector<double>{46174.0, 46174.5, 46174.75}));
}

// Slots are numbered from 1 but stored from 0, so a 0 in the list would index outside the array.
TComparedShape channels(std::initializer_list<int> enabled, bool lineToLine = false)
{
    TComparedShape shape;
    for (int slot : enabled)
        shape.Slots[static_cast<std::size_t>(slot - 1)] = true;
    shape.LineToLine = lineToLine;
    return shape;
}

TEST(GraphComparisonColours, ThreeGroupsTakeTheTableAndLaterGroupsKeepTheChartsColours)
{
    using Slot = std::array<int, 3>;
    // Two files of two slots each: four groups, the fourth beyond the table.
    const auto two = ComparisonColours({channels({1, 2}), channels({1, 3})});
    // An enabled slot takes three entries. Slots 1 and 2 of the first file and slot 1 of the
    // second use up entries 1 to 9, so slot 3 of the second file gets -1, the same mark as a slot
    // that is off.
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].Slots[0], (Slot{1, 2, 3}));  // red, maroon, purple
    EXPECT_EQ(two[0].Slots[1], (Slot{4, 5, 6}));  // yellow, green, lime
    EXPECT_EQ(two[1].Slots[0], (Slot{7, 8, 9}));  // blue, navy, aqua
    EXPECT_EQ(two[1].Slots[2], (Slot{-1, -1, -1}));
    EXPECT_EQ(two[1].Slots[1], (Slot{-1, -1, -1}));  // a slot that is off
    EXPECT_EQ(ComparisonColour(1), QColor(255, 0, 0));
    EXPECT_EQ(ComparisonColour(5), QColor(0, 128, 0));
    EXPECT_EQ(ComparisonColour(9), QColor(0, 255, 255));

    // A stair takes one entry of its group; line-to-line swaps the first two of its group.
    TComparedShape stair;
    stair.Interruption = true;
    // The first stair uses entry 1 but occupies its whole group, so the next file starts at 4 and
    // not at 2. Its line-to-line series take the third group, 7 to 9, as 8, 7, 9, which leaves the
    // last stair without an entry.
    const auto mixed = ComparisonColours({stair, channels({1}, true), stair});
    EXPECT_EQ(mixed[0].Stair, 1);
    EXPECT_EQ(mixed[1].Slots[0], (Slot{4, 5, 6}));
    EXPECT_EQ(mixed[1].LineToLine, (std::array<int, 3>{8, 7, 9}));
    EXPECT_EQ(mixed[2].Stair, -1);
}

TEST(GraphComparisonAxes, TheTimeAxisLeavesRoomByTheSpanOfTheSeries)
{
    constexpr double hour = 1.0 / 24, minute = hour / 60;
    struct Case {
        double span;
        double padding;
    };
    // The padding grows with the span: a minute for 10 minutes, an hour for 2 hours, a day for 3
    // days. The last two cases pin the limit: 30 days already get 5 days on either side, so that
    // axis runs from 95 to 135.
    for (const Case& c : {Case{10 * minute, minute}, Case{2 * hour, hour}, Case{3.0, 1.0}, Case{29.9, 1.0},
                          Case{30.0, 5.0}}) {
        const TValueSpan range = FittedTimeRange(100.0, 100.0 + c.span);
        EXPECT_DOUBLE_EQ(range.Low, 100.0 - c.padding) << c.span;
        EXPECT_DOUBLE_EQ(range.High, 100.0 + c.span + c.padding) << c.span;
    }
}

}  // namespace
