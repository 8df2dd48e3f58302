/*
 * Runs the statistics page of a recording window: a toolbar, a paint box with two zoom scrollers,
 * and a floating tool window with the channel choice and the readings-within text. The displayed
 * range, cursor, margins and channel flags live in the window (Child), so a handler typically
 * changes Child and then asks for a repaint. Painting runs from paintEvent through
 * RenderStatistics, which draws into an image and stores the margins that the mouse code and the
 * scroller placement use. FormCreate has to run first, since it builds the widgets the other
 * methods work on.
 */
#include "viewer/ui/StatisticsTab.h"

#include "common/Translation.h"
#include "common/ui/ProgressWindow.h"
#include "logger/Varilogger.h"
#include "platform/Rounding.h"
#include "viewer/StatisticsChart.h"
#include "viewer/TimeGraphPainter.h"
#include "viewer/ui/GraphTab.h"
#include "viewer/ui/RecordingWindow.h"
#include "viewer/ui/VisibilityWatcher.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstdlib>
#include <string>

namespace {

QString T(const char* text)
{
    return Translate(text);
}

bool progressShowing()
{
    // StatusForm may be null, which counts as no progress window.
    return StatusForm && StatusForm->isVisible();
}

}  // namespace

// --- Paint box and scrollers -----------------------------------------------------------------------

TPaintBoxStats::TPaintBoxStats(TStatisticsTab& tab, QWidget* parent) : QWidget(parent), m_tab(tab)
{
    setObjectName(QStringLiteral("PaintBoxStats"));
    // Without tracking, Qt reports moves just while a button is held, and the cross hair could not
    // follow the mouse.
    setMouseTracking(true);
    setMinimumSize(200, 120);
    // Qt no longer clears the background before painting, so paintEvent has to cover it itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
}

void TPaintBoxStats::paintEvent(QPaintEvent*)
{
    // This is a reference to the picture kept by the tab, which is null until a first drawing has
    // succeeded; the plain background is shown until then.
    const QImage& picture = m_tab.RenderStatistics();
    QPainter p(this);
    if (picture.isNull())
        p.fillRect(rect(), TimeGraphBackground());
    else
        p.drawImage(0, 0, picture);
}

void TPaintBoxStats::mousePressEvent(QMouseEvent*)
{
    m_tab.PaintBoxStatsMouseDown();
}

void TPaintBoxStats::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    m_tab.PaintBoxStatsMouseMove(pos.x(), pos.y());
}

void TPaintBoxStats::mouseReleaseEvent(QMouseEvent*)
{
    m_tab.PaintBoxStatsMouseUp();
}

TStatsScroller::TStatsScroller(QWidget* parent, const QString& name, const QString& hint) : QWidget(parent)
{
    setObjectName(name);
    setToolTip(hint);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Down = new QToolButton(this);
    Down->setArrowType(Qt::LeftArrow);
    Up = new QToolButton(this);
    Up->setArrowType(Qt::RightArrow);
    for (QToolButton* b : {Down, Up}) {
        b->setFixedSize(14, 16);
        b->setAutoRaise(true);
        b->setToolTip(hint);
        layout->addWidget(b);
    }
    QObject::connect(Down, &QToolButton::clicked, this, [this] { StepDown(); });
    QObject::connect(Up, &QToolButton::clicked, this, [this] { StepUp(); });
    adjustSize();
}

void TStatsScroller::SetRange(int minimum, int maximum)
{
    Minimum = minimum;
    // std::clamp needs a minimum that is not above the maximum, so a smaller maximum is raised:
    // SetRange(0, -1) gives the range 0 to 0.
    Maximum = std::max(minimum, maximum);
    // A position outside the new range moves to its edge, 300 becoming 250 in a range of 0 to 250.
    // OnClick is not called for this.
    Position = std::clamp(Position, Minimum, Maximum);
}

void TStatsScroller::SetPosition(int position)
{
    // Sets the position without calling OnClick, so code can move a scroller without starting the
    // handler for a user's click.
    Position = std::clamp(position, Minimum, Maximum);
}

