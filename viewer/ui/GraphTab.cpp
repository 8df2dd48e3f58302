/*
 * Runs the time-graph page of a recording window: toolbar, plot, value axis, scroll bar and the
 * floating marker readout. Visible range, markers, tolerance lines and trace flags live in Child,
 * so a handler changes Child first and then asks for a repaint. The paint event calls RenderGraph,
 * which draws into a kept picture and stores the plot margins in Child; mouse handling and the
 * placing of the scroll bar and spin buttons rely on those margins. FormCreate has to run before
 * the handlers, as it creates the widgets they use. Code that sets the scroll bar to match the
 * view blocks its signals, so the view is not scrolled again in return.
 */
#include "viewer/ui/GraphTab.h"

#include "common/SystemSettings.h"
#include "common/Translation.h"
#include "common/ui/CommandIcons.h"
#include "common/ui/ProgressWindow.h"
#include "logger/Varilogger.h"
#include "viewer/TimeGraphPainter.h"
#include "viewer/TimeGraphView.h"
#include "viewer/ui/ChannelSelectionDialog.h"
#include "viewer/ui/GoToDateTimeDialog.h"
#include "viewer/ui/RecordingWindow.h"
#include "viewer/ui/VisibilityWatcher.h"

#include <QActionGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString T(const char* text)
{
    return Translate(text);
}

// StatusForm may be null, which counts as no progress window. RenderGraph uses the answer to put
// off drawing.
bool progressShowing()
{
    return StatusForm && StatusForm->isVisible();
}

// The magnifier with a plus or a minus: the cursors of the two zoom modes.
QCursor zoomCursor(bool in)
{
    return ScreenCursor(in ? ScreenCursors::ZoomIn : ScreenCursors::ZoomOut);
}

// The index is the trace kind used throughout: 0 minimum, 1 average, 2 maximum. It is also the
// second index of TraceItems, so both tables must keep this order. These texts are marked for
// translation here and translated when the captions are set.
constexpr const char* KindTexts[] = {TEXT_NOOP("min"), TEXT_NOOP("avg"), TEXT_NOOP("max")};
// Parts of object names, which stay the same in every language.
constexpr const char* KindNames[] = {"Min", "Avg", "Max"};

}  // namespace

// --- Paint boxes -----------------------------------------------------------------------------------

TPaintBoxGraph::TPaintBoxGraph(TGraphTab& tab, QWidget* parent) : QWidget(parent), m_tab(tab)
{
    setObjectName(QStringLiteral("PaintBoxGraph"));
    // Without tracking, Qt reports moves only while a button is held, and the cursor could not
    // change as the mouse passes over a tolerance line.
    setMouseTracking(true);
    setMinimumSize(200, 120);
    // Qt does not erase the background of an opaque widget, which avoids flicker but leaves the
    // filling to paintEvent.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBoxGraph::paintEvent(QPaintEvent*)
{
    // The reference is to the tab's kept picture. It can still be null, for instance when painting
    // is disabled before a first picture exists, and then the plain background is shown.
    const QImage& picture = m_tab.RenderGraph();
    QPainter p(this);
    if (picture.isNull())
        p.fillRect(rect(), TimeGraphBackground());
    else
        p.drawImage(0, 0, picture);
}

void TPaintBoxGraph::hideEvent(QHideEvent* event)
{
    // A hidden plot gives its picture and envelope back, and the next paint builds them again. The
    // flag guards the tab reference, because this widget belongs to the page and can be hidden
    // after the tab object has gone.
    QWidget::hideEvent(event);
    if (m_tabLive)
        m_tab.ReleaseKeptPictures();
}

void TPaintBoxGraph::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    m_tab.PaintBoxGraphMouseDown(event->button(), pos.x(), pos.y());
}

void TPaintBoxGraph::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    m_tab.PaintBoxGraphMouseMove(pos.x(), pos.y());
}

void TPaintBoxGraph::mouseReleaseEvent(QMouseEvent*)
{
    m_tab.PaintBoxGraphMouseUp();
}

TPaintBoxYAxis::TPaintBoxYAxis(TGraphTab& tab, QWidget* parent) : QWidget(parent), m_tab(tab)
{
    setObjectName(QStringLiteral("PaintBoxYAxis"));
    // The width follows the font: four capital X plus 4 pixels. The spin buttons are later aligned
    // to the right edge of this strip.
    setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("XXXX")) + 4);
}

void TPaintBoxYAxis::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), TimeGraphBackground());
    p.setPen(Qt::black);
    // The title depends on the selected channel kind and is read at each paint, so a repaint is
    // enough after that kind changes.
    DrawYAxisTitle(p, height(), YAxisTitle(m_tab.Window().Recording->ChannelSettings.GetSelectedKind()));
}

// Two arrow buttons of 16 by 12 stacked without gaps, 16 by 24 in all. The owner connects Up and
// Down itself.
TSpinButton::TSpinButton(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Up = new QToolButton(this);
    Up->setArrowType(Qt::UpArrow);
    Down = new QToolButton(this);
    Down->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {Up, Down}) {
        b->setFixedSize(16, 12);
        b->setAutoRaise(true);
        layout->addWidget(b);
    }
    // No layout manages this widget, so it must take its size here; placeControls reads width and
    // height to position it.
    adjustSize();
}

// --- Construction ----------------------------------------------------------------------------------

