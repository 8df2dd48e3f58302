// The analysis flows of a recording window driven through the main window as the program builds
// it: exporting the data list, printing on a computer without a printer, the energy chart.
#include "app/MainWindow.h"
#include "app/StartupWindows.h"
#include "database/DatabaseRecord.h"
#include "logger/Varilogger.h"
#include "platform/report/ReportPrinterSink.h"
#include "reports/GraphComparisonReport.h"
#include "reports/RecordingReports.h"
#include "reports/ui/ReportPreviewWindow.h"
#include "viewer/ui/ChannelSelectionDialog.h"
#include "viewer/ui/DurationTab.h"
#include "viewer/ui/GraphTab.h"
#include "viewer/ui/GraphComparisonWindow.h"
#include "viewer/ui/InterruptionLoggerWindow.h"
#include "viewer/ui/PowerQualityPage.h"
#include "viewer/ui/PowerTabs.h"
#include "viewer/RecordingExport.h"
#include "viewer/ui/RecordingWindow.h"
#include "viewer/ui/UnbalanceTab.h"

#include "tests/app/QuietStart.h"
#include "tests/support/SampleReport.h"
#include "tests/support/TestContext.h"
#include "tests/support/TestFiles.h"
#include "tests/viewer/ViewerFixtures.h"
#include "tools/samplegen/SampleRecordings.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QPrinter>
#include <QTest>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>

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

    // Runs `command`, which opens the program's modal preview; clicks `item` there (none: only
    // Close) and then Close, as a user would. True when the preview showed.
    bool inPreview(void (TfrmQVMain::*command)(), QAction* TCustomQRPreview::*item = nullptr)
    {
        bool previewed = false;
        QTimer::singleShot(0, [&] {
            auto* preview = qobject_cast<TCustomQRPreview*>(QApplication::activeModalWidget());
            if (!preview)
                return;
            previewed = true;
            if (item)
                (preview->*item)->trigger();
            preview->tbiClose->trigger();
        });
        (window.get()->*command)();
        return previewed;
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
    TFormChild& w = open(makeRecording(ThreePhase, 30), QStringLiteral("site.vld"));
    // A voltage logger's power and energy charts are empty: no times (of 1 January 1970) below them.
    TPowerTabs& tabs = *w.FindView<TPowerTabs>();
    for (TPowerQualityChart* empty : {tabs.PowerPage->Chart, tabs.EnergyPage->Chart})
        EXPECT_FALSE(empty->xAxis->tickLabels()) << empty->objectName().toStdString();
    auto savedInstalled = report::printersInstalled();
    report::printersInstalled() = [] { return false; };
    const QString pdf = t.path(QStringLiteral("graph"));
    t.messages.expect(QStringLiteral("No printer is set up on this computer."), MsgResult::Yes);
    t.fileDialogs.answer(pdf);
    t.messages.expect(QStringLiteral("Your Report has been saved to PDF."));
    EXPECT_TRUE(inPreview(&TfrmQVMain::tbiPreviewVoltageGraphClick, &TCustomQRPreview::tbiPrint));
    report::printersInstalled() = savedInstalled;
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

    EXPECT_TRUE(inPreview(&TfrmQVMain::tbiPreviewEnergyGraphClick));
    EXPECT_TRUE(holds(frmVLEnergy().GraphBitmap, side));

    tabs.tbiEnergy3DGraph->trigger();
    EXPECT_EQ(chart.Depth3D(), 0);
    tabs.sbtnRefreshEnergyVoltage->click();
    EXPECT_FALSE(tabs.tbiEnergy3DGraph->isChecked());
    EXPECT_EQ(chart.Depth3D(), 0);
    EXPECT_TRUE(inPreview(&TfrmQVMain::tbiPreviewEnergyGraphClick));
    EXPECT_FALSE(holds(frmVLEnergy().GraphBitmap, side));
    EXPECT_FALSE(holds(chart.grab().toImage(), side));
    EXPECT_TRUE(t.messages.shown().empty());
}

