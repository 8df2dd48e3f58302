#include "viewer/ui/GraphComparisonWindow.h"

#include "logger/RecordingContainer.h"
#include "logger/Varilogger.h"
#include "reports/GraphComparisonReport.h"
#include "tests/support/PdfText.h"
#include "tests/support/RecordingHub.h"
#include "tests/support/TestContext.h"
#include "tests/support/TestFiles.h"
#include "tests/viewer/ViewerFixtures.h"
#include "tools/samplegen/SampleRecordings.h"
#include "viewer/GraphComparison.h"
#include "viewer/ui/PowerQualityChart.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <qcustomplot.h>

namespace {

// Log times are day counts with the time of day as the fraction, so Day1 + 0.25 is 06:00 on that
// day.
constexpr double Day1 = 46174.0;  // 1 June 2026

const QString MaximumText = QStringLiteral("You have already opened the maximum number of 6 files to compare.");

// Holds the window under test with the hub, dialog answers and print capture it works against.
// Tests start with no file open and with the window's opening timer stopped.
class GraphComparisonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The window gets the hub by address, so the hub has to outlive it.
        window = std::make_unique<TfrmMultiGraph>(&hub);
        // The tests open their files themselves.
        window->tmrShowOpen->stop();
    }
    // Destroys the window while the other members still exist. Left to the destructor, the print
    // capture, declared after the window, would go first.
    void TearDown() override { window.reset(); }

    // A real recording file of three readings per slot, written by the program's own writer.
    QString voltageFile(const QString& name, const QString& unitID = ViewerFixtures::SingleVoltage,
                        const QString& customer = QStringLiteral("Acme Ltd"))
    {
        // The unit ID decides which slots get readings: the single-voltage ID fills L1 alone, the
        // three-phase ID fills three slots and adds line-to-line channels.
        auto r = ViewerFixtures::makeRecording(unitID, 3);
        // Replaces the name set by makeRecording, so that report rows and details can be told
        // apart by customer.
        r->SetName(customer);
        const QString path = test.path(name);
        // A fatal ASSERT cannot be used in a function that returns a value. A failed save is
        // reported with its file name and the path is still returned.
        EXPECT_TRUE(r->SaveToFile(path)) << name.toStdString();
        return path;
    }
    // Writes a log of three events. On the chart a true event stands at the threshold and a false
    // one at zero, so a threshold of 200 gives 200, 0, 200.
    QString interruptionFile(const QString& name, int threshold)
    {
        TVarilog r;
        r.UnitID = QStringLiteral("VI5AFF45040C15E6B9FF");
        // Half a day before the first event, so all three events lie after the reference time.
        r.RefDateAndTime = Day1 - 0.5;
        r.ThresholdVoltage = threshold;
        r.InterruptLog.Add(Day1, true);
        r.InterruptLog.Add(Day1 + 0.25, false);
        r.InterruptLog.Add(Day1 + 0.3, true);
        const QString path = test.path(name);
        EXPECT_TRUE(r.SaveToFile(path));
        return path;
    }
    // Chooses the files in the open dialog.
    void open(const QStringList& paths)
    {
        // The answer has to be waiting before the click, as the click asks the dialog and loads
        // the files before it returns.
        test.fileDialogs.answer(paths);
        window->tbiOpenFileClick();
    }
    // Top-level nodes stand in the same order as Files, so node n belongs to Files[n]. Closing a
    // file shifts the later ones, so fetch the node again afterwards. An index past the end gives
    // null.
    QTreeWidgetItem* fileNode(int n) const { return window->tvGraph->topLevelItem(n); }
    // Takes the pen colours in plottable order, hidden series included, so one comparison covers
    // the whole chart.
    std::vector<QColor> colours() const
    {
        std::vector<QColor> out;
        for (int i = 0; i < window->DataChart->plottableCount(); ++i)
            out.push_back(window->DataChart->plottable(i)->pen().color());
        return out;
    }
    // Counts over all files. Hidden series stay in the chart as plottables, so plottableCount()
    // alone would not tell what is shown.
    int shownSeries() const
    {
        int n = 0;
        for (int i = 0; i < window->DataChart->plottableCount(); ++i)
            n += window->DataChart->plottable(i)->visible() ? 1 : 0;
        return n;
    }
    // Gives the series names in tree order, which is also the index to use with child(): for a
    // voltage file child(0) is L1min and child(1) is L1avg.
    static QStringList childTexts(const QTreeWidgetItem* node)
    {
        QStringList texts;
        for (int c = 0; c < node->childCount(); ++c)
            texts << node->child(c)->text(0);
        return texts;
    }
    // Adds a job to the captured ones and refills the rows of frmReportMultiGraph(), which the
    // tests read afterwards.
    void printRows()
    {
        window->PrintComparison(false);
    }

    // Members are destroyed from the bottom up, so the context and the hub, declared above the
    // window, outlast it.
    TestContext test;
    RecordingHub hub;
    std::unique_ptr<TfrmMultiGraph> window;
    CapturedPrintJobs printed;
    // Refers to the vector inside printed, so it has to stay declared after it.
    std::vector<report::Document>& jobs = printed.jobs;
};

