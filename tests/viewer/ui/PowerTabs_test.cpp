#include "viewer/ui/PowerTabs.h"

#include "common/SystemSettings.h"
#include "tests/support/TestContext.h"
#include "tests/viewer/ViewerFixtures.h"
#include "viewer/ui/PowerQualityPage.h"
#include "viewer/ui/RecordingWindow.h"
#include "viewer/ValueTexts.h"
#include "viewer/ui/UnbalanceTab.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>
#include <limits>

using namespace ViewerFixtures;

namespace {

const QString SingleCurrent = QStringLiteral("XCS1FF150123456400FF");
const QString SixCurrents = QStringLiteral("XSH1FF150123456400FF");
const QString VoltageEGCurrent = QStringLiteral("XMEAFF150123456400FF");

template <typename View>
View& viewOf(TFormChild& child)
{
    for (const auto& view : child.Views())
        if (auto* found = dynamic_cast<View*>(view.get()))
            return *found;
    throw std::logic_error("view missing");
}

class PowerTabsTest : public ::testing::Test {
protected:
    void TearDown() override { delete child; }

    TFormChild& open(std::unique_ptr<TVarilog> recording)
    {
        delete child;
        child = new TFormChild(static_cast<TChildHost*>(nullptr), recording.release());
        return *child;
    }
    TPowerTabs& power() { return viewOf<TPowerTabs>(*child); }
    TUnbalanceTab& unbalance() { return viewOf<TUnbalanceTab>(*child); }

    // Moves the mouse over a chart, laid out at a fixed size, to horizontal pixel x.
    static void moveTo(TPowerQualityChart& chart, int x)
    {
        const QPoint pos(x, chart.PlotRect().center().y());
        QMouseEvent move(QEvent::MouseMove, pos, chart.mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&chart, &move);
    }
    static void layOut(TPowerQualityChart& chart)
    {
        // A window never shown gets no resize event: the chart takes its viewport from here.
        chart.resize(800, 500);
        chart.setViewport(chart.rect());
        chart.replot(QCustomPlot::rpImmediateRefresh);
    }

