/*
 * Checks the statistics chart from its figures up to its pixels: the share of readings inside the
 * tolerance band, the range that zoom-to-fit picks, the steps of the axis, and what DrawStatistics
 * paints. Readings are set on a channel, CalculateChannelStatistics counts them into bins, and the
 * functions under test then read the channel together with the fixture's state and settings. That
 * order matters, because the bins do not follow a later change to the lists. Googletest makes a
 * fresh fixture for each test, so changes to state and settings do not leak into the next one.
 */
#include "viewer/StatisticsChart.h"

#include "common/SystemSettings.h"
#include "tests/viewer/RecordingFixture.h"
#include "tests/viewer/ViewerFixtures.h"
#include "viewer/ChannelStatistics.h"
#include "viewer/ChildState.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

using fixture::MakeRecording;
using fixture::SetReadings;

class StatisticsChartTest : public ::testing::Test {
protected:
    TChildState state;
    TSystemSettings settings;

    // The axis runs from 200 to 260 around the nominal of 230, a range of 60, so bars near 230
    // fall inside the plot. PaintEnabled must be on, or only the background appears.
    void SetUp() override
    {
        state.ValueFormat = QStringLiteral("0.0");
        state.Nominal = 230;
        state.PaintEnabled = true;
        state.StatsChannel = {true, true, true};
        state.StatsLow = 200;
        state.StatsHigh = 260;
    }

    static void calculate(TVarilog& r)
    {
        TStatisticsOptions o;
        o.FullScale = r.FullScale;
        for (int k = 1; k <= 6; ++k)
            CalculateChannelStatistics(r.Channel(k), false, o);
    }

    // The channel's readings, with its statistics.
    static void give(TVarilog& r, int channel, const std::vector<float>& values)
    {
        // The lists come first, since the statistics count what they hold. FullScale is copied
        // into the options here, so a test must set it on the recording before this call.
        SetReadings(r.Channel(channel), values);
        TStatisticsOptions o;
        o.FullScale = r.FullScale;
        CalculateChannelStatistics(r.Channel(channel), false, o);
    }

    // Paints into a 600 x 400 image with the screen's margins of a small font; answers whether a
    // pixel of the first bar colour appears.
    bool paintHasBars(const TVarilog& r, int width = 600, bool printing = false, TStatisticsPaint* out = nullptr)
    {
        // A QImage of width 0 is null and cannot be painted on, so the image is at least 1 wide,
        // while the frame keeps the width as passed.
        QImage image(std::max(width, 1), 400, QImage::Format_RGB888);
        image.fill(Qt::white);
        QPainter p(&image);
        TStatisticsFrame frame;
        frame.Width = width;
        frame.Height = 400;
        frame.MarginLeft = 40;
        frame.MarginTop = 14;
        frame.MarginRight = 30;
        frame.MarginBottom = 42;
        frame.Printing = printing;
        const TStatisticsStyle style = StatisticsStyleFrom(settings);
        const TStatisticsPaint painted = DrawStatistics(p, frame, state, r, style);
        p.end();
        if (out)
            *out = painted;
        // Only an exact match counts, and one pixel is enough. Whatever else the chart draws must
        // differ from this colour, or the answer would be true without a bar of channel 1.
        const QRgb bar = style.Bars[0].rgb();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == bar)
                    return true;
        return false;
    }
};

TEST_F(StatisticsChartTest, ReadingsWithinTextBeginsWithTheBand)
{
    auto r = MakeRecording(3);
    for (int k = 1; k <= 3; ++k)
        give(*r, k, {230.0f, 231.0f, 260.0f, 229.0f});
    // Unequal limits are written as two signed figures; equal ones, as below, take the short +/-
    // form.
    settings.PlusNominal = 10;
    settings.MinusNominal = 6;
    EXPECT_TRUE(ReadingsWithinText(*r, state, settings).startsWith(QStringLiteral("Readings within -6% to +10% of 230V")))
        << ReadingsWithinText(*r, state, settings).toStdString();
    settings.MinusNominal = 10;
    // At 10% either side the band is 207 to 253. Only 260 lies outside it, so 3 of 4 readings give
    // 75%.
    EXPECT_EQ(ReadingsWithinText(*r, state, settings),
              QStringLiteral("Readings within +/-10% of 230V, L1: 75.0%, L2: 75.0%, L3: 75.0%"));
}