// A step by the user: the position moves within the range, then OnClick reports it, even when the
// position was already at the end.
void TStatsScroller::step(int by)
{
    SetPosition(Position + by);
    if (OnClick)
        OnClick();
}

// --- Construction ----------------------------------------------------------------------------------

TStatisticsTab::~TStatisticsTab()
{
    // The tool window belongs to the recording window, which frees it after this view; its hiding
    // on the way out must not reach this view's items any more.
    if (m_statsWatcher) {
        // The watcher goes first. Deleting it removes it as event filter, so the hiding of twStats
        // in the next line can no longer run the callback that sets the two check marks.
        delete m_statsWatcher;
        delete twStats;
    }
}

// The order counts: Page is the parent of what follows, and the toolbar comes before the tool
// window because the window's watcher sets check marks on toolbar actions.
void TStatisticsTab::FormCreate()
{
    Page = Child.TabPage(ChildTab::DataStatistics);
    Page->setObjectName(QStringLiteral("tabDataStatistics"));
    createToolBar();
    Page->layout()->addWidget(tbStats);
    PaintBoxStats = new TPaintBoxStats(*this, Page);
    Page->layout()->addWidget(PaintBoxStats);
    // The cast relies on the page having a QVBoxLayout. The stretch of 1 gives the paint box the
    // spare height, while the toolbar keeps its own.
    static_cast<QVBoxLayout*>(Page->layout())->setStretchFactor(PaintBoxStats, 1);
    // The scrollers are children of the paint box and lie on top of the chart, outside any layout;
    // placeScrollers moves them after each rendering.
    StatsScrollerLow = new TStatsScroller(PaintBoxStats, QStringLiteral("StatsScrollerLow"), T("Zoom lower voltage range"));
    StatsScrollerHigh =
        new TStatsScroller(PaintBoxStats, QStringLiteral("StatsScrollerHigh"), T("Zoom upper voltage range"));
    StatsScrollerLow->OnClick = [this] { StatsScrollerLowClick(); };
    StatsScrollerHigh->OnClick = [this] { StatsScrollerHighClick(); };
    createStatsWindow();
}

void TStatisticsTab::createToolBar()
{
    tbStats = new QToolBar(Page);
    tbStats->setObjectName(QStringLiteral("tbStats"));
    // The handlers are connected to triggered, which setChecked does not emit, so check marks can
    // be set from code without running a handler.
    auto item = [this](const char* name, const QString& text) {
        QAction* a = tbStats->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        a->setCheckable(true);
        return a;
    };
    tbiStatsCrossCursor = item("tbiStatsCrossCursor", T("Cross Cursor"));
    QObject::connect(tbiStatsCrossCursor, &QAction::triggered, Page, [this] { sbtnStatsCrossHairClick(); });
    tbStats->addAction(Child.tbiStatsScaleGraph);
    QObject::connect(Child.tbiStatsScaleGraph, &QAction::triggered, Page, [this] { tbiStatsScaleGraphClick(); });
    tbiStatsShowAverage = item("tbiStatsShowAverage", T("Show / Hide Average"));
    QObject::connect(tbiStatsShowAverage, &QAction::triggered, Page, [this] { sbtnStatsShowAverageClick(); });
    tbStats->addSeparator();
    for (std::size_t k = 0; k < tbiStatsChannel.size(); ++k) {
        // The name and text count from 1, so k = 0 becomes tbiStatsChannel1.
        // UpdateStatisticsChannelCaptions later replaces the text with the channel's own letter,
        // number and unit.
        QAction* a = item(("tbiStatsChannel" + std::to_string(k + 1)).c_str(),
                          T("Channel") + QLatin1Char(' ') + QString::number(k + 1) + T("avg"));
        QObject::connect(a, &QAction::triggered, Page, [this, k] { tbiStatsChannelClick(static_cast<int>(k)); });
        tbiStatsChannel[k] = a;
    }
    tbStats->addSeparator();
    tbiStatsPhaseToNeutral = item("tbiStatsPhaseToNeutral", T("Ph to N"));
    tbiStatsPhaseToPhase = item("tbiStatsPhaseToPhase", T("Ph to Ph"));
    // The same view switch as the time graph's items.
    QObject::connect(tbiStatsPhaseToNeutral, &QAction::triggered, Page, [this] {
        if (TGraphTab* graph = Child.FindView<TGraphTab>())
            graph->tbiGraphPhaseToNeutralClick();
    });
    QObject::connect(tbiStatsPhaseToPhase, &QAction::triggered, Page, [this] {
        if (TGraphTab* graph = Child.FindView<TGraphTab>())
            graph->tbiGraphPhaseToPhaseClick();
    });
    tbStats->addSeparator();
    tbiDisplayStats = item("tbiDisplayStats", T("Statistics Information"));
    QObject::connect(tbiDisplayStats, &QAction::triggered, Page, [this] { tbiDisplayStatsClick(); });
    // This action is not put on the toolbar. It runs the same handler as tbiDisplayStats, and both
    // marks are kept equal.
    tbiShowStatistics = new QAction(T("Show / Hide Statistics"), Page);
    tbiShowStatistics->setObjectName(QStringLiteral("tbiShowStatistics"));
    tbiShowStatistics->setCheckable(true);
    QObject::connect(tbiShowStatistics, &QAction::triggered, Page, [this] { tbiDisplayStatsClick(); });
    tbStats->addSeparator();
    tbStats->addAction(Child.HideZeroItems[1]);
}

