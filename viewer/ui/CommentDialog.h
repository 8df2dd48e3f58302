#pragma once

#include <QDialog>
#include <functional>

class QComboBox;
class QLineEdit;
class QAction;

// The comment dialog of a single reading: the comment's text and the channel it is tied to.
class TDlgComment : public QDialog {
    Q_OBJECT
public:
    // The result of "Erase"; "Add" gives Accepted, "Exit" Rejected.
    static constexpr int EraseResult = 128;

    explicit TDlgComment(QWidget* parent = nullptr);

    // How the dialog runs modally (default exec()). Tests answer it here.
    static std::function<int(TDlgComment&)> ModalRunner;
    int ShowModal();

    QLineEdit* EditComment = nullptr;
    QComboBox* cboChannelList = nullptr;
    QAction* tbiOK = nullptr;
    QAction* tbiErase = nullptr;
    QAction* tbiHelp = nullptr;
    QAction* tbiCancel = nullptr;

    // Selects the channel named in the edit's comment and leaves the text alone in the edit.
    void FormShow();
    void tbiOKClick();
    void tbiEraseClick() { done(EraseResult); }
    void tbiCancelClick() { done(Rejected); }
    void HelpBtnClick();
};

// The one comment dialog, made with the other long-lived windows at start-up (none before).
extern TDlgComment* DlgComment;
