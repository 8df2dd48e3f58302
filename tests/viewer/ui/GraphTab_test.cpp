#include "viewer/ui/GraphTab.h"

#include "common/SystemSettings.h"
#include "common/ui/ProgressWindow.h"
#include "logger/Varilogger.h"
#include "tests/support/TestContext.h"
#include "tests/viewer/ViewerFixtures.h"
#include "tools/samplegen/SampleRecordings.h"
#include "viewer/TimeGraphPainter.h"
#include "viewer/ui/ChannelSelectionDialog.h"
#include "viewer/ui/ChildHost.h"
#include "viewer/ui/DataAnalysisTab.h"
#include "viewer/ui/GoToDateTimeDialog.h"
#include "viewer/ui/RecordingWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Owns one recording window at a time and offers ways to fill it, find its tabs and work out where
// to click.
class GraphTabTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The runners are static and may refer to locals of a finished test. Left in place, they
        // would be called by the next test that opens the dialog.
        TfrmGraphGoToDateTime::ModalRunner = nullptr;
        TfrmVLChannelSelection::ModalRunner = nullptr;
        // Goes before the host it was built with. If the test has already deleted the window, the
        // QPointer is null and this does nothing.
        delete child;
    }

    // Opens a shipped sample recording in a window of a fixed size and paints its graph once.
    TGraphTab& open(const char* file)
    {
        QDir(test.root.path()).mkdir(QStringLiteral("samples"));
        SampleRecordings::writeAll(test.path(QStringLiteral("samples")));
        auto r = std::make_unique<TVarilog>();
        // A function that returns a reference cannot use a fatal ASSERT, so a failed load is
        // reported and the test goes on.
        EXPECT_TRUE(r->LoadFromFile(test.path(QStringLiteral("samples/") + QLatin1String(file))));
        return open(std::move(r));
    }

    // Shows the recording in a new window and returns its graph tab, already painted. The
    // reference is good until the next open() or until the window is deleted.
    TGraphTab& open(std::unique_ptr<TVarilog> r)
    {
        // Lets one test open several recordings in turn; tabs of the earlier window go with it.
        delete child;
        // The recording is released to the window, so the caller must not delete it.
        child = new TFormChild(&host, r.release());
        // A fixed size keeps the pixel positions the same from run to run.
        child->resize(1280, 800);
        child->show();
        QApplication::processEvents();
        TGraphTab* tab = nullptr;
        for (const auto& view : child->Views())
            tab = tab ? tab : dynamic_cast<TGraphTab*>(view.get());
        EXPECT_TRUE(tab);
        // Paints at once, which also sets the margins that xOf and yOf read.
        tab->RenderGraph();
        return *tab;
    }

    // Finds the tab among the window's views. Having no reference to return when there is none, it
    // throws, which the test framework reports as a failure.
    TDataAnalysisTab& analysis()
    {
        for (const auto& view : child->Views()) {
            if (auto* tab = dynamic_cast<TDataAnalysisTab*>(view.get()))
                return *tab;
        }
        throw std::runtime_error("no data analysis tab");
    }

    // The x of reading i on the last screen paint.
    int xOf(const TGraphTab& tab, int i) const
    {
        // The plot's width is what the two side margins leave over.
        const int w = tab.PaintBoxGraph->width() - child->Margins.Left - child->Margins.Right;
        // Maps the first visible reading to the left edge of the plot and the last to its right
        // edge. With readings 0 to 1007 across 1000 pixels, reading 499 lies 499 * 1000 / 1007 =
        // 495.5, rounded to 496, from the left margin. It needs at least two visible readings, or
        // the divisor is zero.
        return child->Margins.Left
               + static_cast<int>(std::nearbyint((i - child->FirstVisible) * static_cast<double>(w)
                                                 / (child->LastVisible - child->FirstVisible)));
    }
    int yOf(const TGraphTab& tab, int value) const
    {
        const int h = tab.PaintBoxGraph->height() - child->Margins.Top - child->Margins.Bottom;
        // Pixels count downwards and values upwards, so the distance is taken from the top of the
        // range. With 200 to 250 shown over 500 pixels, 240 lies 10 * 500 / 50 = 100 below the top
        // margin. The range must not be empty.
        return child->Margins.Top + static_cast<int>((child->GraphHigh - value) * static_cast<double>(h)
                                                      / (child->GraphHigh - child->GraphLow));
    }

    TestContext test;
    TChildHost host;
    // A QPointer clears itself when the window dies but does not delete it, so open() and TearDown
    // do that.
    QPointer<TFormChild> child;
};