void TStatisticsTab::createStatsWindow()
{
    twStats = new QWidget(&Child, Qt::Tool);
    twStats->setObjectName(QStringLiteral("twStats"));
    twStats->setWindowTitle(T("Statistics"));
    auto* layout = new QVBoxLayout(twStats);
    cboStatsChannel = new QComboBox(twStats);
    cboStatsChannel->setObjectName(QStringLiteral("cboStatsChannel"));
    layout->addWidget(cboStatsChannel);
    lblStatsNominalVariance = new QLabel(twStats);
    lblStatsNominalVariance->setObjectName(QStringLiteral("lblStatsNominalVariance"));
    lblStatsNominalVariance->setTextFormat(Qt::PlainText);
    layout->addWidget(lblStatsNominalVariance);
    twStats->resize(520, 70);
    // activated is emitted for a choice by the user and not for setCurrentIndex, so filling the
    // list does not start a recalculation.
    QObject::connect(cboStatsChannel, &QComboBox::activated, Page, [this] { cboStatsChannelChange(); });
    // The tool window can also be closed by its own title bar, so the check marks follow its real
    // visibility and not just the clicks on the actions.
    m_statsWatcher = new TVisibilityWatcher(twStats, [this] {
        const bool visible = twStats->isVisible();
        tbiDisplayStats->setChecked(visible);
        tbiShowStatistics->setChecked(visible);
    });
    twStats->installEventFilter(m_statsWatcher);
}

void TStatisticsTab::FormShow()
{
    tbiStatsShowAverage->setChecked(Child.ShowAverage);
    tbiStatsCrossCursor->setChecked(Child.StatsCrossHair);
}

void TStatisticsTab::InitChannelChoices()
{
    const TChannelSettings& cs = Child.Recording->ChannelSettings;
    for (std::size_t k = 0; k < tbiStatsChannel.size(); ++k) {
        tbiStatsChannel[k]->setChecked(Child.StatsChannel[k]);
        // A slot that is not in use hides its item, but the flag in StatsChannel is left as it is.
        tbiStatsChannel[k]->setVisible(cs.SlotEnabled[k]);
    }
    const bool lineToLine = cs.LineToLine13 || cs.LineToLine46;
    for (QAction* a : {tbiStatsPhaseToNeutral, tbiStatsPhaseToPhase}) {
        a->setEnabled(lineToLine);
        a->setVisible(lineToLine);
    }
    // With line-to-line data exactly one of the two items is checked, depending on the view;
    // without it neither is.
    tbiStatsPhaseToNeutral->setChecked(lineToLine && !cs.LineToLineView);
    tbiStatsPhaseToPhase->setChecked(lineToLine && cs.LineToLineView);
}

