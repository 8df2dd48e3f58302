/*
 * Lays the series of several recordings over each other on one chart, with a tree whose check
 * marks decide which are drawn. AddFile loads a recording into a TDataGraph, adds its series to
 * DataChart and appends it to Files; RebuildTree then makes one top node per file, in the order of
 * Files. The nodes hold bare pointers to those objects, so tree and Files have to change together.
 * A click runs through tvGraphClick to the series, the axes and the colours, with m_updatingTree
 * keeping the window's own check changes from counting as clicks. Through m_main the window
 * switches the main window's commands as it becomes active or inactive.
 */
#include "viewer/ui/GraphComparisonWindow.h"

#include "common/AppContext.h"
#include "common/MainWindowHub.h"
#include "common/Messages.h"
#include "common/Services.h"
#include "common/Translation.h"
#include "common/Utility.h"
#include "common/WaitCursor.h"
#include "logger/Varilogger.h"
#include "reports/GraphComparisonReport.h"
#include "viewer/GraphComparison.h"
#include "viewer/ui/PowerQualityChart.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

QString T(const char* text)
{
    return Translate(text);
}

// What a tree node holds: a file node its TDataGraph, a series node its chart series.
constexpr int FileRole = Qt::UserRole;
// A node carries just one of the two roles. The other reads back as null, which is how a click
// tells a file from a series.
constexpr int SeriesRole = Qt::UserRole + 1;

// Indexed like TDataGraph::LineSeries. The texts are only marked for translation here and
// translated when a node is made.
const char* const LineToLineCaptions[3] = {TEXT_NOOP("L1 -> L2"), TEXT_NOOP("L2 -> L3"), TEXT_NOOP("L3 -> L1")};

// Every series of a file that exists, in the order avg, min, max per slot, then line to line.
template <typename Fn>
void forEachSeries(const TDataGraph& file, Fn fn)
{
    // Slots a file does not use stay null and are skipped; an interruption file, for instance,
    // fills AvgSeries[0] alone.
    for (std::size_t slot = 0; slot < 6; ++slot)
        for (QCPGraph* series : {file.AvgSeries[slot], file.MinSeries[slot], file.MaxSeries[slot]})
            if (series)
                fn(series);
    for (QCPGraph* series : file.LineSeries)
        if (series)
            fn(series);
}

// Plain text, so that whatever a recording holds is shown as written and not read as markup.
QLabel* detailLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QPlainTextEdit* detailMemo(QWidget* parent, const char* name, int lines)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setReadOnly(true);
    // High enough for the given number of lines plus 10 pixels: 3 lines of 15 pixels make 55.
    memo->setFixedHeight(memo->fontMetrics().lineSpacing() * lines + 10);
    return memo;
}

QLabel* header(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("background: #3a6ea5; color: white; font-weight: bold; padding: 2px;"));
    return label;
}

}  // namespace

// --- TDataGraph ------------------------------------------------------------------------------------

TDataGraph::TDataGraph(TPowerQualityChart* chart) : Chart(chart) {}

// Takes the file's series off the chart, so dropping the object is all it takes to close a file.
// The chart has to outlive it.
TDataGraph::~TDataGraph()
{
    if (!Chart)
        return;
    forEachSeries(*this, [this](QCPGraph* series) { Chart->RemoveSeries(series); });
}

// --- The window ------------------------------------------------------------------------------------

TfrmMultiGraph::TfrmMultiGraph(TMainWindowHub* owner) : QWidget(nullptr), m_main(owner)
{
    setObjectName(QStringLiteral("frmMultiGraph"));
    setWindowTitle(T("Compare Multiple Graphs"));

    DataChart = new TPowerQualityChart(TPowerQualityChart::Unit::Volt, this);
    DataChart->setObjectName(QStringLiteral("DataChart"));
    DataChart->setBackground(QColor(227, 238, 255));
    DataChart->setMinimumSize(320, 240);
    // Undoing a zoom fits the axes to the visible series again.
    connect(DataChart, &TPowerQualityChart::UndoZoomed, this, [this] { ZoomOut(); });
    // Until a file is added the chart shows today, at mains voltages.
    const AppContext& context = AppContext::current();
    // Rounding down cuts off the time of day: 45000.6 becomes 45000, and the axis runs from that
    // midnight to the next. The context's clock is used if there is one, otherwise the system's.
    const double today = std::floor(context.clock ? context.clock->now() : AppContext::systemClock().now());
    DataChart->SetTimeRange({today, today + 1});
    DataChart->yAxis->setRange(0, 250);
    // The report draws from its own chart, so that sizing it for the page leaves this one alone.
    PrintChart = std::make_unique<TPowerQualityChart>(TPowerQualityChart::Unit::Volt);
    PrintChart->setBackground(Qt::white);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(DataChart);
    splitter->addWidget(createSidePanel());
    // With stretch 1 against 0, extra width goes to the chart and the side panel keeps its size.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    splitter->setSizes({900, 260});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
    resize(1100, 640);

    // The file dialog follows once the window is on screen.
    tmrShowOpen = new QTimer(this);
    tmrShowOpen->setSingleShot(true);
    tmrShowOpen->setInterval(10);
    connect(tmrShowOpen, &QTimer::timeout, this, &TfrmMultiGraph::tmrShowOpenTimer);
    tmrShowOpen->start();
}

