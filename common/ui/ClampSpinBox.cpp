#include "common/ui/ClampSpinBox.h"

#include "common/OptionsRules.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <algorithm>
#include <cmath>

namespace {

// The number part of an edit's text: Qt hands the text to validate, fixup and valueFromText with
// the edit's prefix and suffix (a unit such as " V") still on it.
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

// The number a whole text stands for, which may still carry the edit's unit of its own: "200 V"
// pasted or set before the shown " V" is the number 200.
QString numberPart(const QString& text, const QString& prefix, const QString& suffix)
{
    QString number = withoutAffixes(text, prefix, suffix).trimmed();
    const QString unit = suffix.trimmed();
    if (!unit.isEmpty() && number.endsWith(unit, Qt::CaseInsensitive))
        number = number.chopped(unit.size()).trimmed();
    return number;
}

// Whether a text can be a number of an edit, or the start of one: digits, and for a real edit at
// most one decimal separator (either one) with at most `decimals` digits after it. A sign only
// where the edit takes negative numbers. A typed space belongs to no number; spaces around a
// whole text (pasted or set) are no part of it.
bool numberShaped(QString number, int decimals, bool negative, bool typing)
{
    if (!typing)
        number = number.trimmed();
    const QString pattern = QStringLiteral("^%1[0-9]*%2$")
                                .arg(negative ? QStringLiteral("-?") : QString(),
                                     decimals > 0 ? QStringLiteral("([.,][0-9]{0,%1})?").arg(decimals) : QString());
    return QRegularExpression(pattern).match(number).hasMatch();
}

// Out of range is not refused: above the upper bound the edit is lowered at once, below the
// lower bound (and with no number yet) editing's end decides.
QValidator::State rangeState(bool isNumber, double number, double minimum, double maximum)
{
    if (!isNumber)
        return QValidator::Intermediate;
    return number < minimum || number > maximum ? QValidator::Intermediate : QValidator::Acceptable;
}

// The spin edit's own line edit. It tells a key typed into it (or text an input method commits)
// from a paste or a text set by the program: a typed key that leaves no number is refused where it
// lands, while a whole text is read for its number when editing ends.
class TNumberLineEdit final : public QLineEdit {
public:
    explicit TNumberLineEdit(QWidget* parent) : QLineEdit(parent)
    {
        setObjectName(QStringLiteral("qt_spinbox_lineedit"));
    }
    bool typing() const { return m_typing; }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Ctrl (with or without Shift) makes a shortcut such as Paste, never a typed character.
        const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
        const bool shortcut = modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
        const QString text = event->text();
        const QScopedValueRollback<bool> typing(m_typing, !shortcut && !text.isEmpty() && text.at(0).isPrint());
        QLineEdit::keyPressEvent(event);
    }
    void inputMethodEvent(QInputMethodEvent* event) override
    {
        const QScopedValueRollback<bool> typing(m_typing, !event->commitString().isEmpty());
        QLineEdit::inputMethodEvent(event);
    }

private:
    bool m_typing = false;
};

bool typingInto(const QLineEdit* edit)
{
    const auto* own = dynamic_cast<const TNumberLineEdit*>(edit);
    return own && own->typing();
}

} // namespace

TClampSpinBox::TClampSpinBox(QWidget* parent, int minimum, int maximum) : QSpinBox(parent)
{
    setLineEdit(new TNumberLineEdit(this));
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

// A key that cannot belong to a whole number of the edit (a letter, its unit, a separator, a
// sign) is refused as it is typed. A pasted or set text is taken whatever it holds: editing's end
// reads its number, or the lower bound when it holds none.
QValidator::State TClampSpinBox::validate(QString& text, int&) const
{
    const QString number = withoutAffixes(text, prefix(), suffix());
    const bool typing = typingInto(lineEdit());
    if (!numberShaped(number, 0, minimum() < 0, typing))
        return typing ? QValidator::Invalid : QValidator::Intermediate;
    bool ok = false;
    const long long value = number.trimmed().toLongLong(&ok);  // not ok: empty, or beyond 64 bits
    return rangeState(ok, static_cast<double>(value), minimum(), maximum());
}

void TClampSpinBox::fixup(QString& text) const
{
    text = textFromValue(ClampTypedInteger(numberPart(text, prefix(), suffix()), minimum(), maximum()));
}

int TClampSpinBox::valueFromText(const QString& text) const
{
    return ClampTypedInteger(numberPart(text, prefix(), suffix()), minimum(), maximum());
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
    setLineEdit(new TNumberLineEdit(this));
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

// As for the whole-number edit, with one decimal separator (either) and no more decimals than
// the edit shows. A plain number field refuses a pasted text that is no number too.
QValidator::State TClampDoubleSpinBox::validate(QString& text, int&) const
{
    const QString number = withoutAffixes(text, prefix(), suffix());
    const bool typing = typingInto(lineEdit());
    if (!numberShaped(number, decimals(), minimum() < 0, typing))
        return m_numbersOnly || typing ? QValidator::Invalid : QValidator::Intermediate;
    double value = 0;
    const bool isNumber = ParseTypedReal(number, value);
    return rangeState(isNumber, value, minimum(), maximum());
}

void TClampDoubleSpinBox::fixup(QString& text) const
{
    const QString number = numberPart(text, prefix(), suffix());
    double parsed = 0;
    if (m_numbersOnly && !ParseTypedReal(number, parsed)) {
        text = textFromValue(value());
        return;
    }
    text = textFromValue(ClampTypedReal(number, minimum(), maximum()));
}

double TClampDoubleSpinBox::valueFromText(const QString& text) const
{
    const QString number = numberPart(text, prefix(), suffix());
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
