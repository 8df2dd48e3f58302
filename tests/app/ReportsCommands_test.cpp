// The Reports commands of the main window, each handed to the active window's print or preview.
#include "app/MainWindow.h"
#include "app/StartupWindows.h"
#include "database/DatabaseRecord.h"
#include "database/ui/DatabasePrintDialog.h"
#include "database/ui/DatabaseGrid.h"
#include "database/ui/DatabaseWindow.h"
#include "logger/Varilogger.h"
#include "platform/report/Report.h"
#include "reports/DatabaseSummaryReport.h"
#include "reports/DispatchDocket.h"
#include "reports/GraphComparisonReport.h"
#include "reports/InterruptionReports.h"
#include "reports/RecordingReports.h"
#include "reports/ReportsCommands.h"
#include "reports/ui/PrintSelectionDialog.h"
#include "viewer/ui/GraphComparisonWindow.h"
#include "viewer/ui/InterruptionLoggerWindow.h"
#include "viewer/ui/RecordingWindow.h"

#include "tests/app/QuietStart.h"
#include "tests/support/TestContext.h"
#include "tests/viewer/ViewerFixtures.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

using Handler = void (TfrmQVMain::*)();

// What reached the preview window or the printer: the report form and how many pages it made.
struct Output {
    // Identifies the report by address alone. The report accessors used below return the same
    // object each time, so comparing this pointer with form(...) is enough.
    const report::Report* form;
    // True when the entry came through RecordedPreview, false when it came through the print
    // handler.
    bool preview;
    int pages;
};

// Stands in for the preview window: it lays the report out, notes it and returns at once, so a
// preview never waits for a user. It writes into the fixture's outputs through a plain pointer and
// owns nothing, so the fixture has to outlive it.
class RecordedPreview : public report::PreviewInterface {
public:
    explicit RecordedPreview(std::vector<Output>* log) : m_log(log) {}
    // Both ways of previewing end in showModal, so a preview is logged once whichever one the
    // program picks. The null result means there is no window object to hand back.
    QObject* show(report::ReportPrinter* printer) override
    {
        showModal(printer);
        return nullptr;
    }
    void showModal(report::ReportPrinter* printer) override
    {
        // The pages have to be made before they are counted, since the entry below stores the
        // count and not the printer.
        printer->ensureGenerated();
        m_log->push_back({printer->masterReport(), true, printer->pageCount()});
    }

private:
    std::vector<Output>* m_log;
};

// Turns the reference an accessor returns into a pointer, so that one table can hold both expected
// reports and nullptr for "no output".
const report::Report* form(report::Report& r) { return &r; }

class ReportsCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The settings have to be on disk before the main window is constructed two lines below.
        WriteQuietStart(t.context.UserDir, t.context.DocsDir);
        // A dialog run through this hook gives back its current result without being shown, so it
        // cannot block the test. The print selection dialog is answered by a timer instead, see
        // runWithDialog.
        TfrmQVMain::ModalRunner = [](QDialog& d) { return d.result(); };
        window = std::make_unique<TfrmQVMain>();
        CreateStartupWindows(window.get());
        window->show();
        // After the first showing, which registers the program's own preview window.
        report::setPreviewInterfaceClass([this] { return std::make_unique<RecordedPreview>(&outputs); });
        // Takes the place of the printer: the job is logged with preview false and reported as
        // successful.
        report::setPrintHandler([this](report::ReportPrinter& printer) {
            outputs.push_back({printer.masterReport(), false, printer.pageCount()});
            return true;
        });
    }
    void TearDown() override
    {
        // Only the database test sets this hook. It is cleared here too because a failed ASSERT
        // there leaves the test before its own reset.
        TFormDB::ModalRunner = nullptr;
        // The startup windows go before the main window they were created for, the reverse of
        // SetUp.
        DestroyStartupWindows();
        window.reset();
        // Both report hooks capture this fixture, so they must be gone before it is destroyed or a
        // later test would call into a dead object.
        report::setPreviewInterfaceClass({});
        report::setPrintHandler({});
        TfrmQVMain::ModalRunner = {};
    }

    // Opens a recording made in memory through a real file, as File > Open would.
    void open(std::unique_ptr<TVarilog> r, const QString& name)
    {
        const QString path = t.path(name);
        // A failed ASSERT leaves only this helper, not the test that called it. The tests
        // therefore check the active window after opening.
        ASSERT_TRUE(r->SaveToFile(path));
        window->OpenDataFile(path);
    }
    // Adds events at offsets 0.1, 0.2 and so on from the reference time, with the flag alternating
    // from true. For 5 events the offsets end at 0.5 and the flags are true, false, true, false,
    // true.
    void openInterruptionRecording(int events)
    {
        auto r = std::make_unique<TVarilog>();
        r->UnitID = QStringLiteral("VI5000000555550000000");
        r->MemoryMode = 1;
        r->SetRefDateAndTimeText(QStringLiteral("01/02/2009 10:30:00"));
        r->SetName(QStringLiteral("Acme Ltd"));
        for (int i = 0; i < events; ++i)
            r->InterruptLog.Add(r->RefDateAndTime + 0.1 * (i + 1), i % 2 == 0);
        open(std::move(r), QStringLiteral("site.itd"));
    }

    // Runs `handler` and answers the modal dialog it opens with `answer`; the dialog's caption.
    QString runWithDialog(Handler handler, const std::function<void(QWidget*)>& answer)
    {
        QString caption;
        // Queued before the handler runs, because the handler does not return while its dialog is
        // open. The timer then fires inside the dialog's own event loop, where `answer` must close
        // the dialog to let the handler come back.
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            // With no modal dialog open the caption stays empty, which the callers' checks on the
            // caption turn into a failure.
            if (!modal)
                return;
            caption = modal->windowTitle();
            answer(modal);
        });
        (window.get()->*handler)();
        return caption;
    }

    // The name is only for the failure message. The first three entries are the general report and
    // print commands, the other eleven each preview one kind of report.
    static std::vector<std::pair<const char*, Handler>> allCommands()
    {
        return {{"Reports", &TfrmQVMain::tbsReportsClick},
                {"Reports...", &TfrmQVMain::tbiMenuReportsClick},
                {"Print", &TfrmQVMain::sbtnToolPrintClick},
                {"Graph", &TfrmQVMain::tbiPreviewVoltageGraphClick},
                {"Statistics", &TfrmQVMain::tbiPreviewStatsClick},
                {"Summary", &TfrmQVMain::tbiPreviewSummaryClick},
                {"Data List", &TfrmQVMain::tbiPreviewDataListClick},
                {"Duration", &TfrmQVMain::tbiPreviewDurationClick},
                {"Database Summary", &TfrmQVMain::tbiPreviewDBSummaryClick},
                {"Docket", &TfrmQVMain::tbiPreviewDBDocketClick},
                {"Calibration Manager", &TfrmQVMain::tbiPreviewCalibrationManagerClick},
                {"Unbalance", &TfrmQVMain::tbiPreviewUnbalanceGraphClick},
                {"Power", &TfrmQVMain::tbiPreviewPowerGraphClick},
                {"Energy", &TfrmQVMain::tbiPreviewEnergyGraphClick}};
    }

    // Runs each preview item and checks which report it previewed (null: nothing happened).
    void expectPreviews(const std::vector<std::pair<Handler, const report::Report*>>& cases)
    {
        for (const auto& [handler, expected] : cases) {
            // Cleared for each case, so the size check below counts the output of this one
            // handler. After the call, outputs still holds what the last case produced.
            outputs.clear();
            (window.get()->*handler)();
            if (!expected) {
                EXPECT_TRUE(outputs.empty());
                continue;
            }
            // Has to be an ASSERT, as the next lines read outputs[0]. A failure here also skips
            // the remaining cases of the table.
            ASSERT_EQ(outputs.size(), 1u);
            EXPECT_EQ(outputs[0].form, expected);
            EXPECT_TRUE(outputs[0].preview);
        }
    }

    // Declared first and so destroyed last: the folders and message service it provides outlive
    // the window.
    TestContext t;
    std::unique_ptr<TfrmQVMain> window;
    std::vector<Output> outputs;
};

}  // namespace

