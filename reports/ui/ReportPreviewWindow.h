#pragma once

#include "platform/report/Report.h"

#include <QDialog>
#include <QPointer>
#include <functional>
#include <optional>

class QAction;
class QLabel;
class QStatusBar;
class QToolBar;
class QToolButton;

namespace report {
class ReportPreviewWidget;
struct ExportFilter;
}

// Save as PDF: the save dialog, the PDF export of every page and its message; false when cancelled
// or not written.
bool SaveReportToPdf(report::ReportPrinter& printer, QWidget* owner);
// Printing on a computer without a printer: says so and offers Save as PDF instead.
bool OfferPdfWithoutPrinter(report::ReportPrinter& printer);

// The program's one report preview window: every report of every window previews in it.
class TCustomQRPreview : public QDialog {
    Q_OBJECT
public:
    // CreatePreview: a window for the given printer object, owned by `owner`; frees itself when closed.
    TCustomQRPreview(QWidget* owner, report::ReportPrinter* printer);
    ~TCustomQRPreview() override;

    void ShowPreview();
    void UpdatePageStatus();
    void ShowPage(int page);
    void RunPrintSetup();

    // Handled keys return true; others pass on to the controls.
    bool FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void QRPreviewPageAvailable(int pageNumber);
    void QRPreviewProgressUpdate(int progress);

    void tbiGoFirstPageClick();
    void tbiGoPreviousPageClick();
    void tbiGoNextPageClick();
    void tbiGoLastPageClick();
    void tbiGoToPageClick();
    void tbiZoomToFitClick();
    void tbiZoom100Click();
    void tbiZoomToWidthClick();
    void tbiSaveClick();
    void tbiSaveToPDFClick();
    void tbiPrintSetupClick();
    void tbiPrintClick();
    void tbiCloseClick();

    // The filter text of Save As in the form the file dialog takes ("Description (*.ext)" entries
    // joined by ";;", in registration order), and the index of the entry to preselect (the
    // spreadsheet's). A chosen name without a known extension gets the first filter's.
    static QString SaveFilter(int* preselected = nullptr);

    // The Go to Page input box: the text entered, or nothing when the box was cancelled.
    using InputQuery = std::function<std::optional<QString>(QWidget* owner, const QString& caption,
                                                            const QString& prompt, const QString& text)>;
    static InputQuery& inputQuery();

    QPointer<report::ReportPrinter> ReportPrinter;
    int LastProgress = 0;

    QStatusBar* StatusBar;
    QLabel* StatusPanel0;  // progress
    QLabel* StatusPanel1;  // page status
    report::ReportPreviewWidget* QRPreview;
    QToolBar* tbMain;
    QAction* tbiGoFirstPage;
    QAction* tbiGoPreviousPage;
    QAction* tbiGoNextPage;
    QAction* tbiGoLastPage;
    QAction* tbiGoToPage;
    QToolButton* tbiZoom;
    QAction* tbiZoomToFit;
    QAction* tbiZoom100;
    QAction* tbiZoomToWidth;
    QAction* tbiSave;
    QAction* tbiSaveToPDF;
    QAction* tbiPrintSetup;
    QAction* tbiPrint;
    QAction* tbiClose;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QAction* addItem(const char* name, const char* caption, void (TCustomQRPreview::*handler)());
    void buildToolbar();
    void exportTo(const report::ExportFilter& filter, const QString& path, const QString& doneText);
};

// Puts the preview window in place of the report engine's default preview.
class TQRCustomPreviewInterface : public report::PreviewInterface {
public:
    QObject* show(report::ReportPrinter* printer) override;
    void showModal(report::ReportPrinter* printer) override;
};

// Registers TQRCustomPreviewInterface as the preview of every report (done once the main window is
// first shown, after the paper size is applied).
void RegisterCustomPreview();