    TestContext test;
    QPointer<TFormChild> child;
};

TEST_F(PowerTabsTest, ThreePhaseVoltagesShowUnbalanceButNoPower)
{
    open(makeRecording(ThreePhase, 30, [](int c, int i) { return c == 3 && i == 5 ? 300.0f : 230.0f; }));
    TUnbalanceTab& u = unbalance();
    ASSERT_TRUE(u.Page->IsEnabled());
    ASSERT_TRUE(u.UnbalanceExactSeries && u.UnbalanceSimpleSeries);
    EXPECT_TRUE(u.UnbalanceExactSeries->visible());
    EXPECT_EQ(u.UnbalanceExactSeries->pen().color(), QColor(Qt::blue));
    EXPECT_FALSE(u.UnbalanceSimpleSeries->visible());
    EXPECT_EQ(u.UnbalanceSimpleSeries->pen().color(), QColor(Qt::red));
    EXPECT_EQ(u.UnbalanceExactSeries->name(), "Voltage Unbalance (Exact Method)");
    // One reading of 30 is unbalanced beyond 2 %.
    EXPECT_EQ(u.lblUnbalanceOutsideTolerance->text(), "3.33%");
    EXPECT_EQ(u.lblUnbalanceWithinTolerance->text(), "96.67%");

    u.tbiExactAndSimpleUnbalance->trigger();
    EXPECT_TRUE(u.UnbalanceExactSeries->visible());
    EXPECT_TRUE(u.UnbalanceSimpleSeries->visible());
    EXPECT_TRUE(u.tbiExactAndSimpleUnbalance->isChecked());
    EXPECT_FALSE(u.tbiExactUnbalance->isChecked());
    u.tbiSimpleUnbalance->trigger();
    EXPECT_FALSE(u.UnbalanceExactSeries->visible());

    // Zoom Out: 1 below the lowest and 2 above the highest value shown (the simple series only).
    u.Page->ZoomOutItem->trigger();
    const TAxisRange values = u.Page->Chart->ValueRange();
    const auto& simple = u.Unbalance.UnbalanceSimple;
    EXPECT_NEAR(values.Low, -1.0, 1e-6);
    EXPECT_NEAR(values.High, *std::max_element(simple.begin(), simple.end()) + 2.0, 1e-6);

    EXPECT_FALSE(power().PowerPage->IsEnabled());
    EXPECT_FALSE(power().EnergyPage->IsEnabled());
    EXPECT_TRUE(test.messages.shown().empty());
    // The charts without readings label no times (they would be those of 1 January 1970); the one
    // with readings does.
    EXPECT_TRUE(u.Page->Chart->xAxis->tickLabels());
    for (TPowerQualityChart* empty : {power().PowerPage->Chart, power().EnergyPage->Chart}) {
        layOut(*empty);
        EXPECT_FALSE(empty->xAxis->tickLabels()) << empty->objectName().toStdString();
        for (const QString& label : empty->xAxis->tickVectorLabels())
            EXPECT_FALSE(label.contains(QStringLiteral("1970")));
    }
}

TEST_F(PowerTabsTest, SinglePhaseHasNoUnbalanceAndNoMessage)
{
    open(makeRecording(SingleVoltage, 10));
    EXPECT_FALSE(unbalance().Page->IsEnabled());
    EXPECT_FALSE(unbalance().UnbalanceExactSeries);
    EXPECT_FALSE(unbalance().Page->Chart->xAxis->tickLabels());
    EXPECT_TRUE(test.messages.shown().empty());
}

TEST_F(PowerTabsTest, SeriesPerLoggerKind)
{
    struct Case {
        QString unitID;
        int series;
        bool voltageEdit;
        std::vector<bool> shown;
        bool totalShown;
    };
    const Case cases[] = {
        {SingleCurrent, 1, true, {true}, true},
        {SixCurrents, 6, true, {true, true, true, true, true, true}, true},
        {TwoUnit, 3, false, {true, true, true}, true},
        {VoltageEGCurrent, 2, false, {true, false}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unitID.toStdString());
        TFormChild& w = open(makeRecording(c.unitID, 20));
        TPowerTabs& p = power();
        ASSERT_TRUE(p.PowerPage->IsEnabled());
        for (std::size_t n = 0; n < 6; ++n) {
            SCOPED_TRACE(n + 1);
            const bool made = static_cast<int>(n) < c.series;
            ASSERT_EQ(p.PowerPlots[n] != nullptr, made);
            ASSERT_EQ(p.EnergyPlots[n] != nullptr, made);
            ASSERT_EQ(w.PowerSeries[n].has_value(), made);
            ASSERT_EQ(w.EnergySeries[n].has_value(), made);
            EXPECT_EQ(p.tbiDisplayPower[n]->isVisible(), made);
            EXPECT_EQ(p.lblPowerValueMinAvgMax[n][1]->isHidden(), !made);
            if (!made)
                continue;
            EXPECT_EQ(p.PowerPlots[n]->visible(), c.shown[n]);
            EXPECT_EQ(p.EnergyPlots[n]->visible(), c.shown[n]);
            EXPECT_EQ(p.tbiDisplayPower[n]->isChecked(), c.shown[n]);
            EXPECT_EQ(p.tbiDisplayPower[n]->text(), w.PowerSeries[n]->Title);
            EXPECT_EQ(p.lblPowerValueLabel[n]->text(), w.PowerSeries[n]->Title);
        }
        EXPECT_EQ(p.sePowerVoltage->isHidden(), !c.voltageEdit);
        EXPECT_EQ(p.seEnergyVoltage->isHidden(), !c.voltageEdit);
        ASSERT_TRUE(p.EnergyPlots[6]);
        EXPECT_EQ(p.EnergyPlots[6]->visible(), c.totalShown);
        EXPECT_EQ(p.lblEnergyValueLabelTotal->isHidden(), !c.totalShown);
        EXPECT_EQ(p.tbiDisplayEnergy[6]->isVisible(), c.totalShown);
        // Chart order: the total, then the highest channel series down to E1.
        const auto order = p.EnergyPage->Chart->SeriesInOrder();
        ASSERT_EQ(static_cast<int>(order.size()), c.series + 1);
        EXPECT_EQ(order.front(), p.EnergyPlots[6]);
        EXPECT_EQ(order.back(), p.EnergyPlots[0]);
    }
    EXPECT_TRUE(test.messages.shown().empty());
}

TEST_F(PowerTabsTest, SixCurrentsSeriesFourTakesSeriesOnesColour)
{
    open(makeRecording(SixCurrents, 20));
    TPowerTabs& p = power();
    EXPECT_EQ(p.PowerPlots[3]->pen().color(), p.PowerPlots[0]->pen().color());
    EXPECT_EQ(p.EnergyPlots[3]->brush().color(), p.EnergyPlots[0]->brush().color());
    EXPECT_NE(p.PowerPlots[4]->pen().color(), p.PowerPlots[0]->pen().color());
    EXPECT_EQ(p.EnergyPlots[6]->brush().color(), QColor(0xA6, 0xCA, 0xF0));
}

TEST_F(PowerTabsTest, VoltagesOnFourToSixNameBothChannels)
{
    TFormChild& w = open(makeRecording(TwoUnit, 20));
    for (int n = 1; n <= 3; ++n) {
        const TChannel* current = w.Recording->ChannelSettings.GetChannel(n);
        const TChannel* voltage = w.Recording->ChannelSettings.GetChannel(n + 3);
        EXPECT_EQ(w.PowerSeries[static_cast<std::size_t>(n - 1)]->Title,
                  QStringLiteral("Power (Channel %1%2 x Channel %3%4)")
                      .arg(current->CaptionLetter(), current->NumberText(), voltage->CaptionLetter(),
                           voltage->NumberText()));
    }
}

TEST_F(PowerTabsTest, TwoVoltagesAndACurrentShowOnePowerAtATime)
{
    TFormChild& w = open(makeRecording(VoltageEGCurrent, 20));
    TPowerTabs& p = power();
    p.tbiDisplayPower[1]->trigger();
    EXPECT_TRUE(p.PowerPlots[1]->visible());
    EXPECT_FALSE(p.PowerPlots[0]->visible());
    EXPECT_TRUE(p.tbiDisplayPower[1]->isChecked());
    EXPECT_FALSE(p.tbiDisplayPower[0]->isChecked());
    EXPECT_TRUE(w.PowerSeries[1]->Active);
    EXPECT_FALSE(w.PowerSeries[0]->Active);
    p.tbiDisplayPower[0]->trigger();
    EXPECT_TRUE(p.PowerPlots[0]->visible());
    EXPECT_FALSE(p.PowerPlots[1]->visible());

    // Energy: E1 shown, E2 and the hourly total hidden with its labels.
    EXPECT_TRUE(p.EnergyPlots[0]->visible());
    EXPECT_FALSE(p.EnergyPlots[1]->visible());
    EXPECT_FALSE(p.EnergyPlots[6]->visible());
    EXPECT_TRUE(p.lblEnergyValueLabel[6]->isHidden());
    EXPECT_TRUE(p.lblEnergyValue[6]->isHidden());
    EXPECT_TRUE(p.lblEnergyValueLabelTotal->isHidden());
    p.tbiDisplayEnergy[1]->trigger();
    EXPECT_TRUE(p.EnergyPlots[1]->visible());
    EXPECT_FALSE(p.EnergyPlots[0]->visible());
}

// Whichever of the two is shown, both rows keep their titles; the hourly total and the energy total,
// which would count the one current twice, are hidden with their captions.
TEST_F(PowerTabsTest, TwoVoltagesAndACurrentKeepBothCaptionsAndNoTotals)
{
    TFormChild& w = open(makeRecording(VoltageEGCurrent, 20));
    TPowerTabs& p = power();
    auto expectCaptions = [&](const char* when) {
        for (std::size_t n : {0u, 1u}) {
            EXPECT_FALSE(p.lblPowerValueLabel[n]->isHidden()) << when << " P" << n + 1;
            EXPECT_EQ(p.lblPowerValueLabel[n]->text(), w.PowerSeries[n]->Title) << when;
            EXPECT_FALSE(p.lblPowerValue[n]->isHidden()) << when << " P" << n + 1;
            EXPECT_FALSE(p.lblEnergyValueLabel[n]->isHidden()) << when << " E" << n + 1;
            EXPECT_EQ(p.lblEnergyValueLabel[n]->text(), w.EnergySeries[n]->Title) << when;
            EXPECT_FALSE(p.lblEnergyValue[n]->isHidden()) << when << " E" << n + 1;
        }
        std::vector<QLabel*> totals(p.lblEnergyValueMinAvgMax[6].begin(), p.lblEnergyValueMinAvgMax[6].end());
        totals.insert(totals.end(), {p.lblEnergyValueCostAvg[6], p.lblEnergyValueLabel[6], p.lblEnergyValue[6],
                                     p.lblEnergyValueLabelTotal, p.lblEnergyValueTotal, p.lblEnergyValueTotalCost});
        for (QLabel* label : totals)
            EXPECT_TRUE(label->isHidden()) << when << ' ' << label->objectName().toStdString();
    };
    expectCaptions("at start");
    p.tbiDisplayPower[1]->trigger();
    p.tbiDisplayEnergy[1]->trigger();
    expectCaptions("after choosing P2 and E2");
    p.sbtnRefreshEnergyVoltage->click();
    expectCaptions("after a refresh");

    // Three currents keep the totals with their captions.
    open(makeRecording(ThreeCurrents, 20));
    EXPECT_FALSE(power().lblEnergyValueLabelTotal->isHidden());
    EXPECT_FALSE(power().lblEnergyValueTotal->isHidden());
    EXPECT_FALSE(power().lblEnergyValueMinAvgMax[6][1]->isHidden());
}

TEST_F(PowerTabsTest, RefreshTakesVoltageAndPowerFactor)
{
    // Three currents of 10 A each.
    TFormChild& w = open(makeRecording(ThreeCurrents, 7, [](int, int) { return 10.0f; }, 2));
    TPowerTabs& p = power();
    EXPECT_EQ(p.lblPowerValueMinAvgMax[0][1]->text(), "3.80kW");  // 10 A × 400 V × 0.95
    EXPECT_EQ(p.lblEnergyValueTotal->text(), "11.40kWh");         // an hour of three of them
    p.sePowerVoltage->setValue(230);
    p.txtPowerFactor->setValue(0.80);
    p.sbtnRefreshPower->click();
    EXPECT_EQ(w.PowerVoltage, 230);
    EXPECT_EQ(w.PowerFactorPercent, 80);
    EXPECT_EQ(p.lblPowerValueMinAvgMax[0][1]->text(), "1.84kW");
    EXPECT_DOUBLE_EQ(w.PowerSeries[0]->Values[3], 1.84);
    EXPECT_EQ(p.lblEnergyValueTotal->text(), "5.52kWh");
    EXPECT_EQ(p.lblEnergyValueTotalCost->text(), "0.88");  // at 0.16 per kWh
    EXPECT_EQ(p.seEnergyVoltage->value(), 230);

    // The energy tab's own voltage does not go back into the power tab's edit.
    p.seEnergyVoltage->setValue(100);
    p.sbtnRefreshEnergyVoltage->click();
    EXPECT_EQ(p.sePowerVoltage->value(), 230);
    EXPECT_EQ(w.PowerVoltage, 100);
    EXPECT_EQ(p.lblPowerValueMinAvgMax[0][1]->text(), "0.80kW");
    EXPECT_EQ(p.lblEnergyValueTotal->text(), "2.40kWh");
    EXPECT_TRUE(p.sePowerVoltage->isEnabled());
    EXPECT_TRUE(p.seEnergyCost->isEnabled());
}

// Typing into the edits as a user does: a number below the range becomes the lowest value when
// the edit is left, as in every other number edit; the cost keeps showing no trailing zeros.
TEST_F(PowerTabsTest, TypedValuesBelowTheRangeBecomeTheLowestWhenTheEditIsLeft)
{
    open(makeRecording(ThreeCurrents, 7, [](int, int) { return 10.0f; }, 2));
    TPowerTabs& p = power();
    const auto typeAndLeave = [](QAbstractSpinBox* edit, const QString& keys) {
        edit->selectAll();
        if (keys.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, keys);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(edit, &out);
        return edit->text();
    };
    EXPECT_EQ(typeAndLeave(p.sePowerVoltage, "0"), "1");
    EXPECT_EQ(p.seEnergyVoltage->value(), 1) << "the energy tab follows the power tab's voltage";
    EXPECT_EQ(typeAndLeave(p.seEnergyVoltage, "0"), "1");
    EXPECT_EQ(typeAndLeave(p.txtPowerFactor, "0"), QLocale().toString(0.01, 'f', 2));
    EXPECT_DOUBLE_EQ(p.txtPowerFactor->value(), 0.01);
    EXPECT_EQ(typeAndLeave(p.sePowerVoltage, "2000"), "1000");
    const QString point = QLocale().decimalPoint();
    EXPECT_EQ(typeAndLeave(p.seEnergyCost, "2" + point + "50"), "2" + point + "5");
    EXPECT_DOUBLE_EQ(p.seEnergyCost->value(), 2.5);
    EXPECT_EQ(typeAndLeave(p.seEnergyCost, "-3"), "3" + point + "0") << "the sign is refused";
    EXPECT_DOUBLE_EQ(p.seEnergyCost->value(), 3.0);
    // A key that cannot belong to the number is refused where it is typed; the number stays.
    EXPECT_EQ(typeAndLeave(p.seEnergyCost, "abc"), "3" + point + "0");
    EXPECT_EQ(typeAndLeave(p.seEnergyCost, "1" + point + "2" + point + "5"), "1" + point + "25");
    EXPECT_EQ(typeAndLeave(p.sePowerVoltage, "230V"), "230");
    EXPECT_EQ(typeAndLeave(p.txtPowerFactor, "0.9x"), QLocale().toString(0.9, 'f', 2));
    EXPECT_EQ(typeAndLeave(p.seEnergyCost, ""), "1" + point + "25") << "emptied: the last value";
    EXPECT_DOUBLE_EQ(p.seEnergyCost->value(), 1.25);
}

// Pasting into the edits through the clipboard: a number with the unit shown beside the edit (the
// "V" label, the currency symbol) is read as that number and Refresh takes it; any other text is
// refused and the edit keeps its value, so the graph never shows the power of a 1 V supply.
TEST_F(PowerTabsTest, APastedNumberWithTheUnitShownBesideIsReadAndOtherTextRefused)
{
    test.settings.CurrencySymbol = QStringLiteral("EUR");
    TFormChild& w = open(makeRecording(ThreeCurrents, 7, [](int, int) { return 10.0f; }, 2));
    TPowerTabs& p = power();
    const auto pasteAndLeave = [](QAbstractSpinBox* edit, const QString& text) {
        QApplication::clipboard()->setText(text);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Home);
        QTest::keyClick(edit, Qt::Key_End, Qt::ShiftModifier);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(edit, &out);
        return edit->text();
    };
    const QString point = QLocale().decimalPoint();
    EXPECT_EQ(pasteAndLeave(p.sePowerVoltage, QStringLiteral("235 V")), "235");
    EXPECT_EQ(p.seEnergyVoltage->value(), 235) << "the energy tab follows";
    EXPECT_EQ(pasteAndLeave(p.txtPowerFactor, "0" + point + "85 pf"), QLocale().toString(0.95, 'f', 2)) << "refused";
    p.sbtnRefreshPower->click();
    EXPECT_EQ(w.PowerVoltage, 235);
    EXPECT_EQ(w.PowerFactorPercent, 95);
    EXPECT_EQ(p.lblPowerValueMinAvgMax[0][1]->text(), "2.23kW");  // 10 A x 235 V x 0.95
    for (const char* refused : {"abc", "1 kV", "240 volts", "12x", "--5"})
        EXPECT_EQ(pasteAndLeave(p.sePowerVoltage, QString::fromLatin1(refused)), "235") << refused;
    EXPECT_EQ(pasteAndLeave(p.sePowerVoltage, QStringLiteral("240v")), "240");
    EXPECT_EQ(pasteAndLeave(p.seEnergyVoltage, QStringLiteral("230V")), "230");
    EXPECT_EQ(pasteAndLeave(p.sePowerVoltage, QStringLiteral("5000 V")), "1000") << "the highest";

