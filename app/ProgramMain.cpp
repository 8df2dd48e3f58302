// The process entry: names the application, lets one instance run per user, works out the
// per-user folders, prepares a user's first start, creates the long-lived windows and runs the
// event loop until the main window closes.
#include "app/MainWindow.h"
#include "app/StartUp.h"
#include "app/StartupWindows.h"
#include "common/AppContext.h"
#include "common/ui/DialogTitleFit.h"
#include "common/ui/Application.h"
#include "common/ui/FileDialogService.h"
#include "common/ui/StandardButtons.h"
#include "common/ui/TaskMessageDialog.h"
#include "platform/shell/SingleInstance.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QProgressDialog>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Messages before the main window exists are plain message boxes.
class PlainMessages final : public IMessageService {
public:
    int show(const QString& text, int icon, int buttons, QWidget* owner) override
    {
        const QMessageBox::Icon boxIcon = icon == MsgIcon::Warning ? QMessageBox::Warning
                                          : icon == MsgIcon::Error ? QMessageBox::Critical
                                          : icon == MsgIcon::Question ? QMessageBox::Question
                                          : icon == MsgIcon::Information ? QMessageBox::Information
                                                                         : QMessageBox::NoIcon;
        QMessageBox box(boxIcon, QApplication::applicationName(), text, QMessageBox::NoButton, owner);
        box.setTextFormat(Qt::PlainText);
        const std::pair<int, QMessageBox::StandardButton> map[] = {
            {MsgButtons::OK, QMessageBox::Ok}, {MsgButtons::Yes, QMessageBox::Yes},
            {MsgButtons::No, QMessageBox::No}, {MsgButtons::Cancel, QMessageBox::Cancel}};
        for (const auto& [bit, button] : map) {
            if (buttons & bit)
                box.addButton(button);
        }
        TranslateStandardButtons(box);
        switch (box.exec()) {
        case QMessageBox::Yes: return MsgResult::Yes;
        case QMessageBox::No: return MsgResult::No;
        case QMessageBox::Ok: return MsgResult::OK;
        default: return MsgResult::Cancel;
        }
    }
};

void showPlain(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    TranslateStandardButtons(box);
    box.exec();
}

// The copy progress of the first start, shown while files are copied.
CopyProgress copyProgress(std::unique_ptr<QProgressDialog>& dialog)
{
    return [&dialog](int done, int total) {
        if (done == 0) {
            dialog = std::make_unique<QProgressDialog>(CopyProgressTitle(), QString(), 0, total);
            dialog->setWindowTitle(CopyProgressTitle());
            dialog->setMinimumDuration(0);
        }
        if (dialog)
            dialog->setValue(done);
        if (dialog && done >= total)
            dialog.reset();
        QApplication::processEvents();
    };
}

void reportMissingFolder(const QString& what)
{
    showPlain(QStringLiteral("The %1 folder of Quorvane can be neither found nor created.\r\n\r\n"
                             "Quorvane will start, but it cannot keep the files that belong there.")
                  .arg(what));
}

// Without a display and without a platform chosen, Qt would end the process with its own abort
// and a list of plugins; a user needs to hear what is missing and how to get it.
bool hasGraphicalSession()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    if (!hasGraphicalSession()) {
        std::fputs("Quorvane is a desktop program and needs a graphical session: neither DISPLAY nor "
                   "WAYLAND_DISPLAY is set.\nOn a machine without a display, run it on a virtual one: "
                   "xvfb-run -a quorvane\n",
                   stderr);
        return 1;
    }
    TApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    // Until the main window installs the error report, an exception gets the standard box.
    TApplication::ExceptionHandler = [](const QString& message) {
        QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), message, QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        TranslateStandardButtons(box);
        box.exec();
    };
    DialogTitleFit::install(app);
    const QStringList arguments = QApplication::arguments().mid(1);

    const QString serverName = SingleInstance::serverName();
    if (CheckSingleInstance(arguments, serverName, showPlain) == StartDecision::Exit)
        return 0;

    AppContext context;
    PlainMessages plainMessages;
    TaskMessageService messages;
    FileDialogService fileDialogs;
    context.messages = &plainMessages;
    context.fileDialogs = &fileDialogs;
    AppContext::setCurrent(&context);
    context.ProgramDir = ProgramFilesDir(QApplication::applicationDirPath());
    context.UserDir = GetUserAppDataDir(context.ProgramDir);
    context.DocsDir = GetUserDocumentsDir(context.ProgramDir);
    if (context.UserDir.isEmpty())
        reportMissingFolder(QStringLiteral("settings"));
    else if (context.DocsDir.isEmpty())
        reportMissingFolder(QStringLiteral("documents"));
    {
        std::unique_ptr<QProgressDialog> progress;
        PrepareFirstStart(context, copyProgress(progress));
    }

    // The instance listens before its main window exists, so that a file opened while the main
    // window is still being made (its language question, say) comes here instead of starting a
    // second program; such files wait until the main window can take them.
    SingleInstanceServer server;
    QStringList handedOver;
    TfrmQVMain* mainWindow = nullptr;
    server.onHandOver = [&](const QString& path) {
        if (mainWindow)
            mainWindow->WMCopyData(path);
        else
            handedOver << path;
    };
    server.listen(serverName);

    // From the main window on, every message is a task dialog.
    context.messages = &messages;
    TfrmQVMain main;
    CreateStartupWindows(&main);
    mainWindow = &main;
    // Without a window manager a maximised window keeps its size, so it gets the screen first.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        main.setGeometry(screen->availableGeometry());
    main.showMaximized();
    for (const QString& path : std::as_const(handedOver))
        main.WMCopyData(path);
    const int result = QApplication::exec();
    mainWindow = nullptr;
    DestroyStartupWindows();
    AppContext::setCurrent(nullptr);
    return result;
}
