#pragma once

#include <QDoubleSpinBox>
#include <QSpinBox>

// Bounded number edits that take every value of their range as typed: a number above the upper
// bound becomes that bound at once (more digits can only make it larger), while a number below
// the lower bound may be the start of a valid one and is raised to the bound only when editing
// ends (Enter, focus leaving, finishEditing()). A typed key that cannot belong to a number of the
// edit (a letter, its unit, a sign, a second decimal separator, a decimal too many) is refused
// where it is typed; the unit stays in the suffix. A pasted or set text is read whole when editing
// ends: its number, even with the unit after it ("200 V"), or the lower bound when it holds none,
// as for an emptied edit or a separator alone. Either decimal separator is accepted by the real
// edit.
class TClampSpinBox : public QSpinBox {
    Q_OBJECT
public:
    explicit TClampSpinBox(QWidget* parent = nullptr, int minimum = 0, int maximum = 99);
    using QSpinBox::lineEdit;  // typing into it, for whoever drives the edit
    // Sets the value as loaded: held within the bounds, with no text left over from typing.
    void load(int value);
    // Ends the editing as leaving the edit does: the text becomes the value it stands for.
    void finishEditing();

protected:
    QValidator::State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;
    int valueFromText(const QString& text) const override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void typed();
};

class TClampDoubleSpinBox : public QDoubleSpinBox {
    Q_OBJECT
public:
    explicit TClampDoubleSpinBox(QWidget* parent = nullptr, double minimum = 0, double maximum = 1,
                                 int decimals = 1);
    using QDoubleSpinBox::lineEdit;
    void load(double value);
    void finishEditing();
    // A plain number field: only digits with at most decimals() places after one decimal
    // separator can be typed or pasted (anything else is refused), and an edit left empty gets
    // back the last number it held. Text that is no number never stands for the lower bound here.
    void setNumbersOnly(bool on) { m_numbersOnly = on; }
    bool numbersOnly() const { return m_numbersOnly; }

protected:
    QValidator::State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;
    double valueFromText(const QString& text) const override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void typed();
    bool m_numbersOnly = false;
};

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