    ASSERT_EQ(p.lblEnergyCostLabel->text(), "EUR");
    EXPECT_EQ(pasteAndLeave(p.seEnergyCost, "0" + point + "1234 eur"), "0" + point + "1234");
    EXPECT_EQ(pasteAndLeave(p.seEnergyCost, "0" + point + "5 kV"), "0" + point + "1234") << "refused";
    EXPECT_EQ(pasteAndLeave(p.seEnergyCost, "1" + point + "23456"), "0" + point + "1234") << "a decimal too many";
    EXPECT_DOUBLE_EQ(p.seEnergyCost->value(), 0.1234);
}

// Each page's Legend Position items, found by their names, each put the legend on its side.
TEST_F(PowerTabsTest, TheLegendPositionItemsPlaceTheLegend)
{
    open(makeRecording(ThreeCurrents, 7, steady, 2));
    TPowerTabs& p = power();
    for (TPowerQualityPage* page : {p.PowerPage, p.EnergyPage}) {
        const QString name = page == p.PowerPage ? QStringLiteral("Power") : QStringLiteral("Energy");
        struct Side {
            const char* name;
            Qt::Edge edge;
        } const sides[] = {{"Left", Qt::LeftEdge}, {"Bottom", Qt::BottomEdge}, {"Right", Qt::RightEdge}, {"Top", Qt::TopEdge}};
        for (const Side& side : sides) {
            auto* item = child->findChild<QAction*>(QStringLiteral("tbi") + name + QStringLiteral("Legend") + side.name);
            ASSERT_NE(item, nullptr) << name.toStdString() << side.name;
            item->trigger();
            EXPECT_EQ(page->Chart->LegendSide(), side.edge) << name.toStdString() << side.name;
            EXPECT_TRUE(item->isChecked());
        }
    }
}

