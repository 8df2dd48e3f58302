/*
 * Checks the tables that say, for a logger type and mode, which memory buffers feed which
 * channels, in what record format and with which finishing step. firstUnitArm and secondUnitArm
 * return an Arm made of blocks, each with one buffer and its targets; the helper turns that into a
 * short string so a whole arm fits in one table row. Further tests follow a target's divisor to
 * its calibration text and check the hex parser for such texts.
 */
#include "logger/DecoderArms.h"

#include <gtest/gtest.h>

#include <string>

using namespace DecoderArms;
using MemoryRecords::RecordFormat;

namespace {

// A compact picture of an arm: the blocks as "buffer>channel" with "c" for current channels.
std::string picture(const Arm& arm)
{
    // Targets of one block are written without a gap, so "1>12" means buffer 1 feeding channels 1
    // and 2, not channel twelve. "2>1c 3>2c" is two blocks with one current channel each. This
    // stays readable only while channel numbers have one digit.
    std::string s;
    for (int b = 0; b < arm.blockCount; ++b) {
        const Block& block = arm.blocks[b];
        s += (b ? " " : "") + std::to_string(block.buffer) + ">";
        for (int t = 0; t < block.targetCount; ++t)
            s += std::to_string(block.targets[t].channel) + (block.targets[t].isCurrent ? "c" : "");
    }
    return s;
}

}  // namespace

TEST(DecoderArms, FirstUnitArmByTypeAndMode)
{
    struct Case {
        int type, mode;
        Kind kind;
        RecordFormat format;
        bool times10;
        const char* blocks;
        Finish finish;
    };
    // Type and mode decide together: type 9 gives three blocks in mode 5 but nothing in mode 4.
    // Rows with the same blocks can still differ in the finish, as types 12 and 9 do in the step
    // that follows trimming.
    const Case cases[] = {
        {7, 4, Kind::Events, RecordFormat::Event, false, "1>0", Finish::None},  // 0: the event list
        {18, 3, Kind::Readings, RecordFormat::Reading18, false, "1>1", Finish::None},
        {10, 1, Kind::Readings, RecordFormat::Reading18, true, "2>1", Finish::None},
        {11, 1, Kind::Readings, RecordFormat::Reading18, true, "2>1c 3>2c 4>3c", Finish::TrimThree},
        {28, 5, Kind::Readings, RecordFormat::Reading18, true, "2>1c 3>2c 4>3c", Finish::TrimThree},
        {41, 7, Kind::Readings, RecordFormat::Reading18, true, "2>1c 3>2c 4>3c", Finish::TrimThree},
        {12, 1, Kind::Readings, RecordFormat::Reading18, false, "2>1 3>2 4>3c", Finish::TrimThree},
        {32, 1, Kind::Readings, RecordFormat::Reading18, false, "2>1 3>2 4>3c", Finish::TrimThree},
        {17, 1, Kind::Readings, RecordFormat::Reading18, false, "2>1 3>2", Finish::TrimTwo},
        {31, 1, Kind::Readings, RecordFormat::Reading18, false, "2>1 3>2", Finish::TrimTwo},
        {0, 1, Kind::Readings, RecordFormat::Reading12, false, "1>1", Finish::None},
        {1, 2, Kind::Readings, RecordFormat::Reading12, false, "1>1", Finish::None},
        {2, 3, Kind::Readings, RecordFormat::Reading24, false, "1>12", Finish::None},
        {9, 5, Kind::Readings, RecordFormat::Reading18, false, "2>1 3>2 4>3", Finish::TrimThreeLineToLine},
        {30, 5, Kind::Readings, RecordFormat::Reading18, false, "2>1 3>2 4>3", Finish::TrimThreeLineToLine},
        {9, 4, Kind::Nothing, RecordFormat::Reading18, false, "", Finish::None},
        {33, 6, Kind::Nothing, RecordFormat::Reading18, false, "", Finish::None},
        {8, 8, Kind::Nothing, RecordFormat::Reading18, false, "", Finish::None},
        {5, 0, Kind::Nothing, RecordFormat::Reading18, false, "", Finish::None},
    };
    for (const Case& c : cases) {
        const Arm& arm = firstUnitArm(c.type, c.mode);
        SCOPED_TRACE("type " + std::to_string(c.type) + " mode " + std::to_string(c.mode));
        EXPECT_EQ(arm.kind, c.kind);
        EXPECT_EQ(picture(arm), c.blocks);
        EXPECT_EQ(arm.finish, c.finish);
        // Format and scale matter only for readings. In the Events and Nothing rows these two
        // columns are fillers and are not compared.
        if (arm.kind == Kind::Readings) {
            EXPECT_EQ(arm.format, c.format);
            EXPECT_EQ(arm.fullScaleTimes10, c.times10);
        }
    }
}

