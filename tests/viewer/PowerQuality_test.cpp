/*
 * Checks voltage unbalance, power and energy as calculated from the channels of a recording.
 * Unbalance compares the three line-to-line averages reading by reading. Power chooses its
 * products by which slots hold currents, and CalculateEnergy works on the resulting lists, so the
 * energy tests can start from hand-made lists without a recording. Energy is summed interval by
 * interval and cut into hours. The power factor, a whole percentage, enters only when PowerText,
 * EnergyText or CostText writes a figure, so one calculation serves several factors.
 */
#include "viewer/PowerQuality.h"

#include "tests/support/TestContext.h"
#include "tests/viewer/RecordingFixture.h"
#include "tests/viewer/ViewerFixtures.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace {

// A recording of three phase voltages whose line-to-line channels hold exactly these averages.
std::unique_ptr<TVarilog> lineToLine(const std::vector<float>& l12, const std::vector<float>& l23,
                                     const std::vector<float>& l31)
{
    // The averages go straight into LineToLine, so a test sets the compared voltages exactly; the
    // phase channels stay as MakeRecording leaves them.
    auto r = fixture::MakeRecording(3);
    r->ChannelSettings.LineToLine13 = true;
    fixture::SetReadings(r->LineToLine[0], l12);
    fixture::SetReadings(r->LineToLine[1], l23);
    fixture::SetReadings(r->LineToLine[2], l31);
    return r;
}

// --- Voltage unbalance -------------------------------------------------------------------------

TEST(Unbalance, BothMethodsOnTheirCases)
{
    struct Case {
        float a, b, c;
        double exact, simple;
    };
    // The simple figure is the largest deviation from the mean, divided by the mean: 400/400/380
    // has the mean 393.33 and a deviation of 13.33, which is 3.390 %, and 230/240/250 gives 10 /
    // 240. With two lines lost it reaches 200 %, where the exact figure is 100 %. Three zeros have
    // no mean to divide by and must still give 0 without an error.
    const Case cases[] = {
        {400, 400, 380, 3.363, 3.390},
        {380, 400, 400, 3.363, 3.390},  // the order of the lines does not matter
        {230, 240, 250, 4.817, 4.167},
        {400, 400, 400, 0.0, 0.0},      // balanced
        {0, 0, 0, 0.0, 0.0},            // no supply
        {400, 0, 0, 100.0, 200.0},      // two lines lost
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << "/" << c.b << "/" << c.c);
        // Starts as true, so the check below proves that the function clears the flag on success
        // and does not merely leave it alone.
        bool error = true;
        EXPECT_NEAR(ExactUnbalance(c.a, c.b, c.c, error), c.exact, 0.0015);
        EXPECT_FALSE(error);
        error = true;
        EXPECT_NEAR(SimpleUnbalance(c.a, c.b, c.c, error), c.simple, 0.0015);
        EXPECT_FALSE(error);
    }
}

TEST(Unbalance, UnreadableVoltageIsAnError)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Starts as false, so it is the function that has to raise it. The returned percentage is
    // ignored, as the flag alone tells that it is unusable.
    bool error = false;
    ExactUnbalance(400, nan, 400, error);
    EXPECT_TRUE(error);
    error = false;
    SimpleUnbalance(400, nan, 400, error);
    EXPECT_TRUE(error);
}

TEST(Unbalance, CountsReadingsOutsideTheLimit)
{
    // 39 balanced readings and one of 400/400/380 (3.36 %) give 97.50 % within.
    std::vector<float> l12(40, 400.0f), l23(40, 400.0f), l31(40, 400.0f);
    l31[17] = 380.0f;
    // Just either side of 2 % exact unbalance: the limit belongs to "within".
    l31[3] = 388.0617370605469f;  // 2.000003 %
    // This is the next float above the one at index 3, so no float voltage lies between the two.
    // Rounding both percentages to 2.00000 before the comparison would count reading 3 as within.
    l31[4] = 388.061767578125f;   // 1.999998 %
    auto r = lineToLine(l12, l23, l31);
    const TUnbalanceLists u = CalculateUnbalance(*r, 3);
    EXPECT_TRUE(u.Complete());
    EXPECT_EQ(u.UnbalanceCount, 40);
    // Readings 17 and 3 are outside. The 37 balanced readings and reading 4 make 38 within, and 38
    // / 40 is 95 %.
    EXPECT_EQ(u.Outside, 2);
    EXPECT_EQ(u.Within, 38);
    EXPECT_EQ(UnitValueText(u.WithinPercent(), "%"), "95.00%");
    EXPECT_EQ(UnitValueText(u.OutsidePercent(), "%"), "5.00%");
    EXPECT_NEAR(u.UnbalanceSimple[17], 3.390, 0.001);
    EXPECT_EQ(u.UnbalanceExact[0], 0.0f);
}

