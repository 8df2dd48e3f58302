/*
 * Lays out the visible, non-minimized subwindows of an MDI area side by side or overlapping in
 * steps. The rectangle calculations are pure functions of an area and a count; tile and cascade
 * feed them the viewport and apply the results by index, so the window list and the rectangles
 * must keep the same order.
 */
#include "app/WindowArrangement.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace WindowArrangement {
namespace {

QList<QMdiSubWindow*> arrangeable(QMdiArea& mdi)
{
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : mdi.subWindowList(QMdiArea::CreationOrder)) {
        if (window->isVisible() && !window->isMinimized())
            windows.append(window);
    }
    return windows;
}

// A window's own minimum would otherwise win over the room it is given and overlap its
// neighbours; it keeps the title bar and the frame.
void place(QMdiSubWindow* window, const QRect& rect)
{
    // Restored first, so that the new geometry applies to a normal window and not to a maximized
    // one.
    if (window->isMaximized())
        window->showNormal();
    window->setMinimumSize(window->minimumSizeHint().boundedTo(rect.size()));
    window->setGeometry(rect);
}

} // namespace

QList<QRect> tileRects(const QRect& area, int count)
{
    QList<QRect> rects;
    if (count <= 0 || area.isEmpty())
        return rects;
    // Five windows give three columns holding 1, 2 and 2 windows.
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    int placed = 0;
    for (int column = 0; column < columns && placed < count; ++column) {
        // Multiplying before dividing spreads the rounding: a width of 100 in three columns has
        // edges at 0, 33, 66 and 100, with no gap or overlap.
        const int left = area.left() + area.width() * column / columns;
        const int right = area.left() + area.width() * (column + 1) / columns;
        // The windows left over go one each into the last columns, which are then taller.
        const int rows = count / columns + (column >= columns - count % columns ? 1 : 0);
        for (int row = 0; row < rows; ++row) {
            const int top = area.top() + area.height() * row / rows;
            const int bottom = area.top() + area.height() * (row + 1) / rows;
            rects.append(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
            ++placed;
        }
    }
    return rects;
}

QList<QRect> cascadeRects(const QRect& area, int count, int step)
{
    QList<QRect> rects;
    if (count <= 0 || area.isEmpty())
        return rects;
    // At least 1, because the room calculation divides by it.
    step = std::max(step, 1);
    // Each window takes two thirds of the area, or less when the cascade would need more room.
    const QSize size(std::max(area.width() * 2 / 3, area.width() - step * (count - 1)),
                     std::max(area.height() * 2 / 3, area.height() - step * (count - 1)));
    // The number of offsets that fit before the cascade restarts at the top left. In 900 by 600
    // with step 30, twenty windows are 600 by 400 and room is min(10, 6) + 1 = 7, so the eighth
    // has offset 0 again.
    const int room = std::max(1, std::min((area.width() - size.width()) / step, (area.height() - size.height()) / step) + 1);
    for (int i = 0; i < count; ++i) {
        const int offset = (i % room) * step;
        rects.append(QRect(area.topLeft() + QPoint(offset, offset), size));
    }
    return rects;
}

void tile(QMdiArea& mdi)
{
    const QList<QMdiSubWindow*> windows = arrangeable(mdi);
    const QList<QRect> rects = tileRects(mdi.viewport()->rect(), static_cast<int>(windows.size()));
    // An empty viewport yields no rectangles, which leaves the windows as they are.
    for (qsizetype i = 0; i < rects.size(); ++i)
        place(windows[i], rects[i]);
}

void cascade(QMdiArea& mdi)
{
    const QList<QMdiSubWindow*> windows = arrangeable(mdi);
    const int step = mdi.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &mdi) + 4;
    const QList<QRect> rects = cascadeRects(mdi.viewport()->rect(), static_cast<int>(windows.size()), step);
    for (qsizetype i = 0; i < rects.size(); ++i) {
        place(windows[i], rects[i]);
        // Raising in creation order puts each window above the one before it.
        windows[i]->raise();
    }
    if (!windows.isEmpty())
        mdi.setActiveSubWindow(windows.back());
}

} // namespace WindowArrangement
