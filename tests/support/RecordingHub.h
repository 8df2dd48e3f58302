/*
 * Turns the requests a window makes of its hub into strings a test can compare. Most land in
 * calls, either as the bare name or, through record(), as the name and a number; recent files have
 * their own list. The alarm, button, setup and closing requests do nothing and leave no trace.
 */
#pragma once

#include "common/MainWindowHub.h"

#include <QStringList>

// A main-window hub for window tests: records what a window asks of the main window, in order,
// and the paths put into the recent-files list.
class RecordingHub final : public TMainWindowHub {
public:
    QStringList calls;
    QStringList recentFiles;

    // Not entered in calls, so the order between a recent file and the other requests can't be
    // told.
    void AddRecentFile(const QString& path) override { recentFiles << path; }
    // The TVarilog pointer is dropped; the entry shows only the flag.
    void ShowFileInformation(bool show, TVarilog*) override { record("ShowFileInformation", show); }
    void EnableFileCommands(bool on) override { record("EnableFileCommands", on); }
    void EnableOpenCommands(bool on) override { record("EnableOpenCommands", on); }
    void EnableExportCommands(bool on) override { record("EnableExportCommands", on); }
    void DisableReports() override { calls << QStringLiteral("DisableReports"); }
    void ConfigureReportsForLoggerChild(int kind) override { record("ConfigureReportsForLoggerChild", kind); }
    void ConfigureReportsForILChild() override { calls << QStringLiteral("ConfigureReportsForILChild"); }
    void ConfigureReportsForCalibrationManager() override { calls << QStringLiteral("ConfigureReportsForCalibrationManager"); }
    void ConfigureReportsForCompareGraphs() override { calls << QStringLiteral("ConfigureReportsForCompareGraphs"); }
    void ConfigureReportsForDatabase() override { calls << QStringLiteral("ConfigureReportsForDatabase"); }
    void SetDatabaseAlarm() override {}
    void SetCalibrationAlarm() override {}
    void SetDatabaseButtonNormal() override {}
    void SetCalibrationButtonNormal() override {}
    void SystemSetup1Click() override {}
    void DisplaySystemSetupOnEmailTab() override {}
    void RecordingClosed(TVarilog*) override {}

private:
    // A bool arrives as an int: EnableFileCommands(true) is entered as "EnableFileCommands 1",
    // false as "EnableFileCommands 0".
    void record(const char* call, int value) { calls << QStringLiteral("%1 %2").arg(QLatin1String(call)).arg(value); }
};