TEST(Unbalance, CoversTheShortestTrimmedLineAndNothingWithoutReadings)
{
    // Trailing zeros and the three readings before them leave the second line 6 of 12 readings.
    std::vector<float> full(12, 400.0f), trimmed(12, 400.0f);
    for (int i = 9; i < 12; ++i)
        trimmed[static_cast<std::size_t>(i)] = 0.0f;
    auto r = lineToLine(full, trimmed, full);
    // The zeros at 9 to 11 and the readings 6 to 8 before them go. The lines are compared as far
    // as the shortest reaches, so the two full lines are cut to 6 readings as well.
    TUnbalanceLists u = CalculateUnbalance(*r, 3);
    EXPECT_EQ(u.UnbalanceCount, 6);
    EXPECT_EQ(u.UnbalanceExact.size(), 6u);

    auto empty = lineToLine({}, {}, {});
    u = CalculateUnbalance(*empty, 3);
    EXPECT_EQ(u.UnbalanceCount, 0);
    // Having no readings is not a fault: the lists count as complete, and both percentages are 0
    // instead of 0 / 0.
    EXPECT_TRUE(u.Complete());
    EXPECT_EQ(UnitValueText(u.WithinPercent(), "%"), "0.00%");
    EXPECT_EQ(UnitValueText(u.OutsidePercent(), "%"), "0.00%");
}

TEST(Unbalance, FaultStopsTheListsShort)
{
    std::vector<float> l12(5, 400.0f);
    l12[2] = std::numeric_limits<float>::infinity();
    auto r = lineToLine(l12, std::vector<float>(5, 400.0f), std::vector<float>(5, 400.0f));
    const TUnbalanceLists u = CalculateUnbalance(*r, 3);
    // The infinite voltage in reading 2 stops the exact calculation there. Readings 0 and 1 stay
    // in the list and the good readings 3 and 4 are not added, so a position in the list still is
    // the position of the reading.
    EXPECT_EQ(u.Error, TUnbalanceLists::Fault::Exact);
    EXPECT_FALSE(u.Complete());
    EXPECT_EQ(u.UnbalanceExact.size(), 2u);
}

// --- Power -------------------------------------------------------------------------------------

TEST(Power, CaseAndListsPerLoggerKind)
{
    using namespace ViewerFixtures;
    struct Case {
        QString unitID;
        TPowerCase powerCase;
        int lists;
        bool voltageEdit;
    };
    // Recordings that hold currents alone have no voltage to multiply by and use the estimated
    // one: these are the cases of one, three and six currents. The others multiply a current by a
    // measured voltage, or have no current and so no list.
    const Case cases[] = {
        {QStringLiteral("XCS1FF150123456400FF"), TPowerCase::OneCurrent, 1, true},      // one current
        {ThreeCurrents, TPowerCase::ThreeCurrents, 3, true},
        {QStringLiteral("XSH1FF150123456400FF"), TPowerCase::SixCurrents, 6, true},     // 3 + 3 currents
        {TwoUnit, TPowerCase::LineToLine, 3, false},                                     // currents, voltages on 4-6
        {QStringLiteral("XMEAFF150123456400FF"), TPowerCase::CurrentOnSlot3, 2, false}, // voltage, E/G, current
        {VoltageAndCurrent, TPowerCase::VoltageCurrent, 1, false},
        {ThreePhase, TPowerCase::None, 0, false},
        {SingleVoltage, TPowerCase::None, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unitID.toStdString());
        auto r = makeRecording(c.unitID, 5);
        EXPECT_EQ(PowerCaseOf(r->ChannelSettings), c.powerCase);
        EXPECT_EQ(FilledListCount(c.powerCase), c.lists);
        EXPECT_EQ(UsesEstimatedVoltage(c.powerCase), c.voltageEdit);
        const TPowerLists p = CalculatePower(*r, 230);
        EXPECT_FALSE(p.Error);
        EXPECT_EQ(p.PowerCount, 5);
        // Lists are filled from the front, and those past c.lists stay empty rather than holding
        // zeros.
        for (int n = 0; n < 6; ++n)
            EXPECT_EQ(p.PowerList[static_cast<std::size_t>(n)].size(), n < c.lists ? 5u : 0u) << "P" << n + 1;
    }
}