TGraphTab::TGraphTab(TFormChild& child) : TChildView(child), m_envelope(std::make_unique<TTimeGraphEnvelope>()) {}

// The page's widgets can outlive this object, so every path by which they could call back into it
// is cut here. The activation connection captures this while its context object is the paint box,
// hence the explicit disconnect.
TGraphTab::~TGraphTab()
{
    QObject::disconnect(m_activation);
    if (PaintBoxGraph)
        PaintBoxGraph->ForgetTab();
    // The tool window belongs to the recording window, which frees it after this view. Its hiding
    // on the way out must not reach this view's items any more.
    if (m_graphInfoWatcher) {
        // The watcher goes first: a deleted event filter no longer receives events, so the hide
        // event of the window deleted next runs no code of this view.
        delete m_graphInfoWatcher;
        delete twGraphInfo1;
    }
}

// The order matters. The toolbar comes first because the information window's watcher sets the
// checks of toolbar items, and the axis strip must exist before the spin buttons that are its
// children.
void TGraphTab::FormCreate()
{
    Page = Child.TabPage(ChildTab::DataGraphs);
    Page->setObjectName(QStringLiteral("tabDataGraphs"));
    createToolBar();
    Page->layout()->addWidget(ToolBar);

    m_graphArea = new QWidget(Page);
    auto* row = new QHBoxLayout(m_graphArea);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    PaintBoxYAxis = new TPaintBoxYAxis(*this, m_graphArea);
    row->addWidget(PaintBoxYAxis);
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    PaintBoxGraph = new TPaintBoxGraph(*this, m_graphArea);
    column->addWidget(PaintBoxGraph, 1);
    // The scroll bar sits in a plain row of fixed height instead of a layout, so that
    // placeControls can line it up with the plot's left and right margins, which are known only
    // after drawing.
    auto* barRow = new QWidget(m_graphArea);
    ScrollBarGraphX = new QScrollBar(Qt::Horizontal, barRow);
    ScrollBarGraphX->setObjectName(QStringLiteral("ScrollBarGraphX"));
    ScrollBarGraphX->setToolTip(T("Scroll Time Base"));
    barRow->setFixedHeight(ScrollBarGraphX->sizeHint().height());
    column->addWidget(barRow);
    row->addLayout(column, 1);
    Page->layout()->addWidget(m_graphArea);
    // The plot area takes all height the toolbar leaves. The cast requires the page's layout to be
    // a vertical box layout.
    static_cast<QVBoxLayout*>(Page->layout())->setStretchFactor(m_graphArea, 1);
    QObject::connect(ScrollBarGraphX, &QScrollBar::valueChanged, Page, [this] { ScrollBarGraphXChange(); });

    SBHighVoltage = new TSpinButton(PaintBoxYAxis);
    SBHighVoltage->setObjectName(QStringLiteral("SBHighVoltage"));
    SBLowVoltage = new TSpinButton(PaintBoxYAxis);
    SBLowVoltage->setObjectName(QStringLiteral("SBLowVoltage"));
    QObject::connect(SBHighVoltage->Up, &QToolButton::clicked, Page, [this] { SBHighVoltageUpClick(); });
    QObject::connect(SBHighVoltage->Down, &QToolButton::clicked, Page, [this] { SBHighVoltageDownClick(); });
    QObject::connect(SBLowVoltage->Up, &QToolButton::clicked, Page, [this] { SBLowVoltageUpClick(); });
    QObject::connect(SBLowVoltage->Down, &QToolButton::clicked, Page, [this] { SBLowVoltageDownClick(); });
    createGraphInfo();
}

