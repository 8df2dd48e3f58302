/*
 * Measures the window's layout at its present width, trades width for height while the result is
 * too tall for the screen, and resizes once at the end if either changed.
 */
#include "common/ui/GrowToText.h"

#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace {

int heightFor(QLayout* layout, int width)
{
    return layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : layout->totalSizeHint().height();
}

} // namespace

void GrowToText(QWidget* window)
{
    QLayout* layout = window ? window->layout() : nullptr;
    if (!layout)
        return;
    layout->activate();
    QRect room(0, 0, 4096, 4096);
    if (const QScreen* screen = window->screen())
        room = screen->availableGeometry();
    // Room for the title bar and frame the window manager adds.
    const int frame = window->style()->pixelMetric(QStyle::PM_TitleBarHeight) + 8;
    const int maxHeight = std::max(window->height(), room.height() - frame);
    const int maxWidth = std::max(window->width(), room.width() - 16);
    int width = window->width();
    // Wrapped text needs less height as it gets wider. Each step adds 80 pixels and the last is
    // cut to maxWidth: from 400 with a limit of 500, the widths tried are 480 and 500.
    while (heightFor(layout, width) > maxHeight && width < maxWidth)
        width = std::min(maxWidth, width + 80);
    const int height = std::min(maxHeight, std::max(window->height(), heightFor(layout, width)));
    if (width != window->width() || height != window->height())
        window->resize(width, height);
}
