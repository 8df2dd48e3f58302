/*
 * Tests the data analysis grid, its text form and the formatting of values and times used in it.
 * Both grid tests fill the channels, run CalculateRecordingStatistics and only then call
 * BuildDataAnalysis, so that the grid has current results to show. Rows are addressed by position,
 * which makes the order of the sections part of what is checked.
 */
#include "viewer/DataAnalysis.h"

#include "tests/support/TestContext.h"
#include "tests/viewer/RecordingFixture.h"
#include "viewer/ChannelStatistics.h"
#include "viewer/ValueTexts.h"

#include <gtest/gtest.h>

namespace {

TEST(DataAnalysis, GridRowsTextsAndTimes)
{
    TestContext t;
    t.settings.ExcludeMinimumCurrent = true;
    t.settings.ExcludeMinimumCurrentValue = 5;
    auto r = fixture::MakeRecording(2, {2});
    std::vector<float> v(10, 230.0f);
    // 212.25 is exact in binary, so rounding to one decimal meets a true half.
    v[4] = 212.25f;
    v[7] = 247.0f;
    fixture::SetReadings(r->Channel(1), v);
    fixture::SetReadings(r->Channel(2), std::vector<float>(10, 40.0f));
    CalculateRecordingStatistics(*r, 0, true, 3, t.settings);

    TDataAnalysisOptions o;
    // These repeat the values given to the statistics above. The two must agree, or the count of
    // readings and the extremes would describe different ranges.
    o.HideFirst = true;
    o.HideFirstCount = 3;
    const TDataAnalysis a = BuildDataAnalysis(*r, o, t.settings);
    // An assertion that ends the test, because the checks below index the rows directly.
    ASSERT_GE(a.Rows.size(), 13u);
    EXPECT_EQ(a.Rows[0].Cells[0], "Data Analysis");
    EXPECT_FALSE(a.Rows[0].Bold);
    EXPECT_EQ(a.Rows[2].Cells[0], "Total Readings per Channel");
    // Ten readings less the three hidden ones.
    EXPECT_EQ(a.Rows[2].Cells[1], "7");
    EXPECT_EQ(a.Rows[4].Cells[0], "Channel L1");
    EXPECT_TRUE(a.Rows[4].Bold);
    EXPECT_EQ(a.Rows[5].Cells[0], "Lowest Recorded Voltage");
    EXPECT_EQ(a.Rows[5].Cells[1], "(1min)");
    EXPECT_EQ(a.Rows[5].Cells[2], "212.3V");  // an exact half rounds up, as the number format does
    // Reading 4 lies 40 minutes after the first.
    EXPECT_EQ(a.Rows[5].Cells[3], "01/06/2026 at 00:40:00");
    // The note belongs to the filter of the channel's own quantity. Only the current filter is
    // switched on here, so the voltage row stays without one.
    EXPECT_EQ(a.Rows[5].Cells[4], "");
    EXPECT_EQ(a.Rows[6].Cells[0], "Overall Average Voltage");
    EXPECT_EQ(a.Rows[7].Cells[0], "Highest Recorded Voltage");
    EXPECT_EQ(a.Rows[7].Cells[2], "247.0V");
    EXPECT_EQ(a.Rows[7].Cells[3], "01/06/2026 at 01:10:00");
    EXPECT_EQ(a.Rows[9].Cells[0], "Channel A2");
    EXPECT_EQ(a.Rows[10].Cells[0], "Lowest Recorded Current");
    EXPECT_EQ(a.Rows[10].Cells[4], "Ignoring A < 5A");
    EXPECT_EQ(a.FixedRows, 1);

    const QString text = DataAnalysisText(a);
    // Five cells make four tabs in each row, empty cells included, and the second row is blank.
    EXPECT_TRUE(text.startsWith("Data Analysis\t\t\t\t\n\t\t\t\t\nTotal Readings per Channel\t7\t"));
}

TEST(DataAnalysis, LineToLineAverages)
{
    TestContext t;
    auto r = fixture::MakeRecording(3);
    r->ChannelSettings.LineToLine13 = true;
    for (int k = 1; k <= 3; ++k) {
        fixture::SetReadings(r->Channel(k), {230, 231});
        fixture::SetReadings(r->LineToLineChannel(k), {400.0f + k, 400.0f + k});
    }
    CalculateRecordingStatistics(*r, 0, false, 3, t.settings);
    const TDataAnalysis a = BuildDataAnalysis(*r, {}, t.settings);
    // The section stands at the end of the grid, so counting from the end keeps these checks
    // independent of the rows above it.
    const auto n = a.Rows.size();
    EXPECT_EQ(a.Rows[n - 4].Cells[0], "Phase to Phase");
    EXPECT_EQ(a.Rows[n - 3].Cells[0], "L1 -> L2 Overall Average Voltage");
    EXPECT_EQ(a.Rows[n - 3].Cells[2], "401.0V");
    EXPECT_EQ(a.Rows[n - 2].Cells[0], "L2 -> L3 Overall Average Voltage");
    EXPECT_EQ(a.Rows[n - 1].Cells[0], "L3 -> L1 Overall Average Voltage");
    EXPECT_EQ(a.Rows[n - 1].Cells[1], "(3avg)");
}

TEST(ValueTexts, FormatsAndTimes)
{
    EXPECT_EQ(FormatValue(231.44, "0"), "231");
    EXPECT_EQ(FormatValue(231.44, "0.0"), "231.4");
    EXPECT_EQ(FormatValue(48.5, "0.00"), "48.50");
    // A value that rounds to zero loses its minus sign, while -3 keeps it.
    EXPECT_EQ(FormatValue(-0.01, "0.0"), "0.0");
    EXPECT_EQ(FormatValue(-3, "0"), "-3");
    // Times are days with a fraction: .5 is noon, and .0625 of a day is an hour and a half.
    EXPECT_EQ(ShortDateText(46174.5), "01/06/2026");
    EXPECT_EQ(LongTimeText(46174.5), "12:00:00");
    // Logger clocks have no summer time: the hour that the clocks skip in spring still exists.
    EXPECT_EQ(DateTimeText(46110.0625), "29/03/2026 01:30:00");
}

}  // namespace
