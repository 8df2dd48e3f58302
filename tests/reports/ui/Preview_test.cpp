/*
 * Drives the preview window of a sample report through its toolbar, keys and dialogs, and checks
 * the page shown, the status text and the files written. PreviewFixture opens the window first and
 * then makes the pages, so the window follows the generation as it would in use. File dialogs and
 * messages are answered from queues in TestContext, filled before the action is triggered. The
 * page prompt, the print dialog and the printer check are replaceable functions shared by the
 * whole program, as are the export filters, so tests save and restore the functions and clear the
 * filters before they register them.
 */
#include "platform/report/ReportExport.h"
#include "platform/report/ReportPreviewWidget.h"
#include "platform/report/ReportPrinterSink.h"
#include "reports/ui/ReportPreviewWindow.h"
#include "reports/ui/ReportStartup.h"
#include "tests/support/SampleReport.h"
#include "tests/support/TestContext.h"
#include "tests/support/TestFiles.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPrinter>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A preview of a generated sample report, shown offscreen; it frees itself when closed.
struct PreviewFixture {
    // With generate set to false the window is open but has no finished pages yet, so a test can
    // look at that state and call rpt.prepare() itself.
    explicit PreviewFixture(int records, bool generate = true) : rpt(records)
    {
        rpt.PreviewMaximised = false;
        // The window is held through a QPointer because it deletes itself when closed; the pointer
        // then turns null, and the destructor knows not to delete it twice.
        preview = new TCustomQRPreview(nullptr, &rpt.printer());
        preview->ShowPreview();
        if (generate)
            rpt.prepare();
    }
    // The body runs before the members are destroyed, so the window goes while the report and the
    // printer it shows still exist.
    ~PreviewFixture()
    {
        if (preview)
            delete preview.data();
    }
    QString status() const { return preview->StatusPanel1->text(); }
    int page() const { return preview->QRPreview->pageNumber(); }

    // Declared first, so the context is there before the report is built and outlives it.
    TestContext ctx;
    SampleReport rpt;
    QPointer<TCustomQRPreview> preview;
};

// Deferred deletions wait for an event loop, and these tests run none after a close. Sending the
// events by hand makes the window really go before a test looks at its pointer.
void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

TEST(ReportPreview, OpensOnPageOneWithTitleAndEnablesPrintSetupWhenFinished)
{
    // 140 records fill 3 pages. Print Setup stays off until they are made, while Print is enabled
    // from the start.
    PreviewFixture f(140, false);
    EXPECT_EQ(f.preview->windowTitle(), QStringLiteral("Sample Report"));
    EXPECT_FALSE(f.preview->tbiPrintSetup->isEnabled());
    EXPECT_TRUE(f.preview->tbiPrint->isEnabled());
    EXPECT_TRUE(f.preview->tbiZoom100->isChecked());
    EXPECT_EQ(f.preview->QRPreview->zoom(), 100);
    f.rpt.prepare();
    EXPECT_TRUE(f.preview->tbiPrintSetup->isEnabled());
    EXPECT_EQ(f.status(), QStringLiteral("Page 1 of 3"));
    EXPECT_EQ(f.preview->tbiGoNextPage->toolTip(), QStringLiteral("Go to Next Page"));
}

TEST(ReportPreview, ProgressFigureMovesInStepsOfFiveAndIsBlankAtTheEnds)
{
    PreviewFixture f(1);
    // The figure changes only when progress is at least 5 past the last one shown: 3 is too close
    // to 0, 7 too close to 5, and 12 is 7 further on. It shows the real value, 12% and not a
    // rounded 10%. 0 and 100 leave the panel blank.
    const std::pair<int, const char*> steps[] = {{0, ""}, {3, ""}, {5, "5%"}, {7, "5%"}, {12, "12%"}, {100, ""}};
    // Making the pages may already have moved this value, and the steps below count from 0.
    f.preview->LastProgress = 0;
    for (const auto& [progress, shown] : steps) {
        f.preview->QRPreviewProgressUpdate(progress);
        EXPECT_EQ(f.preview->StatusPanel0->text(), QString::fromLatin1(shown)) << progress;
    }
}