// --- Channel choice --------------------------------------------------------------------------------

void TStatisticsTab::FillStatisticsChannelChoice()
{
    const QSignalBlocker block(cboStatsChannel);
    cboStatsChannel->clear();
    // The order of the entries matters: cboStatsChannelChange takes index 1 as voltage.
    if (Child.Recording->ChannelSettings.LineToLineOnSlots4to6()) {
        cboStatsChannel->addItem(T("Current Statistics"));
        cboStatsChannel->addItem(T("Voltage Statistics"));
        cboStatsChannel->show();
    } else {
        cboStatsChannel->addItem(Translate("Display Statistics"));
        cboStatsChannel->hide();
    }
    cboStatsChannel->setCurrentIndex(0);
    // Goes with index 0 set above, which stands for current when there are two entries.
    Child.StatsVoltageChosen = false;
    UpdateStatisticsChannelCaptions();
}

void TStatisticsTab::UpdateStatisticsChannelCaptions()
{
    const TStatisticsChannels channels = GetStatisticsChannels(*Child.Recording, Child.StatsVoltageChosen);
    for (std::size_t k = 0; k < 3; ++k) {
        // A missing channel leaves its item with the caption it had.
        if (const TChannel* c = channels.Channels[k])
            tbiStatsChannel[k]->setText(T("Channel") + QLatin1Char(' ') + c->CaptionLetter() + c->NumberText() + T("avg")
                                         + c->UnitSuffix());
    }
}

void TStatisticsTab::cboStatsChannelChange()
{
    // Otherwise the list has a single entry and there is nothing to switch.
    if (!Child.Recording->ChannelSettings.LineToLineOnSlots4to6())
        return;
    Child.StatsVoltageChosen = cboStatsChannel->currentIndex() == 1;
    UpdateStatisticsChannelCaptions();
    uncheckZoomToFit();
    // Painting is held back while the values and the range change, so no chart appears with new
    // values in the old range. It must be on again before RepaintViews.
    Child.PaintEnabled = false;
    Child.RecalculateAll(false);
    ZoomStatisticsToFit();
    // uncheckZoomToFit cleared this mark above, but the statistics range has just been fitted, so
    // it is set again.
    Child.tbiStatsScaleGraph->setChecked(true);
    Child.PaintEnabled = true;
    Child.RepaintViews();
    UpdateReadingsWithinText();
}

void TStatisticsTab::tbiStatsChannelClick(int k)
{
    Child.StatsChannel[static_cast<std::size_t>(k)] = tbiStatsChannel[static_cast<std::size_t>(k)]->isChecked();
    PaintBoxStatsPaint();
}

// --- Axis ------------------------------------------------------------------------------------------

void TStatisticsTab::SetStatsAxis(int maximum, int low, int high)
{
    // The range comes before the positions, because SetPosition clamps to it: with an old maximum
    // of 100, a position of 230 would end up at 100.
    for (TStatsScroller* s : {StatsScrollerLow, StatsScrollerHigh})
        s->SetRange(0, maximum);
    StatsScrollerLow->SetPosition(low);
    StatsScrollerHigh->SetPosition(high);
}

void TStatisticsTab::SetZoomSteps()
{
    // The scrollers do not exist before FormCreate has made them, and the range is not used until
    // the window is ready.
    if (!Child.Ready || !StatsScrollerLow)
        return;
    // The step depends on the width of the displayed range, so it is worked out again after each
    // zoom.
    const int step = ZoomStep(Child.StatsHigh - Child.StatsLow);
    StatsScrollerLow->Increment = step;
    StatsScrollerHigh->Increment = step;
}

