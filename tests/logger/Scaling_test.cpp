#include "logger/Scaling.h"

#include "logger/CalibrationCorrection.h"

#include <gtest/gtest.h>

namespace {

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

    float uncorrected = 0;
    EXPECT_FLOAT_EQ(ScaleReading(on, 1000, 1000, 400, false, 1, none, 1, uncorrected), 385.0f);
    EXPECT_FLOAT_EQ(uncorrected, 385.0f);
    EXPECT_FLOAT_EQ(ScaleReading(on, 1000, 1000, 400, false, 1, loaded, 1, uncorrected), 403.45f);
    // Channel 2 is not covered by the block: the default pair.
    EXPECT_FLOAT_EQ(ScaleReading(on, 1000, 1000, 400, false, 1, loaded, 2, uncorrected), 403.45f);
    EXPECT_FLOAT_EQ(ScaleReading(off, 1000, 1000, 400, false, 1, loaded, 1, uncorrected), 385.0f);
    EXPECT_FLOAT_EQ(ScaleReading(off, 1000, 1000, 400.3, false, 1, loaded, 1, uncorrected), 385.0f);

    // Zero substitutes: a reading, divisor or full scale of 0 counts as 1.
    const float asOne = ScaleReading(on, 1000, 1000, 1, false, 1, none, 1, uncorrected);
    EXPECT_FLOAT_EQ(ScaleReading(on, 1000, 1000, 0, false, 1, none, 1, uncorrected), asOne);
    EXPECT_FLOAT_EQ(ScaleReading(on, 0, 1000, 5, false, 1, none, 1, uncorrected),
                    ScaleReading(on, 1, 1000, 5, false, 1, none, 1, uncorrected));
    EXPECT_FLOAT_EQ(ScaleReading(on, 1000, 0, 5, false, 1, none, 1, uncorrected),
                    ScaleReading(on, 1000, 1, 5, false, 1, none, 1, uncorrected));
}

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

    EXPECT_FLOAT_EQ(CorrectStoredValue(off, 1000, false, 384.5f, 1, none, 1), 384.0f);
    EXPECT_FLOAT_EQ(CorrectStoredValue(off, 1000, false, 385.5f, 1, none, 1), 386.0f);
    // Clamped also with the correction off.
    EXPECT_FLOAT_EQ(CorrectStoredValue(off, 1000, false, 1500.0f, 1, none, 1), 1000.0f);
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
            const float shown = ScaleReading(on, 1000, 1000, reading, false, 1, *c, 1, uncorrected);
            EXPECT_FLOAT_EQ(CorrectStoredValue(on, 1000, false, uncorrected, 1, *c, 1), shown) << reading;
        }
    }
}

TEST(CorrectStoredValue, ZeroDivisorLeavesTheValueUncorrected)
{
    TCalibrationCorrection zero;
    zero.LoadFromLines({QStringLiteral("Version 1.00.00"), QStringLiteral("[LoggerDataStart]"),
                        QStringLiteral("LoggerType=1"), QStringLiteral("LoggerChannels=1"),
                        QStringLiteral("[Channel1Start]"), QStringLiteral("3,0"), QStringLiteral("[Channel1End]"),
                        QStringLiteral("[LoggerDataEnd]")},
                       1);
    ASSERT_TRUE(zero.Loaded);
    float uncorrected = 0;
    EXPECT_FLOAT_EQ(ScaleReading(ScalingSettings{}, 1000, 1000, 400, false, 1, zero, 1, uncorrected), 385.0f);
    EXPECT_FLOAT_EQ(CorrectStoredValue(ScalingSettings{}, 1000, false, 385.0f, 1, zero, 1), 385.0f);
}

TEST(LineToLineVoltage, IsTheThreePhaseSum)
{
    EXPECT_NEAR(LineToLineVoltage(230, 230), 398.37f, 0.005);
    EXPECT_FLOAT_EQ(LineToLineVoltage(230, 0), 230.0f);
    EXPECT_FLOAT_EQ(LineToLineVoltage(0, 230), 230.0f);
    EXPECT_FLOAT_EQ(LineToLineVoltage(0, 0), 0.0f);
}
