/*
 * Tests the list of readings: the text of each cell, the widths that show or hide columns, the
 * rows marked as out of tolerance, and the move of the graph to a selected row. Free functions
 * compute the cells from the recording and a TChildState, and TDataListModel offers the same list
 * to Qt. Grid row 0 is the header and grid row n shows the reading at index n - 1. Model rows
 * leave the header out, so they are one lower than grid rows. Columns have fixed numbers, and a
 * column out of use keeps its number with width 0.
 */
#include "viewer/DataListModel.h"

#include "tests/viewer/RecordingFixture.h"
#include "tests/viewer/ViewerFixtures.h"
#include "viewer/ChildState.h"
#include "viewer/ValueTexts.h"

#include <gtest/gtest.h>

namespace {

namespace Col = DataListColumns;
using fixture::MakeRecording;
using fixture::SetReadings;

// googletest makes a new fixture object for each test, so series put into the state by one test do
// not reach the next. The band of 220 to 240 contains the averages that fill writes, 231 to 236.
class DataListTest : public ::testing::Test {
protected:
    TChildState state;

    void SetUp() override
    {
        state.ValueFormat = QStringLiteral("0.0");
        state.UpperTolerance = 240;
        state.LowerTolerance = 220;
    }

    // Every enabled slot k gets `n` readings of 230 + k (min one less, max one more).
    static void fill(TVarilog& r, int n)
    {
        // All six slots get readings, whether the recording uses them or not. An empty cell for a
        // slot that is off therefore comes from the slot and not from missing data.
        for (int k = 1; k <= 6; ++k) {
            std::vector<float> mins, avgs, maxs;
            for (int i = 0; i < n; ++i) {
                avgs.push_back(230.0f + static_cast<float>(k));
                mins.push_back(avgs.back() - 1);
                maxs.push_back(avgs.back() + 1);
            }
            SetReadings(r.Channel(k), mins, avgs, maxs);
        }
    }

