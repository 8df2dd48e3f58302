/*
 * Hooks printing, export filters and the preview window into the report platform, and prompts for
 * a paper size while the setting is -1 or no settings model exists.
 */
#include "reports/ReportStartup.h"

#include "app/AppContext.h"
#include "app/SystemSettings.h"
#include "platform/report/ReportExport.h"
#include "platform/report/ReportPrinterSink.h"
#include "reports/ReportSettings.h"
#include "reports/uCustomQRPreview.h"
#include "reports/uPaperSize.h"

void InstallReportOutput()
{
    report::installPrinterSink();
    report::registerStandardExportFilters();
}

void PrepareReportsAtFirstShow(TfrmPaperSize& prompt)
{
    const TSystemSettings* settings = AppContext::current().settings;
    if (!settings || settings->PaperSize == -1)
        prompt.exec();
    // Follows the prompt, so that a size just chosen there reaches the report forms.
    ApplyPaperSize();
    RegisterCustomPreview();
}
