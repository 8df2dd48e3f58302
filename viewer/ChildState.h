#pragma once

#include "common/Utility.h"
#include "viewer/PowerSeries.h"
#include "viewer/TimeGraphView.h"

#include <QString>
#include <array>

class TVarilog;
struct TSystemSettings;

// The state of a recording window that its views read and write: what is shown, the vertical
// ranges, the nominal and tolerance lines, the markers and the display switches. The window
// derives from it, so its views reach these members as members of the window; the rules below work
// on the state and the recording alone and are tested without a window. What the time graph shows
// (visible range, vertical range, markers, nominal and tolerance lines, traces, value format and
// the paint switch) is its TTimeGraphView part, which the graph's painter and mouse rules share.
struct TChildState : TTimeGraphView {
    TLoggerType LoggerType = 0;  // 30 is the DC voltage logger

    int StatsLow = 0;
    int StatsHigh = 0;
    bool ShowAverage = false;
    // Channel choices of the statistics graph (index 0 is channel 1).
    std::array<bool, 3> StatsChannel{};
    bool StatsCrossHair = true;
    bool StatsCrossHairFrozen = false;
    // The last mouse position over the statistics graph, in its pixels (-1: none yet).
    int StatsCursorX = -1;
    int StatsCursorY = -1;
    // Margins of the last screen paint of the statistics graph; the time graph keeps its own.
    TGraphMargins StatsMargins;
    // "Voltage Statistics" chosen: the statistics show slots 4-6 of a recording whose line-to-line
    // channels come from channels 4-6, else slots 1-3.
    bool StatsVoltageChosen = false;

    bool HideZeroDurations = true;
    bool HideTrailingZeros = false;  // "Hide zeroes at graph-end"
    bool HideFirstReadings = false;
    int HideFirstCount = 3;

    bool Ready = false;         // false until the window is built
    bool GraphRepaintPending = false;
    bool StatsRepaintPending = false;
    bool FillingLocation = false;  // the window itself is filling the location edits

    int PowerVoltage = 0;
    int PowerFactorPercent = 0;  // the power factor times 100

    // The series of the Power and Energy tabs as their last refresh built them; the data list reads
    // them.
    TPowerSeriesList PowerSeries;
    TPowerSeriesList EnergySeries;
    std::optional<TPowerSeries> EnergyTotalSeries;
};

// The settings model in force, or the defaults while there is none (a window made without a main
// window).
const TSystemSettings& ViewerSettings();

// Axis ends of both views in the recording's channel settings, by recording kind, each capped at
// the recording's full scale.
void SetVerticalLimits(TVarilog& recording, TLoggerType loggerType, const TSystemSettings& settings);

// The nominal and the default tolerance limits of every pair in use, written into the state and
// the recording's channel settings; a pair out of use leaves its values as they were.
void ChooseNominalLimits(TChildState& state, TVarilog& recording, const TSystemSettings& settings);

// The tolerance lines of the view shown: the defaults of the pairs in use, then the lines of the
// view left are kept and those of the view shown (phase or line-to-line) are taken.
void ApplyViewNominal(TChildState& state, TVarilog& recording, const TSystemSettings& settings);

// The line-to-line limits from the line-to-line pair in use (the last step of the construction).
void ApplyLineToLineDefaults(TVarilog& recording, const TSystemSettings& settings);

// A lower axis end of 0 is shown as -10, so that a trace at 0 stays visible.
int ShownLowEnd(int low);

// Step of the axis-end buttons for a range of that width: 50, 25 or 5.
int ZoomStep(int range);
void SetZoomSteps(TChildState& state);

// Marker rows for a channel of `validCount` readings: marker 1 at a third (row 1 at least),
// marker 2 at two thirds, never before marker 1; both 0 (no row) without readings.
struct TMarkerRows {
    int marker1 = 1;
    int marker2 = 1;
};
TMarkerRows PlaceMarkers(int validCount);

// True when the value lies outside the window's tolerance lines; the lines themselves are inside.
bool IsOutOfTolerance(const TChildState& state, double value);

// Writes `text` as the comment of every reading whose checked slots are out of tolerance and
// empties the comment of every other reading (readings 1..14476 only); the recording is then
// modified. Checked are the enabled voltage slots, and current slots of a recording of currents
// only; the first checked slot out of tolerance decides.
void CommentAnomalies(const TChildState& state, TVarilog& recording, const QString& text);

// The tabs of a recording window, in their order.
enum class ChildTab {
    DataGraphs,
    Power,
    Energy,
    DataStatistics,
    DataList,
    DataAnalysis,
    Information,
    Duration,
    VoltageUnbalance,
    VoltageOptimisation,
};
// The message that refuses a tab the recording has no data for; empty when the tab may open.
QString TabRefusal(ChildTab tab, const TVarilog& recording);

// The file name that Save As offers for a recording that has none: reference number, " - ",
// name and the extension (".vld" unless told), with every character that a file name cannot hold made "_".
QString ProposedFileName(const QString& refNo, const QString& name, const QString& extension = QStringLiteral(".vld"));