// Needs a window whose timer still runs, since SetUp stopped the one of its own. The timer's
// handler is called by hand, so the test does not wait for the 10 ms.
TEST_F(GraphComparisonTest, TheWindowOpensItsFileDialogOnceItIsMade)
{
    // The new window is built before the assignment deletes the old one, so for a moment both hold
    // the same hub.
    window = std::make_unique<TfrmMultiGraph>(&hub);
    EXPECT_TRUE(window->tmrShowOpen->isActive());
    EXPECT_EQ(window->tmrShowOpen->interval(), 10);
    test.fileDialogs.answer(QStringList{voltageFile(QStringLiteral("Site 4.vld"))});
    window->tmrShowOpenTimer();
    EXPECT_FALSE(window->tmrShowOpen->isActive());
    // Fatal, because the next checks index the first request.
    ASSERT_EQ(test.fileDialogs.asked().size(), 1u);
    EXPECT_EQ(test.fileDialogs.asked()[0].kind, "open several");
    EXPECT_EQ(test.fileDialogs.asked()[0].caption, "Open Multiple Graphs for Comparison");
    EXPECT_TRUE(test.fileDialogs.asked()[0].filter.startsWith("Quorvane Files (*.vld *.itd)"));
    ASSERT_EQ(window->Files.size(), 1u);
    // The top node is selected and its file shown in the details.
    EXPECT_EQ(window->tvGraph->currentItem(), fileNode(0));
    EXPECT_EQ(window->memFilename->toPlainText(), test.path(QStringLiteral("Site 4.vld")));
    // Both texts come from the recording: makeRecording set the name, and the unit ID carries the
    // serial number.
    EXPECT_EQ(window->lblName->text(), "Acme Ltd");
    EXPECT_EQ(window->lblSerialNo->text(), "12345");
    EXPECT_EQ(window->windowTitle(), "Compare Multiple Graphs");
}

TEST_F(GraphComparisonTest, AtMostSixFilesAreHeld)
{
    QStringList five;
    for (int i = 1; i <= 5; ++i)
        five << voltageFile(QStringLiteral("f%1.vld").arg(i));
    open(five);
    ASSERT_EQ(window->Files.size(), 5u);
    // Five held, two chosen: the first is added, the second refused with the maximum message.
    test.messages.expect(MaximumText);
    open({voltageFile(QStringLiteral("f6.vld")), voltageFile(QStringLiteral("f7.vld"))});
    EXPECT_TRUE(test.messages.allAnswered());
    ASSERT_EQ(window->Files.size(), 6u);
    // Index 5 is the sixth and last place. f6 came first in the choice and took it, so f7 was the
    // one left out.
    EXPECT_EQ(fileNode(5)->text(0), "f6.vld");
    // Six held: the message, and no dialog at all.
    const std::size_t dialogs = test.fileDialogs.asked().size();
    test.messages.expect(MaximumText);
    window->tbiOpenFileClick();
    // An unchanged count shows that the limit is tested before the dialog is asked, not after
    // files have been chosen.
    EXPECT_EQ(test.fileDialogs.asked().size(), dialogs);
    EXPECT_EQ(window->Files.size(), 6u);
}

