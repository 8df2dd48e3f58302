#include "common/ui/ClampSpinBox.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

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
    } cases[] = {{"0", 1}, {"120", 99}, {"abc", 50}, {"57", 57}, {"-4", 4}};  // letters and a sign are refused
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
        {"abc", End::FocusOut, 200, {}},  // refused as typed: the number stays
        {"-7", End::FocusOut, 50, {50}},   // the sign refused, 7 raised at the end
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
        {"abc", End::FocusOut, 50.0}, {"2", End::Enter, 2.0},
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
    EXPECT_DOUBLE_EQ(real.value(), 0.7) << "letters are refused";
    real.lineEdit()->selectAll();
    QTest::keyClick(real.lineEdit(), Qt::Key_Backspace);
    real.interpretText();
    EXPECT_DOUBLE_EQ(real.value(), 0.1) << "an emptied edit is the lower bound";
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

namespace {

// One row of typing: the keys go into the edit one by one, the number selected first as Tab
// leaves it and the cursor then where the keys leave it (before the unit); "" empties the edit.
struct TypedRow {
    const char* keys;
    End end;
    double value;
    const char* shown;  // the text after the end (right after the keys for End::None)
};

template <class Box>
void expectRows(const std::function<std::unique_ptr<Box>()>& make, std::initializer_list<TypedRow> rows,
                const char* what)
{
    for (const TypedRow& row : rows) {
        SCOPED_TRACE(std::string(what) + " keys \"" + row.keys + "\"");
        const std::unique_ptr<Box> box = make();
        box->show();
        typeInto(*box, QString::fromLatin1(row.keys), row.end);
        EXPECT_DOUBLE_EQ(box->value(), row.value);
        EXPECT_EQ(box->text(), QString::fromUtf8(row.shown));
    }
}

std::unique_ptr<TClampSpinBox> voltageEdit()  // a whole number with its unit, as the power tab's
{
    auto box = std::make_unique<TClampSpinBox>(nullptr, 1, 1000);
    box->setSuffix(QStringLiteral(" V"));
    box->load(230);
    return box;
}

std::unique_ptr<TClampDoubleSpinBox> factorEdit()  // two decimals, as the power factor
{
    auto box = std::make_unique<TClampDoubleSpinBox>(nullptr, 0.01, 1.0, 2);
    box->load(0.8);
    return box;
}

std::unique_ptr<TClampDoubleSpinBox> costEdit()  // a cost of up to four decimals, from 0
{
    auto box = std::make_unique<TClampDoubleSpinBox>(nullptr, 0.0, 1000000.0, 4);
    box->load(0.16);
    return box;
}

// The program's decimal separator for a while (the separator of the edits' texts).
class LocaleScope {
public:
    explicit LocaleScope(const QLocale& locale) : m_saved(QLocale()) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(m_saved); }

private:
    QLocale m_saved;
};

} // namespace