void TStatisticsTab::ZoomStatisticsToFit()
{
    int low = Child.StatsLow, high = Child.StatsHigh;
    // When no fit is found the range stays as it was; the scrollers are set from Child in both
    // cases.
    if (FitStatisticsRange(*Child.Recording, Child, ViewerSettings(), low, high)) {
        Child.StatsLow = low;
        Child.StatsHigh = high;
    }
    StatsScrollerLow->SetPosition(Child.StatsLow);
    StatsScrollerHigh->SetPosition(Child.StatsHigh);
    Child.SetZoomSteps();
}

void TStatisticsTab::uncheckZoomToFit()
{
    Child.tbiScaleGraph->setChecked(false);
    Child.tbiStatsScaleGraph->setChecked(false);
}

void TStatisticsTab::StatsScrollerLowClick()
{
    uncheckZoomToFit();
    // Keeps the lower end below the upper one: with StatsHigh at 240, a click that reaches 240 is
    // set back to 235.
    if (Child.Ready && StatsScrollerLow->Position >= Child.StatsHigh)
        StatsScrollerLow->SetPosition(Child.StatsHigh - 5);
    Child.StatsLow = StatsScrollerLow->Position;
    Child.SetZoomSteps();
    PaintBoxStatsPaint();
}

void TStatisticsTab::StatsScrollerHighClick()
{
    uncheckZoomToFit();
    // The mirror of the lower scroller: with StatsLow at 230, a click down to 230 is set to 235.
    if (Child.Ready && StatsScrollerHigh->Position <= Child.StatsLow)
        StatsScrollerHigh->SetPosition(Child.StatsLow + 5);
    Child.StatsHigh = StatsScrollerHigh->Position;
    Child.SetZoomSteps();
    PaintBoxStatsPaint();
}

void TStatisticsTab::tbiStatsScaleGraphClick()
{
    ZoomStatisticsToFit();
    // A click on a checkable action toggles it, so a second click would clear the mark although
    // the range has just been fitted.
    Child.tbiStatsScaleGraph->setChecked(true);
    PaintBoxStatsPaint();
}

// --- Painting and mouse ----------------------------------------------------------------------------

const QImage& TStatisticsTab::RenderStatistics()
{
    if (!PaintBoxStats || PaintBoxStats->width() <= 0 || PaintBoxStats->height() <= 0)
        return m_picture;
    // While the progress window is showing, the old picture is returned and the repaint is noted
    // in Child as pending.
    if (progressShowing()) {
        Child.StatsRepaintPending = true;
        return m_picture;
    }
    try {
        // Drawing goes into a new image, and m_picture is replaced at the end, so an exception
        // halfway leaves the last complete picture.
        QImage picture(PaintBoxStats->size(), QImage::Format_RGB888);
        picture.fill(TimeGraphBackground());
        QPainter p(&picture);
        p.setFont(PaintBoxStats->font());
        const QFontMetrics fm = p.fontMetrics();
        TStatisticsFrame frame;
        frame.Width = picture.width();
        frame.Height = picture.height();
        frame.MarginLeft = fm.horizontalAdvance(QStringLiteral("XXXXXX"));
        frame.MarginTop = fm.height();
        frame.MarginRight = fm.horizontalAdvance(QStringLiteral("XXXX"));
        frame.MarginBottom = 3 * fm.height();
        // The mouse code and placeScrollers need the margins of the chart as drawn, so they are
        // kept in Child.
        Child.StatsMargins = {frame.MarginLeft, frame.MarginTop, frame.MarginRight, frame.MarginBottom};
        const TStatisticsPaint painted =
            DrawStatistics(p, frame, Child, *Child.Recording, StatisticsStyleFrom(ViewerSettings()));
        // A frozen cursor that no longer lies inside the drawn chart is released, so that it can
        // follow the mouse again.
        if (painted.Drawn && !painted.CursorInside)
            Child.StatsCrossHairFrozen = false;
        p.end();
        m_picture = picture;
    } catch (...) {
        // The paint box keeps its previous picture.
    }
    placeScrollers();
    UpdateReadingsWithinText();
    return m_picture;
}