TfrmMultiGraph::~TfrmMultiGraph()
{
    // The series go before the chart that holds them.
    Files.clear();
}

QWidget* TfrmMultiGraph::createSidePanel()
{
    auto* panel = new QWidget(this);
    auto* box = new QVBoxLayout(panel);
    box->setContentsMargins(2, 2, 2, 2);
    box->addWidget(header(panel, T("  Opened Files")));

    auto* bar = new QToolBar(panel);
    bar->setObjectName(QStringLiteral("tbFiles"));
    bar->setIconSize(QSize(16, 16));
    // Icons only, so that every command fits the narrow panel; each names itself in its tool tip.
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Makes one toolbar command; its text serves as the tool tip as well. The callers pass
    // untranslated texts marked with TEXT_NOOP, and T translates them here.
    auto action = [&](const char* name, const char* text, void (TfrmMultiGraph::*slot)()) {
        QAction* a = bar->addAction(T(text));
        a->setObjectName(QString::fromLatin1(name));
        a->setToolTip(T(text));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    tbiOpenFile = action("tbiOpenFile", TEXT_NOOP("Open Files for Comparison"), &TfrmMultiGraph::tbiOpenFileClick);
    tbiOpenFile->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    tbiDelete = action("tbiDelete", TEXT_NOOP("Close Highlighted File"), &TfrmMultiGraph::tbiDeleteClick);
    tbiDelete->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    tbiReset = action("tbiReset", TEXT_NOOP("Close All Files"), &TfrmMultiGraph::tbiResetClick);
    tbiReset->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    tbiZoomOut = action("tbiZoomOut", TEXT_NOOP("Zoom Out"), &TfrmMultiGraph::tbiZoomOutClick);
    tbiZoomOut->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    tbiShowLegend = action("tbiShowLegend", TEXT_NOOP("Show Legend"), &TfrmMultiGraph::tbiShowLegendClick);
    tbiShowLegend->setCheckable(true);
    tbiShowLegend->setChecked(true);
    tbiShowLegend->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));

    auto* positions = new QMenu(T("Legend Position"), panel);
    positions->setObjectName(QStringLiteral("mnuLegendPosition"));
    // An action group is exclusive by default, so checking one position unchecks the one before.
    auto* group = new QActionGroup(positions);
    auto position = [&](const char* name, const char* text, void (TfrmMultiGraph::*slot)()) {
        QAction* a = positions->addAction(T(text));
        a->setObjectName(QString::fromLatin1(name));
        a->setCheckable(true);
        group->addAction(a);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    tbiLegendTop = position("tbiLegendTop", TEXT_NOOP("&Top"), &TfrmMultiGraph::tbiLegendTopClick);
    tbiLegendBottom = position("tbiLegendBottom", TEXT_NOOP("&Bottom"), &TfrmMultiGraph::tbiLegendBottomClick);
    tbiLegendLeft = position("tbiLegendLeft", TEXT_NOOP("&Left"), &TfrmMultiGraph::tbiLegendLeftClick);
    tbiLegendRight = position("tbiLegendRight", TEXT_NOOP("&Right"), &TfrmMultiGraph::tbiLegendRightClick);
    tbiLegendTop->setChecked(true);
    auto* positionButton = new QToolButton(bar);
    positionButton->setText(T("Legend Position"));
    positionButton->setToolTip(T("Legend Position"));
    positionButton->setMenu(positions);
    positionButton->setPopupMode(QToolButton::InstantPopup);
    positionButton->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    bar->addWidget(positionButton);
    box->addWidget(bar);

    tvGraph = new QTreeWidget(panel);
    tvGraph->setObjectName(QStringLiteral("tvGraph"));
    tvGraph->setHeaderHidden(true);
    tvGraph->setColumnCount(1);
    // itemChanged comes for any change of a node's data, also one made by the code. A click on a
    // check box sends itemClicked too, so tvGraphClick can run twice for it and must come to the
    // same result the second time.
    connect(tvGraph, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int) { itemCheckChanged(item); });
    connect(tvGraph, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
        tvGraph->setCurrentItem(item);
        tvGraphClick();
    });
    box->addWidget(tvGraph, 1);

    box->addWidget(header(panel, T("  Details")));
    auto* details = new QWidget(panel);
    auto* form = new QFormLayout(details);
    form->setContentsMargins(2, 2, 2, 2);
    form->addRow(T("Filename:"), memFilename = detailMemo(details, "memFilename", 3));
    form->addRow(T("Serial No:"), lblSerialNo = detailLabel(details, "lblSerialNo"));
    form->addRow(T("Model No:"), lblVLType = detailLabel(details, "lblVLType"));
    form->addRow(T("Name:"), lblName = detailLabel(details, "lblName"));
    form->addRow(T("Phone No:"), lblPhoneNo = detailLabel(details, "lblPhoneNo"));
    form->addRow(T("Ref No:"), lblRefNo = detailLabel(details, "lblRefNo"));
    form->addRow(T("Address:"), memAddress = detailMemo(details, "memAddress", 5));
    box->addWidget(details);
    return panel;
}

