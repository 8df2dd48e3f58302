/*
 * Builds the Power and Energy tabs, calculates their values from the recording and keeps charts,
 * labels and toolbar items in agreement. FormCreate makes the controls and FormShow gives them
 * their defaults; the voltage and power factor edits take effect when a refresh button is pressed.
 * RefreshPower has to run before RefreshEnergy, because the energy is integrated from the lists
 * left in Power and follows its case and error flag. The series live in Child, while PowerPlots
 * and EnergyPlots point to their drawings in the charts under the same index. Display items switch
 * a series on or off without a new calculation, and the read-out looks values up in the stored
 * series.
 */
#include "viewer/ui/PowerTabs.h"

#include "common/Messages.h"
#include "common/SystemSettings.h"
#include "common/Translation.h"
#include "common/WaitCursor.h"
#include "common/ui/ClampSpinBox.h"
#include "logger/Varilogger.h"
#include "platform/Rounding.h"
#include "viewer/PowerSeries.h"
#include "viewer/ValueTexts.h"
#include "viewer/ui/PowerQualityPage.h"
#include "viewer/ui/RecordingWindow.h"

#include <QAction>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The two results of GetSelectedKind that hasPowerData accepts by themselves.
constexpr int CurrentOnly = 1;
constexpr int Mixed = 2;
constexpr std::size_t Total = 6;  // the hourly total's index in the energy arrays
// Bars of one hour fill most of it, so that neighbouring hours stay apart.
constexpr double BarWidthDays = 0.7 / 24.0;

QString T(const char* text)
{
    return Translate(text);
}

QLabel* plainLabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A cost per kWh with as many decimals as it needs (0.16, 0.1234), not a fixed count.
class CostSpinBox final : public TClampDoubleSpinBox {
public:
    explicit CostSpinBox(QWidget* parent) : TClampDoubleSpinBox(parent, 0.0, 1000000.0, 4)
    {
        setSingleStep(0.1);
    }
    QString textFromValue(double value) const override
    {
        // The base class writes a fixed number of decimals, so "0.1600" becomes "0.16". The test
        // for a decimal point protects whole numbers: "100" without one would otherwise shrink to
        // "1".
        QString text = TClampDoubleSpinBox::textFromValue(value);
        const QString point = locale().decimalPoint();
        if (text.contains(point)) {
            while (text.endsWith(QLatin1Char('0')))
                text.chop(1);
            // One zero is kept after a bare point: "5.0000" is cut to "5." and ends as "5.0".
            if (text.endsWith(point))
                text.append(QLatin1Char('0'));
        }
        return text;
    }
};

// An estimated voltage, with its unit in the label beside it.
QSpinBox* voltageEdit(QWidget* parent, const char* name, const QLabel* unit)
{
    auto* edit = new TClampSpinBox(parent, 1, 1000);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setUnits(UnitShownBy(unit));
    return edit;
}

