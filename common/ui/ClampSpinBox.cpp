#include "common/ui/ClampSpinBox.h"

#include "common/OptionsRules.h"
#include "common/ui/InputLine.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QLineEdit>
#include <QRegularExpression>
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

// Whether a text can be a number of an edit, or the start of one: digits, and for a real edit at
// most one decimal separator (either one) with at most `decimals` digits after it. A sign only
// where the edit takes negative numbers. Empty, a sign or a separator alone pass too: they are no
// number yet.
bool numberShaped(const QString& number, int decimals, bool negative)
{
    const QString pattern = QStringLiteral("^%1[0-9]*%2$")
                                .arg(negative ? QStringLiteral("-?") : QString(),
                                     decimals > 0 ? QStringLiteral("([.,][0-9]{0,%1})?").arg(decimals) : QString());
    return QRegularExpression(pattern).match(number).hasMatch();
}

bool hasDigit(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// What an edit may read after a whole number: the unit of its suffix, then the units it was given.
QStringList unitsOf(const QString& suffix, const QStringList& given)
{
    QStringList units;
    if (!suffix.trimmed().isEmpty())
        units << suffix.trimmed();
    for (const QString& unit : given) {
        if (!unit.trimmed().isEmpty())
            units << unit.trimmed();
    }
    return units;
}

// Reads a text that arrived whole, its prefix and suffix already off: the number alone (blanks
// around it are no part of it), or a number followed by one of the units, in any letter case and
// with or without a blank. False for anything else; `number` is then left alone.
bool readWhole(const QString& text, int decimals, bool negative, const QStringList& units, QString& number)
{
    const QString trimmed = text.trimmed();
    if (numberShaped(trimmed, decimals, negative)) {
        number = trimmed;
        return true;
    }
    for (const QString& unit : units) {
        if (!trimmed.endsWith(unit, Qt::CaseInsensitive))
            continue;
        const QString rest = trimmed.chopped(unit.size()).trimmed();
        if (hasDigit(rest) && numberShaped(rest, decimals, negative)) {
            number = rest;
            return true;
        }
    }
    return false;
}

// Out of range is not refused: above the upper bound the edit is lowered at once, below the
// lower bound (and with no number yet) editing's end decides.
QValidator::State rangeState(bool isNumber, double number, double minimum, double maximum)
{
    if (!isNumber)
        return QValidator::Intermediate;
    return number < minimum || number > maximum ? QValidator::Intermediate : QValidator::Acceptable;
}

// A key typed (or text an input method commits), as against a paste or a text set by the program:
// a typed key that leaves no number is refused where it lands, while a whole text is read for its
// number.
bool typingInto(const QLineEdit* edit)
{
    const TInputLine* line = InputLineOf(edit);
    return line && line->typing();
}

// A key that edits without typing: Backspace, Delete, Cut, Undo.
bool deleting(const QLineEdit* edit)
{
    const TInputLine* line = InputLineOf(edit);
    return line && line->keyed() && !line->typing();
}

bool userActsOn(const QLineEdit* edit)
{
    const TInputLine* line = InputLineOf(edit);
    return line && line->byUser();
}

// The validation both edits share. A typed key must leave a number of the edit, or the start of
// one. A whole text must read as one; a unit after the number is taken off the text, so that the
// edit shows the number once and its suffix (if any) once.
template <class Box, class Range>
QValidator::State validateNumber(const Box& box, QString& text, int& pos, int decimals, Range range)
{
    const QString number = withoutAffixes(text, box.prefix(), box.suffix());
    const bool negative = box.minimum() < 0;
    if (typingInto(box.lineEdit()))
        return numberShaped(number, decimals, negative) ? range(number) : QValidator::Invalid;
    QString read;
    if (!readWhole(number, decimals, negative, unitsOf(box.suffix(), box.units()), read))
        return QValidator::Invalid;
    if (read != number) {
        text = box.prefix() + read + box.suffix();
        pos = static_cast<int>(box.prefix().size() + read.size());
    }
    return range(read);
}

// The number a text of the edit stands for when editing ends, if it holds one: false for an
// emptied edit, a separator alone and text that reads as no number, which keep the last value.
template <class Box>
bool numberOf(const Box& box, const QString& text, int decimals, QString& number)
{
    QString read;
    if (!readWhole(withoutAffixes(text, box.prefix(), box.suffix()), decimals, box.minimum() < 0,
                   unitsOf(box.suffix(), box.units()), read) ||
        !hasDigit(read))
        return false;
    number = read;
    return true;
}

// Keeps `start` at the value the edit holds while the user is not changing its text: after a
// value the window sets, an editing's end or a step. An edit emptied later gets that value back,
// however many values the keys passed on the way (an edit that follows every key takes each
// shorter number as it is left).
template <class Box, class Value>
void keepStartValue(Box* box, Value& start)
{
    const auto restart = [box, &start] {
        if (!userActsOn(box->lineEdit()))
            start = box->value();
    };
    QObject::connect(box, &Box::valueChanged, box, restart);
    QObject::connect(box->lineEdit(), &QLineEdit::textChanged, box, restart);
    QObject::connect(box, &QAbstractSpinBox::editingFinished, box, [box, &start] { start = box->value(); });
}

} // namespace