// --- Lifecycle -------------------------------------------------------------------------------------

void TfrmMultiGraph::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Looked for here and not in the constructor, because the window has no parent until it has
    // been put into an MDI subwindow.
    watchSubWindow();
    // A window can be shown many times; its first setup runs once.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TfrmMultiGraph::FormShow()
{
    DataChart->SetupAxes();
    DataChart->replot(QCustomPlot::rpQueuedReplot);
    ClearFileDetails();
}

void TfrmMultiGraph::watchSubWindow()
{
    auto* window = qobject_cast<QMdiSubWindow*>(parentWidget());
    // One connection is enough. Without m_watching, each showing would add another.
    if (m_watching || !window)
        return;
    m_watching = true;
    connect(window, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates, Qt::WindowStates state) {
        // The signal also comes for changes such as maximising. Comparing with m_active lets only
        // a real gain or loss of activation through.
        const bool active = state.testFlag(Qt::WindowActive);
        if (active && !m_active)
            FormActivate();
        else if (!active && m_active)
            FormDeactivate();
    });
}

// Turns on the comparison reports and turns off the export and open commands while this window is
// in front. m_active is kept up to date even without a main window.
void TfrmMultiGraph::FormActivate()
{
    m_active = true;
    if (!m_main)
        return;
    m_main->ConfigureReportsForCompareGraphs();
    m_main->EnableExportCommands(false);
    m_main->EnableOpenCommands(false);
    m_main->ShowFileInformation(false, nullptr);
}

// Gives the open commands back and turns the reports off. The export commands stay off in both
// directions.
void TfrmMultiGraph::FormDeactivate()
{
    m_active = false;
    if (!m_main)
        return;
    m_main->DisableReports();
    m_main->EnableExportCommands(false);
    m_main->EnableOpenCommands(true);
    m_main->ShowFileInformation(false, nullptr);
}

void TfrmMultiGraph::closeEvent(QCloseEvent* event)
{
    // A window closed within the timer's 10 milliseconds must not bring up the file dialog any
    // more.
    tmrShowOpen->stop();
    Files.clear();
    tvGraph->clear();
    // From here on a loss of activation is ignored by watchSubWindow's handler, so the commands
    // are put right below.
    m_active = false;
    if (m_main) {
        m_main->EnableOpenCommands(true);
        m_main->EnableFileCommands(false);
        m_main->DisableReports();
        m_main->ShowFileInformation(false, nullptr);
    }
    QWidget::closeEvent(event);
}

void TfrmMultiGraph::tmrShowOpenTimer()
{
    tmrShowOpen->stop();
    tbiOpenFileClick();
}

// --- Opening files ---------------------------------------------------------------------------------

void TfrmMultiGraph::tbiOpenFileClick()
{
    const QString maximum = T("You have already opened the maximum number of 6 files to compare.  Please close down a "
                              "file and try again.");
    // Checked before the dialog, so the user does not choose files that cannot be added.
    if (Files.size() >= static_cast<std::size_t>(MaxComparedFiles)) {
        ShowMessageDlg(maximum, this);
        return;
    }
    AppContext& context = AppContext::current();
    QStringList paths;
    // Without a dialog service the list of paths stays empty and no file is added.
    if (context.fileDialogs) {
        const QString filter = T("Quorvane Files") + QStringLiteral(" (*.vld *.itd);;") + T("Varilog Files")
                               + QStringLiteral(" (*.vld);;") + T("Interruption Logger Files")
                               + QStringLiteral(" (*.itd)");
        paths = context.fileDialogs->getOpenFileNames(this, T("Open Multiple Graphs for Comparison"),
                                                      context.DefaultDirectory, filter);
    }
    for (const QString& path : paths) {
        // Checked again for each path, because only a file that loads takes a place. With a limit
        // of 6, 4 files open and 3 good ones chosen, two are added and the third brings the
        // message.
        if (Files.size() + 1 > static_cast<std::size_t>(MaxComparedFiles)) {
            ShowMessageDlg(maximum, this);
            ZoomOut();
            return;
        }
        // The result is not needed: after a file that fails, the next path is still tried.
        AddFile(path);
    }
    // AddFile leaves the value axis fitted to one series; this fits both axes to all visible ones.
    ZoomOut();
    // RebuildTree empties the tree and the current item goes with it, so the first file is chosen
    // to give the details something to show.
    if (tvGraph->topLevelItemCount() > 0 && !tvGraph->currentItem()) {
        tvGraph->setCurrentItem(tvGraph->topLevelItem(0));
        showSelectedDetails();
    }
}

