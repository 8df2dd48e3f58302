// The Email tab of the Options dialog: the working copy of the three mail accounts, one shown at a
// time, and the SMTP server of the account shown.

#include "app/OptionsDialog.h"
#include "app/OptionsPageKit.h"
#include "common/Messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace OptionsPageKit;

// Builds the two email tabs and moves the accounts, numbered from 1, between the working copy in
// Accounts and one shared set of fields. Loading fills the copy from the settings and shows
// account 1; picking another account stores the fields into the account being left and then shows
// the one picked. CurrentAccount remembers whose values the fields hold, so StoreAccount has to
// run before ShowAccount overwrites them. Edits stay in Accounts here and are not written to the
// settings.
void TDlgSystemSetup::buildEmailPages()
{
    QWidget* page = tabEmail_EmailAccounts;
    auto* accountRow = new QFormLayout;
    cboEmailAccounts = named(new QComboBox(page), "cboEmailAccounts");
    // The three rows start blank because RefreshAccountList only changes the text of rows that
    // exist; it never adds one.
    for (int i = 1; i <= 3; ++i)
        cboEmailAccounts->addItem(QString());
    accountRow->addRow(T("Mail Account"), cboEmailAccounts);
    static_cast<QVBoxLayout*>(page->layout())->addLayout(accountRow);
    page->layout()->addWidget(note(page, T("The Email SMTP Server Settings for the selected account can be altered "
                                           "in the SMTP Server Settings section.")));
    QGroupBox* details = addGroup(page, TEXT_NOOP("Details"));
    auto* form = new QFormLayout(details);
    txtAccountName = named(new QLineEdit(details), "txtAccountName");
    txtUserEmail = named(new QLineEdit(details), "txtUserEmail");
    txtManagerEmail = named(new QLineEdit(details), "txtManagerEmail");
    txtEmailSubject = named(new QLineEdit(details), "txtEmailSubject");
    memEmailMessage = named(new QPlainTextEdit(details), "memEmailMessage");
    chkUseEmailAccountAsDefault =
        named(new QCheckBox(T("Use this as Default Account"), details), "chkUseEmailAccountAsDefault");
    form->addRow(T("Account Name"), txtAccountName);
    form->addRow(T("My Email Address"), txtUserEmail);
    form->addRow(note(details, T("To: Email Address (multiple email addressees are separated by the ; symbol.)")));
    form->addRow(QString(), txtManagerEmail);
    form->addRow(T("Subject:"), txtEmailSubject);
    form->addRow(T("Email Message"), memEmailMessage);
    form->addRow(chkUseEmailAccountAsDefault);
    finishPage(page);

    page = tabEmail_SMTPServerSettings;
    QGroupBox* selected = addGroup(page, TEXT_NOOP("Selected Email Account"));
    auto* selectedLayout = new QVBoxLayout(selected);
    lblSelectedEmailAccount = named(new QLabel(selected), "lblSelectedEmailAccount");
    // The account name is typed by the user, so plain text keeps a name such as <b>Work</b> from
    // being rendered as markup.
    lblSelectedEmailAccount->setTextFormat(Qt::PlainText);
    QFont bold = lblSelectedEmailAccount->font();
    bold.setBold(true);
    lblSelectedEmailAccount->setFont(bold);
    selectedLayout->addWidget(lblSelectedEmailAccount);
    selectedLayout->addWidget(note(selected, T("The settings listed below refer to your Selected Email Account only.")));
    QGroupBox* server = addGroup(page, TEXT_NOOP("SMTP Server Details"));
    auto* serverForm = new QFormLayout(server);
    txtSMTPServer = named(new QLineEdit(server), "txtSMTPServer");
    txtSMTPPort = named(new QLineEdit(server), "txtSMTPPort");
    txtSMTPPort->setMaximumWidth(90);
    serverForm->addRow(T("Server:"), txtSMTPServer);
    serverForm->addRow(T("Port:"), txtSMTPPort);
    finishPage(page);

    // Both signals come from user actions only. The setCurrentIndex and setChecked calls in this
    // file therefore do not start an account switch or move the default.
    connect(cboEmailAccounts, &QComboBox::activated, this, &TDlgSystemSetup::cboEmailAccountsChange);
    connect(chkUseEmailAccountAsDefault, &QCheckBox::clicked, this, &TDlgSystemSetup::chkUseEmailAccountAsDefaultClick);
}

