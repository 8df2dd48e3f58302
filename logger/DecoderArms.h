#pragma once

#include "logger/MemoryRecords.h"

#include <QString>
#include <array>
#include <cstdint>

// How the memory of each logger type is decoded: which receive buffer goes into which channel,
// with which record format, full scale, divisor and clamp. One table for the first unit (and the
// one-unit loggers) and one for the second unit of a two-unit logger.
namespace DecoderArms {

// Where a divisor comes from in the unit ID (positions from 1). X: the calibration value with its
// extension digit from position 9 in front; P: the two characters as they stand.
enum class Divisor : std::uint8_t { X17_18, X5_6, X19_20, P17_18, P5_6 };

// One channel that a block fills. A 24-digit record fills two: values 0-2 and 3-5.
struct Target {
    int channel = 0;            // 1..6
    Divisor divisor = Divisor::X17_18;
    bool isCurrent = false;
    int correctionChannel = 1;  // the channel's number within its unit, 1..3
};

struct Block {
    int buffer = 0;  // receive buffer 1..7
    std::array<Target, 2> targets{};
    int targetCount = 1;
};

enum class Kind : std::uint8_t { Events, Readings, Nothing, Refused };

enum class Finish : std::uint8_t {
    None,
    TrimTwo,
    TrimThree,
    TrimThreeLineToLine,  // trim three, then line-to-line voltages from channels 1-3
    Equalise,
    EqualiseLineToLine,   // equalise six, then line-to-line voltages from channels 4-6
};

struct Arm {
    Kind kind = Kind::Nothing;
    MemoryRecords::RecordFormat format = MemoryRecords::RecordFormat::Reading18;
    bool fullScaleTimes10 = false;
    std::array<Block, 3> blocks{};
    int blockCount = 0;
    Finish finish = Finish::None;
};

// The arm for the first unit (or a one-unit logger); the older models go by memory mode.
const Arm& firstUnitArm(std::int32_t loggerType, std::int32_t memoryMode);
// The arm for the second unit of a two-unit logger, by the second unit's type; Kind::Refused when
// no arm exists for that type.
const Arm& secondUnitArm(std::int32_t loggerType);

// A calibration text read as a hexadecimal number: false when it is empty or holds anything but
// hex digits (the message of a setup that holds incorrect data follows).
bool parseCalibrationHex(const QString& text, std::int32_t& value);

// The four calibration texts of a unit ID as the unit-ID codec gives them (channel values with
// their extension digit in front) and the two raw ones of the older models.
struct CalibrationTexts {
    QString fullScale;
    QString channel1, channel2, channel3;
    QString raw17_18, raw5_6;
};

const QString& divisorText(const CalibrationTexts& texts, Divisor divisor);

}  // namespace DecoderArms
