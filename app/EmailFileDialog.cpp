/*
 * Lets the user mail the current data file from one of three configured accounts, zipped if
 * wished. Each show fills the fields from the chosen account, so FileName and Account have to be
 * set before it. The send button passes the fields to SendDataFileEmail, which checks, compresses,
 * attaches, transfers and reports in that order; its result says whether the window may close.
 * While a transfer runs, m_transfer points to it, and the exit path uses this to cancel. The path
 * and bytes of a written archive are remembered so that a successful send can remove it.
 */
#include "app/EmailFileDialog.h"

#include "app/MailSending.h"
#include "common/AppContext.h"
#include "common/Messages.h"
#include "common/SystemSettings.h"
#include "common/Translation.h"
#include "platform/mail/SmtpMail.h"
#include "platform/files/SharedFile.h"
#include "platform/zip/ZipContainer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

TfrmEmailFile* frmEmailFile = nullptr;

namespace {

QLineEdit* edit(const char* name, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    return e;
}

// May be null; the callers then go without accounts or a sender name.
TSystemSettings* settings()
{
    return AppContext::current().settings;
}

} // namespace

TfrmEmailFile::TfrmEmailFile(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmEmailFile"));
    setWindowTitle(Translate("Email Data File"));
    auto* layout = new QVBoxLayout(this);
    auto* toolbar = new QToolBar(this);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tbiSendEmail = toolbar->addAction(Translate("Send Email"));
    tbiSendEmail->setObjectName(QStringLiteral("tbiSendEmail"));
    tbiExit = toolbar->addAction(Translate("Exit without Sending"));
    tbiExit->setObjectName(QStringLiteral("tbiExit"));
    layout->addWidget(toolbar);

    auto* form = new QFormLayout;
    cboEmailAccounts = new QComboBox(this);
    cboEmailAccounts->setObjectName(QStringLiteral("cboEmailAccounts"));
    form->addRow(Translate("Account:"), cboEmailAccounts);
    txtEmailTo = edit("txtEmailTo", this);
    form->addRow(Translate("To:"), txtEmailTo);
    txtEmailCC = edit("txtEmailCC", this);
    form->addRow(Translate("CC:"), txtEmailCC);
    txtEmailBCC = edit("txtEmailBCC", this);
    form->addRow(Translate("BCC:"), txtEmailBCC);
    auto* hint = new QLabel(Translate("(multiple email addressees are separated by the ; symbol.)"), this);
    form->addRow(QString(), hint);
    txtEmailSubject = edit("txtEmailSubject", this);
    form->addRow(Translate("Subject:"), txtEmailSubject);
    txtEmailFile = edit("txtEmailFile", this);
    txtEmailFile->setReadOnly(true);
    form->addRow(Translate("File:"), txtEmailFile);
    layout->addLayout(form);
    memEmail = new QPlainTextEdit(this);
    memEmail->setObjectName(QStringLiteral("memEmail"));
    layout->addWidget(memEmail, 1);
    chkCompressDataFile = new QCheckBox(Translate("Compress the Data File before emailing"), this);
    chkCompressDataFile->setObjectName(QStringLiteral("chkCompressDataFile"));
    // Ticked at construction only: FormShow leaves it alone, so the user's choice lasts from one
    // show to the next.
    chkCompressDataFile->setChecked(true);
    layout->addWidget(chkCompressDataFile);
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setTextFormat(Qt::PlainText);
    layout->addWidget(lblStatus);
    resize(520, 440);

    connect(tbiSendEmail, &QAction::triggered, this, &TfrmEmailFile::tbiSendEmailClick);
    connect(tbiExit, &QAction::triggered, this, &TfrmEmailFile::tbiExitClick);
    connect(cboEmailAccounts, qOverload<int>(&QComboBox::activated), this, &TfrmEmailFile::cboEmailAccountsChange);
}

TfrmEmailFile::~TfrmEmailFile() = default;

