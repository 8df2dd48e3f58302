// The analysis flows of a recording window driven through the main window as the program builds
// it: exporting the data list, printing on a computer without a printer, the energy chart.
#include "app/MainWindow.h"
#include "app/StartupWindows.h"
#include "logger/Varilogger.h"
#include "platform/report/ReportPrinterSink.h"
#include "reports/ui/ReportPreviewWindow.h"
#include "viewer/ui/PowerQualityPage.h"
#include "viewer/ui/PowerTabs.h"
#include "viewer/ui/RecordingWindow.h"

#include "tests/app/QuietStart.h"
#include "tests/support/SampleReport.h"
#include "tests/support/TestContext.h"
#include "tests/support/TestFiles.h"
#include "tests/viewer/ViewerFixtures.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QPrinter>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class AnalysisFlowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteQuietStart(t.context.UserDir, t.context.DocsDir);
        TfrmQVMain::ModalRunner = [](QDialog& d) { return d.result(); };
        window = std::make_unique<TfrmQVMain>();
        CreateStartupWindows(window.get());
        window->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        DestroyStartupWindows();
        window.reset();
        TfrmQVMain::ModalRunner = {};
    }

    // Opens a recording made in memory through a real file, as File > Open would.
    TFormChild& open(std::unique_ptr<TVarilog> r, const QString& name)
    {
        const QString path = t.path(name);
        EXPECT_TRUE(r->SaveToFile(path));
        window->OpenDataFile(path);
        QApplication::processEvents();
        auto* child = qobject_cast<TFormChild*>(window->ActiveRecordingChild());
        EXPECT_NE(child, nullptr);
        return *child;
    }

    TestContext t;
    std::unique_ptr<TfrmQVMain> window;
};

TEST_F(AnalysisFlowsTest, ExportWritesTheTypeChosenInTheDialog)
{
    using namespace ViewerFixtures;
    open(makeRecording(ThreeCurrents, 30), QStringLiteral("site.vld"));
    const QString typed = t.path(QStringLiteral("noext"));
    t.fileDialogs.answer(typed, QStringLiteral("OpenDocument Text (*.odt)"));
    window->ExportAs->trigger();
    ASSERT_EQ(t.fileDialogs.asked().size(), 1u);
    EXPECT_EQ(t.fileDialogs.asked()[0].selectedFilter, QStringLiteral("Comma Seperated Values (*.csv)"));
    EXPECT_TRUE(t.fileDialogs.asked()[0].path.endsWith(QStringLiteral("site.csv")));
    EXPECT_FALSE(QFile::exists(typed + QStringLiteral(".csv")));
    EXPECT_TRUE(zipEntry(typed + QStringLiteral(".odt"), "content.xml").contains("Serial No"));
    EXPECT_TRUE(t.messages.shown().empty());
}

// The preview's Print on a computer without a printer: the program says so, and the PDF it offers
// instead is written.
TEST_F(AnalysisFlowsTest, PrintingWithoutAPrinterOffersThePreviewsPdf)
{
    using namespace ViewerFixtures;
    open(makeRecording(ThreePhase, 30), QStringLiteral("site.vld"));
    auto savedInstalled = report::printersInstalled();
    report::printersInstalled() = [] { return false; };
    const QString pdf = t.path(QStringLiteral("graph"));
    t.messages.expect(QStringLiteral("No printer is set up on this computer."), MsgResult::Yes);
    t.fileDialogs.answer(pdf);
    t.messages.expect(QStringLiteral("Your Report has been saved to PDF."));
    bool previewed = false;
    QTimer::singleShot(0, [&] {
        auto* preview = qobject_cast<TCustomQRPreview*>(QApplication::activeModalWidget());
        ASSERT_NE(preview, nullptr);
        previewed = true;
        preview->tbiPrint->trigger();
        preview->tbiClose->trigger();
    });
    window->tbiPreviewVoltageGraphClick();
    report::printersInstalled() = savedInstalled;
    EXPECT_TRUE(previewed);
    EXPECT_TRUE(t.messages.allAnswered());
    const PdfFacts facts = readPdf(pdf + QStringLiteral(".pdf"));
    EXPECT_TRUE(facts.valid);
    EXPECT_GE(facts.pages, 1);
}

}  // namespace
