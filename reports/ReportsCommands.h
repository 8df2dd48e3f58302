#pragma once

#include <QObject>
#include <array>

class QAction;

// The main window's Reports commands: the Reports drop-down button, the "Reports..." menu item and
// the eleven preview items of the drop-down, configured by the kind of the active child window.
// The main window owns one, puts the actions into its toolbar and menus and connects their clicks.
class TReportsCommands : public QObject {
    Q_OBJECT
public:
    explicit TReportsCommands(QObject* parent = nullptr);

    QAction* tbsReports;
    QAction* tbiMenuReports;
    QAction* tbiPreviewVoltageGraph;
    QAction* tbiPreviewStats;
    QAction* tbiPreviewSummary;
    QAction* tbiPreviewDataList;
    QAction* tbiPreviewDuration;
    QAction* tbiPreviewDBSummary;
    QAction* tbiPreviewDBDocket;
    QAction* tbiPreviewCalibrationManager;
    QAction* tbiPreviewUnbalanceGraph;
    QAction* tbiPreviewPowerGraph;
    QAction* tbiPreviewEnergyGraph;

    // The preview items in drop-down order.
    std::array<QAction*, 11> previewItems() const;

    // GraphKind: 0 voltage only, 1 current only, 2 both; any other value keeps the graph caption.
    void ConfigureReportsForLoggerChild(int graphKind);
    void ConfigureReportsForILChild();
    void ConfigureReportsForDatabase();
    void ConfigureReportsForCompareGraphs();
    void ConfigureReportsForCalibrationManager();
    // Disables the button and the menu item; the items keep their visibility.
    void DisableReports();

private:
    enum Kind { LoggerChild, ILChild, Database, CompareGraphs, CalibrationManager };
    void configure(Kind kind);
    QAction* makeAction(const char* name, const char* text);
};
