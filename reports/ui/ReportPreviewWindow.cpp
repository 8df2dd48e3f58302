/*
 * Shows the pages of a ReportPrinter in a window from which they can be browsed, zoomed, saved and
 * printed. TQRCustomPreviewInterface opens the window first and then has the report generated,
 * while signals of the preview widget keep the status bar current. Toolbar, zoom menu and keys all
 * trigger the same QActions. The ways of saving meet in exportReport(). ReportPrinter may be null
 * from the start and becomes null on closing, so code that uses it tests it first.
 */
#include "reports/ui/ReportPreviewWindow.h"

#include "common/AppContext.h"
#include "common/Messages.h"
#include "common/Translation.h"
#include "common/ui/StandardButtons.h"
#include "platform/report/ReportExport.h"
#include "platform/report/ReportPreviewWidget.h"
#include "platform/report/ReportPrinterSink.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString tr_(const char* text) { return Translate(text); }

// Ignores case, so "PDF" finds "pdf"; an unknown suffix gives null. The result points to the list
// entry itself, not to a copy.
const report::ExportFilter* filterForSuffix(const QString& suffix)
{
    for (const report::ExportFilter& f : report::exportFilters())
        if (f.extension.compare(suffix, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

// A description "Sheet" with extension "XLS" gives "Sheet (*.xls)". tbiSaveClick() recognises the
// chosen type by comparing this text, so the dialog's entries and the comparison must both come
// from here.
QString fileDialogEntry(const report::ExportFilter& f)
{
    return f.description + QStringLiteral(" (*.") + f.extension.toLower() + ')';
}

}  // namespace

// Returns a reference to the stored function, so other code can assign its own query in place of
// the input box. An empty optional means cancelled, which differs from an empty text that was
// confirmed.
TCustomQRPreview::InputQuery& TCustomQRPreview::inputQuery()
{
    static InputQuery query = [](QWidget* owner, const QString& caption, const QString& prompt,
                                 const QString& text) -> std::optional<QString> {
        QInputDialog dialog(owner);
        dialog.setWindowTitle(caption);
        dialog.setLabelText(prompt);
        dialog.setTextValue(text);
        dialog.setOkButtonText(Translate(StandardButtonSource(QDialogButtonBox::Ok)));
        dialog.setCancelButtonText(Translate(StandardButtonSource(QDialogButtonBox::Cancel)));
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.textValue();
    };
    return query;
}

// `printer` may be null: the window then opens with its default size and title and no pages.
TCustomQRPreview::TCustomQRPreview(QWidget* owner, report::ReportPrinter* printer)
    : QDialog(owner), ReportPrinter(printer)
{
    // The window deletes itself when closed, so a pointer kept past that point needs to be a
    // QPointer, as in showModal().
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setWindowTitle(tr_("Report Preview"));
    resize(690, 579);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    tbMain = new QToolBar(this);
    tbMain->setObjectName(QStringLiteral("tbMain"));
    tbMain->setFloatable(false);
    tbMain->setMovable(false);
    // Runs before QRPreview exists. That works because marking the 100 % item there emits toggled,
    // not triggered, so no zoom handler is called yet.
    buildToolbar();
    layout->addWidget(tbMain);

    QRPreview = new report::ReportPreviewWidget(this);
    QRPreview->setObjectName(QStringLiteral("QRPreview"));
    layout->addWidget(QRPreview, 1);

    StatusBar = new QStatusBar(this);
    StatusBar->setSizeGripEnabled(false);
    StatusPanel0 = new QLabel(UI_TEXT("0%"), StatusBar);
    StatusPanel0->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    StatusPanel0->setFixedWidth(40);
    StatusPanel1 = new QLabel(tr_("Page"), StatusBar);
    StatusPanel1->setMinimumWidth(50);
    StatusBar->addWidget(StatusPanel0);
    StatusBar->addWidget(StatusPanel1, 1);
    layout->addWidget(StatusBar);

    // Connected before setPrinter(), so that page and progress signals are handled from the moment
    // the preview has a printer.
    connect(QRPreview, &report::ReportPreviewWidget::pageAvailable, this, &TCustomQRPreview::QRPreviewPageAvailable);
    connect(QRPreview, &report::ReportPreviewWidget::progressUpdate, this, &TCustomQRPreview::QRPreviewProgressUpdate);

    if (printer) {
        if (report::Report* master = printer->masterReport()) {
            // Replaces the default 690 x 579, and comes before the maximised state so that the
            // window has this size to return to.
            resize(master->PreviewSize);
            if (master->PreviewMaximised)
                setWindowState(windowState() | Qt::WindowMaximized);
        }
        QRPreview->setPrinter(printer);
        if (!printer->title().isEmpty())
            setWindowTitle(printer->title());
    }
    LastProgress = 0;
    // Key events go to whichever control has the focus, so the filter sits on the application and
    // eventFilter() picks out those of this window.
    qApp->installEventFilter(this);
}

// Takes the filter off before the child widgets go, so that no event reaches eventFilter() in a
// half-destroyed window.
TCustomQRPreview::~TCustomQRPreview() { qApp->removeEventFilter(this); }

// Connects `handler` to triggered, so a click and a trigger() from FormKeyDown() take the same
// path. The window owns the action.
QAction* TCustomQRPreview::addItem(const char* name, const char* caption, void (TCustomQRPreview::*handler)())
{
    auto* action = new QAction(tr_(caption), this);
    action->setObjectName(QString::fromLatin1(name));
    action->setToolTip(action->text());
    action->setStatusTip(action->text());
    connect(action, &QAction::triggered, this, handler);
    return action;
}

void TCustomQRPreview::buildToolbar()
{
    QStyle* s = style();
    tbiGoFirstPage = addItem("tbiGoFirstPage", TEXT_NOOP("Go to First Page"), &TCustomQRPreview::tbiGoFirstPageClick);
    tbiGoFirstPage->setIcon(s->standardIcon(QStyle::SP_MediaSkipBackward));
    tbiGoPreviousPage = addItem("tbiGoPreviousPage", TEXT_NOOP("Go to Previous Page"), &TCustomQRPreview::tbiGoPreviousPageClick);
    tbiGoPreviousPage->setIcon(s->standardIcon(QStyle::SP_ArrowLeft));
    tbiGoNextPage = addItem("tbiGoNextPage", TEXT_NOOP("Go to Next Page"), &TCustomQRPreview::tbiGoNextPageClick);
    tbiGoNextPage->setIcon(s->standardIcon(QStyle::SP_ArrowRight));
    tbiGoLastPage = addItem("tbiGoLastPage", TEXT_NOOP("Go to Last Page"), &TCustomQRPreview::tbiGoLastPageClick);
    tbiGoLastPage->setIcon(s->standardIcon(QStyle::SP_MediaSkipForward));
    tbiGoToPage = addItem("tbiGoToPage", TEXT_NOOP("Go to Page..."), &TCustomQRPreview::tbiGoToPageClick);
    tbiGoToPage->setIcon(s->standardIcon(QStyle::SP_FileDialogContentsView));

    tbiZoomToFit = addItem("tbiZoomToFit", TEXT_NOOP("Zoom to &Fit"), &TCustomQRPreview::tbiZoomToFitClick);
    tbiZoom100 = addItem("tbiZoom100", TEXT_NOOP("Zoom &100%"), &TCustomQRPreview::tbiZoom100Click);
    tbiZoomToWidth = addItem("tbiZoomToWidth", TEXT_NOOP("Zoom to &Width"), &TCustomQRPreview::tbiZoomToWidthClick);
    // The exclusive group keeps one zoom item marked at a time; checking one unchecks the other
    // two.
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    for (QAction* a : {tbiZoomToFit, tbiZoom100, tbiZoomToWidth}) {
        a->setCheckable(true);
        group->addAction(a);
    }
    // The window opens at 100 %, and that is the item marked.
    tbiZoom100->setChecked(true);
    auto* zoomMenu = new QMenu(this);
    zoomMenu->addActions({tbiZoomToFit, tbiZoom100, tbiZoomToWidth});
    tbiZoom = new QToolButton(tbMain);
    tbiZoom->setObjectName(QStringLiteral("tbiZoom"));
    tbiZoom->setText(tr_("Zoom"));
    tbiZoom->setToolTip(tbiZoom->text());
    tbiZoom->setIcon(s->standardIcon(QStyle::SP_FileDialogDetailedView));
    tbiZoom->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The button has no action of its own, so a press anywhere on it opens the menu.
    tbiZoom->setPopupMode(QToolButton::InstantPopup);
    tbiZoom->setMenu(zoomMenu);

    tbiSave = addItem("tbiSave", TEXT_NOOP("Save As"), &TCustomQRPreview::tbiSaveClick);
    tbiSave->setIcon(s->standardIcon(QStyle::SP_DialogSaveButton));
    tbiSaveToPDF = addItem("tbiSaveToPDF", TEXT_NOOP("Save as PDF"), &TCustomQRPreview::tbiSaveToPDFClick);
    tbiSaveToPDF->setIcon(s->standardIcon(QStyle::SP_FileIcon));
    tbiPrintSetup = addItem("tbiPrintSetup", TEXT_NOOP("Print Setup"), &TCustomQRPreview::tbiPrintSetupClick);
    tbiPrintSetup->setIcon(s->standardIcon(QStyle::SP_FileDialogInfoView));
    // Stays off until QRPreviewPageAvailable() finds the report finished. Print is not disabled
    // here; tbiPrintClick() makes its own test for a busy report.
    tbiPrintSetup->setEnabled(false);
    tbiPrint = addItem("tbiPrint", TEXT_NOOP("Print"), &TCustomQRPreview::tbiPrintClick);
    tbiPrint->setIcon(s->standardIcon(QStyle::SP_ComputerIcon));
    tbiClose = addItem("tbiClose", TEXT_NOOP("Close"), &TCustomQRPreview::tbiCloseClick);
    tbiClose->setIcon(s->standardIcon(QStyle::SP_DialogCloseButton));

    tbMain->addActions({tbiGoFirstPage, tbiGoPreviousPage, tbiGoNextPage, tbiGoLastPage});
    tbMain->addSeparator();
    tbMain->addAction(tbiGoToPage);
    tbMain->addSeparator();
    tbMain->addWidget(tbiZoom);
    tbMain->addSeparator();
    tbMain->addActions({tbiSave, tbiSaveToPDF});
    tbMain->addSeparator();
    tbMain->addActions({tbiPrintSetup, tbiPrint});
    tbMain->addSeparator();
    tbMain->addAction(tbiClose);
}

void TCustomQRPreview::ShowPreview()
{
    show();
    UpdatePageStatus();
}

// Composes a text such as "Page 2 of 7". It is called again for each page that arrives, because
// the count grows while the report is generated.
void TCustomQRPreview::UpdatePageStatus()
{
    const int count = ReportPrinter ? ReportPrinter->pageCount() : 0;
    StatusPanel1->setText(tr_("Page") + ' ' + QString::number(QRPreview->pageNumber()) + ' ' + tr_("of") + ' ' +
                          QString::number(count));
}

// The status line reads the page back from QRPreview, so it shows the page the widget reports and
// not simply the one asked for.
void TCustomQRPreview::ShowPage(int page)
{
    QRPreview->setPageNumber(page);
    UpdatePageStatus();
}

// Updates the text only in steps of at least 5: from LastProgress 0, a 3 is skipped, 5 is shown, 9
// is skipped and 10 is shown. 0 and 100 clear the text, so no percentage stays behind after the
// end.
void TCustomQRPreview::QRPreviewProgressUpdate(int progress)
{
    if (progress >= LastProgress + 5) {
        StatusPanel0->setText(QString::number(progress) + '%');
        LastProgress = progress;
    }
    if (progress == 0 || progress == 100)
        StatusPanel0->clear();
}

void TCustomQRPreview::QRPreviewPageAvailable(int)
{
    UpdatePageStatus();
    // Print set-up offers a page range, and the page count is final only when the status is
    // Finished.
    if (ReportPrinter && ReportPrinter->status() == report::ReportPrinter::Status::Finished) {
        tbiPrintSetup->setEnabled(true);
        tbiPrint->setEnabled(true);
    }
}

// Returns true for a key it has used, which eventFilter() then keeps from the controls. Home and
// End work with any modifiers.
bool TCustomQRPreview::FormKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    // The keypad flag is masked out, so Ctrl with the keypad's Page Up counts as Ctrl alone.
    // Ctrl+Shift+Page Up does not, and goes back one page instead of to the first.
    const bool ctrlOnly = (modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier;
    switch (key) {
    case Qt::Key_Escape: tbiClose->trigger(); return true;
    case Qt::Key_PageUp: (ctrlOnly ? tbiGoFirstPage : tbiGoPreviousPage)->trigger(); return true;
    case Qt::Key_PageDown: (ctrlOnly ? tbiGoLastPage : tbiGoNextPage)->trigger(); return true;
    case Qt::Key_Home: tbiGoFirstPage->trigger(); return true;
    case Qt::Key_End: tbiGoLastPage->trigger(); return true;
    default: return false;
    }
}

bool TCustomQRPreview::eventFilter(QObject* watched, QEvent* event)
{
    // The window sees every key before its controls do.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        // isAncestorOf() is true only within the same window. Esc in the page-number box therefore
        // goes to that box and does not close the preview.
        if (widget == this || isAncestorOf(widget)) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (FormKeyDown(key->key(), key->modifiers()))
                return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The constructor calls resize() before QRPreview exists, but Qt delivers the resize event of a
// hidden window only when it is shown, by which time the preview is there.
void TCustomQRPreview::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    QRPreview->reapplyZoom();
}

// Tells the printer that the preview has gone, then drops the pointer. The window is deleted only
// later, and until then its handlers find null and leave the printer alone.
void TCustomQRPreview::closeEvent(QCloseEvent* event)
{
    if (ReportPrinter)
        ReportPrinter->previewClosed();
    ReportPrinter = nullptr;
    QDialog::closeEvent(event);
}

void TCustomQRPreview::tbiGoFirstPageClick() { ShowPage(1); }
void TCustomQRPreview::tbiGoPreviousPageClick() { ShowPage(QRPreview->pageNumber() - 1); }
void TCustomQRPreview::tbiGoNextPageClick() { ShowPage(QRPreview->pageNumber() + 1); }
void TCustomQRPreview::tbiGoLastPageClick() { ShowPage(ReportPrinter ? ReportPrinter->pageCount() : 1); }

// Asks for a page number and shows that page; input that cannot be used leads to page 1.
void TCustomQRPreview::tbiGoToPageClick()
{
    const int count = ReportPrinter ? ReportPrinter->pageCount() : 0;
    // The translated text keeps its "%d", which QString::arg() does not know, so it is turned into
    // "%1" first. With 12 pages the caption reads "Select a page from 1 to 12".
    const QString caption = tr_("Select a page from 1 to %d").replace(QStringLiteral("%d"), QStringLiteral("%1")).arg(count);
    const std::optional<QString> answer = inputQuery()(this, caption, tr_("Go to page >>"), QStringLiteral("1"));
    // A cancelled box leaves the page as it is.
    if (!answer)
        return;
    bool ok = false;
    // With 12 pages, " 3 " gives page 3, while "abc", "0" and "13" give page 1.
    int page = answer->trimmed().toInt(&ok);
    if (!ok || page < 1 || page > count)
        page = 1;
    ShowPage(page);
}

void TCustomQRPreview::tbiZoomToFitClick()
{
    tbiZoomToFit->setChecked(true);
    // Handles waiting events, such as repaints, before the zoom is worked out. The other two zoom
    // handlers do the same.
    QCoreApplication::processEvents();
    QRPreview->zoomToFit();
}

void TCustomQRPreview::tbiZoom100Click()
{
    tbiZoom100->setChecked(true);
    QCoreApplication::processEvents();
    QRPreview->setZoom(100);
}

void TCustomQRPreview::tbiZoomToWidthClick()
{
    tbiZoomToWidth->setChecked(true);
    QCoreApplication::processEvents();
    QRPreview->zoomToWidth();
}

// Joins the entries with ";;", the separator of Qt's file dialogs. `preselected`, if not null,
// receives the index of the spreadsheet type: 1 for the order pdf, xls, csv. With both xls and
// xlsx in the list the later one wins; with neither it is 0.
QString TCustomQRPreview::SaveFilter(int* preselected)
{
    QStringList entries;
    int chosen = 0;
    const auto& filters = report::exportFilters();
    for (size_t i = 0; i < filters.size(); ++i) {
        entries << fileDialogEntry(filters[i]);
        const QString ext = filters[i].extension.toLower();
        if (ext == QLatin1String("xls") || ext == QLatin1String("xlsx"))
            chosen = int(i);
    }
    if (preselected)
        *preselected = chosen;
    return entries.join(QStringLiteral(";;"));
}

namespace {

// Finishes the report if necessary, writes it and tells the user the outcome either way, so
// callers need no message of their own. A failure names the path and adds the filter's error text
// if there is one.
bool exportReport(report::ReportPrinter& printer, const report::ExportFilter& filter, const QString& path,
                  const QString& doneText, QWidget* owner)
{
    printer.ensureGenerated();
    QString error;
    if (filter.write(printer.document(), path, &error)) {
        ShowMessageDlg(doneText, owner);
        return true;
    }
    MessageDlgEx(tr_("Your Report could not be saved.") + QStringLiteral("\n\n") + path +
                     (error.isEmpty() ? QString() : QStringLiteral("\n") + error),
                 MsgIcon::Error, MsgButtons::OK, owner);
    return false;
}

}  // namespace

void TCustomQRPreview::exportTo(const report::ExportFilter& filter, const QString& path, const QString& doneText)
{
    if (ReportPrinter)
        exportReport(*ReportPrinter, filter, path, doneText, this);
}

// Returns true only when the file was written. A missing PDF filter is reported to the user; a
// missing dialog service, a cancelled dialog or a refused replacement returns false without a
// further message here.
bool SaveReportToPdf(report::ReportPrinter& printer, QWidget* owner)
{
    const report::ExportFilter* pdf = nullptr;
    for (const report::ExportFilter& f : report::exportFilters())
        if (f.extension == QLatin1String("pdf")) {
            pdf = &f;
            break;
        }
    if (!pdf) {
        ShowMessageDlg(tr_("Quorvane was unable to locate the PDF Export Filter."), owner);
        return false;
    }
    IFileDialogService* dialogs = AppContext::current().fileDialogs;
    if (!dialogs)
        return false;
    QString path = dialogs->getSaveFileName(owner, tr_("Save Report to PDF"), AppContext::current().DefaultDirectory,
                                            pdf->description + QStringLiteral(" (*.pdf)"), false);
    if (path.isEmpty())
        return false;
    // The question is about the name written, extension and all.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    if (!ConfirmReplace(path, owner))
        return false;
    return exportReport(printer, *pdf, path, tr_("Your Report has been saved to PDF."), owner);
}

// Prefers the active modal window as owner, because a question placed under any other window could
// end up behind the dialog that blocks it. `owner` stays null if the program has no active window.
bool OfferPdfWithoutPrinter(report::ReportPrinter& printer)
{
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner)
        owner = QApplication::activeWindow();
    if (MessageDlgEx(tr_("No printer is set up on this computer.  Would you like to save the report as a PDF file "
                         "instead?"),
                     MsgIcon::Warning, MsgButtons::YesNo, owner) != MsgResult::Yes)
        return false;
    return SaveReportToPdf(printer, owner);
}

void TCustomQRPreview::tbiSaveClick()
{
    IFileDialogService* dialogs = AppContext::current().fileDialogs;
    const auto& filters = report::exportFilters();
    if (!dialogs || filters.empty())
        return;
    int preselected = 0;
    // The index from SaveFilter() is valid below because the filter list was found not to be
    // empty.
    const QString filter = SaveFilter(&preselected);
    // The dialog opens on the spreadsheet type.
    QString selected = fileDialogEntry(filters[size_t(preselected)]);
    // `selected` goes in as the type to open with and is compared afterwards as the type the user
    // left chosen.
    QString path = dialogs->getSaveFileName(this, tr_("Save Report"), AppContext::current().DefaultDirectory, filter,
                                            false, &selected);
    if (path.isEmpty())
        return;
    // A typed extension of a known type chooses that type; a name without one gets the chosen
    // type and its extension.
    const report::ExportFilter* chosen = filterForSuffix(QFileInfo(path).suffix());
    // "readings.PDF" is saved as PDF whatever type is selected. "readings.v2" has no known suffix,
    // so with an "xls" type selected it becomes "readings.v2.xls".
    if (!chosen) {
        // The fallback for the case that `selected` matches none of the entries.
        chosen = &filters[size_t(preselected)];
        for (const report::ExportFilter& f : filters)
            if (fileDialogEntry(f) == selected)
                chosen = &f;
        path += '.' + chosen->extension;
    }
    if (!ConfirmReplace(path, this))
        return;
    exportTo(*chosen, path, tr_("Your Report has been saved."));
}

void TCustomQRPreview::tbiSaveToPDFClick()
{
    if (ReportPrinter)
        SaveReportToPdf(*ReportPrinter, this);
}

void TCustomQRPreview::tbiPrintSetupClick()
{
    if (!ReportPrinter)
        return;
    // The callback captures this window, so it may be called only while the window lives.
    ReportPrinter->onPrintSetup = [this] { RunPrintSetup(); };
    ReportPrinter->printSetup();
}

// Copies the stored settings into a temporary QPrinter, runs the print dialog on it and copies the
// result back. Cancelling returns before anything is stored.
void TCustomQRPreview::RunPrintSetup()
{
    if (!ReportPrinter)
        return;
    report::PrinterSettings& settings = ReportPrinter->printerSettings();
    report::Report* master = ReportPrinter->masterReport();
    QPrinter printer(QPrinter::HighResolution);
    if (!settings.PrinterName.isEmpty())
        printer.setPrinterName(settings.PrinterName);
    report::PrintDialogRequest request;
    // Only a finished report has a final page count, so only then is a page range offered. At
    // least page 1 is offered, even for a count of 0.
    if (ReportPrinter->status() == report::ReportPrinter::Status::Finished) {
        request.minPage = 1;
        request.maxPage = std::max(1, ReportPrinter->pageCount());
        request.fromPage = 1;
        request.toPage = request.maxPage;
    }
    const bool landscape = master && master->PageOrientation == report::Orientation::Landscape;
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setCopyCount(settings.Copies);
    if (!report::printDialogRunner()(printer, this, request))
        return;
    settings.Copies = printer.copyCount();
    settings.PrinterName = printer.printerName();
    // Choosing pages 2 to 4 stores 2 and 4. Any other choice stores 0 and 0, which also clears a
    // range left from an earlier run.
    if (printer.printRange() == QPrinter::PageRange) {
        settings.FirstPage = printer.fromPage();
        settings.LastPage = printer.toPage();
    } else {
        settings.FirstPage = 0;
        settings.LastPage = 0;
    }
    const auto orientation = printer.pageLayout().orientation() == QPageLayout::Landscape
                                 ? report::Orientation::Landscape
                                 : report::Orientation::Portrait;
    // The pages are laid out for the sheet, so a new orientation lays them out again.
    if (master && orientation != master->PageOrientation) {
        // The orientation is set before prepare(), which lays the pages out by it. The preview
        // then returns to page 1, since the page it was on may no longer exist.
        master->PageOrientation = orientation;
        master->prepare();
        ShowPage(1);
    }
}

void TCustomQRPreview::tbiPrintClick()
{
    if (!ReportPrinter)
        return;
    // Pages still being generated are not printed.
    report::Report* master = ReportPrinter->masterReport();
    // The test applies only to a master that is not Composite, and looks at the status of the
    // master's own printer. Without a master, or with a Composite one, the call goes straight to
    // print().
    if (master && !master->Composite && master->printer().status() == report::ReportPrinter::Status::Busy)
        return;
    ReportPrinter->print();
}

void TCustomQRPreview::tbiCloseClick() { close(); }

// ---------------------------------------------------------------------------------------------

QObject* TQRCustomPreviewInterface::show(report::ReportPrinter* printer)
{
    // The window is shown before ensureGenerated(), so that pages appear in it as their signals
    // arrive. It has no parent and deletes itself on closing.
    auto* preview = new TCustomQRPreview(nullptr, printer);
    preview->ShowPreview();
    if (printer)
        printer->ensureGenerated();
    return preview;
}

void TQRCustomPreviewInterface::showModal(report::ReportPrinter* printer)
{
    // The QPointer becomes null when the window is closed and deletes itself, so a preview closed
    // by the time generation ends is not run again below.
    QPointer<TCustomQRPreview> preview = new TCustomQRPreview(nullptr, printer);
    // Comes before showing, because a change of modality has no effect on a window that is already
    // visible.
    preview->setModal(true);
    preview->ShowPreview();
    if (printer)
        printer->ensureGenerated();
    // The window is already open here; exec() adds the waiting, so that showModal() returns only
    // after it closes.
    if (preview && preview->isVisible())
        preview->exec();
}

// Registers a factory, not an object: each call of it makes a new interface, owned by the caller.
void RegisterCustomPreview()
{
    report::setPreviewInterfaceClass([] { return std::make_unique<TQRCustomPreviewInterface>(); });
}
