#include "common/ui/ScreenFit.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace ScreenFit {
namespace {

const char* const ScrollsWhenShort = "screenFitScrollsWhenShort";
const char* const PlacedAt = "screenFitPlacedAt";

// A scrolling part keeps at least this much of itself, however small the screen.
constexpr int Least = 120;

// The frame the window manager puts around `window`: what it has told, but never less than a
// title bar and thin borders, since before the window first maps it has told nothing.
QMargins frameOf(const QWidget& window)
{
    if (window.windowFlags() & Qt::FramelessWindowHint)
        return {};
    QMargins told;
    if (const QWindow* handle = window.windowHandle())
        told = handle->frameMargins();
    return {std::max(told.left(), 4), std::max(told.top(), TitleBar), std::max(told.right(), 4),
            std::max(told.bottom(), 4)};
}

// Lays the window out anew. A change deep inside (a page's size) reaches the window's own layout
// only through the layout requests that each level posts to the next, so those go first.
void settle(QLayout& layout)
{
    auto* window = static_cast<QWidget*>(layout.parent());
    const QList<QWidget*> inside = window->findChildren<QWidget*>();
    // The innermost first: each passes its change on to the one around it.
    for (auto it = inside.crbegin(); it != inside.crend(); ++it)
        QCoreApplication::sendPostedEvents(*it, QEvent::LayoutRequest);
    layout.activate();
}

// The size a scrolling part needs to show its content whole.
QSize wholeSize(const QScrollArea& area)
{
    const QWidget* content = area.widget();
    if (!content)
        return {};
    QSize whole = content->sizeHint().expandedTo(content->minimumSizeHint()).expandedTo(content->minimumSize());
    if (content->hasHeightForWidth())
        whole.setHeight(std::max(whole.height(), content->heightForWidth(whole.width())));
    const int frame = 2 * area.frameWidth();
    return whole + QSize(frame, frame);
}

// The scrolling parts of `window` give up as much of their size as the window is larger than
// `free`, each keeping at least Least pixels.
void shrinkScrollingParts(QWidget& window, QLayout& layout, const QSize& free)
{
    QList<QScrollArea*> areas;
    for (QScrollArea* area : window.findChildren<QScrollArea*>())
        if (area->property(ScrollsWhenShort).toBool() && area->window() == &window)
            areas << area;
    if (areas.isEmpty())
        return;
    for (QScrollArea* area : areas)
        area->setMinimumSize(wholeSize(*area));
    settle(layout);
    const QSize need = layout.totalMinimumSize().expandedTo(window.minimumSize());
    const int wider = need.width() - free.width();
    const int taller = need.height() - free.height();
    if (wider <= 0 && taller <= 0)
        return;
    for (QScrollArea* area : areas) {
        const QSize whole = wholeSize(*area);
        // The scroll bar that appears takes room across the other direction.
        const int bar = area->verticalScrollBar()->sizeHint().width();
        QSize least = whole;
        if (taller > 0) {
            least.setHeight(std::max(std::min(whole.height(), Least), whole.height() - taller));
            least.rwidth() += bar;
        }
        if (wider > 0 && area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
            least.setWidth(std::max(std::min(least.width(), Least), least.width() - wider));
        area->setMinimumSize(least);
    }
    // The window's minimum came from the whole parts; the layout sets it anew.
    layout.invalidate();
    settle(layout);
}

bool placedByProgram(const QWidget& window)
{
    if (!window.testAttribute(Qt::WA_Moved))
        return false;
    const QVariant placed = window.property(PlacedAt);
    return !placed.isValid() || placed.toPoint() != window.geometry().topLeft();
}

} // namespace

QRect room(const QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    return screen->availableGeometry().marginsRemoved(frameOf(window));
}

void fit(QWidget& window)
{
    fitInto(window, room(window));
}

void fitInto(QWidget& window, const QRect& free)
{
    // The main window is shown maximised; a window of no owner that is no dialog is none of the
    // program's own (those are all the main window's).
    if (!window.isWindow() || qobject_cast<QMainWindow*>(&window)
        || (!qobject_cast<QDialog*>(&window) && !window.parentWidget()))
        return;
    const Qt::WindowType type = window.windowType();
    if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen || type == Qt::Desktop
        || type == Qt::SubWindow)
        return;
    if (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return;
    if (free.isEmpty())
        return;
    if (QLayout* layout = window.layout()) {
        settle(*layout);
        shrinkScrollingParts(window, *layout, free.size());
    }

    // The size the layout gives it (a window system may not have reported the growth back yet),
    // no larger than the room, as far as its minimum allows.
    QSize size = window.size().expandedTo(window.minimumSize());
    if (const QLayout* layout = window.layout())
        size = size.expandedTo(layout->totalMinimumSize());
    size = size.boundedTo(free.size()).expandedTo(window.minimumSize()).boundedTo(window.maximumSize());
    window.resize(size);

    // The inside of the window, in screen coordinates.
    QRect inside(window.geometry().topLeft(), size);
    if (!placedByProgram(window)) {
        const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
        const bool ownerShown = owner && owner->isVisible() && !owner->isMinimized();
        inside.moveCenter(ownerShown ? owner->geometry().center() : free.center());
    }
    inside.moveLeft(std::max(free.left(), std::min(inside.left(), free.right() - inside.width() + 1)));
    inside.moveTop(std::max(free.top(), std::min(inside.top(), free.bottom() - inside.height() + 1)));
    // move() places the frame, which lies where the window system has put it around the inside.
    const QPoint frameOffset = window.geometry().topLeft() - window.pos();
    window.move(inside.topLeft() - frameOffset);
    window.setProperty(PlacedAt, inside.topLeft());
}

QWidget* shownOwner(QWidget* owner)
{
    return owner && owner->window()->isVisible() ? owner : nullptr;
}

QScrollArea* scrollWhenShort(QWidget* content, QWidget* parent)
{
    auto* area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(content);
    area->setProperty(ScrollsWhenShort, true);
    return area;
}

} // namespace ScreenFit
