#include "common/ui/ClampSpinBox.h"

#include "common/OptionsRules.h"

#include <QLineEdit>
#include <QLocale>
#include <cmath>

TClampSpinBox::TClampSpinBox(QWidget* parent, int minimum, int maximum) : QSpinBox(parent)
{
    setRange(minimum, maximum);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    connect(lineEdit(), &QLineEdit::textEdited, this, &TClampSpinBox::typed);
}

void TClampSpinBox::load(int value)
{
    setValue(ClampInteger(value, minimum(), maximum()));
    // setValue leaves text typed but not taken over; the loaded value must show.
    lineEdit()->setText(prefix() + textFromValue(this->value()) + suffix());
}

QValidator::State TClampSpinBox::validate(QString& text, int& pos) const
{
    const QValidator::State state = QSpinBox::validate(text, pos);
    // Every other text is allowed while typing; editing's end turns it into a bound.
    return state == QValidator::Invalid ? QValidator::Intermediate : state;
}

void TClampSpinBox::fixup(QString& text) const
{
    text = textFromValue(ClampTypedInteger(text, minimum(), maximum()));
}

int TClampSpinBox::valueFromText(const QString& text) const
{
    return ClampTypedInteger(text, minimum(), maximum());
}

void TClampSpinBox::focusOutEvent(QFocusEvent* event)
{
    interpretText();
    lineEdit()->setText(prefix() + textFromValue(value()) + suffix());
    QSpinBox::focusOutEvent(event);
}

// A whole number outside the bounds is replaced by the nearest bound as it is typed.
void TClampSpinBox::typed(const QString& text)
{
    bool ok = false;
    const long long number = text.trimmed().toLongLong(&ok);
    if (!ok || (number >= minimum() && number <= maximum()))
        return;
    const int bound = ClampInteger(number, minimum(), maximum());
    setValue(bound);
    lineEdit()->setText(prefix() + textFromValue(bound) + suffix());
}

TClampDoubleSpinBox::TClampDoubleSpinBox(QWidget* parent, double minimum, double maximum, int decimals)
    : QDoubleSpinBox(parent)
{
    setDecimals(decimals);
    setRange(minimum, maximum);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

void TClampDoubleSpinBox::load(double value)
{
    setValue(std::isnan(value) ? minimum() : std::clamp(value, minimum(), maximum()));
    lineEdit()->setText(prefix() + textFromValue(this->value()) + suffix());
}

QValidator::State TClampDoubleSpinBox::validate(QString& text, int& pos) const
{
    const QValidator::State state = QDoubleSpinBox::validate(text, pos);
    return state == QValidator::Invalid ? QValidator::Intermediate : state;
}

void TClampDoubleSpinBox::fixup(QString& text) const
{
    text = textFromValue(ClampTypedReal(text, minimum(), maximum()));
}

double TClampDoubleSpinBox::valueFromText(const QString& text) const
{
    return ClampTypedReal(text, minimum(), maximum());
}

void TClampDoubleSpinBox::focusOutEvent(QFocusEvent* event)
{
    interpretText();
    lineEdit()->setText(prefix() + textFromValue(value()) + suffix());
    QDoubleSpinBox::focusOutEvent(event);
}