TEST(ReportPreview, ToolbarAndKeysMoveBetweenPages)
{
    PreviewFixture f(140);
    QWidget* target = f.preview->QRPreview->viewport();
    f.preview->tbiGoNextPage->trigger();
    EXPECT_EQ(f.status(), QStringLiteral("Page 2 of 3"));
    f.preview->tbiGoLastPage->trigger();
    // Next on the last page stays there, as Previous does on the first page below.
    f.preview->tbiGoNextPage->trigger();
    EXPECT_EQ(f.page(), 3);
    f.preview->tbiGoFirstPage->trigger();
    f.preview->tbiGoPreviousPage->trigger();
    EXPECT_EQ(f.page(), 1);

    // The keys run in order, so each expected page depends on the one before. Page Down and Page
    // Up move one page, and Ctrl makes them jump to the last or first. Ctrl with Shift moves one
    // page again: from page 1 it leads to 2, and from page 3 back to 2.
    struct Key {
        int key;
        Qt::KeyboardModifiers mods;
        int expected;
    } keys[] = {
        {Qt::Key_PageDown, Qt::NoModifier, 2},
        {Qt::Key_PageUp, Qt::NoModifier, 1},
        {Qt::Key_PageDown, Qt::ControlModifier, 3},
        {Qt::Key_PageUp, Qt::ControlModifier, 1},
        {Qt::Key_PageDown, Qt::ControlModifier | Qt::ShiftModifier, 2},
        {Qt::Key_End, Qt::NoModifier, 3},
        {Qt::Key_PageUp, Qt::ControlModifier | Qt::ShiftModifier, 2},
        {Qt::Key_Home, Qt::NoModifier, 1},
    };
    for (const Key& k : keys) {
        QTest::keyClick(target, Qt::Key(k.key), k.mods);
        EXPECT_EQ(f.page(), k.expected) << k.key << " " << int(k.mods);
    }
    EXPECT_EQ(f.status(), QStringLiteral("Page 1 of 3"));

    // A page change scrolls back to the top left.
    f.preview->resize(400, 300);
    // The small window leaves the page taller than the view. Without that the scroll bar would
    // have no range, the value would stay 0 and the check below would prove nothing.
    f.preview->QRPreview->verticalScrollBar()->setValue(200);
    QTest::keyClick(target, Qt::Key_PageDown);
    EXPECT_EQ(f.preview->QRPreview->verticalScrollBar()->value(), 0);

    // Esc closes the window, which frees itself and tells the printer object.
    bool closed = false;
    QObject::connect(&f.rpt.printer(), &report::ReportPrinter::previewFinished, [&] { closed = true; });
    QTest::keyClick(target, Qt::Key_Escape);
    // The window is only marked for deletion by the key, so the deletion has to be carried out
    // before the pointer is tested.
    flushDeletes();
    EXPECT_TRUE(closed);
    EXPECT_TRUE(f.preview.isNull());
}

TEST(ReportPreview, OnePageReportStaysOnPageOne)
{
    PreviewFixture f(3);
    EXPECT_EQ(f.status(), QStringLiteral("Page 1 of 1"));
    // With a single page both directions are at their end, so neither the buttons nor the keys may
    // change anything.
    for (QAction* a : {f.preview->tbiGoPreviousPage, f.preview->tbiGoNextPage})
        a->trigger();
    for (int key : {Qt::Key_PageUp, Qt::Key_PageDown})
        QTest::keyClick(f.preview->QRPreview->viewport(), Qt::Key(key));
    EXPECT_EQ(f.status(), QStringLiteral("Page 1 of 1"));
}

