/*
 * Opens a recording window on a generated sample and drives its data list, duration and statistics
 * tabs with simulated mouse, key and menu actions, then checks the window fields that the tabs
 * share. open() comes first in each test, since it writes the samples, loads one and builds the
 * window; FindView then gives the tab objects. A tab has to be selected and its events processed
 * before it is grabbed. The screenshots that some tests save are not compared with anything.
 */
#include "common/SystemSettings.h"
#include "common/ui/ProgressWindow.h"
#include "logger/Varilogger.h"
#include "tests/support/TestContext.h"
#include "tests/viewer/ViewerFixtures.h"
#include "tools/samplegen/SampleRecordings.h"
#include "viewer/DataListModel.h"
#include "viewer/PowerQuality.h"
#include "viewer/PowerSeries.h"
#include "viewer/ValueTexts.h"
#include "viewer/ui/ChildHost.h"
#include "viewer/ui/CommentDialog.h"
#include "viewer/ui/DataListTab.h"
#include "viewer/ui/DurationTab.h"
#include "viewer/ui/GraphTab.h"
#include "viewer/ui/RecordingWindow.h"
#include "viewer/ui/StatisticsTab.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The data list, duration and statistics tabs of a recording window opened on a shipped sample.
class RecordingTabsTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The modal runner is static and would carry one test's lambda into the next, so it is
        // cleared here. The window is deleted by hand because a QPointer only watches its object
        // and never deletes it.
        TDlgComment::ModalRunner = nullptr;
        delete child;
    }

    // Builds a window on one sample, replacing any earlier one. The samples are written anew into
    // the test's own folder at each call. A failed load is reported with EXPECT_TRUE, since an
    // ASSERT cannot return from a function that has a result, so the test then goes on with the
    // recording as it stands.
    TFormChild& open(const char* file)
    {
        QDir(test.root.path()).mkdir(QStringLiteral("samples"));
        SampleRecordings::writeAll(test.path(QStringLiteral("samples")));
        auto r = std::make_unique<TVarilog>();
        EXPECT_TRUE(r->LoadFromFile(test.path(QStringLiteral("samples/") + QLatin1String(file))));
        delete child;
        child = new TFormChild(&host, r.release());
        child->resize(1280, 800);
        child->show();
        QApplication::processEvents();
        return *child;
    }

    static void save(QWidget* widget, const char* name)
    {
        const QString folder = QStringLiteral(QUORVANE_BINARY_DIR) + QStringLiteral("/screenshots");
        QDir().mkpath(folder);
        widget->grab().save(folder + QLatin1Char('/') + QLatin1String(name));
    }

    // Rows count from 1 here, as in the window's Marker1Row, while the model's indexes count from
    // 0: row 40 clicks index 39. The view is scrolled first, because a click on the rectangle of a
    // row outside the viewport would miss it.
    void clickRow(TDataListTab& list, int row, bool twice = false)
    {
        QTableView* view = list.DrawGridData;
        const QModelIndex index = view->model()->index(row - 1, 0);
        view->scrollTo(index);
        const QPoint at = view->visualRect(index).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        if (twice)
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    }

    TestContext test;
    TChildHost host;
    QPointer<TFormChild> child;
};

TEST_F(RecordingTabsTest, ARowClickMovesTheTimeGraphToTheRow)
{
    TFormChild& w = open("Sample Three Phase Voltage.vld");
    ASSERT_TRUE(w.SelectTab(ChildTab::DataList));
    TDataListTab& list = *w.FindView<TDataListTab>();
    TGraphTab& graph = *w.FindView<TGraphTab>();
    EXPECT_EQ(list.Model->GridRowCount(), 1009);
    QApplication::processEvents();
    save(w.TabPage(ChildTab::DataList), "datalist-three-phase.png");

    // The range 100 to 199 holds 100 readings and leaves out reading 0, which is row 1. The click
    // has to move the range to 0 to 99, keeping its width.
    w.FirstVisible = 100;
    w.LastVisible = 199;
    clickRow(list, 1);
    EXPECT_EQ(w.Marker1Row, 1);
    EXPECT_EQ(w.FirstVisible, 0);
    EXPECT_EQ(w.LastVisible, 99);
    EXPECT_EQ(graph.ScrollBarGraphX->value(), 50);  // 99 / 2 = 49.5, halves to even

    // A row inside the range only moves the marker.
    clickRow(list, 40);
    EXPECT_EQ(w.Marker1Row, 40);
    EXPECT_EQ(w.FirstVisible, 0);
    // The arrow keys select as the mouse does.
    QTest::keyClick(list.DrawGridData, Qt::Key_Down);
    EXPECT_EQ(w.Marker1Row, 41);
}