    static TPowerSeries series(std::vector<double> values)
    {
        TPowerSeries s;
        s.Values = std::move(values);
        // The times only match the values in number and stay at their default, since the cell
        // tests look points up by index.
        s.Times.resize(s.Values.size());
        return s;
    }
};

TEST_F(DataListTest, HeadersOfEveryColumnGroup)
{
    auto r = MakeRecording(3);
    r->ChannelSettings.LineToLine13 = true;
    fill(*r, 2);
    // Slot k starts at column 3k with min, avg and max, so L2max is 3 * 2 + 2 = 8. Power headers
    // are present even without a power series; hiding those columns is left to the widths.
    const std::pair<int, QString> cases[] = {
        {Col::Date, QStringLiteral("Date")},
        {Col::Time, QStringLiteral("Time")},
        {Col::Comments, QStringLiteral("Comments")},
        {3, QStringLiteral("L1min")},
        {4, QStringLiteral("L1avg")},
        {5, QStringLiteral("L1max")},
        {8, QStringLiteral("L2max")},
        {9, QStringLiteral("L3min")},
        {12, QString()},  // slot 4 is off
        {21, QStringLiteral("L1 -> L2")},
        {22, QStringLiteral("L2 -> L3")},
        {23, QStringLiteral("L3 -> L1")},
        {24, QStringLiteral("P1avg")},
        {29, QStringLiteral("P6avg")},
        {30, QStringLiteral("E1avg/Hour")},
        {36, QStringLiteral("ETotalavg/Hour")},
    };
    for (const auto& [column, text] : cases)
        EXPECT_EQ(DataListCell(*r, state, column, 0), text) << column;

    // Without line-to-line channels their headers and cells stay empty.
    r->ChannelSettings.LineToLine13 = false;
    EXPECT_EQ(DataListCell(*r, state, 21, 0), QString());
    EXPECT_EQ(DataListCell(*r, state, 21, 1), QString());
}

TEST_F(DataListTest, LineToLineHeadersNameChannelsFourToSixWhenTheyCarryThem)
{
    auto r = MakeRecording(6, {1, 2, 3});
    r->ChannelSettings.LineToLine46 = true;
    r->Channel(4).Caption = QStringLiteral("V");
    // The columns stay 21 to 23 when slots 4 to 6 carry the line-to-line values. The numbering
    // restarts at 1, so slot 4 with caption V is V1, and the last pair wraps round to it.
    EXPECT_EQ(DataListCell(*r, state, 21, 0), QStringLiteral("V1 -> L2"));
    EXPECT_EQ(DataListCell(*r, state, 23, 0), QStringLiteral("L3 -> V1"));
}

TEST_F(DataListTest, CellsOfOneReading)
{
    auto r = MakeRecording(2);
    r->ChannelSettings.LineToLine13 = true;
    fill(*r, 3);
    SetReadings(r->LineToLine23(), {398.0f, 401.3f, 399.0f});
    r->Comments.Set(2, QStringLiteral("kettle on"));
    // Grid row 2 is the reading at index 1, hence the 1 here, one interval of 600 seconds after
    // the first. Comments are numbered like grid rows, so the comment was set at 2.
    const double t = ReadingTime(r->GetFirstSampleTime(), 600, 1);
    const std::pair<int, QString> cases[] = {
        {Col::Date, ShortDateText(t)},
        {Col::Time, LongTimeText(t)},
        {Col::Comments, QStringLiteral("kettle on")},
        {3, QStringLiteral("230.0")},
        {4, QStringLiteral("231.0")},
        {7, QStringLiteral("232.0")},
        {9, QString()},  // slot 3 is off
        {22, QStringLiteral("401.3")},
        {24, QString()},  // no power series
        {36, QString()},
    };
    for (const auto& [column, text] : cases)
        EXPECT_EQ(DataListCell(*r, state, column, 2), text) << column;
}

TEST_F(DataListTest, RowsOutsideTheListAndCommentsBeyondTheirCapacityAreEmpty)
{
    auto r = MakeRecording(1);
    // Two readings more than there are comments: the row after the last comment still exists and
    // only its comment cell is empty, while row Capacity + 3 lies past the end of the list.
    fill(*r, TComments::Capacity + 2);
    EXPECT_EQ(DataListReadingCount(*r), TComments::Capacity + 2);
    r->Comments.Set(TComments::Capacity, QStringLiteral("last"));
    EXPECT_EQ(DataListCell(*r, state, Col::Comments, TComments::Capacity), QStringLiteral("last"));
    EXPECT_EQ(DataListCell(*r, state, Col::Comments, TComments::Capacity + 1), QString());
    EXPECT_EQ(DataListCell(*r, state, 4, TComments::Capacity + 3), QString());
    EXPECT_EQ(DataListCell(*r, state, 4, -1), QString());

    auto empty = MakeRecording(1);
    TDataListModel model(*empty, state);
    // The header counts as a grid row, so an empty recording has one grid row and no model row.
    EXPECT_EQ(model.GridRowCount(), 1);
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(DataListTest, AChannelShorterThanSlotOnesNeverReadsPastItsEnd)
{
    auto r = MakeRecording(3);
    fill(*r, 5);
    // Slot 2 now ends after two readings while its neighbours have five. Row 3 has an empty cell
    // for it, and row 5 is judged by the other slots alone, which are inside the band.
    SetReadings(r->Channel(2), {250.0f, 250.0f});
    EXPECT_EQ(DataListCell(*r, state, 7, 2), QStringLiteral("250.0"));
    EXPECT_EQ(DataListCell(*r, state, 7, 3), QString());
    EXPECT_TRUE(DataListRowOutOfTolerance(*r, state, 2));
    EXPECT_FALSE(DataListRowOutOfTolerance(*r, state, 5));
}

TEST_F(DataListTest, PowerAndEnergyCells)
{
    auto r = MakeRecording(3, {1, 2, 3});
    r->ChannelSettings.PowerCapable = true;
    fill(*r, 20);
    // The arrays are zero-based: PowerSeries[0] feeds column 24 and EnergySeries[1] feeds column
    // 31. Both are shown with two decimals whatever the state's ValueFormat says.
    state.PowerSeries[0] = series({1.0, 2.5, 3.126});
    state.EnergySeries[1] = series({10.0, 20.0, 30.0});
    state.EnergyTotalSeries = series({11.0, 22.0});
    EXPECT_EQ(DataListCell(*r, state, 24, 2), QStringLiteral("2.50"));
    EXPECT_EQ(DataListCell(*r, state, 24, 3), QStringLiteral("3.13"));
    EXPECT_EQ(DataListCell(*r, state, 24, 4), QString());  // the series has no point 3
    EXPECT_EQ(DataListCell(*r, state, 25, 2), QString());  // no P2 series
    // Ten-minute readings: readings 0-5 lie in the first hour, reading 6 opens the second.
    const std::pair<int, QString> energy[] = {
        {1, QStringLiteral("10.00")}, {6, QStringLiteral("10.00")}, {7, QStringLiteral("20.00")},
        {13, QStringLiteral("30.00")}, {20, QStringLiteral("30.00")},  // past the last bar: the last one
    };
    // Energy has one value per hour, shared by the readings of that hour. Row 20 is 190 minutes
    // after the start, in a fourth hour without a bar, so it repeats the third; a power cell
    // without a point stays empty instead.
    for (const auto& [row, text] : energy)
        EXPECT_EQ(DataListCell(*r, state, 31, row), text) << row;
    EXPECT_EQ(DataListCell(*r, state, 36, 7), QStringLiteral("22.00"));
    EXPECT_EQ(DataListCell(*r, state, 30, 7), QString());
}

TEST(EnergyBucket, HourOfAReading)
{
    struct Case {
        int index, interval, buckets, expected;
    };
    // The bucket is the whole hours elapsed: 8 * 420 = 3360 seconds is still hour 0, and 9 * 420 =
    // 3780 is hour 1. Hours past the end take the last bucket, and -1 stands for no bucket when
    // there are none or the index is negative.
    for (const Case& c : {Case{0, 600, 3, 0}, Case{5, 600, 3, 0}, Case{6, 600, 3, 1}, Case{8, 420, 3, 0},
                          Case{9, 420, 3, 1}, Case{1000, 600, 3, 2}, Case{0, 600, 0, -1}, Case{-1, 600, 3, -1}})
        EXPECT_EQ(EnergyBucketOf(c.index, c.interval, c.buckets), c.expected) << c.index << " " << c.interval;
}

TEST_F(DataListTest, ColumnVisibility)
{
    struct Case {
        const char* what;
        int slotCount;
        std::vector<int> currents;
        bool lineToLine13;
        bool powerCapable;
        int loggerType;
        std::vector<int> uncheckedSlots;
        bool phaseToPhaseUnchecked;
        std::vector<int> powerSeries;  // slots (1..6) with a power series
        bool total;
        std::vector<int> shown;  // columns of width > 0 beyond 0-2
    };
    // A power or energy column needs a series, a power-capable recording and a checked channel.
    // Unchecking channel 2 removes columns 25 and 31 along with its readings, but leaves the
    // line-to-line columns alone. With type 20 the series of slots 4 to 6 are ignored.
    const Case cases[] = {
        {"one voltage", 1, {}, false, false, 0, {}, false, {}, false, {3, 4, 5}},
        {"three phases", 3, {}, true, false, 9, {}, false, {}, false,
         {3, 4, 5, 6, 7, 8, 9, 10, 11, 21, 22, 23}},
        {"channel 2 unchecked", 3, {}, true, false, 9, {2}, false, {}, false, {3, 4, 5, 9, 10, 11, 21, 22, 23}},
        {"phase to phase unchecked", 3, {}, true, false, 9, {}, true, {}, false, {3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"currents with power", 3, {1, 2, 3}, false, true, 11, {2}, false, {1, 2, 3}, true,
         {3, 4, 5, 9, 10, 11, 24, 26, 30, 32, 36}},
        {"series made but not power capable", 3, {1, 2, 3}, false, false, 11, {}, false, {1, 2, 3}, true,
         {3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"six currents of type 25", 6, {1, 2, 3, 4, 5, 6}, false, true, 25, {}, false, {1, 2, 3, 4, 5, 6}, false,
         {3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
          20, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35}},
        {"two units of type 20: no power on slots 4-6", 6, {1, 2, 3}, false, true, 20, {}, false,
         {1, 2, 3, 4, 5, 6}, true,
         {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 24, 25, 26, 30, 31, 32, 36}},
    };
    for (const Case& c : cases) {
        auto r = MakeRecording(c.slotCount, c.currents);
        r->ChannelSettings.LineToLine13 = c.lineToLine13;
        r->ChannelSettings.PowerCapable = c.powerCapable;
        // A state made for each case, so that series from an earlier row of the table cannot make
        // a column appear.
        TChildState s;
        s.LoggerType = c.loggerType;
        for (int k : c.powerSeries)
            s.PowerSeries[static_cast<std::size_t>(k - 1)] = series({1.0});
        if (c.total)
            s.EnergyTotalSeries = series({1.0});
        // The checks start from the recording's settings, so those are set first and single boxes
        // are cleared afterwards.
        TDataListChecks checks = DataListDefaultChecks(r->ChannelSettings);
        for (int k : c.uncheckedSlots)
            checks.Channel[static_cast<std::size_t>(k - 1)] = false;
        if (c.phaseToPhaseUnchecked)
            checks.PhaseToPhase = false;
        const TDataListWidths w = DataListColumnWidths(*r, s, checks);
        EXPECT_EQ(w[0], 75) << c.what;
        EXPECT_EQ(w[1], 60) << c.what;
        EXPECT_EQ(w[2], 70) << c.what;
        std::vector<int> shown;
        for (int col = 3; col < Col::Count; ++col)
            if (w[static_cast<std::size_t>(col)] > 0)
                shown.push_back(col);
        EXPECT_EQ(shown, c.shown) << c.what;
        for (int col : shown) {
            const int expected = col < 21 ? 45 : col < 30 ? 60 : col < 36 ? 70 : 100;
            EXPECT_EQ(w[static_cast<std::size_t>(col)], expected) << c.what << " column " << col;
        }
    }
}

TEST_F(DataListTest, RedRowsByLoggerKind)
{
    // Where voltages and currents are mixed only the voltages are judged; a recording with
    // currents alone is judged by its currents. The band from the fixture applies to both.
    struct Case {
        const char* what;
        int slotCount;
        std::vector<int> currents;
        int slotOutside;  // the one slot whose average leaves the band
        bool red;
    };
    const Case cases[] = {
        {"single voltage", 1, {}, 1, true},
        {"three voltages, L2 above", 3, {}, 2, true},
        {"three currents, A3 above", 3, {1, 2, 3}, 3, true},
        {"two voltages and a current: the current", 3, {3}, 3, false},
        {"two voltages and a current: L2", 3, {3}, 2, true},
        {"voltage and current: the current", 2, {2}, 2, false},
        {"two voltages", 2, {}, 2, true},
        {"six currents: A6", 6, {1, 2, 3, 4, 5, 6}, 6, true},
        {"currents and voltages: a current", 6, {1, 2, 3}, 1, false},
        {"currents and voltages: a voltage", 6, {1, 2, 3}, 5, true},
        {"nothing outside", 3, {}, 0, false},
    };
    for (const Case& c : cases) {
        auto r = MakeRecording(c.slotCount, c.currents);
        // Only the second reading of one slot leaves the band, so row 1 serves as the control. A
        // slotOutside of 0 matches no slot.
        for (int k = 1; k <= 6; ++k)
            SetReadings(r->Channel(k), {230.0f, k == c.slotOutside ? 250.0f : 230.0f});
        EXPECT_FALSE(DataListRowOutOfTolerance(*r, state, 1)) << c.what;
        EXPECT_EQ(DataListRowOutOfTolerance(*r, state, 2), c.red) << c.what;
        TDataListModel model(*r, state);
        // Model row 1 is grid row 2. The font is asked for in slot 1's average column even when
        // another slot is outside, so the mark covers more than the offending cell.
        EXPECT_EQ(model.data(model.index(1, 4), Qt::FontRole).isValid(), c.red) << c.what;
    }
}

TEST_F(DataListTest, ToleranceLinesThemselvesAreInside)
{
    auto r = MakeRecording(1);
    SetReadings(r->Channel(1), {240.0f, 220.0f, 240.1f, 219.9f});
    // Both ends of the band belong to it, as in IsOutOfTolerance; a tenth beyond either end marks
    // the row.
    const bool expected[] = {false, false, true, true};
    for (int row = 1; row <= 4; ++row)
        EXPECT_EQ(DataListRowOutOfTolerance(*r, state, row), expected[row - 1]) << row;
}

TEST(ShowRowInGraph, CentresTheVisibleRangeOnARowOutsideIt)
{
    struct Case {
        int first, last, row, readings;
        int expectedFirst, expectedLast;
    };
    // Row 500 less half of 99, rounded down to 49, gives 451, and the unchanged span gives 550. At
    // either end the range is shifted rather than cut: row 990 ends at index 999 with 100 readings
    // still visible. Only a recording shorter than the range reduces it, here to 50.
    const Case cases[] = {
        {100, 199, 1, 1000, 0, 99},      // before the range, at the start
        {100, 199, 150, 1000, 100, 199},  // inside: nothing moves
        {100, 199, 500, 1000, 451, 550},  // centred, width kept
        {100, 199, 990, 1000, 900, 999},  // at the end
        {0, 99, 120, 50, 0, 49},          // a range wider than the recording
        {10, 20, 0, 100, 10, 20},         // no row selected
    };
    for (const Case& c : cases) {
        TTimeGraphView v;
        v.FirstVisible = c.first;
        v.LastVisible = c.last;
        ShowRowInGraph(v, c.row, c.readings);
        EXPECT_EQ(v.FirstVisible, c.expectedFirst) << c.row;
        EXPECT_EQ(v.LastVisible, c.expectedLast) << c.row;
    }
}

}  // namespace