// A six-current logger opened from the main window: the duration table covers both units and names
// the unit of each row, as the power titles do, and a save that cannot be written says so once, with
// its cause.
TEST_F(AnalysisFlowsTest, ASixCurrentRecordingShowsBothUnitsAndAFailedSaveSaysSoOnce)
{
    using namespace ViewerFixtures;
    const QString sixCurrents = QStringLiteral("XSH1FF150123456400FF");
    TFormChild& w = open(makeRecording(sixCurrents, 30, [](int c, int) { return 20.0f + c; }), QStringLiteral("six.vld"));
    ASSERT_TRUE(w.SelectTab(ChildTab::Duration));
    QApplication::processEvents();
    // Each channel holds one value throughout: one row each, the second unit's after the first's.
    const TDurationTab& durations = *w.FindView<TDurationTab>();
    QStringList channels;
    for (int row = 1; row < durations.RowCount(); ++row)
        channels << durations.Cell(0, row);
    EXPECT_EQ(channels, QStringList({"A1 - Unit 1", "A2 - Unit 1", "A3 - Unit 1", "A1 - Unit 2", "A2 - Unit 2",
                                     "A3 - Unit 2"}));
    ASSERT_TRUE(w.PowerSeries[3].has_value());
    EXPECT_EQ(w.PowerSeries[0]->Title, QStringLiteral("Power (Channel A1 x V) - Unit 1"));
    EXPECT_EQ(w.PowerSeries[3]->Title, QStringLiteral("Power (Channel A1 x V) - Unit 2"));
    EXPECT_EQ(w.EnergySeries[5]->Title, QStringLiteral("Energy (Channel A3 x V) - Unit 2"));

    t.fileDialogs.answer(t.path(QStringLiteral("no/such/folder/six.vld")));
    t.messages.expect(QStringLiteral("An error occurred while saving the File.  Please ensure that:-"));
    window->SaveAs1->trigger();
    EXPECT_TRUE(t.messages.allAnswered());
    ASSERT_EQ(t.messages.shown().size(), 1u);
    EXPECT_TRUE(t.messages.last().text.contains(QStringLiteral("Error - ")));
}

// A six-current logger's two units both name their channels A1-A3: the time graph's channel
// selection, its marker read-out and Compare Graphs' tree and legend name each channel's unit, and a
// one-unit recording beside it keeps its names.
TEST_F(AnalysisFlowsTest, ASixCurrentRecordingNamesTheUnitInTheGraphsAndTheComparison)
{
    using namespace ViewerFixtures;
    const QString sixCurrents = QStringLiteral("XSH1FF150123456400FF");
    TFormChild& w = open(makeRecording(sixCurrents, 30, [](int c, int) { return 20.0f + c; }), QStringLiteral("six.vld"));
    ASSERT_TRUE(w.SelectTab(ChildTab::DataGraphs));
    QApplication::processEvents();
    TGraphTab& graph = *w.FindView<TGraphTab>();

    // The dialog runs as the program runs it; the user reads it and clicks OK.
    QStringList shownChannels, shownTraces;
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<TfrmVLChannelSelection*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QTableWidget* grid = dialog->ChannelStringGrid;
        for (int r = 1; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); c += 2)
                if (QTableWidgetItem* item = grid->item(r, c))
                    (item->text().startsWith(QStringLiteral("Channel ")) ? shownChannels : shownTraces) << item->text();
        QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
    });
    graph.tbsChannelSelect->click();
    shownChannels.sort();
    EXPECT_EQ(shownChannels, QStringList({"Channel A1 - Unit 1", "Channel A1 - Unit 2", "Channel A2 - Unit 1",
                                          "Channel A2 - Unit 2", "Channel A3 - Unit 1", "Channel A3 - Unit 2"}));
    EXPECT_TRUE(shownTraces.contains(QStringLiteral("A1avg - Unit 2"))) << shownTraces.join(", ").toStdString();
    EXPECT_TRUE(shownTraces.contains(QStringLiteral("A3max - Unit 1"))) << shownTraces.join(", ").toStdString();
    shownTraces.removeDuplicates();
    EXPECT_EQ(shownTraces.size(), 18) << shownTraces.join(", ").toStdString();
    // The Graphs drop-down lists the same traces.
    QStringList items;
    for (QAction* item : graph.GraphsMenu->actions())
        items << item->text().remove(QLatin1Char('&'));
    EXPECT_TRUE(items.contains(QStringLiteral("A2min - Unit 2"))) << items.join(", ").toStdString();
    items.removeDuplicates();
    EXPECT_EQ(items.size(), 18);

    if (!graph.tbiGraphMarker1->isChecked())
        graph.tbiGraphMarker1->trigger();
    ASSERT_TRUE(w.ShowMarker1);
    EXPECT_TRUE(graph.ValueLabels[1]->text().startsWith(QStringLiteral("<b>A1avg - Unit 1</b>")))
        << graph.ValueLabels[1]->text().toStdString();
    graph.cboMarkerDisplay->setCurrentIndex(1);
    EXPECT_TRUE(graph.ValueLabels[1]->text().startsWith(QStringLiteral("<b>A1avg - Unit 2</b>")))
        << graph.ValueLabels[1]->text().toStdString();
    EXPECT_TRUE(graph.ValueLabels[8]->text().startsWith(QStringLiteral("<b>A3max - Unit 2</b>")))
        << graph.ValueLabels[8]->text().toStdString();

    const QString three = t.path(QStringLiteral("three.vld"));
    ASSERT_TRUE(makeRecording(ThreeCurrents, 30)->SaveToFile(three));
    window->tbiCompareMultiGraphClick();
    auto* comparison = qobject_cast<TfrmMultiGraph*>(window->CompareGraphsForm.data());
    ASSERT_NE(comparison, nullptr);
    t.fileDialogs.answer(QStringList{w.Recording->FileName, three});
    ASSERT_TRUE(QTest::qWaitFor([&] { return comparison->Files.size() == 2u; }, 5000));
    QStringList tree;
    for (QTreeWidgetItemIterator it(comparison->tvGraph); *it; ++it)
        tree << (*it)->text(0);
    EXPECT_EQ(tree.mid(0, 4), QStringList({"six.vld", "A1min - Unit 1", "A1avg - Unit 1", "A1max - Unit 1"}));
    EXPECT_TRUE(tree.contains(QStringLiteral("A3max - Unit 2"))) << tree.join(", ").toStdString();
    const qsizetype second = tree.indexOf(QStringLiteral("three.vld"));
    ASSERT_GT(second, 0);
    EXPECT_EQ(tree.mid(second), QStringList({"three.vld", "A1min", "A1avg", "A1max", "A2min", "A2avg", "A2max",
                                             "A3min", "A3avg", "A3max"}));
    QStringList legend;
    for (int i = 0; i < comparison->DataChart->legend->itemCount(); ++i)
        if (auto* entry = dynamic_cast<QCPPlottableLegendItem*>(comparison->DataChart->legend->item(i)))
            legend << entry->plottable()->name();
    legend.sort();
    EXPECT_EQ(legend, QStringList({"six.vld - A1avg - Unit 1", "six.vld - A1avg - Unit 2", "six.vld - A2avg - Unit 1",
                                   "six.vld - A2avg - Unit 2", "six.vld - A3avg - Unit 1", "six.vld - A3avg - Unit 2",
                                   "three.vld - A1avg", "three.vld - A2avg", "three.vld - A3avg"}));
    EXPECT_TRUE(t.messages.shown().empty());
}

