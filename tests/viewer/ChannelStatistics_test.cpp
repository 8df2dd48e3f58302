/*
 * Tests the statistics taken over a channel's minimum, average and maximum readings: histograms,
 * sums, means and the positions of the extremes. The usual course is to build a recording, put
 * known readings into a channel, run CalculateChannelStatistics and read the results back from the
 * channel's histograms and its Statistics. The last test goes through CalculateRecordingStatistics
 * instead, with filters taken from the system settings. Indices in the results are zero-based
 * positions in the channel. Results stay in the channel between runs, so a second run starts from
 * what the first one left.
 */
#include "viewer/ChannelStatistics.h"

#include "common/SystemSettings.h"
#include "tests/support/TestContext.h"
#include "tests/viewer/RecordingFixture.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

// Returned by value, so a test can switch on hide-first, the minimum filter or the line-to-line
// view for itself alone.
TStatisticsOptions options(int fullScale = 1000)
{
    TStatisticsOptions o;
    o.FullScale = fullScale;
    return o;
}

TEST(ChannelStatistics, StartIndexFollowsTheHideFirstRule)
{
    struct Case {
        int valid;
        bool hide;
        int count;
        int start;
    };
    // A skip of 3 is accepted with 6 valid readings and refused with 5, and a refused skip gives
    // start index 0 rather than a shortened one. INT_MIN and INT_MAX would expose arithmetic on
    // the count that overflows into an accepted skip.
    const Case cases[] = {
        {100, false, 3, 0}, {100, true, 3, 3}, {5, true, 3, 0}, {6, true, 3, 3},
        {100, true, -2, 0}, {0, true, 3, 0}, {100, true, INT_MIN, 0}, {100, true, INT_MAX, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StatisticsStartIndex(c.valid, c.hide, c.count), c.start) << c.valid << " " << c.count;
}

TEST(ChannelStatistics, HistogramsSumsMeansAndExtremes)
{
    auto r = fixture::MakeRecording(1);
    TChannel& c = r->Channel(1);
    fixture::SetReadings(c, {220, 210, 225, 230.5f}, {230, 228, 231.5f, 231.5f}, {240, 250, 235, 240});
    CalculateChannelStatistics(c, false, options());
    const TChannelStatistics& st = c.Statistics;

    // Halves round to even: 230.5 counts in bin 230, 231.5 in bin 232.
    EXPECT_EQ(c.MinHistogram()[230], 1);
    EXPECT_EQ(c.MinHistogram()[231], 0);
    EXPECT_EQ(c.AvgHistogram()[232], 2);
    EXPECT_EQ(c.MaxHistogram()[240], 2);
    // Average bin 232 and maximum bin 240 both hold two readings, so the tallest bin is 2.
    EXPECT_FLOAT_EQ(c.TallestBin(), 2);

    EXPECT_FLOAT_EQ(st.MinSum, 885.5f);
    EXPECT_DOUBLE_EQ(st.AvgMean, (230 + 228 + 231.5 + 231.5) / 4);
    EXPECT_DOUBLE_EQ(st.OverallAverage, st.AvgMean);
    // Equal highest averages at readings 2 and 3: the first one wins.
    EXPECT_EQ(st.HighestAvgIndex, 2);
    EXPECT_EQ(st.LowestMinIndex, 1);
    EXPECT_EQ(st.HighestMaxIndex, 1);
    EXPECT_FLOAT_EQ(st.LowestValue, 210);
    EXPECT_EQ(st.LowestIndex, 1);
    EXPECT_FLOAT_EQ(st.HighestValue, 250);
    EXPECT_EQ(st.HighestIndex, 1);
}

TEST(ChannelStatistics, ReadingsAtFullScaleCountWithTheirValue)
{
    auto r = fixture::MakeRecording(1);
    TChannel& c = r->Channel(1);
    fixture::SetReadings(c, {100, 1000, 200}, {100, 1000, 200}, {100, 1200, 200});
    CalculateChannelStatistics(c, false, options());
    const TChannelStatistics& st = c.Statistics;
    EXPECT_EQ(c.MinHistogram()[1000], 1);
    EXPECT_EQ(c.AvgHistogram()[1000], 1);
    // 1200 lies above the full scale of 1000 and is counted in bin 1000.
    EXPECT_EQ(c.MaxHistogram()[1000], 1);
    EXPECT_FLOAT_EQ(st.AvgSum, 1300);
    EXPECT_DOUBLE_EQ(st.AvgMean, 1300.0 / 3);
    // The sum takes the reading itself and not its bin: 100 + 1200 + 200 = 1500, where the bin's
    // value would give 1300.
    EXPECT_FLOAT_EQ(st.MaxSum, 1500);
    EXPECT_EQ(st.HighestAvgIndex, 1);
    EXPECT_FLOAT_EQ(st.HighestValue, 1200);
}

TEST(ChannelStatistics, HideFirstLeavesTheFirstReadingsOut)
{
    auto r = fixture::MakeRecording(1);
    TChannel& c = r->Channel(1);
    std::vector<float> v(100, 230.0f);
    // If they were counted, 10 would be the lowest value and 500 the highest.
    v[0] = 10;
    v[1] = 500;
    fixture::SetReadings(c, v);
    TStatisticsOptions o = options();
    o.HideFirst = true;
    o.HideFirstCount = 3;
    CalculateChannelStatistics(c, false, o);
    EXPECT_EQ(c.AvgHistogram()[10], 0);
    EXPECT_EQ(c.AvgHistogram()[230], 97);
    EXPECT_DOUBLE_EQ(c.Statistics.AvgMean, 230);
    EXPECT_FLOAT_EQ(c.Statistics.LowestValue, 230);
    // The index counts from the channel's first reading, not from the start of the counted part.
    // The 97 counted readings are equal, so the first of them, at 3, is reported.
    EXPECT_EQ(c.Statistics.LowestIndex, 3);
    EXPECT_FLOAT_EQ(c.Statistics.HighestValue, 230);
}

TEST(ChannelStatistics, MinimumFilterKeepsLowReadingsFromTheLowest)
{
    auto r = fixture::MakeRecording(1);
    TChannel& c = r->Channel(1);
    fixture::SetReadings(c, {0, 215, 12, 220}, {5, 225, 226, 228}, {240, 240, 240, 240});
    TStatisticsOptions o = options();
    // With a threshold of 10 the minimum 0 is passed over and 12 at index 2 becomes the lowest.
    o.Filter = {true, 10};
    CalculateChannelStatistics(c, false, o);
    EXPECT_EQ(c.Statistics.LowestMinIndex, 2);
    EXPECT_FLOAT_EQ(c.Statistics.LowestMin, 12);
    // The avg list's lowest (5) fails the filter, so the min list's result stands.
    EXPECT_FLOAT_EQ(c.Statistics.LowestValue, 12);
    EXPECT_EQ(c.Statistics.LowestIndex, 2);
}

TEST(ChannelStatistics, NoMinimumBelowFullScaleLeavesTheStartIndex)
{
    auto r = fixture::MakeRecording(1);
    TChannel& c = r->Channel(1);
    fixture::SetReadings(c, {1100, 1200, 1300, 1400});
    TStatisticsOptions o = options();
    CalculateChannelStatistics(c, false, o);
    EXPECT_EQ(c.Statistics.LowestMinIndex, 0);
    // The full scale is the value to beat. Readings from 1100 up never get below it, so LowestMin
    // holds 1000 here although no reading has that value.
    EXPECT_FLOAT_EQ(c.Statistics.LowestMin, 1000);
}

TEST(ChannelStatistics, LineToLineViewTakesExtremesFromTheAverages)
{
    auto r = fixture::MakeRecording(1);
    TChannel& c = r->Channel(1);
    fixture::SetReadings(c, {100, 200, 300}, {398, 401, 405}, {500, 600, 700});
    TStatisticsOptions o = options();
    o.LineToLineView = true;
    CalculateChannelStatistics(c, true, o);
    EXPECT_FLOAT_EQ(c.Statistics.LowestValue, 398);
    EXPECT_FLOAT_EQ(c.Statistics.HighestValue, 405);
    EXPECT_EQ(c.Statistics.HighestIndex, 2);
    // The minimum list takes no part in this view: its mean is 0 and its reading of 100 does not
    // reach bin 100.
    EXPECT_DOUBLE_EQ(c.Statistics.MinMean, 0);
    EXPECT_EQ(c.MinHistogram()[100], 0);
}

TEST(ChannelStatistics, EmptyChannelClearsCountersAndKeepsOlderResults)
{
    auto r = fixture::MakeRecording(1);
    TChannel& c = r->Channel(1);
    fixture::SetReadings(c, {230, 231, 232});
    CalculateChannelStatistics(c, false, options());
    const double mean = c.Statistics.AvgMean;
    // Only the count is zeroed; the readings stay stored. The second run clears bins and sums but
    // leaves the mean, so a mean beside a zero sum belongs to an earlier run.
    c.ValidCount = 0;
    CalculateChannelStatistics(c, false, options());
    EXPECT_EQ(c.AvgHistogram()[231], 0);
    EXPECT_FLOAT_EQ(c.Statistics.AvgSum, 0);
    EXPECT_DOUBLE_EQ(c.Statistics.AvgMean, mean);
}

TEST(ChannelStatistics, LowestOfTheThreeListsTable)
{
    // Lmin, Lavg, Lmax candidates (one reading each) and which list wins.
    struct Case {
        float lmin, lavg, lmax;
        float lowest;
    };
    // The rows let each list win: min once, avg once and max twice, the second time after avg has
    // already undercut min.
    const Case cases[] = {
        {200, 210, 220, 200},  // min lowest
        {200, 210, 190, 190},  // max below min (odd, but the rule takes it)
        {215, 210, 220, 210},  // avg below min
        {215, 210, 205, 205},  // max below avg below min
    };
    for (const Case& k : cases) {
        auto r = fixture::MakeRecording(1);
        TChannel& c = r->Channel(1);
        fixture::SetReadings(c, {k.lmin}, {k.lavg}, {k.lmax});
        CalculateChannelStatistics(c, false, options());
        EXPECT_FLOAT_EQ(c.Statistics.LowestValue, k.lowest) << k.lmin << " " << k.lavg << " " << k.lmax;
    }
}

TEST(ChannelStatistics, MixedRecordingFiltersEachChannelByItsOwnQuantity)
{
    TestContext t;
    t.settings.ExcludeMinimumCurrent = true;
    t.settings.ExcludeMinimumCurrentValue = 5;
    t.settings.ExcludeMinVoltage = true;
    t.settings.ExcludeMinVoltageValue = 100;
    auto r = fixture::MakeRecording(2, {2});
    fixture::SetReadings(r->Channel(1), {50, 220, 225});
    fixture::SetReadings(r->Channel(2), {2, 40, 30});
    // Swapped thresholds would show: a limit of 5 would let the 50 in slot 1 through as its
    // lowest, and a limit of 100 would reject all three readings of slot 2.
    CalculateRecordingStatistics(*r, 0, false, 3, t.settings);
    EXPECT_FLOAT_EQ(r->Channel(1).Statistics.LowestValue, 220);
    EXPECT_FLOAT_EQ(r->Channel(2).Statistics.LowestValue, 30);
}

}  // namespace
