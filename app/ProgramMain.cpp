#include "app/AppContext.h"
#include "app/FileDialogService.h"
#include "app/Status.h"
#include "app/TaskMessageDialog.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvane"));

    AppContext context;
    context.ProgramDir = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    TaskMessageService messages;
    FileDialogService fileDialogs;
    context.messages = &messages;
    context.fileDialogs = &fileDialogs;
    AppContext::setCurrent(&context);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quormax 2009"));
    window.resize(1024, 720);
    context.mainWindow = &window;

    TStatusForm statusForm;
    statusForm.addBlockedWindow(&window, false);
    context.progress = &statusForm;

    window.show();
    const int result = app.exec();
    context.progress = nullptr;
    context.mainWindow = nullptr;
    AppContext::setCurrent(nullptr);
    return result;
}
