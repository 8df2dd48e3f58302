#pragma once

#include "viewer/PowerSeries.h"

#include <QColor>
#include <QString>
#include <array>
#include <vector>

class TChannel;
class TVarilog;

// What the graph comparison computes of its files, apart from the chart and the tree: which
// recordings it takes, the series each gives, the colours of the series across files and the
// ranges of its axes.

inline constexpr int MaxComparedFiles = 6;

// How the comparison treats a recording of a logger type.
enum class TComparisonKind {
    Channels,       // slots with average, minimum and maximum series
    Interruption,   // one stair series of the supply state
    Unrecognised,   // no logger of ours
    NotComparable,  // a logger whose recordings the comparison cannot show
};
TComparisonKind ComparisonKindOf(int loggerType);

// Series are TPowerSeries: titled, shown or not, points at day-count times.

// The three series of one enabled display slot, and the caption of its tree nodes ("L1").
struct TSlotSeries {
    int Slot = 1;  // 1..6
    QString Caption;
    QString UnitSuffix;  // " - Unit 2" on a logger of two current units, after the whole name
    TPowerSeries Avg, Min, Max;
};

// Everything one compared file plots.
struct TComparedFile {
    bool Interruption = false;
    TPowerSeries Stair;            // interruption logger only
    std::vector<TSlotSeries> Slots;     // enabled slots in order 1..6
    std::vector<TPowerSeries> LineToLine;  // none, or L1 -> L2, L2 -> L3, L3 -> L1
};

// The series of a loaded recording of kind Channels or Interruption; `fileName` names them (only
// its name part is used).
TComparedFile ComparedFileSeries(const TVarilog& recording, const QString& fileName);

// Readings of a list as points: the first at `first`, one every `intervalSeconds`, each value the
// stored 32-bit float.
void ReadingPoints(const std::vector<float>& values, double first, int intervalSeconds, TPowerSeries& series);

// The colour table and the counter that runs over the files in their order, shown or not: each
// group (an interruption stair, a slot's avg/min/max, a file's three line-to-line series) takes the
// next three entries. An entry is an index into the table, or -1 where the series keeps the colour
// the chart gave it.
inline constexpr int ComparisonColourCount = 10;
QColor ComparisonColour(int index);

// The colour the chart gives its n-th series (from 0) when it is made, which a series outside the
// table keeps.
QColor ChartSeriesColour(int n);

struct TComparedShape {
    bool Interruption = false;
    std::array<bool, 6> Slots{};  // which slots have series
    bool LineToLine = false;
};
struct TComparisonColours {
    int Stair = -1;
    std::array<std::array<int, 3>, 6> Slots{};  // per slot: avg, min, max
    std::array<int, 3> LineToLine{};            // L1 -> L2, L2 -> L3, L3 -> L1
    TComparisonColours();
};
std::vector<TComparisonColours> ComparisonColours(const std::vector<TComparedShape>& files);

// The value axis after a series is added: 10 below its lowest, 10 above its highest value.
struct TValueSpan {
    double Low = 0;
    double High = 0;
};
TValueSpan AddedSeriesValueRange(double lowest, double highest);
// The value axis of Zoom Out: 5 below and above every shown value.
TValueSpan ZoomOutValueRange(double lowest, double highest);
// The time axis after a series is added: the shown times with room either side by their span.
TValueSpan FittedTimeRange(double earliest, double latest);