TEST(ReportPreview, GoToPageShowsPageOneForAnyAnswerOutOfRange)
{
    PreviewFixture f(140);
    QString caption, prompt, initial;
    std::optional<QString> answer;
    auto saved = TCustomQRPreview::inputQuery();
    TCustomQRPreview::inputQuery() = [&](QWidget*, const QString& c, const QString& p, const QString& t) {
        caption = c;
        prompt = p;
        initial = t;
        return answer;
    };
    // The answer 3 comes between the bad ones so that going to page 1 is a real move and not the
    // page already shown. 4 is past the last page and counts as bad, while spaces round a number
    // are accepted.
    const std::pair<const char*, int> cases[] = {{"2", 2}, {"0", 1}, {"3", 3}, {"-3", 1}, {"3", 3},
                                                 {"abc", 1}, {"3", 3}, {"4", 1}, {" 2 ", 2}};
    for (const auto& [text, page] : cases) {
        answer = QString::fromLatin1(text);
        f.preview->tbiGoToPage->trigger();
        EXPECT_EQ(f.page(), page) << text;
    }
    // These are the texts of the last prompt, which opened while page 1 was shown.
    EXPECT_EQ(caption, QStringLiteral("Select a page from 1 to 3"));
    EXPECT_EQ(prompt, QStringLiteral("Go to page >>"));
    EXPECT_EQ(initial, QStringLiteral("1"));
    // A cancelled box leaves the page alone.
    answer = std::nullopt;
    f.preview->tbiGoToPage->trigger();
    EXPECT_EQ(f.page(), 2);
    TCustomQRPreview::inputQuery() = saved;
}

TEST(ReportPreview, ZoomItemsAreOneRadioGroupAndFitThePage)
{
    PreviewFixture f(140);
    f.preview->resize(690, 579);
    // Lets the resize take effect, since the zoom factors below are worked out from the size of
    // the view.
    QCoreApplication::processEvents();
    auto* view = f.preview->QRPreview;
    auto marked = [&] {
        return QString(f.preview->tbiZoomToFit->isChecked() ? "F" : "") + (f.preview->tbiZoom100->isChecked() ? "1" : "") +
               (f.preview->tbiZoomToWidth->isChecked() ? "W" : "");
    };
    // 595.28 points is the width of A4; at 72 points to the inch this gives its width in screen
    // pixels at 100 percent.
    const double pagePixels = 595.28 * view->logicalDpiX() / 72.0;

    f.preview->tbiZoomToWidth->trigger();
    EXPECT_EQ(marked(), "W");
    const int widthZoom = view->zoom();
    // The page has to fit the width, yet fill more than 80 percent of it, so a zoom that is far
    // too small fails as well.
    EXPECT_LE(pagePixels * widthZoom / 100.0, view->maximumViewportSize().width());
    EXPECT_GT(pagePixels * widthZoom / 100.0, view->maximumViewportSize().width() * 0.8);

    f.preview->tbiZoomToFit->trigger();
    EXPECT_EQ(marked(), "F");
    // The page is taller than it is wide and the window wider than it is tall, so fitting the
    // whole page needs a smaller zoom than fitting the width.
    EXPECT_LT(view->zoom(), widthZoom);
    EXPECT_LE(841.89 * view->logicalDpiY() / 72.0 * view->zoom() / 100.0, view->maximumViewportSize().height());
    EXPECT_EQ(view->verticalScrollBar()->maximum(), 0);

    f.preview->tbiZoom100->trigger();
    EXPECT_EQ(marked(), "1");
    EXPECT_EQ(view->zoom(), 100);
    f.preview->resize(900, 700);
    // A fixed zoom does not follow the size of the window.
    EXPECT_EQ(view->zoom(), 100);
}

