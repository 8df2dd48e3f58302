// Every export that completes a typed name with its format's extension asks about the file it is
// going to write, through the main window as the program builds it: a name typed without its
// extension over an existing file of the completed name is replaced only on Yes.
#include "app/MainWindow.h"
#include "app/StartupWindows.h"
#include "database/DatabaseRecord.h"
#include "reports/ui/ReportPreviewWindow.h"
#include "viewer/RecordingExport.h"
#include "viewer/ui/DurationTab.h"
#include "viewer/ui/InterruptionLoggerWindow.h"
#include "viewer/ui/RecordingWindow.h"
#include "viewer/ui/UnbalanceTab.h"

#include "tests/app/QuietStart.h"
#include "tests/support/TestContext.h"
#include "tests/support/TestFiles.h"
#include "tools/samplegen/SampleRecordings.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Gives the test a running main window with its startup windows, a database of one record, the
// sample recordings under "samples" and an empty "out" directory to export into.
class CompletedExportNamesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The file at the returned path is overwritten with one record before the window is built,
        // so the database is not empty when its export is tried.
        const QString db = WriteQuietStart(t.context.UserDir, t.context.DocsDir);
        TDBRec record;
        record.UnitID = QStringLiteral("XT9A0005012345");
        record.Status = QStringLiteral("In");
        record.CustomerName = QStringLiteral("Jones");
        QString error;
        ASSERT_TRUE(DBFile::writeFile(db, {record}, error)) << error.toStdString();
        QDir().mkpath(t.path("samples"));
        QDir().mkpath(t.path("out"));
        SampleRecordings::writeAll(t.path("samples"));
        // Dialogs that go through the runner are neither shown nor waited for; they return the
        // result they already hold. The report preview does not come this way: inPreview meets it
        // as the active modal widget.
        TfrmQVMain::ModalRunner = [](QDialog& d) { return d.result(); };
        window = std::make_unique<TfrmQVMain>();
        CreateStartupWindows(window.get());
        window->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The startup windows were given the main window, so they go before it. The runner is
        // static and would otherwise carry over into later tests.
        DestroyStartupWindows();
        window.reset();
        TfrmQVMain::ModalRunner = {};
    }

    // The window of `form` made the active one, as a click on it would.
    void activate(QWidget* form)
    {
        // The MDI area lists its own sub-windows, not the forms, so the match is made on the
        // widget inside. A form that is in none of them leaves the active window as it was.
        for (QMdiSubWindow* sub : window->MdiArea->subWindowList())
            if (sub->widget() == form)
                window->MdiArea->setActiveSubWindow(sub);
        QApplication::processEvents();
    }
    // Returns null when the window that became active is of another type than `Child`, so callers
    // assert the result before using it.
    template <typename Child>
    Child* open(const QString& sample)
    {
        window->OpenDataFile(t.path("samples/" + sample));
        QApplication::processEvents();
        return qobject_cast<Child*>(window->ActiveRecordingChild());
    }
    // Runs `command`, which opens the program's modal preview, and clicks `item` there, then Close.
    void inPreview(void (TfrmQVMain::*command)(), QAction* TCustomQRPreview::*item)
    {
        // The command does not return until the preview is closed, so the clicks must come from a
        // timer that fires inside the preview's own event loop. The flag stays false if no preview
        // was the active modal widget then, and the check after the command reports it.
        bool previewed = false;
        QTimer::singleShot(0, [&] {
            auto* preview = qobject_cast<TCustomQRPreview*>(QApplication::activeModalWidget());
            if (!preview)
                return;
            previewed = true;
            (preview->*item)->trigger();
            // Ends the preview's modal loop; without it the command above would never return.
            preview->tbiClose->trigger();
        });
        (window.get()->*command)();
        EXPECT_TRUE(previewed);
    }

    TestContext t;
    std::unique_ptr<TfrmQVMain> window;
};

