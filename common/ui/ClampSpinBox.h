#pragma once

#include <QDoubleSpinBox>
#include <QSpinBox>

// Bounded number edits that never refuse a key: a typed value outside the bounds becomes the
// nearest bound (at once for a number, when editing ends for other text), and text that is no
// number counts as the lower bound. Either decimal separator is accepted by the real edit.
class TClampSpinBox : public QSpinBox {
    Q_OBJECT
public:
    explicit TClampSpinBox(QWidget* parent = nullptr, int minimum = 0, int maximum = 99);
    using QSpinBox::lineEdit;  // typing into it, for whoever drives the edit
    // Sets the value as loaded: held within the bounds, with no text left over from typing.
    void load(int value);

protected:
    QValidator::State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;
    int valueFromText(const QString& text) const override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void typed(const QString& text);
};

class TClampDoubleSpinBox : public QDoubleSpinBox {
    Q_OBJECT
public:
    explicit TClampDoubleSpinBox(QWidget* parent = nullptr, double minimum = 0, double maximum = 1,
                                 int decimals = 1);
    using QDoubleSpinBox::lineEdit;
    void load(double value);

protected:
    QValidator::State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;
    double valueFromText(const QString& text) const override;
    void focusOutEvent(QFocusEvent* event) override;
};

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