bool TfrmMultiGraph::AddFile(const QString& FileName)
{
    // Owns the file until it moves into Files. Every early return and every exception destroys it,
    // which also takes the series added so far off the chart.
    auto holder = std::make_unique<TDataGraph>(DataChart);
    WaitCursor cursor;
    try {
        holder->Recording = std::make_unique<TVarilog>();
        TVarilog& r = *holder->Recording;
        // A file that did not load completely is never shown half read: the loader has said why,
        // or the one message for a file whose content does not convert is shown here.
        const TLoadResult loaded = r.LoadRecording(FileName);
        if (loaded == TLoadResult::InvalidContent) {
            // The wait cursor is ended before each message, so that the user answers it with the
            // normal pointer.
            cursor.reset();
            MessageDlgEx(T("Problem reading file - may not be valid."), MsgIcon::Error, MsgButtons::OK, this);
            return false;
        }
        // A file that names no logger goes on to the check of its type, which refuses it.
        if (loaded != TLoadResult::Loaded && loaded != TLoadResult::NoUnitID)
            return false;
        // The tree caption and the details read the name from the recording, so it is stored
        // there.
        r.FileName = FileName;
        switch (ComparisonKindOf(r.GetLoggerType())) {
        case TComparisonKind::Unrecognised:
            cursor.reset();
            MessageDlgEx(T("The selected file is not from an Pellmor Logger and cannot be used with Quorvane.  Please "
                           "contact your local distributor or Pellmor Ltd. for more information."),
                         MsgIcon::Warning, MsgButtons::OK, this);
            return false;
        case TComparisonKind::NotComparable:
            cursor.reset();
            MessageDlgEx(T("The selected file cannot be used with the Compare Multiple Graphs function.  Please ensure "
                           "you have the latest version of Quorvane."),
                         MsgIcon::Warning, MsgButtons::OK, this);
            return false;
        case TComparisonKind::Channels:
        case TComparisonKind::Interruption:
            break;
        }
        const TComparedFile series = ComparedFileSeries(r, FileName);
        // Kept with the file, because the tree, the clicks and the colours treat an interruption
        // file as one single series in AvgSeries[0].
        holder->Interruption = series.Interruption;
        if (series.Interruption) {
            holder->AvgSeries[0] = addSeries(series.Stair, true);
            serLogAfterAdd(holder->AvgSeries[0]);
        }
        for (const TSlotSeries& slot : series.Slots) {
            // Slot numbers start at 1 and the arrays at 0, so slot 3 goes to index 2.
            const auto i = static_cast<std::size_t>(slot.Slot - 1);
            holder->SlotCaptions[i] = slot.Caption;
            holder->SlotUnitSuffixes[i] = slot.UnitSuffix;
            holder->AvgSeries[i] = addSeries(slot.Avg, false);
            serLogAfterAdd(holder->AvgSeries[i]);
            holder->MinSeries[i] = addSeries(slot.Min, false);
            serLogAfterAdd(holder->MinSeries[i]);
            holder->MaxSeries[i] = addSeries(slot.Max, false);
            serLogAfterAdd(holder->MaxSeries[i]);
        }
        // Bounded by both sizes, so neither array is read or written past its end.
        for (std::size_t k = 0; k < series.LineToLine.size() && k < holder->LineSeries.size(); ++k) {
            holder->LineSeries[k] = addSeries(series.LineToLine[k], false);
            serLogAfterAdd(holder->LineSeries[k]);
        }
        // Happens only once all series are in place, so Files never holds a half-built entry.
        // holder is empty afterwards.
        Files.push_back(std::move(holder));
        RebuildTree();
        return true;
    } catch (const std::exception& e) {
        cursor.reset();
        ShowMessageDlg(QString::fromLocal8Bit(e.what()), this);
        return false;
    }
}

QCPGraph* TfrmMultiGraph::addSeries(const TPowerSeries& series, bool stairs)
{
    // Works on a copy, as the given series is const. The colour goes by how many series the chart
    // holds already and is provisional: AssignSeriesColours chooses again once the tree is
    // rebuilt.
    TPowerSeries coloured = series;
    coloured.Colour = ChartSeriesColour(DataChart->plottableCount());
    return stairs ? DataChart->AddStairSeries(coloured) : DataChart->AddLineSeries(coloured);
}

