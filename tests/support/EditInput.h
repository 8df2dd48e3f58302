#pragma once

// Driving a spin, number or date edit as a user does, and the locale its texts are shown in.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QLocale>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

// The program's locale for a while (the decimal separator of the number edits, the shown format
// of the date edits made meanwhile).
class LocaleScope {
public:
    explicit LocaleScope(const QLocale& locale) : m_saved(QLocale()) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(m_saved); }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;

private:
    QLocale m_saved;
};

// Pastes through the clipboard over the edit's text, as a user does: a click where the text
// begins (on the line inside the edit, where a real click lands), Home, Shift+End (which selects
// the text, not a unit after it), Ctrl+V. Returns the text then shown.
inline QString PasteOverTheText(QAbstractSpinBox* edit, const QString& text)
{
    QApplication::clipboard()->setText(text);
    const QPoint at(6, edit->height() / 2);
    QWidget* under = edit->childAt(at);
    QTest::mouseClick(under ? under : edit, Qt::LeftButton, {}, under ? under->mapFrom(edit, at) : at);
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    return edit->text();
}

// Tab on to the next control, which ends the edit's editing.
inline void TabOn(QAbstractSpinBox* edit)
{
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_FALSE(edit->hasFocus()) << "Tab moved on";
}

// A click into the edit where its number begins, which gives it the focus.
inline void ClickInto(QAbstractSpinBox* edit)
{
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(4, edit->height() / 2));
    EXPECT_TRUE(edit->hasFocus());
}

// The number a spin edit shows, without its unit.
inline QString NumberIn(QAbstractSpinBox* edit)
{
    if (const auto* whole = qobject_cast<QSpinBox*>(edit))
        return whole->cleanText();
    return qobject_cast<QDoubleSpinBox*>(edit)->cleanText();
}

enum class Emptying { EndThenBackspaces, HomeThenDeletes, SelectAllThenBackspace };

// Empties the number as a user does, holding the key down until the number is gone; the edit has
// the focus.
inline void EmptyNumber(QAbstractSpinBox* edit, Emptying way)
{
    if (way == Emptying::SelectAllThenBackspace) {
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
    } else {
        const bool fromEnd = way == Emptying::EndThenBackspaces;
        QTest::keyClick(edit, fromEnd ? Qt::Key_End : Qt::Key_Home);
        for (int press = 0; press < 20 && !NumberIn(edit).isEmpty(); ++press)
            QTest::keyClick(edit, fromEnd ? Qt::Key_Backspace : Qt::Key_Delete);
    }
    EXPECT_EQ(NumberIn(edit), QString()) << "emptied";
}
