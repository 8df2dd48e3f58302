/*
 * Shows the progress of a running operation in a frameless window and keeps chosen windows
 * disabled meanwhile. ShowStatus sets the text and, if the window is hidden, ties it to the window
 * that started the operation before showing it. The stage calls pass their numbers to m_gauge,
 * which works out the position that showGauge then draws. The show and hide events, not the
 * callers, disable and enable the blocked windows, so the two stay paired however the window is
 * closed. CloseStatus ends the run and the keyboard goes back to the starter.
 */
#include "common/ui/ProgressWindow.h"

#include "common/AppContext.h"
#include "common/Translation.h"
#include "common/ui/TranslateWidgets.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

TStatusForm* StatusForm = nullptr;

TStatusForm::TStatusForm(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("StatusForm"));
    setWindowTitle(UI_TEXT("Status"));

    GroupBox = new QGroupBox(UI_TEXT("Present Operation"), this);
    LabelInfo = new QLabel(GroupBox);
    LabelInfo->setObjectName(QStringLiteral("LabelInfo"));
    LabelInfo->setTextFormat(Qt::PlainText);
    // A stage text runs longer in other languages than the window is wide: it wraps.
    LabelInfo->setWordWrap(true);
    QFont bold = LabelInfo->font();
    bold.setBold(true);
    LabelInfo->setFont(bold);
    GaugeProgress = new QProgressBar(GroupBox);
    GaugeProgress->setObjectName(QStringLiteral("GaugeProgress"));
    GaugeProgress->setRange(StageGauge::Min, StageGauge::Max);
    GaugeProgress->setValue(0);
    GaugeProgress->setFormat(QStringLiteral("%p%"));

    auto* inner = new QVBoxLayout(GroupBox);
    inner->addWidget(LabelInfo);
    inner->addWidget(GaugeProgress);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(GroupBox);
    setFixedWidth(420);
    TranslateComponentTree(this);
}

// Uses repaint(), which draws at once, because update() would wait for an event loop that a busy
// operation may not reach.
void TStatusForm::showGauge()
{
    GaugeProgress->setValue(m_gauge.position());
    GaugeProgress->repaint();
}

void TStatusForm::ShowStatus(const QString& text)
{
    GaugeProgress->repaint();
    LabelInfo->setText(text);
    fitToText();
    LabelInfo->repaint();
    // The starter is chosen only on the way from hidden to shown; a later text changes the label
    // and height and leaves the owner as it was.
    if (!isVisible()) {
        placeAboveStarter();
        show();
        repaint();
    }
}

void TStatusForm::fitToText()
{
    // The new text's size reaches the window's layout at once, not through posted layout requests.
    if (QLayout* inner = GroupBox->layout())
        inner->invalidate();
    GroupBox->updateGeometry();
    QLayout* outer = layout();
    outer->invalidate();
    outer->activate();
    const int needed = outer->hasHeightForWidth() ? outer->totalHeightForWidth(width()) : outer->totalSizeHint().height();
    resize(width(), std::max(needed, outer->totalMinimumSize().height()));
}

void TStatusForm::StepProgress(int from, int to)
{
    for (int position : StageGauge::stepPositions(from, to)) {
        m_gauge.setPosition(position);
        showGauge();
    }
}

void TStatusForm::SetStage(int stageCount, int stage)
{
    m_gauge.setStage(stageCount, stage);
    // Only the first stage is drawn here. For later stages the bar keeps its last picture until
    // the next progress call redraws it.
    if (stage == 1)
        showGauge();
}

void TStatusForm::SetStageTotal(int total)
{
    m_gauge.setStageTotal(total);
}

void TStatusForm::UpdateStageProgress(int done)
{
    if (m_gauge.updateStageProgress(done))
        showGauge();
}

void TStatusForm::CloseStatus()
{
    // The remaining positions are run through only for a window the user can see; a hidden one
    // goes straight to close().
    if (isVisible())
        for (int position : m_gauge.fillPositions()) {
            m_gauge.setPosition(position);
            showGauge();
        }
    close();
}

void TStatusForm::addBlockedWindow(QWidget* window, bool enableOnClose)
{
    // An earlier entry for the same window is dropped first, so the latest enableOnClose holds. A
    // null window just clears out entries whose window is gone. A window added while the progress
    // is showing is not disabled until the next show.
    std::erase_if(m_blocked, [window](const Blocked& b) { return !b.window || b.window == window; });
    if (window)
        m_blocked.push_back({window, enableOnClose});
}

// Without an owner the window manager may stack the progress below a dialog that started the
// operation; as a transient of that window it stays above it (and is not blocked by its modality).
void TStatusForm::placeAboveStarter()
{
    QWidget* starter = QApplication::activeModalWidget();
    if (!starter)
        starter = QApplication::activeWindow();
    if (starter == this || (starter && !starter->isVisible()))
        starter = nullptr;
    if (!starter)
        starter = AppContext::current().mainWindow;
    // The filter moves from the old starter to the new one, so one window at most is watched.
    if (m_starter)
        m_starter->removeEventFilter(this);
    m_starter = starter ? starter->window() : nullptr;
    // A starter that the window manager maps or raises after the progress showed would cover it.
    if (m_starter)
        m_starter->installEventFilter(this);
    // Makes the native window now: before the first show windowHandle() would be null, and the
    // transient parent should be set before the window is mapped.
    create();
    if (QWindow* handle = windowHandle()) {
        QWidget* top = m_starter.data();
        if (top && !top->windowHandle())
            top = nullptr;
        handle->setTransientParent(top ? top->windowHandle() : nullptr);
    }
}

bool TStatusForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_starter && isVisible()
        && (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate
            || event->type() == QEvent::ZOrderChange))
        raise();
    return QWidget::eventFilter(watched, event);
}

void TStatusForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
    for (const Blocked& b : m_blocked)
        if (b.window)
            b.window->setEnabled(false);
    emit visibilityChanged(true);
}

void TStatusForm::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Blocked windows are enabled before the starter is checked below; a starter among them would
    // otherwise still be disabled and would not get the keyboard back.
    for (const Blocked& b : m_blocked)
        if (b.window && b.enableOnClose)
            b.window->setEnabled(true);
    emit visibilityChanged(false);
    if (m_starter)
        m_starter->removeEventFilter(this);
    // The window that started the operation takes the keyboard back, with a control to hold it.
    if (m_starter && m_starter->isVisible() && m_starter->isEnabled()) {
        m_starter->activateWindow();
        if (!m_starter->focusWidget())
            m_starter->setFocus();
    }
}