TEST(ReportPreview, SaveAsListsTheRegisteredFiltersAndWritesTheChosenType)
{
    PreviewFixture f(140);
    // The list of filters is shared by the whole program, so it is emptied first to make the count
    // and the positions below the same whatever ran before.
    report::clearExportFilters();
    report::registerStandardExportFilters();
    int preselected = -1;
    const QString filter = TCustomQRPreview::SaveFilter(&preselected);
    EXPECT_EQ(filter.split(";;").size(), 6);
    // The index counts from 0, so this is the fifth of the six filters.
    EXPECT_EQ(preselected, 4);
    EXPECT_TRUE(filter.startsWith(QStringLiteral("PDF Document (*.pdf);;")));

    const QString csv = f.ctx.path("report.csv");
    const QString plain = f.ctx.path("report");
    const QString sheet = f.ctx.path("sheet");
    // Four saves in order: a name with its own extension, a name with the PDF type chosen, a name
    // that leaves the type as preselected, and an empty name, which is how the dialog reports a
    // cancel. Only the first three bring a message.
    f.ctx.fileDialogs.answer(csv).answer(plain, filter.split(";;")[0]).answer(sheet).answer(QString());
    f.ctx.messages.expect("Your Report has been saved.").expect("Your Report has been saved.");
    f.ctx.messages.expect("Your Report has been saved.");
    for (int i = 0; i < 4; ++i)
        f.preview->tbiSave->trigger();  // the last one cancelled: nothing written, nothing said
    ASSERT_EQ(f.ctx.fileDialogs.asked().size(), 4u);
    EXPECT_EQ(f.ctx.fileDialogs.asked()[0].caption, QStringLiteral("Save Report"));
    EXPECT_EQ(f.ctx.fileDialogs.asked()[0].filter, filter);
    // The dialog opens on the spreadsheet type, which a name without an extension then takes.
    EXPECT_EQ(f.ctx.fileDialogs.asked()[0].selectedFilter, filter.split(";;")[4]);
    EXPECT_TRUE(filter.split(";;")[4].contains(QStringLiteral("(*.xls")));
    // An xlsx file is a zip archive, and its texts are in the shared strings entry. R140 is the
    // last record, so finding it shows that the export did not stop early.
    EXPECT_TRUE(zipEntry(sheet + QStringLiteral(".xlsx"), "xl/sharedStrings.xml").contains("R140"));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("R140,210.0"));
    EXPECT_TRUE(readPdf(plain + ".pdf").valid);  // the chosen type's extension
    EXPECT_TRUE(f.ctx.messages.allAnswered());
}

TEST(ReportPreview, AFailedSaveSaysSoAndLeavesThePreviewOpen)
{
    PreviewFixture f(10);
    report::clearExportFilters();
    report::registerStandardExportFilters();
    // The folder does not exist, so neither file can be written. The two names go to Save as PDF
    // and to Save As in that order.
    f.ctx.fileDialogs.answer(f.ctx.path("no/such/folder/r.pdf")).answer(f.ctx.path("no/such/folder/r.html"));
    f.ctx.messages.expect("Your Report could not be saved.").expect("Your Report could not be saved.");
    f.preview->tbiSaveToPDF->trigger();
    f.preview->tbiSave->trigger();
    EXPECT_EQ(f.ctx.messages.shown().size(), 2u);
    EXPECT_EQ(f.ctx.messages.last().icon, MsgIcon::Error);
    // A deletion still waiting would go unnoticed, so it is carried out before the window is
    // checked.
    flushDeletes();
    ASSERT_FALSE(f.preview.isNull());
    EXPECT_TRUE(f.preview->isVisible());
}

TEST(ReportPreview, SaveAsPdfNeedsThePdfFilter)
{
    PreviewFixture f(140);
    report::clearExportFilters();
    f.ctx.messages.expect("Quorvane was unable to locate the PDF Export Filter.");
    f.preview->tbiSaveToPDF->trigger();
    // The missing filter is reported before the file dialog opens, so no name is asked for in
    // vain.
    EXPECT_TRUE(f.ctx.fileDialogs.asked().empty());

    report::registerStandardExportFilters();
    const QString path = f.ctx.path("saved");
    f.ctx.fileDialogs.answer(path);
    f.ctx.messages.expect("Your Report has been saved to PDF.");
    f.preview->tbiSaveToPDF->trigger();
    EXPECT_EQ(f.ctx.fileDialogs.asked().back().caption, QStringLiteral("Save Report to PDF"));
    EXPECT_EQ(f.ctx.fileDialogs.asked().back().filter, QStringLiteral("PDF Document (*.pdf)"));
    // The name was given without an extension, so .pdf has been added to it.
    const PdfFacts pdf = readPdf(path + ".pdf");
    EXPECT_TRUE(pdf.valid);
    EXPECT_EQ(pdf.pages, 3);
}

