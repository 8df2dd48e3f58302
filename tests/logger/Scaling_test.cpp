/*
 * Checks the arithmetic that turns raw logger readings into shown values, and the second path that
 * takes an already stored, uncorrected value to the same shown value. Calibration blocks are built
 * from text lines in memory, so no calibration file is read. The expected numbers tie the paths
 * together: ScaleReading hands out an uncorrected value, CorrectStoredValue must turn it into what
 * ScaleReading returned, and StoredValueCorrection must match CorrectStoredValue bit for bit. A
 * rule changed in one path therefore has to change in the others.
 */
#include "logger/Scaling.h"

#include "logger/CalibrationCorrection.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <iterator>
#include <limits>
#include <vector>

namespace {

// Builds a block whose only channel section, channel 1, holds the pair 3,100. Those numbers give
// the same result as the default pair, so channels with and without a section can share one
// expected value. ASSERT_ macros need a void function, so a caller that depends on a successful
// load checks Loaded itself.
TCalibrationCorrection loadedDefaultPairs()
{
    TCalibrationCorrection correction;
    correction.LoadFromLines({QStringLiteral("Version 1.00.00"), QStringLiteral("[LoggerDataStart]"),
                              QStringLiteral("LoggerType=1"), QStringLiteral("LoggerChannels=1"),
                              QStringLiteral("[Channel1Start]"), QStringLiteral("3,100"),
                              QStringLiteral("[Channel1End]"), QStringLiteral("[LoggerDataEnd]")},
                             1);
    return correction;
}

} // namespace

TEST(ScaleReading, ScalesCorrectsAndRounds)
{
    ScalingSettings on;
    ScalingSettings off;
    off.ApplyCalibrationCorrection = false;
    const TCalibrationCorrection none;
    const TCalibrationCorrection loaded = loadedDefaultPairs();
    ASSERT_TRUE(loaded.Loaded);

    // Output argument, overwritten by ScaleReading. The check two lines down reads what the call
    // just before it stored.
    float uncorrected = 0;
    EXPECT_FLOAT_EQ(ScaleReading(on, 1000, 1000, 400, false, 1, none, 1, uncorrected), 385.0f);
    EXPECT_FLOAT_EQ(uncorrected, 385.0f);
    // The pair raises 385 by 18.45, which is 3/100 of the 615 between 385 and 1000.
    EXPECT_FLOAT_EQ(ScaleReading(on, 1000, 1000, 400, false, 1, loaded, 1, uncorrected), 403.45f);
    // Channel 2 is not covered by the block: the default pair.
    EXPECT_FLOAT_EQ(ScaleReading(on, 1000, 1000, 400, false, 1, loaded, 2, uncorrected), 403.45f);
    EXPECT_FLOAT_EQ(ScaleReading(off, 1000, 1000, 400, false, 1, loaded, 1, uncorrected), 385.0f);
    // Reading 400.3 gives the same 385 as reading 400: with the correction off the result is a
    // whole number, while a corrected one keeps its fraction, as in 403.45.
    EXPECT_FLOAT_EQ(ScaleReading(off, 1000, 1000, 400.3, false, 1, loaded, 1, uncorrected), 385.0f);

    // Zero substitutes: a reading, divisor or full scale of 0 counts as 1.
    const float asOne = ScaleReading(on, 1000, 1000, 1, false, 1, none, 1, uncorrected);
    EXPECT_FLOAT_EQ(ScaleReading(on, 1000, 1000, 0, false, 1, none, 1, uncorrected), asOne);
    EXPECT_FLOAT_EQ(ScaleReading(on, 0, 1000, 5, false, 1, none, 1, uncorrected),
                    ScaleReading(on, 1, 1000, 5, false, 1, none, 1, uncorrected));
    EXPECT_FLOAT_EQ(ScaleReading(on, 1000, 0, 5, false, 1, none, 1, uncorrected),
                    ScaleReading(on, 1000, 1, 5, false, 1, none, 1, uncorrected));
}

