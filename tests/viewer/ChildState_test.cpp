/*
 * Tests the rules that prepare a recording for viewing: how many trailing readings are dropped,
 * which nominal value, tolerance band and axis ends apply, and which readings get an anomaly
 * comment. Trimming works on the channels and sets their ValidCount, so the anomaly tests run
 * TrimChannels before CommentAnomalies. The limits are split between two places: the recording's
 * ChannelSettings hold the phase and line-to-line limits, while TChildState holds the one nominal
 * and tolerance band in force. The remaining tests check the refusal texts of tabs and the
 * proposed file name.
 */
#include "viewer/ChildState.h"

#include "common/SystemSettings.h"
#include "tests/support/TestContext.h"
#include "tests/viewer/ViewerFixtures.h"
#include "viewer/Trimming.h"

#include <gtest/gtest.h>

using namespace ViewerFixtures;

namespace {

// Each value serves as all three parts of a reading. Appending raises RawCount but leaves
// ValidCount at 0, so a trimming function has to run before the valid count means anything.
TChannel channelOf(std::initializer_list<double> averages)
{
    TChannel ch;
    for (float v : toFloats(averages))
        ch.AppendReading(v, v, v);
    return ch;
}

// The state of a window over `r` after the construction's choice of limits.
TChildState limitsFor(TVarilog& r, const TSystemSettings& s)
{
    TChildState state;
    state.LoggerType = r.GetLoggerType();
    ApplyViewNominal(state, r, s);  // the phase view switch during construction
    // The choice of limits sits between two ApplyViewNominal calls, so the nominal that the tests
    // see is the one left after the limits are known.
    ChooseNominalLimits(state, r, s);
    ApplyViewNominal(state, r, s);
    // This call gets no state and can only change the recording, so the nominal and tolerances
    // returned here come from the calls before it.
    ApplyLineToLineDefaults(r, s);
    return state;
}

} // namespace

TEST(Trimming, TrailingZerosAndTheExtraReadings)
{
    struct Case {
        std::initializer_list<double> averages;
        bool trim;
        int valid;
    } const cases[] = {
        {{5, 5, 5, 5, 5, 5, 5, 5, 0, 0}, true, 5},  // two zeros, 8 - 3 = 5 > 1
        {{5, 5, 5, 5, 0}, true, 4},                 // 4 - 3 = 1 is not above 1
        {{5, 5, 0, 0, 0}, true, 5},                 // 2 left is below 3: the raw count
        {{0, 0, 0, 0}, true, 4},
        {{5, 5, 5, 5, 5, 0.5}, true, 6},  // 0.5 stops the walk: nothing dropped, no extra
        {{5, 5, 5, 5, 5, 5, 5, 5, -1, -2}, true, 5},  // negative counts as zero
        {{5, 5, 5, 5, 5, 5, 5, 5, 0, 0}, false, 10},
        {{}, true, 0},
    };
    // The walk goes back from the end over values of zero or less. If it dropped any, 3 more
    // readings go as well, provided more than 1 remains; a remainder that is too small brings back
    // the raw count. With trimming off the raw count is taken directly.
    for (const Case& c : cases) {
        TChannel ch = channelOf(c.averages);
        TrimTrailingZeros(ch, c.trim, 3);
        EXPECT_EQ(ch.ValidCount, c.valid) << c.averages.size() << " trim " << c.trim;
        // RawCount stays at the number of stored readings, which is what lets a later call without
        // trimming restore the full length.
        EXPECT_EQ(ch.RawCount, static_cast<int>(c.averages.size()));
    }
}