TEST_F(GraphTabTest, PaintsTheSampleRecordingAndKeepsItsMargins)
{
    TGraphTab& tab = open("Sample Three Phase Voltage.vld");
    // Returns a reference to the tab's picture, which a later paint can change.
    const QImage& picture = tab.RenderGraph();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), tab.PaintBoxGraph->size());
    EXPECT_GT(child->Margins.Left, 0);
    EXPECT_GT(child->Margins.Right, child->Margins.Left);
    EXPECT_EQ(child->Margins.Bottom, 2 * child->Margins.Top);
    // The plot's background is white, the margins the graph's own blue-white.
    EXPECT_EQ(QColor(picture.pixel(1, picture.height() / 2)), TimeGraphBackground());
    // The bar counts rows, and the sample has 1008 readings.
    EXPECT_EQ(tab.ScrollBarGraphX->maximum(), 1008);
    EXPECT_EQ(tab.ScrollBarGraphX->value(), 504);  // 1007 / 2 = 503.5, halves to even
    const QString folder = QStringLiteral(QUORVANE_BINARY_DIR) + QStringLiteral("/screenshots");
    QDir().mkpath(folder);
    picture.save(folder + QStringLiteral("/timegraph-three-phase.png"));

    // A report paint leaves the screen margins alone.
    const TGraphMargins screen = child->Margins;
    QImage report(900, 500, QImage::Format_RGB32);
    QPainter p(&report);
    // The report's margins are measured with its own painter's font and passed in. Storing them in
    // the window would shift the mouse positions on the screen, which are worked out from
    // child->Margins.
    DrawTimeGraph(p, 900, 500, ReportGraphMargins(p.fontMetrics(), child->Recording->FullScale), true, *child,
                  *child->Recording, TimeGraphStyleFrom(test.settings));
    EXPECT_EQ(child->Margins.Left, screen.Left);
    EXPECT_EQ(child->Margins.Right, screen.Right);
}

TEST_F(GraphTabTest, WhileTheProgressWindowShowsThePaintWaits)
{
    TGraphTab& tab = open("Sample Single Phase Voltage.vld");
    // This has to be a copy. A reference would follow the tab's picture and compare equal to
    // itself after any paint.
    const QImage before = tab.RenderGraph();
    TStatusForm progress;
    // The tab finds the progress window through this global pointer, which has to be cleared
    // before the local form goes out of scope.
    StatusForm = &progress;
    progress.show();
    // Changes something that can be seen, so a paint that did take place would give a different
    // picture.
    child->ShowMarker1 = false;
    EXPECT_EQ(tab.RenderGraph(), before);  // the previous picture stays
    // The paint is put off, not dropped: the flag records that one is still due.
    EXPECT_TRUE(child->GraphRepaintPending);
    progress.hide();
    StatusForm = nullptr;
    EXPECT_NE(tab.RenderGraph(), before);
}

TEST_F(GraphTabTest, CrossCursorClicksMoveTheMarkers)
{
    TGraphTab& tab = open("Sample Single Phase Voltage.vld");
    const int y = tab.PaintBoxGraph->height() / 2;
    QTest::mouseClick(tab.PaintBoxGraph, Qt::LeftButton, {}, QPoint(xOf(tab, 99), y));
    // Reading 99 is row 100, as rows count from 1.
    EXPECT_EQ(child->Marker1Row, 100);
    QTest::mouseClick(tab.PaintBoxGraph, Qt::RightButton, {}, QPoint(xOf(tab, 499), y));
    EXPECT_EQ(child->Marker2Row, 500);
    // The right button moves marker 2 and must leave marker 1 where it was.
    EXPECT_EQ(child->Marker1Row, 100);
    // The markers are 500 - 100 = 400 readings apart, which is 240000 s or 66 hours 40 minutes.
    EXPECT_TRUE(tab.lblMarkerDateTime->text().contains(QStringLiteral("66:40:00")));  // 400 readings of 600 s
    EXPECT_TRUE(tab.ValueLabels[1]->text().startsWith(QStringLiteral("<b>L1avg</b><br>")));

    // Just right of the left edge: the first visible reading, never below row 1.
    child->FirstVisible = 0;
    child->LastVisible = 99;
    // The range was set by hand, so the tab has to paint again before a click is judged against
    // it.
    tab.RenderGraph();
    // One pixel into the plot is much less than one of these hundred readings, so the click
    // belongs to reading 0, row 1.
    QTest::mouseClick(tab.PaintBoxGraph, Qt::LeftButton, {}, QPoint(child->Margins.Left + 1, y));
    EXPECT_EQ(child->Marker1Row, 1);
    // The left margin does nothing.
    QTest::mouseClick(tab.PaintBoxGraph, Qt::LeftButton, {}, QPoint(child->Margins.Left - 3, y));
    EXPECT_EQ(child->Marker1Row, 1);
}

