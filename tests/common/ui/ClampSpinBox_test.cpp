#include "common/ui/ClampSpinBox.h"

#include "tests/support/EditInput.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QLabel>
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

// A plain number field (as Options' power factor) refuses every key that would not leave a number
// of its decimals, not below 0; an emptied field gets back its last number. Text never stands
// for 0 there.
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
    EXPECT_DOUBLE_EQ(real.value(), 0.7) << "an emptied edit keeps its last value";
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

} // namespace

// A key that cannot belong to a number of the edit is refused where it is typed and the number
// stays as it was; what the other keys typed is taken as before. An emptied edit or a separator
// alone gets its last value back.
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
                                  {"", End::FocusOut, 230, "230 V"},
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
                                        {"", End::FocusOut, 0.8, "0.80"},
                                        {".", End::FocusOut, 0.8, "0.80"},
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
                                        {"", End::FocusOut, 0.16, "0.1600"},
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
                                        {",", End::FocusOut, 0.8, "0,80"},
                                    },
                                    "factor");
}

// A pasted or set text is read whole: its number, even with the edit's unit after it; any other
// text is refused and the edit keeps its value. A plain number field refuses it the same way.
TEST(ClampSpinBox, APastedTextIsReadForItsNumber)
{
    struct Case {
        const char* pasted;
        double voltage;  // what the voltage edit then holds
        double factor;   // and the power-factor edit
    } const cases[] = {
        {"200 V", 200, 0.8}, {"75", 75, 1.0}, {"abc", 230, 0.8}, {"0.5", 230, 0.5}, {"-", 230, 0.8},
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
    plain.load(0.85);
    plain.show();
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    plain.setFocus();
    plain.selectAll();
    QTest::keyClick(&plain, Qt::Key_V, Qt::ControlModifier);
    plain.finishEditing();
    EXPECT_DOUBLE_EQ(plain.value(), 0.85);
}

namespace {

// An edit in a window of its own as the program lays it out: the edit, what its window shows
// beside it (a unit label or a unit chooser) and a field that Tab moves on to.
struct EditWindow {
    QWidget window;
    QAbstractSpinBox* edit = nullptr;
    std::function<double()> value;
    std::function<QString(double)> shown;  // the edit's text for a value
    std::function<void(double)> load;      // a value the window sets
    QList<double> seen;                    // every value the window's change handler was told
};

constexpr double Kept = -1;  // the paste refused: the edit keeps its text and value

std::unique_ptr<EditWindow> editWindow(int which)
{
    auto w = std::make_unique<EditWindow>();
    auto* row = new QHBoxLayout(&w->window);
    const QLocale c = QLocale::c();
    if (which == 0 || which == 4 || which == 5 || which == 6 || which == 7) {
        // The power tab's Estimated Voltage with "V" beside it; the averaging period with its
        // chooser; a docket's Copies; Options' Communications Delay.
        const int highest = which == 0 ? 1000 : which == 6 ? 9 : which == 7 ? 10000 : 60;
        auto* box = new TClampSpinBox(&w->window, 1, highest);
        box->setLocale(c);
        row->addWidget(box);
        if (which == 0) {
            auto* unit = new QLabel(QStringLiteral("V"), &w->window);
            box->setUnits(UnitShownBy(unit));
            row->addWidget(unit);
            box->load(230);
        } else if (which == 4 || which == 5) {
            auto* chooser = new QComboBox(&w->window);
            chooser->addItems({QStringLiteral("Second(s)"), QStringLiteral("Minute(s)")});
            chooser->setCurrentIndex(which == 4 ? 1 : 0);
            box->setUnits(ChosenPeriodUnits(chooser));
            row->addWidget(chooser);
            box->load(10);
        } else {
            box->load(which == 6 ? 1 : 250);
        }
        w->edit = box;
        w->value = [box] { return double(box->value()); };
        w->shown = [](double v) { return QString::number(v); };
        w->load = [box](double v) { box->load(static_cast<int>(v)); };
        QObject::connect(box, &QSpinBox::valueChanged, &w->window, [seen = &w->seen](int v) { *seen << v; });
    } else {
        // The wizard's voltage with its unit as suffix, a power factor, a cost per kWh beside its
        // currency symbol.
        const int decimals = which == 1 ? 1 : which == 2 ? 2 : 4;
        auto* box = which == 1   ? new TClampDoubleSpinBox(&w->window, 1, 255, 1)
                    : which == 2 ? new TClampDoubleSpinBox(&w->window, 0.01, 1.0, 2)
                                 : new TClampDoubleSpinBox(&w->window, 0, 1000000, 4);
        box->setLocale(c);
        row->addWidget(box);
        if (which == 1)
            box->setSuffix(QStringLiteral(" V"));
        if (which == 3) {
            auto* currency = new QLabel(QStringLiteral("\u20AC"), &w->window);
            box->setUnits(UnitShownBy(currency));
            row->addWidget(currency);
        }
        box->load(which == 1 ? 230 : which == 2 ? 0.8 : 0.16);
        w->edit = box;
        w->value = [box] { return box->value(); };
        const QString suffix = box->suffix();
        w->shown = [decimals, suffix, c](double v) { return c.toString(v, 'f', decimals) + suffix; };
        w->load = [box](double v) { box->load(v); };
        QObject::connect(box, &QDoubleSpinBox::valueChanged, &w->window, [seen = &w->seen](double v) { *seen << v; });
    }
    row->addWidget(new QLineEdit(&w->window));
    w->window.show();
    w->window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w->window));
    return w;
}