TEST_F(RecordingTabsTest, ChannelItemsHideTheirColumnsUntilTheNextRecalculation)
{
    TFormChild& w = open("Sample Three Phase Voltage.vld");
    TDataListTab& list = *w.FindView<TDataListTab>();
    EXPECT_EQ(list.tbiDataListChannel[1]->text(), QStringLiteral("Channel L2"));
    EXPECT_FALSE(list.tbiDataListChannel[3]->isVisible());
    // Channel columns come in threes from 3 + 3 * index: item 1 governs 6 to 8, column 9 starts
    // the third channel and column 12 the fourth, which this recording lacks. Column 21 belongs to
    // the phase-to-phase item.
    for (int c : {6, 7, 8, 21})
        EXPECT_FALSE(list.DrawGridData->isColumnHidden(c)) << c;
    EXPECT_TRUE(list.DrawGridData->isColumnHidden(12));
    EXPECT_GE(list.DrawGridData->columnWidth(21), 60);
    list.tbiDataListChannel[1]->trigger();
    for (int c : {6, 7, 8})
        EXPECT_TRUE(list.DrawGridData->isColumnHidden(c)) << c;
    EXPECT_FALSE(list.DrawGridData->isColumnHidden(9));
    list.tbiDataListPhaseToPhase->trigger();
    EXPECT_TRUE(list.DrawGridData->isColumnHidden(21));

    w.RecalculateAll(false);
    EXPECT_TRUE(list.tbiDataListChannel[1]->isChecked());
    EXPECT_FALSE(list.DrawGridData->isColumnHidden(7));
    EXPECT_FALSE(list.DrawGridData->isColumnHidden(21));
}

TEST_F(RecordingTabsTest, ADoubleClickCommentsTheRowsReading)
{
    TFormChild& w = open("Sample Single Phase Voltage.vld");
    ASSERT_TRUE(w.SelectTab(ChildTab::DataList));
    TDataListTab& list = *w.FindView<TDataListTab>();
    // Stands in for the dialog's modal loop, so it has to be set before the double click opens the
    // dialog. It returns Accepted itself and presses no button.
    TDlgComment::ModalRunner = [](TDlgComment& dlg) {
        dlg.EditComment->setText(QStringLiteral("breaker tripped"));
        return static_cast<int>(QDialog::Accepted);
    };
    clickRow(list, 5, true);
    EXPECT_EQ(w.Recording->Comments[5], QStringLiteral("breaker tripped"));
    EXPECT_EQ(list.Model->CellText(DataListColumns::Comments, 5), QStringLiteral("breaker tripped"));
    EXPECT_TRUE(w.Recording->Modified);
}

TEST_F(RecordingTabsTest, PowerAndEnergyColumnsShowTheWindowsSeries)
{
    TFormChild& w = open("Sample Three Phase Current.vld");
    TDataListTab& list = *w.FindView<TDataListTab>();
    const TVarilog& rec = *w.Recording;
    // The test does the power and energy calculation itself and stores the series in the window,
    // from which the data list takes its cells. The column widths are set again afterwards, so
    // that the columns of the new series are shown.
    const TPowerLists power = CalculatePower(rec, w.PowerVoltage);
    const std::array<QColor, 6> colours = PowerSeriesColours(test.settings);
    w.PowerSeries = BuildPowerSeries(rec, power, w.PowerFactorPercent, colours);
    TEnergySeriesSet energy = BuildEnergySeries(rec, CalculateEnergy(power, rec.GetIntervalSeconds()), power.Case,
                                                w.PowerFactorPercent, colours);
    w.EnergySeries = energy.Series;
    w.EnergyTotalSeries = energy.Total;
    ASSERT_TRUE(w.PowerSeries[2] && w.EnergyTotalSeries);
    list.SetDataListColumnWidths();
    list.Repaint();
    // Power takes columns 24 onwards and energy 30 onwards, one per slot, with the energy total in
    // 36. The three currents fill slots 0 to 2, so 27 and 33, the fourth slot's columns, stay
    // hidden.
    for (int c : {24, 25, 26, 30, 31, 32, 36})
        EXPECT_FALSE(list.DrawGridData->isColumnHidden(c)) << c;
    for (int c : {27, 33})
        EXPECT_TRUE(list.DrawGridData->isColumnHidden(c)) << c;
    // Column 25 is slot 1 and row 3 is reading 2, because row 0 is the heading.
    EXPECT_EQ(list.Model->CellText(25, 3), FormatValue(w.PowerSeries[1]->Values[2], QStringLiteral("0.00")));
    // Reading 6 of ten-minute readings opens the recording's second hour.
    ASSERT_GE(w.EnergyTotalSeries->Count(), 2);
    EXPECT_EQ(list.Model->CellText(36, 7), FormatValue(w.EnergyTotalSeries->Values[1], QStringLiteral("0.00")));
    ASSERT_TRUE(w.SelectTab(ChildTab::DataList));
    list.DrawGridData->horizontalScrollBar()->setValue(list.DrawGridData->horizontalScrollBar()->maximum());
    QApplication::processEvents();
    save(w.TabPage(ChildTab::DataList), "datalist-three-phase-current.png");
}

