/*
 * Checks the SetupRules calculations and lookups against fixed inputs and results: recording
 * length, due date, logger groups, threshold counts and battery figures. The tests call the
 * functions directly, with no window or serial port, and several loop over a local table of cases.
 * The recording text tests pass the result of RecordingSeconds straight to RecordingPeriodText, so
 * a failure there can come from the seconds or from the wording. Those two tests create a
 * TestContext; the others do without one.
 */
#include "operations/SetupRules.h"

#include "common/Translation.h"
#include "tests/support/TestContext.h"

#include <gtest/gtest.h>

using namespace SetupRules;

TEST(SetupRules, RecordingPeriodTexts)
{
    TestContext ctx;
    struct Case {
        int readings;
        bool en50160;
        int value;
        bool minutes;
        const char* text;
    };
    // The length is readings times averaging value, in minutes when the flag is set: 7238 × 10 s =
    // 72380 s = 20:06:20, and 7238 × 15 min = 108570 min = 75 days 09:30:00. EN50160 uses 10
    // minutes: 5397 × 10 min = 37 days 11:30:00. The day part already appears at exactly 86400 s
    // (7200 × 12 s).
    const Case cases[] = {
        {7238, false, 10, false, "20:06:20"},
        {7238, false, 15, true, "75 days 09:30:00"},
        {5397, true, 1, false, "37 days 11:30:00"},
        {5397, true, 60, false, "37 days 11:30:00"},  // EN50160 ignores the averaging value
        {7200, false, 12, false, "1 day 00:00:00"},
        {10858, false, 1, false, "03:00:58"},
        {5429, false, 1, true, "3 days 18:29:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RecordingPeriodText(RecordingSeconds(c.readings, c.en50160, c.value, c.minutes)), c.text)
            << c.readings << " " << c.value;
}

// The word for days follows the language; the clock part stays as it is.
TEST(SetupRules, RecordingPeriodInTheUsersLanguage)
{
    TestContext ctx;
    const struct {
        int language;
        const char* many;
        const char* one;
    } cases[] = {{3, "75 Tage 09:30:00", "1 Tag 00:00:00"}, {8, "75 dní 09:30:00", "1 den 00:00:00"},
                 {10, "75 dni 09:30:00", "1 dzień 00:00:00"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(SetDictionaryLanguage(c.language));
        // 75 and 1 pick the plural and the singular word. The literals hold non-ASCII letters,
        // hence fromUtf8.
        EXPECT_EQ(RecordingPeriodText(RecordingSeconds(7238, false, 15, true)), QString::fromUtf8(c.many));
        EXPECT_EQ(RecordingPeriodText(RecordingSeconds(7200, false, 12, false)), QString::fromUtf8(c.one));
        EXPECT_EQ(RecordingPeriodText(RecordingSeconds(7238, false, 10, false)), QStringLiteral("20:06:20"));
    }
}

TEST(SetupRules, DueDateCountsWholeDaysOfRecordingPlusThree)
{
    // The quarter day must survive in the due date; only the recording length is cut to whole
    // days.
    const double setup = 46000.25;
    EXPECT_DOUBLE_EQ(DueDate(setup, 9, 15 * 60), setup + 78);  // 7238 readings: 75 whole days
    EXPECT_DOUBLE_EQ(DueDate(setup, 0, 600), setup + 40);      // EN50160, 5397 readings: 37 days
    EXPECT_DOUBLE_EQ(DueDate(setup, 13, 600), setup + 3);      // no readings entry
    EXPECT_DOUBLE_EQ(DueDate(setup, 7, 1), setup + 3);         // 10858 s is under a day
}

TEST(SetupRules, ConnectedTypesAndTheirGroups)
{
    struct Case {
        int group;
        int type;
        bool accepted;
        int switchedTo;
    };
    // The two functions are checked apart because neither follows from the other: group 0 refuses
    // type 16, yet GroupForConnectedType(16) is 0 as well.
    const Case cases[] = {
        {0, 4, true, 0},    {1, 18, true, 1},   {9, 37, true, 9},   {20, 38, true, 20},  {25, 27, true, 25},
        {0, 9, false, 9},   {9, 33, true, 9},   {11, 24, false, 24}, {28, 29, true, 28}, {7, 7, true, 7},
        {0, 16, false, 0},  {12, 31, false, 17}, {30, 9, false, 9},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GroupAccepts(c.group, c.type), c.accepted) << c.group << "/" << c.type;
        EXPECT_EQ(GroupForConnectedType(c.type), c.switchedTo) << c.type;
    }
    EXPECT_EQ(GroupForReadType(23), -1);  // the second unit's own type leaves the selection
    EXPECT_EQ(GroupForReadType(40), 20);
    EXPECT_EQ(MemoryModeFor(0, true), 2);
    EXPECT_EQ(MemoryModeFor(17, true), 3);
    EXPECT_EQ(MemoryModeFor(25, false), 5);
}

TEST(SetupRules, ThresholdCountOfTheInterruptionLogger)
{
    // Full scale E6 (230), channel-1 divisor B9 (185): 200 V gives (200 / 230 × 185)² = 25879.
    const ThresholdResult ok = ThresholdCountFor(QStringLiteral("VI5AFF45040C15E6B9FF"), 200);
    EXPECT_EQ(ok.kind, ThresholdResult::Ok);
    EXPECT_EQ(ok.count, 25879);
    // Full scale 64 (100), divisor FF (255): 200 V would need 260100, above four hex digits.
    const ThresholdResult high = ThresholdCountFor(QStringLiteral("VI5AFF45040C1564FFFF"), 200);
    EXPECT_EQ(high.kind, ThresholdResult::TooHigh);
    // Four hex digits end at 65535: 100 V gives 255² = 65025, while 101 V would give about 66332.
    EXPECT_EQ(high.highestVoltage, 100);
    // A zero byte in either place, full scale in the first ID and divisor in the second, must be
    // reported and not calculated with.
    for (const char* id : {"VI5AFF45040C1500B9FF", "VI5AFF45040C15E600FF"})
        EXPECT_EQ(ThresholdCountFor(QString::fromLatin1(id), 200).kind, ThresholdResult::NoCalibration) << id;
}

TEST(SetupRules, BatteryFiguresByVoltageAndType)
{
    struct Case {
        const char* reply;
        double volts;
        QColor text;
        QColor bar;
        double percent;
    };
    // The hex byte is scaled so that FF is 10 V: C8 = 200, and 200 / 255 × 10 = 7.843 V. The
    // percentages fit a straight line from 0 at 7.3 V to 100 at 9.63 V, held within those ends, so
    // BB (7.333 V) gives 1.4 and BA (7.294 V) gives 0.
    const Case cases[] = {
        {"batC8", 7.843, QColor(0, 128, 0), QColor(0, 255, 0), 23.3},
        {"batBB", 7.333, Orange, Orange, 1.4},
        {"batBA", 7.294, Qt::red, Qt::red, 0},
        {"batFF", 10.0, QColor(0, 128, 0), QColor(0, 255, 0), 100},
    };
    for (const Case& c : cases) {
        double v = 0;
        ASSERT_TRUE(ParseBatteryReply(c.reply, v)) << c.reply;
        EXPECT_NEAR(v, c.volts, 0.001) << c.reply;
        EXPECT_EQ(VoltageColour(v), c.text) << c.reply;
        EXPECT_EQ(LifeBarColour(v), c.bar) << c.reply;
        EXPECT_NEAR(ChargePercent(v), c.percent, 0.1) << c.reply;
    }
    EXPECT_DOUBLE_EQ(ChargePercent(8.465), 50.0);
    EXPECT_DOUBLE_EQ(ChargePercent(11.5), 0.0);  // above 11 V counts as empty
    // The whole reply must match: too short, extra characters at either end, non-hex digits and
    // upper-case letters are each refused.
    for (const char* bad : {"batC", "batC8x", "xbatC", "batZZ", "BATC8"}) {
        double v = 0;
        EXPECT_FALSE(ParseBatteryReply(bad, v)) << bad;
    }
    EXPECT_EQ(BatteryLifeMonths(20, {}), 16);
    EXPECT_EQ(BatteryLifeMonths(10, {}), 2);
    // For type 9 the start of the unit ID decides the life as well.
    EXPECT_EQ(BatteryLifeMonths(9, QStringLiteral("XTCA")), 8);
    EXPECT_EQ(BatteryLifeMonths(9, QStringLiteral("XT9A")), 24);
    EXPECT_EQ(BatteryLifeMonths(7, {}), 8);
}