// All cases go through one window, so a refused file that left something behind would also fail
// the cases after it.
TEST_F(GraphComparisonTest, RefusedFilesGetOneMessageEachAndAreNeverAdded)
{
    // A real file whose reference date no longer converts: it would load only half.
    QByteArray text;
    // Starts from a file written by the program itself, so the damaged date is the one difference
    // from a good recording.
    ASSERT_TRUE(RecordingContainer::LoadDataFileBytes(voltageFile(QStringLiteral("good.vld")), text));
    // Guards the replacement below: replace() changes nothing when the text is not found, and the
    // file would then load without a message.
    ASSERT_TRUE(text.contains("RefDateAndTime=01/02/2009"));
    text.replace("RefDateAndTime=01/02/2009", "RefDateAndTime=ab/02/2009");
    const QString broken = test.path(QStringLiteral("broken.vld"));
    writeBytes(broken, text);
    struct Case {
        QString path;
        const char* message;
    };
    // The files are written while this array is built, before the first open. The cases are an ID
    // of an unknown family, the voltage half of a two-unit logger on its own, and the damaged
    // date.
    const Case cases[] = {
        {voltageFile(QStringLiteral("stranger.vld"), QStringLiteral("QQQQFF150123456400FF")),
         "The selected file is not from an Pellmor Logger"},
        {voltageFile(QStringLiteral("second unit.vld"), QStringLiteral("XSGVFF160123457400FF")),
         "The selected file cannot be used with the Compare Multiple Graphs function."},
        {broken, "Problem reading file - may not be valid."},
    };
    for (const Case& c : cases) {
        // Forgets the messages of the previous case, so the count of 1 below belongs to this one.
        test.messages.clear();
        test.messages.expect(QString::fromLatin1(c.message));
        open({c.path});
        EXPECT_EQ(test.messages.shown().size(), 1u) << c.path.toStdString();
        // A refusal has to leave the list, the chart and the tree as empty as before.
        EXPECT_TRUE(window->Files.empty()) << c.path.toStdString();
        EXPECT_EQ(window->DataChart->plottableCount(), 0) << c.path.toStdString();
        EXPECT_EQ(window->tvGraph->topLevelItemCount(), 0);
    }
}

