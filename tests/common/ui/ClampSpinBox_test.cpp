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

enum class End { None, FocusOut, Enter };

// Replaces the edit's text by typing keys into the spin edit, then ends the editing as given.
template <class Box>
void typeInto(Box& box, const QString& keys, End end)
{
    box.setFocus();
    box.selectAll();
    if (keys.isEmpty())
        QTest::keyClick(&box, Qt::Key_Backspace);
    else
        QTest::keyClicks(&box, keys);
    if (end == End::Enter) {
        QTest::keyClick(&box, Qt::Key_Return);
    } else if (end == End::FocusOut) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(&box, &out);
    }
}

// An edit that shows a unit after its number ("230.0 V") reads the number before the unit: the
// same rule as an edit without one, and the unit stays shown.
TEST(ClampSpinBox, AUnitAfterTheNumberIsNoPartOfIt)
{
    struct Case {
        const char* keys;
        End end;
        double value;
    } const cases[] = {
        {"0", End::FocusOut, 1.0}, {"0", End::Enter, 1.0}, {"200", End::FocusOut, 200.0},
        {"12.5", End::Enter, 12.5}, {"300", End::None, 255.0},
    };
    for (const Case& c : cases) {
        TClampDoubleSpinBox box(nullptr, 1.0, 255.0, 1);
        box.setLocale(QLocale::c());
        box.setSuffix(QStringLiteral(" V"));
        box.setValue(230.0);
        box.show();
        typeInto(box, QString::fromLatin1(c.keys), c.end);
        EXPECT_DOUBLE_EQ(box.value(), c.value) << c.keys;
        EXPECT_EQ(box.text(), QString::number(c.value, 'f', 1) + " V") << c.keys;
    }
    TClampSpinBox copies(nullptr, 1, 9);
    copies.setPrefix(QStringLiteral("x"));
    copies.setSuffix(QStringLiteral(" copies"));
    copies.setValue(3);
    copies.show();
    typeInto(copies, QStringLiteral("7"), End::FocusOut);
    EXPECT_EQ(copies.value(), 7);
    typeInto(copies, QStringLiteral("0"), End::FocusOut);
    EXPECT_EQ(copies.value(), 1);
    EXPECT_EQ(copies.text(), "x1 copies");
}

// Every value of a range can be typed: a number above the upper bound is lowered at once, one
// below the lower bound (perhaps the start of a valid one) is raised only when editing ends, and
// the change signal follows the value as it stands after each key.
TEST(ClampSpinBox, EveryValueOfTheRangeCanBeTyped)
{
    struct Case {
        const char* keys;
        End end;
        int value;                // as it stands after the last key and the end
        QList<int> changes;       // every value the change handlers saw, in order
    } cases[] = {
        {"210", End::None, 210, {210}},
        {"2", End::None, 200, {}},  // not yet taken: it may become 210
        {"2", End::FocusOut, 50, {50}},
        {"2", End::Enter, 50, {50}},
        {"999", End::None, 300, {99, 300}},
        {"abc", End::FocusOut, 50, {50}},
        {"-7", End::FocusOut, 50, {50}},
        {"50", End::Enter, 50, {50, 50}},  // Enter tells the value once more, as every spin edit does
        {"300", End::None, 300, {300}},
    };
    for (const Case& c : cases) {
        TClampSpinBox box(nullptr, 50, 300);
        box.setValue(200);
        box.show();
        QList<int> seen;
        QObject::connect(&box, &QSpinBox::valueChanged, [&seen](int v) { seen << v; });
        typeInto(box, QString::fromLatin1(c.keys), c.end);
        EXPECT_EQ(box.value(), c.value) << c.keys;
        EXPECT_EQ(seen, c.changes) << c.keys;
        if (c.end != End::None || c.value != 200) {
            EXPECT_EQ(box.text(), QString::number(c.value)) << c.keys;
        }
    }

    struct RealCase {
        const char* keys;
        End end;
        double value;
    } reals[] = {
        {"75.5", End::None, 75.5}, {"0.5", End::FocusOut, 1.0}, {"150", End::None, 100.0},
        {"abc", End::FocusOut, 1.0}, {"2", End::Enter, 2.0},
    };
    for (const RealCase& c : reals) {
        TClampDoubleSpinBox box(nullptr, 1.0, 100.0, 1);
        box.setLocale(QLocale::c());
        box.setValue(50.0);
        box.show();
        typeInto(box, QString::fromLatin1(c.keys), c.end);
        EXPECT_DOUBLE_EQ(box.value(), c.value) << c.keys;
    }
}

// A plain number field refuses every key that would not leave a number of its decimals, not
// below 0; an emptied field gets back its last number. Text never stands for 0 there.
TEST(ClampSpinBox, APlainNumberFieldRefusesWhatIsNoNumberAndKeepsTheLastOne)
{
    struct Case {
        const char* keys;
        End end;
        double value;
        const char* text;
    } cases[] = {
        {"abc", End::FocusOut, 0.85, "0.85"},
        {"abc", End::Enter, 0.85, "0.85"},
        {"", End::FocusOut, 0.85, "0.85"},
        {"1.234", End::None, 1.23, "1.23"},
        {"-1", End::FocusOut, 1.0, "1.00"},
        {"0.9x", End::FocusOut, 0.9, "0.90"},
        {"0,5", End::FocusOut, 0.5, "0.50"},
        {"200000", End::None, 100000.0, "100000.00"},
    };
    for (const Case& c : cases) {
        TClampDoubleSpinBox box(nullptr, 0, 100000, 2);
        box.setLocale(QLocale::c());
        box.setNumbersOnly(true);
        box.load(0.85);
        box.show();
        typeInto(box, QString::fromLatin1(c.keys), c.end);
        EXPECT_DOUBLE_EQ(box.value(), c.value) << c.keys;
        if (c.end != End::None) {
            EXPECT_EQ(box.text(), QString::fromLatin1(c.text)) << c.keys;
        }
    }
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
