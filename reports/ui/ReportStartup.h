#pragma once

class QWidget;
class TfrmPaperSize;

// The start-up steps of the report layer, which the main window runs.

// At creation (where the dispatch-docket form, which carries the export filters, is made): the
// printer output of the report engine and the six export filters of the preview's Save As.
void InstallReportOutput();

// At the main window's first show: the paper-size prompt while the setting is -1, the paper size
// on every report form, then the program's preview window for every report.
void PrepareReportsAtFirstShow(TfrmPaperSize& prompt);