TEST_F(GraphComparisonTest, AThreePhaseFileShowsItsAveragesAndLineToLineSeriesInTheTree)
{
    open({voltageFile(QStringLiteral("Site 4.vld"), ViewerFixtures::ThreePhase)});
    ASSERT_EQ(window->Files.size(), 1u);
    // The reference stays good as long as the file is open in the window.
    const TDataGraph& file = *window->Files[0];
    ASSERT_NE(file.AvgSeries[0], nullptr);
    EXPECT_EQ(file.AvgSeries[0]->name(), "Site 4.vld - L1avg");
    EXPECT_TRUE(file.AvgSeries[0]->visible());
    EXPECT_FALSE(file.MinSeries[0]->visible());
    EXPECT_FALSE(file.MaxSeries[2]->visible());
    ASSERT_NE(file.LineSeries[2], nullptr);
    EXPECT_EQ(file.LineSeries[2]->name(), "Site 4.vld - L3 -> L1 - Lavg");
    // Six of the twelve series are visible: the three mins and three maxes are in the chart but
    // start hidden.
    EXPECT_EQ(shownSeries(), 6);  // three averages, three line-to-line
    EXPECT_EQ(file.AvgSeries[0]->lineStyle(), QCPGraph::lsLine);
    // The order is min, avg, max for each slot and then the line-to-line series. Other tests pick
    // series by their index in this list.
    EXPECT_EQ(childTexts(fileNode(0)),
              (QStringList{"L1min", "L1avg", "L1max", "L2min", "L2avg", "L2max", "L3min", "L3avg", "L3max",
                           "L1 -> L2 - Lavg", "L2 -> L3 - Lavg", "L3 -> L1 - Lavg"}));
    // The file node is fully checked although some of its children are not: it stands for the file
    // being shown, not for all its series.
    EXPECT_EQ(fileNode(0)->checkState(0), Qt::Checked);
    EXPECT_EQ(fileNode(0)->child(0)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(fileNode(0)->child(1)->checkState(0), Qt::Checked);
    // Zoomed out to the shown values, 5 either side, and to their times.
    bool found = false;
    // By the fixture, L1avg starts at 230 + 1 = 231 and L1min one lower at 230. The axis should
    // therefore begin near 231 - 5 = 226 and not 225, as hidden series do not count.
    const QCPRange values = file.AvgSeries[0]->getValueRange(found);
    EXPECT_DOUBLE_EQ(window->DataChart->yAxis->range().lower, values.lower - 5);
}

TEST_F(GraphComparisonTest, AnInterruptionLogIsAStairBetweenItsThresholdAndZero)
{
    open({interruptionFile(QStringLiteral("Shop.itd"), 200)});
    ASSERT_EQ(window->Files.size(), 1u);
    // An interruption log has one series, kept in the first average slot, with no min or max
    // beside it.
    QCPGraph* stair = window->Files[0]->AvgSeries[0];
    ASSERT_NE(stair, nullptr);
    // With lsStepLeft a value holds from its own event to the next one: 200 from Day1, zero from
    // Day1 + 0.25, and 200 again from Day1 + 0.3. Sloping lines would suggest voltages that were
    // not logged.
    EXPECT_EQ(stair->lineStyle(), QCPGraph::lsStepLeft);
    EXPECT_EQ(stair->name(), "Shop.itd - Lavg");
    ASSERT_EQ(stair->dataCount(), 3);
    EXPECT_EQ(stair->data()->at(0)->value, 200);
    EXPECT_EQ(stair->data()->at(1)->value, 0);
    EXPECT_EQ(stair->data()->at(2)->value, 200);
    // Chart keys are converted by ToDays before they are compared with the log's day counts.
    EXPECT_DOUBLE_EQ(TPowerQualityChart::ToDays(stair->data()->at(1)->key), Day1 + 0.25);
    EXPECT_EQ(childTexts(fileNode(0)), QStringList{"Lavg"});
    // ComparisonColour counts from 1, and the average takes the first colour of its group.
    EXPECT_EQ(stair->pen().color(), ComparisonColour(1));
}

TEST_F(GraphComparisonTest, ColoursFollowTheFilesInOrderWhetherShownOrNot)
{
    // Two three-phase files: four groups of the first (three slots, line to line) and four of the
    // second; only the first three take colours from the table.
    open({voltageFile(QStringLiteral("a.vld"), ViewerFixtures::ThreePhase),
          voltageFile(QStringLiteral("b.vld"), ViewerFixtures::ThreePhase)});
    ASSERT_EQ(window->Files.size(), 2u);
    const TDataGraph& a = *window->Files[0];
    const TDataGraph& b = *window->Files[1];
    // A group takes three neighbouring colours from the table, for average, min and max, so the
    // three slots of this file use up nine.
    EXPECT_EQ(a.AvgSeries[0]->pen().color(), QColor(255, 0, 0));
    EXPECT_EQ(a.MinSeries[0]->pen().color(), QColor(128, 0, 0));
    EXPECT_EQ(a.MaxSeries[0]->pen().color(), QColor(128, 0, 128));
    EXPECT_EQ(a.AvgSeries[1]->pen().color(), QColor(255, 255, 0));
    EXPECT_EQ(a.AvgSeries[2]->pen().color(), QColor(0, 0, 255));
    EXPECT_EQ(a.MaxSeries[2]->pen().color(), QColor(0, 255, 255));
    // The line-to-line series are chart series 9..11: they keep the colours the chart gave them,
    // and so does every series of the second file.
    EXPECT_EQ(a.LineSeries[0]->pen().color(), ChartSeriesColour(9));
    EXPECT_EQ(a.LineSeries[2]->pen().color(), ChartSeriesColour(11));
    // The first file made series 0 to 11: nine for its slots and three line to line. The second
    // file begins at 12 with its L1 average, although the tree lists L1min first.
    EXPECT_EQ(b.AvgSeries[0]->pen().color(), ChartSeriesColour(12));

    // Hiding the first file changes no colour of the second.
    const std::vector<QColor> before = colours();
    // Setting the check state from code raises the tree's change signal as a click on the box
    // does, so the window has reacted when the call returns.
    fileNode(0)->setCheckState(0, Qt::Unchecked);
    EXPECT_FALSE(a.Visible);
    EXPECT_FALSE(a.AvgSeries[0]->visible());
    // Compares all 24 series, twelve per file, including those just hidden.
    EXPECT_EQ(colours(), before);
}

TEST_F(GraphComparisonTest, TicksSwitchSeriesAndFilesAndTheReportRowsFollow)
{
    open({voltageFile(QStringLiteral("a.vld"), ViewerFixtures::ThreePhase, QStringLiteral("Alpha")),
          voltageFile(QStringLiteral("b.vld"), ViewerFixtures::SingleVoltage, QStringLiteral("Bravo"))});
    ASSERT_EQ(window->Files.size(), 2u);
    // These node pointers can be kept because no file is closed during the test.
    QTreeWidgetItem* a = fileNode(0);
    QTreeWidgetItem* b = fileNode(1);

    // A min series ticked: shown, its file stays ticked.
    a->child(0)->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(window->Files[0]->MinSeries[0]->visible());
    // Unticking the file hides every one of its series.
    a->setCheckState(0, Qt::Unchecked);
    for (int c = 0; c < a->childCount(); ++c)
        EXPECT_EQ(a->child(c)->checkState(0), Qt::Unchecked) << c;
    EXPECT_EQ(shownSeries(), 1);  // b's average
    // Ticking it again shows only the averages and the line-to-line series.
    a->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(window->Files[0]->Visible);
    // The L1min ticked earlier is not remembered: ticking a file goes back to the default choice,
    // not to its last state.
    EXPECT_FALSE(window->Files[0]->MinSeries[0]->visible());
    EXPECT_TRUE(window->Files[0]->AvgSeries[1]->visible());
    EXPECT_TRUE(window->Files[0]->LineSeries[0]->visible());
    // Six series of the first file, three averages and three line to line, plus the L1 average of
    // the second.
    EXPECT_EQ(shownSeries(), 7);

    // Unticking the last ticked series of a file unticks the file and empties its report row.
    ASSERT_EQ(childTexts(b), (QStringList{"L1min", "L1avg", "L1max"}));
    // child(1) is L1avg, the one series of this file still ticked.
    b->child(1)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(b->checkState(0), Qt::Unchecked);
    EXPECT_FALSE(window->Files[1]->Visible);
    printRows();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(frmReportMultiGraph().Rows[0].Name, "Alpha");
    // A hidden file keeps its place and has its row emptied. Rows move up when a file is closed,
    // not when it is unticked.
    EXPECT_EQ(frmReportMultiGraph().Rows[1].Name, "");
    // The details follow the node last clicked.
    EXPECT_EQ(window->lblName->text(), "Bravo");
}

TEST_F(GraphComparisonTest, ClosingTheSecondOfThreeFilesMovesTheThirdUp)
{
    open({voltageFile(QStringLiteral("a.vld"), ViewerFixtures::SingleVoltage, QStringLiteral("Alpha")),
          voltageFile(QStringLiteral("b.vld"), ViewerFixtures::SingleVoltage, QStringLiteral("Bravo")),
          voltageFile(QStringLiteral("c.vld"), ViewerFixtures::SingleVoltage, QStringLiteral("Charlie"))});
    ASSERT_EQ(window->Files.size(), 3u);
    // Single-voltage files make one group each and a group takes three colours, so the averages of
    // files 1, 2 and 3 have colours 1, 4 and 7.
    EXPECT_EQ(window->Files[2]->AvgSeries[0]->pen().color(), ComparisonColour(7));
    // A series node closes its file.
    window->tvGraph->setCurrentItem(fileNode(1)->child(1));
    window->tbiDeleteClick();
    ASSERT_EQ(window->Files.size(), 2u);
    // Three files made nine series. Closing one takes all three of its series off the chart, the
    // hidden min and max too.
    EXPECT_EQ(window->DataChart->plottableCount(), 6);
    EXPECT_EQ(fileNode(1)->text(0), "c.vld");
    // The third file is the second group now and takes its colours.
    EXPECT_EQ(window->Files[1]->AvgSeries[0]->pen().color(), ComparisonColour(4));
    printRows();
    EXPECT_EQ(frmReportMultiGraph().Rows[1].Name, "Charlie");
    // Two files are left, so the third row has to be empty.
    EXPECT_EQ(frmReportMultiGraph().Rows[2].Name, "");

    // Closes all files and leaves no node to act on, which is why the close command below answers
    // with a message.
    window->tbiResetClick();
    EXPECT_TRUE(window->Files.empty());
    EXPECT_EQ(window->DataChart->plottableCount(), 0);
    test.messages.expect(QStringLiteral("You must select a File to close."));
    window->tbiDeleteClick();
}

TEST_F(GraphComparisonTest, TheLegendCommandsPlaceOrHideTheLegend)
{
    open({voltageFile(QStringLiteral("a.vld"))});
    EXPECT_TRUE(window->tbiLegendTop->isChecked());
    struct Case {
        QAction* item;
        Qt::Edge side;
    };
    // Top is where the legend starts, so it comes last: only after another side does choosing it
    // show a move.
    for (const Case& c : {Case{window->tbiLegendLeft, Qt::LeftEdge}, Case{window->tbiLegendBottom, Qt::BottomEdge},
                          Case{window->tbiLegendRight, Qt::RightEdge}, Case{window->tbiLegendTop, Qt::TopEdge}}) {
        c.item->trigger();
        EXPECT_EQ(window->DataChart->LegendSide(), c.side);
        EXPECT_TRUE(c.item->isChecked());
        // The four places exclude one another, so just the chosen one may be checked.
        for (QAction* other : {window->tbiLegendTop, window->tbiLegendBottom, window->tbiLegendLeft, window->tbiLegendRight})
            EXPECT_EQ(other->isChecked(), other == c.item);
    }
    EXPECT_TRUE(window->DataChart->legend->visible());
    // Visibility is separate from the place: this command switches the legend off and on and
    // leaves the side items alone.
    window->tbiShowLegend->trigger();
    EXPECT_FALSE(window->tbiShowLegend->isChecked());
    EXPECT_FALSE(window->DataChart->legend->visible());
    window->tbiShowLegend->trigger();
    EXPECT_TRUE(window->DataChart->legend->visible());
}

TEST_F(GraphComparisonTest, PrintingWithNoFileSaysSoAndPrintsNothing)
{
    test.messages.expect(
        QStringLiteral("You must open at least one File for comparison before you can Print or Preview."));
    window->PrintComparison(false);
    // The refusal has to come before any job is made, so the captured list is checked as well as
    // the message.
    EXPECT_TRUE(jobs.empty());
}

TEST_F(GraphComparisonTest, ActivationSetsTheMainWindowsCommandsAndClosingPutsThemBack)
{
    // Calls the handler directly, so the test does not depend on the desktop giving the window
    // focus.
    window->FormActivate();
    // The hub records the calls as text with the argument at the end, 0 or 1. Comparing whole
    // lists checks their order too, and clearing the list between steps keeps one step's calls
    // apart from the next.
    EXPECT_EQ(hub.calls, (QStringList{"ConfigureReportsForCompareGraphs", "EnableExportCommands 0",
                                      "EnableOpenCommands 0", "ShowFileInformation 0"}));
    hub.calls.clear();
    window->FormDeactivate();
    EXPECT_EQ(hub.calls,
              (QStringList{"DisableReports", "EnableExportCommands 0", "EnableOpenCommands 1", "ShowFileInformation 0"}));
    hub.calls.clear();
    open({voltageFile(QStringLiteral("a.vld"))});
    // The window is still read after this, so closing must not delete it: the fixture's pointer
    // owns it.
    window->close();
    EXPECT_TRUE(window->Files.empty());
    EXPECT_EQ(hub.calls, (QStringList{"EnableOpenCommands 1", "EnableFileCommands 0", "DisableReports",
                                      "ShowFileInformation 0"}));
}

// Three of the sample recordings in the window, as a user sees it.
TEST_F(GraphComparisonTest, ThreeSampleRecordingsInTheWindow)
{
    const QString folder = test.path(QStringLiteral("samples"));
    QDir().mkpath(folder);
    const QStringList samples = SampleRecordings::writeAll(folder);
    QStringList chosen;
    for (const char* name : {"Sample Three Phase Voltage.vld", "Sample Voltage and Current.vld", "Sample Interruption.itd"})
        chosen << QDir(folder).filePath(QString::fromLatin1(name));
    // A sample that is no longer written under this name fails here with its path, before the
    // window tries to open it.
    for (const QString& path : chosen)
        ASSERT_TRUE(samples.contains(path)) << path.toStdString();
    // As the program does it: the window first, then the files chosen in its dialog.
    window->resize(1280, 800);
    window->show();
    QApplication::processEvents();
    const QString shots = QStringLiteral(QUORVANE_BINARY_DIR) + QStringLiteral("/screenshots");
    QDir().mkpath(shots);
    EXPECT_TRUE(window->grab().save(shots + QStringLiteral("/graph-comparison-empty.png")));
    open(chosen);
    EXPECT_EQ(window->Files.size(), 3u);
    // After several files are opened the first one is selected, so the details show its customer.
    EXPECT_EQ(window->lblName->text(), window->Files[0]->Recording->GetName());
    QApplication::processEvents();
    EXPECT_TRUE(window->grab().save(shots + QStringLiteral("/graph-comparison.png")));
    printRows();
    ASSERT_EQ(jobs.size(), 1u);
    // The pictures and the PDF are there to be looked at; the test itself checks that they could
    // be saved.
    EXPECT_TRUE(report::writePdf(jobs[0], shots + QStringLiteral("/graph-comparison-report.pdf")));
}

}  // namespace