void TfrmEmailFile::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TfrmEmailFile::FormShow()
{
    tbiSendEmail->setEnabled(true);
    lblStatus->clear();
    cboEmailAccounts->clear();
    if (const TSystemSettings* s = settings()) {
        for (int n = 1; n <= 3; ++n)
            cboEmailAccounts->addItem(EmailAccountCaption(*s, n));
    }
    // Account counts from 1 and the list from 0: account 2 selects index 1, and
    // LoadAccountDefaults adds the 1 again. Setting the index in code does not emit activated, so
    // the defaults need the call that follows. Without settings the list is empty and only the
    // file name is filled in.
    cboEmailAccounts->setCurrentIndex(Account - 1);
    LoadAccountDefaults();
}

void TfrmEmailFile::LoadAccountDefaults()
{
    txtEmailFile->setText(FileName);
    const TSystemSettings* s = settings();
    const TEmailAccount* account = s ? EmailAccount(*s, cboEmailAccounts->currentIndex() + 1) : nullptr;
    if (!account)
        return;
    txtEmailTo->setText(account->ManagerEmail);
    txtEmailCC->clear();
    txtEmailBCC->clear();
    txtEmailSubject->setText(account->SubjectEmail);
    memEmail->setPlainText(account->EmailMessage);
}

void TfrmEmailFile::cboEmailAccountsChange()
{
    // Overwrites what the user has typed: To, subject and message are replaced, CC and BCC
    // emptied.
    LoadAccountDefaults();
}

bool TfrmEmailFile::IsSending() const
{
    return m_transfer && m_transfer->isRunning();
}

void TfrmEmailFile::tbiSendEmailClick()
{
    if (IsSending())
        return;
    // Disabled before events are let run, so a second click cannot start another send. The
    // processEvents call lets the status text appear before the work begins.
    tbiSendEmail->setEnabled(false);
    lblStatus->setText(Translate("Sending Email..."));
    QApplication::processEvents();
    const TSystemSettings* s = settings();
    const TEmailAccount* account = s ? EmailAccount(*s, cboEmailAccounts->currentIndex() + 1) : nullptr;
    // True means the window may close, not that the mail went: a failed connection also gives
    // true. A rejected field or a failed compression gives false and the window stays open, as it
    // does when there is no account.
    bool close = false;
    if (account)
        close = SendDataFileEmail(account->SMTPServer, account->SMTPPort, account->YourEmail, txtEmailTo->text(),
                                  txtEmailCC->text(), txtEmailBCC->text(), txtEmailSubject->text(),
                                  memEmail->toPlainText());
    // A cancelled send has closed the window already.
    if (close && isVisible())
        accept();
    lblStatus->setText(Translate("Aborted due to error."));
    tbiSendEmail->setEnabled(true);
}

bool TfrmEmailFile::compressDataFile(QString& failure)
{
    const QFileInfo data(FileName);
    // completeBaseName drops just the last suffix: run.2.dat becomes run.2.zip. DocsDir already
    // ends with a separator.
    const QString zipPath = AppContext::current().DocsDir + data.completeBaseName() + QStringLiteral(".zip");
    // Puts the path and, if there is one, the cause on a second line into failure, and returns
    // false so that a failing step can report and leave in one statement.
    const auto told = [&failure](const QString& file, const QString& cause) {
        failure = QDir::toNativeSeparators(file) + (cause.isEmpty() ? QString() : QStringLiteral("\n") + cause);
        return false;
    };
    // Only a regular file is read: a fifo or a device at the name is no recording to send.
    QByteArray bytes;
    QString error;
    if (SharedFile::read(FileName, bytes, error) != SharedFile::ReadOutcome::Read)
        return told(FileName, error);
    QByteArray archive;
    if (ZipContainer::pack(bytes, data.fileName(), QByteArray(), archive) != ZipContainer::Status::Ok)
        return told(FileName, QString());
    // An earlier archive of the same name is replaced in one step; a name that may not be replaced
    // (another user's link or file, a fifo, a folder) is refused and left as it is.
    if (!SharedFile::write(zipPath, archive, error))
        return told(zipPath, error);
    QString unused;
    // Noted only after a successful write, for the removal once the mail is sent. From here on
    // FileName is the archive, so the attaching step reads the zip and not the recording.
    m_writtenZip = SharedFile::replacedFile(zipPath, unused);
    m_writtenZipBytes = archive;
    FileName = zipPath;
    return true;
}

