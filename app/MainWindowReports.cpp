// The main window's Reports commands: the Reports button, File > Reports..., the print command and
// the preview items, each handed to the print or preview operation of the active window.
#include "app/MainWindow.h"

#include "common/Translation.h"
#include "database/ui/CalibrationManagerWindow.h"
#include "database/ui/DatabasePrintDialog.h"
#include "database/ui/DatabaseWindow.h"
#include "logger/Varilogger.h"
#include "reports/ReportsCommands.h"
#include "reports/ui/PrintSelectionDialog.h"
#include "viewer/ui/GraphComparisonWindow.h"
#include "viewer/ui/InterruptionLoggerWindow.h"
#include "viewer/ui/RecordingWindow.h"

#include <QAction>

namespace {

// The print dialogs of the Reports button offer both printing and previewing.
void showAsReporting(QDialog& dialog, QAction* print, QAction* preview)
{
    // Has to be done before the dialog is shown; tbsReportsClick therefore calls this first and
    // sbtnToolPrintClick after it.
    dialog.setWindowTitle(Translate("Reporting"));
    print->setVisible(true);
    preview->setVisible(true);
}

}  // namespace

void TfrmQVMain::connectReportsCommands()
{
    // ReportsCommands and its actions must exist by now. To be called once: a second call would
    // connect each action again, and one click would then run its command twice.
    TReportsCommands* c = ReportsCommands;
    const auto on = [this](QAction* action, void (TfrmQVMain::*handler)()) {
        connect(action, &QAction::triggered, this, handler);
    };
    on(c->tbsReports, &TfrmQVMain::tbsReportsClick);
    on(c->tbiMenuReports, &TfrmQVMain::tbiMenuReportsClick);
    on(c->tbiPreviewVoltageGraph, &TfrmQVMain::tbiPreviewVoltageGraphClick);
    on(c->tbiPreviewStats, &TfrmQVMain::tbiPreviewStatsClick);
    on(c->tbiPreviewSummary, &TfrmQVMain::tbiPreviewSummaryClick);
    on(c->tbiPreviewDataList, &TfrmQVMain::tbiPreviewDataListClick);
    on(c->tbiPreviewDuration, &TfrmQVMain::tbiPreviewDurationClick);
    on(c->tbiPreviewDBSummary, &TfrmQVMain::tbiPreviewDBSummaryClick);
    on(c->tbiPreviewDBDocket, &TfrmQVMain::tbiPreviewDBDocketClick);
    on(c->tbiPreviewCalibrationManager, &TfrmQVMain::tbiPreviewCalibrationManagerClick);
    on(c->tbiPreviewUnbalanceGraph, &TfrmQVMain::tbiPreviewUnbalanceGraphClick);
    on(c->tbiPreviewPowerGraph, &TfrmQVMain::tbiPreviewPowerGraphClick);
    on(c->tbiPreviewEnergyGraph, &TfrmQVMain::tbiPreviewEnergyGraphClick);
}

namespace {

// Both helpers give null for a null child as well as for a window of the other kind. The preview
// commands can therefore pass ActiveRecordingChild() straight in and choose by the result, without
// testing for "no window" separately.
TFormChild* recordingWindow(TRecordingChild* child) { return qobject_cast<TFormChild*>(child); }
TfrmILChild* interruptionWindow(TRecordingChild* child) { return qobject_cast<TfrmILChild*>(child); }

}  // namespace

// Chooses by the active window. The database and the recordings have a print dialog, which is
// given its Reporting look and then reached through the print command; the comparison and
// calibration windows go straight to their preview.
void TfrmQVMain::tbsReportsClick()
{
    if (IsDatabaseActive()) {
        if (fmDBPrint)
            showAsReporting(*fmDBPrint, fmDBPrint->tbiPrint, fmDBPrint->tbiPreview);
        sbtnToolPrintClick();
    } else if (IsCompareGraphsActive()) {
        tbiPreviewVoltageGraphClick();
    } else if (IsCalibrationManagerActive()) {
        tbiPreviewCalibrationManagerClick();
    } else {
        // With no recording active either, the print command below is still called, finds no
        // window to act on and does nothing.
        if (IsLoggerChildActive() && DialogPrintouts)
            showAsReporting(*DialogPrintouts, DialogPrintouts->tbiPrint, DialogPrintouts->tbiPrintPreview);
        sbtnToolPrintClick();
    }
}

void TfrmQVMain::tbiMenuReportsClick()
{
    tbsReportsClick();
}

void TfrmQVMain::sbtnToolPrintClick()
{
    if (IsCompareGraphsActive()) {
        // The unchecked cast relies on IsCompareGraphsActive having just confirmed that this form
        // is there. The argument is false for printing; the preview commands pass true.
        static_cast<TfrmMultiGraph*>(CompareGraphsForm.data())->PrintComparison(false);
    } else if (TRecordingChild* child = ActiveRecordingChild()) {
        child->ShowPrintDialog();
    } else if (IsDatabaseActive()) {
        // The cast gives null if the form is gone or is of another type, and then nothing is
        // printed.
        if (auto* form = qobject_cast<TFormDB*>(DatabaseForm.data()))
            form->BtnPrintListClick();
    }
}

