#pragma once

#include "common/Services.h"

#include <QString>
#include <functional>
#include <memory>

class QUrl;
struct TSystemSettings;
class DatabaseState;

// What the logic needs of the program without a window: folder values, the services and (added by
// the issues that build them) the settings model and the equipment-database state. The main window
// owns the one real context; tests build their own with scripted services.
class AppContext {
public:
    AppContext();
    ~AppContext();

    // The context in force; set by whoever owns the current one (main window or test fixture).
    static AppContext& current();
    static void setCurrent(AppContext* context);

    // Folders, each ending with a separator.
    QString UserDir;
    QString DocsDir;
    QString DBLocation;
    QString DefaultDirectory;
    QString ProgramDir;

    // The settings model (owned by the main window, or by a test fixture).
    TSystemSettings* settings = nullptr;

    IMessageService* messages = nullptr;
    IFileDialogService* fileDialogs = nullptr;
    IProgressService* progress = nullptr;
    IClock* clock = nullptr;

    // The main window, once it exists: the owner of messages that name no other window.
    QWidget* mainWindow = nullptr;

    // Opens a web link, mail address or file with the desktop's handler; false when that failed.
    // Empty: the desktop's own handler. Tests put a recorder here.
    std::function<bool(const QUrl&)> openUrl;

    // The settings that the shared services read. The settings model sets them when it loads
    // and whenever the user changes them.
    bool UseStenholtModelNames = false;
    int LanguageCode = 0;  // dictionary language index; 0 never chosen, 2 English
    bool ShowDistributorInfo = false;
    QString DistributorCompany;
    QString DistributorWeb;

    // The 9600-baud read of the main window is running: the memory downloads then use the
    // 9600-baud commands.
    bool Mode9600 = false;
    // A connection to a logger was made since the program started (the first one reads the
    // unit ID twice).
    bool FirstConnectionDone = false;

    // The equipment database in memory and its lock (owned by the main window, or a test).
    DatabaseState* database = nullptr;

    // The clock used when none is set: real time with Qt's event loop.
    static IClock& systemClock();
};
