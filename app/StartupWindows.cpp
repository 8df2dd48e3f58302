#include "app/StartupWindows.h"

#include "app/AboutBox.h"
#include "app/CopyrightNotices.h"
#include "app/EmailFileDialog.h"
#include "app/ExceptionHandlerWindow.h"
#include "app/TipsWindow.h"
#include "app/EnterCompanyNameDialog.h"
#include "app/MainWindow.h"
#include "app/OptionsDialog.h"
#include "common/AppContext.h"
#include "common/ui/ProgressWindow.h"
#include "database/ui/DatabaseDetailsDialog.h"
#include "database/ui/DatabasePrintDialog.h"
#include "database/ui/DatabaseUserNameDialog.h"
#include "database/ui/DocketSetupDialog.h"
#include "database/ui/PrintDispatchDialog.h"
#include "operations/ui/SetupLoggerDialog.h"
#include "reports/ui/PaperSizeDialog.h"
#include "reports/ui/PrintingMessage.h"
#include "reports/ui/PrintSelectionDialog.h"
#include "reports/ui/ReportStartup.h"
#include "viewer/ui/CommentDialog.h"

// The long-lived windows, each created once, in this order, after the main window (1, made by the
// program block). Creating one shows nothing. A window joins this list, at its place, when it
// exists:
//   2 TfrmExceptionHandler  frmExceptionHandler     24 TfrmVLStats             frmVLStats
//   3 TfrmEmailFile         frmEmailFile            25 TfrmVLDataList          frmVLDataList
//   4 TDlgSystemSetup       DlgSystemSetup          26 TfrmVLDurationList      frmVLDurationList
//   5 TDlgComment           DlgComment              27 TfrmVLAllInOne          frmVLAllInOne
//   6 TFormSetup            FormSetup               28 TfrmILReportGraph       frmILReportGraph
//   7 TStatusForm           StatusForm              29 TfrmILReportStats       frmILReportStats
//   8 TFormPrintSetup       FormPrintSetup          30 TfrmILReportDuration    frmILReportDuration
//   9 TFormDBDetails        FormDBDetails           31 TfrmILReportDataList    frmILReportDataList
//  10 TDialogPrintouts      DialogPrintouts         32 TfrmReportDBList        frmReportDBList
//  11 TfmPrintDispatch      fmPrintDispatch         33 TfrmReportMultiGraph    frmReportMultiGraph
//  12 TfmPrintingMessage    fmPrintingMessage       34 TfrmPaperSize           frmPaperSize
//  13 TfmDBPrint            fmDBPrint               35 TfrmCalibrationItem     frmCalibrationItem
//  14 TfmSearch             fmSearch                36 TfrmCalibrationManagerReport
//  15 TfmDBUsername         fmDBUsername                                       frmCalibrationManagerReport
//  16 TfrmArchiveDB         frmArchiveDB            37 TfrmWebUpdate           frmWebUpdate
//  17 TfrmSplash            frmSplash               38 TfrmTips                frmTips
//  18 TqrptPrintDocket      qrptPrintDocket         39 TfrmVLUnbalance         frmVLUnbalance
//  19 TfrmCalibrate         frmCalibrate            40 TfrmVLPower             frmVLPower
//  20 TAboutBox             AboutBox                41 TfrmVLCurrentUnbalance  frmVLCurrentUnbalance
//  21 TqrptCalibrationReport qrptCalibrationReport  42 TfrmEnterCompanyName    frmEnterCompanyName
//  22 TfrmCopyright         frmCopyright            43 TfrmVLChannelSelection  frmVLChannelSelection
//  23 TfrmVLGraph           frmVLGraph              44 TfrmRS232Debug          frmRS232Debug
//                                                   45 TfrmVLEnergy            frmVLEnergy
void CreateStartupWindows(TfrmQVMain* main)
{
    frmExceptionHandler = new TfrmExceptionHandler(main);
    frmEmailFile = new TfrmEmailFile(main);
    DlgSystemSetup = new TDlgSystemSetup(main);
    DlgComment = new TDlgComment(main);
    FormSetup = new TFormSetup(main, main->SetupHost(), main);
    StatusForm = new TStatusForm();
    // While it shows, the main window's controls are off (not the window itself, which would
    // disable every dialog it owns) and the windows that start logger operations are disabled.
    QObject::connect(StatusForm, &TStatusForm::visibilityChanged, main, &TfrmQVMain::ProgressVisibilityChanged);
    StatusForm->addBlockedWindow(FormSetup);
    AppContext::current().progress = StatusForm;
    FormPrintSetup = new TFormPrintSetup(main);
    // The Options command runs what follows the dialog itself.
    FormPrintSetup->OptionsCommand = [main](QWidget*) { main->SystemSetup1Click(); };
    FormDBDetails = new TFormDBDetails(main);
    DialogPrintouts = new TDialogPrintouts(main);
    fmPrintDispatch = new TfmPrintDispatch(main);
    fmDBPrint = new TfmDBPrint(main);
    fmPrintingMessage = new TfmPrintingMessage(main);
    fmDBUsername = new TfmDBUsername(main);
    InstallReportOutput();  // the export filters of the dispatch-docket form (18)
    AboutBox = new TAboutBox(main, main);
    StatusForm->addBlockedWindow(AboutBox);
    frmCopyright = new TfrmCopyright(main);
    frmPaperSize = new TfrmPaperSize(main);
    frmTips = new TfrmTips(main);
    frmEnterCompanyName = new TfrmEnterCompanyName(main);
}

void DestroyStartupWindows()
{
    delete frmEnterCompanyName;
    frmEnterCompanyName = nullptr;
    delete frmPaperSize;
    frmPaperSize = nullptr;
    delete fmDBUsername;
    fmDBUsername = nullptr;
    delete fmPrintingMessage;
    fmPrintingMessage = nullptr;
    delete fmDBPrint;
    fmDBPrint = nullptr;
    delete fmPrintDispatch;
    fmPrintDispatch = nullptr;
    delete DialogPrintouts;
    DialogPrintouts = nullptr;
    if (AppContext::current().progress == StatusForm)
        AppContext::current().progress = nullptr;
    delete FormDBDetails;
    FormDBDetails = nullptr;
    delete FormPrintSetup;
    FormPrintSetup = nullptr;
    delete StatusForm;
    StatusForm = nullptr;
    delete FormSetup;
    FormSetup = nullptr;
    delete DlgComment;
    DlgComment = nullptr;
    delete DlgSystemSetup;
    DlgSystemSetup = nullptr;
    delete frmEmailFile;
    frmEmailFile = nullptr;
    delete frmTips;
    frmTips = nullptr;
    delete frmCopyright;
    frmCopyright = nullptr;
    delete AboutBox;
    AboutBox = nullptr;
    delete frmExceptionHandler;
    frmExceptionHandler = nullptr;
}