// A key that cannot belong to a number of the edit is refused where it is typed and the number
// stays as it was; what the other keys typed is taken as before. Only an emptied edit or a
// separator alone stands for the lower bound.
TEST(ClampSpinBox, AKeyThatCannotBelongToANumberIsRefusedWhereItIsTyped)
{
    expectRows<TClampSpinBox>(voltageEdit,
                              {
                                  {"5x", End::FocusOut, 5, "5 V"},
                                  {"230V", End::None, 230, "230 V"},  // the unit stays in the suffix
                                  {"230 V", End::None, 230, "230 V"},
                                  {"2v3", End::Enter, 23, "23 V"},
                                  {"abc", End::FocusOut, 230, "230 V"},
                                  {"2.5", End::FocusOut, 25, "25 V"},
                                  {"2,5", End::FocusOut, 25, "25 V"},
                                  {"-4", End::FocusOut, 4, "4 V"},
                                  {"+7", End::FocusOut, 7, "7 V"},
                                  {"", End::FocusOut, 1, "1 V"},
                                  // What the earlier typing rules made work.
                                  {"0", End::FocusOut, 1, "1 V"},
                                  {"007", End::FocusOut, 7, "7 V"},
                                  {"2", End::Enter, 2, "2 V"},
                                  {"2000", End::None, 1000, "1000 V"},
                              },
                              "voltage");
    expectRows<TClampDoubleSpinBox>(factorEdit,
                                    {
                                        {"0.9x", End::FocusOut, 0.9, "0.90"},
                                        {"0.5.5", End::FocusOut, 0.55, "0.55"},
                                        {"0.5,5", End::FocusOut, 0.55, "0.55"},
                                        {"0,75", End::FocusOut, 0.75, "0.75"},
                                        {"0.123", End::None, 0.12, "0.12"},  // a third decimal
                                        {"-0.5", End::FocusOut, 0.5, "0.50"},
                                        {"x", End::FocusOut, 0.8, "0.80"},
                                        {"", End::FocusOut, 0.01, "0.01"},
                                        {".", End::FocusOut, 0.01, "0.01"},
                                        {"0", End::FocusOut, 0.01, "0.01"},
                                        {"5", End::None, 1.0, "1.00"},
                                    },
                                    "factor");
    expectRows<TClampDoubleSpinBox>(costEdit,
                                    {
                                        {"abc", End::FocusOut, 0.16, "0.1600"},
                                        {"0.2p", End::FocusOut, 0.2, "0.2000"},
                                        {"1e3", End::FocusOut, 13, "13.0000"},
                                        {"1,5.2", End::Enter, 1.52, "1.5200"},
                                        {"-3", End::FocusOut, 3, "3.0000"},
                                        {"", End::FocusOut, 0, "0.0000"},
                                        {"2000000", End::None, 1000000, "1000000.0000"},
                                    },
                                    "cost");
}

// Where the comma is the decimal separator, the point is taken as one too, and either counts as
// the one separator a number has.
TEST(ClampSpinBox, ACommaLocaleTakesEitherSeparatorOnce)
{
    const LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    expectRows<TClampDoubleSpinBox>(factorEdit,
                                    {
                                        {"0,5", End::FocusOut, 0.5, "0,50"},
                                        {"0.5", End::FocusOut, 0.5, "0,50"},
                                        {"0,5,2", End::FocusOut, 0.52, "0,52"},
                                        {"0.5,2", End::FocusOut, 0.52, "0,52"},
                                        {",", End::FocusOut, 0.01, "0,01"},
                                    },
                                    "factor");
}

// A pasted or set text is read whole when editing ends: its number even with the unit after it,
// and the lower bound when it holds no number. A plain number field refuses the paste instead.
TEST(ClampSpinBox, APastedTextIsReadForItsNumber)
{
    struct Case {
        const char* pasted;
        double voltage;  // what the voltage edit then holds
        double factor;   // and the power-factor edit
    } const cases[] = {
        {"200 V", 200, 0.01}, {"75", 75, 1.0}, {"abc", 1, 0.01}, {"0.5", 1, 0.5}, {"-", 1, 0.01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted);
        QApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
        const auto paste = [](QAbstractSpinBox& box) {
            box.setFocus();
            box.selectAll();
            QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(&box, &out);
        };
        const auto voltage = voltageEdit();
        voltage->show();
        paste(*voltage);
        EXPECT_EQ(voltage->value(), c.voltage);
        EXPECT_EQ(voltage->text(), QString::number(c.voltage) + " V");
        const auto factor = factorEdit();
        factor->show();
        paste(*factor);
        EXPECT_DOUBLE_EQ(factor->value(), c.factor);
    }

    // Set by the program, with or without the space before the unit.
    for (const char* set : {"200 V", "200V"}) {
        const auto voltage = voltageEdit();
        voltage->lineEdit()->setText(QString::fromLatin1(set));
        voltage->finishEditing();
        EXPECT_EQ(voltage->value(), 200) << set;
        EXPECT_EQ(voltage->text(), "200 V") << set;
    }

    TClampDoubleSpinBox plain(nullptr, 0, 100000, 2);
    plain.setNumbersOnly(true);
    plain.load(0.85);
    plain.show();
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    plain.setFocus();
    plain.selectAll();
    QTest::keyClick(&plain, Qt::Key_V, Qt::ControlModifier);
    plain.finishEditing();
    EXPECT_DOUBLE_EQ(plain.value(), 0.85);
}
