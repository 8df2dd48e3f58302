#pragma once

#include "app/Utility.h"
#include "viewer/analysis/ChannelStatistics.h"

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
