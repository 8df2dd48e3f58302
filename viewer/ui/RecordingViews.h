#pragma once

#include <memory>
#include <vector>

class TChannel;
class TFormChild;

// One view of a recording window: the time graph, the statistics, the data list, the durations,
// unbalance, power, energy. The window runs each step of its construction and of its recalculation
// chain on every view in turn; a view overrides the steps it takes part in and reads the window's
// state (TChildState) through Child.
class TChildView {
public:
    explicit TChildView(TFormChild& child) : Child(child) {}
    virtual ~TChildView() = default;
    TChildView(const TChildView&) = delete;
    TChildView& operator=(const TChildView&) = delete;

    // Construction, in the order the window runs them.
    virtual void FormCreate() {}  // builds the view's controls on its tab
    virtual void FormShow() {}
    virtual void SetZoomSteps() {}
    virtual void FillStatisticsChannelChoice() {}
    // The window has switched its state to the phase or line-to-line view.
    virtual void ShowPhaseToNeutral() {}
    virtual void ShowLineToLine() {}
    virtual void SetStatsAxis(int maximum, int low, int high) {}
    virtual void LayoutGraphInfo() {}
    virtual void SetSeriesCaptions() {}
    virtual void SetupUnbalanceTab() {}
    virtual void RefreshPower() {}
    virtual void RefreshEnergy() {}

    // The recalculation chain, in its order.
    virtual void SetupDataList() {}
    virtual void SetDataListColumnWidths() {}
    virtual void InitChannelChoices() {}  // the trace and channel items follow the state's flags
    virtual void SelectMarkerRow(int row) {}  // marker 1: the data list's selected row
    virtual void CalculateChannelStatistics(TChannel& channel, bool averageOnly) {}
    virtual void FillDataAnalysis() {}
    virtual void UpdateMarkerReadout() {}
    virtual void UpdateReadingsWithinText() {}
    virtual void ZoomToFit() {}
    virtual void ZoomStatisticsToFit() {}
    virtual void RefreshDurations() {}

    // Painting and the tab control.
    virtual void Repaint() {}  // the graphs and lists the view shows
    virtual void StatisticsTabShown() {}

protected:
    TFormChild& Child;
};

// The views of a new recording window, in the order their steps run. Each view of the window is
// made here.
std::vector<std::unique_ptr<TChildView>> CreateChildViews(TFormChild& child);