TEST_F(PowerTabsTest, CursorReadOutAndItsEnds)
{
    TFormChild& w = open(makeRecording(ThreeCurrents, 20, steady, 2));
    TPowerTabs& p = power();
    TPowerQualityChart& chart = *p.PowerPage->Chart;
    layOut(chart);
    const QRect plot = chart.PlotRect();
    moveTo(chart, plot.center().x());
    EXPECT_FALSE(p.lblPowerPosition->text().isEmpty());
    EXPECT_TRUE(p.lblPowerValue[0]->text().endsWith("kW")) << p.lblPowerValue[0]->text().toStdString();
    EXPECT_EQ(chart.CrossCursorPos.x(), plot.center().x());
    // With room after the last reading: just before it the reading before is read, on it and
    // after it nothing.
    const TAxisRange shown = chart.TimeRange();
    chart.SetTimeRange({shown.Low, shown.High + (shown.High - shown.Low) / 4});
    layOut(chart);
    const double last = chart.xAxis->coordToPixel(TPowerQualityChart::ToKey(w.PowerSeries[0]->Times.back()));
    moveTo(chart, static_cast<int>(std::floor(last)) - 1);
    EXPECT_EQ(p.lblPowerValue[0]->text(), FormatValue(w.PowerSeries[0]->Values[18], "0.00") + "kW");
    moveTo(chart, static_cast<int>(std::ceil(last)));
    EXPECT_EQ(p.lblPowerValue[0]->text(), "---");
    EXPECT_EQ(p.lblPowerValue[2]->text(), "---");
    moveTo(chart, static_cast<int>(std::ceil(last)) + 20);
    EXPECT_EQ(p.lblPowerValue[1]->text(), "---");

    // Without the cross cursor the read-out stays.
    p.PowerPage->CrossCursorItem->trigger();
    moveTo(chart, plot.center().x());
    EXPECT_EQ(p.lblPowerValue[0]->text(), "---");
    EXPECT_EQ(chart.CrossCursorPos.x(), -1);
}

