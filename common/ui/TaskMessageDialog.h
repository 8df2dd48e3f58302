#pragma once

#include "common/Services.h"

#include <QDialog>
#include <QTextBrowser>

class QAbstractButton;
class QDialogButtonBox;
class QLabel;

// A message's text as a wrapping label shows it, selectable with the mouse and the keyboard. The
// invisible characters that let a path break only after its separators stay in the shown text but
// never reach the clipboard: what is copied or dragged is the text as written.
class MessageText final : public QTextBrowser {
    Q_OBJECT
public:
    explicit MessageText(const QString& text, QWidget* parent = nullptr);

    // The message as it was given, without the invisible characters.
    QString text() const { return m_text; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QMimeData* createMimeDataFromSelection() const override;

private:
    int frameExtra() const;

    QString m_text;
};

// The task-style message window: title and main instruction "Quorvane 2009", the message as plain
// text beside its icon, the buttons asked for, and a footer link to the maker or distributor.
class TaskMessageDialog final : public QDialog {
    Q_OBJECT
public:
    TaskMessageDialog(const QString& text, int icon, int buttons, QWidget* owner);

    // The pressed button's identifier (1 OK, 2 Cancel, 6 Yes, 7 No); Cancel while none is pressed.
    int resultCode() const { return m_resultCode; }

    QAbstractButton* button(int msgButton) const;
    // The message text (kept under its old name: it reads like a label).
    MessageText* contentLabel() const { return m_content; }
    QLabel* instructionLabel() const { return m_instruction; }
    QLabel* footerLabel() const { return m_footer; }

    static QString footerHtml();

private:
    void addButtons(int buttons);
    void buttonClicked(QAbstractButton* button);

    QLabel* m_instruction = nullptr;
    MessageText* m_content = nullptr;
    QLabel* m_footer = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    int m_resultCode = MsgResult::Cancel;
};

// The real message service: shows each message in a TaskMessageDialog and waits for it.
class TaskMessageService final : public IMessageService {
public:
    int show(const QString& text, int icon, int buttons, QWidget* owner) override;
};
