/*
 * Checks the functions behind a memory download: choosing the command letter and line speed,
 * judging how a received block ended, and wording the progress and channel texts. Speed and unit
 * channel select a letter, and the letter is looked up again to get the same pair back. A received
 * block is judged to an outcome, which then maps to a result number. The tests share no state, so
 * their order does not matter.
 */
#include "logger/MemoryDownloads.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace MemoryDownloads;

TEST(MemoryDownloads, CommandLettersBySpeedAndChannel)
{
    struct Case {
        int unitChannel;
        DownloadSpeed speed;
        char letter;
    };
    const Case cases[] = {
        {1, DownloadSpeed::Baud19200, '3'}, {1, DownloadSpeed::Baud57600, '4'}, {1, DownloadSpeed::Baud9600, '9'},
        {2, DownloadSpeed::Baud19200, 'W'}, {2, DownloadSpeed::Baud57600, 'R'}, {2, DownloadSpeed::Baud9600, 'I'},
        {3, DownloadSpeed::Baud19200, 'S'}, {3, DownloadSpeed::Baud57600, 'F'}, {3, DownloadSpeed::Baud9600, 'K'},
    };
    // Nine distinct letters must come out of the nine speed and channel pairs; a duplicate would
    // shrink the set and make the lookup from letter to channel and speed ambiguous.
    std::set<char> letters;
    for (const Case& c : cases) {
        EXPECT_EQ(downloadCommand(c.unitChannel, c.speed), c.letter);
        const auto info = commandInfo(c.letter);
        ASSERT_TRUE(info.has_value()) << c.letter;
        EXPECT_EQ(info->unitChannel, c.unitChannel);
        EXPECT_EQ(info->speed, c.speed);
        letters.insert(c.letter);
    }
    EXPECT_EQ(letters.size(), 9u);
    // The lookup is case sensitive: 'W' is a command, but 'w' must give no info.
    for (char other : std::string("12vxyzt578w"))
        EXPECT_FALSE(commandInfo(other).has_value()) << other;
    EXPECT_EQ(speedInfo(DownloadSpeed::Baud57600).baud, 57600);
    EXPECT_STREQ(speedInfo(DownloadSpeed::Baud57600).text, "56kbps");
    EXPECT_STREQ(speedInfo(DownloadSpeed::Baud19200).text, "19.2kbps");
    EXPECT_STREQ(speedInfo(DownloadSpeed::Baud9600).text, "9.6kbps");
}

TEST(MemoryDownloads, SpeedFromSettingAndMode)
{
    EXPECT_EQ(downloadSpeed(false, 1), DownloadSpeed::Baud57600);
    EXPECT_EQ(downloadSpeed(false, 7), DownloadSpeed::Baud57600);
    EXPECT_EQ(downloadSpeed(false, 0), DownloadSpeed::Baud19200);
    EXPECT_EQ(downloadSpeed(true, 1), DownloadSpeed::Baud9600);
    // A first argument of 0 or 4 stays at 19200 even with setting 1, while 1 follows the setting
    // to 57600. A true second argument still wins with 9600.
    EXPECT_EQ(singleBlockSpeed(0, false, 1), DownloadSpeed::Baud19200);
    EXPECT_EQ(singleBlockSpeed(4, false, 1), DownloadSpeed::Baud19200);
    EXPECT_EQ(singleBlockSpeed(4, true, 1), DownloadSpeed::Baud9600);
    EXPECT_EQ(singleBlockSpeed(1, false, 1), DownloadSpeed::Baud57600);
    EXPECT_EQ(singleBlockSpeed(7, false, 0), DownloadSpeed::Baud19200);
}

TEST(MemoryDownloads, JudgeBlock)
{
    struct Case {
        std::string data;
        bool timedOut;
        BlockOutcome outcome;
        int result;
    };
    // A timeout outranks the data, so a block ending in two EOTs is still TimedOut. The end is
    // judged before the text: "NO DATA" without an EOT is BadEnd. The literal "001\x04" "1" is
    // split because \x041 would be read as a single hex escape.
    const Case cases[] = {
        {"0011\x04\x04", false, BlockOutcome::Good, 1},
        {"0011\x04\x04", true, BlockOutcome::TimedOut, 2},
        {"", true, BlockOutcome::TimedOut, 2},
        {"", false, BlockOutcome::Nothing, 3},
        {"0011", false, BlockOutcome::BadEnd, 4},
        {"0011\x04", false, BlockOutcome::Good, 1},   // after a line error: one EOT at the end
        {"001\x04" "1", false, BlockOutcome::Good, 1},
        {"NO DATA\x04\x04", false, BlockOutcome::NoData, 1},
        {"no data\x04\x04", false, BlockOutcome::NoData, 1},
        {"No Data!\x04\x04", false, BlockOutcome::NoData, 1},
        {"NO DAT\x04\x04", false, BlockOutcome::Good, 1},
        {"NO DATA", false, BlockOutcome::BadEnd, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(judgeBlock(c.data, c.timedOut), c.outcome) << c.data;
        EXPECT_EQ(resultOf(c.outcome), c.result) << c.data;
    }
    EXPECT_TRUE(endsWithTwoEots("0\x04\x04"));
    EXPECT_FALSE(endsWithTwoEots("\x04\x04"));  // more than two characters are needed
    EXPECT_FALSE(endsWithTwoEots("00\x04"));
}

TEST(MemoryDownloads, KilobytesText)
{
    EXPECT_EQ(kilobytesText(0), "0.0");
    EXPECT_EQ(kilobytesText(2048), "1.0");
    EXPECT_EQ(kilobytesText(601), "0.3");       // 300.5 bytes round to 300
    // 260604 characters are 130302 bytes, and 130302 / 1024 = 127.248, shown with one decimal.
    EXPECT_EQ(kilobytesText(260604), "127.2");  // a full receive buffer
}

TEST(MemoryDownloads, ChannelTexts)
{
    struct Case {
        int type, channel;
        const char* text;
    };
    const Case cases[] = {
        {10, 1, "Channel 1/1"}, {17, 2, "Channel 2/2"}, {31, 1, "Channel 1/2"}, {20, 3, "Channel 3/6"},
        {28, 1, "Channel 1/6"}, {39, 2, "Channel 2/6"}, {11, 3, "Channel 3/3"}, {12, 1, "Channel 1/3"},
        {23, 4, "Channel 4/6"}, {25, 6, "Channel 6/6"}
    };
    for (const Case& c : cases)
        EXPECT_EQ(channelText(c.type, c.channel), c.text);
    EXPECT_EQ(firstUnitChannelCount(10), 1);
    EXPECT_EQ(firstUnitChannelCount(31), 2);
    EXPECT_EQ(firstUnitChannelCount(41), 3);
}