TEST_F(StatisticsChartTest, ReadingsWithinTextUnitByChoiceAndKind)
{
    struct Case {
        int slotCount;
        std::vector<int> currents;
        bool lineToLine46;
        bool voltageChosen;
        QString unit;
        QString channels;
    };
    // The channels hold no readings, so the shares are 0.0% and only units and names vary. Slots
    // of both kinds give V/A. With LineToLine46 set, the text covers one group of three: the
    // currents in slots 1 to 3, or, once voltage is chosen, slots 4 to 6, which the recording
    // numbers 1 to 3 again.
    const Case cases[] = {
        {1, {1}, false, false, QStringLiteral("A"), QStringLiteral(", A1: 0.0%")},
        {2, {2}, false, false, QStringLiteral("V/A"), QStringLiteral(", L1: 0.0%, A2: 0.0%")},
        {6, {1, 2, 3}, true, false, QStringLiteral("A"), QStringLiteral(", A1: 0.0%, A2: 0.0%, A3: 0.0%")},
        {6, {1, 2, 3}, true, true, QStringLiteral("V"), QStringLiteral(", L1: 0.0%, L2: 0.0%, L3: 0.0%")},
    };
    for (const Case& c : cases) {
        // The 10% in the expected text comes from the defaults of TSystemSettings, as this test
        // sets no limits.
        auto r = MakeRecording(c.slotCount, c.currents);
        r->ChannelSettings.LineToLine46 = c.lineToLine46;
        state.StatsVoltageChosen = c.voltageChosen;
        EXPECT_EQ(ReadingsWithinText(*r, state, settings),
                  QStringLiteral("Readings within +/-10% of 230") + c.unit + c.channels);
    }
}

TEST_F(StatisticsChartTest, PercentWithinBandCountsTheBandsBinsOnly)
{
    auto r = MakeRecording(1);
    // 207 and 253 are the band's ends at 230 V +/-10%; 206 and 254 lie outside.
    give(*r, 1, {206.0f, 207.0f, 230.0f, 253.0f, 254.0f, 240.0f, 220.0f, 0.0f});
    // Inside are 207, 230, 253, 240 and 220, so 5 / 8 = 62.5%. The reading of 0 is outside but
    // still counts in the total. With limits of 0 the band is bin 230 alone, 1 / 8 = 12.5%.
    EXPECT_DOUBLE_EQ(PercentWithinBand(r->Channel(1), state, r->FullScale, 10, 10), 62.5);
    EXPECT_DOUBLE_EQ(PercentWithinBand(r->Channel(1), state, r->FullScale, 0, 0), 12.5);

    // Hide-first leaves the first readings out of the count and of the bins.
    state.HideFirstReadings = true;
    // The hidden count goes into both the state and the options, because the total and the bins
    // must leave out the same readings. Without 206, 207 and 230, the band holds 253, 240 and 220
    // of the five left, which is 60%.
    state.HideFirstCount = 3;
    TStatisticsOptions o;
    o.FullScale = 1000;
    o.HideFirst = true;
    o.HideFirstCount = 3;
    CalculateChannelStatistics(r->Channel(1), false, o);
    EXPECT_DOUBLE_EQ(PercentWithinBand(r->Channel(1), state, r->FullScale, 10, 10), 60.0);
}

TEST_F(StatisticsChartTest, PercentWithinBandStopsAtTheFullScale)
{
    auto r = MakeRecording(1);
    r->FullScale = 600;
    state.Nominal = 580;
    // The band of 522 to 638 is cut at 600. The 75% below includes 590, 600 and also 700, which is
    // counted in the top bin; only 300 is outside.
    give(*r, 1, {590.0f, 600.0f, 700.0f, 300.0f});
    // A stray count above the full scale must not count.
    r->Channel(1).AvgHistogram()[610] = 5;
    EXPECT_DOUBLE_EQ(PercentWithinBand(r->Channel(1), state, r->FullScale, 10, 10), 75.0);

    // The last two arguments are the upper and the lower percentage. A lower one of 200 puts the
    // band at -10 to 11, which must not index before the first bin. The one count in bin 0 against
    // four readings gives 25%.
    state.Nominal = 10;
    r->Channel(1).AvgHistogram()[0] = 1;  // a band reaching below 0 starts at bin 0
    EXPECT_DOUBLE_EQ(PercentWithinBand(r->Channel(1), state, r->FullScale, 10, 200), 25.0);
}

TEST_F(StatisticsChartTest, PercentWithinBandWithoutCountedReadingsIsZero)
{
    auto r = MakeRecording(1);
    // A count of 0 must give exactly 0, not the result of a division by zero.
    EXPECT_EQ(PercentWithinBand(r->Channel(1), state, r->FullScale, 10, 10), 0.0);
    r->Channel(1).ValidCount = 5;  // said to hold readings its lists do not have
    EXPECT_EQ(PercentWithinBand(r->Channel(1), state, r->FullScale, 10, 10), 0.0);
    EXPECT_TRUE(ReadingsWithinText(*r, state, settings).endsWith(QStringLiteral("L1: 0.0%")));
}