TEST(Trimming, TheUnbalanceCountAlwaysTrimsAndHasNoFallback)
{
    // No count can be -1, so an output that was left unwritten would fail the checks.
    int valid = -1, raw = -1;
    CountTrimmedReadings(channelOf({5, 5, 0, 0, 0}), 3, valid, raw);
    // TrimTrailingZeros gives 5 for the same readings because it falls back to the raw count. Here
    // the 2 remaining readings stand, and the 3 extra ones are not taken off as that would go
    // below zero.
    EXPECT_EQ(valid, 2);
    EXPECT_EQ(raw, 5);
    const TChannel zeros = channelOf({0, 0, 0, 0});
    CountTrimmedReadings(zeros, 3, valid, raw);
    EXPECT_EQ(valid, 0);
    EXPECT_EQ(raw, 4);
    EXPECT_EQ(zeros.ValidCount, 0) << "writes nothing into the channel";
}

TEST(Trimming, AllShownChannelsCountTheLargestValidCount)
{
    // Slot 1 ends in 10 zeros (90 valid after 3 more), slot 2 in 5 (95), slot 3 has none (100).
    auto r = makeRecording(ThreePhase, 100, [](int c, int i) {
        // Seven zeros leave 93 readings and the 3 extra ones bring slot 1 to 90. Two zeros leave
        // 98, which gives 95 for slot 2.
        const int zeros = c == 1 ? 7 : c == 2 ? 2 : 0;
        return i >= 100 - zeros ? 0.0f : 230.0f;
    });
    // The array is zero-based, so this switches off slot 3. Its 100 readings would otherwise set
    // the common count.
    r->ChannelSettings.SlotEnabled[2] = false;
    EXPECT_EQ(TrimChannels(*r, true, 3), 95);
    // Slot 1 alone would end at 90. The common count of 95 takes in its last good readings again
    // and also two of its zeros, so that the shown channels have the same length.
    EXPECT_EQ(r->Channel(1).ValidCount, 95);
    EXPECT_EQ(r->Channel(2).ValidCount, 95);
    for (const TChannel& l : r->LineToLine)
        EXPECT_EQ(l.ValidCount, 95);
    EXPECT_EQ(r->Channel(1).RawCount, 100);

    // Counting starts again from the stored readings, so the earlier trimming leaves no trace.
    EXPECT_EQ(TrimChannels(*r, false, 3), 100);
    EXPECT_EQ(r->Channel(1).ValidCount, 100);
}

TEST(Trimming, TheCommonCountNeverExceedsAChannelsReadings)
{
    auto r = makeRecording(ThreePhase, 50);
    r->Channel(2).TruncateTo(40);
    EXPECT_EQ(TrimChannels(*r, false, 3), 50);
    EXPECT_EQ(r->Channel(1).ValidCount, 50);
    // The common count is 50, but slot 2 has only 40 readings. Without the cap a loop up to
    // ValidCount would run past its end.
    EXPECT_EQ(r->Channel(2).ValidCount, 40);
}

TEST(ChildLimits, NominalAndToleranceByRecordingKind)
{
    TestContext test;
    const TSystemSettings& s = test.settings;
    struct Case {
        QString unitID;
        // The nominal need not be the middle of the band: 48 lies between 42 and 52, whose middle
        // is 47.
        int upper, lower, lineUpper, lineLower, nominal;
    } const cases[] = {
        {DCVoltage, 52, 42, 430, 400, 48},
        {ThreeCurrents, 420, 380, 430, 400, 400},
        {ThreePhase, 240, 220, 430, 400, 230},
        {VoltageAndCurrent, 240, 220, 430, 400, 230},
        {TwoUnit, 240, 220, 430, 400, 230},
    };
    for (const Case& c : cases) {
        auto r = makeRecording(c.unitID, 10);
        TChildState state = limitsFor(*r, s);
        TChannelSettings& cs = r->ChannelSettings;
        EXPECT_EQ(cs.UpperLimit(), c.upper) << c.unitID.toStdString();
        EXPECT_EQ(cs.LowerLimit(), c.lower) << c.unitID.toStdString();
        EXPECT_EQ(cs.LineUpperLimit(), c.lineUpper) << c.unitID.toStdString();
        EXPECT_EQ(cs.LineLowerLimit(), c.lineLower) << c.unitID.toStdString();
        // The state's band follows the phase limits, not the line-to-line ones, which are 400 to
        // 430 in each row. A recording of voltage and current gets the voltage band.
        EXPECT_EQ(state.UpperTolerance, c.upper) << c.unitID.toStdString();
        EXPECT_EQ(state.LowerTolerance, c.lower) << c.unitID.toStdString();
        EXPECT_EQ(state.Nominal, c.nominal) << c.unitID.toStdString();
    }
}