const char* const EditNames[8] = {"voltage beside V",  "voltage suffix V",  "power factor", "cost beside \u20AC",
                                  "period in minutes", "period in seconds", "copies",       "delay"};

} // namespace

// A paste is the number alone or the number followed by the edit's own unit (its suffix, the unit
// shown beside it, the unit its chooser shows), in any letter case, with or without a blank; any
// other text is refused where it arrives, the edit keeping its text and value.
TEST(ClampSpinBox, APasteIsTheNumberWithTheEditsOwnUnitOrIsRefused)
{
    struct Row {
        const char* pasted;
        double values[6];  // in the order of EditNames; Kept where refused
    } const rows[] = {
        {"235 V", {235, 235, Kept, Kept, Kept, Kept}},
        {"240V", {240, 240, Kept, Kept, Kept, Kept}},
        {"235 v", {235, 235, Kept, Kept, Kept, Kept}},
        {" 75 ", {75, 75, 1.0, 75, 60, 60}},  // above the upper bound: the bound at once
        {"2000 V", {1000, 255, Kept, Kept, Kept, Kept}},
        {"0.5 V", {Kept, 1, Kept, Kept, Kept, Kept}},  // below the lower bound: the bound at the end
        {"7 min", {Kept, Kept, Kept, Kept, 7, Kept}},
        {"7MIN", {Kept, Kept, Kept, Kept, 7, Kept}},
        {"7 Minute(s)", {Kept, Kept, Kept, Kept, 7, Kept}},
        {"7 minutes", {Kept, Kept, Kept, Kept, 7, Kept}},
        {"30 s", {Kept, Kept, Kept, Kept, Kept, 30}},
        {"30 Sec", {Kept, Kept, Kept, Kept, Kept, 30}},
        {"7 m", {Kept, Kept, Kept, Kept, Kept, Kept}},
        {"0.1234 \u20AC", {Kept, Kept, Kept, 0.1234, Kept, Kept}},
        {"0.1234 EUR", {Kept, Kept, Kept, Kept, Kept, Kept}},
        {"0,25", {Kept, Kept, 0.25, 0.25, Kept, Kept}},
        {"1 kV", {Kept, Kept, Kept, Kept, Kept, Kept}},
        {"3 copies", {Kept, Kept, Kept, Kept, Kept, Kept}},
        {"12x", {Kept, Kept, Kept, Kept, Kept, Kept}},
        {"abc", {Kept, Kept, Kept, Kept, Kept, Kept}},
        {"1e3", {Kept, Kept, Kept, Kept, Kept, Kept}},
        {"12.345", {Kept, Kept, Kept, 12.345, Kept, Kept}},  // a decimal too many but for the cost
        {"--5", {Kept, Kept, Kept, Kept, Kept, Kept}},
        {"235 V V", {Kept, Kept, Kept, Kept, Kept, Kept}},
    };
    for (const Row& row : rows) {
        for (int e = 0; e < 6; ++e) {
            SCOPED_TRACE(std::string(EditNames[e]) + " pasted \"" + row.pasted + "\"");
            const auto w = editWindow(e);
            const QString before = w->edit->text();
            const double was = w->value();
            const QString pasted = PasteOverTheText(w->edit, QString::fromUtf8(row.pasted));
            if (row.values[e] == Kept) {
                EXPECT_EQ(pasted, before) << "refused where it arrives";
                EXPECT_DOUBLE_EQ(w->value(), was);
            }
            TabOn(w->edit);
            const double expected = row.values[e] == Kept ? was : row.values[e];
            EXPECT_DOUBLE_EQ(w->value(), expected);
            EXPECT_EQ(w->edit->text(), w->shown(expected)) << "the unit shown once";
        }
    }
    // Above the upper bound a paste is lowered at once, as typing is; the unit stays once.
    for (int e : {0, 1}) {
        SCOPED_TRACE(EditNames[e]);
        const auto w = editWindow(e);
        EXPECT_EQ(PasteOverTheText(w->edit, QStringLiteral("2000 V")), e == 0 ? "1000" : "255.0 V");
        EXPECT_DOUBLE_EQ(w->value(), e == 0 ? 1000 : 255);
    }
    // A number too long for any number type is still a number above the upper bound: the bound at
    // once, in the real edits as in the whole-number ones, never the lower bound at the end.
    const QString huge = QStringLiteral("1") + QString(400, QLatin1Char('0'));
    const double highest[6] = {1000, 255, 1.0, 1000000, 60, 60};
    for (int e = 0; e < 6; ++e) {
        SCOPED_TRACE(std::string(EditNames[e]) + " pasted 400 digits");
        const auto w = editWindow(e);
        PasteOverTheText(w->edit, huge);
        EXPECT_DOUBLE_EQ(w->value(), highest[e]) << "at once";
        TabOn(w->edit);
        EXPECT_DOUBLE_EQ(w->value(), highest[e]);
        EXPECT_EQ(w->edit->text(), w->shown(highest[e]));
    }
}