QPushButton* refreshButton(QWidget* parent, const char* name, const char* text)
{
    auto* button = new QPushButton(T(text), parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

}  // namespace

TPowerTabs::~TPowerTabs() = default;

// --- Controls ------------------------------------------------------------------------------------

void TPowerTabs::FormCreate()
{
    // Both tabs must exist before any edit changes its value, since the power tab's voltage
    // handler writes to seEnergyVoltage, which createEnergyTab makes.
    createPowerTab();
    createEnergyTab();
}

void TPowerTabs::createPowerTab()
{
    QWidget* page = Child.TabPage(ChildTab::Power);
    page->setObjectName(QStringLiteral("tabPower"));
    PowerPage = new TPowerQualityPage(Child, page, QStringLiteral("Power"), QStringLiteral("PowerChart"),
                                      QStringLiteral("scrollPowerTime"), TPowerQualityChart::Unit::Kilowatt);
    PowerPage->Toolbar->addSeparator();
    for (std::size_t n = 0; n < 6; ++n) {
        QAction* item = PowerPage->Toolbar->addAction(T("Display P%1").arg(n + 1));
        item->setObjectName(QStringLiteral("tbiDisplayPower%1").arg(n + 1));
        item->setCheckable(true);
        // The index is captured by value because the loop variable is gone when the click comes.
        // The signal is triggered, not toggled, so setChecked calls from the refresh and from
        // showSeries do not come back here.
        QObject::connect(item, &QAction::triggered, page, [this, n] { DisplayPowerClick(static_cast<int>(n)); });
        tbiDisplayPower[n] = item;
    }

    auto* panel = new QWidget(page);
    // Row 0 holds the headings, rows 1 to 6 the channels, row 7 the cursor position and row 8 the
    // edits. Column 0 is the title, so heading c and value k both sit one column further right.
    auto* grid = new QGridLayout(panel);
    const char* heads[] = {TEXT_NOOP("Min"), TEXT_NOOP("Avg"), TEXT_NOOP("Max"), TEXT_NOOP("Cursor")};
    for (int c = 0; c < 4; ++c)
        grid->addWidget(new QLabel(T(heads[c]), panel), 0, c + 1);
    // These parts go into object names and stay untranslated, unlike the headings: channel 1 gives
    // lblPowerValue1Min.
    const char* parts[] = {"Min", "Avg", "Max"};
    for (std::size_t n = 0; n < 6; ++n) {
        const int row = static_cast<int>(n) + 1;
        lblPowerValueLabel[n] = plainLabel(panel, QStringLiteral("lblPowerValueLabel%1").arg(n + 1));
        grid->addWidget(lblPowerValueLabel[n], row, 0);
        for (std::size_t k = 0; k < 3; ++k) {
            QLabel* label = plainLabel(panel, QStringLiteral("lblPowerValue%1%2").arg(n + 1).arg(QLatin1String(parts[k])));
            lblPowerValueMinAvgMax[n][k] = label;
            grid->addWidget(label, row, static_cast<int>(k) + 1);
        }
        lblPowerValue[n] = plainLabel(panel, QStringLiteral("lblPowerValue%1").arg(n + 1));
        grid->addWidget(lblPowerValue[n], row, 4);
    }
    grid->addWidget(new QLabel(T("Cursor Position:"), panel), 7, 0);
    grid->addWidget(lblPowerPosition = plainLabel(panel, QStringLiteral("lblPowerPosition")), 7, 1, 1, 4);
    // An empty last column takes the spare width and keeps the value columns together at the left.
    grid->setColumnStretch(5, 1);

    auto* edits = new QHBoxLayout;
    lblPowerVoltageLabel = plainLabel(panel, QStringLiteral("lblPowerVoltageLabel"));
    lblPowerVoltageLabel->setText(T("Estimated Voltage:"));
    // The unit label is made before the spin box because voltageEdit needs a pointer to it.
    lblPowerVoltage = plainLabel(panel, QStringLiteral("lblPowerVoltage"));
    lblPowerVoltage->setText(T("V"));
    sePowerVoltage = voltageEdit(panel, "sePowerVoltage", lblPowerVoltage);
    // 0.01 to 1.0 with two decimals is 1 to 100 in the whole percents of Child.PowerFactorPercent.
    txtPowerFactor = new TClampDoubleSpinBox(panel, 0.01, 1.0, 2);
    txtPowerFactor->setObjectName(QStringLiteral("txtPowerFactor"));
    txtPowerFactor->setSingleStep(0.01);
    sbtnRefreshPower = refreshButton(panel, "sbtnRefreshPower", TEXT_NOOP("Refresh Power Graph"));
    edits->addWidget(lblPowerVoltageLabel);
    edits->addWidget(sePowerVoltage);
    edits->addWidget(lblPowerVoltage);
    edits->addSpacing(16);
    edits->addWidget(new QLabel(T("Power Factor:"), panel));
    edits->addWidget(txtPowerFactor);
    edits->addSpacing(16);
    edits->addWidget(sbtnRefreshPower);
    edits->addStretch();
    grid->addLayout(edits, 8, 0, 1, 6);
    PowerPage->Layout->addWidget(panel);

    QObject::connect(sbtnRefreshPower, &QPushButton::clicked, page, [this] { sbtnRefreshPowerClick(); });
    // The energy tab follows the power tab's voltage, not the other way round.
    QObject::connect(sePowerVoltage, &QSpinBox::valueChanged, page, [this](int v) { seEnergyVoltage->setValue(v); });
    PowerPage->ReadOut = [this](QPoint pos) { PowerReadOutAt(pos); };
}

void TPowerTabs::createEnergyTab()
{
    QWidget* page = Child.TabPage(ChildTab::Energy);
    page->setObjectName(QStringLiteral("tabEnergy"));
    EnergyPage = new TPowerQualityPage(Child, page, QStringLiteral("Energy"), QStringLiteral("EnergyChart"),
                                       QStringLiteral("scrollEnergyTime"), TPowerQualityChart::Unit::KilowattHour);
    // The bars are added from the total down to E1, so the reversed legend starts with E1 and ends
    // with the total.
    EnergyPage->Chart->SetLegendReversed(true);
    EnergyPage->Toolbar->addSeparator();
    for (std::size_t n = 0; n < 7; ++n) {
        const bool total = n == Total;
        QAction* item = EnergyPage->Toolbar->addAction(total ? T("Display EHourlyTotal") : T("Display E%1").arg(n + 1));
        item->setObjectName(total ? QStringLiteral("tbiDisplayEnergyHourlyTotal")
                                  : QStringLiteral("tbiDisplayEnergy%1").arg(n + 1));
        item->setCheckable(true);
        QObject::connect(item, &QAction::triggered, page, [this, n] { DisplayEnergyClick(static_cast<int>(n)); });
        tbiDisplayEnergy[n] = item;
    }
    // The energy chart starts in 3D, where each series has a depth row of its own and a smaller
    // series is not lost behind a larger one; the setting outlives every refresh.
    tbiEnergy3DGraph = EnergyPage->Toolbar->addAction(T("3D Graph"));
    tbiEnergy3DGraph->setObjectName(QStringLiteral("tbiEnergy3DGraph"));
    tbiEnergy3DGraph->setCheckable(true);
    // Ticking the item happens before its signal is connected, so the chart has to be switched to
    // 3D by a call of its own.
    tbiEnergy3DGraph->setChecked(true);
    EnergyPage->Chart->SetView3D(true);
    QObject::connect(tbiEnergy3DGraph, &QAction::toggled, page, [this](bool on) { EnergyPage->Chart->SetView3D(on); });
    tbiRotateGraphSeriesOrder = EnergyPage->Toolbar->addAction(T("Stacking Order"));
    tbiRotateGraphSeriesOrder->setObjectName(QStringLiteral("tbiRotateGraphSeriesOrder"));
    QObject::connect(tbiRotateGraphSeriesOrder, &QAction::triggered, page, [this] { tbiRotateGraphSeriesOrderClick(); });

    auto* panel = new QWidget(page);
    // Row 0 holds the headings, rows 1 to 6 the channels and row 7 the hourly total. Row 8 is the
    // energy total, row 9 the cursor position and row 10 the edits.
    auto* grid = new QGridLayout(panel);
    const char* heads[] = {TEXT_NOOP("Min"), TEXT_NOOP("Avg"), TEXT_NOOP("Max"), TEXT_NOOP("Avg Cost/Hour"), TEXT_NOOP("Cursor")};
    for (int c = 0; c < 5; ++c)
        grid->addWidget(new QLabel(T(heads[c]), panel), 0, c + 1);
    const char* parts[] = {"Min", "Avg", "Max"};
    for (std::size_t n = 0; n < 7; ++n) {
        const bool total = n == Total;
        const QString id = total ? QStringLiteral("HourlyTotal") : QString::number(n + 1);
        const int row = static_cast<int>(n) + 1;
        lblEnergyValueLabel[n] = plainLabel(panel, QStringLiteral("lblEnergyValueLabel") + id);
        grid->addWidget(lblEnergyValueLabel[n], row, 0);
        for (std::size_t k = 0; k < 3; ++k) {
            QLabel* label = plainLabel(panel, QStringLiteral("lblEnergyValue") + id + QLatin1String(parts[k]));
            lblEnergyValueMinAvgMax[n][k] = label;
            grid->addWidget(label, row, static_cast<int>(k) + 1);
        }
        // The number stands inside the name for a channel and the word before the suffix for the
        // total: lblEnergyValueCost1Avg, but lblEnergyValueHourlyTotalCostAvg.
        lblEnergyValueCostAvg[n] = plainLabel(panel, total ? QStringLiteral("lblEnergyValueHourlyTotalCostAvg")
                                                           : QStringLiteral("lblEnergyValueCost%1Avg").arg(n + 1));
        grid->addWidget(lblEnergyValueCostAvg[n], row, 4);
        lblEnergyValue[n] = plainLabel(panel, QStringLiteral("lblEnergyValue") + id);
        grid->addWidget(lblEnergyValue[n], row, 5);
    }
    lblEnergyValueLabel[Total]->setText(T("Energy Hourly Total"));
    lblEnergyValueLabelTotal = plainLabel(panel, QStringLiteral("lblEnergyValueLabelTotal"));
    lblEnergyValueLabelTotal->setText(T("Energy Total"));
    grid->addWidget(lblEnergyValueLabelTotal, 8, 0);
    // The energy total is a single figure, placed under the Avg heading, and its cost under Avg
    // Cost/Hour.
    grid->addWidget(lblEnergyValueTotal = plainLabel(panel, QStringLiteral("lblEnergyValueTotal")), 8, 2);
    grid->addWidget(lblEnergyValueTotalCost = plainLabel(panel, QStringLiteral("lblEnergyValueTotalCost")), 8, 4);
    grid->addWidget(new QLabel(T("Cursor Position:"), panel), 9, 0);
    grid->addWidget(lblEnergyPosition = plainLabel(panel, QStringLiteral("lblEnergyPosition")), 9, 1, 1, 5);
    grid->setColumnStretch(6, 1);

    auto* edits = new QHBoxLayout;
    lblEnergyVoltageLabel = plainLabel(panel, QStringLiteral("lblEnergyVoltageLabel"));
    lblEnergyVoltageLabel->setText(T("Estimated Voltage:"));
    lblEnergyVoltage = plainLabel(panel, QStringLiteral("lblEnergyVoltage"));
    lblEnergyVoltage->setText(T("V"));
    seEnergyVoltage = voltageEdit(panel, "seEnergyVoltage", lblEnergyVoltage);
    lblEnergyCostLabel = plainLabel(panel, QStringLiteral("lblEnergyCostLabel"));
    auto* cost = new CostSpinBox(panel);
    cost->setUnits(UnitShownBy(lblEnergyCostLabel));  // the currency symbol
    seEnergyCost = cost;
    seEnergyCost->setObjectName(QStringLiteral("seEnergyCost"));
    sbtnRefreshEnergyVoltage = refreshButton(panel, "sbtnRefreshEnergyVoltage", TEXT_NOOP("Refresh Energy Graph"));
    edits->addWidget(lblEnergyVoltageLabel);
    edits->addWidget(seEnergyVoltage);
    edits->addWidget(lblEnergyVoltage);
    edits->addSpacing(16);
    edits->addWidget(new QLabel(T("Cost per kWh:"), panel));
    edits->addWidget(lblEnergyCostLabel);
    edits->addWidget(seEnergyCost);
    edits->addSpacing(16);
    edits->addWidget(sbtnRefreshEnergyVoltage);
    edits->addStretch();
    grid->addLayout(edits, 10, 0, 1, 7);
    EnergyPage->Layout->addWidget(panel);

    QObject::connect(sbtnRefreshEnergyVoltage, &QPushButton::clicked, page, [this] { sbtnRefreshEnergyVoltageClick(); });
    EnergyPage->ReadOut = [this](QPoint pos) { EnergyReadOutAt(pos); };
}

void TPowerTabs::FormShow()
{
    const TSystemSettings& s = ViewerSettings();
    sePowerVoltage->setValue(s.PowerVoltageDefault);
    // The setting is in percent and the edit shows a fraction: 95 becomes 0.95.
    // sbtnRefreshPowerClick turns it back.
    txtPowerFactor->setValue(s.PowerFactorDefault / 100.0);
    // Set explicitly although the power edit passes its changes on: a spin box emits valueChanged
    // only when its value really changes, so an unchanged power voltage would leave an edited
    // energy voltage standing.
    seEnergyVoltage->setValue(s.PowerVoltageDefault);
    seEnergyCost->setValue(s.DefaultkWHCost);
}

// --- Refresh -------------------------------------------------------------------------------------

bool TPowerTabs::hasPowerData() const
{
    const TChannelSettings& cs = Child.Recording->ChannelSettings;
    const int kind = cs.GetSelectedKind();
    return kind == CurrentOnly || kind == Mixed || cs.LineToLineOnSlots4to6();
}

bool TPowerTabs::mixedCase() const
{
    // Reads the case left by the last RefreshPower, so the answer is valid for labels and clicks
    // only after that calculation.
    return Power.Case == TPowerCase::CurrentOnSlot3;
}

bool TPowerTabs::keepsBothCaptions(std::size_t n) const
{
    // In the mixed case the first two channels keep title and read-out even when one of their
    // series is hidden; other channels lose them with the series.
    return n < 2 && mixedCase();
}

bool TPowerTabs::oneOfTwoVoltages() const
{
    // This looks at what the recording's first three slots measure, not at the calculated case:
    // quantities 0, 0 and 1 in that order. The display clicks use it to let P1 and P2, or E1 and
    // E2, replace each other.
    const auto& quantity = Child.Recording->ChannelSettings.SlotQuantity();
    return quantity[0] == 0 && quantity[1] == 0 && quantity[2] == 1;
}

void TPowerTabs::RefreshPower()
{
    // Everything from the previous run goes first. ClearSeries takes away the graphs that
    // PowerPlots points to, so the pointers are nulled with it, and a return further down leaves
    // no old result behind.
    for (auto& series : Child.PowerSeries)
        series.reset();
    PowerPlots.fill(nullptr);
    PowerPage->Chart->ClearSeries();
    Power = TPowerLists();
    if (!hasPowerData()) {
        PowerPage->Disable();
        return;
    }
    PowerPage->Enable();
    // Only the voltage goes into the calculation. The power factor is applied later, in the texts
    // and in BuildPowerSeries, so the lists in Power do not contain it, and the energy refresh has
    // to pass it on as well.
    Power = CalculatePower(*Child.Recording, Child.PowerVoltage);
    if (Power.Error) {
        failPower();
        return;
    }
    for (std::size_t n = 0; n < 6; ++n) {
        const TMinAvgMax& v = Power.Values[n];
        const double values[] = {v.Min, v.Avg, v.Max};
        for (std::size_t k = 0; k < 3; ++k)
            lblPowerValueMinAvgMax[n][k]->setText(PowerText(values[k], Child.PowerFactorPercent));
    }
    PowerPage->SetupChart();
    buildPowerSeries();
    PowerPage->Chart->ZoomOut();
    // The first series alone sets the bar's range. This comes after ZoomOut and does not move the
    // chart, as SetupTimeScrollBar holds its guard.
    if (Child.PowerSeries[0])
        PowerPage->SetupTimeScrollBar(*Child.PowerSeries[0]);
}

void TPowerTabs::failPower()
{
    // Power itself is kept with its Error flag set: RefreshEnergy reads the flag and disables the
    // energy tab too.
    for (auto& series : Child.PowerSeries)
        series.reset();
    PowerPlots.fill(nullptr);
    PowerPage->Disable();
    ShowMessageDlg(T("An error has occured while calculating the Power information."), &Child);
}

void TPowerTabs::buildPowerSeries()
{
    Child.PowerSeries = BuildPowerSeries(*Child.Recording, Power, Child.PowerFactorPercent,
                                         PowerSeriesColours(ViewerSettings()));
    TPowerQualityChart& chart = *PowerPage->Chart;
    // A channel without a series keeps a null pointer in PowerPlots, so index n means the same
    // channel in every array.
    for (std::size_t n = 0; n < 6; ++n)
        if (Child.PowerSeries[n])
            PowerPlots[n] = chart.AddLineSeries(*Child.PowerSeries[n]);
    for (QCPGraph* plot : PowerPlots)
        if (plot)
            chart.FitSeries(plot);
    showPowerLabels();
}

void TPowerTabs::showPowerLabels()
{
    // The voltage edit is offered only where the case calculates with an estimate.
    const bool voltage = UsesEstimatedVoltage(Power.Case);
    for (QWidget* w : std::initializer_list<QWidget*>{sePowerVoltage, lblPowerVoltage, lblPowerVoltageLabel})
        w->setVisible(voltage);
    for (std::size_t n = 0; n < 6; ++n) {
        const auto& series = Child.PowerSeries[n];
        // Three conditions decide here: a series that was made has its menu item and its Min, Avg
        // and Max; a shown one is ticked; title and read-out need a shown series or
        // keepsBothCaptions. A hidden P3 thus keeps its three values but loses its title.
        const bool made = series.has_value();
        const bool shown = made && series->Active;
        const bool labelled = made && (shown || keepsBothCaptions(n));
        if (made) {
            tbiDisplayPower[n]->setText(series->Title);
            lblPowerValueLabel[n]->setText(series->Title);
        }
        tbiDisplayPower[n]->setVisible(made);
        tbiDisplayPower[n]->setChecked(shown);
        lblPowerValueLabel[n]->setVisible(labelled);
        // The old read-out belongs to the former series and would stand until the mouse moves over
        // the chart again.
        lblPowerValue[n]->clear();
        lblPowerValue[n]->setVisible(labelled);
        for (QLabel* label : lblPowerValueMinAvgMax[n])
            label->setVisible(made);
    }
    lblPowerPosition->clear();
}

void TPowerTabs::RefreshEnergy()
{
    // Same order as in RefreshPower: stored series, plot pointers and chart are emptied before the
    // first return.
    for (auto& series : Child.EnergySeries)
        series.reset();
    Child.EnergyTotalSeries.reset();
    EnergyPlots.fill(nullptr);
    EnergyPage->Chart->ClearSeries();
    Energy = TEnergyLists();
    if (!hasPowerData()) {
        EnergyPage->Disable();
        return;
    }
    EnergyPage->Enable();
    // Energy integrates the power lists: without them it has nothing sound to work on.
    if (Power.Error) {
        failEnergy();
        return;
    }
    // CalculateEnergy works on the lists in Power, so it sees the voltage of the last RefreshPower
    // whatever the edit shows now.
    Energy = CalculateEnergy(Power, Child.Recording->GetIntervalSeconds());
    if (Energy.Error) {
        failEnergy();
        return;
    }
    // The texts take the power factor here because Energy was calculated without it. The cost
    // comes straight from the edit and is not kept in Child.
    const int pf = Child.PowerFactorPercent;
    const double cost = seEnergyCost->value();
    const QString& currency = ViewerSettings().CurrencySymbol;
    for (std::size_t n = 0; n < 7; ++n) {
        // Index 6 stands for the hourly total, which is a member of its own; Values is read for 0
        // to 5 only.
        const TMinAvgMax& v = n == Total ? Energy.HourlyTotal : Energy.Values[n];
        const double values[] = {v.Min, v.Avg, v.Max};
        for (std::size_t k = 0; k < 3; ++k)
            lblEnergyValueMinAvgMax[n][k]->setText(EnergyText(values[k], pf));
        lblEnergyValueCostAvg[n]->setText(CostText(currency, v.Avg, pf, cost));
    }
    lblEnergyValueTotal->setText(EnergyText(Energy.Total, pf));
    lblEnergyValueTotalCost->setText(CostText(currency, Energy.Total, pf, cost));
    EnergyPage->SetupChart();
    buildEnergySeries();
    EnergyPage->Chart->ZoomOut();
    if (Child.EnergySeries[0])
        EnergyPage->SetupTimeScrollBar(*Child.EnergySeries[0]);
}

void TPowerTabs::failEnergy()
{
    // Disable clears the chart, so the stored series and the pointers to its bars are dropped
    // before it. After a power error this runs as well, and both tabs end up disabled.
    for (auto& series : Child.EnergySeries)
        series.reset();
    Child.EnergyTotalSeries.reset();
    EnergyPlots.fill(nullptr);
    EnergyPage->Disable();
    ShowMessageDlg(T("An error has occured while calculating the Energy information."), &Child);
}

void TPowerTabs::buildEnergySeries()
{
    // The case comes from Power, not from Energy, one more reason why both must stem from the same
    // refresh.
    TEnergySeriesSet set = BuildEnergySeries(*Child.Recording, Energy, Power.Case, Child.PowerFactorPercent,
                                             PowerSeriesColours(ViewerSettings()));
    Child.EnergySeries = std::move(set.Series);
    Child.EnergyTotalSeries = std::move(set.Total);
    // A bar is 0.7 hours wide, 42 minutes, which leaves 18 minutes free between two neighbouring
    // hours.
    TPowerQualityChart& chart = *EnergyPage->Chart;
    // The total first, then the channels from the highest down: E1 is drawn last, in front.
    if (Child.EnergyTotalSeries)
        EnergyPlots[Total] = chart.AddBarSeries(*Child.EnergyTotalSeries, BarWidthDays);
    // The test lowers n before the body runs, so the body sees 5 down to 0. A condition of n >= 0
    // would never end, as the index is unsigned.
    for (std::size_t n = 6; n-- > 0;)
        if (Child.EnergySeries[n])
            EnergyPlots[n] = chart.AddBarSeries(*Child.EnergySeries[n], BarWidthDays);
    for (std::size_t n = 0; n < 6; ++n)
        if (EnergyPlots[n])
            chart.FitSeries(EnergyPlots[n]);
    showEnergyLabels();
}

void TPowerTabs::showEnergyLabels()
{
    const bool voltage = UsesEstimatedVoltage(Power.Case);
    for (QWidget* w : std::initializer_list<QWidget*>{seEnergyVoltage, lblEnergyVoltage, lblEnergyVoltageLabel})
        w->setVisible(voltage);
    // The channels follow the rules of showPowerLabels, with the average cost treated like Min,
    // Avg and Max.
    for (std::size_t n = 0; n < 6; ++n) {
        const auto& series = Child.EnergySeries[n];
        const bool made = series.has_value();
        const bool shown = made && series->Active;
        const bool labelled = made && (shown || keepsBothCaptions(n));
        if (made) {
            tbiDisplayEnergy[n]->setText(series->Title);
            lblEnergyValueLabel[n]->setText(series->Title);
        }
        tbiDisplayEnergy[n]->setVisible(made);
        tbiDisplayEnergy[n]->setChecked(shown);
        lblEnergyValueLabel[n]->setVisible(labelled);
        lblEnergyValue[n]->clear();
        lblEnergyValue[n]->setVisible(labelled);
        for (QLabel* label : lblEnergyValueMinAvgMax[n])
            label->setVisible(made);
        lblEnergyValueCostAvg[n]->setVisible(made);
    }
    const auto& total = Child.EnergyTotalSeries;
    const bool totalMade = total.has_value();
    const bool totalShown = totalMade && total->Active;
    // With two voltages and one current, E1 and E2 are two views of the same current: their sum
    // would count it twice, so the hourly total and the energy total go with their captions.
    const bool totals = totalMade && !mixedCase();
    tbiDisplayEnergy[Total]->setVisible(totals);
    tbiDisplayEnergy[Total]->setChecked(totalShown);
    // The hourly total's title and read-out also need its series to be shown. The energy total has
    // no series of its own, so its labels below depend on totals alone.
    lblEnergyValueLabel[Total]->setVisible(totalShown && totals);
    lblEnergyValue[Total]->clear();
    lblEnergyValue[Total]->setVisible(totalShown && totals);
    lblEnergyValueLabelTotal->setVisible(totals);
    for (QLabel* label : lblEnergyValueMinAvgMax[Total])
        label->setVisible(totals);
    for (QLabel* label : {lblEnergyValueCostAvg[Total], lblEnergyValueTotal, lblEnergyValueTotalCost})
        label->setVisible(totals);
    lblEnergyPosition->clear();
    // The symbol is read from the settings at each refresh, so a changed currency appears here and
    // in the cost texts together.
    lblEnergyCostLabel->setText(ViewerSettings().CurrencySymbol);
}

// --- Items and buttons ---------------------------------------------------------------------------

void TPowerTabs::sbtnRefreshPowerClick()
{
    // The values are stored in Child before either refresh reads them. Rounding matters because a
    // fraction may fall just short in binary: 0.29 times 100 is 28.999999999999996, which a plain
    // conversion to int would turn into 28.
    refreshBoth({sePowerVoltage, txtPowerFactor}, [this] {
        Child.PowerVoltage = sePowerVoltage->value();
        Child.PowerFactorPercent = RoundHalfEven(txtPowerFactor->value() * 100.0);
    });
}

// The power factor stays; the cost is read by the energy refresh itself.
void TPowerTabs::sbtnRefreshEnergyVoltageClick()
{
    // The voltage in Child serves both tabs, so a press here recalculates the power as well.
    refreshBoth({seEnergyVoltage, seEnergyCost}, [this] { Child.PowerVoltage = seEnergyVoltage->value(); });
}

void TPowerTabs::refreshBoth(std::initializer_list<QWidget*> edits, const std::function<void()>& takeValues)
{
    for (QWidget* edit : edits)
        edit->setEnabled(false);
    {
        WaitCursor wait;
        // Lets the disabled edits and the wait cursor appear before the calculation blocks the
        // event loop.
        QApplication::processEvents();
        takeValues();
        // The order is fixed: the energy refresh needs the new Power. The other views are
        // repainted last, when both sets of series in Child are complete.
        RefreshPower();
        PowerPage->Chart->replot();
        RefreshEnergy();
        EnergyPage->Chart->replot();
        Child.RepaintViews();
    }
    // Clicks and keys that reached the edits during the calculation are handled while these are
    // still disabled, and are therefore ignored.
    QApplication::processEvents();
    for (QWidget* edit : edits)
        edit->setEnabled(true);
}

namespace {

// Shows or hides one series with its item, title label and read-out label.
// `keepCaption`: the title and read-out stay whether the series is shown or not.
template <typename Plot>
void showSeries(TPowerQualityChart& chart, Plot* plot, std::optional<TPowerSeries>& series, QAction* item,
                QLabel* title, QLabel* readOut, bool shown, bool keepCaption)
{
    // The item is set even without a plot. setChecked emits toggled but not triggered, so the
    // display click handlers do not run again.
    item->setChecked(shown);
    if (!plot)
        return;
    // The chart and the stored series each keep their own shown state; both are set here so that
    // code reading Child agrees with the drawing.
    chart.SetSeriesShown(plot, shown);
    if (series)
        series->Active = shown;
    title->setVisible(shown || keepCaption);
    readOut->setVisible(shown || keepCaption);
}

}  // namespace

void TPowerTabs::DisplayPowerClick(int index)
{
    const auto n = static_cast<std::size_t>(index);
    TPowerQualityChart& chart = *PowerPage->Chart;
    auto show = [&](std::size_t k, bool on) {
        showSeries(chart, PowerPlots[k], Child.PowerSeries[k], tbiDisplayPower[k], lblPowerValueLabel[k],
                   lblPowerValue[k], on, keepsBothCaptions(k));
    };
    // Exactly one of the two stays visible. Clicking the one already shown has just unticked its
    // item, and show ticks it again. With n below 2, 1 - n is the other index: 0 gives 1 and 1
    // gives 0.
    if (n < 2 && oneOfTwoVoltages()) {
        show(n, true);
        show(1 - n, false);
        return;
    }
    // A checkable action changes its state before it emits triggered, so isChecked is already what
    // the user wants.
    show(n, tbiDisplayPower[n]->isChecked());
}

void TPowerTabs::DisplayEnergyClick(int index)
{
    const auto n = static_cast<std::size_t>(index);
    TPowerQualityChart& chart = *EnergyPage->Chart;
    auto show = [&](std::size_t k, bool on) {
        // The total has index 6, one past the six channels, and is stored apart. Both branches are
        // the same optional type, so the reference binds to the stored series and Active is
        // written there, not to a copy.
        auto& series = k == Total ? Child.EnergyTotalSeries : Child.EnergySeries[k];
        showSeries(chart, EnergyPlots[k], series, tbiDisplayEnergy[k], lblEnergyValueLabel[k], lblEnergyValue[k], on,
                   k < Total && keepsBothCaptions(k));
    };
    if (n < 2 && oneOfTwoVoltages()) {
        show(n, true);
        show(1 - n, false);
        return;
    }
    show(n, tbiDisplayEnergy[n]->isChecked());
}

void TPowerTabs::tbiRotateGraphSeriesOrderClick()
{
    // EnergyPlots is left as it is: its indices name channels, not places in the drawing order.
    EnergyPage->Chart->RotateSeriesOrder();
}

// --- Cursor read-out -----------------------------------------------------------------------------

void TPowerTabs::PowerReadOutAt(QPoint position)
{
    // Until a refresh has made the first series there is nothing to look up, and the labels stay
    // as they are.
    if (!Child.PowerSeries[0])
        return;
    const double time = PowerPage->Chart->TimeAt(position.x());
    // The position shows the time under the mouse, which need not be the time of a stored value.
    lblPowerPosition->setText(DateTimeText(time));
    // Hidden series are filled in too, as only a missing one is skipped.
    for (std::size_t n = 0; n < 6; ++n) {
        const auto& series = Child.PowerSeries[n];
        if (!series)
            continue;
        // Times and Values share their index. A negative result means there is no value to show
        // for this time and gives dashes; it must be tested before the cast to an unsigned index.
        // The power factor is not passed again, since BuildPowerSeries already received it.
        const int i = ReadOutIndex(series->Times, time);
        lblPowerValue[n]->setText(i < 0 ? T("---") : UnitValueText(series->Values[static_cast<std::size_t>(i)], "kW"));
    }
}

void TPowerTabs::EnergyReadOutAt(QPoint position)
{
    if (!Child.EnergySeries[0])
        return;
    const double time = EnergyPage->Chart->TimeAt(position.x());
    lblEnergyPosition->setText(DateTimeText(time));
    for (std::size_t n = 0; n < 7; ++n) {
        // As in DisplayEnergyClick, index 6 selects the hourly total, so it is read at the same
        // time as the channels.
        const auto& series = n == Total ? Child.EnergyTotalSeries : Child.EnergySeries[n];
        if (!series)
            continue;
        const int i = ReadOutIndex(series->Times, time);
        lblEnergyValue[n]->setText(i < 0 ? T("---") : UnitValueText(series->Values[static_cast<std::size_t>(i)], "kWh"));
    }
}
