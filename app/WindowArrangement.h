#pragma once

#include <QList>
#include <QRect>

class QMdiArea;

// Window > Tile and Cascade inside the work area as it is. Qt's own arrangements grow the main
// window until every document window gets its minimum size, which pushes windows and their
// controls off the screen once four or more are open; these never change the main window.
namespace WindowArrangement {

// `count` cells that fill `area`: as many columns as the square root rounded up, the rows of the
// last column taking what is left.
QList<QRect> tileRects(const QRect& area, int count);
// `count` windows, each `step` right of and below the one before, all the same size and all inside
// `area`; past the room the offsets start again from the corner.
QList<QRect> cascadeRects(const QRect& area, int count, int step);

// The document windows that are neither minimised nor hidden, arranged in the viewport of `mdi`.
void tile(QMdiArea& mdi);
void cascade(QMdiArea& mdi);

} // namespace WindowArrangement
