#pragma once

#include <QDateEdit>
#include <QDateTime>
#include <QTimeEdit>

// The program's date and time edits. A key typed into them works as in any date edit; a text that
// arrives whole (a paste by key, by the middle button or from the edit's menu) is taken only when
// the edit reads it as one whole date or time in the format it shows, inside its range, as it
// reads typed text there ("9:05:00" into HH:mm:ss is 09:05:00, "15 mar 2030" into d MMM yyyy is
// 15 Mar 2030). Any other paste ("abc", another format, half a date, 31 Feb, a date out of range)
// is refused where it arrives, the edit unchanged: a plain date edit would mix the pasted text
// with the date it held (the old day, the pasted month and year).
//
// With its calendar button, a press on the edit's frame beside the button does nothing; a plain
// date edit reads it as one on a step-down button it does not have and moves the date back.
template <class Base>
class TWholeDateTimeEdit : public Base {
public:
    explicit TWholeDateTimeEdit(QWidget* parent = nullptr);

protected:
    QValidator::State validate(QString& text, int& pos) const override;
    QDateTime dateTimeFromText(const QString& text) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool readWhole(const QString& text, QDateTime& value) const;

    // The date and time of the paste being taken, whose text the edit then shows.
    mutable QDateTime m_pasted;
};

using TDateEdit = TWholeDateTimeEdit<QDateEdit>;
using TTimeEdit = TWholeDateTimeEdit<QTimeEdit>;
