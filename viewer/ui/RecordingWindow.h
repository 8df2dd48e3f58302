#pragma once

#include "viewer/ChildState.h"
#include "viewer/ui/RecordingChild.h"
#include "viewer/ui/RecordingViews.h"

#include <QStringList>
#include <array>
#include <memory>
#include <vector>

class QAction;

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QToolBar;
class TChannel;
class TChildHost;
class TDurationTab;
struct TExportPowerDetails;
struct TReportStatistics;
class TfrmVLUnbalance;
class TfrmVLPower;
class TfrmVLEnergy;
class QImage;
class QSize;
class TMainWindowHub;
class TVarilog;

// The document window of one logger recording (any but the interruption logger's). It owns the
// recording from its creation and frees it when it is destroyed. Its views (ChildViews.h) read the
// window's state, which TChildState holds.
class TFormChild : public TRecordingChild, public TChildState {
    Q_OBJECT
public:
    // Takes the recording over. The window tells the main window of its activation, saving and
    // closing.
    TFormChild(TMainWindowHub* owner, TVarilog* recording);
    // The same with another host of those calls (none: nobody is told).
    TFormChild(TChildHost* host, TVarilog* recording);
    ~TFormChild() override;

    TChildHost* Host() const { return m_host; }
    // 0 voltage, 1 current, 2 both: the kind of graphs that the Reports commands offer.
    int GraphKind() const;

    // Rebuilds every view of the recording.
    void RecalculateAll(bool resetMarkers);
    void TrimChannels();
    void ResetVisibleRange();
    void InitChannelChoices();
    void SetVerticalLimits();
    void SetZoomSteps();
    void ApplyViewNominal();
    // The phase (or line-to-line) view: keeps the vertical range of the view left, takes that of
    // the view entered and its tolerance lines. The views update their items.
    void ShowPhaseToNeutral();
    void ShowLineToLine();
    void FillInformation();
    void CommentAnomalies();
    bool IsOutOfTolerance(double value) const;

    // The tab control: the tab shown, and the change to another tab, refused (with its message)
    // when the recording has no data for it.
    ChildTab CurrentTab() const;
    bool pgcMainCanChange(ChildTab tab);
    bool SelectTab(ChildTab tab);
    QWidget* TabPage(ChildTab tab) const;

    // The main window's calls.
    void FormActivate() override;
    void FormDeactivate() override;
    // The data list with the recording's details ahead of it, in the format the file name's
    // extension names; false when the user cancelled or the file could not be written.
    bool ExportData() override;
    // The voltage-unbalance and duration tables as tab-separated text.
    void ExportUnbalance();
    void ExportDuration(const TDurationTab& grid);
    void tbiExportDurationDataClick();

    // Reports: the print selection, and each report printed (Preview false) or shown in the
    // preview window until it is closed (Preview true). The data list prints readings
    // FirstReading .. LastReading (0-based).
    void ShowPrintDialog() override;
    void PrintTimeGraph(bool Preview);
    void PrintStatistics(bool Preview);
    void PrintAllInOne(bool Preview);
    void PrintDataList(bool Preview, int FirstReading, int LastReading);
    void PrintDurationList(bool Preview);
    void PrintUnbalanceGraph(bool Preview);
    void PrintPowerGraph(bool Preview);
    void PrintEnergyGraph(bool Preview);
    // True when the window may close (asking about unsaved data).
    bool FormCloseQuery();
    bool CloseQuery() override { return FormCloseQuery(); }

    // Handlers of the window's commands.
    void sbtnHideGraphZerosClick();
    void BtnCommentClick();
    void TBXItem1Click();
    void tbiCopyInformationClick();
    void RepaintViews();

    // The views in the order their steps run.
    const std::vector<std::unique_ptr<TChildView>>& Views() const { return m_views; }
    // The window's view of that type, or nullptr.
    template <typename View>
    View* FindView() const
    {
        for (const auto& view : m_views)
            if (auto* found = dynamic_cast<View*>(view.get()))
                return found;
        return nullptr;
    }

    // Commands that the views put on their toolbars.
    std::array<QAction*, 4> HideZeroItems{};  // time graph, statistics, duration, data analysis
    QAction* tbiScaleGraph = nullptr;         // the time graph's "Zoom to Fit"
    QAction* tbiStatsScaleGraph = nullptr;    // the statistics graph's "Zoom to Fit"
    QAction* tbiShowComments = nullptr;
    QAction* tbiAddComment = nullptr;
    QAction* TBXItem1 = nullptr;  // anomaly comments
    QAction* tbiCopyInformation = nullptr;

    QTabWidget* pgcMain = nullptr;
    QLabel* lblHideFirst = nullptr;
    // The Information tab.
    QTabWidget* pgcInformation = nullptr;
    QLabel* lblVLFilename = nullptr;
    QLabel* lblSerialNo = nullptr;
    QLabel* lblVLType = nullptr;
    QLabel* lblVLMemorySize = nullptr;
    QLabel* LabelUnitIdString = nullptr;
    QLabel* LabelUnitIdString2 = nullptr;
    QLabel* lblVLNoOfChannels = nullptr;
    QLabel* lblVLFrequency = nullptr;
    QLabel* lblCurrentRangeLabel = nullptr;
    QLabel* lblCurrentRange = nullptr;
    QLabel* lblCalValues1Label = nullptr;
    QLabel* lblCalValues1 = nullptr;
    QLabel* lblCalValues2Label = nullptr;
    QLabel* lblCalValues2 = nullptr;
    QLabel* LabelMemoryMode = nullptr;
    QLabel* LabelRecordMethod = nullptr;
    QLabel* lblLoggerSetupDate = nullptr;
    QLabel* lblAveragingStartDate = nullptr;
    QLabel* lblAveragingStopDate = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void configureReports() override;
    QString fileFilter() const override;

private:
    void construct();
    void FormCreate();
    void FormShow();
    void FormClose();
    void FormDestroy();
    void createActions();
    void createTabs();
    QWidget* createInformationTab();
    QWidget* createLoggerInformationPage();
    QWidget* createSetupInformationPage();
    void chooseNominalLimits();
    void placeMarkers();
    void calculateStatistics();
    void tabChanged(int index);
    void locationChanged();
    void memoChanged();
    void setHideZeroChecks(bool checked);
    void showCaption() override;
    QString defaultExtension() const override { return QStringLiteral(".vld"); }
    void addRecentFile(const QString& path) override;
    void forEachView(void (TChildView::*step)());
    TExportPowerDetails exportPowerDetails() const;
    void connectExports();
    QImage reportTimeGraph(QSize size);
    QImage reportStatistics(QSize size);
    TReportStatistics reportStatisticsLabels() const;
    QImage reportChart(ChildTab tab, QSize size) const;
    bool reportAvailable(bool condition, const char* lead, bool power);
    void fillUnbalanceReport(TfrmVLUnbalance& form) const;
    void fillPowerReport(TfrmVLPower& form) const;
    void fillEnergyReport(TfrmVLEnergy& form) const;
    // Asks for a text file's name (offering the recording's name with ".txt") and writes the lines
    // to it; false when the user cancelled or writing failed (the user has been told).
    bool exportTextFile(const QString& caption, const QStringList& lines);

    std::unique_ptr<TChildHost> m_mainHost;  // the main window's calls, when it is the owner
    TChildHost* m_host = nullptr;
    std::vector<std::unique_ptr<TChildView>> m_views;
    int m_shownTab = 0;
};
