#pragma once

#include <QLabel>
#include <QRect>
#include <climits>

// Whether the whole text of `label` fits the room it has on screen (wrapped, if it wraps).
inline bool ShownWhole(const QLabel* label)
{
    const QRect room = label->contentsRect();
    // A label that does not wrap still breaks its lines where its text does.
    const int flags = label->wordWrap() ? Qt::TextWordWrap
                      : label->text().contains(QLatin1Char('\n')) ? 0
                                                                   : Qt::TextSingleLine;
    const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, room.width(), INT_MAX), flags, label->text());
    return needed.width() <= room.width() && needed.height() <= room.height();
}