TEST_F(PowerTabsTest, ScrollBarSpansTheSeries)
{
    // 288 readings five minutes apart from a whole minute.
    auto r = makeRecording(ThreeCurrents, 288);
    r->Resolution = 300;
    open(std::move(r));
    const QScrollBar& bar = *power().PowerPage->ScrollBar;
    EXPECT_EQ(bar.maximum() - bar.minimum(), 1435);
    EXPECT_EQ(bar.singleStep(), 7);
    EXPECT_EQ(bar.pageStep(), 72);

    // Moving the bar moves the time axis by whole minutes, keeping its width.
    TPowerQualityChart& chart = *power().PowerPage->Chart;
    const TAxisRange before = chart.TimeRange();
    power().PowerPage->ScrollBar->setValue(bar.minimum() + 60);
    const TAxisRange after = chart.TimeRange();
    EXPECT_NEAR(DaysToMinutes(after.Low), bar.minimum() + 60, 1e-6);
    EXPECT_NEAR(DaysToMinutes(after.High - after.Low), std::nearbyint(DaysToMinutes(before.High - before.Low)), 1e-6);
}

TEST_F(PowerTabsTest, EnergyBarsAndStackingOrder)
{
    TFormChild& w = open(makeRecording(ThreeCurrents, 5, steady, 2));
    TPowerTabs& p = power();
    const double expected = TPowerQualityChart::ToKey(w.Recording->GetFirstSampleTime() + 300.0 / 86400);
    for (std::size_t n : {0u, 1u, 2u, 6u}) {
        ASSERT_EQ(p.EnergyPlots[n]->data()->size(), 1);
        EXPECT_NEAR(p.EnergyPlots[n]->data()->begin()->key, expected, 1e-3);
    }
    auto order = p.EnergyPage->Chart->SeriesInOrder();
    p.tbiRotateGraphSeriesOrder->trigger();
    std::rotate(order.begin(), order.end() - 1, order.end());
    EXPECT_EQ(p.EnergyPage->Chart->SeriesInOrder(), order);
}