TEST(ChildLimits, PairsOutOfUse)
{
    TestContext test;
    TSystemSettings& s = test.settings;
    // The settings object is changed step by step through this test, so each block depends on the
    // switches set above it. Each block makes a new recording, so limits from an earlier block
    // cannot remain in it.
    s.PtPNominal1InUse = false;
    s.Nominal1InUse = false;
    s.CurrentNominal1InUse = false;

    // Voltages without any pair in use: everything stays 0.
    auto volts = makeRecording(ThreePhase, 10);
    TChildState v = limitsFor(*volts, s);
    EXPECT_EQ(v.Nominal, 0);
    EXPECT_EQ(v.UpperTolerance, 0);
    EXPECT_EQ(volts->ChannelSettings.LineUpperLimit(), 0);

    // The second pairs: line-to-line 208 and phase 110, the phase nominal wins.
    s.PtPNominal2InUse = true;
    s.Nominal2InUse = true;
    auto volts2 = makeRecording(ThreePhase, 10);
    // Both pairs take effect at once: the state carries the phase band of 100 to 120, and the
    // recording keeps 194 to 220 for its line-to-line channels.
    TChildState v2 = limitsFor(*volts2, s);
    EXPECT_EQ(v2.Nominal, 110);
    EXPECT_EQ(v2.UpperTolerance, 120);
    EXPECT_EQ(v2.LowerTolerance, 100);
    EXPECT_EQ(volts2->ChannelSettings.LineUpperLimit(), 220);
    EXPECT_EQ(volts2->ChannelSettings.LineLowerLimit(), 194);

    // Only the line-to-line pair in use: its nominal stays, the phase limits stay 0.
    s.Nominal2InUse = false;
    auto volts3 = makeRecording(ThreePhase, 10);
    TChildState v3 = limitsFor(*volts3, s);
    // A nominal other than 0 does not imply a usable band: here it is 208 while the upper
    // tolerance is 0.
    EXPECT_EQ(v3.Nominal, 208);
    EXPECT_EQ(v3.UpperTolerance, 0);

    // Currents without a pair in use: phase limits 0, line-to-line limits the same as them unless
    // a line-to-line pair is in use.
    s.PtPNominal2InUse = false;
    auto amps = makeRecording(ThreeCurrents, 10);
    TChildState a = limitsFor(*amps, s);
    EXPECT_EQ(a.Nominal, 0);
    EXPECT_EQ(amps->ChannelSettings.UpperLimit(), 0);
    EXPECT_EQ(amps->ChannelSettings.LineUpperLimit(), 0);

    // The DC logger keeps 0 line-to-line limits when no line-to-line pair is in use.
    auto dc = makeRecording(DCVoltage, 10);
    // The returned state is dropped because only the limits written into the recording matter
    // here. The DC limit of 52 survives since none of the pairs switched off above governs it.
    limitsFor(*dc, s);
    EXPECT_EQ(dc->ChannelSettings.UpperLimit(), 52);
    EXPECT_EQ(dc->ChannelSettings.LineUpperLimit(), 0);
}