TEST_F(RecordingTabsTest, DurationGridAndItsHideItem)
{
    TFormChild& w = open("Sample Single Phase Voltage.vld");
    TDurationTab& durations = *w.FindView<TDurationTab>();
    EXPECT_EQ(durations.tbiDurationIgnoreZeroValues->text(), QStringLiteral("Hide voltages with zero duration"));
    EXPECT_TRUE(durations.tbiDurationIgnoreZeroValues->isChecked());
    EXPECT_EQ(durations.Cell(0, 0), QStringLiteral("Channel"));
    EXPECT_EQ(durations.Cell(4, 0), QStringLiteral("Percent Duration < V"));
    // RowCount() includes the heading row, so the last data row is shown - 1, where the running
    // percentage has reached 100.
    const int shown = durations.RowCount();
    ASSERT_GT(shown, 1);
    EXPECT_EQ(durations.Cell(4, shown - 1), QStringLiteral("100.0%"));
    EXPECT_EQ(durations.sgrdDuration->columnWidth(5), 175);

    durations.tbiDurationIgnoreZeroValues->trigger();
    EXPECT_FALSE(w.HideZeroDurations);
    // With nothing hidden there is a row for each whole value from 0 to FullScale, which is
    // FullScale + 1 rows, and the heading makes one more.
    EXPECT_EQ(durations.RowCount(), w.Recording->FullScale + 2);
    ASSERT_TRUE(w.SelectTab(ChildTab::Duration));
    QApplication::processEvents();
    save(w.TabPage(ChildTab::Duration), "duration-single-phase.png");
}

TEST_F(RecordingTabsTest, StatisticsTabPaintsZoomsAndScrolls)
{
    TFormChild& w = open("Sample Three Phase Voltage.vld");
    ASSERT_TRUE(w.SelectTab(ChildTab::DataStatistics));
    TStatisticsTab& stats = *w.FindView<TStatisticsTab>();
    QApplication::processEvents();
    const QImage& picture = stats.RenderStatistics();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), stats.PaintBoxStats->size());
    EXPECT_GT(w.StatsMargins.Left, 0);
    EXPECT_EQ(w.StatsMargins.Bottom, 3 * w.StatsMargins.Top);
    EXPECT_EQ(w.StatsLow % 10, 0);
    EXPECT_EQ(w.StatsHigh % 10, 0);
    EXPECT_LT(w.StatsLow, w.StatsHigh);
    EXPECT_TRUE(stats.lblStatsNominalVariance->text().startsWith(QStringLiteral("Readings within +/-10% of 230V, L1: ")))
        << stats.lblStatsNominalVariance->text().toStdString();
    EXPECT_EQ(stats.tbiStatsChannel[0]->text(), QStringLiteral("Channel L1avg"));
    // twStats is not open yet, so isVisible() would be false whatever the box's own state.
    // isVisibleTo() asks whether it would show once its window did.
    EXPECT_FALSE(stats.cboStatsChannel->isVisibleTo(stats.twStats));

    stats.tbiDisplayStatsClick();
    EXPECT_TRUE(stats.twStats->isVisible());
    EXPECT_TRUE(stats.tbiShowStatistics->isChecked());
    // The cross-hair follows the mouse over the plot.
    QTest::mouseMove(stats.PaintBoxStats, QPoint(stats.PaintBoxStats->width() / 2, stats.PaintBoxStats->height() / 2));
    EXPECT_EQ(w.StatsCursorX, stats.PaintBoxStats->width() / 2);
    QApplication::processEvents();
    save(w.TabPage(ChildTab::DataStatistics), "statistics-three-phase.png");
    save(stats.twStats, "statistics-window.png");

    // The scrollers move the ends by the zoom step and never cross them.
    const int low = w.StatsLow, high = w.StatsHigh;
    // Each click moves an end by 5 and unticks the scale item, as the range is no longer the
    // fitted one.
    stats.StatsScrollerLow->Up->click();
    EXPECT_EQ(w.StatsLow, low + 5);
    EXPECT_FALSE(w.tbiStatsScaleGraph->isChecked());
    // A hundred steps of 5 would take the upper end down by 500; it stops one step above the lower
    // end instead. Two clicks up then give 5 + 5 + 5 = 15.
    for (int i = 0; i < 100; ++i)
        stats.StatsScrollerHigh->Down->click();
    EXPECT_EQ(w.StatsHigh, w.StatsLow + 5);
    stats.StatsScrollerHigh->Up->click();
    stats.StatsScrollerHigh->Up->click();
    EXPECT_EQ(w.StatsHigh, w.StatsLow + 15);
    w.tbiStatsScaleGraph->trigger();
    EXPECT_EQ(w.StatsLow, low);
    EXPECT_EQ(w.StatsHigh, high);
    EXPECT_TRUE(w.tbiStatsScaleGraph->isChecked());

    // Channel items switch their bars.
    stats.tbiStatsChannel[1]->trigger();
    EXPECT_FALSE(w.StatsChannel[1]);
}