bool TfrmEmailFile::SendDataFileEmail(const QString& SMTPServer, std::int32_t SMTPPort, const QString& YourEmail,
                                      const QString& To, const QString& Cc, const QString& Bcc,
                                      const QString& Subject, const QString& Message)
{
    MailFields fields;
    fields.server = SMTPServer;
    fields.port = SMTPPort;
    fields.ownAddress = YourEmail;
    fields.to = To;
    fields.cc = Cc;
    fields.bcc = Bcc;
    fields.subject = Subject;
    fields.body = Message;
    if (const TSystemSettings* s = settings())
        fields.fromName = s->Username;
    // Checked before any file is touched, so a field that fails leaves no archive behind.
    const MailCheck check = CheckMailFields(fields);
    if (check != MailCheck::Ok) {
        ShowMessageDlg(MailCheckText(check), this);
        return false;
    }
    SmtpMessage message = BuildMail(fields);

    // Forgets an archive of an earlier send, which this one must not remove.
    m_writtenZip.clear();
    QString failure;
    if (chkCompressDataFile->isChecked() && !compressDataFile(failure)) {
        ShowMessageDlg(Translate("An error occurred while compressing the Data File before e-mailing.")
                           + QStringLiteral("\n\n") + failure,
                       this);
        return false;
    }
    if (!FileName.isEmpty()) {
        QString error;
        if (SharedFile::read(FileName, message.attachment, error) != SharedFile::ReadOutcome::Read) {
            ShowMessageDlg(Translate("Error attaching file to Email.  Please contact Technical Support")
                               + QStringLiteral("\n\n") + QDir::toNativeSeparators(FileName) + QStringLiteral("\n")
                               + error,
                           this);
            return true;
        }
        message.attachmentName = QFileInfo(FileName).fileName();
    }

    SmtpTransfer transfer;
    // The transfer lives in this stack frame, so the pointer is valid only until this method
    // returns. It is cleared straight after send, or IsSending and the exit button would use a
    // dead object.
    m_transfer = &transfer;
    const SmtpResult result = transfer.send(SMTPServer, SMTPPort, message, ProgramMailOptions());
    m_transfer = nullptr;
    // Only Sent goes on to the code below. A cancelled send returns without a message, since the
    // exit button has closed the window; the other failures report first. In all of these cases a
    // written archive stays on disk.
    switch (result) {
    case SmtpResult::Sent:
        break;
    case SmtpResult::Cancelled:
        return true;
    case SmtpResult::ConnectFailed:
    case SmtpResult::CertificateFailed:
        ShowMessageDlg(ConnectFailureText(result), this);
        return true;
    case SmtpResult::SendFailed:
        ShowMessageDlg(Translate("Error occurred while Emailing Data File.  Please check your Email options."), this);
        return true;
    }
    lblStatus->setText(Translate("Email sent successfully"));
    ShowMessageDlg(Translate("Your Data File has been Emailed."), this);
    // Only the archive this send wrote goes, and only while it is still what was written.
    if (!m_writtenZip.isEmpty())
        SharedFile::removeWrittenFile(m_writtenZip, m_writtenZipBytes);
    m_writtenZip.clear();
    m_writtenZipBytes.clear();
    return true;
}

void TfrmEmailFile::tbiExitClick()
{
    // Leaving while the server is talked to abandons the message.
    if (m_transfer)
        m_transfer->cancel();
    // The base class has to be named: this class's own reject() calls this method, so a plain call
    // would recurse without end.
    QDialog::reject();
}

void TfrmEmailFile::reject()
{
    // Escape and the window's close button arrive here through QDialog, so they cancel a running
    // transfer just as the exit button does.
    tbiExitClick();
}