TEST_F(GraphTabTest, ZoomInAndOutAboutTheClickedReading)
{
    TGraphTab& tab = open("Sample Single Phase Voltage.vld");
    const int y = tab.PaintBoxGraph->height() / 2;
    tab.tbiZoomIn->trigger();
    EXPECT_EQ(tab.Mode(), TGraphTab::MouseMode::ZoomIn);
    EXPECT_FALSE(tab.tbiCrossCursor->isChecked());
    QTest::mouseClick(tab.PaintBoxGraph, Qt::LeftButton, {}, QPoint(xOf(tab, 499), y));
    // w = 1007: h = Round(Round(503.5) / 2) = 252 about row 500.
    EXPECT_EQ(child->FirstVisible, 248);
    // 500 - 252 = 248 and 500 + 252 = 752.
    EXPECT_EQ(child->LastVisible, 752);
    // The scroll bar stands at the middle of the visible range.
    EXPECT_EQ(tab.ScrollBarGraphX->value(), 500);
    // The right button zooms out in Zoom In mode: twice 504 is not wider than the recording, so
    // the range doubles about row 500 and is cut at the start.
    QTest::mouseClick(tab.PaintBoxGraph, Qt::RightButton, {}, QPoint(xOf(tab, 499), y));
    EXPECT_EQ(child->FirstVisible, 0);
    // The doubled range would run from 500 - 504 = -4 to 1004. Its start is cut to 0 and its end
    // stays, so the range is not moved along to keep its width.
    EXPECT_EQ(child->LastVisible, 1004);

    tab.tbiZoomOut->trigger();
    // xOf uses the current range, so this hits the same reading although the graph is now zoomed
    // out.
    QTest::mouseClick(tab.PaintBoxGraph, Qt::LeftButton, {}, QPoint(xOf(tab, 499), y));
    EXPECT_EQ(child->FirstVisible, 0);
    // Twice the 1004 now visible is more than the recording holds, so the whole of it is shown.
    EXPECT_EQ(child->LastVisible, 1007);

    // The scroll bar re-centres the visible range.
    tab.tbiZoomIn->trigger();
    QTest::mouseClick(tab.PaintBoxGraph, Qt::LeftButton, {}, QPoint(xOf(tab, 499), y));
    tab.ScrollBarGraphX->setValue(900);
    EXPECT_EQ(child->LastVisible, 1007);
    // Centred on 900 the range would end at 900 + 252 = 1152. Here it is moved back, not cut, to
    // 503 to 1007, and keeps its width of 504.
    EXPECT_EQ(child->LastVisible - child->FirstVisible, 504);
}

TEST_F(GraphTabTest, ToleranceLinesAreDraggedInTheRightMargin)
{
    TGraphTab& tab = open("Sample Single Phase Voltage.vld");
    // The middle of the right margin, outside the plot, where a click would move a marker instead.
    const int x = tab.PaintBoxGraph->width() - child->Margins.Right / 2;
    const int upper = child->UpperTolerance;
    // Pressing at the height of the line takes hold of it; the moves that follow drag it until the
    // button is released.
    QTest::mousePress(tab.PaintBoxGraph, Qt::LeftButton, {}, QPoint(x, yOf(tab, upper)));
    EXPECT_TRUE(child->DraggingUpper);
    // Up on the screen is a smaller y and a higher value.
    QTest::mouseMove(tab.PaintBoxGraph, QPoint(x, yOf(tab, upper) - 40));
    EXPECT_GT(child->UpperTolerance, upper);
    // Below the lower line it stops one above it.
    QTest::mouseMove(tab.PaintBoxGraph, QPoint(x, tab.PaintBoxGraph->height() - child->Margins.Bottom - 1));
    EXPECT_EQ(child->UpperTolerance, child->LowerTolerance + 1);
    QTest::mouseRelease(tab.PaintBoxGraph, Qt::LeftButton, {}, QPoint(x, 50));
    EXPECT_FALSE(child->DraggingUpper);

    // With the tolerance hidden the margin grabs nothing.
    tab.tbiShowTolerance->trigger();
    EXPECT_FALSE(child->ShowTolerance);
    // Pressed exactly at the lower line's height, so the hidden tolerance is the reason nothing is
    // grabbed.
    QTest::mousePress(tab.PaintBoxGraph, Qt::LeftButton, {}, QPoint(x, yOf(tab, child->LowerTolerance)));
    EXPECT_FALSE(child->DraggingLower);
}

