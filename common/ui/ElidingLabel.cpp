#include "common/ui/ElidingLabel.h"

#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <algorithm>

namespace {
// Wide enough for a model name or a date; anything longer wraps or is elided, never a reason to grow.
constexpr int kPreferredChars = 24;
// No detail shows more than this; the rest of a huge text is never measured.
constexpr qsizetype kLongestShown = 512;
}

ElidingLabel::ElidingLabel(QWidget* parent, int lines) : QLabel(parent), m_lines(std::max(lines, 1))
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    QSizePolicy policy(QSizePolicy::Ignored, m_lines > 1 ? QSizePolicy::Preferred : QSizePolicy::Fixed);
    policy.setHeightForWidth(m_lines > 1);
    setSizePolicy(policy);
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

int ElidingLabel::heightForWidth(int width) const
{
    const QMargins m = contentsMargins();
    const auto lines = static_cast<int>(std::max<qsizetype>(shownLines(width - m.left() - m.right()).size(), 1));
    return lines * fontMetrics().lineSpacing() + m.top() + m.bottom();
}

QStringList ElidingLabel::shownLines(int width) const
{
    if (width < 0)
        width = contentsRect().width();
    // Line breaks from a file would otherwise be drawn as nothing at all.
    QString shown = text().left(kLongestShown);
    shown.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QFontMetrics metrics = fontMetrics();
    if (m_lines == 1 || shown.isEmpty() || width <= 0)
        return {metrics.elidedText(shown, Qt::ElideRight, std::max(width, 0))};
    QTextLayout layout(shown, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (lines.size() == m_lines - 1) {
            // The last line shows the rest, elided where it does not fit.
            lines << metrics.elidedText(shown.mid(line.textStart()), Qt::ElideRight, width);
            break;
        }
        lines << shown.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

void ElidingLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = contentsRect();
    if (m_lines == 1) {
        style()->drawItemText(&painter, area, static_cast<int>(alignment()), palette(), isEnabled(),
                              shownLines(area.width()).value(0), foregroundRole());
        return;
    }
    const int lineHeight = fontMetrics().lineSpacing();
    QRect line(area.left(), area.top(), area.width(), lineHeight);
    for (const QString& text : shownLines(area.width())) {
        style()->drawItemText(&painter, line, static_cast<int>(alignment()), palette(), isEnabled(), text,
                              foregroundRole());
        line.translate(0, lineHeight);
    }
}
