#pragma once

#include "viewer/ui/RecordingViews.h"

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QToolBar;
class QToolButton;
class TStatisticsTab;

// The paint box of the statistics graph: paints through its tab and hands its mouse to it.
class TPaintBoxStats final : public QWidget {
public:
    TPaintBoxStats(TStatisticsTab& tab, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TStatisticsTab& m_tab;
};

// One end of the statistics value axis: two arrow buttons that move its position by the zoom step
// within 0 .. the full scale, then tell the tab.
class TStatsScroller final : public QWidget {
public:
    TStatsScroller(QWidget* parent, const QString& name, const QString& hint);

    int Position = 0;
    int Minimum = 0;
    int Maximum = 0;
    int Increment = 5;
    std::function<void()> OnClick;

    void SetRange(int minimum, int maximum);
    void SetPosition(int position);
    void StepUp() { step(Increment); }
    void StepDown() { step(-Increment); }

    QToolButton* Down = nullptr;
    QToolButton* Up = nullptr;

private:
    void step(int by);
};

// The "Data Statistics" tab of a recording window: the statistics graph with its toolbar, the two
// axis scrollers and the "Statistics" tool window with the channel choice and the line that tells
// how many readings lie within the EN50160 band.
class TStatisticsTab final : public TChildView {
public:
    explicit TStatisticsTab(TFormChild& child) : TChildView(child) {}
    ~TStatisticsTab() override;

    // Steps of the window's construction and recalculation.
    void FormCreate() override;
    void FormShow() override;
    void SetZoomSteps() override;
    void FillStatisticsChannelChoice() override;
    void SetStatsAxis(int maximum, int low, int high) override;
    void InitChannelChoices() override;
    void UpdateReadingsWithinText() override;
    void ZoomStatisticsToFit() override;
    void Repaint() override;

    // The graph as the screen shows it; the margins of this paint go into the window's state.
    // Keeps the previous picture while the progress window shows or when the paint fails.
    const QImage& RenderStatistics();
    void PaintBoxStatsPaint();
    void PaintBoxStatsMouseMove(int x, int y);
    void PaintBoxStatsMouseDown();
    void PaintBoxStatsMouseUp();

    void UpdateStatisticsChannelCaptions();
    void StatsScrollerLowClick();
    void StatsScrollerHighClick();
    void cboStatsChannelChange();
    void tbiStatsChannelClick(int k);
    void tbiStatsScaleGraphClick();
    void sbtnStatsCrossHairClick();
    void sbtnStatsShowAverageClick();
    void tbiDisplayStatsClick();

    QWidget* Page = nullptr;
    QToolBar* tbStats = nullptr;
    TPaintBoxStats* PaintBoxStats = nullptr;
    TStatsScroller* StatsScrollerLow = nullptr;
    TStatsScroller* StatsScrollerHigh = nullptr;
    QAction* tbiStatsCrossCursor = nullptr;
    QAction* tbiStatsShowAverage = nullptr;
    QAction* tbiDisplayStats = nullptr;
    QAction* tbiShowStatistics = nullptr;
    std::array<QAction*, 3> tbiStatsChannel{};  // tbiStatsChannel1 .. 3
    QAction* tbiStatsPhaseToNeutral = nullptr;
    QAction* tbiStatsPhaseToPhase = nullptr;
    // The "Statistics" tool window.
    QWidget* twStats = nullptr;
    QComboBox* cboStatsChannel = nullptr;
    QLabel* lblStatsNominalVariance = nullptr;

private:
    void createToolBar();
    void createStatsWindow();
    void placeScrollers();
    void uncheckZoomToFit();

    QImage m_picture;
    QPointer<QObject> m_statsWatcher;  // a child of twStats
};