TEST_F(StatisticsChartTest, ZoomToFitRoundsOutToTensWithRoom)
{
    struct Case {
        std::vector<float> values;
        int fullScale;
        int low, high;
    };
    // The expected figures fit one rule: round the least and the greatest reading down to tens,
    // then move 20 outwards. So 215.3 gives 210 - 20 = 190, and 247.8 gives 240 + 20 = 260. For
    // 590 the result would be 610, which is cut to 600.
    const Case cases[] = {
        {{215.3f, 230.0f, 247.8f}, 1000, 190, 260},
        {{5.0f, 12.0f}, 1000, 0, 30},          // never below 0
        {{560.0f, 590.0f}, 600, 540, 600},     // never above the full scale
    };
    for (const Case& c : cases) {
        auto r = MakeRecording(1);
        r->FullScale = c.fullScale;
        give(*r, 1, c.values);
        int low = -1, high = -1;
        ASSERT_TRUE(FitStatisticsRange(*r, state, settings, low, high));
        EXPECT_EQ(low, c.low);
        EXPECT_EQ(high, c.high);
    }
    auto empty = MakeRecording(1);
    // Without readings the outputs stay as passed in, so a caller's present range survives a
    // failed fit.
    int low = 7, high = 9;
    EXPECT_FALSE(FitStatisticsRange(*empty, state, settings, low, high));
    EXPECT_EQ(low, 7);
    EXPECT_EQ(high, 9);
}

TEST_F(StatisticsChartTest, ZoomToFitTakesTheChosenSlotGroup)
{
    auto r = MakeRecording(6, {1, 2, 3});
    r->ChannelSettings.LineToLine46 = true;
    for (int k = 1; k <= 3; ++k)
        give(*r, k, {100.0f, 300.0f});
    for (int k = 4; k <= 6; ++k)
        give(*r, k, {228.0f, 236.0f});
    int low = 0, high = 0;
    // First the currents in slots 1 to 3 count: 100 - 20 = 80 and 300 + 20 = 320. After the switch
    // it is the voltages in slots 4 to 6: 220 - 20 = 200 and 230 + 20 = 250. Taking the six slots
    // together would give 80 to 320 both times.
    FitStatisticsRange(*r, state, settings, low, high);
    EXPECT_EQ(low, 80);
    EXPECT_EQ(high, 320);
    state.StatsVoltageChosen = true;
    FitStatisticsRange(*r, state, settings, low, high);
    EXPECT_EQ(low, 200);
    EXPECT_EQ(high, 250);
}

TEST(StatisticsAxis, BarWidthLabelAndTickSteps)
{
    struct Bar {
        int range, width, expected;
    };
    // The figures fit width / (2 x range), rounded up, less one, and at most 19: 600 / 120 = 5
    // gives 4, while 241 / 120 rounds up to 3 and gives 2. A width of 0 ends at -1.
    for (const Bar& b : {Bar{60, 600, 4}, Bar{60, 240, 1}, Bar{60, 241, 2}, Bar{60, 120, 0}, Bar{60, 121, 1},
                         Bar{10, 5000, 19}, Bar{60, 0, -1}})
        EXPECT_EQ(StatisticsBarWidth(b.range, b.width), b.expected) << b.range << " " << b.width;

    struct Label {
        int range, width, sample, expected;
    };
    // At a width of 600 one unit takes 10 pixels, so a step of 5 leaves 50 for a sample of 20. At
    // 120 a unit takes 2, and a step of 10 would leave exactly 20 with no gap, so the step is 15.
    // A width of 0 falls back to 10.
    for (const Label& l : {Label{60, 600, 20, 5}, Label{60, 120, 20, 15}, Label{60, 0, 20, 10},
                           Label{20, 10, 30, 20}})  // never a step beyond the range
        EXPECT_EQ(StatisticsLabelStep(l.range, l.width, l.sample), l.expected) << l.range << " " << l.width;

    struct Tick {
        int range, expected;
    };
    // Over 600 pixels a range of 300 leaves 2 pixels per unit and keeps the step of 1. At 301 it
    // drops below 2 and the step becomes 5.
    for (const Tick& t : {Tick{7000, 30}, Tick{5000, 25}, Tick{3000, 20}, Tick{1000, 15}, Tick{500, 10},
                          Tick{301, 5}, Tick{300, 1}})
        EXPECT_EQ(StatisticsTickStep(t.range, 600), t.expected) << t.range;
    // A width of 0 gives the smallest step and must not be divided by.
    EXPECT_EQ(StatisticsTickStep(3000, 0), 1);

    EXPECT_EQ(StatisticsScaleReadings(10.0f, 100), 13);  // a quarter above the tallest bin (12.5 to even), plus one
    // A quarter more plus one would be 113 here, so the cap of 100 applies.
    EXPECT_EQ(StatisticsScaleReadings(90.0f, 100), 100);  // never more than all readings
}

