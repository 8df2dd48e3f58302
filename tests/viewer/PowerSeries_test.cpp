/*
 * Checks the power and energy series the viewer draws, and the arithmetic behind its charts. A
 * shared helper takes a fixture recording through power calculation, energy calculation and series
 * building, in that order because each step feeds the next. The series tests then compare titles,
 * colours, times and values with figures worked out by hand. The chart tests need no recording:
 * they pass plain numbers to the cursor, scroll bar and axis functions.
 */
#include "viewer/PowerSeries.h"

#include "common/SystemSettings.h"
#include "tests/support/TestContext.h"
#include "tests/viewer/ViewerFixtures.h"
#include "viewer/ChartRules.h"
#include "viewer/PowerQuality.h"

#include <gtest/gtest.h>

namespace {

using namespace ViewerFixtures;

const QString SingleCurrent = QStringLiteral("XCS1FF150123456400FF");
const QString SixCurrents = QStringLiteral("XSH1FF150123456400FF");
const QString VoltageEGCurrent = QStringLiteral("XMEAFF150123456400FF");

// The recording is kept beside the series because tests still read its first sample time after
// build() has returned.
struct Built {
    std::unique_ptr<TVarilog> recording;
    TPowerSeriesList power;
    TEnergySeriesSet energy;
};

// Memory mode 5 gives ten-second readings and mode 2 ten-minute ones, as the time checks below
// expect. The 230 is the voltage used where a unit has no voltage channel, and 95 is the power
// factor in percent.
Built build(const QString& unitID, int readings, int memoryMode = 5)
{
    TestContext t;
    Built b;
    b.recording = makeRecording(unitID, readings, steady, memoryMode);
    const TPowerLists p = CalculatePower(*b.recording, 230);
    const TEnergyLists e = CalculateEnergy(p, b.recording->GetIntervalSeconds());
    const auto colours = PowerSeriesColours(t.settings);
    b.power = BuildPowerSeries(*b.recording, p, 95, colours);
    // The energy lists were derived from p, so its Case has to come along for the energy series to
    // pair up with the same channels as the power series.
    b.energy = BuildEnergySeries(*b.recording, e, p.Case, 95, colours);
    return b;
}

TEST(PowerSeries, TitlesAndStartingStatePerLoggerKind)
{
    struct Case {
        QString unitID;
        std::vector<const char*> titles;  // of the power series made
        // Read with the same index as titles, so both lists must have the same length.
        std::vector<bool> shown;
        bool totalShown;
    };
    const Case cases[] = {
        {SingleCurrent, {"Power (Channel A1 x V)"}, {true}, true},
        {ThreeCurrents,
         {"Power (Channel A1 x V)", "Power (Channel A2 x V)", "Power (Channel A3 x V)"},
         {true, true, true},
         true},
        // Both units call their channels A1-A3: the title names the unit.
        {SixCurrents,
         {"Power (Channel A1 x V) - Unit 1", "Power (Channel A2 x V) - Unit 1", "Power (Channel A3 x V) - Unit 1",
          "Power (Channel A1 x V) - Unit 2", "Power (Channel A2 x V) - Unit 2", "Power (Channel A3 x V) - Unit 2"},
         {true, true, true, true, true, true},
         true},
        {TwoUnit,
         {"Power (Channel A1 x Channel L1)", "Power (Channel A2 x Channel L2)", "Power (Channel A3 x Channel L3)"},
         {true, true, true},
         true},
        {VoltageEGCurrent, {"Power (Channel L1 x Channel A1)", "Power (Channel E/G x Channel A1)"}, {true, false}, false},
        {VoltageAndCurrent, {"Power (Channel L1 x Channel A1)"}, {true}, true},
        {ThreePhase, {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unitID.toStdString());
        const Built b = build(c.unitID, 8);
        for (std::size_t n = 0; n < 6; ++n) {
            SCOPED_TRACE(n + 1);
            // Slots past the last title must be empty: one title means slot 0 is filled and slots
            // 1 to 5 are not. The assertion also guards the dereferences below.
            ASSERT_EQ(b.power[n].has_value(), n < c.titles.size());
            ASSERT_EQ(b.energy.Series[n].has_value(), n < c.titles.size());
            if (n >= c.titles.size())
                continue;
            EXPECT_EQ(b.power[n]->Title, QString::fromUtf8(c.titles[n]));
            // "Power" is five characters long, so "Power (Channel A1 x V)" becomes "Energy
            // (Channel A1 x V)". The replacement works on a copy because replace() changes its
            // string in place.
            EXPECT_EQ(b.energy.Series[n]->Title, QString(b.power[n]->Title).replace(0, 5, QStringLiteral("Energy")));
            EXPECT_EQ(b.power[n]->Active, c.shown[n]);
            EXPECT_EQ(b.energy.Series[n]->Active, c.shown[n]);
        }
        ASSERT_EQ(b.energy.Total.has_value(), !c.titles.empty());
        if (b.energy.Total) {
            EXPECT_EQ(b.energy.Total->Title, "Energy Hourly Total");
            EXPECT_EQ(b.energy.Total->Active, c.totalShown);
        }
    }
}

TEST(PowerSeries, SixCurrentsColoursFollowTheSlotsButSeriesFourTakesSlotOnes)
{
    // build() makes a TestContext of its own, so comparing colours relies on both contexts
    // starting with the same settings.
    TestContext t;
    const Built b = build(SixCurrents, 8);
    const auto colours = PowerSeriesColours(t.settings);
    for (std::size_t n = 0; n < 6; ++n) {
        ASSERT_TRUE(b.power[n].has_value());
        EXPECT_EQ(b.power[n]->Colour, colours[n]);
        EXPECT_EQ(b.energy.Series[n]->Colour, colours[n]);
    }
    EXPECT_EQ(colours[3], ColorFromTColor(t.settings.VoltageOK[0]));
    EXPECT_EQ(colours[4], ColorFromTColor(t.settings.VoltageOK[4]));
    EXPECT_EQ(b.energy.Total->Colour, QColor(0xA6, 0xCA, 0xF0));
}

TEST(PowerSeries, PointsAtReadingTimesInKilowatts)
{
    const Built b = build(ThreeCurrents, 4);
    const TVarilog& r = *b.recording;
    const TPowerSeries& p2 = *b.power[1];
    ASSERT_EQ(p2.Count(), 4);
    for (int i = 0; i < 4; ++i) {
        // Times are in days, hence ten seconds as 10 / 86400.
        EXPECT_DOUBLE_EQ(p2.Times[static_cast<std::size_t>(i)], r.GetFirstSampleTime() + i * 10 / 86400.0);
        // Channel 2 reads 232 + 0.5 i amperes at 230 V and a power factor of 0.95.
        EXPECT_NEAR(p2.Values[static_cast<std::size_t>(i)], (232.0 + 0.5 * i) * 230 * 0.95 / 1000, 1e-4);
    }
}

TEST(PowerSeries, OneEnergyBarHalfAnIntervalAfterTheFirstReading)
{
    // Seven readings enclose six ten-minute intervals, exactly one hour, so 2 to 7 readings all
    // give a single bar.
    for (int readings = 2; readings <= 7; ++readings) {
        SCOPED_TRACE(readings);
        const Built b = build(ThreeCurrents, readings, 2);  // ten-minute readings
        const double expected = b.recording->GetFirstSampleTime() + 300.0 / 86400.0;
        for (std::size_t n = 0; n < 3; ++n) {
            ASSERT_EQ(b.energy.Series[n]->Count(), 1);
            EXPECT_DOUBLE_EQ(b.energy.Series[n]->Times[0], expected);
        }
        ASSERT_EQ(b.energy.Total->Count(), 1);
        EXPECT_NEAR(b.energy.Total->Values[0],
                    b.energy.Series[0]->Values[0] + b.energy.Series[1]->Values[0] + b.energy.Series[2]->Values[0],
                    1e-9);
    }
    // Seven intervals open a second hour, one hour after the first bar.
    const Built b = build(ThreeCurrents, 8, 2);
    ASSERT_EQ(b.energy.Series[0]->Count(), 2);
    EXPECT_NEAR(b.energy.Series[0]->Times[1] - b.energy.Series[0]->Times[0], 1.0 / 24, 1e-9);
}

TEST(ChartReadOut, FindsThePointUnderTheCursor)
{
    const std::vector<double> times = {10.0, 11.0, 12.0, 13.0};
    struct Case {
        double time;
        int index;
    };
    // A point is found from its own time up to, but not including, the next one: 12.999 still
    // gives index 2. The last point opens no interval, so 13.0 already gives -1.
    for (const Case c : {Case{9.5, -1}, Case{10.0, 0}, Case{10.5, 0}, Case{11.0, 1}, Case{12.999, 2},
                         Case{13.0, -1}, Case{14.0, -1}}) {
        SCOPED_TRACE(c.time);
        EXPECT_EQ(ReadOutIndex(times, c.time), c.index);
    }
    // A single point has no following one to close an interval, so even its exact time finds
    // nothing.
    EXPECT_EQ(ReadOutIndex({10.0}, 10.0), -1);
    EXPECT_EQ(ReadOutIndex({}, 10.0), -1);
}

TEST(ChartAxes, TimeScrollBarSpansAndSteps)
{
    // 288 readings at 300 s from a whole minute: 1435 minutes from the first to the last.
    const double first = 46174.0 + 10.0 / 1440;
    const double last = first + 287 * 300 / 86400.0;
    TTimeScrollBar bar = TimeScrollBarFor(first, last);
    EXPECT_EQ(bar.Max - bar.Min, 1435);
    // Bar positions are whole minutes counted from day zero, here 66490570.
    EXPECT_EQ(bar.Min, 46174 * 1440 + 10);
    // The steps agree with 1435 / 200 = 7.175 and 1435 / 20 = 71.75, rounded to the nearest
    // minute.
    EXPECT_EQ(bar.SmallStep, 7);
    EXPECT_EQ(bar.LargeStep, 72);

    // A short series still steps by a minute.
    bar = TimeScrollBarFor(first, first + 30 / 86400.0);
    EXPECT_EQ(bar.Max - bar.Min, 0);
    EXPECT_EQ(bar.SmallStep, 1);
    EXPECT_EQ(bar.LargeStep, 1);

    // Moving the bar keeps the axis width in whole minutes.
    const TAxisRange axis = ScrolledTimeAxis(bar.Min + 60, {first, first + 2.0 / 24});
    EXPECT_NEAR(DaysToMinutes(axis.Low), bar.Min + 60, 1e-6);
    EXPECT_NEAR(DaysToMinutes(axis.High - axis.Low), 120, 1e-6);
}

TEST(ChartAxes, ZoomOutMargins)
{
    double low = 0, high = 0;
    ASSERT_TRUE(ValueExtent({1.0, 0.5, 3.2, 2.0}, low, high));
    const TAxisRange range = FittedValueRange(low, high);
    // The margins are uneven: 0.5 goes down by 1 and 3.2 goes up by 2.
    EXPECT_DOUBLE_EQ(range.Low, -0.5);
    EXPECT_DOUBLE_EQ(range.High, 5.2);
    EXPECT_FALSE(ValueExtent({}, low, high));
}

}  // namespace
