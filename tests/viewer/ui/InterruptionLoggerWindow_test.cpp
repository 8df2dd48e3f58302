/*
 * Drives the interruption window through its widgets and public methods and checks what a user
 * would see or find on disk. Recordings are built in memory, the first from a fixed five-event log
 * whose results can be worked out by hand, and open() passes them to a new window. Dialog and
 * message box answers are queued in the TestContext before the action that asks for them, while
 * the RecordingHub gathers the recent files the window reports. Times are day numbers with the
 * time of day as the fraction, so the tests compute them with plain arithmetic.
 */
#include "viewer/ui/InterruptionLoggerWindow.h"

#include "logger/Varilogger.h"
#include "tests/support/RecordingHub.h"
#include "tests/support/TestContext.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <qcustomplot.h>

namespace {

constexpr double Day1 = 46174.0;  // 1 June 2026
constexpr double Hour = 1.0 / 24;
constexpr double Minute = Hour / 60;

// A supply that fails twice: off from 10:00 to 10:05 on the first day and from 20:00 to 20:30 on
// the second. Several tests rely on these exact figures, so a changed event also changes the
// expected labels, row counts and export lines.
std::unique_ptr<TVarilog> workedLog()
{
    auto r = std::make_unique<TVarilog>();
    r->UnitID = QStringLiteral("VI5AFF45040C15E6B9FF");
    r->RefDateAndTime = Day1 - 0.5;
    r->ThresholdVoltage = 195;
    r->SetName(QStringLiteral("Smith"));
    r->SetRefNo(QStringLiteral("Site 4"));
    for (const auto& [time, on] : std::initializer_list<std::pair<double, bool>>{
             {Day1, true},
             {Day1 + 10 * Hour, false},
             {Day1 + 10 * Hour + 5 * Minute, true},
             {Day1 + 1 + 20 * Hour, false},
             {Day1 + 1 + 20 * Hour + 30 * Minute, true}})
        r->InterruptLog.Add(time, on);
    return r;
}

// The window gets a pointer to hub, so TearDown deletes it while the fixture's members still
// exist.
class ILWindowTest : public ::testing::Test {
protected:
    void TearDown() override { delete child; }

    // release() gives up the test's ownership, so the recording must afterwards be reached through
    // child->Recording.
    TfrmILChild* open(std::unique_ptr<TVarilog> recording)
    {
        delete child;  // a test that opens several recordings closes each before the next
        child = new TfrmILChild(&hub, recording.release());
        return child;
    }

    // The name must be the object name of a QLabel below the window; findChild returns null for
    // any other and the call to text() would crash.
    QString label(const char* name) const { return child->findChild<QLabel*>(QString::fromLatin1(name))->text(); }

    // A cell without an item reads as empty text, so a missing entry fails the comparison instead
    // of crashing.
    static QString cell(const QTableWidget* grid, int row, int column)
    {
        const QTableWidgetItem* item = grid->item(row, column);
        return item ? item->text() : QString();
    }