TEST_F(ReportsCommandsTest, NothingHappensWithoutADocumentWindow)
{
    // The precondition of the whole test: a sub-window left open at start would give the commands
    // something to act on.
    ASSERT_FALSE(window->MdiArea->currentSubWindow());
    for (const auto& [name, handler] : allCommands()) {
        (window.get()->*handler)();
        EXPECT_TRUE(outputs.empty()) << name;
    }
    // The commands stay silent here, unlike the database and comparison windows, which explain why
    // they cannot report.
    EXPECT_TRUE(t.messages.shown().empty());
    // Opening the print selection from the Reports button sets this caption, so its absence shows
    // that the dialog was not even prepared.
    EXPECT_NE(DialogPrintouts->windowTitle(), QStringLiteral("Reporting"));
}

TEST_F(ReportsCommandsTest, RecordingWindowPreviewsEachOfItsReports)
{
    using namespace ViewerFixtures;
    open(makeRecording(ThreePhase, 30), QStringLiteral("site.vld"));
    ASSERT_TRUE(qobject_cast<TFormChild*>(window->ActiveRecordingChild()));
    // The last three belong to the database and calibration windows. Their handlers are called
    // directly, so each has to find out for itself that the active window is of another kind.
    expectPreviews({{&TfrmQVMain::tbiPreviewVoltageGraphClick, form(frmVLGraph())},
                    {&TfrmQVMain::tbiPreviewStatsClick, form(frmVLStats())},
                    {&TfrmQVMain::tbiPreviewSummaryClick, form(frmVLAllInOne())},
                    {&TfrmQVMain::tbiPreviewDataListClick, form(frmVLDataList())},
                    {&TfrmQVMain::tbiPreviewDurationClick, form(frmVLDurationList())},
                    {&TfrmQVMain::tbiPreviewUnbalanceGraphClick, form(frmVLUnbalance())},
                    {&TfrmQVMain::tbiPreviewDBSummaryClick, nullptr},
                    {&TfrmQVMain::tbiPreviewDBDocketClick, nullptr},
                    {&TfrmQVMain::tbiPreviewCalibrationManagerClick, nullptr}});
    // A three-phase voltage logger has no power readings: the window says so instead.
    t.messages.expect("The Power information is only available when viewing data from an:");
    t.messages.expect("The Energy information is only available when viewing data from an:");
    expectPreviews({{&TfrmQVMain::tbiPreviewPowerGraphClick, nullptr},
                    {&TfrmQVMain::tbiPreviewEnergyGraphClick, nullptr}});
}

TEST_F(ReportsCommandsTest, DataListPreviewCoversEveryReadingWithoutAsking)
{
    using namespace ViewerFixtures;
    open(makeRecording(SingleVoltage, 10000), QStringLiteral("long.vld"));
    window->tbiPreviewDataListClick();
    ASSERT_EQ(outputs.size(), 1u);
    EXPECT_EQ(frmVLDataList().FirstReading, 0);
    // The range is inclusive and counts from 0, so 10000 readings end at 9999.
    EXPECT_EQ(frmVLDataList().LastReading, 9999);
    // 10000 - 35 leaves 9965 readings; 9965 / 44 is a little over 226, so 227 more pages follow
    // the first, 228 in all.
    EXPECT_EQ(outputs[0].pages, 228);  // 35 readings on A4's first page, 44 on each after it
    EXPECT_TRUE(t.messages.shown().empty());  // no question about the number of pages
}