TEST_F(CompletedExportNamesTest, ANameTypedWithoutItsExtensionIsAskedAboutAsTheFileItBecomes)
{
    // Both recordings stay open for the whole test. Since the commands act on the active window,
    // each export first activates the one it needs.
    TFormChild* recording = open<TFormChild>("Sample Three Phase Voltage.vld");
    ASSERT_TRUE(recording);
    TfrmILChild* interruptions = open<TfrmILChild>("Sample Interruption.itd");
    ASSERT_TRUE(interruptions);

    struct Export {
        std::string name;
        std::function<void()> prepare;  // makes the window of the export the active one
        QString extension;
        QString filter;  // the type chosen in the dialog; empty: the one it opened on
        std::function<void()> run;
        QString done;  // what the export says when it has written, if anything
    };
    // One action serves the five recording formats, the calibration list and the database; what it
    // exports depends on the window that `prepare` made active.
    const auto exportAs = [this] { window->ExportAs->trigger(); };
    const auto onRecording = [this, recording] { activate(recording); };
    std::vector<Export> exports;
    // The same command runs for each format, and the chosen filter tells them apart. Only Xml is
    // expected to report success, so its Yes run shows two messages where the Csv run shows one.
    for (const TExportFormat format :
         {TExportFormat::Spreadsheet, TExportFormat::Document, TExportFormat::Html, TExportFormat::Csv, TExportFormat::Xml})
        exports.push_back({"Export As " + ExportFormatSuffix(format).toStdString(), onRecording,
                           ExportFormatSuffix(format), ExportFilterEntry(format), exportAs,
                           format == TExportFormat::Xml ? QStringLiteral("Your Data has been successfully Exported.")
                                                        : QString()});
    exports.push_back({"Export Voltage Unbalance", onRecording, "txt", {},
                       [recording] { recording->FindView<TUnbalanceTab>()->TBItem1->trigger(); },
                       "Your Voltage Unbalance data has been exported."});
    exports.push_back({"Export Duration", onRecording, "txt", {},
                       [recording] { recording->FindView<TDurationTab>()->tbiExportDurationData->trigger(); }, {}});
    exports.push_back({"the interruption logger's Export Duration", [this, interruptions] { activate(interruptions); },
                       "txt", {}, [interruptions] { interruptions->tbiExportDurationData->trigger(); }, {}});
    // Runs the whole path through the preview: the command opens it, the save item asks for the
    // name, and Close lets the command return.
    exports.push_back({"Save Report to PDF", onRecording, "pdf", {},
                       [this] { inPreview(&TfrmQVMain::tbiPreviewVoltageGraphClick, &TCustomQRPreview::tbiSaveToPDF); },
                       "Your Report has been saved to PDF."});
    exports.push_back({"the preview's Save", onRecording, "xlsx", {},
                       [this] { inPreview(&TfrmQVMain::tbiPreviewVoltageGraphClick, &TCustomQRPreview::tbiSave); },
                       "Your Report has been saved."});
    exports.push_back({"Export Calibration Information", [this] { window->jvbtnCalibrationManager->click(); }, "txt",
                       {}, exportAs, "The Export has been completed."});
    exports.push_back({"Export Database", [this] { window->VarilogDatabase1->trigger(); }, "txt", {}, exportAs, {}});

    const QString typed = t.path("out/ow");
    for (const Export& e : exports) {
        SCOPED_TRACE(e.name);
        // For the extension "txt" the typed name "out/ow" becomes "out/ow.txt". Only the completed
        // name exists beforehand, so the question can come only from a check made after the
        // extension was added.
        const QString completed = typed + "." + e.extension;
        // The old contents serve as a marker: still there after No, gone after Yes.
        writeBytes(completed, "the older text");
        e.prepare();
        const QString question = completed + " already exists.  Do you want to replace it?";
        // No comes first because it leaves the old file in place, which the Yes run needs in order
        // to be asked again.
        for (const int answer : {MsgResult::No, MsgResult::Yes}) {
            t.messages.clear();
            // The messages are cleared for each run but the list of file dialogs keeps growing, so
            // the count is taken before the run and must rise by exactly one. That also makes
            // back() below the dialog of this run.
            const std::size_t asked = t.fileDialogs.asked().size();
            if (e.filter.isEmpty())
                t.fileDialogs.answer(typed);
            else
                t.fileDialogs.answer(typed, e.filter);
            t.messages.expect(question, answer);
            // Queued after the question, in the order the two messages appear. After No nothing is
            // written, so no success message may come.
            if (answer == MsgResult::Yes && !e.done.isEmpty())
                t.messages.expect(e.done);
            e.run();
            ASSERT_EQ(t.fileDialogs.asked().size(), asked + 1);
            // The dialog asks nothing itself: it knows only the name typed.
            EXPECT_FALSE(t.fileDialogs.asked().back().confirmOverwrite);
            EXPECT_TRUE(t.messages.allAnswered());
            // Counts what was really shown, so an additional message fails the test even when the
            // expected ones were answered.
            EXPECT_EQ(t.messages.shown().size(), answer == MsgResult::Yes && !e.done.isEmpty() ? 2u : 1u)
                << t.messages.texts().join(" | ").toStdString();
            if (answer == MsgResult::No)
                EXPECT_EQ(readBytes(completed), "the older text");
            else
                EXPECT_NE(readBytes(completed), "the older text");
        }
        EXPECT_FALSE(QFile::exists(typed)) << "the name as typed is never written";
        // Several exports share the extension "txt"; each starts from an old file written for it,
        // not from the previous export's result.
        QFile::remove(completed);
    }
}

} // namespace
