#pragma once

#include "viewer/InterruptionAnalysis.h"
#include "viewer/ui/RecordingChild.h"

#include <array>

class QAction;
class QCustomPlot;
class QCPGraph;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QScrollBar;
class QTableWidget;
class QTabWidget;

// The window of one interruption-logger recording: the supply-state graph, the event list, the
// interruptions with their durations and the statistics over them.
class TfrmILChild : public TRecordingChild {
    Q_OBJECT
public:
    // Takes the recording over; it must hold at least one event.
    TfrmILChild(TMainWindowHub* owner, TVarilog* recording);

    bool HideLastEvent = false;
    TInterruptionAnalysis Analysis;
    TInterruptionStatistics Statistics;

    // The event report as text; true when it was written.
    bool ExportData() override;
    // The duration grid as tab-ended lines; true when it was written.
    bool DurationExport();
    void tbiHideLastInterruptionClick();

    // The print-selection dialog, prepared for this window and put back afterwards, then the
    // reports chosen in it.
    void ShowPrintDialog();
    // The preparation and restoring on their own, and the run of what the dialog holds.
    void PreparePrintDialog();
    void RestorePrintDialog();
    void PrintSelected();
    // One report each: previewed modally or printed.
    void PrintGraph(bool preview);
    void PrintStatistics(bool preview);
    void PrintDataList(bool preview, int firstEvent, int lastEvent);
    void PrintDuration(bool preview);
    // The graph as the window shows it (zoom and scroll included), drawn at `size`.
    QImage GraphPicture(QSize size) const;

    void FormActivate() override;
    void FormDeactivate() override;

    // The time axis in days, and the scroll bar that follows its start minute by minute.
    double AxisMinimum() const;
    double AxisMaximum() const;
    void SetAxisRange(double lo, double hi);
    void DataChartZoom();
    void DataChartUndoZoom();

    static double DaysToMinutes(double days) { return days * 24 * 60; }
    static double MinutesToDays(int minutes) { return minutes / 24.0 / 60.0; }

    QTabWidget* pgcGrabInter = nullptr;
    QCustomPlot* DataChart = nullptr;
    QCPGraph* serLog = nullptr;
    QScrollBar* scrollGraphTime = nullptr;
    QAction* tbiHideLastInterruption = nullptr;
    QAction* tbiExportDurationData = nullptr;
    QLabel* lblDataPoints = nullptr;
    std::array<QLabel*, 15> StatisticsLabels{};  // in the order of TInterruptionStatistics
    QLabel* lblVLFilename = nullptr;
    QLabel* LaNoReadings = nullptr;
    QLabel* lblVoltageThreshold = nullptr;
    QLabel* lblSerialNo = nullptr;
    QLabel* lblVLType = nullptr;
    QLabel* lblVLMemorySize = nullptr;
    QLabel* LabelUnitIdString = nullptr;
    QLabel* lblVLNoOfChannels = nullptr;
    QLabel* lblVLFrequency = nullptr;
    QTableWidget* sgrdDuration = nullptr;
    QTableWidget* sgrdList = nullptr;

protected:
    void configureReports() override;
    QString fileFilter() const override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* createGraphPage();
    QWidget* createStatisticsPage();
    QWidget* createInformationPage();
    QWidget* createCustomerPage();
    QWidget* createDurationPage();
    void FillGraph();
    void FillInformation();
    void AnalyseInterruptions();
    void FillEventList();
    void ShowStatistics();
    void SetupScrollBar();
    void SyncScrollBar();
    void scrollGraphTimeChange(int position);
    void showCaption() override;
    QString defaultExtension() const override { return QStringLiteral(".itd"); }
    void customerChanged();

    bool m_filling = false;
    bool m_scrollSync = false;
    double m_lo = 0;  // the events' first and last time
    double m_hi = 0;
    // A pan with the right button: where it was grabbed and the range it started from (keys).
    double m_dragAnchor = 0;
    double m_dragLower = 0;
    double m_dragUpper = 0;
};