TEST_F(ReportsCommandsTest, ReportsButtonOpensThePrintSelectionAsReporting)
{
    using namespace ViewerFixtures;
    open(makeRecording(SingleVoltage, 5), QStringLiteral("site.vld"));
    // Hidden beforehand, so that finding it visible in the dialog proves the Reports command shows
    // it again.
    DialogPrintouts->tbiPrint->setVisible(false);
    const QString caption = runWithDialog(&TfrmQVMain::tbsReportsClick, [](QWidget* modal) {
        auto* dialog = qobject_cast<TDialogPrintouts*>(modal);
        ASSERT_TRUE(dialog);
        EXPECT_TRUE(dialog->tbiPrint->isVisible());
        EXPECT_TRUE(dialog->tbiPrintPreview->isVisible());
        // Leaves the dialog, without which tbsReportsClick would never return.
        dialog->tbiExit->trigger();
    });
    EXPECT_EQ(caption, QStringLiteral("Reporting"));

    // File > Reports... and the face of the toolbar's split button go the same way; the button's
    // arrow holds the previews.
    const auto shows = [](const std::function<void()>& click) {
        // Shown straight away, not after a menu that had to be closed first.
        bool shown = false;
        // Set once a popup menu had to be closed. A dialog that appears after that counts as not
        // shown, because the click should lead to it directly.
        bool menuFirst = false;
        // A std::function rather than auto, since the lambda has to name itself to queue another
        // look. If it finds neither the dialog nor a popup it does nothing, and the result stays
        // false.
        std::function<void()> answer = [&] {
            if (QApplication::activeModalWidget() == DialogPrintouts) {
                shown = !menuFirst;
                DialogPrintouts->tbiExit->trigger();
            } else if (QWidget* popup = QApplication::activePopupWidget()) {
                menuFirst = true;
                popup->close();
                // Looks again once the popup has closed, so that a dialog opening behind it is
                // still answered and the click can return.
                QTimer::singleShot(0, answer);
            }
        };
        QTimer::singleShot(0, answer);
        click();
        return shown;
    };
    // Triggering a disabled action does nothing, so without this check a disabled item would look
    // like a dialog that failed to open.
    ASSERT_TRUE(window->Reports1->isEnabled());
    EXPECT_TRUE(shows([&] { window->Reports1->trigger(); }));
    auto* button = window->findChild<QToolButton*>(QStringLiteral("tbiMenuReportsButton"));
    ASSERT_TRUE(button);
    EXPECT_TRUE(shows([&] { button->click(); }));
    // One entry for each of the eleven tbiPreview handlers listed in allCommands.
    EXPECT_EQ(button->menu()->actions().size(), 11);
    EXPECT_TRUE(outputs.empty());
}

TEST_F(ReportsCommandsTest, InterruptionLoggerWindowPreviewsItsFourReports)
{
    openInterruptionRecording(5);
    ASSERT_TRUE(qobject_cast<TfrmILChild*>(window->ActiveRecordingChild()));
    EXPECT_TRUE(window->ReportsCommands->tbsReports->isEnabled());
    // A hidden item is not enough on its own: the table below still calls the summary handler
    // directly and expects it to do nothing.
    EXPECT_FALSE(window->ReportsCommands->tbiPreviewSummary->isVisible());
    expectPreviews({{&TfrmQVMain::tbiPreviewVoltageGraphClick, form(frmILReportGraph())},
                    {&TfrmQVMain::tbiPreviewStatsClick, form(frmILReportStats())},
                    {&TfrmQVMain::tbiPreviewDataListClick, form(frmILReportDataList())},
                    {&TfrmQVMain::tbiPreviewDurationClick, form(frmILReportDuration())},
                    {&TfrmQVMain::tbiPreviewSummaryClick, nullptr},
                    {&TfrmQVMain::tbiPreviewUnbalanceGraphClick, nullptr},
                    {&TfrmQVMain::tbiPreviewPowerGraphClick, nullptr},
                    {&TfrmQVMain::tbiPreviewEnergyGraphClick, nullptr},
                    {&TfrmQVMain::tbiPreviewDBSummaryClick, nullptr}});
    // The report object keeps the range from its preview in the table above. Five events give
    // indices 0 to 4, so the whole log was covered without a question.
    EXPECT_EQ(frmILReportDataList().FirstEvent, 0);
    EXPECT_EQ(frmILReportDataList().LastEvent, 4);
    EXPECT_TRUE(t.messages.shown().empty());

    const QString caption = runWithDialog(&TfrmQVMain::sbtnToolPrintClick, [](QWidget* modal) {
        ASSERT_EQ(modal, DialogPrintouts);
        DialogPrintouts->tbiExit->trigger();
    });
    // The exact caption is not the point: runWithDialog returns an empty one when no dialog
    // opened.
    EXPECT_FALSE(caption.isEmpty());
}

