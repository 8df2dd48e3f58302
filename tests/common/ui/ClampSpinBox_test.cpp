#include "common/ui/ClampSpinBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Types into the edit as a user does (replacing its text) and ends the editing.
int typeAndLeave(TClampSpinBox& box, const QString& text)
{
    box.lineEdit()->selectAll();
    QTest::keyClicks(box.lineEdit(), text);
    box.interpretText();
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(&box, &out);
    return box.value();
}

} // namespace

TEST(ClampSpinBox, TypedValuesBecomeTheNearestBoundInsteadOfBeingRefused)
{
    TClampSpinBox box(nullptr, 1, 99);
    box.show();
    struct Case {
        const char* typed;
        int expected;
    } cases[] = {{"0", 1}, {"120", 99}, {"abc", 1}, {"57", 57}, {"-4", 1}};
    for (const Case& c : cases) {
        box.setValue(50);
        EXPECT_EQ(typeAndLeave(box, QString::fromLatin1(c.typed)), c.expected) << c.typed;
        EXPECT_EQ(box.text(), QString::number(c.expected)) << c.typed;
    }
}

TEST(ClampSpinBox, ANumberOutOfRangeIsHeldAtOnce)
{
    TClampSpinBox box(nullptr, 1, 99);
    box.show();
    QSignalSpy changes(&box, &QSpinBox::valueChanged);
    box.lineEdit()->selectAll();
    QTest::keyClicks(box.lineEdit(), "120");
    EXPECT_EQ(box.value(), 99);
    EXPECT_EQ(box.text(), "99");
    EXPECT_FALSE(changes.isEmpty());
}

TEST(ClampSpinBox, LoadHoldsWithinBoundsAndRealEditTakesEitherSeparator)
{
    TClampSpinBox box(nullptr, 1, 10000);
    box.load(-1);
    EXPECT_EQ(box.value(), 1);
    box.load(20000);
    EXPECT_EQ(box.value(), 10000);

    TClampDoubleSpinBox real(nullptr, 0.1, 1.0, 1);
    real.show();
    real.lineEdit()->selectAll();
    QTest::keyClicks(real.lineEdit(), "0,7");
    real.interpretText();
    EXPECT_DOUBLE_EQ(real.value(), 0.7);
    real.lineEdit()->selectAll();
    QTest::keyClicks(real.lineEdit(), "zz");
    real.interpretText();
    EXPECT_DOUBLE_EQ(real.value(), 0.1);
}

TEST(ClampSpinBox, LoadModeSilencesHandlersWhileItLasts)
{
    TLoadMode mode;
    EXPECT_FALSE(mode);
    {
        TLoadMode::Scope outer(mode);
        TLoadMode::Scope inner(mode);
        EXPECT_TRUE(mode);
    }
    EXPECT_FALSE(mode);
}
