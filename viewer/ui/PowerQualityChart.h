#pragma once

#include "viewer/ChartRules.h"

#include <qcustomplot.h>

#include <QPoint>
#include <vector>

struct TPowerSeries;

// One chart of the Voltage Unbalance, Power and Energy tabs and of the graph comparison: a time axis below (date above time),
// a value axis with its unit, line or bar series, a legend on any side, rubber-band zoom with the
// left button (dragging up and left zooms out again), panning with the right button and a cross
// cursor that follows the mouse. Times are day counts; the chart keeps them as seconds of the
// Unix epoch for its date-time axis.
class TPowerQualityChart final : public QCustomPlot {
    Q_OBJECT
public:
    enum class Unit { Percent, Kilowatt, KilowattHour, Volt };

    TPowerQualityChart(Unit unit, QWidget* parent = nullptr);

    Unit ValueUnit() const { return m_unit; }

    // Fonts, time format, axis titles (translated); the series stay.
    void SetupAxes();
    // Removes every series.
    void ClearSeries();
    QCPGraph* AddLineSeries(const TPowerSeries& series);
    // Bars `width` days wide, centred on the series' times; bars of different series overlap.
    // A series that holds each value until the next point (a supply state, say).
    QCPGraph* AddStairSeries(const TPowerSeries& series);
    // Takes a series out of the chart and frees it.
    void RemoveSeries(QCPAbstractPlottable* series);
    QCPBars* AddBarSeries(const TPowerSeries& series, double width);
    // Shows or hides a series (and its legend entry).
    void SetSeriesShown(QCPAbstractPlottable* series, bool shown);
    // The legend lists series from the last added to the first.
    void SetLegendReversed(bool reversed);
    void SetLegendShown(bool shown);
    void SetLegendSide(Qt::Edge side);
    Qt::Edge LegendSide() const { return m_legendSide; }
    // Moves the last series to the first place of the drawing order (overlapping bars).
    void RotateSeriesOrder();

    // The 3D view: the plotting rectangle gains a depth, each shown series stands on a depth row
    // of its own (the last one drawn in front) and bars are drawn as boxes. Off by default.
    void SetView3D(bool on);
    bool View3D() const { return m_view3D; }
    // The 3D offsets in pixels: the back wall lies this far right of and above the plotting
    // rectangle; 0 in 2D.
    int Depth3D() const;
    // Depth rows (the shown series) and the row of one series, 0 being the front; -1 when hidden.
    int DepthRows() const;
    int DepthRowOf(const QCPAbstractPlottable* series) const;
    std::vector<QCPAbstractPlottable*> SeriesInOrder() const { return m_order; }

    // The value axis around one series (1 below its lowest, 2 above its highest value) and the time
    // axis over every shown series.
    void FitSeries(QCPAbstractPlottable* series);
    void FitTimeAxis();
    // Both axes around every shown series; nothing without one.
    void ZoomOut();

    TAxisRange TimeRange() const;  // days
    void SetTimeRange(const TAxisRange& range);
    TAxisRange ValueRange() const;
    // The time (days) at a horizontal pixel position.
    double TimeAt(int x) const;
    // The plotting rectangle.
    QRect PlotRect() const;

    // The cross cursor: drawn while on and the mouse is over the plotting rectangle.
    void SetCrossCursor(bool on);
    bool CrossCursor() const { return m_crossCursor; }
    void SetCrossCursorColour(const QColor& colour) { m_crossColour = colour; }
    QPoint CrossCursorPos{-1, -1};

    // Draws the chart with its current axes, series and legend into `target`, which takes this
    // chart's settings, series and ranges (the hidden chart that reports draw from).
    void CopyTo(TPowerQualityChart& target) const;

    static double ToKey(double days);
    static double ToDays(double key);

signals:
    void Zoomed();       // the user zoomed in with the rubber band
    void UndoZoomed();   // the user dragged up and left: zoomed out
    void Scrolled();     // the user panned with the right button
    void CursorMoved(QPoint position);  // over the plotting rectangle, with the cross cursor on

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // While the chart is not shown (a tab not chosen, a window hidden) it keeps no paint buffers,
    // which take a picture of the chart's size each: a replot lays the chart out as ever and lets
    // its buffers go after it. The chart replots as it is shown. Pictures for reports are drawn
    // apart from these buffers.
    void holdBuffers(bool hold);
    // After the series changed: the legend, and the time labels, which an empty chart has none of.
    void rebuildLegend();
    void refillLegend();
    // Room above and right of the plotting rectangle for the depth, and the grid that 3D draws
    // on its walls instead.
    void updateDepth();
    // The legend's columns (above or below the chart) or rows (beside it) as the chart's size
    // holds them, and a smaller font for a legend that would still take much of the chart.
    void fitLegend();
    bool seriesExtent(const QCPAbstractPlottable* series, QCPRange& keys, QCPRange& values) const;

    Unit m_unit;
    bool m_view3D = false;
    int m_depth = 0;  // Depth3D, set for the size and series of the next drawing
    std::vector<QCPAbstractPlottable*> m_order;  // series as added (the legend's order)
    bool m_legendReversed = false;
    bool m_legendShown = true;
    Qt::Edge m_legendSide = Qt::TopEdge;
    QCPLayoutGrid* m_legendHolder = nullptr;  // the legend's cell beside the plotting rectangle
    bool m_crossCursor = true;
    QColor m_crossColour = Qt::green;
    QRubberBand* m_band = nullptr;
    QPoint m_bandStart;
    bool m_panning = false;
    QPoint m_panStart;
    QCPRange m_panKeys;
    QCPRange m_panValues;
    bool m_buffersHeld = false;
};
