#pragma once

#include <QString>

class TVarilog;

// What the windows of the program ask of the main window, which implements it. A window reaches the
// main window only through this (and AppContext), so no window depends on the shell.
class TMainWindowHub {
public:
    virtual ~TMainWindowHub() = default;

    // Puts a path at the head of the recent-files list (and writes the list at once).
    virtual void AddRecentFile(const QString& path) = 0;
    virtual void ShowFileInformation(bool show, TVarilog* recording) = 0;
    virtual void EnableFileCommands(bool enabled) = 0;
    virtual void EnableOpenCommands(bool enabled) = 0;
    virtual void DisableReports() = 0;
    // Graph kind: 0 voltage, 1 current, 2 both.
    virtual void ConfigureReportsForLoggerChild(int graphKind) = 0;
    virtual void ConfigureReportsForILChild() = 0;
    virtual void ConfigureReportsForCalibrationManager() = 0;
    virtual void ConfigureReportsForCompareGraphs() {}
    // File > Export As and the toolbar's Export item.
    virtual void EnableExportCommands(bool enabled) = 0;
    // The alarms of the task pane's database and calibration-manager buttons.
    virtual void SetDatabaseAlarm() = 0;
    virtual void SetCalibrationAlarm() = 0;
    virtual void SetDatabaseButtonNormal() = 0;
    virtual void SetCalibrationButtonNormal() = 0;
    // The Options command: shows the Options dialog, then brings the main window up to date with
    // what it saved (e-mail menus, document windows, paper size, port, number formats).
    virtual void SystemSetup1Click() = 0;
    // Opens the Options dialog on its Email tab shortly, once the menu or message that asked for
    // it has closed.
    virtual void DisplaySystemSetupOnEmailTab() = 0;
    // A recording window is going: its recording leaves the list of open recordings.
    virtual void RecordingClosed(TVarilog* recording) = 0;
    virtual void ConfigureReportsForDatabase() = 0;
    // The printer set-up dialog, then the paper size applied to the report forms.
    virtual void PrinterSetup() {}
};
