#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class SmtpTransfer;
class SystemFactsProvider;

// The error report ("Quorvane has encountered an Error!") and, without its error part and exit
// button, the "Support Information" window: the report of the program and the computer, a
// description the user types, and the ways to hand both to support.
class TfrmExceptionHandler : public QDialog {
    Q_OBJECT
public:
    explicit TfrmExceptionHandler(QWidget* parent = nullptr);
    ~TfrmExceptionHandler() override;

    std::uint8_t Mode = 0;  // 1 error report, 0 support information

    QLabel* lblStatus = nullptr;
    QPlainTextEdit* memSupportInfo = nullptr;
    QPlainTextEdit* memErrorReport = nullptr;
    QPushButton* btnCopyClipboard = nullptr;
    QPushButton* btnContinueQuorvane = nullptr;
    QPushButton* btnExit = nullptr;
    QPushButton* btnEmailSupport = nullptr;
    QTimer* tmrDisplaySystemSetup = nullptr;

    // Fills the window for `error` (an error report's message; none for support information) and
    // shows it modally. The program goes on afterwards.
    void ShowReport(const std::optional<QString>& error, std::uint8_t mode);
    void BuildReport(const std::optional<QString>& error);
    void btnCopyClipboardClick();
    void btnContinueQuorvaneClick();
    void btnExitClick();
    void btnEmailSupportClick();
    void tmrDisplaySystemSetupTimer();

    // The support address: the distributor's in distributor mode, else the maker's.
    static QString SupportAddress();

    // Where the facts of the computer come from (tests give fixed ones); none: this machine's.
    static SystemFactsProvider* Facts;
    // Ends the program at once, without its closing steps (tests put a recorder here).
    static std::function<void()> Terminate;
    // Opens the Options dialog on its Email tab (the main window's, set when it exists).
    static std::function<void()> ShowEmailOptions;
    // How the window is shown modally (the main window's modal runner when set).
    static std::function<int(QDialog&)> ModalRunner;

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    SmtpTransfer* m_transfer = nullptr;
};

extern TfrmExceptionHandler* frmExceptionHandler;