// --- Axes ------------------------------------------------------------------------------------------

void TfrmMultiGraph::serLogAfterAdd(QCPGraph* Series)
{
    // The value axis is set from this series alone, so after several calls the last series with
    // data decides it. The time axis is fitted to all visible series.
    bool found = false;
    const QCPRange values = Series->getValueRange(found);
    // An empty series has no range and leaves the value axis as it is.
    if (found) {
        const TValueSpan range = AddedSeriesValueRange(values.lower, values.upper);
        DataChart->yAxis->setRange(range.Low, range.High);
    }
    FitTimeAxis();
}

void TfrmMultiGraph::FitTimeAxis()
{
    bool any = false;
    QCPRange all;
    for (int i = 0; i < DataChart->plottableCount(); ++i) {
        QCPAbstractPlottable* series = DataChart->plottable(i);
        bool found = false;
        const QCPRange keys = series->getKeyRange(found);
        // Hidden and empty series do not count towards the range.
        if (!series->visible() || !found)
            continue;
        // The first range is taken over as it is. A new QCPRange is 0 to 0, and expanding that
        // would drag the axis back to zero. After it, 10 to 20 expanded by 15 to 30 gives 10 to
        // 30.
        if (any)
            all.expand(keys);
        else
            all = keys;
        any = true;
    }
    if (!any)
        return;
    // The chart's keys are converted to days first, the unit SetTimeRange takes.
    const TValueSpan range = FittedTimeRange(TPowerQualityChart::ToDays(all.lower), TPowerQualityChart::ToDays(all.upper));
    DataChart->SetTimeRange({range.Low, range.High});
}

// Fits both axes to the visible series. Unlike FitTimeAxis it puts the keys on the axis
// unconverted, since they are already in the chart's own unit.
void TfrmMultiGraph::ZoomOut()
{
    bool any = false;
    QCPRange keys, values;
    for (int i = 0; i < DataChart->plottableCount(); ++i) {
        QCPAbstractPlottable* series = DataChart->plottable(i);
        bool foundKeys = false, foundValues = false;
        const QCPRange k = series->getKeyRange(foundKeys);
        const QCPRange v = series->getValueRange(foundValues);
        // A series counts only if it is visible and has both a time range and a value range.
        if (!series->visible() || !foundKeys || !foundValues)
            continue;
        if (any) {
            keys.expand(k);
            values.expand(v);
        } else {
            keys = k;
            values = v;
        }
        any = true;
    }
    // With nothing to show, the axes keep their ranges and no redraw is asked for here.
    if (!any)
        return;
    const TValueSpan range = ZoomOutValueRange(values.lower, values.upper);
    DataChart->yAxis->setRange(range.Low, range.High);
    // A single instant has no width: the axis stays as it was.
    if (keys.upper > keys.lower)
        DataChart->xAxis->setRange(keys);
    DataChart->replot(QCustomPlot::rpQueuedReplot);
}

void TfrmMultiGraph::tbiZoomOutClick()
{
    ZoomOut();
}

// --- Tree ------------------------------------------------------------------------------------------

TDataGraph* TfrmMultiGraph::fileOf(const QTreeWidgetItem* item)
{
    // A missing item, or one without this role, gives null, so callers can pass a series node or
    // nothing at all.
    return item ? static_cast<TDataGraph*>(item->data(0, FileRole).value<void*>()) : nullptr;
}

QCPGraph* TfrmMultiGraph::seriesOf(const QTreeWidgetItem* item)
{
    return item ? static_cast<QCPGraph*>(item->data(0, SeriesRole).value<void*>()) : nullptr;
}

// The node joins the tree as soon as it is created, so the calls below already send itemChanged.
// The caller has to hold m_updatingTree.
void TfrmMultiGraph::addSeriesNode(QTreeWidgetItem* parent, const QString& text, QCPGraph* series)
{
    auto* node = new QTreeWidgetItem(parent, {text});
    node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
    node->setData(0, SeriesRole, QVariant::fromValue(static_cast<void*>(series)));
    // The check mark starts from what the chart shows, so rebuilding the tree keeps the user's
    // choice of series.
    node->setCheckState(0, series->visible() ? Qt::Checked : Qt::Unchecked);
}

void TfrmMultiGraph::AddChannelNodes(QTreeWidgetItem* FileNode, TDataGraph& file, int slot)
{
    const auto i = static_cast<std::size_t>(slot);
    const QString& caption = file.SlotCaptions[i];
    const QString& unit = file.SlotUnitSuffixes[i];
    // Listed as min, avg, max, whereas forEachSeries goes avg, min, max.
    addSeriesNode(FileNode, caption + T("min") + unit, file.MinSeries[i]);
    addSeriesNode(FileNode, caption + T("avg") + unit, file.AvgSeries[i]);
    addSeriesNode(FileNode, caption + T("max") + unit, file.MaxSeries[i]);
}