TEST_F(StatisticsChartTest, DrawsBarsOnScreenAndInPrint)
{
    auto r = MakeRecording(3);
    // Bars of channels 2 and 3 lie either side of channel 1's; these stay clear of them.
    give(*r, 1, {228.0f, 230.0f, 230.0f, 231.0f, 236.0f});
    for (int k = 2; k <= 3; ++k)
        give(*r, k, {240.0f, 245.0f});
    TStatisticsPaint painted;
    // The side margins of 40 and 30 leave 530 pixels for the range of 60, and only 80 in the
    // narrow image below.
    EXPECT_TRUE(paintHasBars(*r, 600, false, &painted));
    EXPECT_TRUE(painted.Drawn);
    EXPECT_TRUE(paintHasBars(*r, 600, true));
    // Narrow plots draw each bar as a line.
    EXPECT_TRUE(paintHasBars(*r, 150));
    // Channels 2 and 3 stay on, so this also shows that their bars do not use the first bar
    // colour.
    state.StatsChannel = {false, true, true};
    EXPECT_FALSE(paintHasBars(*r));
}

TEST_F(StatisticsChartTest, GuardedCasesDrawTheFrameWithoutBars)
{
    auto r = MakeRecording(3);
    for (int k = 1; k <= 3; ++k)
        give(*r, k, {228.0f, 230.0f, 236.0f});
    struct Case {
        const char* what;
        int low, high, width;
    };
    // The side margins take 70 pixels, so widths of 70 and 20 leave a plot of 0 and -50. The range
    // from 228 to 232 is 4, just under the limit of 5. Drawn is still expected to be true, as the
    // frame appears without bars.
    const Case cases[] = {
        {"range of 0", 230, 230, 600},
        {"low above high", 260, 200, 600},
        {"range under 5", 228, 232, 600},
        {"no plot width", 200, 260, 70},
        {"negative plot width", 200, 260, 20},
    };
    for (const Case& c : cases) {
        state.StatsLow = c.low;
        state.StatsHigh = c.high;
        for (bool printing : {false, true}) {
            TStatisticsPaint painted;
            EXPECT_FALSE(paintHasBars(*r, c.width, printing, &painted)) << c.what;
            EXPECT_TRUE(painted.Drawn) << c.what;
        }
    }

    // Readings said to be valid but none counted: the lists are shorter than the count.
    state.StatsLow = 200;
    state.StatsHigh = 260;
    auto hollow = MakeRecording(1);
    hollow->Channel(1).ValidCount = 4;
    hollow->Channel(1).Average = {230.0f, 230.0f, 230.0f, 230.0f};
    // This bin is filled by hand and no statistics are calculated. Going by the bin alone would
    // give 4 of 4, or 100%, so the expected 0 shows that a filled bin is not enough.
    hollow->Channel(1).AvgHistogram()[230] = 4;
    EXPECT_FALSE(paintHasBars(*hollow));
    EXPECT_EQ(PercentWithinBand(hollow->Channel(1), state, hollow->FullScale, 10, 10), 0.0);
}

TEST_F(StatisticsChartTest, NothingBeyondTheBackgroundWithoutReadingsOrWhilePaintingIsOff)
{
    auto empty = MakeRecording(1);
    TStatisticsPaint painted;
    EXPECT_FALSE(paintHasBars(*empty, 600, false, &painted));
    EXPECT_FALSE(painted.Drawn);

    auto r = MakeRecording(1);
    give(*r, 1, {230.0f});
    // This recording does hold a reading, so the switch alone keeps the chart from being drawn.
    state.PaintEnabled = false;
    EXPECT_FALSE(paintHasBars(*r, 600, false, &painted));
    EXPECT_FALSE(painted.Drawn);
}

TEST_F(StatisticsChartTest, CrossHairReportsWhetherTheCursorIsInsideThePlot)
{
    auto r = MakeRecording(1);
    give(*r, 1, {230.0f, 231.0f});
    TStatisticsPaint painted;
    // The margins put the plot at 40 to 570 across and 14 to 358 down, so (300, 200) is inside,
    // while an x of 10 is not.
    state.StatsCursorX = 300;
    state.StatsCursorY = 200;
    paintHasBars(*r, 600, false, &painted);
    EXPECT_TRUE(painted.CursorInside);
    state.StatsCursorX = 10;  // in the left margin
    paintHasBars(*r, 600, false, &painted);
    EXPECT_FALSE(painted.CursorInside);
}

}  // namespace
