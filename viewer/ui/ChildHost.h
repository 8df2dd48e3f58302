#pragma once

#include <QString>

class TVarilog;

// What a recording window asks of the main window when it is activated, deactivated, saved and
// closed. The main window implements it; a window without one (a test's, say) calls nothing.
class TChildHost {
public:
    virtual ~TChildHost() = default;
    virtual void EnableFileCommands(bool enabled) {}
    virtual void EnableOpenCommands(bool enabled) {}
    // Graph kind: 0 voltage, 1 current, 2 both.
    virtual void ConfigureReportsForLoggerChild(int graphKind) {}
    virtual void DisableReports() {}
    virtual void ShowFileInformation(bool show, TVarilog* recording) {}
    // Puts a path at the head of the recent-files list (and writes the list at once).
    virtual void AddRecentFile(const QString& path) {}
};