// The upper limit depends on the logger type and, for type 11, the rows use a current channel with
// limit 3000. Type 30 stops at 600 whether or not the channel is a current. Negative values become
// 0, and values inside the range pass unchanged.
TEST(ScaleReading, ClampsByTypeAndChannelKind)
{
    struct Case {
        double value;
        int type;
        bool isCurrent;
        float expected;
    } const cases[] = {
        {700, 30, false, 600}, {700, 30, true, 600},   {3500, 11, true, 3000}, {2500, 11, true, 2500},
        {1200, 1, false, 1000}, {999, 1, false, 999}, {-3, 1, false, 0},      {-3, 11, true, 0},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ClampReading(c.value, c.type, c.isCurrent), c.expected) << c.value << " type " << c.type;
}

// The limit is exclusive and depends on the type: below 5 for types 20 and 39, below 10 for 21 and
// 40, below 15 for 22 and 41. So 4.99 is suppressed for type 20 but 5.0 is kept. Types 1 and 11
// keep even small values. The percentage threshold stays at its default here.
TEST(ScaleReading, SuppressesSmallCurrentsOfTheCurrentLoggersOnly)
{
    ScalingSettings settings;
    settings.DisregardTellanCurrentValues = true;
    struct Case {
        int type;
        double value;
        bool suppressed;
    } const cases[] = {
        {20, 4.99, true}, {20, 5.0, false}, {39, 4.0, true},  {21, 9.9, true},  {21, 10.0, false},
        {40, 9.0, true},  {22, 14.9, true}, {22, 15.0, false}, {41, 14.0, true}, {11, 1.0, false},
        {1, 0.5, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsSuppressedCurrent(settings, c.type, c.value), c.suppressed) << c.type << " " << c.value;
    settings.DisregardTellanCurrentValues = false;
    EXPECT_FALSE(IsSuppressedCurrent(settings, 20, 1.0));

    // A suppressed value is not corrected, but the uncorrected value keeps the reading.
    settings.DisregardTellanCurrentValues = true;
    const TCalibrationCorrection loaded = loadedDefaultPairs();
    float uncorrected = 0;
    // Compared exactly, because suppression must give a true zero even though a pair is loaded
    // that would otherwise raise the value.
    EXPECT_EQ(ScaleReading(settings, 1000, 1000, 28, true, 20, loaded, 1, uncorrected), 0.0f);
    EXPECT_GT(uncorrected, 0.0f);
}

TEST(CorrectStoredValue, AppliesTheSameRulesAsADownload)
{
    ScalingSettings on;
    ScalingSettings off;
    off.ApplyCalibrationCorrection = false;
    const TCalibrationCorrection none;
    const TCalibrationCorrection loaded = loadedDefaultPairs();

    // Ties round to the even neighbour: 384.5 goes down to 384 and 385.5 goes up to 386. Rounding
    // halves upward would give 385 for the first.
    EXPECT_FLOAT_EQ(CorrectStoredValue(off, 1000, false, 384.5f, 1, none, 1), 384.0f);
    EXPECT_FLOAT_EQ(CorrectStoredValue(off, 1000, false, 385.5f, 1, none, 1), 386.0f);
    // Clamped also with the correction off.
    EXPECT_FLOAT_EQ(CorrectStoredValue(off, 1000, false, 1500.0f, 1, none, 1), 1000.0f);
    // Zero stays zero with a pair loaded. The arithmetic that turns 385 into 403.45 would
    // otherwise lift it to 30.
    EXPECT_FLOAT_EQ(CorrectStoredValue(on, 1000, false, 0.0f, 1, loaded, 1), 0.0f);
    EXPECT_FLOAT_EQ(CorrectStoredValue(on, 1000, false, 385.0f, 1, loaded, 1), 403.45f);
    // Without a loaded block the value is shown exactly as it was at download time.
    EXPECT_FLOAT_EQ(CorrectStoredValue(on, 1000, false, 385.0f, 1, none, 1), 385.0f);
    EXPECT_FLOAT_EQ(CorrectStoredValue(on, 1000, false, 1500.0f, 1, none, 1), 1000.0f);
    EXPECT_FLOAT_EQ(CorrectStoredValue(on, 3000, true, 3500.0f, 11, none, 1), 3000.0f);

    // The value a download shows and the value the file shows after a round trip agree.
    for (double reading : {12.0, 400.0, 999.0}) {
        float uncorrected = 0;
        for (const TCalibrationCorrection* c : {&none, &loaded}) {
            // Kept as its own statement because it also fills uncorrected, which the next call
            // takes as input. Inside one argument list the order of evaluation would not be
            // guaranteed.
            const float shown = ScaleReading(on, 1000, 1000, reading, false, 1, *c, 1, uncorrected);
            EXPECT_FLOAT_EQ(CorrectStoredValue(on, 1000, false, uncorrected, 1, *c, 1), shown) << reading;
        }
    }
}

// The second number of a pair is divided by, so 3,0 has no usable result and both paths must fall
// back to the uncorrected 385.
TEST(CorrectStoredValue, ZeroDivisorLeavesTheValueUncorrected)
{
    TCalibrationCorrection zero;
    zero.LoadFromLines({QStringLiteral("Version 1.00.00"), QStringLiteral("[LoggerDataStart]"),
                        QStringLiteral("LoggerType=1"), QStringLiteral("LoggerChannels=1"),
                        QStringLiteral("[Channel1Start]"), QStringLiteral("3,0"), QStringLiteral("[Channel1End]"),
                        QStringLiteral("[LoggerDataEnd]")},
                       1);
    // Needed because an unloaded block also yields 385, so the checks below would pass without
    // reaching the zero divisor.
    ASSERT_TRUE(zero.Loaded);
    float uncorrected = 0;
    EXPECT_FLOAT_EQ(ScaleReading(ScalingSettings{}, 1000, 1000, 400, false, 1, zero, 1, uncorrected), 385.0f);
    EXPECT_FLOAT_EQ(CorrectStoredValue(ScalingSettings{}, 1000, false, 385.0f, 1, zero, 1), 385.0f);
}

// Adds two phase voltages that are 120 degrees apart, the root of a*a + b*b + a*b. For 230 and 230
// that is the root of 158700, about 398.37; with one phase at 0 the other remains. The tolerance
// covers the two-decimal expected value.
TEST(LineToLineVoltage, IsTheThreePhaseSum)
{
    EXPECT_NEAR(LineToLineVoltage(230, 230), 398.37f, 0.005);
    EXPECT_FLOAT_EQ(LineToLineVoltage(230, 0), 230.0f);
    EXPECT_FLOAT_EQ(LineToLineVoltage(0, 230), 230.0f);
    EXPECT_FLOAT_EQ(LineToLineVoltage(0, 0), 0.0f);
}

// A recording's values are corrected a channel at a time with the lookups done once; each value
// must come out exactly as the one-value rule gives it, whatever the settings and the pair.
TEST(StoredValueCorrection, GivesExactlyWhatCorrectStoredValueGives)
{
    const TCalibrationCorrection none;
    const TCalibrationCorrection loaded = loadedDefaultPairs();
    // Same block layout with a pair chosen by the caller. QStringLiteral accepts only a literal,
    // so the pair goes through fromLatin1.
    const auto block = [](const char* pair) {
        TCalibrationCorrection c;
        c.LoadFromLines({QStringLiteral("Version 1.00.00"), QStringLiteral("[LoggerDataStart]"),
                         QStringLiteral("LoggerType=1"), QStringLiteral("LoggerChannels=1"),
                         QStringLiteral("[Channel1Start]"), QString::fromLatin1(pair),
                         QStringLiteral("[Channel1End]"), QStringLiteral("[LoggerDataEnd]")},
                        1);
        return c;
    };
    const TCalibrationCorrection zeroDivisor = block("3,0");
    const TCalibrationCorrection negative = block("-7.5,40");
    const TCalibrationCorrection overflowing = block("1e300,1e-10");  // corrected value not finite
    // A block that failed to load would behave like none, and its special pair would go untested.
    ASSERT_TRUE(zeroDivisor.Loaded);
    ASSERT_TRUE(negative.Loaded);
    ASSERT_TRUE(overflowing.Loaded);

    const float inf = std::numeric_limits<float>::infinity();
    // Chosen around the places where the rules switch: both zeros, rounding ties, the suppression
    // limits 5, 10 and 15, the clamp limits, and values near or beyond the float range.
    const float values[] = {0.0f, -0.0f, -3.0f, 0.25f, 0.5f, 1.5f, 2.5f, 4.99f, 5.0f, 9.9f, 10.0f, 14.9f,
                            15.0f, 229.7f, 384.5f, 385.5f, 999.9f, 1000.4f, 2999.5f, 3500.0f, 3.4e38f, inf,
                            -inf, std::numeric_limits<float>::quiet_NaN(), 1e-30f};
    struct Settings {
        bool apply;
        bool disregard;
        double threshold;
    } const settingsCases[] = {{true, false, 0.5}, {false, false, 0.5}, {true, true, 0.5},
                               {false, true, 0.5}, {true, true, 1.0},   {false, true, 0.0}};
    const TCalibrationCorrection* const corrections[] = {&none, &loaded, &zeroDivisor, &negative, &overflowing};
    // Mixes types with and without suppression, one such type on a channel not marked as current,
    // and a full scale of 0.
    struct Channel {
        std::int32_t type;
        bool isCurrent;
        std::int32_t fullScale;
    } const channels[] = {{1, false, 1000}, {30, false, 600}, {11, true, 3000}, {20, true, 10000},
                          {21, true, 20000}, {41, true, 30000}, {39, false, 1000}, {22, true, 0}};

    int compared = 0;
    for (const Settings& s : settingsCases) {
        ScalingSettings settings;
        settings.ApplyCalibrationCorrection = s.apply;
        settings.DisregardTellanCurrentValues = s.disregard;
        settings.DisregardTellanCurrentValuesPercentageThreshold = s.threshold;
        for (const TCalibrationCorrection* correction : corrections)
            for (const Channel& ch : channels)
                for (int channelNo = 1; channelNo <= 3; ++channelNo) {
                    const StoredValueCorrection correct(settings, ch.fullScale, ch.isCurrent, ch.type, *correction,
                                                        channelNo);
                    // A fresh copy for each combination, since ApplyTo changes the list in place
                    // and values must stay intact for the expected results.
                    std::vector<float> list(std::begin(values), std::end(values));
                    correct.ApplyTo(list);
                    for (std::size_t i = 0; i < list.size(); ++i) {
                        const float expected = CorrectStoredValue(settings, ch.fullScale, ch.isCurrent, values[i],
                                                                  ch.type, *correction, channelNo);
                        // Bit for bit, so a sign of zero or a NaN would show too.
                        EXPECT_EQ(std::bit_cast<std::uint32_t>(list[i]), std::bit_cast<std::uint32_t>(expected))
                            << "value " << values[i] << " type " << ch.type << " channel " << channelNo
                            << " apply " << s.apply << " disregard " << s.disregard;
                        // The one-value call must agree with the list call as well.
                        EXPECT_EQ(std::bit_cast<std::uint32_t>(correct(values[i])),
                                  std::bit_cast<std::uint32_t>(expected));
                        ++compared;
                    }
                }
    }
    // Settings, corrections, channels, channel numbers and values multiply to 18000. This catches
    // loops that compare too little, and the factors must follow when a table grows.
    EXPECT_EQ(compared, 6 * 5 * 8 * 3 * 25);
}
