/*
 * Sets up the toolbar, chart and scroll bar of a power quality tab and keeps the chart's time axis
 * and the bar in step. A move of the bar goes through scrollChanged to the chart; a zoom or pan in
 * the chart comes back as a signal that moves the bar. ScrollSyncGuard is raised around the second
 * path so that it does not start the first. The tab fills the chart with series, calls SetupChart
 * and SetupTimeScrollBar after that data is known, and may set ReadOut to follow the cursor.
 */
#include "viewer/ui/PowerQualityPage.h"

#include "common/Messages.h"
#include "common/SystemSettings.h"
#include "common/Translation.h"
#include "platform/Rounding.h"
#include "viewer/ChildState.h"
#include "viewer/PowerSeries.h"
#include "viewer/ui/RecordingWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QString T(const char* text)
{
    return Translate(text);
}

}  // namespace

QString ZoomHelpText()
{
    return T("To Zoom In, select the Top-Left of the area you wish to Zoom In on in the Graph by Left-Clicking and "
             "Holding using the mouse.  Then move the mouse cursor to the Bottom-Right of the area you wish to Zoom "
             "In on and release the Left mouse button.")
         + QStringLiteral("\n\n")
         + T("To Zoom Out, either press the Zoom Out button or select a point on the graph and Left-Click and Hold "
             "using the mouse.  Then move the mouse up and left and release the Left mouse button.")
         + QStringLiteral("\n\n") + T("To Pan the Graph View, hold down the Right mouse button and move the mouse accordingly.");
}

TPowerQualityPage::TPowerQualityPage(TFormChild& child, QWidget* page, const QString& name, const QString& chartName,
                                     const QString& scrollName, TPowerQualityChart::Unit unit)
    : QObject(page), Page(page), m_child(child)
{
    // The page must come with its QVBoxLayout already set; toolbar, chart and scroll bar are added
    // to it in that order.
    Layout = qobject_cast<QVBoxLayout*>(page->layout());
    Toolbar = new QToolBar(page);
    Toolbar->setObjectName(QStringLiteral("tb") + name);
    Toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    Layout->addWidget(Toolbar);

    auto item = [&](const char* suffix, const char* text, bool checkable) {
        QAction* action = Toolbar->addAction(T(text));
        action->setObjectName(QStringLiteral("tbi") + name + QString::fromLatin1(suffix));
        action->setCheckable(checkable);
        return action;
    };
    CrossCursorItem = item("CrossCursor", TEXT_NOOP("Cross Cursor"), true);
    // Ticked before the toggled signal is connected further down, so no handler runs while Chart
    // is still null; the chart's own flag starts as true as well.
    CrossCursorItem->setChecked(true);
    ZoomOutItem = item("ZoomOut", TEXT_NOOP("Zoom Out"), false);
    ZoomInItem = item("ZoomIn", TEXT_NOOP("Zoom In"), false);
    ShowLegendItem = item("ShowLegend", TEXT_NOOP("Show Legend"), true);
    ShowLegendItem->setChecked(true);

    auto* legendMenu = new QMenu(T("Legend Position"), page);
    m_legendGroup = new QActionGroup(this);
    // The two arrays run in parallel and give LegendItems its order. The object name comes from
    // the untranslated text without its ampersand, so "&Top" on the Power tab gives
    // tbiPowerLegendTop in every language.
    const char* sides[] = {TEXT_NOOP("&Top"), TEXT_NOOP("&Bottom"), TEXT_NOOP("&Left"), TEXT_NOOP("&Right")};
    const Qt::Edge edges[] = {Qt::TopEdge, Qt::BottomEdge, Qt::LeftEdge, Qt::RightEdge};
    for (std::size_t i = 0; i < LegendItems.size(); ++i) {
        QAction* action = legendMenu->addAction(T(sides[i]));
        action->setObjectName(QStringLiteral("tbi") + name + QStringLiteral("Legend")
                              + QString::fromLatin1(sides[i]).remove(QLatin1Char('&')));
        action->setCheckable(true);
        m_legendGroup->addAction(action);
        const Qt::Edge edge = edges[i];
        connect(action, &QAction::triggered, this, [this, edge] { Chart->SetLegendSide(edge); });
        LegendItems[i] = action;
    }
    // Top matches the side the chart starts with. setChecked does not emit triggered, so the chart
    // is not told.
    LegendItems[0]->setChecked(true);
    QAction* legendItem = Toolbar->addAction(T("Legend Position"));
    legendItem->setObjectName(QStringLiteral("tbi") + name + QStringLiteral("LegendPosition"));
    legendItem->setMenu(legendMenu);
    // Without InstantPopup a tool button opens its menu only after the mouse has been held down
    // for a while.
    if (auto* button = qobject_cast<QToolButton*>(Toolbar->widgetForAction(legendItem)))
        button->setPopupMode(QToolButton::InstantPopup);

    Chart = new TPowerQualityChart(unit, page);
    Chart->setObjectName(chartName);
    Chart->setMinimumHeight(200);
    Chart->SetCrossCursorColour(ColorFromTColor(ViewerSettings().Vertical_Lines));
    Layout->addWidget(Chart, 1);
    ScrollBar = new QScrollBar(Qt::Horizontal, page);
    ScrollBar->setObjectName(scrollName);
    // An empty range leaves the bar nowhere to go until SetupTimeScrollBar gives it the times of a
    // series.
    ScrollBar->setRange(0, 0);
    Layout->addWidget(ScrollBar);

    connect(CrossCursorItem, &QAction::toggled, this, [this](bool on) { Chart->SetCrossCursor(on); });
    connect(ZoomOutItem, &QAction::triggered, this, [this] {
        Chart->ZoomOut();
        ScrollBar->setValue(ScrollBar->minimum());
    });
    connect(ZoomInItem, &QAction::triggered, this, [this] { ShowMessageDlg(ZoomHelpText(), &m_child); });
    connect(ShowLegendItem, &QAction::toggled, this, [this](bool on) { Chart->SetLegendShown(on); });
    connect(ScrollBar, &QScrollBar::valueChanged, this, &TPowerQualityPage::scrollChanged);
    // The chart has moved already and the bar only follows. Without the guard scrollChanged would
    // set the axis again from the bar's whole minutes and shift the range the user has just
    // chosen.
    connect(Chart, &TPowerQualityChart::Zoomed, this, [this] {
        ScrollSyncGuard = true;
        SyncTimeScrollBar();
        ScrollSyncGuard = false;
    });
    connect(Chart, &TPowerQualityChart::UndoZoomed, this, [this] {
        ScrollSyncGuard = true;
        ScrollBar->setValue(ScrollBar->minimum());
        ScrollSyncGuard = false;
    });
    connect(Chart, &TPowerQualityChart::Scrolled, this, [this] {
        ScrollSyncGuard = true;
        SyncTimeScrollBar();
        ScrollSyncGuard = false;
    });
    // ReadOut is assigned after construction, if at all, and calling an empty std::function
    // throws.
    connect(Chart, &TPowerQualityChart::CursorMoved, this, [this](QPoint pos) {
        if (ReadOut)
            ReadOut(pos);
    });
}

