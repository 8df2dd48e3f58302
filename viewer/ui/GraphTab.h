#pragma once

#include "viewer/ui/RecordingViews.h"

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>

class QAction;
class QActionGroup;
class QComboBox;
class QLabel;
class QMenu;
class QScrollBar;
class QToolBar;
class QToolButton;
class TGraphTab;
class TTimeGraphEnvelope;
struct TTimeGraphView;

// The paint box of the time graph: paints through its tab and hands its mouse to it.
class TPaintBoxGraph final : public QWidget {
public:
    TPaintBoxGraph(TGraphTab& tab, QWidget* parent);
    // The tab is going: the paint box, which outlives it a little, reaches it no more.
    void ForgetTab() { m_tabLive = false; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TGraphTab& m_tab;
    bool m_tabLive = true;
};

// The narrow paint box left of the graph with the vertical axis title.
class TPaintBoxYAxis final : public QWidget {
public:
    TPaintBoxYAxis(TGraphTab& tab, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TGraphTab& m_tab;
};

// Two arrow buttons that raise or lower one end of the vertical range.
class TSpinButton final : public QWidget {
public:
    explicit TSpinButton(QWidget* parent);
    QToolButton* Up = nullptr;
    QToolButton* Down = nullptr;
};

// The "Data Graphs" tab of a recording window: the time graph with its toolbar, spin buttons,
// time scroll bar and graph information tool window.
class TGraphTab final : public TChildView {
public:
    enum class MouseMode { Cross, ZoomIn, ZoomOut };

    explicit TGraphTab(TFormChild& child);
    ~TGraphTab() override;

    // Steps of the window's construction and recalculation.
    void FormCreate() override;
    void FormShow() override;
    void InitChannelChoices() override;
    void ShowPhaseToNeutral() override;
    void ShowLineToLine() override;
    void LayoutGraphInfo() override;
    void SetSeriesCaptions() override;
    void UpdateMarkerReadout() override;
    void ZoomToFit() override;
    void Repaint() override;

    // The graph as the screen shows it: the margins of this paint go into the window's state. Also
    // places the spin buttons and sets the scroll bar. Keeps the previous picture when the
    // progress window shows; a paint that fails leaves the graph's background.
    const QImage& RenderGraph();
    // Lets go of the picture and of what the last paint kept for the next one, while the graph is
    // out of use (hidden, or its window no longer the active one); the next paint starts afresh.
    void ReleaseKeptPictures();
    void PaintBoxGraphPaint();
    void ScrollBarGraphXChange();
    // After another view moved the visible range: the scroll bar follows it, the graph and the
    // marker read-out are redrawn.
    void FollowVisibleRange();

    // Mouse handlers (pixel positions on the paint box).
    void PaintBoxGraphMouseDown(Qt::MouseButton button, int x, int y);
    void PaintBoxGraphMouseMove(int x, int y);
    void PaintBoxGraphMouseUp();

    // Commands.
    MouseMode Mode() const;
    void SetMode(MouseMode mode);
    void tbiScaleGraphClick();
    void SBHighVoltageUpClick();
    void SBHighVoltageDownClick();
    void SBLowVoltageUpClick();
    void SBLowVoltageDownClick();
    void tbiGraphPhaseToNeutralClick();
    void tbiGraphPhaseToPhaseClick();
    void tbiDisplayGraphInfoClick();
    void tbsChannelSelectClick();
    void tbiDataListGoToDateTimeClick();
    // Flips one trace flag (kind 0 min, 1 avg, 2 max of slot 1..6).
    void ToggleTrace(int slot, int kind);
    // The readings the graph shows (slot 1's valid count).
    int ReadingCount() const;
    TFormChild& Window() const { return Child; }

    QWidget* Page = nullptr;
    QToolBar* ToolBar = nullptr;
    TPaintBoxGraph* PaintBoxGraph = nullptr;
    TPaintBoxYAxis* PaintBoxYAxis = nullptr;
    TSpinButton* SBHighVoltage = nullptr;
    TSpinButton* SBLowVoltage = nullptr;
    QScrollBar* ScrollBarGraphX = nullptr;

    QAction* tbiCrossCursor = nullptr;
    QAction* tbiZoomIn = nullptr;
    QAction* tbiZoomOut = nullptr;
    QAction* tbiShowTolerance = nullptr;
    QAction* tbiGraphMarker1 = nullptr;
    QAction* tbiGraphMarker2 = nullptr;
    QAction* tbiShowAverage = nullptr;
    QAction* tbiGraphPhaseToNeutral = nullptr;
    QAction* tbiGraphPhaseToPhase = nullptr;
    QAction* tbiDisplayGraphInfo = nullptr;
    QAction* tbiShowGraphInformation = nullptr;
    QAction* tbiGraphGoToDateTime = nullptr;
    QAction* tbiDisplayGraphOptions = nullptr;
    QToolButton* tbsChannelSelect = nullptr;
    QMenu* GraphsMenu = nullptr;
    // The trace items: [slot 0..5][0 min, 1 avg, 2 max] (tbiMinVoltage1, tbiAvgVoltage1, ...).
    std::array<std::array<QAction*, 3>, 6> TraceItems{};

    // The graph information tool window.
    QWidget* twGraphInfo1 = nullptr;
    QComboBox* cboMarkerDisplay = nullptr;
    QLabel* ElHTMLLabel1 = nullptr;
    std::array<QLabel*, 9> ValueLabels{};  // lblVMin1, lblVAvg1, lblVMax1 ... lblVMax3
    QLabel* lblMarkerDateTime = nullptr;

private:
    void createToolBar();
    void createGraphsMenu();
    void createGraphInfo();
    void placeControls();
    void setScrollBar(int position);
    void afterMarkerChange();
    void spin(void (*change)(TTimeGraphView&, int));
    void setPhaseChecks(bool lineToLine);
    void updateCursor(int x, int y);
    void enableGoToDateTime();

    // Follows the document window's activation, so that a window left for another lets go of
    // its pictures.
    void watchActivation();

    QImage m_picture;
    QPointer<QObject> m_activationWatched;  // the document window's frame, once connected
    QMetaObject::Connection m_activation;
    // The traces of the last paint, so that a repaint at the same ranges and size (a marker
    // moved, the window uncovered) does not map every reading again.
    std::unique_ptr<TTimeGraphEnvelope> m_envelope;
    QActionGroup* m_modes = nullptr;
    QWidget* m_graphArea = nullptr;
    QPointer<QObject> m_graphInfoWatcher;  // a child of twGraphInfo1
};