template <class Base>
TNumberEdit<Base>::TNumberEdit(QWidget* parent) : Base(parent)
{
    this->setLineEdit(new TInputLine(this));
    this->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    m_start = this->value();
    keepStartValue(this, m_start);
}

template <class Base>
void TNumberEdit<Base>::finishEditing()
{
    this->interpretText();
    lineEdit()->setText(this->prefix() + this->textFromValue(this->value()) + this->suffix());
    m_start = this->value();
}

template <class Base>
void TNumberEdit<Base>::focusInEvent(QFocusEvent* event)
{
    m_start = this->value();
    Base::focusInEvent(event);
}

template <class Base>
void TNumberEdit<Base>::focusOutEvent(QFocusEvent* event)
{
    finishEditing();
    Base::focusOutEvent(event);
}

template <class Base>
void TNumberEdit<Base>::stepBy(int steps)
{
    Base::stepBy(steps);
    m_start = this->value();
}

// The edit's menu holds its line's commands (Paste, Delete): what they do is the user's.
template <class Base>
void TNumberEdit<Base>::contextMenuEvent(QContextMenuEvent* event)
{
    const TInputLine::MenuScope menu(lineEdit());
    Base::contextMenuEvent(event);
}

template class TNumberEdit<QSpinBox>;
template class TNumberEdit<QDoubleSpinBox>;

TClampSpinBox::TClampSpinBox(QWidget* parent, int minimum, int maximum) : TNumberEdit(parent)
{
    setRange(minimum, maximum);
    m_start = value();
    connect(lineEdit(), &QLineEdit::textEdited, this, &TClampSpinBox::typed);
}

void TClampSpinBox::load(int value)
{
    setValue(ClampInteger(value, minimum(), maximum()));
    // setValue leaves text typed but not taken over; the loaded value must show.
    lineEdit()->setText(prefix() + textFromValue(this->value()) + suffix());
}

// A key that cannot belong to a whole number of the edit (a letter, its unit, a separator, a
// sign) is refused as it is typed; a whole text is refused unless it is a number of the edit,
// perhaps with its unit after it.
QValidator::State TClampSpinBox::validate(QString& text, int& pos) const
{
    return validateNumber(*this, text, pos, 0, [this](const QString& number) {
        bool ok = false;
        const long long value = number.trimmed().toLongLong(&ok);  // not ok: empty, or beyond 64 bits
        return rangeState(ok, static_cast<double>(value), minimum(), maximum());
    });
}

// Editing's end: a number below the lower bound becomes the bound; an emptied edit (or text
// that is no number) gets back the value it held when the user began changing its text.
void TClampSpinBox::fixup(QString& text) const
{
    QString number;
    text = textFromValue(numberOf(*this, text, 0, number) ? ClampTypedInteger(number, minimum(), maximum()) : m_start);
}