// Pixels of exactly this colour in the part of the picture that a chart draws its series in (its
// plotting rectangle with the depth of the 3D view; the legend's swatches lie outside).
int pixelsOf(const QImage& image, const TPowerQualityChart& chart, const QColor& colour)
{
    const int depth = chart.Depth3D();
    const QRect area = chart.PlotRect().adjusted(0, -depth, depth, 0) & image.rect();
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += (image.pixel(x, y) | 0xFF000000u) == colour.rgb();
    return count;
}

// Six currents, each smaller than the one before: in 2D E1's bars, drawn in front, cover those of
// E2 to E6 whole; the 3D view, on at start, sets each series on its own depth row where every one
// shows, on the tab and in the report drawn from it.
TEST_F(PowerTabsTest, TheEnergyChartStartsIn3DWhereEverySeriesShows)
{
    open(makeRecording(SixCurrents, 144, [](int c, int) { return 60.0f - 8.0f * static_cast<float>(c); }, 2));
    TPowerTabs& p = power();
    ASSERT_NE(p.tbiEnergy3DGraph, nullptr);
    EXPECT_TRUE(p.tbiEnergy3DGraph->isCheckable());
    EXPECT_TRUE(p.tbiEnergy3DGraph->isChecked());
    TPowerQualityChart& chart = *p.EnergyPage->Chart;
    EXPECT_TRUE(chart.View3D());
    EXPECT_FALSE(p.PowerPage->Chart->View3D());
    // E1 and E4 share a colour: mark each series with its own to find it in the picture.
    const QColor marks[] = {QColor(200, 0, 0), QColor(0, 150, 0), QColor(0, 0, 200), QColor(200, 200, 0),
                            QColor(0, 200, 200), QColor(200, 0, 200), QColor(90, 90, 90)};
    auto mark = [&](TPowerQualityChart& c) {
        const auto order = c.SeriesInOrder();  // total, E6 .. E1
        ASSERT_EQ(order.size(), 7u);
        for (std::size_t k = 0; k < 7; ++k)
            order[k]->setBrush(marks[k == 0 ? 6 : 6 - k]);
    };
    auto visibleSeries = [&](const QImage& image, const TPowerQualityChart& drawn, const char* what) {
        int shown = 0;
        for (std::size_t n = 0; n < 7; ++n) {
            const int pixels = pixelsOf(image, drawn, marks[n]);
            shown += pixels > 20;
            if (drawn.View3D()) {
                EXPECT_GT(pixels, 20) << what << ": series " << n + 1;
            }
        }
        return shown;
    };
    layOut(chart);
    mark(chart);
    EXPECT_EQ(visibleSeries(chart.toPixmap(800, 500).toImage(), chart, "tab"), 7);
    const QImage report = p.EnergyPage->RenderReportImage(QSize(700, 400));
    EXPECT_EQ(visibleSeries(report, *p.EnergyPage->ReportChart, "report"), 7);
    EXPECT_TRUE(p.EnergyPage->ReportChart->View3D());
    // The cross cursor runs over the back wall: the mouse must lie up and right of the plotting
    // rectangle by the 3D offsets, and reads the time there.
    const int depth = chart.Depth3D();
    EXPECT_GT(depth, 0);
    const QRect plot = chart.PlotRect();
    const QPoint onBackWall(plot.right() + depth / 2, plot.top() - depth / 2);
    QMouseEvent move(QEvent::MouseMove, onBackWall, chart.mapToGlobal(onBackWall), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&chart, &move);
    EXPECT_EQ(chart.CrossCursorPos, onBackWall);
    EXPECT_FALSE(p.lblEnergyPosition->text().isEmpty());

    // Unchecked: flat, the bars overlapping, and E1 in front hides the smaller ones.
    p.tbiEnergy3DGraph->trigger();
    EXPECT_FALSE(chart.View3D());
    EXPECT_EQ(chart.Depth3D(), 0);
    chart.replot(QCustomPlot::rpImmediateRefresh);
    EXPECT_LT(visibleSeries(chart.toPixmap(800, 500).toImage(), chart, "2D"), 7);
    EXPECT_FALSE(p.tbiEnergy3DGraph->isChecked());
    // A refresh keeps the choice, both ways.
    p.sbtnRefreshEnergyVoltage->click();
    EXPECT_FALSE(chart.View3D());
    p.tbiEnergy3DGraph->trigger();
    p.sbtnRefreshEnergyVoltage->click();
    EXPECT_TRUE(chart.View3D());
    EXPECT_TRUE(p.tbiEnergy3DGraph->isChecked());
}