TEST_F(ReportsCommandsTest, DatabaseWindowPrintsTheSelectedRecordsDocket)
{
    TDBLoggerData logger;
    logger.UnitID = QStringLiteral("VA3000000123450000000");
    logger.Name = QStringLiteral("Acme");
    logger.Status = QStringLiteral("Out");
    window->Database.AddLoggerToDatabase(logger);
    // Only the unit changes, so the two records share name and status and can be told apart by
    // their serial numbers alone.
    logger.UnitID = QStringLiteral("VA3000000678900000000");
    window->Database.AddLoggerToDatabase(logger);
    window->VarilogDatabase1->trigger();
    auto* db = qobject_cast<TFormDB*>(window->DatabaseForm.data());
    ASSERT_TRUE(db && window->IsDatabaseActive());
    EXPECT_TRUE(window->ReportsCommands->tbsReports->isEnabled());
    EXPECT_TRUE(window->ReportsCommands->tbiPreviewDBDocket->isVisible());
    ASSERT_EQ(db->SGList->rowCount(), 2);

    // Row 0 (no record row current): the docket item does nothing; the Reports button says that
    // nothing is selected.
    db->SGList->setCurrentCell(-1, -1);
    window->tbiPreviewDBDocketClick();
    EXPECT_TRUE(outputs.empty());
    EXPECT_TRUE(t.messages.shown().empty());
    t.messages.expect("You have not selected a Database entry in your current Database tab");
    window->tbsReportsClick();
    EXPECT_TRUE(outputs.empty());

    db->SGList->setCurrentCell(1, 0);
    // Asked from the window instead of assumed equal to the row, because the checks below use it
    // to address DatabaseList directly.
    const int index = db->selectedRecordIndex();
    ASSERT_GE(index, 0);
    window->tbiPreviewDBDocketClick();
    ASSERT_EQ(outputs.size(), 1u);
    EXPECT_EQ(outputs[0].form, form(qrptPrintDocket()));
    // The docket report is one shared object, so its address says nothing about which record it
    // holds. The serial number in its text does.
    EXPECT_TRUE(qrptPrintDocket().lblSetupSummary.contains("Serial No " + TDBRec::GetSerialNo(window->Database.DatabaseList[index])));

    // The Reports button: the database print dialog as "Reporting", both items shown, Docket
    // chosen; its Preview previews the selected record's docket.
    fmDBPrint->tbiPreview->setVisible(false);
    // Starts from the opposite choice and a hidden Preview item, so the checks in the runner prove
    // that the Reports button sets both.
    fmDBPrint->select(TfmDBPrint::DatabaseSummary);
    outputs.clear();
    // Called in place of showing the dialog. It presses Preview itself, so the docket is already
    // in outputs when tbsReportsClick returns.
    TFormDB::ModalRunner = [](QDialog& dialog) {
        auto& print = static_cast<TfmDBPrint&>(dialog);
        EXPECT_EQ(print.windowTitle(), QStringLiteral("Reporting"));
        EXPECT_TRUE(print.tbiPrint->isVisible());
        EXPECT_TRUE(print.tbiPreview->isVisible());
        EXPECT_EQ(print.selected(), TfmDBPrint::Docket);
        print.tbiPreview->trigger();
        return print.result();
    };
    window->tbsReportsClick();
    ASSERT_EQ(outputs.size(), 1u);
    EXPECT_EQ(outputs[0].form, form(qrptPrintDocket()));
    EXPECT_TRUE(qrptPrintDocket().lblSetupSummary.contains("Serial No " + TDBRec::GetSerialNo(window->Database.DatabaseList[index])));
    TFormDB::ModalRunner = nullptr;

    outputs.clear();
    window->tbiPreviewDBSummaryClick();
    ASSERT_EQ(outputs.size(), 1u);
    EXPECT_EQ(outputs[0].form, form(frmReportDBList()));

    // A row whose record has changed under it (another logger at that index, or the index past
    // the end of the list) previews nothing rather than another logger's docket.
    outputs.clear();
    // The index is still valid but now holds another unit, so a range check alone would preview
    // the wrong docket.
    window->Database.DatabaseList[index].UnitID = QStringLiteral("VA3000000555550000000");
    window->tbiPreviewDBDocketClick();
    // One record is left. If index was 1 it now lies past the end; if it was 0 it now names the
    // other logger. Neither may be previewed.
    window->Database.DatabaseList.removeAt(index);
    window->tbiPreviewDBDocketClick();
    EXPECT_TRUE(outputs.empty());
    // The recording items have nothing to do here.
    expectPreviews({{&TfrmQVMain::tbiPreviewVoltageGraphClick, nullptr},
                    {&TfrmQVMain::tbiPreviewDataListClick, nullptr},
                    {&TfrmQVMain::tbiPreviewCalibrationManagerClick, nullptr}});
}