void TGraphTab::createToolBar()
{
    ToolBar = new QToolBar(Page);
    ToolBar->setObjectName(QStringLiteral("tbGraph"));
    // Makes an action owned by the page and checkable unless told otherwise. The object name is
    // set apart from the translated text, so a lookup by name does not depend on the language.
    auto item = [this](const char* name, const QString& text, bool checkable = true) {
        QAction* a = new QAction(text, Page);
        a->setObjectName(QString::fromLatin1(name));
        a->setCheckable(checkable);
        return a;
    };
    // An action group is exclusive by default, so one mouse mode at a time stays checked. Mode
    // reads the current mode from these checks; there is no separate variable.
    m_modes = new QActionGroup(Page);
    tbiCrossCursor = item("tbiCrossCursor", T("Cross Cursor"));
    tbiZoomIn = item("tbiZoomIn", T("Zoom In"));
    tbiZoomOut = item("tbiZoomOut", T("Zoom Out"));
    for (QAction* a : {tbiCrossCursor, tbiZoomIn, tbiZoomOut}) {
        m_modes->addAction(a);
        ToolBar->addAction(a);
    }
    tbiCrossCursor->setChecked(true);
    // The handlers hang on triggered, which a user's click emits and setChecked does not. SetMode
    // and the other methods can therefore set checks without running a handler again.
    QObject::connect(tbiCrossCursor, &QAction::triggered, Page, [this] { SetMode(MouseMode::Cross); });
    QObject::connect(tbiZoomIn, &QAction::triggered, Page, [this] { SetMode(MouseMode::ZoomIn); });
    QObject::connect(tbiZoomOut, &QAction::triggered, Page, [this] { SetMode(MouseMode::ZoomOut); });

    // This action belongs to the recording window and is placed here as well; the tab adds its own
    // handler to it.
    ToolBar->addAction(Child.tbiScaleGraph);
    QObject::connect(Child.tbiScaleGraph, &QAction::triggered, Page, [this] { tbiScaleGraphClick(); });
    ToolBar->addSeparator();
    ToolBar->addAction(Child.tbiShowComments);
    tbiShowTolerance = item("tbiShowTolerance", T("Show / Hide Tolerance"));
    tbiGraphMarker1 = item("tbiGraphMarker1", T("Show / Hide Marker 1"));
    tbiGraphMarker2 = item("tbiGraphMarker2", T("Show / Hide Marker 2"));
    tbiShowAverage = item("tbiShowAverage", T("Show / Hide Average"));
    for (QAction* a : {tbiShowTolerance, tbiGraphMarker1, tbiGraphMarker2, tbiShowAverage})
        ToolBar->addAction(a);
    // The tolerance flag is stored whichever tab is current, but the graph is repainted only if it
    // is the current one.
    QObject::connect(tbiShowTolerance, &QAction::triggered, Page, [this](bool on) {
        Child.ShowTolerance = on;
        if (Child.CurrentTab() == ChildTab::DataGraphs)
            PaintBoxGraphPaint();
    });
    QObject::connect(tbiGraphMarker1, &QAction::triggered, Page, [this](bool on) {
        Child.ShowMarker1 = on;
        PaintBoxGraphPaint();
        UpdateMarkerReadout();
    });
    QObject::connect(tbiGraphMarker2, &QAction::triggered, Page, [this](bool on) {
        Child.ShowMarker2 = on;
        PaintBoxGraphPaint();
        UpdateMarkerReadout();
    });
    // The time graph has no average line; the item only keeps its check.

    ToolBar->addSeparator();
    createGraphsMenu();
    tbiGraphPhaseToNeutral = item("tbiGraphPhaseToNeutral", T("Ph to N"));
    tbiGraphPhaseToPhase = item("tbiGraphPhaseToPhase", T("Ph to Ph"));
    ToolBar->addAction(tbiGraphPhaseToNeutral);
    ToolBar->addAction(tbiGraphPhaseToPhase);
    QObject::connect(tbiGraphPhaseToNeutral, &QAction::triggered, Page, [this] { tbiGraphPhaseToNeutralClick(); });
    QObject::connect(tbiGraphPhaseToPhase, &QAction::triggered, Page, [this] { tbiGraphPhaseToPhaseClick(); });

    ToolBar->addSeparator();
    tbiDisplayGraphInfo = item("tbiDisplayGraphInfo", T("Graph Information"));
    // A second item for the same command. It is not added to this toolbar, yet its check is kept
    // equal to that of the toolbar's item.
    tbiShowGraphInformation = item("tbiShowGraphInformation", T("Show / Hide Graph Information"));
    ToolBar->addAction(tbiDisplayGraphInfo);
    QObject::connect(tbiDisplayGraphInfo, &QAction::triggered, Page, [this] { tbiDisplayGraphInfoClick(); });
    QObject::connect(tbiShowGraphInformation, &QAction::triggered, Page, [this] { tbiDisplayGraphInfoClick(); });
    tbiGraphGoToDateTime = item("tbiGraphGoToDateTime", T("Go to Date/Time"), false);
    ToolBar->addAction(tbiGraphGoToDateTime);
    QObject::connect(tbiGraphGoToDateTime, &QAction::triggered, Page, [this] { tbiDataListGoToDateTimeClick(); });
    tbiDisplayGraphOptions = item("tbiDisplayGraphOptions", T("Graph Options"), false);
    ToolBar->addAction(tbiDisplayGraphOptions);
    ToolBar->addSeparator();
    ToolBar->addAction(Child.HideZeroItems[0]);
}

// Creates the 18 trace items, three kinds for each of six slots, with provisional texts that
// SetSeriesCaptions replaces. Slot 3 with kind 0 becomes tbiMinVoltage3 and is stored in
// TraceItems[2][0].
void TGraphTab::createGraphsMenu()
{
    GraphsMenu = new QMenu(Page);
    GraphsMenu->setObjectName(QStringLiteral("GraphsMenu"));
    for (int slot = 1; slot <= 6; ++slot) {
        // Maximum comes first in the menu, as its curve lies on top, but storage still goes by the
        // kind's own number.
        for (int kind : {2, 1, 0}) {
            QAction* a = GraphsMenu->addAction(QStringLiteral("L%1%2").arg(slot).arg(QString::fromLatin1(KindTexts[kind])));
            a->setObjectName(QStringLiteral("tbi%1Voltage%2").arg(QString::fromLatin1(KindNames[kind])).arg(slot));
            a->setCheckable(true);
            QObject::connect(a, &QAction::triggered, Page, [this, slot, kind] { ToggleTrace(slot, kind); });
            TraceItems[static_cast<std::size_t>(slot - 1)][static_cast<std::size_t>(kind)] = a;
        }
    }
    tbsChannelSelect = new QToolButton(ToolBar);
    tbsChannelSelect->setObjectName(QStringLiteral("tbsChannelSelect"));
    tbsChannelSelect->setText(T("Graphs"));
    tbsChannelSelect->setMenu(GraphsMenu);
    // The button has two parts: its face opens the channel selection dialog through clicked, its
    // arrow opens the menu.
    tbsChannelSelect->setPopupMode(QToolButton::MenuButtonPopup);
    QObject::connect(tbsChannelSelect, &QToolButton::clicked, Page, [this] { tbsChannelSelectClick(); });
    ToolBar->addWidget(tbsChannelSelect);
}

