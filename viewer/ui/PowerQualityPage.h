#pragma once

#include "viewer/ui/PowerQualityChart.h"

#include <QImage>
#include <QObject>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QActionGroup;
class QLabel;
class QScrollBar;
class QToolBar;
class QVBoxLayout;
class QWidget;
class TFormChild;
struct TPowerSeries;

// What the Voltage Unbalance, Power and Energy tabs share: the chart with its time scroll bar, the
// toolbar items Cross Cursor, Zoom Out, Zoom In, Show Legend and Legend Position, and the hidden
// chart that reports draw from. Control names follow the tab: `name` "Unbalance" gives
// tbiUnbalanceCrossCursor and so on.
class TPowerQualityPage final : public QObject {
public:
    TPowerQualityPage(TFormChild& child, QWidget* page, const QString& name, const QString& chartName,
                      const QString& scrollName, TPowerQualityChart::Unit unit);
    ~TPowerQualityPage() override;

    // The axis set-up: makes the report chart and sets fonts, formats and titles.
    void SetupChart();
    // The scroll bar over the series' times (minutes), keeping its position within them.
    void SetupTimeScrollBar(const TPowerSeries& series);
    // The bar's position from the time axis, while the bar's own change is held back.
    void SyncTimeScrollBar();
    // A tab whose recording has no data for it, or whose calculation failed.
    void Disable();
    void Enable();
    bool IsEnabled() const;

    // The chart as a report shows it: copied with its zoom and scroll into the hidden chart and
    // drawn at that size, legend shown.
    QImage RenderReportImage(const QSize& size);

    // Called with the mouse position while the cross cursor follows it; the tab fills its labels.
    std::function<void(QPoint)> ReadOut;

    QWidget* Page;
    QVBoxLayout* Layout = nullptr;  // toolbar, chart, scroll bar; the tab adds its own below
    QToolBar* Toolbar = nullptr;
    TPowerQualityChart* Chart = nullptr;
    QScrollBar* ScrollBar = nullptr;
    QAction* CrossCursorItem = nullptr;
    QAction* ZoomOutItem = nullptr;
    QAction* ZoomInItem = nullptr;
    QAction* ShowLegendItem = nullptr;
    std::array<QAction*, 4> LegendItems{};  // Top, Bottom, Left, Right
    std::unique_ptr<TPowerQualityChart> ReportChart;
    bool ScrollSyncGuard = false;

private:
    void scrollChanged(int position);

    TFormChild& m_child;
    QActionGroup* m_legendGroup = nullptr;
};

// The zoom help that every Zoom In item shows.
QString ZoomHelpText();