void TfrmMultiGraph::RebuildTree()
{
    // Filling the tree changes check marks, and each would otherwise run tvGraphClick on a
    // half-built tree.
    m_updatingTree = true;
    tvGraph->clear();
    for (const auto& file : Files) {
        auto* node = new QTreeWidgetItem(tvGraph, {QFileInfo(file->Recording->FileName).fileName()});
        node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
        // Files holds its entries by unique_ptr, so this address stays good when the vector grows
        // and moves its pointers.
        node->setData(0, FileRole, QVariant::fromValue(static_cast<void*>(file.get())));
        node->setCheckState(0, file->Visible ? Qt::Checked : Qt::Unchecked);
        if (file->Interruption) {
            addSeriesNode(node, T("Lavg"), file->AvgSeries[0]);
            continue;
        }
        // Slots without an average series get no nodes.
        for (int slot = 0; slot < 6; ++slot)
            if (file->AvgSeries[static_cast<std::size_t>(slot)])
                AddChannelNodes(node, *file, slot);
        for (std::size_t k = 0; k < file->LineSeries.size(); ++k)
            if (file->LineSeries[k])
                addSeriesNode(node, T(LineToLineCaptions[k]) + QStringLiteral(" - ") + T("Lavg"), file->LineSeries[k]);
    }
    tvGraph->expandAll();
    m_updatingTree = false;
    AssignSeriesColours();
}

void TfrmMultiGraph::itemCheckChanged(QTreeWidgetItem* item)
{
    // Only a check mark the user changed runs the click; the window's own changes do not.
    if (m_updatingTree)
        return;
    // tvGraphClick works on the current item, so the changed one has to become current first.
    tvGraph->setCurrentItem(item);
    tvGraphClick();
}

void TfrmMultiGraph::setSeriesShown(QCPGraph* series, bool shown)
{
    // Null slots are accepted, and a series already in the wanted state is left alone.
    if (series && series->visible() != shown)
        DataChart->SetSeriesShown(series, shown);
}

// Applies the current node's check mark to the chart. A file node switches its series as a group,
// a series node switches itself and keeps its file's mark in line; axes, details and colours
// follow.
void TfrmMultiGraph::tvGraphClick()
{
    // A second click cannot enter while the first is handled (the check marks set below would
    // otherwise run it again).
    if (m_updatingTree || tvGraph->topLevelItemCount() == 0)
        return;
    QTreeWidgetItem* item = tvGraph->currentItem();
    if (!item || (!fileOf(item) && !seriesOf(item)))
        return;
    m_updatingTree = true;
    if (TDataGraph* file = fileOf(item)) {
        const bool checked = item->checkState(0) == Qt::Checked;
        bool anyChild = false;
        for (int c = 0; c < item->childCount(); ++c)
            anyChild = anyChild || item->child(c)->checkState(0) == Qt::Checked;
        // A checked file with a checked series is left alone, so clicking the name of a shown file
        // does not reset its selection. Otherwise the file is switched as a whole: on shows the
        // averages and the line-to-line series but no minimum or maximum, off hides everything. A
        // file with three channels comes back with 3 of its 9 channel nodes checked.
        if (!(checked && anyChild)) {
            file->Visible = checked;
            if (file->Interruption) {
                setSeriesShown(file->AvgSeries[0], checked);
            } else {
                for (std::size_t slot = 0; slot < 6; ++slot) {
                    setSeriesShown(file->AvgSeries[slot], checked);
                    setSeriesShown(file->MinSeries[slot], false);
                    setSeriesShown(file->MaxSeries[slot], false);
                }
                for (QCPGraph* series : file->LineSeries)
                    setSeriesShown(series, checked);
            }
            // The marks are taken from the series before SyncSeriesWithTree runs. That call works
            // the other way round and would bring the old marks back if it came first.
            for (int c = 0; c < item->childCount(); ++c) {
                QTreeWidgetItem* child = item->child(c);
                const QCPGraph* series = seriesOf(child);
                child->setCheckState(0, series && series->visible() ? Qt::Checked : Qt::Unchecked);
            }
            SyncSeriesWithTree();
            ZoomOut();
        }
    } else if (QCPGraph* series = seriesOf(item)) {
        QTreeWidgetItem* parent = item->parent();
        TDataGraph* file = fileOf(parent);
        // Showing one series is enough to mark its file as shown.
        if (item->checkState(0) == Qt::Checked) {
            setSeriesShown(series, true);
            if (parent)
                parent->setCheckState(0, Qt::Checked);
            if (file)
                file->Visible = true;
        } else {
            setSeriesShown(series, false);
            // The file loses its mark only when this was its last checked series.
            bool anyChecked = false;
            for (int c = 0; parent && c < parent->childCount(); ++c)
                anyChecked = anyChecked || parent->child(c)->checkState(0) == Qt::Checked;
            if (parent && !anyChecked) {
                parent->setCheckState(0, Qt::Unchecked);
                if (file)
                    file->Visible = false;
            }
        }
        SyncSeriesWithTree();
        ZoomOut();
    }
    m_updatingTree = false;
    showSelectedDetails();
    AssignSeriesColours();
}