TEST_F(GraphTabTest, SpinButtonsMoveTheVerticalRange)
{
    TGraphTab& tab = open("Sample Single Phase Voltage.vld");
    // Automatic scaling is switched on first, so that the click below can be seen to switch it
    // off.
    child->tbiScaleGraph->setChecked(true);
    const int high = child->GraphHigh;
    const int step = child->HighZoomStep;
    tab.SBHighVoltage->Up->click();
    // A step moves the upper end by HighZoomStep, but not past the recording's full scale.
    EXPECT_EQ(child->GraphHigh, std::min(high + step, child->Recording->FullScale));
    EXPECT_FALSE(child->tbiScaleGraph->isChecked());
    for (int i = 0; i < 300; ++i)
        tab.SBLowVoltage->Down->click();
    // 300 clicks are enough to run into the stop, which for the lower end is -10.
    EXPECT_EQ(child->GraphLow, -10);
    for (int i = 0; i < 300; ++i)
        tab.SBHighVoltage->Down->click();
    // The upper end has a stop of its own at 5. Keeping 10 above the lower end at -10 would have
    // allowed 0.
    EXPECT_EQ(child->GraphHigh, 5);
    tab.SBLowVoltage->Up->click();
    tab.SBLowVoltage->Up->click();
    tab.SBLowVoltage->Up->click();
    EXPECT_EQ(child->GraphLow, -5);  // 5 - 10: the range stays 10 wide

    child->tbiScaleGraph->trigger();
    EXPECT_TRUE(child->tbiScaleGraph->isChecked());
    // Automatic scaling chooses its own range again and does not start below zero, although the
    // buttons could go to -10.
    EXPECT_GE(child->GraphLow, 0);
}

TEST_F(GraphTabTest, PhaseViewsSwitchTheTraces)
{
    TGraphTab& tab = open("Sample Three Phase Voltage.vld");
    ASSERT_TRUE(tab.tbiGraphPhaseToPhase->isVisible() || tab.tbiGraphPhaseToPhase->isEnabled());
    tab.TraceItems[0][0]->trigger();  // L1min on
    EXPECT_TRUE(child->ShowMin[0]);
    tab.tbiGraphPhaseToPhase->trigger();
    EXPECT_TRUE(child->Recording->ChannelSettings.LineToLineView);
    EXPECT_TRUE(tab.tbiGraphPhaseToPhase->isChecked());
    EXPECT_FALSE(tab.tbiGraphPhaseToNeutral->isChecked());
    // The min trace is switched off, not merely covered: back in the phase-to-neutral view its
    // item is still unchecked.
    EXPECT_FALSE(child->ShowMin[0]);
    EXPECT_FALSE(tab.TraceItems[0][0]->isEnabled());
    // The nominal voltage follows the view, 415 between phases and 230 from phase to neutral.
    EXPECT_EQ(child->Nominal, 415);

    tab.tbiGraphPhaseToNeutral->trigger();
    EXPECT_FALSE(child->Recording->ChannelSettings.LineToLineView);
    EXPECT_TRUE(tab.TraceItems[0][0]->isEnabled());
    EXPECT_FALSE(tab.TraceItems[0][0]->isChecked());
    EXPECT_EQ(child->Nominal, 230);

    // A dragged line gives way to the defaults of the view entered, as the nominals are in use.
    tab.RenderGraph();
    const int x = tab.PaintBoxGraph->width() - child->Margins.Right / 2;
    // The upper tolerance is at 240 here, so pressing at that height takes hold of it.
    QTest::mousePress(tab.PaintBoxGraph, Qt::LeftButton, {}, QPoint(x, yOf(tab, 240)));
    QTest::mouseMove(tab.PaintBoxGraph, QPoint(x, yOf(tab, 240) - 30));
    QTest::mouseRelease(tab.PaintBoxGraph, Qt::LeftButton, {}, QPoint(x, yOf(tab, 240) - 30));
    EXPECT_GT(child->UpperTolerance, 240);
    tab.tbiGraphPhaseToPhase->trigger();
    // The defaults of this view lie 15 either side of its nominal: 415 + 15 = 430 and 415 - 15 =
    // 400.
    EXPECT_EQ(child->UpperTolerance, 430);
    EXPECT_EQ(child->LowerTolerance, 400);
    tab.tbiGraphPhaseToNeutral->trigger();
    // Back at the default, not at the dragged value: a change of view discards the drag.
    EXPECT_EQ(child->UpperTolerance, 240);
}

