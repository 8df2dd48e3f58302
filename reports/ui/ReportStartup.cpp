/*
 * Sets up report output in two stages: the engine's hooks and export filters first, then the paper
 * size and preview.
 */
#include "reports/ui/ReportStartup.h"

#include "common/AppContext.h"
#include "common/SystemSettings.h"
#include "platform/report/ReportExport.h"
#include "platform/report/ReportPrinterSink.h"
#include "reports/ReportSettings.h"
#include "reports/ui/PaperSizeDialog.h"
#include "reports/ui/ReportPreviewWindow.h"

void InstallReportOutput()
{
    report::installPrinterSink();
    report::noPrinterHandler() = [](report::ReportPrinter& printer) { return OfferPdfWithoutPrinter(printer); };
    report::registerStandardExportFilters();
}

void PrepareReportsAtFirstShow(TfrmPaperSize& prompt)
{
    const TSystemSettings* settings = AppContext::current().settings;
    // Missing settings prompt too; exec() blocks, so the size is applied after the prompt closes,
    // whatever the answer.
    if (!settings || settings->PaperSize == -1)
        prompt.exec();
    ApplyPaperSize();
    RegisterCustomPreview();
}
