/*
 * Works out what a recording window shows from the system settings and the recording: graph
 * limits, nominal value and tolerances, zoom steps, marker rows, comments on anomalies and the
 * reasons for refusing a tab. The settings hold two nominals for each quantity, and small helpers
 * pick the first one in use. ApplyViewNominal runs ChooseNominalLimits and then exchanges
 * tolerances between the window's state and the channel settings. CommentAnomalies judges readings
 * by the tolerances in the state, so these must be set before it runs.
 */
#include "viewer/ChildState.h"

#include "common/AppContext.h"
#include "common/LoggerModels.h"
#include "common/SystemSettings.h"
#include "common/Translation.h"
#include "logger/Varilogger.h"

#include <algorithm>

namespace {

constexpr TLoggerType DCLogger = 30;

// A nominal value with its limits. Upper and lower are values on the scale of the readings, not
// distances from the nominal: IsOutOfTolerance compares readings with them directly.
struct NominalPair {
    bool inUse;
    int nominal;
    int upper;
    int lower;
};

// The first pair in use of two, or nullptr.
const NominalPair* firstInUse(const NominalPair& first, const NominalPair& second)
{
    // The first wins when both are in use. Callers take nullptr as a sign to leave the present
    // limits alone.
    return first.inUse ? &first : second.inUse ? &second : nullptr;
}

// Fills the caller's array and returns a pointer into it, so the result is valid only while that
// array lives and until another helper refills it. The phase and line-to-line helpers below work
// the same way.
const NominalPair* currentPair(const TSystemSettings& s, NominalPair (&pairs)[2])
{
    pairs[0] = {s.CurrentNominal1InUse, s.Nominal1Current, s.Nominal1CurrentDefaultUpperTolerance,
                s.Nominal1CurrentDefaultLowerTolerance};
    pairs[1] = {s.CurrentNominal2InUse, s.Nominal2Current, s.Nominal2CurrentDefaultUpperTolerance,
                s.Nominal2CurrentDefaultLowerTolerance};
    return firstInUse(pairs[0], pairs[1]);
}

const NominalPair* phasePair(const TSystemSettings& s, NominalPair (&pairs)[2])
{
    pairs[0] = {s.Nominal1InUse, s.Nominal1Voltage, s.Nominal1DefaultUpperTolerance,
                s.Nominal1DefaultLowerTolerance};
    pairs[1] = {s.Nominal2InUse, s.Nominal2Voltage, s.Nominal2DefaultUpperTolerance,
                s.Nominal2DefaultLowerTolerance};
    return firstInUse(pairs[0], pairs[1]);
}

const NominalPair* lineToLinePair(const TSystemSettings& s, NominalPair (&pairs)[2])
{
    pairs[0] = {s.PtPNominal1InUse, s.PtPNominal1Voltage, s.PtPNominal1DefaultUpperTolerance,
                s.PtPNominal1DefaultLowerTolerance};
    pairs[1] = {s.PtPNominal2InUse, s.PtPNominal2Voltage, s.PtPNominal2DefaultUpperTolerance,
                s.PtPNominal2DefaultLowerTolerance};
    return firstInUse(pairs[0], pairs[1]);
}

bool currentsOnly(const TVarilog& recording)
{
    return recording.ChannelSettings.GetSelectedKind() == 1;
}

// The nominal pair of the phase (or, for a recording of currents only, the current) view.
const NominalPair* phaseViewPair(const TVarilog& recording, const TSystemSettings& s, NominalPair (&pairs)[2])
{
    return currentsOnly(recording) ? currentPair(s, pairs) : phasePair(s, pairs);
}

bool isChecked(const TChannelSettings& cs, int slot, bool currentsOnlyRecording)
{
    const auto i = static_cast<std::size_t>(slot - 1);
    if (!cs.SlotEnabled[i])
        return false;
    // A current counts only in a recording of currents alone. In a mixed one the tolerances are
    // those of a voltage, and a current must not be measured against them.
    return cs.SlotKind[i] == 0 || (cs.SlotKind[i] == 1 && currentsOnlyRecording);
}

// "- " and the names of every model that `has` picks, once each, in the order of the table.
QString modelLines(bool (*has)(const LoggerModels::Model&))
{
    QStringList lines;
    for (const LoggerModels::Model& m : LoggerModels::Models) {
        if (!has(m))
            continue;
        QString line = QStringLiteral("- ") + QString::fromLatin1(m.text.data(), static_cast<qsizetype>(m.text.size()));
        if (!m.altText.empty())
            line += QStringLiteral(" / ")
                  + QString::fromLatin1(m.altText.data(), static_cast<qsizetype>(m.altText.size()));
        // Several table entries can give the same text, which must appear only once in the
        // message.
        if (!lines.contains(line))
            lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

bool hasThreePhaseVoltages(const LoggerModels::Model& m)
{
    return m.lineToLine;
}

bool hasPowerData(const LoggerModels::Model& m)
{
    return m.currentChannels > 0;
}

} // namespace

const TSystemSettings& ViewerSettings()
{
    // Static, so that the returned reference stays valid after the call. The context is asked each
    // time, so settings installed later replace these defaults.
    static const TSystemSettings defaults;
    const TSystemSettings* s = AppContext::current().settings;
    return s ? *s : defaults;
}

void SetVerticalLimits(TVarilog& recording, TLoggerType loggerType, const TSystemSettings& s)
{
    TChannelSettings& cs = recording.ChannelSettings;
    int low = s.DefaultLowerVoltage, high = s.DefaultUpperVoltage;
    int lineLow = s.PtPDefaultLowerVoltage, lineHigh = s.PtPDefaultUpperVoltage;
    // The logger type is tested before the selected kind. In this branch and the next the
    // line-to-line graph gets the same limits as the phase graph.
    if (loggerType == DCLogger) {
        low = lineLow = s.DefaultDCLowerVoltage;
        high = lineHigh = s.DefaultDCUpperVoltage;
    } else if (cs.GetSelectedKind() != 0) {
        low = lineLow = s.DefaultLowerCurrent;
        high = lineHigh = s.DefaultUpperCurrent;
    }
    // No limit may lie above the full scale: a default upper end of 600 becomes 300 on a recording
    // with a full scale of 300.
    const int top = recording.FullScale;
    cs.GraphLow() = std::min(low, top);
    cs.GraphHigh() = std::min(high, top);
    cs.LineGraphLow() = std::min(lineLow, top);
    cs.LineGraphHigh() = std::min(lineHigh, top);
}

void ChooseNominalLimits(TChildState& state, TVarilog& recording, const TSystemSettings& s)
{
    TChannelSettings& cs = recording.ChannelSettings;
    NominalPair pairs[2];
    if (state.LoggerType == DCLogger) {
        state.Nominal = s.DCNominal1Voltage;
        cs.UpperLimit() = s.DCNominal1DefaultUpperTolerance;
        cs.LowerLimit() = s.DCNominal1DefaultLowerTolerance;
        return;
    }
    if (currentsOnly(recording)) {
        if (const NominalPair* p = currentPair(s, pairs)) {
            state.Nominal = p->nominal;
            cs.UpperLimit() = p->upper;
            cs.LowerLimit() = p->lower;
        }
        return;
    }
    // Line-to-line comes first and phase second, so the phase nominal stays when both are in use.
    // With nominals of 400 and 230, Nominal ends as 230 while the line limits remain those of 400.
    if (const NominalPair* p = lineToLinePair(s, pairs)) {
        state.Nominal = p->nominal;
        cs.LineUpperLimit() = p->upper;
        cs.LineLowerLimit() = p->lower;
    }
    // Refills the same array, which is allowed because the line-to-line pair is no longer needed.
    if (const NominalPair* p = phasePair(s, pairs)) {
        state.Nominal = p->nominal;
        cs.UpperLimit() = p->upper;
        cs.LowerLimit() = p->lower;
    }
}

void ApplyViewNominal(TChildState& state, TVarilog& recording, const TSystemSettings& s)
{
    TChannelSettings& cs = recording.ChannelSettings;
    ChooseNominalLimits(state, recording, s);
    NominalPair pairs[2];
    if (state.LoggerType == DCLogger) {
        state.UpperTolerance = cs.UpperLimit();
        state.LowerTolerance = cs.LowerLimit();
        return;
    }
    if (cs.LineToLineView) {
        // The state's tolerances are saved as the phase limits before the line limits replace
        // them; the other way round they would be lost. With 253 and 207 in the state and line
        // limits of 440 and 360, the phase limits become 253 and 207 and the state 440 and 360.
        cs.UpperLimit() = state.UpperTolerance;
        cs.LowerLimit() = state.LowerTolerance;
        state.UpperTolerance = cs.LineUpperLimit();
        state.LowerTolerance = cs.LineLowerLimit();
        // Needed because ChooseNominalLimits may have left the phase nominal in the state.
        if (const NominalPair* p = lineToLinePair(s, pairs))
            state.Nominal = p->nominal;
        return;
    }
    // The same exchange in the other direction: the state's tolerances go to the line limits, then
    // the phase or current limits come in.
    cs.LineUpperLimit() = state.UpperTolerance;
    cs.LineLowerLimit() = state.LowerTolerance;
    state.UpperTolerance = cs.UpperLimit();
    state.LowerTolerance = cs.LowerLimit();
    if (const NominalPair* p = phaseViewPair(recording, s, pairs))
        state.Nominal = p->nominal;
}

void ApplyLineToLineDefaults(TVarilog& recording, const TSystemSettings& s)
{
    NominalPair pairs[2];
    // Sets the limits only and not the nominal. With neither nominal in use the present limits
    // stay.
    if (const NominalPair* p = lineToLinePair(s, pairs)) {
        recording.ChannelSettings.LineUpperLimit() = p->upper;
        recording.ChannelSettings.LineLowerLimit() = p->lower;
    }
}

int ShownLowEnd(int low)
{
    // A low end of 0 is moved down so that zero lies inside the graph and not on its edge.
    return low == 0 ? -10 : low;
}

int ZoomStep(int range)
{
    // The bounds belong to the smaller step: 1000 gives 25 and 400 gives 5.
    return range > 1000 ? 50 : range > 400 ? 25 : 5;
}

void SetZoomSteps(TChildState& state)
{
    // Depends on the graph limits in the state, so it must run again after they change.
    state.HighZoomStep = state.LowZoomStep = ZoomStep(state.GraphHigh - state.GraphLow);
}

TMarkerRows PlaceMarkers(int validCount)
{
    TMarkerRows rows;
    if (validCount <= 0)
        return {0, 0};  // no reading, no row to select
    // Ten readings put the markers on rows 3 and 6. With one or two the third is 0, and both
    // markers go to row 1.
    const int third = validCount / 3;
    rows.marker1 = third > 0 ? third : 1;
    rows.marker2 = std::max(2 * third, rows.marker1);
    return rows;
}

bool IsOutOfTolerance(const TChildState& state, double value)
{
    // A value exactly on a limit is within tolerance.
    return value > state.UpperTolerance || value < state.LowerTolerance;
}

void CommentAnomalies(const TChildState& state, TVarilog& recording, const QString& text)
{
    const TChannelSettings& cs = recording.ChannelSettings;
    const bool currents = cs.GetSelectedKind() == 1;
    std::array<const TChannel*, 6> checked{};
    for (int slot = 1; slot <= 6; ++slot)
        if (isChecked(cs, slot, currents))
            checked[static_cast<std::size_t>(slot - 1)] = cs.GetChannel(slot);
    const TChannel* first = cs.GetChannel1();
    // Channel 1 sets the number of rows even when its slot is not checked, and without it there
    // are none. The comments hold no more than Capacity rows.
    const int n = std::min(first ? first->ShownCount() : 0, TComments::Capacity);
    for (int i = 0; i < n; ++i) {
        bool outside = false;
        for (const TChannel* channel : checked) {
            // The index test is needed because a checked channel can be shorter than channel 1.
            // One reading outside the limits is enough for the row.
            if (channel && i < channel->Count() && IsOutOfTolerance(state, channel->Avg()[static_cast<std::size_t>(i)])) {
                outside = true;
                break;
            }
        }
        // Comment rows count from 1. A row within tolerance gets an empty comment, so earlier
        // comments on the rows covered do not survive.
        recording.Comments.Set(i + 1, outside ? text : QString());
    }
    recording.Modified = true;
}

QString TabRefusal(ChildTab tab, const TVarilog& recording)
{
    const TChannelSettings& cs = recording.ChannelSettings;
    switch (tab) {
    case ChildTab::VoltageUnbalance:
        // An empty result means that the tab may be shown. Line-to-line data on either group of
        // slots is enough.
        if (cs.LineToLineOnSlots1to3() || cs.LineToLineOnSlots4to6())
            return {};
        return Translate("The Voltage Unbalance information is only available when viewing 3-Phase data from an:")
             + QLatin1Char('\n') + modelLines(hasThreePhaseVoltages);
    case ChildTab::Power:
    case ChildTab::Energy:
        if (cs.PowerCapable)
            return {};
        return Translate(tab == ChildTab::Power
                             ? TEXT_NOOP("The Power information is only available when viewing data from an:")
                             : TEXT_NOOP("The Energy information is only available when viewing data from an:"))
             + QLatin1Char('\n') + modelLines(hasPowerData);
    default:
        return {};
    }
}

QString ProposedFileName(const QString& refNo, const QString& name, const QString& extension)
{
    // Cleaned after joining, so that all three parts are covered. The extension must bring its own
    // dot: 12, Plant and .vld are joined as "12 - Plant.vld".
    return SanitizeFileName(refNo + QStringLiteral(" - ") + name + extension);
}
