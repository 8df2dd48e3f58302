#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTableWidget;
class QTimer;
class TComPort;

// The automatic COM port detection wizard: finds the ports of the PC, probes every free one for a
// logger and makes the first port a logger answers on the program's port (`FoundPort`). It works
// on a probing port of its own; the main port stays closed while it runs.
class TfrmAutomaticCOMPortDetection final : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAutomaticCOMPortDetection(QWidget* parent = nullptr);
    ~TfrmAutomaticCOMPortDetection() override;

    // The port a logger answered on; -1 while none did.
    int FoundPort = -1;

    void PortScan();
    void LoggerScan();

    QStackedWidget* pgcPages = nullptr;
    QWidget* tabDetectAvailableCOMPorts = nullptr;
    QWidget* tabCheckCOMPorts = nullptr;
    QWidget* tabCOMPortsAllBusy = nullptr;
    QWidget* tabNoComPortsFound = nullptr;
    QWidget* tabNoLoggerFound = nullptr;
    QWidget* tabLoggerFound = nullptr;
    // Ports exist, but this user may not open any of them: the remedy.
    QWidget* tabNoPermission = nullptr;
    QProgressBar* pbCOMPorts = nullptr;
    QPlainTextEdit* memCOMPortsFound = nullptr;
    QPlainTextEdit* memBusyCOMPortsFound = nullptr;
    QPlainTextEdit* memForbiddenCOMPortsFound = nullptr;
    QLabel* lblPermissionRemedy = nullptr;
    // Each list of remedies scrolls where the screen is too short for it.
    QScrollArea* scrPermissionRemedy = nullptr;
    // On the no-logger page, shown only when the scan found ports this user may not open: those
    // ports were never looked at and may well hold the logger, so each is told with its remedy.
    QLabel* lblRefusedPortsIntro = nullptr;
    QLabel* lblRefusedPortsRemedy = nullptr;
    QScrollArea* scrRefusedPortsRemedy = nullptr;
    QTableWidget* sgrdVarilogScan = nullptr;
    QLabel* lblFoundPort = nullptr;
    QTimer* tmrInitialScan = nullptr;
    QTimer* tmrVarilogScan = nullptr;
    TComPort* TestComPort = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    // Grows the window to the texts of the page shown and places it again on its screen.
    void fitToPage();
    // Lays the window out again after a size limit of `changed` moved.
    void relayout(QWidget* changed);

    QList<QPushButton*> m_rescanPorts;
    QList<QPushButton*> m_rescanLoggers;
    QList<int> m_freePorts;
    QStringList m_refusedRemedies;  // of the last port scan
};
