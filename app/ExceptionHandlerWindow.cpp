/*
 * Shows the user a report of the program and the computer, with room for a description, and hands
 * both to support by clipboard or e-mail. ShowReport sets Mode and the texts, has the member
 * BuildReport fill the read-only field, and then blocks until the window closes. The copy and
 * e-mail buttons read the two text fields back, so what goes out is what the window shows. While
 * an e-mail is being sent, m_transfer points at the running transfer, which lets reject() cancel
 * it.
 */
#include "app/ExceptionHandlerWindow.h"

#include "app/ErrorReport.h"
#include "app/MailSending.h"
#include "common/AppContext.h"
#include "common/Messages.h"
#include "common/ProductInfo.h"
#include "common/SystemSettings.h"
#include "common/Translation.h"
#include "platform/mail/SmtpMail.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdlib>

TfrmExceptionHandler* frmExceptionHandler = nullptr;
// Null means that BuildReport asks a QtSystemFacts of its own; a provider set here is not owned
// and must outlive the reports built with it.
SystemFactsProvider* TfrmExceptionHandler::Facts = nullptr;
// std::_Exit runs no destructors and no atexit handlers, so whatever is to be kept must be written
// before this is called.
std::function<void()> TfrmExceptionHandler::Terminate = [] { std::_Exit(EXIT_FAILURE); };
std::function<void()> TfrmExceptionHandler::ShowEmailOptions;
std::function<int(QDialog&)> TfrmExceptionHandler::ModalRunner;

namespace {

QPushButton* button(const char* name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

} // namespace

// All widgets, the layout and the timer end up as children of the dialog, so Qt frees them with it
// and the destructor has nothing to do.
TfrmExceptionHandler::TfrmExceptionHandler(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmExceptionHandler"));
    auto* layout = new QVBoxLayout(this);
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    // The text holds an address taken from the settings; as plain text, characters such as "<" are
    // shown and not read as markup.
    lblStatus->setTextFormat(Qt::PlainText);
    lblStatus->setWordWrap(true);
    layout->addWidget(lblStatus);
    auto* describe = new QLabel(Translate(
        "Description of fault (please let us know what you were doing before the error message - for example "
        "downloading a Logger, viewing a graph, setting up a Logger for recording - and any other relevant "
        "information):"), this);
    describe->setWordWrap(true);
    layout->addWidget(describe);
    memSupportInfo = new QPlainTextEdit(this);
    memSupportInfo->setObjectName(QStringLiteral("memSupportInfo"));
    memSupportInfo->setMaximumHeight(110);
    layout->addWidget(memSupportInfo);
    memErrorReport = new QPlainTextEdit(this);
    memErrorReport->setObjectName(QStringLiteral("memErrorReport"));
    memErrorReport->setReadOnly(true);
    memErrorReport->setLineWrapMode(QPlainTextEdit::NoWrap);
    memErrorReport->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(memErrorReport, 1);
    auto* buttons = new QHBoxLayout;
    btnCopyClipboard = button("btnCopyClipboard", Translate("Copy Information to Clipboard"), this);
    btnEmailSupport = button("btnEmailSupport", Translate("Email to Support using Default Account"), this);
    btnContinueQuorvane = button("btnContinueQuorvane", Translate("Continue Working with Quorvane"), this);
    btnExit = button("btnExit", Translate("Exit Quorvane"), this);
    for (QPushButton* b : {btnCopyClipboard, btnEmailSupport})
        buttons->addWidget(b);
    buttons->addStretch();
    for (QPushButton* b : {btnContinueQuorvane, btnExit})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    btnContinueQuorvane->setDefault(true);
    resize(640, 560);

    tmrDisplaySystemSetup = new QTimer(this);
    // Started by btnEmailSupportClick, this fires once after 10 ms, so the click handler has
    // returned before the Options dialog opens.
    tmrDisplaySystemSetup->setSingleShot(true);
    tmrDisplaySystemSetup->setInterval(10);
    connect(tmrDisplaySystemSetup, &QTimer::timeout, this, &TfrmExceptionHandler::tmrDisplaySystemSetupTimer);
    connect(btnCopyClipboard, &QPushButton::clicked, this, &TfrmExceptionHandler::btnCopyClipboardClick);
    connect(btnContinueQuorvane, &QPushButton::clicked, this, &TfrmExceptionHandler::btnContinueQuorvaneClick);
    connect(btnExit, &QPushButton::clicked, this, &TfrmExceptionHandler::btnExitClick);
    connect(btnEmailSupport, &QPushButton::clicked, this, &TfrmExceptionHandler::btnEmailSupportClick);
}

TfrmExceptionHandler::~TfrmExceptionHandler() = default;

// The distributor's address is returned as it stands, even when it is empty; without a settings
// model the maker's is used.
QString TfrmExceptionHandler::SupportAddress()
{
    const TSystemSettings* s = AppContext::current().settings;
    if (s && s->ShowDistributorInfo)
        return s->DistributorEmail;
    return QLatin1String(ProductInfo::MakerSupportEmail);
}

// One window serves both modes, so each call clears the old description and sets every text again.
// Only 1 makes an error report; any other mode drops `error` and shows the support information.
void TfrmExceptionHandler::ShowReport(const std::optional<QString>& error, std::uint8_t mode)
{
    Mode = mode;
    memSupportInfo->clear();
    const QString address = QLatin1Char(' ') + SupportAddress() + QLatin1Char('.');
    if (Mode == 1) {
        lblStatus->setText(Translate(
                               "Sorry for the inconvenience but Quorvane has experienced a problem.  To help us improve "
                               "Quorvane please send the information below to us using the Email button below or "
                               "manually email the information to")
                           + address);
        setWindowTitle(Translate("Quorvane has encountered an Error!"));
        // Shown here and hidden in the other branch, since an earlier call may have left the
        // button in the other state.
        btnExit->show();
    } else {
        lblStatus->setText(Translate(
                               "If you encounter problems with Quorvane please send the information below to us using "
                               "the Email button below or manually email the information to")
                           + address);
        setWindowTitle(Translate("Support Information"));
        btnExit->hide();
    }
    BuildReport(Mode == 1 ? error : std::nullopt);
    if (ModalRunner)
        ModalRunner(*this);
    else
        exec();
}

void TfrmExceptionHandler::BuildReport(const std::optional<QString>& error)
{
    const AppContext& context = AppContext::current();
    // Lives until the method ends, so the reference below stays valid whichever provider it is
    // bound to.
    QtSystemFacts local;
    SystemFactsProvider& facts = Facts ? *Facts : static_cast<SystemFactsProvider&>(local);
    ReportInput input;
    input.error = error;
    input.now = QDateTime::currentDateTime();
    input.userDir = context.UserDir;
    input.docsDir = context.DocsDir;
    input.facts = facts.collect();
    // The "::" picks the free function, which this method's own name would hide. The lines are
    // joined with the same character on which the copy and e-mail handlers split them again.
    memErrorReport->setPlainText(::BuildReport(input).join(QLatin1Char('\n')));
}

void TfrmExceptionHandler::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    QApplication::beep();
}