// Builds the floating readout window as a child of the recording window. It is created without
// being shown; UpdateMarkerReadout fills its labels and LayoutGraphInfo sets its size.
void TGraphTab::createGraphInfo()
{
    twGraphInfo1 = new QWidget(&Child, Qt::Tool);
    twGraphInfo1->setObjectName(QStringLiteral("twGraphInfo1"));
    twGraphInfo1->setWindowTitle(T("Graph Information - Channel 1"));
    auto* layout = new QVBoxLayout(twGraphInfo1);
    cboMarkerDisplay = new QComboBox(twGraphInfo1);
    cboMarkerDisplay->setObjectName(QStringLiteral("cboMarkerDisplay"));
    layout->addWidget(cboMarkerDisplay);
    auto* grid = new QHBoxLayout;
    auto label = [this, grid](const char* name) {
        auto* l = new QLabel(twGraphInfo1);
        l->setObjectName(QString::fromLatin1(name));
        l->setTextFormat(Qt::RichText);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        grid->addWidget(l);
        return l;
    };
    ElHTMLLabel1 = label("ElHTMLLabel1");
    // The row captions for marker 1, marker 2 and their difference. The leading break leaves the
    // first line free, so the value texts must use the same line order to stand beside them.
    ElHTMLLabel1->setText(UI_TEXT("<br>1<br>2<br>1-2<br>"));
    const char* names[] = {"lblVMin1", "lblVAvg1", "lblVMax1", "lblVMin2", "lblVAvg2",
                           "lblVMax2", "lblVMin3", "lblVAvg3", "lblVMax3"};
    // The names run through minimum, average and maximum of one channel before the next.
    // ValueLabels must not have more entries than this list.
    for (std::size_t i = 0; i < ValueLabels.size(); ++i)
        ValueLabels[i] = label(names[i]);
    lblMarkerDateTime = label("lblMarkerDateTime");
    layout->addLayout(grid);
    QObject::connect(cboMarkerDisplay, &QComboBox::currentIndexChanged, Page, [this] { UpdateMarkerReadout(); });
    // The window can also be closed by its own frame, without either menu item. Watching its
    // visibility keeps both checks right in that case too.
    m_graphInfoWatcher = new TVisibilityWatcher(twGraphInfo1, [this] {
        const bool visible = twGraphInfo1->isVisible();
        tbiDisplayGraphInfo->setChecked(visible);
        tbiShowGraphInformation->setChecked(visible);
    });
    twGraphInfo1->installEventFilter(m_graphInfoWatcher);
}

// Copies the flags kept in Child to the toolbar items and starts in cross cursor mode. Setting the
// checks does not trigger their handlers, so the flags themselves stay as they are.
void TGraphTab::FormShow()
{
    tbiGraphMarker1->setChecked(Child.ShowMarker1);
    tbiGraphMarker2->setChecked(Child.ShowMarker2);
    tbiShowAverage->setChecked(Child.ShowAverage);
    tbiShowTolerance->setChecked(Child.ShowTolerance);
    SetMode(MouseMode::Cross);
    enableGoToDateTime();
}

void TGraphTab::enableGoToDateTime()
{
    tbiGraphGoToDateTime->setEnabled(ReadingCount() > 0);
}

// Fits the toolbar to the recording's channels. A slot that is off has its three items unchecked,
// disabled and hidden; a slot that is on shows all three, each checked by its own flag. With
// ShowMin false and ShowAvg true, the minimum item is visible but unchecked.
void TGraphTab::InitChannelChoices()
{
    const TChannelSettings& cs = Child.Recording->ChannelSettings;
    for (std::size_t k = 0; k < 6; ++k) {
        const bool on = cs.SlotEnabled[k];
        const std::array<bool, 3> flags = {Child.ShowMin[k], Child.ShowAvg[k], Child.ShowMax[k]};
        for (std::size_t kind = 0; kind < 3; ++kind) {
            QAction* a = TraceItems[k][kind];
            a->setChecked(on && flags[kind]);
            a->setEnabled(on);
            a->setVisible(on);
        }
    }
    const bool lineToLine = cs.LineToLine13 || cs.LineToLine46;
    for (QAction* a : {tbiGraphPhaseToNeutral, tbiGraphPhaseToPhase}) {
        a->setEnabled(lineToLine);
        a->setVisible(lineToLine);
    }
    // Phase to neutral is the starting choice. Without line-to-line channels both items are
    // hidden, and the graph's own check is then cleared as well.
    setPhaseChecks(false);
    if (!lineToLine)
        tbiGraphPhaseToNeutral->setChecked(false);
    enableGoToDateTime();
}

void TGraphTab::SetSeriesCaptions()
{
    const TChannelSettings& cs = Child.Recording->ChannelSettings;
    for (int slot = 1; slot <= 6; ++slot) {
        const TChannel* c = cs.GetChannel(slot);
        // A slot without a channel keeps its previous text.
        if (!c)
            continue;
        // The caption joins letter, number, kind and unit suffix: L, 1, the maximum kind and an
        // empty suffix give L1max in English.
        for (int kind = 0; kind < 3; ++kind)
            TraceItems[static_cast<std::size_t>(slot - 1)][static_cast<std::size_t>(kind)]->setText(
                c->CaptionLetter() + c->NumberText() + T(KindTexts[kind]) + c->UnitSuffix());
    }
}