TEST(DecoderArms, DivisorsAndCorrectionChannels)
{
    const Arm& three = firstUnitArm(20, 1);
    // The order follows the blocks and is not ascending: the second block uses 5_6 and the third
    // 19_20.
    const Divisor expected[] = {Divisor::X17_18, Divisor::X5_6, Divisor::X19_20};
    for (int b = 0; b < 3; ++b) {
        EXPECT_EQ(three.blocks[b].targets[0].divisor, expected[b]);
        // Correction channels count from 1, blocks from 0.
        EXPECT_EQ(three.blocks[b].targets[0].correctionChannel, b + 1);
    }
    // Here one block feeds two channels, so the divisor and correction channel belong to the
    // target and not to the block.
    const Arm& two = firstUnitArm(8, 3);
    EXPECT_EQ(two.blocks[0].targets[0].divisor, Divisor::P17_18);
    EXPECT_EQ(two.blocks[0].targets[1].divisor, Divisor::P5_6);
    EXPECT_EQ(two.blocks[0].targets[1].correctionChannel, 2);
    EXPECT_EQ(firstUnitArm(0, 1).blocks[0].targets[0].divisor, Divisor::P17_18);

    // The six texts differ from each other, so a divisor mapped to the wrong field shows up. "E6"
    // is the result of none of the five divisors checked here.
    const CalibrationTexts texts{"E6", "2A9", "2B2", "2BF", "A9", "B2"};
    EXPECT_EQ(divisorText(texts, Divisor::X17_18), "2A9");
    EXPECT_EQ(divisorText(texts, Divisor::X5_6), "2B2");
    EXPECT_EQ(divisorText(texts, Divisor::X19_20), "2BF");
    EXPECT_EQ(divisorText(texts, Divisor::P17_18), "A9");
    EXPECT_EQ(divisorText(texts, Divisor::P5_6), "B2");
}

TEST(DecoderArms, SecondUnitArmByType)
{
    struct Case {
        int type;
        Kind kind;
        const char* blocks;
        Finish finish;
    };
    // Type 28 is in the first unit's table as well: there buffers 2 to 4 feed channels 1 to 3,
    // here buffers 5 to 7 feed channels 4 to 6. An unsuitable type is Refused here, a different
    // kind from the first unit's Nothing.
    const Case cases[] = {
        {23, Kind::Readings, "5>4 6>5 7>6", Finish::EqualiseLineToLine},
        {38, Kind::Readings, "5>4 6>5 7>6", Finish::EqualiseLineToLine},
        {25, Kind::Readings, "5>4c 6>5c 7>6c", Finish::Equalise},
        {28, Kind::Readings, "5>4c 6>5c 7>6c", Finish::Equalise},
        {29, Kind::Readings, "5>4c 6>5c 7>6c", Finish::Equalise},
        {20, Kind::Refused, "", Finish::None},
        {5, Kind::Refused, "", Finish::None},
    };
    for (const Case& c : cases) {
        const Arm& arm = secondUnitArm(c.type);
        SCOPED_TRACE("type " + std::to_string(c.type));
        EXPECT_EQ(arm.kind, c.kind);
        EXPECT_EQ(picture(arm), c.blocks);
        EXPECT_EQ(arm.finish, c.finish);
        EXPECT_FALSE(arm.fullScaleTimes10);  // a second unit's full scale stands as it is
        // The channels are 4 to 6, but the corrections start again at 1, as the second unit has
        // its own. Block 0 feeds channel 4 and uses correction 1. A refused arm has no blocks, so
        // the loop is skipped.
        for (int b = 0; b < arm.blockCount; ++b)
            EXPECT_EQ(arm.blocks[b].targets[0].correctionChannel, b + 1);
    }
}

TEST(DecoderArms, CalibrationHex)
{
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    // "E6" is 14 * 16 + 6 = 230 and "2A9" is 2 * 256 + 10 * 16 + 9 = 681. Lower case is accepted;
    // an empty text, a leading blank or a stray character at the end makes the whole text fail
    // instead of giving a partial number.
    const Case cases[] = {{"E6", true, 230}, {"2A9", true, 681}, {"0a", true, 10}, {"", false, 0},
                          {"G1", false, 0},  {" 1", false, 0},   {"1|", false, 0}};
    for (const Case& c : cases) {
        std::int32_t v = -1;
        EXPECT_EQ(parseCalibrationHex(c.text, v), c.ok) << c.text;
        // The value is compared only after success; what v holds after a refused text is left
        // open.
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}
