#pragma once

#include "viewer/PowerQuality.h"
#include "viewer/ui/RecordingViews.h"

#include <QPoint>
#include <functional>
#include <initializer_list>

#include <array>

class QAction;
class QCPBars;
class QCPGraph;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QWidget;
class TPowerQualityPage;

// The "Power" and "Energy" tabs of a recording window: the power of each current channel per
// reading (line series) and the energy per hour of recording (overlapping bars) with its cost, from
// an estimated voltage where the logger measures none and an estimated power factor. Their series
// go into the window's PowerSeries, EnergySeries and EnergyTotalSeries, which the data list reads.
class TPowerTabs final : public TChildView {
public:
    explicit TPowerTabs(TFormChild& child) : TChildView(child) {}
    ~TPowerTabs() override;

    void FormCreate() override;
    void FormShow() override;
    void RefreshPower() override;
    void RefreshEnergy() override;

    // The refresh buttons: take the edits' values and remake both tabs.
    void sbtnRefreshPowerClick();
    void sbtnRefreshEnergyVoltageClick();
    // Display item n (0..5) of a tab; the hourly total is item 6 of the energy tab.
    void DisplayPowerClick(int n);
    void DisplayEnergyClick(int n);
    void tbiRotateGraphSeriesOrderClick();
    void PowerReadOutAt(QPoint position);
    void EnergyReadOutAt(QPoint position);

    TPowerLists Power;
    TEnergyLists Energy;

    // Power tab.
    TPowerQualityPage* PowerPage = nullptr;
    std::array<QCPGraph*, 6> PowerPlots{};
    std::array<QAction*, 6> tbiDisplayPower{};
    std::array<QLabel*, 6> lblPowerValueLabel{};
    std::array<QLabel*, 6> lblPowerValue{};  // cursor read-out
    std::array<std::array<QLabel*, 3>, 6> lblPowerValueMinAvgMax{};
    QLabel* lblPowerPosition = nullptr;
    QLabel* lblPowerVoltage = nullptr;
    QLabel* lblPowerVoltageLabel = nullptr;
    QSpinBox* sePowerVoltage = nullptr;
    QDoubleSpinBox* txtPowerFactor = nullptr;
    QPushButton* sbtnRefreshPower = nullptr;

    // Energy tab; index 6 of the arrays is the hourly total.
    TPowerQualityPage* EnergyPage = nullptr;
    std::array<QCPBars*, 7> EnergyPlots{};
    std::array<QAction*, 7> tbiDisplayEnergy{};  // [6]: tbiDisplayEnergyHourlyTotal
    QAction* tbiEnergy3DGraph = nullptr;
    QAction* tbiRotateGraphSeriesOrder = nullptr;
    std::array<QLabel*, 7> lblEnergyValueLabel{};  // [6]: lblEnergyValueLabelHourlyTotal
    std::array<QLabel*, 7> lblEnergyValue{};       // [6]: lblEnergyValueHourlyTotal
    std::array<std::array<QLabel*, 3>, 7> lblEnergyValueMinAvgMax{};
    std::array<QLabel*, 7> lblEnergyValueCostAvg{};  // [6]: lblEnergyValueHourlyTotalCostAvg
    QLabel* lblEnergyValueLabelTotal = nullptr;
    QLabel* lblEnergyValueTotal = nullptr;
    QLabel* lblEnergyValueTotalCost = nullptr;
    QLabel* lblEnergyCostLabel = nullptr;
    QLabel* lblEnergyPosition = nullptr;
    QLabel* lblEnergyVoltage = nullptr;
    QLabel* lblEnergyVoltageLabel = nullptr;
    QSpinBox* seEnergyVoltage = nullptr;
    QDoubleSpinBox* seEnergyCost = nullptr;
    QPushButton* sbtnRefreshEnergyVoltage = nullptr;

private:
    void createPowerTab();
    void createEnergyTab();
    bool hasPowerData() const;
    void buildPowerSeries();
    void buildEnergySeries();
    void showPowerLabels();
    void showEnergyLabels();
    bool oneOfTwoVoltages() const;
    // Two voltages and one current: E1 and E2 (P1 and P2) are one current seen twice.
    bool mixedCase() const;
    // Display slots 1 and 2 keep their titles there, whichever of the two is shown.
    bool keepsBothCaptions(std::size_t n) const;
    void failPower();
    void failEnergy();
    // Disables the edits, takes their values, remakes both tabs and enables the edits again.
    void refreshBoth(std::initializer_list<QWidget*> edits, const std::function<void()>& takeValues);
};