TEST(Power, CurrentsOnTwoSlotsWithoutTheThirdHaveNoPower)
{
    auto r = fixture::MakeRecording(2, {1, 2});
    fixture::SetReadings(r->Channel(1), std::vector<float>(4, 10.0f));
    fixture::SetReadings(r->Channel(2), std::vector<float>(4, 10.0f));
    // Both channels hold readings, so None comes from the missing third current and not from
    // missing data. The empty result can still be passed on to the energy calculation, where it
    // gives 0.
    const TPowerLists p = CalculatePower(*r, 230);
    EXPECT_EQ(p.Case, TPowerCase::None);
    EXPECT_EQ(p.Filled, 0);
    EXPECT_EQ(PowerText(p.Values[0].Max, 95), "0.00kW");
    const TEnergyLists e = CalculateEnergy(p, 600);
    EXPECT_EQ(EnergyText(e.Total, 95), "0.00kWh");
}

TEST(Power, ProductsAndKilowattLabelsScaleByThePowerFactor)
{
    // Voltage in slot 1 and current in slot 2: P1 = ch1 × ch2.
    auto r = fixture::MakeRecording(2, {2});
    fixture::SetReadings(r->Channel(1), {230.0f, 240.0f, 220.0f, 230.0f});
    fixture::SetReadings(r->Channel(2), {20.0f, 10.0f, 30.0f, 20.0f});
    // The 400 must have no effect, because the voltage is measured: with it the first product
    // would be 8000 instead of 230 × 20 = 4600.
    const TPowerLists p = CalculatePower(*r, 400);
    ASSERT_EQ(p.Filled, 1);
    EXPECT_EQ(p.PowerList[0], (std::vector<float>{4600, 2400, 6600, 4600}));
    EXPECT_DOUBLE_EQ(p.Values[0].Min, 2400);
    // (4600 + 2400 + 6600 + 4600) / 4.
    EXPECT_DOUBLE_EQ(p.Values[0].Avg, 4550);
    EXPECT_DOUBLE_EQ(p.Values[0].Max, 6600);
    struct Shown {
        int factor;
        const char* min;
        const char* avg;
        const char* max;
    };
    // The factor is a percentage: 4550 × 95 / 100 = 4322.5, shown in thousands as 4.32kW.
    for (const Shown s : {Shown{95, "2.28kW", "4.32kW", "6.27kW"}, Shown{100, "2.40kW", "4.55kW", "6.60kW"},
                          Shown{80, "1.92kW", "3.64kW", "5.28kW"}}) {
        SCOPED_TRACE(s.factor);
        EXPECT_EQ(PowerText(p.Values[0].Min, s.factor), s.min);
        EXPECT_EQ(PowerText(p.Values[0].Avg, s.factor), s.avg);
        EXPECT_EQ(PowerText(p.Values[0].Max, s.factor), s.max);
    }
}