// An emptied edit, or one holding only a separator, gets its last value back when editing ends;
// a number below the lower bound still becomes the bound.
TEST(ClampSpinBox, AnEmptiedEditGetsItsLastValueBack)
{
    const double lowest[6] = {1, 1, 0.01, 0, 1, 1};
    for (int e = 0; e < 6; ++e) {
        SCOPED_TRACE(EditNames[e]);
        const auto w = editWindow(e);
        // The last value is the one it holds now, not the one loaded.
        PasteOverTheText(w->edit, e == 4 || e == 5 ? QStringLiteral("12") : QStringLiteral("0.5"));
        TabOn(w->edit);
        const double last = w->value();
        const auto retype = [&w](const char* keys) {
            w->edit->setFocus(Qt::TabFocusReason);  // selects the number, as Tab does
            if (*keys)
                QTest::keyClicks(w->edit, QString::fromLatin1(keys));
            else
                QTest::keyClick(w->edit, Qt::Key_Backspace);
            TabOn(w->edit);
        };
        retype("");
        EXPECT_DOUBLE_EQ(w->value(), last) << "emptied";
        EXPECT_EQ(w->edit->text(), w->shown(last));
        retype(".");
        EXPECT_DOUBLE_EQ(w->value(), last) << "a separator alone";
        PasteOverTheText(w->edit, QStringLiteral("."));
        TabOn(w->edit);
        EXPECT_DOUBLE_EQ(w->value(), last) << "a separator pasted";
        PasteOverTheText(w->edit, QStringLiteral("  "));
        TabOn(w->edit);
        EXPECT_DOUBLE_EQ(w->value(), last) << "blanks pasted";
        retype("0");
        EXPECT_DOUBLE_EQ(w->value(), lowest[e]) << "0: the lower bound";
        EXPECT_EQ(w->edit->text(), w->shown(lowest[e]));
    }
}

namespace {

const char* const EmptyingNames[3] = {"End, Backspace key by key", "Home, Delete key by key",
                                      "all selected, Backspace"};

} // namespace