// --- Painting --------------------------------------------------------------------------------------

const QImage& TGraphTab::RenderGraph()
{
    // While painting is disabled or the box has no area, the last picture is returned unchanged,
    // which may be a null one.
    if (!Child.PaintEnabled || !PaintBoxGraph || PaintBoxGraph->width() <= 0 || PaintBoxGraph->height() <= 0)
        return m_picture;
    // No drawing takes place while the progress window is visible. The flag records that a repaint
    // is owed, and the old picture serves meanwhile.
    if (progressShowing()) {
        Child.GraphRepaintPending = true;
        return m_picture;
    }
    watchActivation();
    // The picture is painted over in place: a new one for every paint would cost the whole
    // picture's pages again each time.
    if (m_picture.size() != PaintBoxGraph->size())
        m_picture = QImage(PaintBoxGraph->size(), QImage::Format_RGB32);
    // An exception must not leave a Qt event handler. A failed drawing ends as plain background,
    // and the painter has already been destroyed when the picture is filled.
    try {
        QPainter p(&m_picture);
        // A painter on an image does not take the widget's font by itself. It must be set before
        // the margins are measured from the font metrics.
        p.setFont(PaintBoxGraph->font());
        const TGraphMargins margins = ScreenGraphMargins(p.fontMetrics(), Child.Recording->FullScale);
        // Stored for the mouse handlers and placeControls, so that hit tests use the margins of
        // the picture on screen.
        Child.Margins = margins;
        const int gridStep = DrawTimeGraph(p, m_picture.width(), m_picture.height(), margins, false, Child,
                                           *Child.Recording, TimeGraphStyleFrom(ViewerSettings()), m_envelope.get());
        // A result of 0 or less leaves the previous grid step in place.
        if (gridStep > 0)
            Child.GridStep = gridStep;
    } catch (...) {
        m_picture.fill(TimeGraphBackground());
    }
    placeControls();
    return m_picture;
}

// Frees the memory of the picture and the envelope. The null picture differs in size from the box,
// so the next RenderGraph allocates a new one; the envelope is replaced by a fresh object, so the
// pointer handed to the drawing is never null.
void TGraphTab::ReleaseKeptPictures()
{
    m_picture = QImage();
    m_envelope = std::make_unique<TTimeGraphEnvelope>();
}

// Looks upward from the paint box for the MDI frame and connects to it once. If no frame is found,
// nothing is remembered and the next paint tries again.
void TGraphTab::watchActivation()
{
    if (m_activationWatched)
        return;
    for (QWidget* w = PaintBoxGraph; w; w = w->parentWidget()) {
        auto* frame = qobject_cast<QMdiSubWindow*>(w);
        if (!frame)
            continue;
        m_activationWatched = frame;
        m_activation = QObject::connect(frame, &QMdiSubWindow::windowStateChanged, PaintBoxGraph,
                         [this](Qt::WindowStates before, Qt::WindowStates now) {
                             // Reacts to the change from active to inactive alone. Minimising a
                             // window that was already inactive, for instance, releases nothing
                             // here.
                             if ((before & Qt::WindowActive) && !(now & Qt::WindowActive))
                                 ReleaseKeptPictures();
                         });
        return;
    }
}

// Lines up the controls with the plot just drawn. Each spin button is centred on one end of the
// value axis: with a top margin of 20 and a button height of 24 the upper one starts at 20 - 12 =
// 8. The paint box's height is used because the axis strip also extends beside the scroll bar row.
void TGraphTab::placeControls()
{
    const TGraphMargins& m = Child.Margins;
    const int x = PaintBoxYAxis->width() - SBHighVoltage->width();
    SBHighVoltage->move(x, m.Top - SBHighVoltage->height() / 2);
    SBLowVoltage->move(x, PaintBoxGraph->height() - m.Bottom - SBLowVoltage->height() / 2);
    // Covers the plot's width and at least 10 pixels: a box of 600 with margins of 50 and 30 gives
    // a bar of 520 starting at 50.
    ScrollBarGraphX->setGeometry(m.Left, 0, std::max(PaintBoxGraph->width() - m.Left - m.Right, 10),
                                 ScrollBarGraphX->parentWidget()->height());
    const TScrollBarSetup bar = ScrollBarFor(Child, ReadingCount());
    // This runs inside a paint. Unblocked, a changed value would call ScrollBarGraphXChange, move
    // the visible range and request another paint. The range is set before the value because Qt
    // clamps the value to it.
    const QSignalBlocker block(ScrollBarGraphX);
    ScrollBarGraphX->setRange(0, bar.Maximum);
    ScrollBarGraphX->setPageStep(std::max(bar.LargeChange, 1));
    ScrollBarGraphX->setSingleStep(1);
    ScrollBarGraphX->setValue(bar.Position);
}

void TGraphTab::PaintBoxGraphPaint()
{
    // update only schedules a paint, so several requests in one handler merge into one drawing.
    // The null checks allow a call before FormCreate.
    if (PaintBoxGraph)
        PaintBoxGraph->update();
    if (PaintBoxYAxis)
        PaintBoxYAxis->update();
}

void TGraphTab::Repaint()
{
    PaintBoxGraphPaint();
}

int TGraphTab::ReadingCount() const
{
    return GraphReadingCount(*Child.Recording);
}

