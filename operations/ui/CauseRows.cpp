/*
 * Builds the paragraphs and warning rows of the connection windows; CauseRow takes its text from
 * WrappedLabel, so both wrap long text and show markup characters literally.
 */
#include "operations/ui/CauseRows.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>

QLabel* WrappedLabel(const QString& text, QWidget* parent, bool bold)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

QWidget* CauseRow(const QString& text, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* picture = new QLabel(row);
    // The icon comes from the parent's style, so parent must not be null here, whereas
    // WrappedLabel can do without one.
    picture->setPixmap(parent->style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(16, 16));
    picture->setAlignment(Qt::AlignTop);
    layout->addWidget(picture);
    layout->addWidget(WrappedLabel(text, row), 1);
    return row;
}
