// The analysis flows of a recording window driven through the main window as the program builds
// it: exporting the data list, printing on a computer without a printer, the energy chart.
#include "app/MainWindow.h"
#include "app/StartupWindows.h"
#include "logger/Varilogger.h"
#include "platform/report/ReportPrinterSink.h"
#include "reports/RecordingReports.h"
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

bool holds(const QImage& image, const QColor& colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qRgb(qRed(image.pixel(x, y)), qGreen(image.pixel(x, y)), qBlue(image.pixel(x, y))) == colour.rgb())
                return true;
    return false;
}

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

// The Energy tab of a recording opened from the main window draws in 3D from the start; the item
// switches it off and on, and the energy report is drawn as the tab shows it.
TEST_F(AnalysisFlowsTest, TheEnergyTabDrawsIn3DUntilTheItemIsUnchecked)
{
    using namespace ViewerFixtures;
    TFormChild& w = open(makeRecording(ThreeCurrents, 60), QStringLiteral("currents.vld"));
    ASSERT_TRUE(w.SelectTab(ChildTab::Energy));
    QApplication::processEvents();
    TPowerTabs& tabs = *w.FindView<TPowerTabs>();
    TPowerQualityChart& chart = *tabs.EnergyPage->Chart;
    ASSERT_TRUE(chart.isVisible());
    EXPECT_TRUE(tabs.tbiEnergy3DGraph->isVisible());
    EXPECT_TRUE(tabs.tbiEnergy3DGraph->isChecked());
    EXPECT_GT(chart.Depth3D(), 0);
    // Every series of the tab shows in its picture: E1 to E3 and the hourly total.
    const QImage shown = chart.grab().toImage();
    for (QCPAbstractPlottable* series : chart.SeriesInOrder())
        EXPECT_TRUE(holds(shown, series->brush().color())) << series->name().toStdString();
    // The side faces of the boxes, a darker shade of each series, exist in 3D only.
    const QColor side = chart.SeriesInOrder().back()->brush().color().darker(135);

    bool previewed = false;
    auto closePreview = [&] {
        QTimer::singleShot(0, [&] {
            auto* preview = qobject_cast<TCustomQRPreview*>(QApplication::activeModalWidget());
            ASSERT_NE(preview, nullptr);
            previewed = true;
            preview->tbiClose->trigger();
        });
    };
    closePreview();
    window->tbiPreviewEnergyGraphClick();
    EXPECT_TRUE(previewed);
    EXPECT_TRUE(holds(frmVLEnergy().GraphBitmap, side));

    tabs.tbiEnergy3DGraph->trigger();
    EXPECT_EQ(chart.Depth3D(), 0);
    tabs.sbtnRefreshEnergyVoltage->click();
    EXPECT_FALSE(tabs.tbiEnergy3DGraph->isChecked());
    EXPECT_EQ(chart.Depth3D(), 0);
    previewed = false;
    closePreview();
    window->tbiPreviewEnergyGraphClick();
    EXPECT_TRUE(previewed);
    EXPECT_FALSE(holds(frmVLEnergy().GraphBitmap, side));
    EXPECT_FALSE(holds(chart.grab().toImage(), side));
    EXPECT_TRUE(t.messages.shown().empty());
}

}  // namespace
