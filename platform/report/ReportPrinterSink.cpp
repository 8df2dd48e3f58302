/*
 * Prints report pages on a QPrinter and connects that to the report engine's print handler. The
 * handler copies the report's settings to a printer object, lets a replaceable no-printer handler
 * or dialog step in when no printer is installed, and passes the resulting range and copies to the
 * page loop. The replaceable functions live in statics handed out by reference, so assigning to
 * one changes it for the whole program from the next call on.
 */
#include "platform/report/ReportPrinterSink.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

namespace report {

namespace {

// QPageLayout expects the upright size and swaps the sides itself for landscape. A page of 842 x
// 595 points is therefore passed as 595 x 842 with the landscape flag; a square page counts as
// portrait.
QPageLayout layoutOf(const Page& page)
{
    const bool landscape = page.size.width() > page.size.height();
    const QSizeF portrait = landscape ? page.size.transposed() : page.size;
    return QPageLayout(QPageSize(portrait, QPageSize::Point), landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

}  // namespace

bool printDocument(const Document& doc, QPrinter& printer, int firstPage, int lastPage, int copies)
{
    if (doc.pages.empty())
        return false;
    const int count = doc.pageCount();
    // The range is forced into the document rather than refused. Of 10 pages, first 12 becomes 10;
    // first 5 with last 3 prints page 5 alone. As first never exceeds the count, the bounds given
    // to clamp are in order.
    const int first = firstPage <= 0 ? 1 : std::min(firstPage, count);
    const int last = lastPage <= 0 ? count : std::clamp(lastPage, first, count);
    copies = std::max(1, copies);
    // Where the device cannot make copies itself, each copy is printed in turn.
    printer.setCopyCount(copies);
    const int rounds = printer.supportsMultipleCopies() ? 1 : copies;
    // The loop makes the copies now, so the device is told one. Three copies of pages 1 to 2 come
    // out as 1, 2, 1, 2, 1, 2.
    if (rounds > 1)
        printer.setCopyCount(1);
    // Item positions count from the corner of the sheet, so the origin must be there and not at
    // the corner of the printable area.
    printer.setFullPage(true);
    // The first page's layout has to be set before the painter begins, because beginning opens the
    // first sheet.
    printer.setPageLayout(layoutOf(doc.pages[size_t(first - 1)]));
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    bool firstSheet = true;
    for (int round = 0; round < rounds; ++round)
        for (int n = first; n <= last; ++n) {
            const Page& page = doc.pages[size_t(n - 1)];
            // The first sheet is already open; a new page here would leave it blank. For later
            // sheets the layout is set before newPage, so that it applies to the sheet being
            // started and pages of mixed orientation keep their own.
            if (!firstSheet) {
                printer.setPageLayout(layoutOf(page));
                printer.newPage();
            }
            firstSheet = false;
            renderPage(painter, page, printer.resolution() / 72.0);
        }
    return painter.end();
}

PrintDialogRunner& printDialogRunner()
{
    static PrintDialogRunner runner = [](QPrinter& printer, QWidget* owner, const PrintDialogRequest& request) {
        QPrintDialog dialog(&printer, owner);
        dialog.setMinMax(request.minPage, request.maxPage);
        if (request.fromPage > 0)
            dialog.setFromTo(request.fromPage, request.toPage);
        // Set last because setMinMax switches the page range option on by itself; a request with
        // the range disabled would otherwise still offer it.
        dialog.setOptions(request.pageRangeEnabled ? QAbstractPrintDialog::PrintPageRange
                                                   : QAbstractPrintDialog::PrintDialogOptions());
        return dialog.exec() == QDialog::Accepted;
    };
    return runner;
}

std::function<bool()>& printersInstalled()
{
    static std::function<bool()> installed = [] { return !QPrinterInfo::availablePrinterNames().isEmpty(); };
    return installed;
}

std::function<bool(ReportPrinter&)>& noPrinterHandler()
{
    // Empty until the program assigns one, so callers must test it before the call.
    static std::function<bool(ReportPrinter&)> handler;
    return handler;
}

void installPrinterSink()
{
    setPrintHandler([](ReportPrinter& source) {
        const PrinterSettings& settings = source.printerSettings();
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(source.title());
        if (!settings.PrinterName.isEmpty())
            printer.setPrinterName(settings.PrinterName);
        // Local copies, because the dialog's answers may replace them while the report's settings
        // stay as they are.
        int first = settings.FirstPage;
        int last = settings.LastPage;
        int copies = settings.Copies;
        // The handler's result becomes the result of printing, and no dialog is shown after it.
        if (!printersInstalled()() && noPrinterHandler())
            return noPrinterHandler()(source);
        if (!printersInstalled()()) {
            // The dialog opens with the report's own choices.
            PrintDialogRequest request;
            request.minPage = 1;
            request.maxPage = std::max(1, source.pageCount());
            printer.setCopyCount(copies);
            // With first page 3, last page 0 and 8 pages in the report, the dialog opens with 3 to
            // 8. A first page of 0 leaves the range unset, even if a last page was given.
            if (first > 0) {
                printer.setPrintRange(QPrinter::PageRange);
                request.fromPage = first;
                request.toPage = last > 0 ? last : request.maxPage;
                printer.setFromTo(request.fromPage, request.toPage);
            }
            if (!printDialogRunner()(printer, nullptr, request))
                return false;
            // What was chosen in the dialog counts from here on. Zeros stand for the whole
            // document when no page range was picked.
            copies = printer.copyCount();
            first = printer.printRange() == QPrinter::PageRange ? printer.fromPage() : 0;
            last = printer.printRange() == QPrinter::PageRange ? printer.toPage() : 0;
        }
        return printDocument(source.document(), printer, first, last, copies);
    });
}

}  // namespace report