    TestContext test;
    RecordingHub hub;
    // QPointer turns null when the window is destroyed by other means, such as on close, and the
    // delete in TearDown then does nothing.
    QPointer<TfrmILChild> child;
};

TEST_F(ILWindowTest, ShowsTheEventsTheirInterruptionsAndStatistics)
{
    open(workedLog());
    EXPECT_FALSE(child->Recording->Modified);  // filling the customer edits changes nothing
    EXPECT_EQ(child->serLog->dataCount(), 5);
    // With lsStepLeft a state holds until the next event, rather than sloping towards it.
    EXPECT_EQ(child->serLog->lineStyle(), QCPGraph::lsStepLeft);
    ASSERT_EQ(child->sgrdList->rowCount(), 5);
    // An event at exactly midnight is listed without a time of day.
    EXPECT_EQ(cell(child->sgrdList, 0, 0), "01/06/2026");
    EXPECT_EQ(cell(child->sgrdList, 1, 0), "01/06/2026 10:00:00");
    EXPECT_EQ(cell(child->sgrdList, 1, 1), "Off");
    ASSERT_EQ(child->sgrdDuration->rowCount(), 2);
    EXPECT_EQ(cell(child->sgrdDuration, 1, 2), "0 days 00:30:00");
    EXPECT_EQ(label("lblNoOfInterruptions"), "2");
    // The log spans 44 h 30 min, or 2670 minutes, of which 5 + 30 are off. The 2635 minutes on,
    // divided by two interruptions, give 1317.5 minutes, or 21:57:30.
    EXPECT_EQ(label("lblAvgTimeBetweenInterruptions"), "0 days 21:57:30");
    // 2635 of 2670 minutes on is 98.69 %.
    EXPECT_EQ(label("lblPercentageTimeOn"), "98.69%");
    EXPECT_EQ(label("lblVoltageThreshold"), "195V");
    EXPECT_EQ(label("LaNoReadings"), "5");
    EXPECT_EQ(label("lblVLFrequency"), "50/60Hz");
    EXPECT_EQ(label("lblSerialNo"), "40C15");

    // Pictures of the graph and statistics pages, for a look at the window as a user sees it.
    child->resize(1280, 800);
    child->show();
    const QString folder = QStringLiteral(QUORVANE_BINARY_DIR) + QStringLiteral("/screenshots");
    QDir().mkpath(folder);
    for (const auto& [page, name] : {std::pair{0, "interruption-graph.png"}, std::pair{1, "interruption-statistics.png"},
                                     std::pair{4, "interruption-duration.png"}}) {
        child->pgcGrabInter->setCurrentIndex(page);
        // Lets the newly chosen page handle its pending layout and paint events before it is
        // grabbed.
        QApplication::processEvents();
        child->grab().save(folder + QLatin1Char('/') + QLatin1String(name));
    }

    // Hide Last Event: the final return closes nothing, but the graph and the list stay.
    child->tbiHideLastInterruption->setChecked(true);
    // setChecked() emits toggled but not a click, so the handler is called directly.
    child->tbiHideLastInterruptionClick();
    EXPECT_EQ(label("lblDataPoints"), "Data Ignores Final Event");
    EXPECT_EQ(child->sgrdDuration->rowCount(), 1);
    // The second loss of supply still counts as an interruption, although without its return it
    // has no row in the duration list.
    EXPECT_EQ(label("lblNoOfInterruptions"), "2");
    EXPECT_EQ(child->sgrdList->rowCount(), 5);
    EXPECT_EQ(child->serLog->dataCount(), 5);
}

TEST_F(ILWindowTest, TimeAxisPaddingAndScrollBar)
{
    struct Case {
        double span;
        double padding;
    };
    // The padding on each side grows with the span: a minute for 40 minutes, an hour for 5 hours,
    // a day for 10 days and 5 days for 60.
    for (const Case& c : {Case{40 * Minute, Minute}, Case{5 * Hour, Hour}, Case{10, 1}, Case{60, 5}}) {
        auto r = workedLog();
        r->InterruptLog.Clear();
        r->InterruptLog.Add(Day1, true);
        r->InterruptLog.Add(Day1 + c.span, false);
        open(std::move(r));
        EXPECT_NEAR(child->AxisMinimum(), Day1 - c.padding, 1e-7);
        EXPECT_NEAR(child->AxisMaximum(), Day1 + c.span + c.padding, 1e-7);
        // The bar counts whole minutes on the day-number scale and starts at the first event, not
        // at the padded start of the axis. That is why it stands at its minimum while the view
        // begins earlier.
        EXPECT_EQ(child->scrollGraphTime->minimum(), static_cast<int>(Day1 * 1440));
        EXPECT_EQ(child->scrollGraphTime->value(), child->scrollGraphTime->minimum());
        EXPECT_GE(child->scrollGraphTime->singleStep(), 1);
    }

    // Moving the scroll bar moves the view's start to that minute and keeps its width.
    child->SetAxisRange(Day1, Day1 + 2);
    // 1440 minutes are one day, so the two-day view moves from days 0 to 2 to days 1 to 3.
    child->scrollGraphTime->setValue(child->scrollGraphTime->minimum() + 1440);
    EXPECT_NEAR(child->AxisMinimum(), Day1 + 1, 1e-7);
    EXPECT_NEAR(child->AxisMaximum(), Day1 + 3, 1e-7);
    // A zoom elsewhere brings the scroll bar to the view's start.
    child->SetAxisRange(Day1 + 7.5, Day1 + 8);
    child->DataChartZoom();
    EXPECT_EQ(child->scrollGraphTime->value(), static_cast<int>((Day1 + 7.5) * 1440));
    child->DataChartUndoZoom();
    EXPECT_EQ(child->scrollGraphTime->value(), child->scrollGraphTime->minimum());
    // The window still open is the loop's last, with the 60-day span, hence the padding of 5 days.
    EXPECT_NEAR(child->AxisMinimum(), Day1 - 5, 1e-7);
}

TEST_F(ILWindowTest, SaveProposesTheNameAndAFailedWriteStaysUnsaved)
{
    open(workedLog());
    child->txtCustomerName->setText(QStringLiteral("Smith/Jones"));
    EXPECT_TRUE(child->Recording->Modified);

    // Never saved: Save turns into Save As with reference and name; cancel changes nothing.
    test.fileDialogs.answer(QString());
    EXPECT_FALSE(child->SaveRecording(false));
    ASSERT_EQ(test.fileDialogs.asked().size(), 1u);
    // The slash cannot stand in a file name and becomes an underscore in the proposal only; the
    // name read back at the end still has it.
    EXPECT_EQ(QFileInfo(test.fileDialogs.asked()[0].path).fileName(), "Site 4 - Smith_Jones.itd");

    // A folder that does not exist: the write's own message, and the recording stays unsaved.
    test.fileDialogs.answer(test.path(QStringLiteral("missing/x.itd")));
    test.messages.answerAllWith(MsgResult::OK);
    EXPECT_FALSE(child->SaveRecording(false));
    EXPECT_TRUE(child->Recording->Modified);
    // The failed path must not be kept as the file name, or the next Save would go there without
    // asking.
    EXPECT_TRUE(child->Recording->FileName.isEmpty());
    EXPECT_TRUE(hub.recentFiles.isEmpty());
    test.messages.clear();

    const QString path = test.path(QStringLiteral("Site 4 - Smith.itd"));
    // The answer has no extension; the window title and recent file checked below show that .itd
    // is added.
    test.fileDialogs.answer(test.path(QStringLiteral("Site 4 - Smith")));
    child->Memo1->setPlainText(QStringLiteral("meter cupboard"));
    EXPECT_TRUE(child->SaveRecording(false));
    EXPECT_FALSE(child->Recording->Modified);
    EXPECT_EQ(child->windowTitle(), path);
    EXPECT_EQ(hub.recentFiles, QStringList{path});

    TVarilog back;
    ASSERT_EQ(back.LoadRecording(path), TLoadResult::Loaded);
    EXPECT_EQ(back.InterruptLog.Count(), 5);
    EXPECT_EQ(back.GetName(), "Smith/Jones");
    EXPECT_EQ(back.Notes, QStringList{"meter cupboard"});
}

TEST_F(ILWindowTest, ExportsEventsAndDurationsWithoutTouchingTheRecording)
{
    auto r = workedLog();
    // The dot inside the name checks that only the last extension is replaced: cutting at the
    // first dot would propose "A.TXT".
    const QString saved = test.path(QStringLiteral("A.5 - B.itd"));
    r->FileName = saved;
    open(std::move(r));
    // Leaves an unsaved change, so that an export that wrongly cleared Modified or took over the
    // file name would show.
    child->txtCustomerRefNo->setText(QStringLiteral("changed"));

    const QString exported = test.path(QStringLiteral("events.txt"));
    test.fileDialogs.answer(QString());
    EXPECT_FALSE(child->ExportData());
    EXPECT_EQ(QFileInfo(test.fileDialogs.asked().back().path).fileName(), "A.5 - B.TXT");
    test.fileDialogs.answer(exported);
    EXPECT_TRUE(child->ExportData());
    EXPECT_GT(QFileInfo(exported).size(), 0);
    EXPECT_EQ(child->Recording->FileName, saved);
    EXPECT_TRUE(child->Recording->Modified);
    // An existing file is replaced only on Yes.
    test.fileDialogs.answer(exported);
    test.messages.expect(QStringLiteral(" already exists."), MsgResult::No);
    EXPECT_FALSE(child->ExportData());

    const QString durations = test.path(QStringLiteral("durations.txt"));
    test.fileDialogs.answer(durations);
    EXPECT_TRUE(child->DurationExport());
    EXPECT_EQ(QFileInfo(test.fileDialogs.asked().back().path).fileName(), "A.5 - B.txt");
    QFile file(durations);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // The header and one line for each of the two interruptions; the empty part after the final
    // line break is skipped. Each line also ends in a tab.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "Interruption Start\tInterruption End\tInterruption Duration\t");
    EXPECT_EQ(lines[1], "01/06/2026 10:00:00\t01/06/2026 10:05:00\t0 days 00:05:00\t");
}

TEST_F(ILWindowTest, ClosingAsksAboutUnsavedChanges)
{
    auto r = workedLog();
    r->FileName = test.path(QStringLiteral("x.itd"));
    open(std::move(r));
    child->show();
    child->Memo1->setPlainText(QStringLiteral("note"));
    test.messages.expect(QStringLiteral("Do you want to save the changes you made to \""), MsgResult::Cancel);
    EXPECT_FALSE(child->close());
    // The recording already has a file name, so Yes writes there without a file dialog, and the
    // file found afterwards comes from this save.
    test.messages.expect(QStringLiteral("Do you want to save the changes"), MsgResult::Yes);
    EXPECT_TRUE(child->close());
    EXPECT_TRUE(QFileInfo::exists(test.path(QStringLiteral("x.itd"))));
    EXPECT_TRUE(test.messages.allAnswered());
}

}  // namespace
