#pragma once

// Small helpers that the pages of the Options dialog are built with.

#include "common/Translation.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace OptionsPageKit {

inline QString T(const char* text)
{
    return Translate(text);
}

template <typename W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A group box at the end of a page.
inline QGroupBox* addGroup(QWidget* page, const char* caption)
{
    auto* group = new QGroupBox(T(caption), page);
    page->layout()->addWidget(group);
    return group;
}

inline QLabel* note(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// Pushes the groups of a page to its top.
inline void finishPage(QWidget* page)
{
    static_cast<QVBoxLayout*>(page->layout())->addStretch(1);
}

} // namespace OptionsPageKit
