#pragma once

#include "viewer/TimeGraphView.h"

#include <QColor>
#include <QString>
#include <array>
#include <memory>

class QFontMetrics;
class QPainter;
class TVarilog;
struct TSystemSettings;

// Colours, pen widths and switches of the time graph, taken from the settings once per paint.
struct TTimeGraphStyle {
    std::array<QColor, 6> AvgColour, MinColour, MaxColour;
    QColor OverTolerance, UnderTolerance, Tolerance, Locked, Nominal, NominalBand, Markers;
    int GraphLineWidth = 1;
    int ScaleLineWidth = 1;
    int ToleranceLineWidth = 1;
    int NominalLineWidth = 1;
    int PlusNominal = 10;
    int MinusNominal = 10;
    bool BandOnScreen = true;
    bool BandInPrint = true;
    QString AnomalyComment;  // comments of this text are not drawn
};
TTimeGraphStyle TimeGraphStyleFrom(const TSystemSettings& settings);

// Fixed colours of the graph.
QColor TimeGraphBackground();  // RGB 227, 239, 255

// Margins of the screen graph and of the report's graph, measured with the canvas's font.
TGraphMargins ScreenGraphMargins(const QFontMetrics& metrics, int fullScale);
TGraphMargins ReportGraphMargins(const QFontMetrics& metrics, int fullScale);

// What the traces of one time graph drew at their last paint: per trace, the lines between pixel
// columns and the vertical runs inside a column, in each tolerance colour. Kept by a window
// between its paints, so that a repaint at the same visible range, vertical range, limits and plot
// size draws per pixel column instead of mapping every reading again. Each trace is rebuilt on
// its own when anything it depends on changes; a trace showing other readings (another channel,
// a longer or shorter list) is rebuilt too. Whoever changes readings in place calls Clear().
class TTimeGraphEnvelope {
public:
    TTimeGraphEnvelope();
    ~TTimeGraphEnvelope();
    TTimeGraphEnvelope(const TTimeGraphEnvelope&) = delete;
    TTimeGraphEnvelope& operator=(const TTimeGraphEnvelope&) = delete;

    void Clear();
    // How many traces were rebuilt since the envelope was made (for tests of when it rebuilds).
    int Rebuilds() const { return m_rebuilds; }

    struct Traces;
    Traces& traces() { return *m_traces; }
    void countRebuild() { ++m_rebuilds; }

private:
    std::unique_ptr<Traces> m_traces;
    int m_rebuilds = 0;
};

// Paints the whole time graph of `recording` as `view` describes it into a canvas of width ×
// height pixels with the given margins. Printing (the report's bitmap) draws no background, dashed
// grid lines, smaller labels and follows the print switch of the EN50160 band. Returns the value
// step of the grid lines (0 when nothing was drawn). With an envelope the traces are drawn from it
// (and it is brought up to date first); without one every reading is mapped in this paint. Both
// give the same picture.
int DrawTimeGraph(QPainter& painter, int width, int height, const TGraphMargins& margins, bool printing,
                  const TTimeGraphView& view, const TVarilog& recording, const TTimeGraphStyle& style,
                  TTimeGraphEnvelope* envelope = nullptr);

// The vertical axis title: "Amps" for currents only, "Volts/Amps" for both, else "Volts"
// (translated), whole.
QString YAxisTitle(int selectedKind);
// Writes the title one character per line, centred on the paint box's middle; where the box is
// shorter than the title, its start and an ellipsis fill the box.
void DrawYAxisTitle(QPainter& painter, int height, const QString& title);