namespace {

// Six three-phase files put many series in the legend: it takes more columns rather than the
// report picture's height, whichever side it stands on.
TEST_F(GraphComparisonTest, SixFilesLeaveTheReportsChartMostOfItsPicture)
{
    QStringList six;
    for (int i = 1; i <= 6; ++i)
        six << voltageFile(QStringLiteral("Site number %1.vld").arg(i), ViewerFixtures::ThreePhase,
                           QStringLiteral("Customer %1").arg(i));
    open(six);
    ASSERT_EQ(window->Files.size(), 6u);
    const QSize size = frmReportMultiGraph().GraphSize() * 4 / 3;
    // GraphPicture lays out PrintChart for the given size, so it has to run before the plot's
    // rectangle is read.
    const QImage picture = window->GraphPicture(size);
    ASSERT_FALSE(picture.isNull());
    const QRect plot = window->PrintChart->PlotRect();
    // The plot must keep more than 60 percent: of a height of 600, over 360. Multiplying first
    // matters, as 6 / 10 alone is 0 in whole numbers.
    EXPECT_GT(plot.height(), size.height() * 6 / 10) << plot.height() << " of " << size.height();
    EXPECT_GT(plot.width(), size.width() * 6 / 10) << plot.width() << " of " << size.width();
    window->tbiLegendRight->trigger();
    // The picture is not needed here. The call makes PrintChart lay itself out again with the
    // legend on its new side.
    window->GraphPicture(size);
    // On the right the legend takes its room from the width, so the limit there drops to half
    // while the height keeps its 60 percent.
    EXPECT_GT(window->PrintChart->PlotRect().width(), size.width() / 2) << window->PrintChart->PlotRect().width();
    EXPECT_GT(window->PrintChart->PlotRect().height(), size.height() * 6 / 10);
}

}  // namespace
namespace {

// The longest run of dark pixels along one row of `area` in `image`.
int longestDarkRun(const QImage& image, QRect area)
{
    // Clips the area to the image, since reading a pixel outside it is not valid. With no overlap
    // the loops do not run and the result is 0.
    area &= image.rect();
    int longest = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        int run = 0;
        for (int x = area.left(); x <= area.right(); ++x) {
            // Any pixel of grey 140 or lighter ends the run, so dark, dark, light, dark gives 2.
            // Runs do not carry over to the next row.
            run = qGray(image.pixel(x, y)) < 140 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

// File names with underscores: each legend entry shows its title whole, the underscore below the
// line too (a stroke about as long as the underscore is wide under the text's baseline, which no
// descender makes), on the window's chart and on the report's.
TEST_F(GraphComparisonTest, TheLegendShowsEveryFileNameWhole)
{
    open({voltageFile(QStringLiteral("r1_type9.vld"), ViewerFixtures::ThreePhase),
          voltageFile(QStringLiteral("site_a_b.vld"))});
    ASSERT_EQ(window->Files.size(), 2u);
    window->resize(1280, 800);
    window->show();
    QApplication::processEvents();
    // The image is passed in because the window's chart and the report's are rendered in different
    // ways. A fatal check inside leaves this lambda, not the test.
    const auto expectUnderscores = [](TPowerQualityChart& chart, const QImage& image, const char* what) {
        const QFontMetrics metrics(chart.legend->font());
        const int underscore = metrics.horizontalAdvance(QLatin1Char('_'));
        int entries = 0;
        for (int i = 0; i < chart.legend->itemCount(); ++i) {
            // The legend's grid counts its empty cells as well.
            auto* entry = dynamic_cast<QCPPlottableLegendItem*>(chart.legend->item(i));
            if (!entry)
                continue;
            // Both file names hold an underscore, so an entry without one has lost its file name.
            ASSERT_TRUE(entry->plottable()->name().contains(QLatin1Char('_')));
            // The text starts right of the symbol; below its baseline lie only the descenders.
            const QRect r = entry->rect();
            const int textLeft = r.left() + chart.legend->iconSize().width() + chart.legend->iconTextPadding();
            const int baseline = r.top() + metrics.ascent();
            // The strip runs from just under the baseline to the lowest descender. With a top of
            // 10, an ascent of 12 and a descent of 3, it covers rows 23 to 25.
            const QRect below(QPoint(textLeft, baseline + 1), QPoint(r.right(), baseline + metrics.descent()));
            // One pixel less is accepted, because the advance width can include a little space
            // beside the stroke.
            EXPECT_GE(longestDarkRun(image, below), underscore - 1)
                << what << ": " << entry->plottable()->name().toStdString();
            ++entries;
        }
        // Without this count a legend with no entries would pass, as the loop would have nothing
        // to check.
        EXPECT_GT(entries, 4) << what;
    };
    TPowerQualityChart& chart = *window->DataChart;
    expectUnderscores(chart, chart.grab().toImage(), "window");
    // Prepares PrintChart, which the next line dereferences.
    window->GraphPicture(QSize(900, 600));
    TPowerQualityChart& report = *window->PrintChart;
    // The replot is immediate so that the entry rectangles match the picture taken next. That
    // picture has the chart's own size, so the rectangles can be used as pixel positions.
    report.replot(QCustomPlot::rpImmediateRefresh);
    expectUnderscores(report, report.toPixmap(report.width(), report.height()).toImage(), "report");
}

}  // namespace