void TStatisticsTab::placeScrollers()
{
    // The scrollers sit one and a half of their heights above the bottom edge: a box 300 high and
    // a scroller 16 high give y = 276.
    const int y = PaintBoxStats->height() - RoundHalfEven(1.5 * StatsScrollerLow->height());
    // Half the width is taken off so that the scroller is centred on the left edge of the plot;
    // the next line does the same at the right edge.
    StatsScrollerLow->move(Child.StatsMargins.Left - StatsScrollerLow->width() / 2, y);
    StatsScrollerHigh->move(PaintBoxStats->width() - Child.StatsMargins.Right - StatsScrollerLow->width() / 2, y);
}

void TStatisticsTab::PaintBoxStatsPaint()
{
    // update merely queues a paint event, so several calls in a row lead to one drawing.
    if (PaintBoxStats)
        PaintBoxStats->update();
}

void TStatisticsTab::Repaint()
{
    PaintBoxStatsPaint();
}

void TStatisticsTab::PaintBoxStatsMouseMove(int x, int y)
{
    const TGraphMargins& m = Child.StatsMargins;
    const int width = PaintBoxStats->width();
    const int height = PaintBoxStats->height();
    if (x > m.Left && x < width - m.Right && y > m.Top && y < height - m.Bottom) {
        const int plot = width - m.Right - m.Left;
        // Turns the pixel into a value on the axis. With a plot 400 wide, a left margin of 50 and
        // a range of 200 to 240, x = 250 gives 200 / 400 * 40 + 200 = 220.
        const int v = RoundHalfEven(static_cast<double>(x - m.Left) / plot * (Child.StatsHigh - Child.StatsLow))
                    + Child.StatsLow;
        const bool nearLine = Child.ShowTolerance
                           && (std::abs(v - Child.UpperTolerance) < 2 || std::abs(v - Child.LowerTolerance) < 2);
        PaintBoxStats->setCursor(nearLine ? Qt::SplitHCursor : Qt::CrossCursor);
    }
    // The pointer shape above is updated even with the cross hair off; the rest is needed just for
    // the cross hair.
    if (!Child.StatsCrossHair)
        return;
    if (!Child.StatsCrossHairFrozen) {
        Child.StatsCursorX = x;
        Child.StatsCursorY = y;
    }
    PaintBoxStatsPaint();
}

void TStatisticsTab::PaintBoxStatsMouseDown()
{
    // One press holds the cross hair where it is, and the next lets it follow the mouse again.
    Child.StatsCrossHairFrozen = !Child.StatsCrossHairFrozen;
}

void TStatisticsTab::PaintBoxStatsMouseUp()
{
    // A tolerance line of the time graph dragged until here is let go.
    Child.DraggingUpper = Child.DraggingLower = false;
    Child.RepaintViews();
}

void TStatisticsTab::UpdateReadingsWithinText()
{
    lblStatsNominalVariance->setText(ReadingsWithinText(*Child.Recording, Child, ViewerSettings()));
}

// --- Items -----------------------------------------------------------------------------------------

void TStatisticsTab::sbtnStatsCrossHairClick()
{
    Child.StatsCrossHair = !Child.StatsCrossHair;
    tbiStatsCrossCursor->setChecked(Child.StatsCrossHair);
    // A cross hair switched on again starts out following the mouse, even if it was frozen before.
    Child.StatsCrossHairFrozen = false;
    PaintBoxStatsPaint();
}

void TStatisticsTab::sbtnStatsShowAverageClick()
{
    Child.ShowAverage = !Child.ShowAverage;
    tbiStatsShowAverage->setChecked(Child.ShowAverage);
    // With another tab in front, the new setting is simply kept for the next time this page is
    // painted.
    if (Child.CurrentTab() == ChildTab::DataStatistics)
        PaintBoxStatsPaint();
}

void TStatisticsTab::tbiDisplayStatsClick()
{
    twStats->setVisible(!twStats->isVisible());
    // Both marks are read back from the window, since the click has toggled just the action that
    // was used.
    tbiDisplayStats->setChecked(twStats->isVisible());
    tbiShowStatistics->setChecked(twStats->isVisible());
}