void TfrmMultiGraph::SyncSeriesWithTree()
{
    // tvGraphClick calls this with the flag already set. Restoring the old value, and not plain
    // false, keeps the guard up for the rest of that click.
    const bool wasUpdating = m_updatingTree;
    m_updatingTree = true;
    for (int f = 0; f < tvGraph->topLevelItemCount(); ++f) {
        QTreeWidgetItem* node = tvGraph->topLevelItem(f);
        bool anyChecked = false;
        for (int c = 0; c < node->childCount(); ++c) {
            QTreeWidgetItem* child = node->child(c);
            const bool checked = child->checkState(0) == Qt::Checked;
            setSeriesShown(seriesOf(child), checked);
            anyChecked = anyChecked || checked;
        }
        // A file counts as visible exactly when at least one of its series is checked.
        node->setCheckState(0, anyChecked ? Qt::Checked : Qt::Unchecked);
        if (TDataGraph* file = fileOf(node))
            file->Visible = anyChecked;
    }
    m_updatingTree = wasUpdating;
}

// --- Colours ---------------------------------------------------------------------------------------

void TfrmMultiGraph::AssignSeriesColours()
{
    // Describes which series each file has, one entry per file in the order of Files, so that
    // ComparisonColours can share out the colours over all files together.
    std::vector<TComparedShape> shapes;
    for (const auto& file : Files) {
        TComparedShape shape;
        shape.Interruption = file->Interruption;
        // An interruption file also uses AvgSeries[0] but is described by its flag alone, so its
        // slots stay false.
        for (std::size_t slot = 0; slot < 6; ++slot)
            shape.Slots[slot] = !file->Interruption && file->AvgSeries[slot];
        shape.LineToLine = file->LineSeries[0] != nullptr;
        shapes.push_back(shape);
    }
    const std::vector<TComparisonColours> colours = ComparisonColours(shapes);
    // A negative index or a null series leaves the pen alone; otherwise only the colour changes
    // and the line keeps its width.
    const auto paint = [](QCPGraph* series, int index) {
        if (series && index >= 0)
            series->setPen(QPen(ComparisonColour(index), series->pen().widthF()));
    };
    for (std::size_t f = 0; f < Files.size(); ++f) {
        const TDataGraph& file = *Files[f];
        const TComparisonColours& c = colours[f];
        if (file.Interruption) {
            paint(file.AvgSeries[0], c.Stair);
            continue;
        }
        for (std::size_t slot = 0; slot < 6; ++slot) {
            paint(file.AvgSeries[slot], c.Slots[slot][0]);
            paint(file.MinSeries[slot], c.Slots[slot][1]);
            paint(file.MaxSeries[slot], c.Slots[slot][2]);
        }
        for (std::size_t k = 0; k < 3; ++k)
            paint(file.LineSeries[k], c.LineToLine[k]);
    }
    // Queued, so several requests in one pass of the event loop end in a single redraw.
    DataChart->replot(QCustomPlot::rpQueuedReplot);
}

// --- Details ---------------------------------------------------------------------------------------

void TfrmMultiGraph::ShowFileDetails(const TVarilog& r)
{
    memFilename->setPlainText(r.FileName);
    lblName->setText(r.GetName());
    QString a[5];
    r.GetAddress(a[0], a[1], a[2], a[3], a[4]);
    QString address;
    // Each of the five lines gets its line break, empty ones too, so every line keeps its place in
    // the memo.
    for (const QString& line : a)
        address += line + QLatin1Char('\n');
    memAddress->setPlainText(address);
    lblPhoneNo->setText(r.GetPhoneNo());
    lblRefNo->setText(r.GetRefNo());
    const QString unitId = r.UnitID;
    // Takes five characters from index 9: "ABCDEFGHIJKLMNOP" would give "JKLMN". An identifier of
    // nine characters or fewer gives an empty text.
    lblSerialNo->setText(unitId.mid(9, 5));
    int plugType = 0;
    const TLoggerType type = LoggerTypeFromSerialNo(unitId, plugType);
    const TModelInfo model = GetModelInfo(type, plugType, unitId);
    lblVLType->setText(model.ModelName + model.ModelSuffix);
}

void TfrmMultiGraph::ClearFileDetails()
{
    memFilename->clear();
    memAddress->clear();
    for (QLabel* label : {lblSerialNo, lblVLType, lblName, lblPhoneNo, lblRefNo})
        label->clear();
}

