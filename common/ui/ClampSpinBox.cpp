#include "common/ui/ClampSpinBox.h"

#include "common/OptionsRules.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {

// The number part of an edit's text: Qt hands the text to fixup and valueFromText with the
// edit's prefix and suffix (a unit such as " V") still on it.
QString withoutAffixes(QString text, const QString& prefix, const QString& suffix)
{
    if (!prefix.isEmpty() && text.startsWith(prefix))
        text.remove(0, prefix.size());
    const QString unit = suffix.trimmed();
    if (!suffix.isEmpty() && text.endsWith(suffix))
        text.chop(suffix.size());
    else if (!unit.isEmpty() && text.endsWith(unit))
        text.chop(unit.size());
    return text;
}

} // namespace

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

void TClampSpinBox::finishEditing()
{
    interpretText();
    lineEdit()->setText(prefix() + textFromValue(value()) + suffix());
}

QValidator::State TClampSpinBox::validate(QString& text, int& pos) const
{
    const QValidator::State state = QSpinBox::validate(text, pos);
    // Every other text is allowed while typing; editing's end turns it into a bound.
    return state == QValidator::Invalid ? QValidator::Intermediate : state;
}

void TClampSpinBox::fixup(QString& text) const
{
    text = textFromValue(ClampTypedInteger(withoutAffixes(text, prefix(), suffix()), minimum(), maximum()));
}

int TClampSpinBox::valueFromText(const QString& text) const
{
    return ClampTypedInteger(withoutAffixes(text, prefix(), suffix()), minimum(), maximum());
}

void TClampSpinBox::focusOutEvent(QFocusEvent* event)
{
    finishEditing();
    QSpinBox::focusOutEvent(event);
}

// A number above the upper bound is lowered to it as it is typed: appending digits to a number
// that is not negative never makes it smaller. Below the lower bound it waits for editing's end.
void TClampSpinBox::typed()
{
    const QString text = cleanText().trimmed();
    bool ok = false;
    const long long number = text.toLongLong(&ok);
    static const QRegularExpression digits(QStringLiteral("^[+]?[0-9]+$"));
    const bool tooLong = !ok && digits.match(text).hasMatch();  // beyond 64 bits
    if (!tooLong && (!ok || number < 0 || number <= maximum()))
        return;
    setValue(maximum());
    lineEdit()->setText(prefix() + textFromValue(maximum()) + suffix());
}

TClampDoubleSpinBox::TClampDoubleSpinBox(QWidget* parent, double minimum, double maximum, int decimals)
    : QDoubleSpinBox(parent)
{
    setDecimals(decimals);
    setRange(minimum, maximum);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    connect(lineEdit(), &QLineEdit::textEdited, this, &TClampDoubleSpinBox::typed);
}

void TClampDoubleSpinBox::load(double value)
{
    setValue(std::isnan(value) ? minimum() : std::clamp(value, minimum(), maximum()));
    lineEdit()->setText(prefix() + textFromValue(this->value()) + suffix());
}

void TClampDoubleSpinBox::finishEditing()
{
    interpretText();
    lineEdit()->setText(prefix() + textFromValue(value()) + suffix());
}

QValidator::State TClampDoubleSpinBox::validate(QString& text, int& pos) const
{
    if (m_numbersOnly) {
        QString body = text;
        if (!prefix().isEmpty() && body.startsWith(prefix()))
            body.remove(0, prefix().size());
        if (!suffix().isEmpty() && body.endsWith(suffix()))
            body.chop(suffix().size());
        const QRegularExpression shape(QStringLiteral("^\\s*[0-9]*([.,][0-9]{0,%1})?\\s*$").arg(decimals()));
        if (!shape.match(body).hasMatch())
            return QValidator::Invalid;
        double number = 0;
        if (!ParseTypedReal(body, number))
            return QValidator::Intermediate;  // empty, or a separator alone
        return number < minimum() || number > maximum() ? QValidator::Intermediate : QValidator::Acceptable;
    }
    const QValidator::State state = QDoubleSpinBox::validate(text, pos);
    return state == QValidator::Invalid ? QValidator::Intermediate : state;
}

void TClampDoubleSpinBox::fixup(QString& text) const
{
    const QString number = withoutAffixes(text, prefix(), suffix());
    double parsed = 0;
    if (m_numbersOnly && !ParseTypedReal(number, parsed)) {
        text = textFromValue(value());
        return;
    }
    text = textFromValue(ClampTypedReal(number, minimum(), maximum()));
}

double TClampDoubleSpinBox::valueFromText(const QString& text) const
{
    const QString number = withoutAffixes(text, prefix(), suffix());
    double parsed = 0;
    if (m_numbersOnly && !ParseTypedReal(number, parsed))
        return value();
    return ClampTypedReal(number, minimum(), maximum());
}

void TClampDoubleSpinBox::focusOutEvent(QFocusEvent* event)
{
    finishEditing();
    QDoubleSpinBox::focusOutEvent(event);
}

// As for the whole-number edit: above the upper bound at once, below the lower bound at the end.
void TClampDoubleSpinBox::typed()
{
    double number = 0;
    if (!ParseTypedReal(cleanText(), number) || number < 0 || number <= maximum())
        return;
    setValue(maximum());
    lineEdit()->setText(prefix() + textFromValue(maximum()) + suffix());
}

void FinishNumberEdits(QWidget* root)
{
    if (!root)
        return;
    for (TClampSpinBox* edit : root->findChildren<TClampSpinBox*>())
        edit->finishEditing();
    for (TClampDoubleSpinBox* edit : root->findChildren<TClampDoubleSpinBox*>())
        edit->finishEditing();
}