// Compare Graphs with six files: its report picture keeps most of its height for the chart, and an
// interruption logger's row names both mains frequencies.
TEST_F(AnalysisFlowsTest, TheComparisonReportOfSixFilesKeepsItsChart)
{
    using namespace ViewerFixtures;
    QStringList files;
    for (int i = 1; i <= 5; ++i) {
        auto r = makeRecording(ThreePhase, 20);
        r->SetName(QStringLiteral("Customer %1").arg(i));
        files << t.path(QStringLiteral("Site number %1.vld").arg(i));
        ASSERT_TRUE(r->SaveToFile(files.back()));
    }
    TVarilog il;
    il.UnitID = QStringLiteral("VI5AFF45040C15E6B9FF");
    il.RefDateAndTime = 39845.0;
    il.ThresholdVoltage = 200;
    il.InterruptLog.Add(39845.2, true);
    il.InterruptLog.Add(39845.3, false);
    files << t.path(QStringLiteral("outage.itd"));
    ASSERT_TRUE(il.SaveToFile(files.back()));

    window->tbiCompareMultiGraphClick();
    auto* comparison = qobject_cast<TfrmMultiGraph*>(window->CompareGraphsForm.data());
    ASSERT_NE(comparison, nullptr);
    t.fileDialogs.answer(files);
    // The window asks for its files once it is shown.
    ASSERT_TRUE(QTest::qWaitFor([&] { return comparison->Files.size() == 6u; }, 5000));
    EXPECT_TRUE(inPreview(&TfrmQVMain::tbsReportsClick));
    const QSize size = frmReportMultiGraph().GraphSize() * 4 / 3;
    EXPECT_GT(comparison->PrintChart->PlotRect().height(), size.height() * 6 / 10);
    EXPECT_EQ(frmReportMultiGraph().Rows[5].ModelNo, QStringLiteral("SI-64 - 50/60Hz"));
    EXPECT_TRUE(frmReportMultiGraph().Rows[0].ModelNo.endsWith(QStringLiteral(" - 50Hz")));
}

