// The main window's help side: the application-wide exception handler with its error report,
// Support Information, About, the splash window and the tip of the day.
#include "app/MainWindow.h"

#include "app/AboutBox.h"
#include "app/ExceptionHandlerWindow.h"
#include "app/SplashWindow.h"
#include "app/TipsWindow.h"
#include "common/Messages.h"
#include "common/ui/Application.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

namespace {

// A long-lived window, made here when the start-up windows were not (a main window on its own).
template <typename Window, typename... Args>
Window& longLived(Window*& global, Args... args)
{
    // Builds the window on first use and returns the same one from then on, so callers need no
    // null test of their own.
    if (!global) {
        global = new Window(args...);
        // The lambda holds a reference to the pointer itself, so callers must pass a variable that
        // outlives the window, such as a global; a local one would be gone when destroyed fires.
        QObject::connect(global, &QObject::destroyed, [&global] { global = nullptr; });
    }
    return *global;
}

} // namespace

void TfrmQVMain::createHelpCommands()
{
    connect(SupportInformation1, &QAction::triggered, this, &TfrmQVMain::tbiSupportInformationClick);
    connect(TipOfTheDay1, &QAction::triggered, this, &TfrmQVMain::tbiTipsClick);
    // This connects the timer without starting it.
    connect(tmrShowTips, &QTimer::timeout, this, &TfrmQVMain::tmrShowTipsTimer);
}

void TfrmQVMain::installExceptionHandler()
{
    // These three callbacks are static and capture this main window. removeExceptionHandler must
    // therefore run before the window is destroyed, or a later error would call into a deleted
    // object.
    TApplication::ExceptionHandler = [this](const QString& message) { AppException(message); };
    TfrmExceptionHandler::ShowEmailOptions = [this] { ShowOptionsOnEmailTab(); };
    TfrmExceptionHandler::ModalRunner = [this](QDialog& dialog) { return ShowModal(dialog); };
}

void TfrmQVMain::removeExceptionHandler()
{
    TApplication::ExceptionHandler = {};
    TfrmExceptionHandler::ShowEmailOptions = {};
    TfrmExceptionHandler::ModalRunner = {};
}

void TfrmQVMain::AppException(const QString& message)
{
    // Override cursors form a stack, and work cut short by an exception may have left several on
    // it. Two nested wait cursors take two passes; one left behind would cover the report as well.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    // Unlike the Support Information command, this does not create the window: if there is none,
    // the message is shown in a plain box.
    if (frmExceptionHandler)
        frmExceptionHandler->ShowReport(message, 1);
    else
        MessageDlgEx(message, MsgIcon::Error, MsgButtons::OK);
}

void TfrmQVMain::tbiSupportInformationClick()
{
    // No message is passed, so the window opens without an error to report.
    longLived(frmExceptionHandler, this).ShowReport(std::nullopt, 0);
}

void TfrmQVMain::About1Click()
{
    // The first argument is the pointer to fill; both of the others go to the window's
    // constructor.
    ShowModal(longLived(AboutBox, this, this));
}

void TfrmQVMain::tbiTipsClick()
{
    ShowModal(longLived(frmTips, this));
}

void TfrmQVMain::tmrShowTipsTimer()
{
    // Stopped before the modal window opens, because that window runs its own event loop, in which
    // a repeating timer would fire again and ask for a second one.
    tmrShowTips->stop();
    if (Settings.ShowTips)
        ShowModal(longLived(frmTips, this));
}

void TfrmQVMain::showSplash()
{
    TfrmSplash& splash = longLived(frmSplash, this);
    splash.show();
    // Lets the splash be painted now, even if the caller carries on without returning to the event
    // loop.
    QApplication::processEvents();
}

void TfrmQVMain::hideSplash()
{
    // Hidden, not deleted, so a later showSplash reuses it.
    if (frmSplash)
        frmSplash->hide();
}