void TfrmExceptionHandler::btnCopyClipboardClick()
{
    const QStringList report = memErrorReport->toPlainText().split(QLatin1Char('\n'));
    QGuiApplication::clipboard()->setText(SupportText(memSupportInfo->toPlainText(), report));
    ShowMessageDlg(Translate("The Support Information has been copied to the Clipboard."), this);
}

void TfrmExceptionHandler::btnContinueQuorvaneClick()
{
    // Goes through reject(), as Escape and the window's close button do, so a running transfer is
    // cancelled on each of these ways out.
    reject();
}

// m_transfer is set only while btnEmailSupportClick is inside send(). The transfer is told to stop
// before the dialog closes, and the handler then ends through its Cancelled case without a
// message.
void TfrmExceptionHandler::reject()
{
    if (m_transfer)
        m_transfer->cancel();
    QDialog::reject();
}

void TfrmExceptionHandler::btnExitClick()
{
    if (MessageDlgEx(Translate("Closing Quorvane may cause you to lose data.  Do you wish to continue?"),
                     MsgIcon::Warning, MsgButtons::YesNo, this)
        != MsgResult::No)
        Terminate();
}

void TfrmExceptionHandler::tmrDisplaySystemSetupTimer()
{
    tmrDisplaySystemSetup->stop();
    if (ShowEmailOptions)
        ShowEmailOptions();
}

void TfrmExceptionHandler::btnEmailSupportClick()
{
    // Clicks can arrive while send() runs; a second one must not replace the transfer that
    // m_transfer points at.
    if (m_transfer)
        return;
    const TSystemSettings* s = AppContext::current().settings;
    if (!s)
        return;
    // With no default account this is 0, which IsEmailAccountConfigured answers with false, so the
    // user is asked to configure one just as for an account without a server.
    const int account = DefaultEmailAccount(*s);
    if (!IsEmailAccountConfigured(*s, account)) {
        if (MessageDlgEx(Translate("Your Email Options have not been configured for the default account.")
                             + QStringLiteral("\r\n\r\n")
                             + Translate("Would you like to configure your Email Options now?"),
                         MsgIcon::Information, MsgButtons::YesNo, this)
            == MsgResult::Yes)
            tmrDisplaySystemSetup->start();
        return;
    }
    // Cannot be null here: the check above is true only for an account number that EmailAccount
    // knows.
    const TEmailAccount& a = *EmailAccount(*s, account);
    MailFields fields;
    fields.server = a.SMTPServer;
    fields.port = a.SMTPPort;
    fields.ownAddress = a.YourEmail;
    fields.to = SupportAddress();
    fields.subject = Mode == 1 ? QStringLiteral("Quorvane Error Information") : QStringLiteral("Quorvane Support Information");
    fields.body = SupportText(memSupportInfo->toPlainText(), memErrorReport->toPlainText().split(QLatin1Char('\n')));
    fields.fromName = s->Username;
    const MailCheck check = CheckMailFields(fields);
    if (check != MailCheck::Ok) {
        ShowMessageDlg(MailCheckText(check), this);
        return;
    }
    btnEmailSupport->setEnabled(false);
    SmtpTransfer transfer;
    // The pointer refers to a local object, so it has to be null again before this method returns;
    // otherwise a later reject() would call cancel() on a transfer that is gone.
    m_transfer = &transfer;
    const SmtpResult result = transfer.send(fields.server, fields.port, BuildMail(fields), ProgramMailOptions());
    m_transfer = nullptr;
    btnEmailSupport->setEnabled(true);
    // Only success replaces the status text. After a failure the instructions and the address stay
    // in view, so the user can try again or write by hand.
    switch (result) {
    case SmtpResult::Sent:
        lblStatus->setText(Translate("Your Support Information has been Emailed successfully."));
        ShowMessageDlg(Translate("Your Support Information has been Emailed."), this);
        break;
    case SmtpResult::ConnectFailed:
    case SmtpResult::CertificateFailed:
        ShowMessageDlg(ConnectFailureText(result), this);
        break;
    case SmtpResult::SendFailed:
        ShowMessageDlg(Translate("Error occurred while Emailing Support Information.  Please check your Email options."), this);
        break;
    case SmtpResult::Cancelled:
        break;
    }
}
