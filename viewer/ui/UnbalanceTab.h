#pragma once

#include "viewer/PowerQuality.h"
#include "viewer/PowerSeries.h"
#include "viewer/ui/RecordingViews.h"

#include <QPoint>

class QAction;
class QCPGraph;
class QLabel;
class TPowerQualityPage;

// The "Voltage Unbalance" tab of a recording window: the unbalance of the three line-to-line
// voltages per reading by the exact and the simple method, and the share of readings outside 2 %.
class TUnbalanceTab final : public TChildView {
public:
    explicit TUnbalanceTab(TFormChild& child) : TChildView(child) {}
    ~TUnbalanceTab() override;

    void FormCreate() override;
    void FormShow() override;
    void SetupUnbalanceTab() override;

    // Which series show: exact only, simple only, or both.
    enum class Display { Exact, Simple, Both };
    void ShowUnbalance(Display display);
    // The cursor read-out at a mouse position over the chart.
    void ReadOutAt(QPoint position);

    TUnbalanceLists Unbalance;
    TPowerSeries ExactSeriesData;
    TPowerSeries SimpleSeriesData;

    TPowerQualityPage* Page = nullptr;
    QCPGraph* UnbalanceExactSeries = nullptr;
    QCPGraph* UnbalanceSimpleSeries = nullptr;
    QAction* tbiExactUnbalance = nullptr;
    QAction* tbiSimpleUnbalance = nullptr;
    QAction* tbiExactAndSimpleUnbalance = nullptr;
    QAction* TBItem1 = nullptr;  // "Export Voltage Unbalance"
    QLabel* lblUnbalanceWithinTolerance = nullptr;
    QLabel* lblUnbalanceOutsideTolerance = nullptr;
    QLabel* lblUnbalancePosition = nullptr;
    QLabel* lblUnbalanceValue = nullptr;

private:
    void buildUnbalanceSeries();
    void fail();
};