// The direction from bar to view: the bar's value moves the visible range in Child.
// FollowVisibleRange is the opposite direction.
void TGraphTab::ScrollBarGraphXChange()
{
    ScrollToPosition(Child, ScrollBarGraphX->value(), ReadingCount());
    PaintBoxGraphPaint();
}

// For a visible range that was changed elsewhere: the bar is brought in line without scrolling the
// view again, then plot and readout are refreshed. The maximum is set first so that the new
// position is not clamped to the old one.
void TGraphTab::FollowVisibleRange()
{
    const TScrollBarSetup bar = ScrollBarFor(Child, ReadingCount());
    {
        const QSignalBlocker block(ScrollBarGraphX);
        ScrollBarGraphX->setRange(0, bar.Maximum);
    }
    setScrollBar(bar.Position);
    PaintBoxGraphPaint();
    UpdateMarkerReadout();
}

void TGraphTab::setScrollBar(int position)
{
    const QSignalBlocker block(ScrollBarGraphX);
    // The page step follows the number of readings in view and is kept at 1 or more, so a click
    // beside the slider still moves it.
    ScrollBarGraphX->setPageStep(std::max(ScrollBarFor(Child, ReadingCount()).LargeChange, 1));
    ScrollBarGraphX->setValue(position);
}

// --- Vertical range --------------------------------------------------------------------------------

void TGraphTab::ZoomToFit()
{
    // Changes the range and the zoom steps derived from it, but does not repaint; that is left to
    // the caller.
    FitVerticalRange(Child, *Child.Recording, Child.LoggerType, ViewerSettings());
    Child.SetZoomSteps();
}

void TGraphTab::tbiScaleGraphClick()
{
    ZoomToFit();
    // A click on a checkable action toggles it, so a second click would uncheck it. Setting it
    // here keeps it checked after each fit.
    Child.tbiScaleGraph->setChecked(true);
    PaintBoxGraphPaint();
}

// The shared part of the four spin handlers. A manual change ends the fitted state, and the zoom
// steps are renewed after the range has changed. The parameter is a plain function pointer, so the
// lambdas passed in cannot capture anything.
void TGraphTab::spin(void (*change)(TTimeGraphView&, int))
{
    Child.tbiScaleGraph->setChecked(false);
    change(Child, Child.Recording->FullScale);
    Child.SetZoomSteps();
    PaintBoxGraphPaint();
}

void TGraphTab::SBHighVoltageUpClick()
{
    spin([](TTimeGraphView& v, int fullScale) { RaiseGraphHigh(v, fullScale); });
}

void TGraphTab::SBHighVoltageDownClick()
{
    spin([](TTimeGraphView& v, int) { LowerGraphHigh(v); });
}

void TGraphTab::SBLowVoltageUpClick()
{
    spin([](TTimeGraphView& v, int) { RaiseGraphLow(v); });
}

void TGraphTab::SBLowVoltageDownClick()
{
    spin([](TTimeGraphView& v, int) { LowerGraphLow(v); });
}

// --- Mouse -----------------------------------------------------------------------------------------

TGraphTab::MouseMode TGraphTab::Mode() const
{
    if (tbiZoomIn->isChecked())
        return MouseMode::ZoomIn;
    if (tbiZoomOut->isChecked())
        return MouseMode::ZoomOut;
    return MouseMode::Cross;
}

// Sets the checks itself, so it works from code as well as from a click. The cursor is changed at
// once, without waiting for the next mouse move.
void TGraphTab::SetMode(MouseMode mode)
{
    tbiCrossCursor->setChecked(mode == MouseMode::Cross);
    tbiZoomIn->setChecked(mode == MouseMode::ZoomIn);
    tbiZoomOut->setChecked(mode == MouseMode::ZoomOut);
    if (mode == MouseMode::Cross)
        PaintBoxGraph->setCursor(Qt::CrossCursor);
    else
        PaintBoxGraph->setCursor(zoomCursor(mode == MouseMode::ZoomIn));
    PaintBoxGraphPaint();
    UpdateMarkerReadout();
}

// Called for marker 1, whose row the other views select too. Marker 2 has no such selection and
// updates the readout directly.
void TGraphTab::afterMarkerChange()
{
    for (const auto& view : Child.Views())
        view->SelectMarkerRow(Child.Marker1Row);
    UpdateMarkerReadout();
}

void TGraphTab::PaintBoxGraphMouseDown(Qt::MouseButton button, int x, int y)
{
    const int width = PaintBoxGraph->width();
    const int x0 = Child.Margins.Left;
    const int right = width - Child.Margins.Right;
    // Strictly inside the plot. A click on the margin's edge itself selects no reading.
    if (x > x0 && x < right) {
        const int row = RowAtX(Child, x, width);
        const int n = ReadingCount();
        const MouseMode mode = Mode();
        bool zoomed = false;
        if (mode == MouseMode::Cross && button == Qt::LeftButton) {
            // The row is limited to the number of readings: with 100 readings, row 104 becomes
            // 100. With none, the limit is 1.
            Child.Marker1Row = std::min(row, std::max(n, 1));
            afterMarkerChange();
        } else if (mode == MouseMode::Cross && button == Qt::RightButton) {
            Child.Marker2Row = std::min(row, std::max(n, 1));
            UpdateMarkerReadout();
        } else if (mode == MouseMode::ZoomIn && button == Qt::LeftButton) {
            ZoomInAt(Child, row, n);
            zoomed = true;
        } else if (mode == MouseMode::ZoomOut || mode == MouseMode::ZoomIn) {
            // Reached in zoom-out mode with any button, and in zoom-in mode with any button but
            // the left, so a right click there zooms out again.
            ZoomOutAt(Child, row, n);
            zoomed = true;
        }
        // The visible range has changed, so the bar follows with its signals blocked.
        if (zoomed)
            setScrollBar(SyncScrollBar(Child, ScrollBarGraphX->value(), n));
        PaintBoxGraphPaint();
        return;
    }
    // Right of the plot a press can take hold of a tolerance line. The drag state is kept in
    // Child: mouse moves shift the line and the release ends it.
    if (x > right && Child.ShowTolerance && GrabToleranceLine(Child, y, PaintBoxGraph->height()))
        PaintBoxGraphPaint();
}

