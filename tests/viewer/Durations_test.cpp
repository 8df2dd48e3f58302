/*
 * Checks the duration table of a recording from the bottom up: readings are counted into
 * whole-value bins, a bin's count becomes a time and two percentages, and the rows of the shown
 * channels follow one another in one grid. MakeRecording supplies the recording, SetReadings fills
 * a channel, and settings or ValidCount are changed after that but before BuildDurations runs. The
 * expected times amount to 600 seconds per reading. Rows are compared by column position: channel,
 * value, duration, percentage, running percentage, number of readings.
 */
#include "viewer/Durations.h"

#include "tests/viewer/RecordingFixture.h"
#include "tests/viewer/ViewerFixtures.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using fixture::MakeRecording;
using fixture::SetReadings;

// n has to be zero or more: the cast would turn a negative number into a huge size.
std::vector<float> repeat(float value, int n)
{
    return std::vector<float>(static_cast<std::size_t>(n), value);
}

// The rows of one channel as (value, readings) pairs.
std::vector<std::pair<QString, QString>> valuesAndCounts(const TDurationGrid& grid)
{
    // Columns 1 and 5 are the value text and the number of readings; leaving out the rest lets a
    // test compare rows without working out their times.
    std::vector<std::pair<QString, QString>> out;
    for (const TDurationGrid::Row& row : grid.Rows)
        out.emplace_back(row[1], row[5]);
    return out;
}

TEST(DurationCounts, EveryReadingLandsInOneBinOfZeroToFullScale)
{
    auto r = MakeRecording(1);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The seven readings must all turn up again. 230.5 goes to 230, 231.5 to 232 and -3 to 0,
    // while 1200 and the NaN share bin 1000, which is why that case expects 2.
    SetReadings(r->Channel(1), {230.5f, 231.5f, 229.0f, 231.0f, -3.0f, 1200.0f, nan});
    const std::vector<std::int64_t> c = DurationCounts(r->Channel(1), 1000);
    // Both ends have a bin, hence 1001 for a full scale of 1000. The assertion ends the test
    // before the lookups below could run past a shorter vector.
    ASSERT_EQ(c.size(), 1001u);
    struct Case {
        int value;
        std::int64_t readings;
    };
    // Halves go to the even value, below 0 to 0, above the full scale and unreadable to the top.
    for (const Case& k : {Case{230, 1}, Case{232, 1}, Case{229, 1}, Case{231, 1}, Case{0, 1}, Case{1000, 2},
                          Case{233, 0}})
        EXPECT_EQ(c[static_cast<std::size_t>(k.value)], k.readings) << k.value;
}

TEST(DurationCounts, NeverReadsPastTheChannelsOwnList)
{
    auto r = MakeRecording(1);
    SetReadings(r->Channel(1), {230.0f, 230.0f});
    // Set after SetReadings, so that the claimed count disagrees with the list; the two readings
    // held must still be counted as 2.
    r->Channel(1).ValidCount = 50;  // more than the list holds
    EXPECT_EQ(DurationCounts(r->Channel(1), 1000)[230], 2);
    // A negative count reads as no readings, although the list still holds two.
    r->Channel(1).ValidCount = -4;
    EXPECT_EQ(DurationCounts(r->Channel(1), 1000)[230], 0);
}

TEST(DurationText, DaysAndClockTime)
{
    // Eight readings of 600 s are 4800 s, or 1 h 20 min. The day part is written even when it is
    // 0.
    EXPECT_EQ(DurationText(8 * 600), QStringLiteral("0 days 01:20:00"));
    EXPECT_EQ(DurationText(2 * 86400 + 3 * 3600 + 15 * 60), QStringLiteral("2 days 03:15:00"));
    EXPECT_EQ(DurationText(0), QStringLiteral("0 days 00:00:00"));
}

TEST(Durations, RowsOfOneChannelWithTheirDurationAndPercentages)
{
    auto r = MakeRecording(1);
    // Two of eight readings are 25 % and 2 × 600 s is 20 minutes; the other six are 75 % and one
    // hour. 230 V lies between them without a reading and gets no row while zero durations are
    // hidden.
    std::vector<float> v = repeat(229.0f, 2);
    for (float x : repeat(231.0f, 6))
        v.push_back(x);
    SetReadings(r->Channel(1), v);
    // The last argument sets the decimals of the percentages: "0.0" gives 25.0%, while the "0" of
    // the next test gives 100%.
    const TDurationGrid grid = BuildDurations(*r, true, QStringLiteral("0.0"));
    ASSERT_EQ(grid.Rows.size(), 2u);
    EXPECT_EQ(grid.Rows[0], (TDurationGrid::Row{QStringLiteral("L1"), QStringLiteral("229V"),
                                                QStringLiteral("0 days 00:20:00"), QStringLiteral("25.0%"),
                                                QStringLiteral("25.0%"), QStringLiteral("2")}));
    // The running percentage takes in the 229 V readings although no row between shows.
    EXPECT_EQ(grid.Rows[1], (TDurationGrid::Row{QStringLiteral("L1"), QStringLiteral("231V"),
                                                QStringLiteral("0 days 01:00:00"), QStringLiteral("75.0%"),
                                                QStringLiteral("100.0%"), QStringLiteral("6")}));
}

