#pragma once

#include <QColor>
#include <QString>
#include <array>

class QPainter;
class TChannel;
class TVarilog;
struct TChildState;
struct TSystemSettings;

// The "Data Statistics" graph: the average-value histograms of up to three channels as bars over a
// value axis, with a percent scale, the nominal line, the EN50160 band and a cross-hair. The window
// paints it on screen; the statistics reports paint it into their own bitmaps.

// The channels the statistics show: slots 1-3, or slots 4-6 while "Voltage Statistics" is chosen
// on a recording whose line-to-line channels come from channels 4-6.
struct TStatisticsChannels {
    bool LineToLine = false;               // the line-to-line view is on
    bool UpperSlots = false;               // slots 4-6
    std::array<const TChannel*, 3> Channels{};  // nullptr for a slot that is off
    std::array<bool, 3> SlotEnabled{};
    QString UnitText;  // "V", "A" or "V/A" by the three slots' quantities
};
TStatisticsChannels GetStatisticsChannels(const TVarilog& recording, bool voltageStatisticsChosen);

// The readings of a channel that its statistics counted (hide-first applied, never past its lists).
int CountedReadingCount(const TChannel& channel, const TChildState& state);

// Percentage of a channel's counted readings whose average lies in the EN50160 band around the
// nominal: bins round(nominal - minus%) .. round(nominal + plus%) of its average histogram, limited
// to 0 .. full scale. 0 without counted readings.
double PercentWithinBand(const TChannel& channel, const TChildState& state, int fullScale, int plusNominal,
                         int minusNominal);

// The line under the graph: "Readings within +/-10% of 230V, L1: 98.5%, ...".
QString ReadingsWithinText(const TVarilog& recording, const TChildState& state, const TSystemSettings& settings);

// The value axis ends that fit the statistics channels' readings: 20 of room each side, multiples
// of 10, inside 0 .. full scale. False (and the ends unchanged) when no channel has a reading.
bool FitStatisticsRange(const TVarilog& recording, const TChildState& state, const TSystemSettings& settings,
                        int& low, int& high);

// Axis rules of the graph, exposed for the tests of their edge cases.
// The label step: 5, 10, 15, ... the first whose labels (sampleWidth wide) fit; 10 when the plot
// has no width.
int StatisticsLabelStep(int range, int plotWidth, int sampleWidth);
// The tick step by the width of the value range.
int StatisticsTickStep(int range, int plotWidth);
// The largest bar width below 20 for which two bars per value fit; 0 or less when none does.
int StatisticsBarWidth(int range, int plotWidth);
// The height of the percent scale in readings: a quarter above the tallest bin, at most all
// counted readings.
int StatisticsScaleReadings(float tallestBin, int counted);

// Colours, widths and switches of the graph, taken from the settings once per paint.
struct TStatisticsStyle {
    std::array<QColor, 6> Bars;  // VoltageOK .. VoltageOK6
    QColor Nominal, NominalBand;
    int NominalLineWidth = 1;
    int PlusNominal = 10;
    int MinusNominal = 10;
    bool BandOnScreen = true;
    bool BandInPrint = true;
};
TStatisticsStyle StatisticsStyleFrom(const TSystemSettings& settings);

// Where the graph goes on the canvas: the rectangle from (Left, Top) of Width x Height, the plot
// that rectangle less the margins.
struct TStatisticsFrame {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    int MarginLeft = 0, MarginTop = 0, MarginRight = 0, MarginBottom = 0;
    bool Printing = false;
};

// What a paint found out.
struct TStatisticsPaint {
    bool Drawn = false;         // more than the background
    bool CursorInside = false;  // the cross-hair's position lies inside the plot
};

// Paints the graph with the canvas's font. A value range under 5 or reversed, a plot without
// width and a first channel without counted readings get the frame and axis titles but no bars.
TStatisticsPaint DrawStatistics(QPainter& painter, const TStatisticsFrame& frame, const TChildState& state,
                                const TVarilog& recording, const TStatisticsStyle& style);
