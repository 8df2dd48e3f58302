#pragma once

#include "common/Utility.h"
#include "viewer/ChannelStatistics.h"

#include <QString>
#include <array>

class TChannel;
class TVarilog;
struct TSystemSettings;

// Margins of a painted time graph, in pixels.
struct TGraphMargins {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

// What the time graph shows and where: the visible readings, the vertical range, the markers, the
// nominal and tolerance lines and the display switches, plus the margins of the last screen paint
// that the mouse handlers map pixels with. The painter reads it; the mouse and command rules
// change it. Reading indexes are 0-based; marker rows are data-list rows (reading index + 1).
struct TTimeGraphView {
    int FirstVisible = 0;
    int LastVisible = 0;
    int GraphLow = 0;
    int GraphHigh = 0;
    int HighZoomStep = 5;
    int LowZoomStep = 5;
    // Marker 1 is the data list's selected row, which the data list keeps here; 0 when no row is
    // selected.
    int Marker1Row = 0;
    int Marker2Row = 0;

    int Nominal = 0;  // 0 when no nominal setting is in use
    int UpperTolerance = 0;
    int LowerTolerance = 0;

    bool ShowComments = true;
    bool ShowMarker1 = true;
    bool ShowMarker2 = true;
    bool ShowTolerance = true;
    // Traces of display slots 1..6 (index 0 is slot 1); a trace shows only while its slot is on.
    std::array<bool, 6> ShowMax{};
    std::array<bool, 6> ShowAvg{};
    std::array<bool, 6> ShowMin{};

    bool DraggingUpper = false;
    bool DraggingLower = false;
    bool PaintEnabled = false;  // the painter draws nothing while false (a window being built)
    QString ValueFormat;        // "0", "0.0" or, for the DC logger, "0.00"

    // Set by the screen paint only; reports and the statistics graph keep their own.
    TGraphMargins Margins;
    int GridStep = 10;  // worked out by every paint
};

// The number of readings the graph shows: the valid count of slot 1's channel, cut to what its
// lists hold (0 without a channel).
int GraphReadingCount(const TVarilog& recording);

// Widens Low and High by one channel's extremes as its statistics stored them. With a filter on,
// the lowest reading at or above the threshold lowers Low further. An empty channel changes
// nothing and answers false.
bool ChannelValueRange(const TChannel& channel, bool lineToLine, const TMinimumFilter& filter,
                       int fullScale, float& low, float& high);

// Fits the vertical range to the enabled slots' readings (multiples of 10, 20 of room each side,
// inside 0 .. full scale); the zoom steps follow the new range (SetZoomSteps). With no reading to
// fit, the range stays.
void FitVerticalRange(TTimeGraphView& view, const TVarilog& recording, TLoggerType loggerType,
               const TSystemSettings& settings);

// Re-centres the visible range on the scroll bar's position, keeping its width, inside 0 .. N - 1.
void ScrollToPosition(TTimeGraphView& view, int position, int readingCount);

// The scroll bar of the time axis: range 0 .. N, a large change of half the visible width and its
// position on the visible range's centre reading.
struct TScrollBarSetup {
    int Maximum = 0;
    int LargeChange = 1;
    int Position = 0;
};
TScrollBarSetup ScrollBarFor(const TTimeGraphView& view, int readingCount);

// --- Mouse and command rules of the time graph ---------------------------------------------------

// The data-list row under a mouse x in a paint box `width` pixels wide (the reading index + 1, at
// least 1), mapped with the margins of the last screen paint.
int RowAtX(const TTimeGraphView& view, int x, int width);

// Zoom In about row r: a window of more than 101 readings is halved around r; then the range is
// kept inside the recording.
void ZoomInAt(TTimeGraphView& view, int row, int readingCount);
// Zoom Out about row r: the window doubles around r, or becomes the whole recording when that is
// wider than it; then the range is kept inside the recording.
void ZoomOutAt(TTimeGraphView& view, int row, int readingCount);
// Puts the visible range back inside 0 .. N - 1.
void KeepInsideRecording(TTimeGraphView& view, int readingCount);

// The scroll bar follows the visible range's centre; when that moves the bar, its change re-centres
// the range on it (which can move the range by one reading). Returns the bar's new position.
int SyncScrollBar(TTimeGraphView& view, int barPosition, int readingCount);

// Pixels per value unit of a paint box `height` pixels high; 0 for an empty value range.
double ValueScale(const TTimeGraphView& view, int height);
// True when y lies within 5 pixels of the upper or the lower tolerance line.
bool NearToleranceLine(const TTimeGraphView& view, int y, int height);
// A mouse-down in the right margin: grabs the tolerance line within 5 pixels of y, the upper one
// first. True when one was grabbed.
bool GrabToleranceLine(TTimeGraphView& view, int y, int height);
// Moves the grabbed line to the value at y; it never crosses the other line.
void DragToleranceLine(TTimeGraphView& view, int y, int height);
// True inside the right margin between the plot's top and bottom.
bool InToleranceZone(const TTimeGraphView& view, int x, int y, int width, int height);

// The spin buttons of the vertical range.
void RaiseGraphHigh(TTimeGraphView& view, int fullScale);
void LowerGraphHigh(TTimeGraphView& view);
void RaiseGraphLow(TTimeGraphView& view);
void LowerGraphLow(TTimeGraphView& view);

// The marker read-out of the graph information window for the slots of one group (0: slots 1-3,
// 1: slots 4-6): the HTML text of each value column (min, avg and max of the group's three slots)
// and of the date column, one line per row: heading, marker 1, marker 2 and their difference.
struct TMarkerReadout {
    std::array<QString, 9> Values;  // lblVMin1, lblVAvg1, lblVMax1, lblVMin2 ... lblVMax3
    QString Date;                   // lblMarkerDateTime
};
TMarkerReadout BuildMarkerReadout(const TTimeGraphView& view, const TVarilog& recording, int group);
// The span between two readings as hours:minutes:seconds (hours at least two digits, at most four
// characters).
QString MarkerSpanText(int seconds);
