#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <vector>

class QAction;
class QCPGraph;
class QLabel;
class QPlainTextEdit;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class TMainWindowHub;
class TPowerQualityChart;
class TVarilog;
struct TPowerSeries;

// One compared file: its own recording and the chart series made from it. Destroying it frees the
// recording and takes every series out of the chart.
class TDataGraph {
public:
    explicit TDataGraph(TPowerQualityChart* chart = nullptr);
    ~TDataGraph();
    TDataGraph(const TDataGraph&) = delete;
    TDataGraph& operator=(const TDataGraph&) = delete;

    std::unique_ptr<TVarilog> Recording;
    bool Visible = true;  // the file's tree node is checked
    // Per display slot 1..6 (index 0..5); none where the slot is off. An interruption-logger file
    // has only AvgSeries[0], its stair series.
    std::array<QCPGraph*, 6> MinSeries{};
    std::array<QCPGraph*, 6> AvgSeries{};
    std::array<QCPGraph*, 6> MaxSeries{};
    std::array<QString, 6> SlotCaptions;  // "L1", "A2" ...
    std::array<QString, 6> SlotUnitSuffixes;  // " - Unit 2" on a logger of two current units, else empty
    // L1 -> L2, L2 -> L3, L3 -> L1; none without line-to-line channels.
    std::array<QCPGraph*, 3> LineSeries{};
    bool Interruption = false;

    TPowerQualityChart* Chart;
};

// The graph-comparison window: up to six recording files in one chart, a tree of the files and their
// series with check boxes, and the details of the selected file. The main window keeps it in
// CompareGraphsForm; closing it frees it and switches the file and report commands off.
class TfrmMultiGraph : public QWidget {
    Q_OBJECT
public:
    explicit TfrmMultiGraph(TMainWindowHub* owner);
    ~TfrmMultiGraph() override;

    // The comparison report: previewed modally (true) or printed at once (false).
    void PrintComparison(bool Preview);
    // Rebuilds the tree of files, channels and series in the current language.
    void RebuildTree();

    void FormShow();
    void FormActivate();
    void FormDeactivate();
    void tmrShowOpenTimer();
    void tbiOpenFileClick();
    void tbiDeleteClick();
    void tbiResetClick();
    void tbiZoomOutClick();
    void tbiShowLegendClick();
    void tbiLegendTopClick();
    void tbiLegendBottomClick();
    void tbiLegendLeftClick();
    void tbiLegendRightClick();
    // The selected node's check mark decides which of its series are shown.
    void tvGraphClick();

    // Loads a file and adds it; false (after its one message) when it is refused.
    bool AddFile(const QString& FileName);
    void FitTimeAxis();
    void ZoomOut();
    void AssignSeriesColours();
    void SyncSeriesWithTree();
    void ShowFileDetails(const TVarilog& Recording);
    void ClearFileDetails();
    // The chart as the window shows it (zoom included), drawn at `size` by the hidden print chart.
    QImage GraphPicture(QSize size);

    std::vector<std::unique_ptr<TDataGraph>> Files;

    TPowerQualityChart* DataChart = nullptr;
    std::unique_ptr<TPowerQualityChart> PrintChart;
    QTreeWidget* tvGraph = nullptr;
    QAction* tbiOpenFile = nullptr;
    QAction* tbiDelete = nullptr;
    QAction* tbiReset = nullptr;
    QAction* tbiZoomOut = nullptr;
    QAction* tbiShowLegend = nullptr;
    QAction* tbiLegendTop = nullptr;
    QAction* tbiLegendBottom = nullptr;
    QAction* tbiLegendLeft = nullptr;
    QAction* tbiLegendRight = nullptr;
    QPlainTextEdit* memFilename = nullptr;
    QPlainTextEdit* memAddress = nullptr;
    QLabel* lblSerialNo = nullptr;
    QLabel* lblVLType = nullptr;
    QLabel* lblName = nullptr;
    QLabel* lblPhoneNo = nullptr;
    QLabel* lblRefNo = nullptr;
    QTimer* tmrShowOpen = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* createSidePanel();
    QCPGraph* addSeries(const TPowerSeries& series, bool stairs);
    void serLogAfterAdd(QCPGraph* Series);
    void AddChannelNodes(QTreeWidgetItem* FileNode, TDataGraph& file, int slot);
    void addSeriesNode(QTreeWidgetItem* parent, const QString& text, QCPGraph* series);
    void setSeriesShown(QCPGraph* series, bool shown);
    void setLegendSide(QAction* item, Qt::Edge side);
    void showSelectedDetails();
    void itemCheckChanged(QTreeWidgetItem* item);
    void watchSubWindow();
    static TDataGraph* fileOf(const QTreeWidgetItem* item);
    static QCPGraph* seriesOf(const QTreeWidgetItem* item);

    TMainWindowHub* m_main;
    bool m_updatingTree = false;
    bool m_active = false;
    bool m_watching = false;
    bool m_shown = false;
};