TEST_F(GraphTabTest, PhaseSwitchesWithoutLineToLineChannelsOnlyMoveTheChecks)
{
    TGraphTab& tab = open("Sample Single Phase Voltage.vld");
    EXPECT_FALSE(tab.tbiGraphPhaseToPhase->isEnabled());
    // The slot is called directly because the command is disabled for a recording without
    // line-to-line channels.
    tab.tbiGraphPhaseToPhaseClick();
    EXPECT_TRUE(tab.tbiGraphPhaseToPhase->isChecked());
    EXPECT_FALSE(child->Recording->ChannelSettings.LineToLineView);
}

TEST_F(GraphTabTest, GoToDateTimeMovesMarkerOneAndTheRange)
{
    TGraphTab& tab = open("Sample Single Phase Voltage.vld");
    tab.tbiZoomIn->trigger();
    // Zooming in first makes room to move: a range showing the whole recording could not be
    // centred on row 600.
    QTest::mouseClick(tab.PaintBoxGraph, Qt::LeftButton, {}, QPoint(xOf(tab, 100), 100));
    int opened = -1;
    // Runs in place of the modal dialog. It acts as the user, and the value it returns is taken as
    // the button pressed.
    TfrmGraphGoToDateTime::ModalRunner = [&opened](TfrmGraphGoToDateTime& d) {
        opened = d.Position();
        EXPECT_EQ(d.tbarSelectedDate->maximum(), 1008);
        d.SetPosition(600);
        EXPECT_FALSE(d.lblSelectedDate->text().isEmpty());
        return int(QDialog::Accepted);
    };
    tab.tbiGraphGoToDateTime->trigger();
    // The dialog opens one below the marker's row, while the position accepted becomes the row as
    // it is: 600 gives row 600.
    EXPECT_EQ(opened, 335);  // marker 1 on row 336
    EXPECT_EQ(child->Marker1Row, 600);
    EXPECT_EQ((child->FirstVisible + child->LastVisible) / 2, 600);

    // Moves the position and then cancels, so marker 1 has to stay on row 600.
    TfrmGraphGoToDateTime::ModalRunner = [](TfrmGraphGoToDateTime& d) {
        d.SetPosition(10);
        return int(QDialog::Rejected);
    };
    tab.tbiGraphGoToDateTime->trigger();
    EXPECT_EQ(child->Marker1Row, 600);
}

