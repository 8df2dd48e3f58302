/*
 * Selects the recipe by which a download is decoded from constant tables. The logger type, or the
 * memory mode for first units whose type is not listed, picks an Arm, whose blocks tell the
 * decoder what to read and where to put it. The decoder keeps only a reference, which stays valid
 * because the arms are static constants. Divisors are symbolic in the tables; divisorText turns
 * them into text of the actual unit ID and parseCalibrationHex into numbers.
 */
#include "logger/DecoderArms.h"

#include "common/Utility.h"

#include <algorithm>
#include <initializer_list>

namespace DecoderArms {

namespace {

using MemoryRecords::RecordFormat;

constexpr Target voltage(int channel, Divisor d, int corr) { return {channel, d, false, corr}; }

// Wraps a single target; the second place is only filler, and the count of 1 keeps the decoder
// from using it.
constexpr Block block(int buffer, Target t) { return {buffer, {t, Target{}}, 1}; }

// Buffers 2, 3, 4 into channels 1, 2, 3 (first unit) or 5, 6, 7 into 4, 5, 6 (second unit).
constexpr Arm threeBlocks(int firstBuffer, int firstChannel, bool c1, bool c2, bool c3,
                          bool times10, Finish finish)
{
    Arm arm{Kind::Readings, RecordFormat::Reading18, times10, {}, 3, finish};
    const bool cur[3] = {c1, c2, c3};
    const Divisor div[3] = {Divisor::X17_18, Divisor::X5_6, Divisor::X19_20};
    // Buffer, channel, divisor and correction advance together. With first buffer 5 and first
    // channel 4, the last pass pairs buffer 7 with channel 6, divisor X19_20 and correction
    // channel 3.
    for (int i = 0; i < 3; ++i)
        arm.blocks[i] = block(firstBuffer + i, {firstChannel + i, div[i], cur[i], i + 1});
    return arm;
}

// The event decoder reads buffer 1 by itself and takes only the kind from this arm, so changing
// the block here would not redirect it.
constexpr Arm kEvents{Kind::Events, RecordFormat::Event, false, {block(1, {})}, 1, Finish::None};
constexpr Arm kNothing{};
constexpr Arm kRefused{Kind::Refused};

constexpr Arm kHighResolution{Kind::Readings, RecordFormat::Reading18, false,
                              {block(1, voltage(1, Divisor::X17_18, 1))}, 1, Finish::None};
constexpr Arm kOneCurrent{Kind::Readings, RecordFormat::Reading18, true,
                          {block(2, voltage(1, Divisor::X17_18, 1))}, 1, Finish::None};
constexpr Arm kThreeCurrents = threeBlocks(2, 1, true, true, true, true, Finish::TrimThree);
constexpr Arm kVoltageEarthCurrent = threeBlocks(2, 1, false, false, true, false, Finish::TrimThree);
constexpr Arm kVoltageCurrent{Kind::Readings, RecordFormat::Reading18, false,
                              {block(2, voltage(1, Divisor::X17_18, 1)),
                               block(3, voltage(2, Divisor::X5_6, 2))},
                              2, Finish::TrimTwo};
constexpr Arm kOlderOneChannel{Kind::Readings, RecordFormat::Reading12, false,
                               {block(1, voltage(1, Divisor::P17_18, 1))}, 1, Finish::None};
// One block feeds two channels, so the target count must be 2. Each record appends to both, which
// keeps their lengths equal and makes trimming unnecessary.
constexpr Arm kOlderTwoChannels{Kind::Readings, RecordFormat::Reading24, false,
                                {Block{1, {voltage(1, Divisor::P17_18, 1), voltage(2, Divisor::P5_6, 2)}, 2}},
                                1, Finish::None};
constexpr Arm kOlderThreePhase =
    threeBlocks(2, 1, false, false, false, false, Finish::TrimThreeLineToLine);

constexpr Arm kSecondVoltageUnit =
    threeBlocks(5, 4, false, false, false, false, Finish::EqualiseLineToLine);
constexpr Arm kSecondCurrentUnit = threeBlocks(5, 4, true, true, true, false, Finish::Equalise);

bool among(std::int32_t type, std::initializer_list<std::int32_t> types)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

}  // namespace

// The type tests come before the memory mode, so the mode matters only for types not listed: type
// 12 gets its own arm even in mode 5. An unlisted type in mode 4 gets the arm that decodes
// nothing.
const Arm& firstUnitArm(std::int32_t type, std::int32_t memoryMode)
{
    if (type == 7)
        return kEvents;
    if (type == 18)
        return kHighResolution;
    if (type == 10)
        return kOneCurrent;
    if (among(type, {11, 14, 15, 20, 21, 22, 24, 25, 26, 27, 28, 34, 35, 36, 39, 40, 41}))
        return kThreeCurrents;
    if (among(type, {12, 32}))
        return kVoltageEarthCurrent;
    if (among(type, {17, 31}))
        return kVoltageCurrent;
    switch (memoryMode) {
    case 1:
    case 2:
        return kOlderOneChannel;
    case 3:
        return kOlderTwoChannels;
    case 5:
        return kOlderThreePhase;
    default:
        return kNothing;
    }
}

// Types 25 to 28 are known to both functions but get different arms, so the caller must choose the
// function by unit.
const Arm& secondUnitArm(std::int32_t type)
{
    // Type 29 is the 300 A current unit of the I6-300; it is decoded with the current units.
    if (among(type, {23, 38}))
        return kSecondVoltageUnit;
    if (among(type, {25, 26, 27, 28, 29}))
        return kSecondCurrentUnit;
    return kRefused;
}

bool parseCalibrationHex(const QString& text, std::int32_t& value)
{
    return TryHexToInt(text, value);
}

// Returns a reference into texts, which must therefore live as long as the result is used. P5_6
// leaves the switch and takes the final return, so no path ends without a value.
const QString& divisorText(const CalibrationTexts& texts, Divisor divisor)
{
    switch (divisor) {
    case Divisor::X17_18:
        return texts.channel1;
    case Divisor::X5_6:
        return texts.channel2;
    case Divisor::X19_20:
        return texts.channel3;
    case Divisor::P17_18:
        return texts.raw17_18;
    case Divisor::P5_6:
        break;
    }
    return texts.raw5_6;
}

}  // namespace DecoderArms
