// The main window's e-mail commands: the account items of the toolbar and the Actions menu, and
// the command that saves the active recording and opens the e-mail window for it.
#include "app/MainWindow.h"
#include "app/OptionsDialog.h"

#include "app/EmailFileDialog.h"
#include "app/MailSending.h"
#include "common/Messages.h"
#include "common/Translation.h"
#include "logger/Varilogger.h"
#include "viewer/ui/RecordingChild.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// The e-mail window, made here when the start-up windows were not (a main window on its own).
TfrmEmailFile& emailForm(QWidget* owner)
{
    // The window is built on the first call and reused by the later ones, so the fields set on it,
    // such as Account, carry over from one e-mail to the next.
    if (!frmEmailFile) {
        frmEmailFile = new TfrmEmailFile(owner);
        // However the window comes to be destroyed, the global goes back to null, so the next call
        // builds a new window instead of returning a dangling pointer.
        QObject::connect(frmEmailFile, &QObject::destroyed, [] { frmEmailFile = nullptr; });
    }
    return *frmEmailFile;
}

} // namespace

// Needs tbMain, tbiEmail, mnuActions and EmailDataFile1 to exist already, and must run before
// UpdateEmailAccountMenus, which uses the items, the button and the submenu made here without
// testing them for null.
void TfrmQVMain::createEmailCommands()
{
    // Each item starts hidden until UpdateEmailAccountMenus finds its account configured. A
    // toolbar item and its Actions menu twin share one handler, so three handlers serve the six
    // items.
    const auto item = [this](const char* name, void (TfrmQVMain::*handler)()) {
        auto* action = new QAction(this);
        action->setObjectName(QLatin1String(name));
        action->setVisible(false);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    tbiEmailAccount1 = item("tbiEmailAccount1", &TfrmQVMain::tbiEmailAccount1Click);
    tbiEmailAccount2 = item("tbiEmailAccount2", &TfrmQVMain::tbiEmailAccount2Click);
    tbiEmailAccount3 = item("tbiEmailAccount3", &TfrmQVMain::tbiEmailAccount3Click);
    tbiMenuEmailAccount1 = item("tbiMenuEmailAccount1", &TfrmQVMain::tbiEmailAccount1Click);
    tbiMenuEmailAccount2 = item("tbiMenuEmailAccount2", &TfrmQVMain::tbiEmailAccount2Click);
    tbiMenuEmailAccount3 = item("tbiMenuEmailAccount3", &TfrmQVMain::tbiEmailAccount3Click);

    // Toolbar: the button runs the default command, its arrow lists the accounts.
    tbsEmail = new QToolButton(tbMain);
    tbsEmail->setObjectName(QStringLiteral("tbsEmail"));
    tbsEmail->setDefaultAction(tbiEmail);
    auto* accounts = new QMenu(tbsEmail);
    accounts->addActions({tbiEmailAccount1, tbiEmailAccount2, tbiEmailAccount3});
    tbsEmail->setMenu(accounts);
    // The button goes in just before tbiEmail, so tbiEmail has to be in the toolbar still; removed
    // first, it would no longer mark the place. Removing it afterwards does not delete it: it
    // lives on as the button's default action.
    tbMain->insertWidget(tbiEmail, tbsEmail);
    tbMain->removeAction(tbiEmail);

    // Actions menu: a submenu takes the plain item's place while an account is listed; its first
    // item is the default command.
    tbsMenuEmail = new QMenu(UI_TEXT("&Email Data File"), this);
    tbsMenuEmail->setObjectName(QStringLiteral("tbsMenuEmail"));
    tbsMenuEmail->menuAction()->setProperty("available", true);
    tbiMenuEmailDefault = tbsMenuEmail->addAction(UI_TEXT("&Email Data File"));
    tbiMenuEmailDefault->setObjectName(QStringLiteral("tbiMenuEmailDefault"));
    connect(tbiMenuEmailDefault, &QAction::triggered, this, &TfrmQVMain::tbsEmailClick);
    tbsMenuEmail->addSeparator();
    tbsMenuEmail->addActions({tbiMenuEmailAccount1, tbiMenuEmailAccount2, tbiMenuEmailAccount3});
    // Inserted directly before the plain item, so whichever of the two is visible appears at the
    // same place in the menu.
    mnuActions->insertMenu(EmailDataFile1, tbsMenuEmail);
    tbsMenuEmail->menuAction()->setVisible(false);

    // Both timers fire once, 10 ms after being started. The command that starts one can thus
    // return to the event loop before the modal window opens, and a second start before the
    // timeout restarts the wait instead of opening two windows.
    tmrDisplayEmail = new QTimer(this);
    tmrDisplayEmail->setSingleShot(true);
    tmrDisplayEmail->setInterval(10);
    connect(tmrDisplayEmail, &QTimer::timeout, this, &TfrmQVMain::tmrDisplayEmailTimer);
    tmrDisplaySystemSetup = new QTimer(this);
    tmrDisplaySystemSetup->setSingleShot(true);
    tmrDisplaySystemSetup->setInterval(10);
    connect(tmrDisplaySystemSetup, &QTimer::timeout, this, &TfrmQVMain::tmrDisplaySystemSetupTimer);
}

bool TfrmQVMain::IsEmailAccountConfigured(int account) const
{
    // The leading :: reaches the free function of the same name; without it the name would resolve
    // to this one-argument member and the call would not compile.
    return ::IsEmailAccountConfigured(Settings, account);
}

// Brings the items, the button's arrow and the Actions menu into line with Settings. With just
// account 2 configured and set as default, items 2 are shown in bold, items 1 and 3 are hidden,
// the arrow and the submenu appear, and the plain EmailDataFile1 item is hidden.
void TfrmQVMain::UpdateEmailAccountMenus()
{
    QAction* const toolbarItems[] = {tbiEmailAccount1, tbiEmailAccount2, tbiEmailAccount3};
    QAction* const menuItems[] = {tbiMenuEmailAccount1, tbiMenuEmailAccount2, tbiMenuEmailAccount3};
    // A result of 0 means that there is no default; it matches no n in the loop, so no item is
    // bold.
    const int defaultAccount = DefaultEmailAccount(Settings);
    bool anyVisible = false;
    // Accounts count from 1 and the arrays from 0, hence the n - 1.
    for (int n = 1; n <= 3; ++n) {
        QAction* toolbarItem = toolbarItems[n - 1];
        QAction* menuItem = menuItems[n - 1];
        const bool visible = IsEmailAccountConfigured(n);
        anyVisible = anyVisible || visible;
        // Both are items of a menu (the toolbar button's and the Actions menu's).
        toolbarItem->setText(EmailAccountCaption(Settings, n, true));
        menuItem->setText(toolbarItem->text());
        for (QAction* a : {toolbarItem, menuItem}) {
            a->setVisible(visible);
            QFont font = a->font();
            font.setBold(n == defaultAccount);  // the default item's mark
            a->setFont(font);
        }
    }
    // With no account listed the button loses its separate arrow part, and its menu is disabled as
    // well, so that holding the button down offers no empty list.
    tbsEmail->setPopupMode(anyVisible ? QToolButton::MenuButtonPopup : QToolButton::DelayedPopup);
    tbsEmail->menu()->setEnabled(anyVisible);
    tbsMenuEmail->menuAction()->setVisible(anyVisible);
    EmailDataFile1->setVisible(!anyVisible);
}

// Returns true when the active window has a recording, that recording has a file name and its save
// succeeded. In every other case the e-mail command ends without opening its window.
bool TfrmQVMain::SaveBeforeEmail()
{
    TRecordingChild* child = ActiveRecordingChild();
    if (!child || !child->Recording)
        return false;
    // The result is held back until the name has been looked at: a recording that still has no
    // name after the save gets its own message, whatever SaveData returned.
    const bool saved = child->SaveData(false);
    if (child->Recording->FileName.isEmpty()) {
        ShowMessageDlg(Translate("You must save your Data File before it can be emailed."));
        return false;
    }
    // A save that failed has said why; the file on disk is not what the window shows, so it is
    // not mailed.
    return saved;
}

void TfrmQVMain::tbsEmailClick()
{
    // Account 0 stands for the default account; real accounts are 1 to 3.
    emailActiveRecording(0);
}

// Saves first, then settles on an account number, and then starts one of two timers: the e-mail
// window's when that account is configured, or the options' when it is not and the user agrees to
// set it up.
void TfrmQVMain::emailActiveRecording(int account)
{
    if (!SaveBeforeEmail())
        return;
    // No null tests here: this relies on SaveBeforeEmail having just returned true, which it does
    // after finding an active window with a named recording.
    const QString fileName = ActiveRecordingChild()->Recording->FileName;
    TfrmEmailFile& form = emailForm(this);
    int number = account;
    if (account == 0) {
        // If the default is 2, the window's Account becomes 2 and so does number. If there is no
        // default (0), the window keeps the account it already had, and that one is tested below.
        const int defaultAccount = DefaultEmailAccount(Settings);
        if (defaultAccount != 0)
            form.Account = defaultAccount;
        number = form.Account;
    }
    if (IsEmailAccountConfigured(number)) {
        // File name and account must be set before the timer starts, since tmrDisplayEmailTimer
        // shows the window just as it finds it.
        form.FileName = fileName;
        form.Account = number;
        tmrDisplayEmail->start();
        return;
    }
    // The wording depends on the account asked for (0 or a given one), not on the number it was
    // resolved to.
    const QString which = account == 0 ? TEXT_NOOP("Your Email Options have not been configured for the default account.")
                                       : TEXT_NOOP("Your Email Options have not been configured for this account.");
    if (MessageDlgEx(Translate(which) + QStringLiteral("\r\n\r\n")
                         + Translate("Would you like to configure your Email Options now?"),
                     MsgIcon::Information, MsgButtons::YesNo)
        == MsgResult::Yes)
        tmrDisplaySystemSetup->start();
}

void TfrmQVMain::tmrDisplayEmailTimer()
{
    tmrDisplayEmail->stop();
    // emailForm returns the same window that emailActiveRecording has filled in, so nothing needs
    // to be passed through the timer.
    ShowModal(emailForm(this));
}

void TfrmQVMain::tmrDisplaySystemSetupTimer()
{
    tmrDisplaySystemSetup->stop();
    ShowOptionsOnEmailTab();
}

void TfrmQVMain::ShowOptionsOnEmailTab()
{
    // The tab is selected before the command runs, so the dialog is already on it. When there is
    // no dialog yet, the command runs without a tab being chosen. The error report's window also
    // comes here, through its ShowEmailOptions callback.
    if (DlgSystemSetup)
        DlgSystemSetup->selectEmailTab();
    SystemSetup1Click();
}