TPowerQualityPage::~TPowerQualityPage() = default;

void TPowerQualityPage::SetupChart()
{
    // The report chart is made once and has no parent; the unique_ptr owns it. Later calls only
    // set up the axes of both charts again.
    if (!ReportChart) {
        ReportChart = std::make_unique<TPowerQualityChart>(Chart->ValueUnit());
        ReportChart->setAttribute(Qt::WA_DontShowOnScreen);
    }
    Chart->SetupAxes();
    ReportChart->SetupAxes();
}

void TPowerQualityPage::SetupTimeScrollBar(const TPowerSeries& series)
{
    if (series.Times.empty())
        return;
    // The times need not be sorted. An empty series has returned above, as there would be nothing
    // to dereference.
    const auto [first, last] = std::minmax_element(series.Times.begin(), series.Times.end());
    const TTimeScrollBar bar = TimeScrollBarFor(*first, *last);
    ScrollSyncGuard = true;
    // The old position is read before the range changes: 900 in a new range of 0 to 600 becomes
    // 600. setRange and setValue can both emit valueChanged, hence the guard around them.
    const int position = std::clamp(ScrollBar->value(), bar.Min, bar.Max);
    ScrollBar->setRange(bar.Min, bar.Max);
    ScrollBar->setSingleStep(bar.SmallStep);
    ScrollBar->setPageStep(bar.LargeStep);
    ScrollBar->setValue(position);
    ScrollSyncGuard = false;
}

void TPowerQualityPage::SyncTimeScrollBar()
{
    // The bar counts whole minutes: a range starting at day 0.5003 is minute 720.432 and gives
    // 720. The callers in the constructor hold ScrollSyncGuard during this call.
    ScrollBar->setValue(RoundHalfEven(DaysToMinutes(Chart->TimeRange().Low)));
}

void TPowerQualityPage::scrollChanged(int position)
{
    if (ScrollSyncGuard)
        return;
    Chart->SetTimeRange(ScrolledTimeAxis(position, Chart->TimeRange()));
}

void TPowerQualityPage::Disable()
{
    // Pointers to the chart's series are of no use after this, so a tab drops its own first.
    // Controls the tab added below the scroll bar stay enabled, which lets the user change values
    // and refresh again.
    Chart->ClearSeries();
    Chart->setEnabled(false);
    Toolbar->setEnabled(false);
    ScrollBar->setEnabled(false);
    Chart->replot(QCustomPlot::rpQueuedReplot);
}

void TPowerQualityPage::Enable()
{
    Chart->setEnabled(true);
    Toolbar->setEnabled(true);
    ScrollBar->setEnabled(true);
}

bool TPowerQualityPage::IsEnabled() const
{
    return Chart->isEnabled();
}

QImage TPowerQualityPage::RenderReportImage(const QSize& size)
{
    if (!ReportChart)
        SetupChart();
    ReportChart->resize(size);
    Chart->CopyTo(*ReportChart);
    // toPixmap draws without showing the widget. RGB888 has three bytes per pixel and no alpha
    // channel.
    return ReportChart->toPixmap(size.width(), size.height()).toImage().convertToFormat(QImage::Format_RGB888);
}