// Every export that completes a typed name with its format's extension asks about the file it is
// going to write: a name typed without its extension over an existing file of the completed name
// is replaced only on Yes.
TEST_F(AnalysisFlowsTest, ANameTypedWithoutItsExtensionIsAskedAboutAsTheFileItBecomes)
{
    QDir().mkpath(t.path("samples"));
    QDir().mkpath(t.path("out"));
    SampleRecordings::writeAll(t.path("samples"));
    TDBRec record;
    record.UnitID = QStringLiteral("XT9A0005012345");
    record.Status = QStringLiteral("In");
    record.CustomerName = QStringLiteral("Jones");
    window->Database.DatabaseList = {record};
    // The window of `form` made the active one, as a click on it would.
    const auto activate = [this](QWidget* form) {
        for (QMdiSubWindow* sub : window->MdiArea->subWindowList())
            if (sub->widget() == form)
                window->MdiArea->setActiveSubWindow(sub);
        QApplication::processEvents();
    };
    const auto sample = [this](const QString& name) {
        window->OpenDataFile(t.path("samples/" + name));
        QApplication::processEvents();
        return window->ActiveRecordingChild();
    };
    auto* recording = qobject_cast<TFormChild*>(sample("Sample Three Phase Voltage.vld"));
    ASSERT_TRUE(recording);
    auto* interruptions = qobject_cast<TfrmILChild*>(sample("Sample Interruption.itd"));
    ASSERT_TRUE(interruptions);

    struct Export {
        std::string name;
        std::function<void()> prepare;  // makes the window of the export the active one
        QString extension;
        QString filter;  // the type chosen in the dialog; empty: the one it opened on
        std::function<void()> run;
        QString done;  // what the export says when it has written, if anything
    };
    const auto exportAs = [this] { window->ExportAs->trigger(); };
    const auto onRecording = [activate, recording] { activate(recording); };
    std::vector<Export> exports;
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
    exports.push_back({"the interruption logger's Export Duration", [activate, interruptions] { activate(interruptions); },
                       "txt", {}, [interruptions] { interruptions->tbiExportDurationData->trigger(); }, {}});
    exports.push_back({"Save Report to PDF", onRecording, "pdf", {},
                       [this] { EXPECT_TRUE(inPreview(&TfrmQVMain::tbiPreviewVoltageGraphClick, &TCustomQRPreview::tbiSaveToPDF)); },
                       "Your Report has been saved to PDF."});
    exports.push_back({"the preview's Save", onRecording, "xlsx", {},
                       [this] { EXPECT_TRUE(inPreview(&TfrmQVMain::tbiPreviewVoltageGraphClick, &TCustomQRPreview::tbiSave)); },
                       "Your Report has been saved."});
    exports.push_back({"Export Calibration Information", [this] { window->jvbtnCalibrationManager->click(); }, "txt",
                       {}, exportAs, "The Export has been completed."});
    exports.push_back({"Export Database", [this] { window->VarilogDatabase1->trigger(); }, "txt", {}, exportAs, {}});

    const QString typed = t.path("out/ow");
    for (const Export& e : exports) {
        SCOPED_TRACE(e.name);
        const QString completed = typed + "." + e.extension;
        writeBytes(completed, "the older text");
        e.prepare();
        const QString question = completed + " already exists.  Do you want to replace it?";
        for (const int answer : {MsgResult::No, MsgResult::Yes}) {
            t.messages.clear();
            const std::size_t asked = t.fileDialogs.asked().size();
            if (e.filter.isEmpty())
                t.fileDialogs.answer(typed);
            else
                t.fileDialogs.answer(typed, e.filter);
            t.messages.expect(question, answer);
            if (answer == MsgResult::Yes && !e.done.isEmpty())
                t.messages.expect(e.done);
            e.run();
            ASSERT_EQ(t.fileDialogs.asked().size(), asked + 1);
            // The dialog asks nothing itself: it knows only the name typed.
            EXPECT_FALSE(t.fileDialogs.asked().back().confirmOverwrite);
            EXPECT_TRUE(t.messages.allAnswered());
            EXPECT_EQ(t.messages.shown().size(), answer == MsgResult::Yes && !e.done.isEmpty() ? 2u : 1u)
                << t.messages.texts().join(" | ").toStdString();
            if (answer == MsgResult::No)
                EXPECT_EQ(readBytes(completed), "the older text");
            else
                EXPECT_NE(readBytes(completed), "the older text");
        }
        EXPECT_FALSE(QFile::exists(typed)) << "the name as typed is never written";
        QFile::remove(completed);
    }
}

}  // namespace
