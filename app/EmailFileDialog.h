#pragma once

#include <QByteArray>
#include <QDialog>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QAction;
class SmtpTransfer;

// "Email Data File": sends the data file of the active recording, optionally zipped first,
// through one of the three accounts of the settings. The main window sets Account and FileName
// before it shows the window; both keep their values between showings.
class TfrmEmailFile : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEmailFile(QWidget* parent = nullptr);
    ~TfrmEmailFile() override;

    std::int32_t Account = 0;  // 1..3; 0 until the first e-mail command of the run
    QString FileName;          // the file to attach; the ZIP's path once it was compressed

    QComboBox* cboEmailAccounts = nullptr;
    QLineEdit* txtEmailTo = nullptr;
    QLineEdit* txtEmailCC = nullptr;
    QLineEdit* txtEmailBCC = nullptr;
    QLineEdit* txtEmailSubject = nullptr;
    QLineEdit* txtEmailFile = nullptr;
    QPlainTextEdit* memEmail = nullptr;
    QCheckBox* chkCompressDataFile = nullptr;
    QLabel* lblStatus = nullptr;
    QAction* tbiSendEmail = nullptr;
    QAction* tbiExit = nullptr;

    void FormShow();
    void LoadAccountDefaults();
    void cboEmailAccountsChange();
    void tbiSendEmailClick();
    void tbiExitClick();
    // True when the window is to close (sent, or failed once the message was built), false when it
    // stays open for a correction.
    bool SendDataFileEmail(const QString& SMTPServer, std::int32_t SMTPPort, const QString& YourEmail,
                           const QString& To, const QString& Cc, const QString& Bcc, const QString& Subject,
                           const QString& Message);
    bool IsSending() const;

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    // Zips the data file into DocsDir; false with `failure` naming the file and the cause.
    bool compressDataFile(QString& failure);
    SmtpTransfer* m_transfer = nullptr;
    QString m_writtenZip;  // the archive this send wrote (after this user's links), with its bytes
    QByteArray m_writtenZipBytes;
};

// The one e-mail window, made with the other long-lived windows at start-up.
extern TfrmEmailFile* frmEmailFile;