TEST_F(GraphTabTest, ChannelSelectionSwitchesTracesThroughTheirItems)
{
    TGraphTab& tab = open("Sample Three Phase Voltage.vld");
    // These checks run inside the click at the end of the test, while the dialog is in use.
    TfrmVLChannelSelection::ModalRunner = [&](TfrmVLChannelSelection& d) {
        // One column holds the names and one the ticks. A channel takes five rows, so the channel
        // headings stand in rows 1, 6 and 11.
        EXPECT_EQ(d.ChannelStringGrid->columnCount(), 2);
        EXPECT_EQ(d.ChannelStringGrid->item(0, 0)->text(), QStringLiteral("Channel Settings"));
        EXPECT_EQ(d.ChannelStringGrid->item(1, 0)->text(), QStringLiteral("Channel L1"));
        EXPECT_EQ(d.ChannelStringGrid->item(2, 0)->text(), QStringLiteral("L1max"));
        EXPECT_EQ(d.ChannelStringGrid->item(6, 0)->text(), QStringLiteral("Channel L2"));
        EXPECT_EQ(d.ChannelStringGrid->item(11, 0)->text(), QStringLiteral("Channel L3"));
        EXPECT_DOUBLE_EQ(d.windowOpacity() * 255, 180);

        // The dialog's buttons and ticks act on the window at once, without waiting for OK. This
        // one switches on the min and max of all three slots.
        d.ElPopupButton1->click();
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_TRUE(child->ShowMin[k] && child->ShowMax[k]);
        d.ChannelStringGrid->item(2, 1)->setCheckState(Qt::Unchecked);  // L1max off
        EXPECT_FALSE(child->ShowMax[0]);
        // The menu item has to follow as well, so that menu and dialog do not disagree.
        EXPECT_FALSE(tab.TraceItems[0][2]->isChecked());
        // Leaves the averages alone switched on.
        d.ElPopupButton2->click();
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_TRUE(!child->ShowMin[k] && child->ShowAvg[k] && !child->ShowMax[k]);
        d.btnOK->click();
        return d.result();
    };
    tab.tbsChannelSelect->click();
}

TEST_F(GraphTabTest, ChannelSelectionShowsEverySlotOfASixChannelLoggerWithoutScrolling)
{
    TGraphTab& tab = open("Sample Six Channel.vld");
    // The checks sit in the runner, so this flag proves that it was called.
    bool ran = false;
    TfrmVLChannelSelection::ModalRunner = [&](TfrmVLChannelSelection& d) {
        // The cell rectangles are not final until the dialog has been shown and laid out.
        d.show();
        QApplication::processEvents();
        QTableWidget* grid = d.ChannelStringGrid;
        EXPECT_EQ(grid->columnCount(), 4);
        // Item rectangles are given relative to the viewport, so one that lies inside it can be
        // seen without scrolling.
        const QRect visible = grid->viewport()->rect();
        for (int r = 0; r < grid->rowCount(); ++r) {
            for (int c = 0; c < grid->columnCount(); ++c) {
                // Cells that were not filled have no item and are passed over.
                if (QTableWidgetItem* item = grid->item(r, c)) {
                    EXPECT_TRUE(visible.contains(grid->visualItemRect(item))) << item->text().toStdString();
                }
            }
        }
        EXPECT_EQ(grid->item(11, 2)->text(), QStringLiteral("Channel L3"));
        // Return closes the window, even from one of the two switching buttons.
        d.ElPopupButton1->setFocus();
        QTest::keyClick(d.ElPopupButton1, Qt::Key_Return);
        EXPECT_EQ(d.result(), int(QDialog::Accepted));
        // The focused button would have switched the maxes on. L1max still being off shows that
        // Return closed the dialog without pressing it.
        EXPECT_FALSE(child->ShowMax[0]);
        ran = true;
        return d.result();
    };
    tab.tbsChannelSelect->click();
    EXPECT_TRUE(ran);
}

TEST_F(GraphTabTest, EmptyAndSingleReadingRecordingsDivideByNothing)
{
    // No reading and a single reading both leave a visible range of zero width, by which the mouse
    // positions and the zoom would be divided.
    for (int readings : {0, 1}) {
        SCOPED_TRACE(readings);
        TGraphTab& tab = open(ViewerFixtures::makeRecording(ViewerFixtures::SingleVoltage, readings));
        EXPECT_EQ(tab.tbiGraphGoToDateTime->isEnabled(), readings > 0);
        const int y = tab.PaintBoxGraph->height() / 2;
        // Taken from the widget's width, because xOf itself divides by the visible range.
        const int x = tab.PaintBoxGraph->width() / 3;
        QTest::mouseClick(tab.PaintBoxGraph, Qt::LeftButton, {}, QPoint(x, y));
        tab.tbiZoomIn->trigger();
        QTest::mouseClick(tab.PaintBoxGraph, Qt::LeftButton, {}, QPoint(x, y));
        tab.tbiZoomOut->trigger();
        QTest::mouseClick(tab.PaintBoxGraph, Qt::LeftButton, {}, QPoint(x, y));
        EXPECT_EQ(child->FirstVisible, 0);
        // The limit is 0 in both cases: max(-1, 0) for no reading and max(0, 0) for one.
        EXPECT_LE(child->LastVisible, std::max(readings - 1, 0));
        // With both ends equal the height per volt has a zero divisor too, so the press in the
        // right margin must find no line to grab.
        child->GraphHigh = child->GraphLow;  // an empty value range
        QTest::mousePress(tab.PaintBoxGraph, Qt::LeftButton, {}, QPoint(tab.PaintBoxGraph->width() - 5, y));
        EXPECT_FALSE(child->DraggingUpper || child->DraggingLower);
        // Nothing is compared after these two calls; they have to come back with an empty range in
        // place.
        tab.RenderGraph();
        tab.UpdateMarkerReadout();
    }
}