void TfrmQVMain::tbiPreviewVoltageGraphClick()
{
    // The comparison window is tested first: it is the one window besides the recordings with a graph.
    if (IsCompareGraphsActive())
        static_cast<TfrmMultiGraph*>(CompareGraphsForm.data())->PrintComparison(true);
    else if (TFormChild* child = recordingWindow(ActiveRecordingChild()))
        child->PrintTimeGraph(true);
    else if (TfrmILChild* il = interruptionWindow(ActiveRecordingChild()))
        il->PrintGraph(true);
}

void TfrmQVMain::tbiPreviewStatsClick()
{
    // The two kinds of recording window share no print method here, so each is tried in turn. With
    // neither active, the command does nothing.
    if (TFormChild* child = recordingWindow(ActiveRecordingChild()))
        child->PrintStatistics(true);
    else if (TfrmILChild* il = interruptionWindow(ActiveRecordingChild()))
        il->PrintStatistics(true);
}

void TfrmQVMain::tbiPreviewSummaryClick()
{
    // There is no branch for the interruption window: the command has no effect there, and the
    // same goes for the unbalance, power and energy graphs.
    if (TFormChild* child = recordingWindow(ActiveRecordingChild()))
        child->PrintAllInOne(true);
}

void TfrmQVMain::tbiPreviewDataListClick()
{
    // A preview covers the whole recording and never asks about its length.
    if (TFormChild* child = recordingWindow(ActiveRecordingChild())) {
        // The first channel may be absent; its count then stands at 0.
        const TChannel* slot1 = child->Recording->ChannelSettings.GetChannel1();
        // First and last are inclusive indexes: 100 valid readings give 0 to 99. With no readings
        // or no channel the last index is -1, which makes the range empty.
        child->PrintDataList(true, 0, (slot1 ? slot1->ValidCount : 0) - 1);
    } else if (TfrmILChild* il = interruptionWindow(ActiveRecordingChild())) {
        // The same inclusive range over the log's entries: 25 interruptions give 0 to 24, and an
        // empty log gives 0 to -1.
        il->PrintDataList(true, 0, il->Recording->InterruptLog.Count() - 1);
    }
}

void TfrmQVMain::tbiPreviewDurationClick()
{
    if (TFormChild* child = recordingWindow(ActiveRecordingChild()))
        child->PrintDurationList(true);
    else if (TfrmILChild* il = interruptionWindow(ActiveRecordingChild()))
        il->PrintDuration(true);
}

void TfrmQVMain::tbiPreviewDBSummaryClick()
{
    // The database window has to be the active one. One that is merely open behind another window
    // gives null here, and nothing is previewed.
    if (auto* form = IsDatabaseActive() ? qobject_cast<TFormDB*>(DatabaseForm.data()) : nullptr)
        form->PrintSummary(true);
}

void TfrmQVMain::tbiPreviewDBDocketClick()
{
    auto* form = IsDatabaseActive() ? qobject_cast<TFormDB*>(DatabaseForm.data()) : nullptr;
    if (!form)
        return;
    // Nothing selected, or a row that no longer stands for the record it was made from: no docket
    // rather than the docket of another logger.
    const int index = form->selectedCheckedRecordIndex();
    // Index 0 is a valid record, so the test is for a negative value, not for zero.
    if (index >= 0)
        form->PrintRecordDocket(index, true);
}

void TfrmQVMain::tbiPreviewCalibrationManagerClick()
{
    // As with the comparison window, the active test has to come before the unchecked cast, which
    // would otherwise be applied to a form that may not be there.
    if (IsCalibrationManagerActive())
        static_cast<TfrmCalibrationManager*>(CalibrationManagerForm.data())->PrintReport(true);
}

void TfrmQVMain::tbiPreviewUnbalanceGraphClick()
{
    // Previews the recording window's own graph; with the comparison window active there is no
    // recording child to match, unlike in the voltage graph command, which tests for that window
    // first.
    if (TFormChild* child = recordingWindow(ActiveRecordingChild()))
        child->PrintUnbalanceGraph(true);
}

void TfrmQVMain::tbiPreviewPowerGraphClick()
{
    if (TFormChild* child = recordingWindow(ActiveRecordingChild()))
        child->PrintPowerGraph(true);
}

void TfrmQVMain::tbiPreviewEnergyGraphClick()
{
    // A null child, whether from no window or from an interruption window, ends the command
    // silently, without a message.
    if (TFormChild* child = recordingWindow(ActiveRecordingChild()))
        child->PrintEnergyGraph(true);
}