TEST_F(ReportsCommandsTest, CalibrationManagerPreviewsItsRegisterAndDoesNotPrint)
{
    window->jvbtnCalibrationManagerClick();
    ASSERT_TRUE(window->IsCalibrationManagerActive());
    EXPECT_TRUE(window->Reports1->isEnabled());
    EXPECT_TRUE(window->ReportsCommands->tbiPreviewCalibrationManager->isVisible());
    // The print command does nothing in this window, while the Reports button below goes straight
    // to the preview with no selection dialog between.
    window->sbtnToolPrintClick();
    EXPECT_TRUE(outputs.empty());
    window->tbsReportsClick();
    ASSERT_EQ(outputs.size(), 1u);
    EXPECT_TRUE(outputs[0].preview);
    // Recognised by its title, as the test has no accessor for this report to compare addresses
    // with.
    EXPECT_EQ(outputs[0].form->ReportTitle, QStringLiteral("Quorvane Calibration Manager Report"));
    expectPreviews({{&TfrmQVMain::tbiPreviewVoltageGraphClick, nullptr},
                    {&TfrmQVMain::tbiPreviewDBSummaryClick, nullptr}});
}

TEST_F(ReportsCommandsTest, ComparisonWindowTakesTheGraphItemAndThePrintCommand)
{
    using namespace ViewerFixtures;
    open(makeRecording(SingleVoltage, 5), QStringLiteral("site.vld"));
    window->tbiCompareMultiGraphClick();
    ASSERT_TRUE(window->IsCompareGraphsActive());
    auto* comparison = qobject_cast<TfrmMultiGraph*>(window->CompareGraphsForm.data());
    ASSERT_TRUE(comparison);
    // The user cancels the file dialog the comparison opens with: an empty comparison says so,
    // and the recording behind it is not printed.
    comparison->tmrShowOpen->stop();
    // An empty list is what a cancelled file dialog returns.
    t.fileDialogs.answer(QStringList{});
    comparison->tmrShowOpenTimer();
    t.messages.expect("You must open at least one File for comparison before you can Print or Preview.");
    window->tbsReportsClick();
    EXPECT_TRUE(outputs.empty());

    t.fileDialogs.answer(QStringList{t.path(QStringLiteral("site.vld"))});
    comparison->tbiOpenFileClick();
    EXPECT_TRUE(window->ReportsCommands->tbsReports->isEnabled());
    EXPECT_TRUE(window->ReportsCommands->tbiPreviewVoltageGraph->isVisible());
    EXPECT_FALSE(window->ReportsCommands->tbiPreviewStats->isVisible());
    const report::Report* report = form(frmReportMultiGraph());
    // The Reports button gives the same preview as the graph item here, again without a selection
    // dialog.
    expectPreviews({{&TfrmQVMain::tbiPreviewVoltageGraphClick, report},
                    {&TfrmQVMain::tbsReportsClick, report},
                    {&TfrmQVMain::tbiPreviewStatsClick, nullptr},
                    {&TfrmQVMain::tbiPreviewDataListClick, nullptr},
                    {&TfrmQVMain::tbiPreviewSummaryClick, nullptr},
                    {&TfrmQVMain::tbiPreviewDBDocketClick, nullptr}});
    // The print command prints it without a preview.
    outputs.clear();
    window->sbtnToolPrintClick();
    ASSERT_EQ(outputs.size(), 1u);
    EXPECT_EQ(outputs[0].form, report);
    EXPECT_FALSE(outputs[0].preview);
    // The one message is that of the empty comparison earlier. Neither the items that did nothing
    // nor the final print added another.
    EXPECT_EQ(t.messages.shown().size(), 1u);
}
