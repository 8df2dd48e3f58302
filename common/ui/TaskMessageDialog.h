#pragma once

#include "common/Services.h"

#include <QDialog>

class QAbstractButton;
class QDialogButtonBox;
class QLabel;

// The task-style message window: title and main instruction "Quorvane 2009", the message as plain
// text beside its icon, the buttons asked for, and a footer link to the maker or distributor.
class TaskMessageDialog final : public QDialog {
    Q_OBJECT
public:
    TaskMessageDialog(const QString& text, int icon, int buttons, QWidget* owner);

    // The pressed button's identifier (1 OK, 2 Cancel, 6 Yes, 7 No); Cancel while none is pressed.
    int resultCode() const { return m_resultCode; }

    QAbstractButton* button(int msgButton) const;
    QLabel* contentLabel() const { return m_content; }
    QLabel* instructionLabel() const { return m_instruction; }
    QLabel* footerLabel() const { return m_footer; }

    static QString footerHtml();

private:
    void addButtons(int buttons);
    void buttonClicked(QAbstractButton* button);

    QLabel* m_instruction = nullptr;
    QLabel* m_content = nullptr;
    QLabel* m_footer = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    int m_resultCode = MsgResult::Cancel;
};

// The real message service: shows each message in a TaskMessageDialog and waits for it.
class TaskMessageService final : public IMessageService {
public:
    int show(const QString& text, int icon, int buttons, QWidget* owner) override;
};