void TfrmMultiGraph::showSelectedDetails()
{
    // A series node shows the details of its file, so the step goes up to the parent. Without a
    // current item fileOf gives null and the details are cleared.
    QTreeWidgetItem* item = tvGraph->currentItem();
    if (item && item->parent())
        item = item->parent();
    const TDataGraph* file = fileOf(item);
    if (file && file->Recording)
        ShowFileDetails(*file->Recording);
    else
        ClearFileDetails();
}

// --- Closing files ---------------------------------------------------------------------------------

void TfrmMultiGraph::tbiDeleteClick()
{
    const QString selectFile = T("You must select a File to close.");
    if (tvGraph->topLevelItemCount() == 0) {
        ShowMessageDlg(selectFile, this);
        return;
    }
    QTreeWidgetItem* item = tvGraph->currentItem();
    if (!item)
        return;
    if (!fileOf(item) && !seriesOf(item)) {
        ShowMessageDlg(selectFile, this);
        return;
    }
    // Closing works on the whole file, also when one of its series is highlighted.
    if (item->parent())
        item = item->parent();
    // Read before the node is deleted. It is the file's place in Files too, because the tree is
    // built in that order.
    const int index = tvGraph->indexOfTopLevelItem(item);
    m_updatingTree = true;
    // Deleting the node takes it and its children out of the tree, so no node points to the file
    // when the next step destroys it together with its series.
    delete item;
    if (index >= 0 && index < static_cast<int>(Files.size()))
        Files.erase(Files.begin() + index);
    m_updatingTree = false;
    ZoomOut();
    // Also redraws the chart. ZoomOut returns early when no visible series is left, so without
    // this the closed file could stay on screen.
    AssignSeriesColours();
    if (tvGraph->topLevelItemCount() > 0 && !tvGraph->currentItem())
        tvGraph->setCurrentItem(tvGraph->topLevelItem(0));
    showSelectedDetails();
}

void TfrmMultiGraph::tbiResetClick()
{
    // The tree goes first, so that no node outlives the file it points to. The axes keep their
    // last ranges, as ZoomOut is not called.
    m_updatingTree = true;
    tvGraph->clear();
    Files.clear();
    m_updatingTree = false;
    ClearFileDetails();
    DataChart->replot(QCustomPlot::rpQueuedReplot);
}

// --- Legend ----------------------------------------------------------------------------------------

void TfrmMultiGraph::tbiShowLegendClick()
{
    // The click has already switched the item by the time this runs, so its check mark holds the
    // new state.
    DataChart->SetLegendShown(tbiShowLegend->isChecked());
}

void TfrmMultiGraph::setLegendSide(QAction* item, Qt::Edge side)
{
    // Checks the item even when called without a click; the action group unchecks the other three.
    item->setChecked(true);
    DataChart->SetLegendSide(side);
}

void TfrmMultiGraph::tbiLegendTopClick()
{
    setLegendSide(tbiLegendTop, Qt::TopEdge);
}

void TfrmMultiGraph::tbiLegendBottomClick()
{
    setLegendSide(tbiLegendBottom, Qt::BottomEdge);
}

void TfrmMultiGraph::tbiLegendLeftClick()
{
    setLegendSide(tbiLegendLeft, Qt::LeftEdge);
}

void TfrmMultiGraph::tbiLegendRightClick()
{
    setLegendSide(tbiLegendRight, Qt::RightEdge);
}

// --- Report ----------------------------------------------------------------------------------------

QImage TfrmMultiGraph::GraphPicture(QSize size)
{
    // Only PrintChart is resized and drawn, so the chart on screen keeps its size.
    PrintChart->resize(size);
    DataChart->CopyTo(*PrintChart);
    // Taken from the toolbar item, so the printed legend follows the user's choice.
    PrintChart->SetLegendShown(tbiShowLegend->isChecked());
    PrintChart->replot();
    // The last argument scales the picture for sharper print: a size of 600 by 400 gives an image
    // of 900 by 600 pixels.
    return PrintChart->toPixmap(size.width(), size.height(), 1.5).toImage();
}

void TfrmMultiGraph::PrintComparison(bool Preview)
{
    if (Files.empty()) {
        ShowMessageDlg(T("You must open at least one File for comparison before you can Print or Preview."), this);
        return;
    }
    // Hidden files are passed on as well, with their Visible flag. The entries borrow the
    // recordings from Files and own nothing. The picture is ordered at 4/3 of the report's size,
    // so 540 points become 720 pixels.
    std::vector<TMultiGraphFile> files;
    for (const auto& file : Files)
        files.push_back({file->Recording.get(), file->Visible});
    // The chart's fonts are set in points: laid out at 96 pixels to the inch, they keep their size
    // on a page of 72 points to the inch.
    PrintMultiGraph(files, GraphPicture(frmReportMultiGraph().GraphSize() * 4 / 3), Preview);
}