// However an edit is emptied, it gets back at editing's end the value it held when the user began
// changing its text: the one it had when clicked into, the one an arrow key stepped it to, the one
// the last Enter took, the one the window set meanwhile. An edit that follows every key passes
// shorter numbers on the way (235, 23, 2): the window sees the value come back. A number typed
// below the lower bound still becomes the bound.
TEST(ClampSpinBox, AnEditEmptiedAnyWayGetsBackTheValueItBeganWith)
{
    const double began[8] = {235, 235, 0.75, 0.25, 12, 12, 5, 250};
    const char* const retyped[8] = {"240", "240", "0.6", "0.5", "7", "7", "3", "300"};  // then Enter
    const double setByWindow[8] = {120, 120, 0.3, 0.2, 20, 20, 2, 80};
    const double lowest[8] = {1, 1, 0.01, 0, 1, 1, 1, 1};
    for (int e = 0; e < 8; ++e) {
        for (int way = 0; way < 3; ++way) {
            SCOPED_TRACE(std::string(EditNames[e]) + ", " + EmptyingNames[way]);
            const auto w = editWindow(e);
            w->load(began[e]);
            const auto emptyAndLeave = [&w, way](const char* what, double expected) {
                w->seen.clear();
                EmptyNumber(w->edit, Emptying(way));
                TabOn(w->edit);
                EXPECT_DOUBLE_EQ(w->value(), expected) << what;
                EXPECT_EQ(w->edit->text(), w->shown(expected)) << what;
                if (!w->seen.isEmpty()) {
                    EXPECT_DOUBLE_EQ(w->seen.last(), expected) << what << ": the window follows it back";
                }
            };

            ClickInto(w->edit);
            emptyAndLeave("clicked into", began[e]);
            if (e == 0 && way == int(Emptying::EndThenBackspaces)) {
                EXPECT_EQ(w->seen, (QList<double>{23, 2, 235})) << "the values passed, then the one it began with";
            }

            ClickInto(w->edit);
            QTest::keyClick(w->edit, Qt::Key_Up);
            const double stepped = w->value();
            EXPECT_NE(stepped, began[e]);
            emptyAndLeave("stepped by the arrow key", stepped);

            ClickInto(w->edit);
            QTest::keyClick(w->edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(w->edit, QString::fromLatin1(retyped[e]));
            QTest::keyClick(w->edit, Qt::Key_Return);
            EXPECT_DOUBLE_EQ(w->value(), QString::fromLatin1(retyped[e]).toDouble());
            emptyAndLeave("edited again, Enter", QString::fromLatin1(retyped[e]).toDouble());

            ClickInto(w->edit);
            w->load(setByWindow[e]);
            emptyAndLeave("set by the window", setByWindow[e]);

            ClickInto(w->edit);
            QTest::keyClick(w->edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(w->edit, QStringLiteral("0"));
            TabOn(w->edit);
            EXPECT_DOUBLE_EQ(w->value(), lowest[e]) << "0: the lower bound";
        }
    }
}

// A date picker takes no pasted text that is no date: its date stays.
TEST(ClampSpinBox, ADatePickerKeepsItsDateWhenTextIsPasted)
{
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    auto* picker = new QDateEdit(QDate(2026, 3, 14), &window);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    row->addWidget(picker);
    row->addWidget(new QLineEdit(&window));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const QString shown = picker->text();
    for (const char* pasted : {"abc", "", "3 copies"}) {
        SCOPED_TRACE(pasted);
        QApplication::clipboard()->setText(QString::fromLatin1(pasted));
        picker->setFocus(Qt::MouseFocusReason);
        picker->selectAll();
        QTest::keyClick(picker, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(picker, Qt::Key_Tab);
        EXPECT_EQ(picker->date(), QDate(2026, 3, 14));
        EXPECT_EQ(picker->text(), shown);
    }
}

// Text an input method commits is typed text: a commit that leaves no number of the edit is
// refused, whatever unit follows it; digits are taken as typed keys are.
TEST(ClampSpinBox, TextAnInputMethodCommitsIsTyped)
{
    struct Row {
        const char* committed;
        double value;
    } const rows[] = {{"235", 235}, {"235 V", 230}, {"235V", 230}, {"abc", 230}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.committed);
        const auto w = editWindow(0);
        w->edit->setFocus(Qt::TabFocusReason);
        w->edit->selectAll();  // the number
        auto* line = w->edit->findChild<QLineEdit*>();
        ASSERT_TRUE(line);
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromLatin1(row.committed));
        QApplication::sendEvent(line, &commit);
        TabOn(w->edit);
        EXPECT_DOUBLE_EQ(w->value(), row.value);
        EXPECT_EQ(w->edit->text(), w->shown(row.value));
    }
}

// A period's chooser as the language in use words it: the chosen unit's word with or without its
// plural ending is read, as are the unit's symbol and English names; the other unit's never.
TEST(ClampSpinBox, APeriodPastedInTheChoosersTranslatedUnit)
{
    struct Row {
        const char* seconds;
        const char* minutes;
        const char* pasted;
        int chosen;  // 0 seconds, 1 minutes
        int value;   // 10: refused
    } const rows[] = {
        {"Sekunde(n)", "Minute(n)", "7 Minuten", 1, 7},  {"Sekunde(n)", "Minute(n)", "7 minute", 1, 7},
        {"Sekunde(n)", "Minute(n)", "7 Minute(n)", 1, 7}, {"Sekunde(n)", "Minute(n)", "7 Sekunden", 1, 10},
        {"Sekunde(n)", "Minute(n)", "30 Sekunden", 0, 30}, {"Sekunde(n)", "Minute(n)", "30 min", 0, 10},
        {"másodperc", "perc", "7 perc", 1, 7},            {"másodperc", "perc", "7 másodperc", 1, 10},
        {"másodperc", "perc", "30 másodperc", 0, 30},     {"Sekund(er)", "Minut(er)", "7 minuter", 1, 7},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pasted);
        QWidget window;
        auto* layout = new QHBoxLayout(&window);
        auto* box = new TClampSpinBox(&window, 1, 60);
        auto* chooser = new QComboBox(&window);
        chooser->addItems({QString::fromUtf8(row.seconds), QString::fromUtf8(row.minutes)});
        chooser->setCurrentIndex(row.chosen);
        box->setUnits(ChosenPeriodUnits(chooser));
        box->load(10);
        layout->addWidget(box);
        layout->addWidget(chooser);
        layout->addWidget(new QLineEdit(&window));
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        PasteOverTheText(box, QString::fromUtf8(row.pasted));
        TabOn(box);
        EXPECT_EQ(box->value(), row.value);
    }
}
