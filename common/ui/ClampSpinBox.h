#pragma once

#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QStringList>

#include <functional>
#include <utility>

class QComboBox;
class QLabel;

// The units a number edit reads after a number that arrives whole, as the window shows them now.
using TUnits = std::function<QStringList()>;

// Bounded number edits that take every value of their range as typed: a number above the upper
// bound becomes that bound at once (more digits can only make it larger), while a number below
// the lower bound may be the start of a valid one and is raised to the bound only when editing
// ends (Enter, focus leaving, finishEditing()). A typed key that cannot belong to a number of the
// edit (a letter, its unit, a sign, a blank, a second decimal separator, a decimal too many) is
// refused where it is typed; the unit stays in the suffix.
//
// A text that arrives whole (a paste, a text set by the program; a spin edit takes no drop) is the
// number alone, with blanks around it, or the number followed by one of the edit's own units: its
// suffix's, or one given by setUnits (the unit the window shows beside the edit, or the one its
// chooser shows), in any letter case, with or without a blank before it. It is read as that
// number under the typing rules, the unit dropped (the edit never shows it twice). A paste of any
// other text ("3 copies", "1 kV", "abc", "1e3", a decimal too many) is refused where it arrives:
// the edit keeps its text and value; other text set by the program leaves the value as it was.
// An edit left empty, or holding only a decimal separator or blanks, gets back when editing ends
// the value it held when the user last began changing its text: at focus-in, at the last end of
// an editing, after the last step (arrow key, wheel, buttons) or the last value the window set,
// whichever came last. It matters where the edit follows every key: emptying it key by key passes
// shorter numbers (500, 50, 5), which the window sees go by and then sees the value come back.
// Text an input method commits is typed text. Either decimal separator is accepted by the real
// edit.
//
// What both edits share, `Base` being the spin edit each is:
template <class Base>
class TNumberEdit : public Base {
public:
    using Value = decltype(std::declval<const Base&>().value());
    using Base::lineEdit;  // typing into it, for whoever drives the edit
    // Ends the editing as leaving the edit does: the text becomes the value it stands for.
    void finishEditing();
    // The units a whole text may end in besides the suffix's, asked for as each text arrives.
    void setUnits(TUnits units) { m_units = std::move(units); }
    QStringList units() const { return m_units ? m_units() : QStringList(); }

protected:
    explicit TNumberEdit(QWidget* parent);
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void stepBy(int steps) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    mutable Value m_start{};  // what an emptied edit gets back

private:
    TUnits m_units;
};

extern template class TNumberEdit<QSpinBox>;
extern template class TNumberEdit<QDoubleSpinBox>;

class TClampSpinBox : public TNumberEdit<QSpinBox> {
    Q_OBJECT
public:
    explicit TClampSpinBox(QWidget* parent = nullptr, int minimum = 0, int maximum = 99);
    // Sets the value as loaded: held within the bounds, with no text left over from typing.
    void load(int value);

protected:
    QValidator::State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;
    int valueFromText(const QString& text) const override;

private:
    void typed();
};

class TClampDoubleSpinBox : public TNumberEdit<QDoubleSpinBox> {
    Q_OBJECT
public:
    explicit TClampDoubleSpinBox(QWidget* parent = nullptr, double minimum = 0, double maximum = 1,
                                 int decimals = 1);
    void load(double value);

protected:
    QValidator::State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;
    double valueFromText(const QString& text) const override;

private:
    void typed();
};

// The units a period edit takes after a pasted number while its chooser shows `shown` (seconds
// or minutes, as the chooser words them in the language in use): that text, the text without the
// plural ending in brackets and with it joined ("Minute(s)", "Minute", "Minutes"), and the unit's
// symbol and usual English names ("min", "mins", "minute", "minutes"; "s", "sec", "secs",
// "second", "seconds"). No unit takes the other's: "m" is no minute, and "7 min" is no number of
// seconds.
QStringList PeriodUnits(bool minutes, const QString& shown);
// The unit a label beside an edit shows ("V"), as it shows it (translated, or a currency symbol
// changed in Options), and the further forms given.
TUnits UnitShownBy(const QLabel* label, const QStringList& further = {});
// The units of an averaging-period edit beside its chooser, whose first item is seconds and second
// minutes: a pasted "7 min" is read only while minutes are chosen.
TUnits ChosenPeriodUnits(const QComboBox* chooser);

// Ends the editing of every bounded number edit under root, as leaving it would: a command that
// reads the values (a Save, a Write) then reads what the edits will show.
void FinishNumberEdits(QWidget* root);

// Filling a page from the settings must fire none of its change rules. Handlers return at once
// while a load is under way: `if (loading) return;` with a Scope held around the filling.
class TLoadMode {
public:
    class Scope {
    public:
        explicit Scope(TLoadMode& mode) : m_mode(mode) { ++m_mode.m_depth; }
        ~Scope() { --m_mode.m_depth; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        TLoadMode& m_mode;
    };
    explicit operator bool() const { return m_depth > 0; }

private:
    int m_depth = 0;
};