TEST(Durations, WithoutHideZeroEveryValueFromZeroToFullScaleHasARow)
{
    auto r = MakeRecording(1);
    SetReadings(r->Channel(1), repeat(230.0f, 8));
    const TDurationGrid grid = BuildDurations(*r, false, QStringLiteral("0"));
    // With a single channel the row index equals the value, so Rows[230] is the row of 230 V.
    ASSERT_EQ(grid.Rows.size(), 1001u);
    EXPECT_EQ(grid.Rows[0][1], QStringLiteral("0V"));
    EXPECT_EQ(grid.Rows[0][2], QStringLiteral("0 days 00:00:00"));
    EXPECT_EQ(grid.Rows[230][2], QStringLiteral("0 days 01:20:00"));
    EXPECT_EQ(grid.Rows[230][4], QStringLiteral("100%"));
    EXPECT_EQ(grid.Rows[1000][1], QStringLiteral("1000V"));
}

TEST(Durations, ChannelsFollowTheSlotsAndTheLineToLineRule)
{
    struct Case {
        const char* what;
        int slotCount;
        bool lineToLine46;
        std::vector<QString> channels;
        // A case that leaves this out gets the empty list, meaning no slot records a current.
        std::vector<int> currentSlots = {};
    };
    const Case cases[] = {
        {"one slot", 1, false, {QStringLiteral("L1")}},
        {"three slots", 3, false, {QStringLiteral("L1"), QStringLiteral("L2"), QStringLiteral("L3")}},
        {"four slots", 4, false,
         {QStringLiteral("L1"), QStringLiteral("L2"), QStringLiteral("L3"), QStringLiteral("L1")}},
        {"six currents: every enabled slot's channel", 6, false,
         {QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3"), QStringLiteral("A1"),
          QStringLiteral("A2"), QStringLiteral("A3")},
         {1, 2, 3, 4, 5, 6}},
        {"six slots with line-to-line data on 4-6", 6, true,
         {QStringLiteral("L1"), QStringLiteral("L2"), QStringLiteral("L3"), QStringLiteral("L1"),
          QStringLiteral("L2"), QStringLiteral("L3")}},
    };
    for (const Case& c : cases) {
        auto r = MakeRecording(c.slotCount, c.currentSlots);
        r->ChannelSettings.LineToLine46 = c.lineToLine46;
        // Six channels are filled even when fewer slots are in use, so a slot beyond slotCount
        // would betray itself as an extra row. With one reading per channel, 201 to 206, and zero
        // rows hidden, a channel gives one row, and the row names become the list of channels in
        // slot order.
        for (int k = 1; k <= 6; ++k)
            SetReadings(r->Channel(k), {static_cast<float>(200 + k)});
        const TDurationGrid grid = BuildDurations(*r, true, QStringLiteral("0.0"));
        std::vector<QString> names;
        for (const auto& row : grid.Rows)
            names.push_back(row[0]);
        EXPECT_EQ(names, c.channels) << c.what;
    }
}

TEST(Durations, HeaderFollowsTheRecordingKind)
{
    struct Case {
        std::vector<int> currents;
        QString column1;
        int width1;
        QString cumulative;
        QString hideCaption;
    };
    // The three cases have no current, two currents, and one of each kind. The mixed recording
    // gets a wider value column for its longer title but keeps V in the caption of the running
    // percentage.
    const Case cases[] = {
        {{}, QStringLiteral("Voltage"), 80, QStringLiteral("Percent Duration < V"),
         QStringLiteral("Hide voltages with zero duration")},
        {{1, 2}, QStringLiteral("Current"), 80, QStringLiteral("Percent Duration < A"),
         QStringLiteral("Hide currents with zero duration")},
        {{2}, QStringLiteral("Voltage/Current"), 110, QStringLiteral("Percent Duration < V"),
         QStringLiteral("Hide values with zero duration")},
    };
    for (const Case& c : cases) {
        auto r = MakeRecording(2, c.currents);
        TDurationGrid grid;
        SetupDurationGrid(grid, *r);
        EXPECT_EQ(grid.Header[1], c.column1);
        EXPECT_EQ(grid.Widths[1], c.width1);
        EXPECT_EQ(grid.Header[4], c.cumulative);
        EXPECT_EQ(grid.Header[5], QStringLiteral("No. of Readings"));
        EXPECT_EQ(HideZeroDurationsCaption(r->ChannelSettings.GetSelectedKind()), c.hideCaption);
    }
}

TEST(Durations, EmptyAndUnequalChannelsGiveOnlyWhatTheyHold)
{
    auto r = MakeRecording(3);
    SetReadings(r->Channel(1), repeat(230.0f, 4));
    SetReadings(r->Channel(2), {});                  // empty
    SetReadings(r->Channel(3), {240.0f});            // shorter than slot 1's
    r->Channel(3).ValidCount = 4;                    // as the trimming gives all shown channels
    const TDurationGrid grid = BuildDurations(*r, true, QStringLiteral("0.0"));
    // Channel 2 adds no row, and channel 3 counts its single reading despite a ValidCount of 4.
    // Its percentage is therefore 1 of 1; taken from ValidCount it would read 25.0%.
    EXPECT_EQ(valuesAndCounts(grid), (std::vector<std::pair<QString, QString>>{
                                         {QStringLiteral("230V"), QStringLiteral("4")},
                                         {QStringLiteral("240V"), QStringLiteral("1")}}));
    // A percentage of the readings the channel holds, not of those it was said to hold.
    EXPECT_EQ(grid.Rows[1][3], QStringLiteral("100.0%"));

    // Zero durations are not hidden here, yet a channel without readings gives no rows at all
    // rather than 1001 rows of zero.
    auto none = MakeRecording(1);
    EXPECT_TRUE(BuildDurations(*none, false, QStringLiteral("0.0")).Rows.empty());
}

}  // namespace