TEST(ChildLimits, VerticalLimitsByKindCappedAtFullScale)
{
    TestContext test;
    TSystemSettings& s = test.settings;
    struct Case {
        QString unitID;
        std::array<int, 4> ends;  // GraphLow, GraphHigh, LineGraphLow, LineGraphHigh
    } const cases[] = {
        {DCVoltage, {0, 70, 0, 70}},
        {ThreeCurrents, {0, 500, 0, 500}},
        {VoltageAndCurrent, {0, 500, 0, 500}},
        {ThreePhase, {0, 250, 0, 450}},
    };
    for (const Case& c : cases) {
        auto r = makeRecording(c.unitID, 3);
        SetVerticalLimits(*r, r->GetLoggerType(), s);
        EXPECT_EQ(r->ChannelSettings.AxisLimits, c.ends) << c.unitID.toStdString();
    }
    // Both defaults lie above 1000, so the cap has to work on the phase axis and on the
    // line-to-line axis separately.
    s.DefaultUpperVoltage = 2000;
    s.PtPDefaultUpperVoltage = 1200;
    auto r = makeRecording(ThreePhase, 3);
    SetVerticalLimits(*r, r->GetLoggerType(), s);
    EXPECT_EQ(r->ChannelSettings.GraphHigh(), 1000);
    EXPECT_EQ(r->ChannelSettings.LineGraphHigh(), 1000);
}

TEST(ChildLimits, ZoomStepsAndMarkers)
{
    // The step changes just above 1000 and just above 400, so the limits themselves still belong
    // to the smaller step.
    EXPECT_EQ(ZoomStep(1001), 50);
    EXPECT_EQ(ZoomStep(1000), 25);
    EXPECT_EQ(ZoomStep(401), 25);
    EXPECT_EQ(ZoomStep(400), 5);
    EXPECT_EQ(ShownLowEnd(0), -10);
    EXPECT_EQ(ShownLowEnd(20), 20);

    struct Case {
        int valid, marker1, marker2;
    } const cases[] = {{0, 0, 0}, {1, 1, 1}, {2, 1, 1}, {3, 1, 2}, {300, 100, 200}, {301, 100, 200}};
    // The markers stand at one third and two thirds of the readings, rounded down: 301 gives 100
    // and 200. Rows count from 1, so with 2 readings the first marker is raised from 0 to 1; 0
    // remains only for an empty recording.
    for (const Case& c : cases) {
        const TMarkerRows rows = PlaceMarkers(c.valid);
        EXPECT_EQ(rows.marker1, c.marker1) << c.valid;
        EXPECT_EQ(rows.marker2, c.marker2) << c.valid;
    }
}

TEST(Anomalies, LimitsAreInsideTheTolerance)
{
    TChildState state;
    state.UpperTolerance = 240;
    state.LowerTolerance = 220;
    EXPECT_FALSE(IsOutOfTolerance(state, 240));
    EXPECT_FALSE(IsOutOfTolerance(state, 220));
    EXPECT_TRUE(IsOutOfTolerance(state, 240.01));
    EXPECT_TRUE(IsOutOfTolerance(state, 219.99));
}

TEST(Anomalies, CommentsOnlyTheFirst14476ReadingsAndReplacesOthers)
{
    // Reading i belongs to comment i + 1, so the even comment numbers are the ones at 250, outside
    // the band. 20000 readings are more than there are comments for, so the loop meets the end of
    // the comments.
    auto r = makeRecording(SingleVoltage, 20000, [](int, int i) { return i % 2 ? 250.0f : 230.0f; });
    TrimChannels(*r, false, 3);
    r->Comments.Set(1, QStringLiteral("mine, within tolerance"));
    r->Comments.Set(2, QStringLiteral("mine, outside"));
    TChildState state;
    state.UpperTolerance = 240;
    state.LowerTolerance = 220;
    CommentAnomalies(state, *r, QStringLiteral("Anomalous Value"));
    EXPECT_TRUE(r->Modified);
    // The user's own text is lost in both cases: a reading within tolerance has its comment
    // cleared, and one outside has it replaced.
    EXPECT_EQ(r->Comments[1], QString());
    EXPECT_EQ(r->Comments[2], QStringLiteral("Anomalous Value"));
    EXPECT_EQ(r->Comments[14476], QStringLiteral("Anomalous Value"));
    EXPECT_EQ(r->Comments[14475], QString());
}