TEST(ReportPreview, PrintSetupAndPrintGoThroughThePrintDialog)
{
    PreviewFixture f(140);
    report::installPrinterSink();
    auto savedRunner = report::printDialogRunner();
    auto savedInstalled = report::printersInstalled();
    // Makes the outcome the same on a computer with printers and on one without.
    report::printersInstalled() = [] { return false; };
    const QString out = f.ctx.path("printed.pdf");
    std::vector<report::PrintDialogRequest> requests;

    // Print Setup: pages 2 to 3, two copies, landscape.
    report::printDialogRunner() = [&](QPrinter& printer, QWidget*, const report::PrintDialogRequest& r) {
        requests.push_back(r);
        printer.setCopyCount(2);
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 3);
        printer.setPageOrientation(QPageLayout::Landscape);
        return true;
    };
    // The choices travel from the printer object into the report's settings, and the pages are
    // then made again. Landscape pages are lower and hold fewer records, so the report grows past
    // 3 pages and the preview starts again on page 1.
    f.preview->tbiPrintSetup->trigger();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].minPage, 1);
    EXPECT_EQ(requests[0].maxPage, 3);
    EXPECT_EQ(f.rpt.Settings.Copies, 2);
    EXPECT_EQ(f.rpt.Settings.FirstPage, 2);
    EXPECT_EQ(f.rpt.Settings.LastPage, 3);
    EXPECT_EQ(f.rpt.PageOrientation, report::Orientation::Landscape);
    const int landscapePages = f.rpt.printer().pageCount();
    EXPECT_GT(landscapePages, 3);
    EXPECT_EQ(f.status(), QStringLiteral("Page 1 of %1").arg(landscapePages));

    // With no printer installed, Print offers the print dialog, where a PDF file is a choice.
    report::printDialogRunner() = [&](QPrinter& printer, QWidget*, const report::PrintDialogRequest& r) {
        requests.push_back(r);
        // This time the dialog sets no range, copies or orientation. The pages in the file show
        // that the choices made in Print Setup are still in force.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(out);
        return true;
    };
    f.preview->tbiPrint->trigger();
    ASSERT_EQ(requests.size(), 2u);
    PdfFacts pdf = readPdf(out);
    EXPECT_TRUE(pdf.valid);
    EXPECT_EQ(pdf.pages, 2 * 2);  // pages 2 and 3, two copies
    ASSERT_FALSE(pdf.mediaBoxes.isEmpty());
    EXPECT_GT(pdf.mediaBoxes.front().width(), pdf.mediaBoxes.front().height());

    // Cancelling the print dialog prints nothing.
    QFile::remove(out);
    report::printDialogRunner() = [](QPrinter&, QWidget*, const report::PrintDialogRequest&) { return false; };
    f.preview->tbiPrint->trigger();
    EXPECT_FALSE(QFile::exists(out));

    report::printDialogRunner() = savedRunner;
    report::printersInstalled() = savedInstalled;
}

// With no printer on the computer, Print says so and offers Save as PDF in its place.
TEST(ReportPreview, PrintWithoutAPrinterOffersAPdf)
{
    PreviewFixture f(140);
    report::clearExportFilters();
    // The filters were just cleared, so saving as PDF further down relies on what this call sets
    // up.
    InstallReportOutput();
    auto savedInstalled = report::printersInstalled();
    auto savedRunner = report::printDialogRunner();
    report::printersInstalled() = [] { return false; };
    int dialogs = 0;
    // Counts the call and then returns false, as a cancelled dialog would.
    report::printDialogRunner() = [&](QPrinter&, QWidget*, const report::PrintDialogRequest&) { return ++dialogs, false; };

    const QString noPrinter = QStringLiteral("No printer is set up on this computer.");
    f.ctx.messages.expect(noPrinter, MsgResult::No);
    f.preview->tbiPrint->trigger();  // declined: nothing asked or written
    EXPECT_TRUE(f.ctx.fileDialogs.asked().empty());

    const QString path = f.ctx.path("instead");
    f.ctx.fileDialogs.answer(path);
    // The answer Yes leads on to the file dialog, and the second message confirms the saved file.
    f.ctx.messages.expect(noPrinter, MsgResult::Yes).expect("Your Report has been saved to PDF.");
    f.preview->tbiPrint->trigger();
    EXPECT_TRUE(f.ctx.messages.allAnswered());
    EXPECT_EQ(f.ctx.messages.shown()[0].icon, MsgIcon::Warning);
    ASSERT_EQ(f.ctx.fileDialogs.asked().size(), 1u);
    EXPECT_EQ(f.ctx.fileDialogs.asked()[0].caption, QStringLiteral("Save Report to PDF"));
    const PdfFacts pdf = readPdf(path + ".pdf");
    EXPECT_TRUE(pdf.valid);
    EXPECT_EQ(pdf.pages, 3);
    EXPECT_EQ(dialogs, 0);  // no print dialog that could do nothing

    // Left in place, this handler would send a later Print without a printer to the PDF offer
    // instead of to the print dialog.
    report::noPrinterHandler() = {};
    report::printersInstalled() = savedInstalled;
    report::printDialogRunner() = savedRunner;
}

