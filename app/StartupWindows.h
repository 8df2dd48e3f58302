#pragma once

class TfrmQVMain;
class TStatusForm;
class TfmDBUsername;
class TDialogPrintouts;
class TfmPrintingMessage;
class TfrmPaperSize;
class TfrmEnterCompanyName;

// The long-lived windows that exist so far, each null until CreateStartupWindows made it.
extern TStatusForm* StatusForm;
extern TfmDBUsername* fmDBUsername;
extern TDialogPrintouts* DialogPrintouts;
extern TfmPrintingMessage* fmPrintingMessage;
extern TfrmPaperSize* frmPaperSize;
extern TfrmEnterCompanyName* frmEnterCompanyName;

// Creates the long-lived windows, each once and in a fixed order, after the main window.
void CreateStartupWindows(TfrmQVMain* main);
// Frees them again, in the reverse order, before the main window goes.
void DestroyStartupWindows();