void TDlgSystemSetup::loadEmailPages(const TSystemSettings& s)
{
    // The copy must be filled before the list is refreshed, since the row texts are read from
    // Accounts. CurrentAccount is set along with the fields, so the first switch stores them into
    // account 1.
    Accounts.load(s.EmailAccounts);
    RefreshAccountList();
    cboEmailAccounts->setCurrentIndex(0);
    CurrentAccount = 1;
    ShowAccount(1);
}

void TDlgSystemSetup::ShowAccount(int account)
{
    // While this flag is set, chkUseEmailAccountAsDefaultClick returns at once, so filling the
    // fields cannot change the default.
    LoadingAccount = true;
    const TEmailAccount& a = Accounts.account(account);
    txtAccountName->setText(a.AccountName);
    lblSelectedEmailAccount->setText(a.AccountName);
    chkUseEmailAccountAsDefault->setChecked(a.AccountAsDefault);
    txtSMTPServer->setText(a.SMTPServer);
    txtSMTPPort->setText(QString::number(a.SMTPPort));
    txtUserEmail->setText(a.YourEmail);
    txtManagerEmail->setText(a.ManagerEmail);
    txtEmailSubject->setText(a.SubjectEmail);
    memEmailMessage->setPlainText(a.EmailMessage);
    LoadingAccount = false;
}

// A port that is no whole number asks whether to take the default port; No keeps the account's
// previous port (all else typed is kept) and answers false.
bool TDlgSystemSetup::StoreAccount(int account)
{
    // The flag stays set through the question about the port as well, which runs its own event
    // loop before this method returns.
    LoadingAccount = true;
    TEmailAccount& a = Accounts.account(account);
    a.AccountName = txtAccountName->text();
    a.AccountAsDefault = chkUseEmailAccountAsDefault->isChecked();
    a.SMTPServer = txtSMTPServer->text();
    bool stored = true;
    int port = a.SMTPPort;
    // For example, with "abc" in the port field the question appears: Yes stores 25 and answers
    // true, while No answers false. In both cases the code carries on and stores the remaining
    // fields.
    if (!ParseSMTPPort(txtSMTPPort->text(), port)) {
        if (MessageDlgEx(T("You have entered an invalid SMTP Port.") + QStringLiteral("\r\n\r\n")
                             + T("Do you wish to accept the default Port of 25?"),
                         MsgIcon::Warning, MsgButtons::YesNo, this)
            == MsgResult::Yes)
            port = 25;
        else
            stored = false;
    }
    a.SMTPPort = port;
    a.YourEmail = txtUserEmail->text();
    a.ManagerEmail = txtManagerEmail->text();
    a.SubjectEmail = txtEmailSubject->text();
    a.EmailMessage = memEmailMessage->toPlainText();
    // The default flag of the copy stays the one default: a box checked elsewhere moved it here.
    if (a.AccountAsDefault)
        Accounts.setDefault(account);
    LoadingAccount = false;
    return stored;
}

void TDlgSystemSetup::RefreshAccountList()
{
    // The selected row is noted before the texts change and put back afterwards, so a refresh
    // never moves the selection. Account 1 is row 0 and account 3 is row 2.
    const int selected = cboEmailAccounts->currentIndex();
    for (int i = 1; i <= 3; ++i)
        cboEmailAccounts->setItemText(i - 1, Accounts.itemText(i));
    cboEmailAccounts->setCurrentIndex(selected);
}

void TDlgSystemSetup::cboEmailAccountsChange()
{
    // The switch goes on even when the port of the account left was refused.
    StoreAccount(CurrentAccount);
    // The box already shows the new row when this handler runs, which is why the store above
    // relies on CurrentAccount. Going from account 1 to the third row stores into 1, then picked
    // becomes 2 + 1 = 3.
    const int picked = cboEmailAccounts->currentIndex() + 1;
    ShowAccount(picked);
    CurrentAccount = picked;
    // The account just left may have been renamed or made the default, so the row texts are built
    // again after the store.
    RefreshAccountList();
}

// The default can move to another account but not be removed.
void TDlgSystemSetup::chkUseEmailAccountAsDefaultClick()
{
    if (LoadingAccount)
        return;
    // Here the row and the fields belong to the same account, so the row number plus one names the
    // account whose box was clicked.
    Accounts.setDefault(cboEmailAccounts->currentIndex() + 1);
    // Clearing the box of the default account is undone here. setChecked does not emit clicked, so
    // this handler is not entered again.
    if (!chkUseEmailAccountAsDefault->isChecked())
        chkUseEmailAccountAsDefault->setChecked(true);
    RefreshAccountList();
}