TEST(ReportPreview, EveryReportPreviewsModallyInTheProgramsWindow)
{
    TestContext ctx;
    RegisterCustomPreview();
    SampleReport rpt(140);
    rpt.PreviewMaximised = false;
    QString seenTitle;
    QString seenStatus;
    // previewModal() does not return until the window closes, so this is queued beforehand and
    // runs inside the window's own event loop. It copies what it needs, because the window is gone
    // when the checks run, and closes the window to let the test go on.
    QTimer::singleShot(0, [&] {
        auto* preview = qobject_cast<TCustomQRPreview*>(QApplication::activeModalWidget());
        ASSERT_NE(preview, nullptr);
        seenTitle = preview->windowTitle();
        seenStatus = preview->StatusPanel1->text();
        preview->tbiClose->trigger();
    });
    rpt.previewModal();
    flushDeletes();
    EXPECT_EQ(seenTitle, QStringLiteral("Sample Report"));
    EXPECT_EQ(seenStatus, QStringLiteral("Page 1 of 3"));
    EXPECT_EQ(rpt.printer().status(), report::ReportPrinter::Status::Finished);
    // The preview class applies to every report in the program, so the registration is taken back.
    report::setPreviewInterfaceClass({});
}

TEST(ReportPreview, PrintIsIgnoredWhileThePagesAreBeingMade)
{
    PreviewFixture f(140, false);
    int printed = 0;
    // Counts the prints and returns true, since the count is above 0 once it has been raised.
    report::setPrintHandler([&](report::ReportPrinter&) { return ++printed > 0; });
    int record = 0;
    // The original supplier is kept and called by the wrapper, so the report still gets its
    // records. The fifth call falls in the middle of making the pages, which is when Print is
    // pressed.
    auto supply = f.rpt.onNeedData;
    f.rpt.onNeedData = [&] {
        if (++record == 5)
            f.preview->tbiPrint->trigger();
        return supply();
    };
    f.rpt.prepare();
    // The press was dropped and not saved up for later; the same button works once the pages are
    // done.
    EXPECT_EQ(printed, 0);
    f.preview->tbiPrint->trigger();
    EXPECT_EQ(printed, 1);
    report::setPrintHandler({});
}

TEST(ReportPreview, APreviewWithoutWaitingOpensAndMakesThePages)
{
    TestContext ctx;
    RegisterCustomPreview();
    SampleReport rpt(10);
    rpt.PreviewMaximised = false;
    rpt.preview();
    TCustomQRPreview* preview = nullptr;
    // preview() hands back no window, so it is looked for among the open ones. Hidden windows are
    // skipped.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<TCustomQRPreview*>(w); p && p->isVisible())
            preview = p;
    ASSERT_NE(preview, nullptr);
    // No event loop has run since the call, so the pages were already made when preview()
    // returned.
    EXPECT_EQ(preview->StatusPanel1->text(), QStringLiteral("Page 1 of 1"));
    EXPECT_TRUE(preview->tbiPrintSetup->isEnabled());
    preview->tbiClose->trigger();
    flushDeletes();
    report::setPreviewInterfaceClass({});
}