void TGraphTab::updateCursor(int x, int y)
{
    const int width = PaintBoxGraph->width();
    const int height = PaintBoxGraph->height();
    // The tolerance zone is tested before the mode, so a line that can be dragged shows the
    // vertical split cursor in each of the three modes.
    if (InToleranceZone(Child, x, y, width, height)) {
        if (Child.ShowTolerance && NearToleranceLine(Child, y, height))
            PaintBoxGraph->setCursor(Qt::SplitVCursor);
        return;
    }
    switch (Mode()) {
    case MouseMode::ZoomIn: PaintBoxGraph->setCursor(zoomCursor(true)); break;
    case MouseMode::ZoomOut: PaintBoxGraph->setCursor(zoomCursor(false)); break;
    case MouseMode::Cross: PaintBoxGraph->setCursor(Qt::CrossCursor); break;
    }
}

void TGraphTab::PaintBoxGraphMouseMove(int x, int y)
{
    if (Child.CurrentTab() != ChildTab::DataGraphs)
        return;
    updateCursor(x, y);
    // Outside the zone a dragged line stays where it was. The drag itself lasts until the button
    // is released, so it goes on when the mouse comes back.
    if (!InToleranceZone(Child, x, y, PaintBoxGraph->width(), PaintBoxGraph->height()))
        return;
    if (Child.DraggingUpper || Child.DraggingLower) {
        DragToleranceLine(Child, y, PaintBoxGraph->height());
        PaintBoxGraphPaint();
    }
}

void TGraphTab::PaintBoxGraphMouseUp()
{
    // Most releases end no drag, and this spares them the repaint of all views.
    if (!Child.DraggingUpper && !Child.DraggingLower)
        return;
    Child.DraggingUpper = Child.DraggingLower = false;
    // The data list's row colours follow the tolerance lines.
    Child.RepaintViews();
}

// --- Traces and views ------------------------------------------------------------------------------

void TGraphTab::ToggleTrace(int slot, int kind)
{
    // Slots count from 1 and arrays from 0: slot 4 with kind 1 flips ShowAvg[3] and sets the check
    // of TraceItems[3][1]. The check is taken from the flag, so both agree even if the call did
    // not come from the menu.
    const auto k = static_cast<std::size_t>(slot - 1);
    bool& flag = kind == 0 ? Child.ShowMin[k] : kind == 1 ? Child.ShowAvg[k] : Child.ShowMax[k];
    flag = !flag;
    TraceItems[k][static_cast<std::size_t>(kind)]->setChecked(flag);
    PaintBoxGraphPaint();
}

// Makes the two items exclusive by hand, here and in the statistics toolbar, whose items are found
// by object name. Where none exist the loops do nothing.
void TGraphTab::setPhaseChecks(bool lineToLine)
{
    tbiGraphPhaseToNeutral->setChecked(!lineToLine);
    tbiGraphPhaseToPhase->setChecked(lineToLine);
    // The statistics toolbar carries the same two items.
    for (QAction* a : Child.findChildren<QAction*>(QStringLiteral("tbiStatsPhaseToNeutral")))
        a->setChecked(!lineToLine);
    for (QAction* a : Child.findChildren<QAction*>(QStringLiteral("tbiStatsPhaseToPhase")))
        a->setChecked(lineToLine);
}

void TGraphTab::tbiGraphPhaseToNeutralClick()
{
    // The checks are set before the early return, so clicking the choice already in force leaves
    // it checked.
    setPhaseChecks(false);
    const TChannelSettings& cs = Child.Recording->ChannelSettings;
    if (!cs.LineToLineView || !(cs.LineToLine13 || cs.LineToLine46))
        return;
    // The view is switched first, since the recalculation and the repaint have to work on the new
    // channels.
    Child.ShowPhaseToNeutral();
    Child.RecalculateAll(false);
    Child.RepaintViews();
}

void TGraphTab::tbiGraphPhaseToPhaseClick()
{
    setPhaseChecks(true);
    const TChannelSettings& cs = Child.Recording->ChannelSettings;
    if (cs.LineToLineView || !(cs.LineToLine13 || cs.LineToLine46))
        return;
    Child.ShowLineToLine();
    Child.RecalculateAll(false);
    Child.RepaintViews();
}