TEST_F(RecordingTabsTest, StatisticsCrossHairFreezesOnAClickAndWaitsForTheProgressWindow)
{
    TFormChild& w = open("Sample Single Phase Voltage.vld");
    ASSERT_TRUE(w.SelectTab(ChildTab::DataStatistics));
    TStatisticsTab& stats = *w.FindView<TStatisticsTab>();
    QApplication::processEvents();
    QWidget* box = stats.PaintBoxStats;
    const QPoint middle(box->width() / 2, box->height() / 2);
    QTest::mouseMove(box, middle);
    QTest::mouseClick(box, Qt::LeftButton, {}, middle);
    EXPECT_TRUE(w.StatsCrossHairFrozen);
    QTest::mouseMove(box, middle + QPoint(40, 10));
    EXPECT_EQ(w.StatsCursorX, middle.x());  // held where it was clicked
    // A position outside the plot (the window was resized, say) lets it go again.
    w.StatsCursorX = 2;
    w.StatsCursorY = 2;
    stats.RenderStatistics();
    EXPECT_FALSE(w.StatsCrossHairFrozen);

    // A copy, not a reference: RenderStatistics() returns a reference, and comparing the picture
    // with itself would prove nothing.
    const QImage before = stats.RenderStatistics();
    TStatusForm progress;
    // While StatusForm points to a visible progress window, rendering returns the old picture and
    // only notes that a repaint is due. Channel 0 is switched off before rendering so that a fresh
    // picture would differ. StatusForm has to be cleared before progress leaves scope, or it would
    // point to a dead window.
    StatusForm = &progress;
    progress.show();
    w.StatsChannel[0] = false;
    EXPECT_EQ(stats.RenderStatistics(), before);  // the previous picture stays
    EXPECT_TRUE(w.StatsRepaintPending);
    progress.hide();
    StatusForm = nullptr;
    EXPECT_NE(stats.RenderStatistics(), before);
}

TEST_F(RecordingTabsTest, SixChannelRecordingChoosesBetweenCurrentAndVoltageStatistics)
{
    TFormChild& w = open("Sample Six Channel.vld");
    TStatisticsTab& stats = *w.FindView<TStatisticsTab>();
    ASSERT_EQ(stats.cboStatsChannel->count(), 2);
    EXPECT_TRUE(stats.lblStatsNominalVariance->text().contains(QStringLiteral("A, A1: ")))
        << stats.lblStatsNominalVariance->text().toStdString();
    // Current comes first in the box, so the first scale is in amperes. Its upper end is kept to
    // show that choosing the voltages fits the scale anew.
    const int currentHigh = w.StatsHigh;
    stats.cboStatsChannel->setCurrentIndex(1);
    stats.cboStatsChannelChange();
    EXPECT_TRUE(w.StatsVoltageChosen);
    EXPECT_TRUE(w.PaintEnabled);
    EXPECT_TRUE(stats.lblStatsNominalVariance->text().contains(QStringLiteral("V, L1: ")))
        << stats.lblStatsNominalVariance->text().toStdString();
    EXPECT_NE(w.StatsHigh, currentHigh);
    ASSERT_TRUE(w.SelectTab(ChildTab::DataStatistics));
    QApplication::processEvents();
    EXPECT_FALSE(stats.RenderStatistics().isNull());
}

}  // namespace