// Read while the user is not at the text, the text is being taken as editing ends (Enter, the
// focus leaving, the program ending it): what it stands for is where the next emptying returns.
int TClampSpinBox::valueFromText(const QString& text) const
{
    QString number;
    const int value = numberOf(*this, text, 0, number) ? ClampTypedInteger(number, minimum(), maximum()) : m_start;
    if (!userActsOn(lineEdit()))
        m_start = value;
    return value;
}

// A number above the upper bound is lowered to it as it is typed: appending digits to a number
// that is not negative never makes it smaller. Below the lower bound it waits for editing's end.
// A key that takes characters away (Backspace, Delete) may leave a larger number ("0.75" less its
// "0." is 75) on the way to an empty edit: that waits for editing's end too.
void TClampSpinBox::typed()
{
    if (deleting(lineEdit()))
        return;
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
    : TNumberEdit(parent)
{
    setDecimals(decimals);
    setRange(minimum, maximum);
    m_start = value();
    connect(lineEdit(), &QLineEdit::textEdited, this, &TClampDoubleSpinBox::typed);
}

void TClampDoubleSpinBox::load(double value)
{
    setValue(std::isnan(value) ? minimum() : std::clamp(value, minimum(), maximum()));
    lineEdit()->setText(prefix() + textFromValue(this->value()) + suffix());
}

// As for the whole-number edit, with one decimal separator (either) and no more decimals than
// the edit shows.
QValidator::State TClampDoubleSpinBox::validate(QString& text, int& pos) const
{
    return validateNumber(*this, text, pos, decimals(), [this](const QString& number) {
        double value = 0;
        const bool isNumber = ParseTypedReal(number, value);
        return rangeState(isNumber, value, minimum(), maximum());
    });
}

void TClampDoubleSpinBox::fixup(QString& text) const
{
    QString number;
    text = textFromValue(numberOf(*this, text, decimals(), number) ? ClampTypedReal(number, minimum(), maximum()) : m_start);
}

double TClampDoubleSpinBox::valueFromText(const QString& text) const
{
    QString number;
    const double value =
        numberOf(*this, text, decimals(), number) ? ClampTypedReal(number, minimum(), maximum()) : m_start;
    if (!userActsOn(lineEdit()))
        m_start = value;
    return value;
}

// As for the whole-number edit: above the upper bound at once, below the lower bound at the end.
void TClampDoubleSpinBox::typed()
{
    if (deleting(lineEdit()))
        return;
    const QString text = cleanText();
    double number = 0;
    const bool tooLarge = IsTooLargeReal(text);  // beyond a double's range
    if (!tooLarge && (!ParseTypedReal(text, number) || number < 0 || number <= maximum()))
        return;
    setValue(maximum());
    lineEdit()->setText(prefix() + textFromValue(maximum()) + suffix());
}

QStringList PeriodUnits(bool minutes, const QString& shown)
{
    QStringList units{shown.trimmed()};
    // "Minute(s)", "Minute(n)", "Sekund(er)": the word alone, and the word with its plural ending.
    static const QRegularExpression plural(QStringLiteral("^(.*\\S)\\s*\\(([^()]*)\\)$"));
    const QRegularExpressionMatch match = plural.match(shown.trimmed());
    if (match.hasMatch())
        units << match.captured(1) << match.captured(1) + match.captured(2);
    if (minutes)
        units << QStringLiteral("min") << QStringLiteral("mins") << QStringLiteral("minute") << QStringLiteral("minutes");
    else
        units << QStringLiteral("s") << QStringLiteral("sec") << QStringLiteral("secs") << QStringLiteral("second")
              << QStringLiteral("seconds");
    units.removeDuplicates();
    return units;
}

TUnits UnitShownBy(const QLabel* label, const QStringList& further)
{
    return [shown = QPointer<const QLabel>(label), further] {
        QStringList units = further;
        if (shown)
            units.prepend(shown->text());
        return units;
    };
}

TUnits ChosenPeriodUnits(const QComboBox* chooser)
{
    return [shown = QPointer<const QComboBox>(chooser)] {
        const int index = shown ? shown->currentIndex() : -1;
        return index < 0 ? QStringList() : PeriodUnits(index == 1, shown->itemText(index));
    };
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