TEST_F(GraphTabTest, GraphInformationWindow)
{
    TGraphTab& tab = open("Sample Six Channel.vld");
    EXPECT_EQ(tab.twGraphInfo1->width(), 697);
    EXPECT_EQ(tab.cboMarkerDisplay->count(), 2);
    tab.tbiDisplayGraphInfo->trigger();
    EXPECT_TRUE(tab.twGraphInfo1->isVisible());
    EXPECT_TRUE(tab.tbiShowGraphInformation->isChecked());
    tab.cboMarkerDisplay->setCurrentIndex(1);
    EXPECT_TRUE(tab.ValueLabels[1]->text().startsWith(QStringLiteral("<b>")));
    // Closed through the window itself and not its command, so the command's tick has to follow.
    tab.twGraphInfo1->close();
    EXPECT_FALSE(tab.tbiDisplayGraphInfo->isChecked());
}

TEST_F(GraphTabTest, ClosingTheWindowWhileTheGraphInformationShowsFreesItCleanly)
{
    TGraphTab& tab = open("Sample Three Phase Voltage.vld");
    tab.tbiDisplayGraphInfo->trigger();
    // Clears itself when the widget is destroyed, so a null pointer after the delete shows that
    // the information window went too.
    QPointer<QWidget> info = tab.twGraphInfo1;
    ASSERT_TRUE(info && info->isVisible());
    delete child;  // the tool window is hidden on the way out, after the view has gone
    EXPECT_FALSE(info);
}

TEST_F(GraphTabTest, DataAnalysisTabAndClipboard)
{
    open("Sample Voltage and Current.vld");
    TDataAnalysisTab& data = analysis();
    // Fatal, since the cells read below are dereferenced and a missing one is null.
    ASSERT_GT(data.StatsStringGrid->rowCount(), 10);
    EXPECT_EQ(data.StatsStringGrid->item(0, 0)->text(), QStringLiteral("Data Analysis"));
    EXPECT_EQ(data.StatsStringGrid->item(2, 1)->text(), QStringLiteral("1008"));
    EXPECT_TRUE(data.StatsStringGrid->item(4, 0)->font().bold());
    data.tbiCopyDataAnalysis->trigger();
    // The copied text starts with the first cell, and a tab separates it from the next.
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral("Data Analysis\t")));
    EXPECT_TRUE(data.panIgnoreGraphValuesAtStart->isHidden());
}

TEST_F(GraphTabTest, HideFirstReadingsShowsItsPanelAndCountsFewerReadings)
{
    // Both settings are in place before the window opens, as nothing refreshes the tab before the
    // checks.
    test.settings.IgnoreGraphValuesAtStart = true;
    test.settings.IgnoreGraphValuesAtStartCount = 3;
    open("Sample Single Phase Voltage.vld");
    TDataAnalysisTab& data = analysis();
    // isHidden() asks whether the panel itself was hidden. isVisible() would also be false merely
    // because another tab is in front.
    EXPECT_FALSE(data.panIgnoreGraphValuesAtStart->isHidden());
    EXPECT_EQ(data.lblIgnoreGraphValuesAtStart->text(),
              QStringLiteral("Hide first 3 value(s) at graph-start when calculating Statistics"));
    // 1008 readings less the 3 hidden ones.
    EXPECT_EQ(data.StatsStringGrid->item(2, 1)->text(), QStringLiteral("1005"));
    test.messages.expect(QStringLiteral("Hide values at graph-start when calculating Statistics"));
    // A click on the label raises the message queued above.
    QTest::mouseClick(data.lblIgnoreGraphValuesAtStart, Qt::LeftButton);
    EXPECT_TRUE(test.messages.allAnswered());
}

}  // namespace