TEST(Anomalies, AMixedRecordingIsJudgedByItsVoltagesOnly)
{
    // Slot 1 a voltage within tolerance, slot 2 a current far outside it.
    auto mixed = makeRecording(VoltageAndCurrent, 5, [](int c, int) { return c == 1 ? 230.0f : 900.0f; });
    TrimChannels(*mixed, false, 3);
    TChildState state;
    state.UpperTolerance = 240;
    state.LowerTolerance = 220;
    CommentAnomalies(state, *mixed, QStringLiteral("X"));
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(mixed->Comments[n], QString()) << n;

    // A recording of currents only is judged by its currents.
    auto amps = makeRecording(ThreeCurrents, 3, [](int c, int i) { return c == 3 && i == 1 ? 900.0f : 400.0f; });
    TrimChannels(*amps, false, 3);
    // The band must move with the quantity, since the normal 400 of these currents would be
    // outside 220 to 240.
    state.UpperTolerance = 420;
    state.LowerTolerance = 380;
    CommentAnomalies(state, *amps, QStringLiteral("X"));
    EXPECT_EQ(amps->Comments[1], QString());
    // One channel outside the band is enough: only slot 3 leaves it, at index 1, which is comment
    // 2.
    EXPECT_EQ(amps->Comments[2], QStringLiteral("X"));
}

TEST(ChildTabs, RefusalsNameTheModelsWithTheData)
{
    TestContext test;
    auto single = makeRecording(SingleVoltage, 3);
    // An empty text means that the tab may open; any other text is the message for the user. The
    // list of models depends on the tab, so a model named for Energy can be absent here.
    const QString unbalance = TabRefusal(ChildTab::VoltageUnbalance, *single);
    EXPECT_TRUE(unbalance.startsWith(QStringLiteral(
        "The Voltage Unbalance information is only available when viewing 3-Phase data from an:\n- ")));
    EXPECT_TRUE(unbalance.contains(QStringLiteral("- V3-192 / Model 130")));
    EXPECT_FALSE(unbalance.contains(QStringLiteral("I3-1K")));
    EXPECT_TRUE(TabRefusal(ChildTab::Power, *single).startsWith(
        QStringLiteral("The Power information is only available when viewing data from an:\n- ")));
    EXPECT_TRUE(TabRefusal(ChildTab::Energy, *single).contains(QStringLiteral("- I3-1K / I3R-1K / Model 230-1K")));
    EXPECT_TRUE(TabRefusal(ChildTab::DataList, *single).isEmpty());

    auto three = makeRecording(ThreePhase, 3);
    EXPECT_TRUE(TabRefusal(ChildTab::VoltageUnbalance, *three).isEmpty());
    auto twoUnit = makeRecording(TwoUnit, 3);
    EXPECT_TRUE(TabRefusal(ChildTab::VoltageUnbalance, *twoUnit).isEmpty());
    EXPECT_TRUE(TabRefusal(ChildTab::Power, *twoUnit).isEmpty());
}

TEST(ChildSave, TheProposedNameIsSanitizedAsAWhole)
{
    // The separator and the extension are added even when both parts are empty.
    EXPECT_EQ(ProposedFileName(QString(), QString()), QStringLiteral(" - .vld"));
    EXPECT_EQ(ProposedFileName(QStringLiteral("R/17"), QStringLiteral("Acme: \"North\" <site>")),
              QStringLiteral("R_17 - Acme_ _North_ _site_.vld"));
    // Each forbidden character becomes one underscore and runs are not merged, so the two
    // characters at the end give two underscores.
    EXPECT_EQ(ProposedFileName(QStringLiteral("A\\B"), QStringLiteral("c|d?*")), QStringLiteral("A_B - c_d__.vld"));
}
