#pragma once

#include "viewer/ui/RecordingViews.h"

class QAction;
class QLabel;
class QTableWidget;
class QWidget;

// The "Data Analysis" tab of a recording window, and the statistics of every channel shown, which
// it computes for the whole window (the time graph, the statistics graph and the reports read them
// from the channels).
class TDataAnalysisTab final : public TChildView {
public:
    explicit TDataAnalysisTab(TFormChild& child) : TChildView(child) {}

    void FormCreate() override;
    void FormShow() override;
    void CalculateChannelStatistics(TChannel& channel, bool averageOnly) override;
    void FillDataAnalysis() override;

    void tbiCopyDataAnalysisClick();
    void panIgnoreGraphValuesAtStartClick();

    QTableWidget* StatsStringGrid = nullptr;
    QAction* tbiCopyDataAnalysis = nullptr;
    QWidget* panIgnoreGraphValuesAtStart = nullptr;
    QLabel* lblIgnoreGraphValuesAtStart = nullptr;
};