void TGraphTab::ShowPhaseToNeutral()
{
    setPhaseChecks(false);
    // Line-to-line channels are slots 1 to 3 or 4 to 6, so the group starts at index 0 or 3. If
    // both flags are set, the first group is taken.
    const std::size_t first = Child.Recording->ChannelSettings.LineToLine13 ? 0 : 3;
    for (std::size_t k = first; k < first + 3; ++k) {
        // The minimum and maximum items become available again where the slot is on. Their flags
        // stay off until the user selects them, because ShowLineToLine cleared them.
        TraceItems[k][0]->setEnabled(Child.Recording->ChannelSettings.SlotEnabled[k]);
        TraceItems[k][2]->setEnabled(Child.Recording->ChannelSettings.SlotEnabled[k]);
    }
}

// The line-to-line view offers averages alone. Minimum and maximum are disabled and unchecked, and
// their flags in Child are cleared too, as the menu check by itself does not stop a trace from
// being drawn.
void TGraphTab::ShowLineToLine()
{
    setPhaseChecks(true);
    const std::size_t first = Child.Recording->ChannelSettings.LineToLine13 ? 0 : 3;
    for (std::size_t k = first; k < first + 3; ++k) {
        for (std::size_t kind : {std::size_t{0}, std::size_t{2}}) {
            TraceItems[k][kind]->setEnabled(false);
            TraceItems[k][kind]->setChecked(false);
        }
        Child.ShowMin[k] = false;
        Child.ShowMax[k] = false;
    }
}

// --- Graph information -----------------------------------------------------------------------------

void TGraphTab::LayoutGraphInfo()
{
    const TChannelSettings& cs = Child.Recording->ChannelSettings;
    // The taller size makes room for the channel box, which is shown when slots 4 to 6 have
    // line-to-line channels.
    const int height = cs.LineToLine46 ? 95 : 67;
    // Wide enough for the channels in use: 697 with slot 3 on, 521 with slot 2 but not slot 3,
    // otherwise 353.
    const int width = cs.SlotEnabled[2] ? 697 : cs.SlotEnabled[1] ? 521 : 353;
    twGraphInfo1->resize(width, height);
    // Clearing and refilling the box changes its current index several times, and each change
    // would otherwise update the readout.
    const QSignalBlocker block(cboMarkerDisplay);
    cboMarkerDisplay->clear();
    if (cs.LineToLine46) {
        cboMarkerDisplay->addItem(T("Current Channels"));
        cboMarkerDisplay->addItem(T("Voltage Channels"));
        cboMarkerDisplay->show();
    } else {
        // The hidden box still gets one empty entry, so its index is 0 and the readout uses group
        // 0. An empty box would report -1, which selects group 1.
        cboMarkerDisplay->addItem(QString());
        cboMarkerDisplay->hide();
    }
    cboMarkerDisplay->setCurrentIndex(0);
}

void TGraphTab::UpdateMarkerReadout()
{
    // Lets callers such as SetMode run before the information window exists.
    if (!twGraphInfo1)
        return;
    enableGoToDateTime();
    // The order of the box's entries decides this: the first gives group 0, the second group 1.
    const int group = cboMarkerDisplay->currentIndex() == 0 ? 0 : 1;
    const TMarkerReadout out = BuildMarkerReadout(Child, *Child.Recording, group);
    for (std::size_t i = 0; i < ValueLabels.size(); ++i)
        ValueLabels[i]->setText(out.Values[i]);
    lblMarkerDateTime->setText(out.Date);
}

void TGraphTab::tbiDisplayGraphInfoClick()
{
    // The window's real visibility decides, not the check the click has just toggled. Both items
    // are then set from the result, so either one may be used.
    twGraphInfo1->setVisible(!twGraphInfo1->isVisible());
    tbiDisplayGraphInfo->setChecked(twGraphInfo1->isVisible());
    tbiShowGraphInformation->setChecked(twGraphInfo1->isVisible());
}

// --- Dialogs ---------------------------------------------------------------------------------------

void TGraphTab::tbsChannelSelectClick()
{
    TfrmVLChannelSelection dialog(*this, &Child);
    dialog.ShowModal();
}

void TGraphTab::tbiDataListGoToDateTimeClick()
{
    const int n = ReadingCount();
    // Without readings there is no first or last sample time to offer.
    if (n <= 0)
        return;
    const TVarilog& rec = *Child.Recording;
    TfrmGraphGoToDateTime dialog(&Child);
    dialog.StartTime = rec.GetFirstSampleTime();
    dialog.StopTime = rec.GetLastSampleTime();
    dialog.IntervalSeconds = rec.GetIntervalSeconds();
    // Marker rows count from 1 and the dialog's start value from 0, so marker row 5 is passed as
    // 4. A marker row below 1 gives 0.
    dialog.SetRange(n, Child.Marker1Row >= 1 ? Child.Marker1Row - 1 : 0);
    if (dialog.ShowModal() != QDialog::Accepted)
        return;
    const int p = dialog.Position();
    Child.Marker1Row = p;
    for (const auto& view : Child.Views())
        view->SelectMarkerRow(p);
    {
        // The bar must be able to hold the chosen position before it is set. The signals are
        // blocked because a narrower range could clamp the old value and scroll the view too
        // early.
        const QSignalBlocker block(ScrollBarGraphX);
        ScrollBarGraphX->setRange(0, n);
    }
    // Qt emits valueChanged only for a different value. If the bar already stands at p, the
    // handler is called directly so that the view is still centred.
    if (ScrollBarGraphX->value() != p)
        ScrollBarGraphX->setValue(p);  // its change handler centres the range on reading p
    else
        ScrollBarGraphXChange();
    PaintBoxGraphPaint();
    UpdateMarkerReadout();
}