TEST(Power, EstimatedVoltageAndTheShortestChannel)
{
    auto r = fixture::MakeRecording(3, {1, 2, 3});
    fixture::SetReadings(r->Channel(1), std::vector<float>(6, 10.0f));
    fixture::SetReadings(r->Channel(2), std::vector<float>(4, 20.0f));  // damaged: fewer readings
    fixture::SetReadings(r->Channel(3), std::vector<float>(6, 30.0f));
    const TPowerLists p = CalculatePower(*r, 230);
    EXPECT_FALSE(p.Error);
    // The shortest channel sets the length for the three lists, so readings 4 and 5 of the longer
    // channels are left out.
    EXPECT_EQ(p.PowerCount, 4);
    EXPECT_EQ(p.PowerList[0], std::vector<float>(4, 2300.0f));
    EXPECT_EQ(p.PowerList[1], std::vector<float>(4, 4600.0f));
    EXPECT_EQ(p.PowerList[2], std::vector<float>(4, 6900.0f));
}

TEST(Power, UnreadableProductIsAnError)
{
    auto r = fixture::MakeRecording(1, {1});
    // One unreadable current is enough to flag the whole calculation, although the first product
    // would be a good 2300.
    fixture::SetReadings(r->Channel(1), {10.0f, std::numeric_limits<float>::quiet_NaN()});
    EXPECT_TRUE(CalculatePower(*r, 230).Error);
}

// --- Energy ------------------------------------------------------------------------------------

// Power lists of one list with these values.
TPowerLists onePowerList(const std::vector<float>& values)
{
    TPowerLists p;
    p.Case = TPowerCase::OneCurrent;
    // Filled tells how many lists from the front carry values, and PowerCount has to match their
    // length; a test that adds a second list must raise Filled itself.
    p.Filled = 1;
    p.PowerList[0] = values;
    p.PowerCount = static_cast<int>(values.size());
    return p;
}

TEST(Energy, TrapezoidOfOneInterval)
{
    // The mean of both ends times the length: 600 × (0 + 7200) / 2 = 2160000 Ws, the same for
    // rising and falling power. Divided by 3600 it is the 600 VAh expected in the list below.
    EXPECT_FLOAT_EQ(IntervalEnergy(600, 0, 7200), 2160000.0f);
    EXPECT_FLOAT_EQ(IntervalEnergy(600, 7200, 0), 2160000.0f);
    EXPECT_FLOAT_EQ(IntervalEnergy(600, 1000, 1000), 600000.0f);
    const TEnergyLists e = CalculateEnergy(onePowerList({0, 7200}), 600);
    EXPECT_EQ(e.EnergyIntervalCount, 1);
    EXPECT_EQ(e.EnergyList[0], std::vector<float>{600.0f});
}

TEST(Energy, IntervalCrossingTheHourIsShared)
{
    // 3600 VA for nine intervals of 420 s: the ninth (acc 3360) puts 240 s into the first hour and
    // 180 s into the second, which the last interval closes.
    const TEnergyLists e = CalculateEnergy(onePowerList(std::vector<float>(10, 3600.0f)), 420);
    // Ten readings enclose nine intervals. At 3600 VA a second adds 1 VAh, so the buckets read
    // directly as seconds, and 9 × 420 gives the total of 3780.
    EXPECT_EQ(e.EnergyIntervalCount, 9);
    ASSERT_EQ(e.EnergyList[0].size(), 2u);
    EXPECT_FLOAT_EQ(e.EnergyList[0][0], 3600.0f);
    EXPECT_FLOAT_EQ(e.EnergyList[0][1], 180.0f);
    EXPECT_DOUBLE_EQ(e.Total, 3780.0);
    EXPECT_DOUBLE_EQ(e.HourlyTotal.Min, 180.0);
    EXPECT_DOUBLE_EQ(e.HourlyTotal.Max, 3600.0);
    // The second hour has barely begun but counts as a full bucket in the average: 3780 / 2.
    EXPECT_DOUBLE_EQ(e.HourlyTotal.Avg, 1890.0);

    // A rising power puts the part of the interval before the hour into the first bucket.
    std::vector<float> rising(10, 0.0f);
    rising[9] = 4200.0f;  // interval 8 holds 420 × 4200 / 2 = 882000 Ws
    const TEnergyLists r = CalculateEnergy(onePowerList(rising), 420);
    ASSERT_EQ(r.EnergyList[0].size(), 2u);
    // The interval's 245 VAh are shared by time alone, 140 for the 240 s before the hour and 105
    // for the 180 s after it, although the power rises from 0 within the interval.
    EXPECT_FLOAT_EQ(r.EnergyList[0][0], 882000.0f * 240 / 420 / 3600);
    EXPECT_FLOAT_EQ(r.EnergyList[0][1], 882000.0f * 180 / 420 / 3600);
}