TEST_F(PowerTabsTest, PowerBeyondRangeDisablesBothTabsWithTheirMessages)
{
    auto r = makeRecording(ThreeCurrents, 10);
    // A reading so large that its power does not fit a 32-bit float.
    r->Channel(2).Avg()[4] = 3e38f;
    test.messages.expect(QStringLiteral("An error has occured while calculating the Power information."));
    test.messages.expect(QStringLiteral("An error has occured while calculating the Energy information."));
    TFormChild& w = open(std::move(r));
    EXPECT_TRUE(test.messages.allAnswered());
    EXPECT_FALSE(power().PowerPage->IsEnabled());
    EXPECT_FALSE(power().EnergyPage->IsEnabled());
    EXPECT_FALSE(w.PowerSeries[0].has_value());
    EXPECT_FALSE(w.EnergyTotalSeries.has_value());
}

TEST_F(PowerTabsTest, ReportImageDrawsTheChartAsShown)
{
    open(makeRecording(ThreeCurrents, 40));
    TPowerQualityPage& page = *power().PowerPage;
    const QImage image = page.RenderReportImage(QSize(600, 400));
    ASSERT_EQ(image.size(), QSize(600, 400));
    EXPECT_EQ(image.format(), QImage::Format_RGB888);
    // The series' colour appears in the picture.
    const QColor colour = power().PowerPlots[0]->pen().color();
    bool found = false;
    for (int y = 0; y < image.height() && !found; ++y)
        for (int x = 0; x < image.width() && !found; ++x)
            found = image.pixelColor(x, y) == colour;
    EXPECT_TRUE(found);
    EXPECT_EQ(page.ReportChart->SeriesInOrder().size(), 3u);
}

}  // namespace
// The energy axis holds the first and last bar whole, and the same whether the chart was laid out
// when it was fitted or not: a Refresh or Zoom Out with nothing changed leaves it where it was.
TEST_F(PowerTabsTest, RefreshWithNothingChangedKeepsTheEnergyAxis)
{
    TFormChild& w = open(makeRecording(ThreeCurrents, 30, steady, 2));
    TPowerTabs& p = power();
    TPowerQualityChart& chart = *p.EnergyPage->Chart;
    const std::vector<double>& times = w.EnergySeries[0]->Times;
    ASSERT_GE(times.size(), 2u);
    const double halfBar = 0.35 / 24.0;
    const TAxisRange opened = chart.TimeRange();
    EXPECT_NEAR(opened.Low, times.front() - halfBar, 1e-7);
    EXPECT_NEAR(opened.High, times.back() + halfBar, 1e-7);
    layOut(chart);
    for (int round = 0; round < 2; ++round) {
        p.sbtnRefreshEnergyVoltage->click();
        chart.replot(QCustomPlot::rpImmediateRefresh);
        EXPECT_NEAR(chart.TimeRange().Low, opened.Low, 1e-7) << "refresh " << round;
        EXPECT_NEAR(chart.TimeRange().High, opened.High, 1e-7) << "refresh " << round;
    }
    p.sbtnRefreshPower->click();
    p.EnergyPage->ZoomOutItem->trigger();
    EXPECT_NEAR(chart.TimeRange().Low, opened.Low, 1e-7);
    EXPECT_NEAR(chart.TimeRange().High, opened.High, 1e-7);
}
