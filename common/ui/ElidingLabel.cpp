#include "common/ui/ElidingLabel.h"

#include <QPainter>
#include <QStyle>

namespace {
// Wide enough for a model name or a date; anything longer is elided, never a reason to grow.
constexpr int kPreferredChars = 24;
// No line of a detail is longer than this; the rest of a huge text is never measured.
constexpr qsizetype kLongestShown = 512;
}

ElidingLabel::ElidingLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

QSize ElidingLabel::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const QMargins m = contentsMargins();
    return {metrics.averageCharWidth() * kPreferredChars + m.left() + m.right(),
            metrics.height() + m.top() + m.bottom()};
}

QSize ElidingLabel::minimumSizeHint() const
{
    const QMargins m = contentsMargins();
    return {m.left() + m.right(), fontMetrics().height() + m.top() + m.bottom()};
}

void ElidingLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = contentsRect();
    // Line breaks from a file would otherwise be drawn as nothing at all.
    QString shown = text().left(kLongestShown);
    shown.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString elided = fontMetrics().elidedText(shown, Qt::ElideRight, area.width());
    style()->drawItemText(&painter, area, static_cast<int>(alignment()), palette(), isEnabled(), elided,
                          foregroundRole());
}
