#include "common/ui/DateEdits.h"

#include "common/ui/InputLine.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {

// An edit of the same format, range and locale that has never been edited: it reads a whole text
// as typed text is read, without the section and cursor the real edit keeps from its editing.
class DateTimeProbe final : public QDateTimeEdit {
public:
    using QDateTimeEdit::QDateTimeEdit;
    using QDateTimeEdit::dateTimeFromText;
    using QDateTimeEdit::fixup;
    using QDateTimeEdit::validate;
};

// A date text with its numbers' leading zeros and its letter case left out: "9:05:00" and
// "09:05:00" say the same, "31 Feb" and "28 Feb" do not.
QString looseText(const QString& text)
{
    static const QRegularExpression leadingZeros(QStringLiteral("(?<![0-9])0+(?=[0-9])"));
    return QString(text).remove(leadingZeros).toCaseFolded();
}

} // namespace

template <class Base>
TWholeDateTimeEdit<Base>::TWholeDateTimeEdit(QWidget* parent) : Base(parent)
{
    this->setLineEdit(new TInputLine(this));
    // The edit's own reading of its text keeps the day it last read, to give a 31st back when the
    // month stepped past a shorter one; a paste taken bypasses that reading, and the day kept from
    // before it would replace the pasted day at the next reading (a click into the edit, a refused
    // paste, a step of the month). The date set afresh, the edit forgets that day.
    QObject::connect(this, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime& value) {
        const TInputLine* line = InputLineOf(this->lineEdit());
        if (line && line->pasting() && value == m_pasted)
            this->setDateTime(value);
    });
}

template <class Base>
bool TWholeDateTimeEdit<Base>::readWhole(const QString& text, QDateTime& value) const
{
    const QString pasted = text.trimmed();
    DateTimeProbe probe(this->dateTime());  // what the format leaves out (a time edit's date)
    probe.setLocale(this->locale());
    probe.setCalendar(this->calendar());
    probe.setTimeSpec(this->timeSpec());
    probe.setDisplayFormat(this->displayFormat());
    probe.setDateTimeRange(this->minimumDateTime(), this->maximumDateTime());
    probe.setDateTime(this->dateTime());
    QString read = pasted;
    int pos = static_cast<int>(read.size());
    QValidator::State state = probe.validate(read, pos);
    if (state == QValidator::Intermediate) {  // a number short of its leading zero ("9:05:00")
        probe.fixup(read);
        pos = static_cast<int>(read.size());
        state = probe.validate(read, pos);
    }
    if (state != QValidator::Acceptable)
        return false;
    const QDateTime reading = probe.dateTimeFromText(read);
    if (!reading.isValid() || reading < this->minimumDateTime() || reading > this->maximumDateTime())
        return false;
    // The reading may have made up what the text did not say (a year, a day that fits the month).
    if (looseText(this->textFromDateTime(reading)) != looseText(pasted))
        return false;
    value = reading;
    return true;
}

template <class Base>
QValidator::State TWholeDateTimeEdit<Base>::validate(QString& text, int& pos) const
{
    const TInputLine* line = InputLineOf(this->lineEdit());
    if (!line || !line->pasting())
        return Base::validate(text, pos);
    QDateTime value;
    if (!readWhole(text, value))
        return QValidator::Invalid;
    m_pasted = value;
    text = this->textFromDateTime(value);
    pos = static_cast<int>(text.size());
    return QValidator::Acceptable;
}

// The paste taken is the date it was read as; the edit's own reading of the text would start from
// the section it was last editing.
template <class Base>
QDateTime TWholeDateTimeEdit<Base>::dateTimeFromText(const QString& text) const
{
    const TInputLine* line = InputLineOf(this->lineEdit());
    if (line && line->pasting() && m_pasted.isValid() && text == this->textFromDateTime(m_pasted))
        return m_pasted;
    return Base::dateTimeFromText(text);
}

template <class Base>
void TWholeDateTimeEdit<Base>::mousePressEvent(QMouseEvent* event)
{
    if (this->calendarPopup()) {
        QStyleOptionComboBox option;
        option.initFrom(this);
        option.editable = true;
        option.subControls = QStyle::SC_All;
        const QStyle::SubControl hit =
            this->style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, event->position().toPoint(), this);
        if (hit != QStyle::SC_ComboBoxArrow) {
            event->ignore();
            return;
        }
    }
    Base::mousePressEvent(event);
}

template <class Base>
void TWholeDateTimeEdit<Base>::contextMenuEvent(QContextMenuEvent* event)
{
    const TInputLine::MenuScope menu(this->lineEdit());
    Base::contextMenuEvent(event);
}

template class TWholeDateTimeEdit<QDateEdit>;
template class TWholeDateTimeEdit<QTimeEdit>;
