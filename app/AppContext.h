#pragma once

#include "app/Services.h"

#include <QString>
#include <memory>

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

    IMessageService* messages = nullptr;
    IFileDialogService* fileDialogs = nullptr;
    IProgressService* progress = nullptr;
    IClock* clock = nullptr;

    // The clock used when none is set: real time with Qt's event loop.
    static IClock& systemClock();
};