TEST(Energy, BucketsPerIntervalLength)
{
    struct Case {
        int readings;
        int interval;
        std::vector<float> buckets;  // of 3600 VA throughout
    };
    // Buckets equal seconds here too. Seven readings end exactly on the hour and leave no empty
    // bucket behind. Fourteen make 13 intervals, or 7800 s: two full hours and 600 s. An interval
    // of 7200 s gives 3600 up to the hour and a remainder of 3600 as a bucket of its own, so two
    // of them give four.
    const Case cases[] = {
        {0, 600, {}},
        {1, 600, {}},                   // fewer than two readings: no interval
        {2, 600, {600}},                // every interval counts, the last one too
        {7, 600, {3600}},               // six intervals close the hour exactly
        {13, 600, {3600, 3600}},
        {14, 600, {3600, 3600, 600}},
        {3, 7200, {3600, 3600, 3600, 3600}},  // an interval longer than an hour: split once, remainder closed
        {4, 1800, {3600, 1800}},         // the hour closes at exactly 3600 s, the last interval opens the next
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.readings << " readings at " << c.interval << " s");
        const TEnergyLists e = CalculateEnergy(onePowerList(std::vector<float>(static_cast<std::size_t>(c.readings), 3600.0f)),
                                               c.interval);
        // With no readings the subtraction gives -1, while the count of intervals stops at 0.
        EXPECT_EQ(e.EnergyIntervalCount, std::max(0, c.readings - 1));
        EXPECT_EQ(e.EnergyList[0], c.buckets);
    }
}

TEST(Energy, LabelsAndCostsWithoutIntervals)
{
    // One reading encloses no interval, so the figures rest on empty lists and have to read 0
    // rather than the result of a division by zero.
    const TEnergyLists e = CalculateEnergy(onePowerList({3600.0f}), 600);
    EXPECT_EQ(EnergyText(e.Values[0].Avg, 95), "0.00kWh");
    EXPECT_EQ(EnergyText(e.HourlyTotal.Max, 95), "0.00kWh");
    EXPECT_EQ(EnergyText(e.Total, 95), "0.00kWh");
    EXPECT_EQ(CostText(QStringLiteral("£"), e.Total, 95, 0.16), "£0.00");
}

TEST(Energy, HourlyTotalsAndCostScaleByThePowerFactor)
{
    TPowerLists p = onePowerList(std::vector<float>(7, 10000.0f));
    // The second list needs the length of the first, because the PowerCount of 7 holds for both.
    p.Filled = 2;
    p.PowerList[1] = std::vector<float>(7, 5000.0f);
    // Six intervals of 600 s make exactly one hour, so the lists have one bucket each and their
    // sum, 10000 + 5000, is the single hourly total.
    const TEnergyLists e = CalculateEnergy(p, 600);
    EXPECT_EQ(e.EnergyList[0], std::vector<float>{10000.0f});
    EXPECT_EQ(e.EnergyList[1], std::vector<float>{5000.0f});
    EXPECT_DOUBLE_EQ(e.HourlyTotal.Avg, 15000.0);
    EXPECT_DOUBLE_EQ(e.Total, 15000.0);
    EXPECT_EQ(EnergyText(e.Total, 95), "14.25kWh");
    EXPECT_EQ(EnergyText(e.Total, 100), "15.00kWh");
    // The cost follows the scaled energy: 14.25 × 0.16 = 2.28, and at a power factor of 100 it is
    // 15 × 0.16 = 2.40.
    EXPECT_EQ(CostText(QStringLiteral("$"), e.Total, 95, 0.16), "$2.28");
    EXPECT_EQ(CostText(QStringLiteral("$"), e.Total, 100, 0.16), "$2.40");
}

}  // namespace
