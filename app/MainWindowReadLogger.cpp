// The logger commands of the main window: Read Logger at both speeds, the control lines of the
// port, the connection-error advice and the port's default handler.
#include "app/MainWindow.h"

#include "common/AppContext.h"
#include "common/Messages.h"
#include "common/PortPermission.h"
#include "common/Translation.h"
#include "logger/Varilogger.h"
#include "operations/ReadLoggerFlow.h"
#include "operations/SetupLoggerFlow.h"
#include "operations/ui/ConnectionErrorDialog.h"
#include "operations/ui/SetupLoggerDialog.h"
#include "database/ui/PrintDispatchDialog.h"
#include "reports/DispatchDocket.h"
#include "reports/ReportSettings.h"
#include "platform/serial/ComPort.h"
#include "viewer/ui/InterruptionLoggerWindow.h"
#include "viewer/ui/RecordingWindow.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>

namespace {

// Gives the read flow its access to the main window: the port, the list of open recordings, the
// opening of a window and the enabling of commands. It holds just a reference, so each command
// makes one on the stack, and it must not outlive the main window.
class MainReadLoggerHost final : public ReadLoggerHost {
public:
    explicit MainReadLoggerHost(TfrmQVMain& main) : m_main(main) {}
    TComPort& comPort() override { return *m_main.ApdComPort1; }
    // Returned by reference: the flow works on the main window's own list, so a change it makes
    // there is seen by the rest of the program.
    QList<TVarilog*>& openRecordings() override { return m_main.OpenRecordings; }
    bool openRecordingWindow(TVarilog* recording, bool interruption) override
    {
        return m_main.OpenDownloadedRecording(recording, interruption);
    }
    void showCommsError() override { m_main.ShowCommsError(); }
    bool mainWindowEnabled() const override { return m_main.CommandsEnabled(); }
    void setMainWindowEnabled(bool enabled) override { m_main.SetCommandsEnabled(enabled); }

private:
    TfrmQVMain& m_main;
};

// The setup flow's counterpart. One instance is kept by SetupHost, so batteryCheckMode reads the
// main window's flag at each call instead of a value from the time the host was made.
class MainSetupLoggerHost final : public SetupLoggerHost {
public:
    explicit MainSetupLoggerHost(TfrmQVMain& main) : m_main(main) {}
    TComPort& comPort() override { return *m_main.ApdComPort1; }
    void showCommsError() override { m_main.ShowCommsError(); }
    bool batteryCheckMode() const override { return m_main.BatteryCheckMode; }
    int askDispatchCopies(TVarilog&) override
    {
        // A missing dialog and a cancelled one both count as 0 copies.
        if (!fmPrintDispatch || m_main.ShowModal(*fmPrintDispatch) != QDialog::Accepted)
            return 0;
        return fmPrintDispatch->copies();
    }
    bool printDocket(TVarilog& logger) override
    {
        return PrintDocket(AppContext::current().DocsDir, QStringLiteral("Docket.ini"), logger, false);
    }

private:
    TfrmQVMain& m_main;
};

} // namespace

bool TfrmQVMain::Mode9600() const
{
    return AppContext::current().Mode9600;
}

bool TfrmQVMain::OpenDownloadedRecording(TVarilog* recording, bool interruption)
{
    return OpenRecordingWindow(recording, interruption);
}

void TfrmQVMain::sbtnToolReadDataClick()
{
    // Declared first and so destroyed last: the operation stays marked as running until the flow
    // and the host are gone, even when an exception leaves the handler. The other read commands
    // follow the same order.
    const TfrmQVMain::LoggerOperation running(*this);
    MainReadLoggerHost host(*this);
    ReadLoggerFlow(host).ReadLogger();
}

void TfrmQVMain::LoadfromVarilog1Click()
{
    const TfrmQVMain::LoggerOperation running(*this);
    MainReadLoggerHost host(*this);
    ReadLoggerFlow(host).ReadLoggerCommand(false);
}

void TfrmQVMain::tbiReadDataClick()
{
    const TfrmQVMain::LoggerOperation running(*this);
    MainReadLoggerHost host(*this);
    ReadLoggerFlow(host).ReadLoggerCommand(true);
}

void TfrmQVMain::tbiReadFromLogger9600Click()
{
    const TfrmQVMain::LoggerOperation running(*this);
    MainReadLoggerHost host(*this);
    ReadLoggerFlow flow(host);
    flow.ReadLoggerAt9600();
    // The flow is a local object, so its firmware reply has to be copied to the main window before
    // the handler ends.
    FirmwareText = flow.FirmwareText;
    FirmwareReplyOK = flow.FirmwareReplyOK;
}

SetupLoggerHost& TfrmQVMain::SetupHost()
{
    // Made on the first call and kept in m_setupHost, so later callers get the same host.
    if (!m_setupHost)
        m_setupHost = std::make_unique<MainSetupLoggerHost>(*this);
    return *m_setupHost;
}

void TfrmQVMain::New1Click()
{
    CheckDatabaseLock(false);
    // This return comes before the LoggerOperation is made, so a refused command does not count as
    // a running logger operation.
    if (DatabaseReadOnly() || !FormSetup)
        return;
    const TfrmQVMain::LoggerOperation running(*this);
    // The dialog is kept between uses and would otherwise open with the values of the previous
    // logger.
    FormSetup->ClearFields();
    ShowModal(*FormSetup);
}

void TfrmQVMain::tbiCheckBatteryClick()
{
    // Puts the flag back on each way out, including an exception from the lock check or the
    // dialog. A flag left true would make the next New1Click run its setup as a battery check.
    struct ModeReset {
        TfrmQVMain& main;
        ~ModeReset() { main.BatteryCheckMode = false; }
    } reset{*this};
    // Has to be true before the dialog opens and stay so while it runs, because the setup host
    // hands the flag to the flow whenever it is asked.
    BatteryCheckMode = true;
    CheckDatabaseLock(false);
    if (DatabaseReadOnly() || !FormSetup) {
        BatteryCheckMode = false;
        return;
    }
    const TfrmQVMain::LoggerOperation running(*this);
    FormSetup->ClearFields();
    ShowModal(*FormSetup);
}

void TfrmQVMain::PrinterSetup()
{
    QPrinter printer;
    // The parent is the modal window in front, if there is one; with the main window as parent,
    // the dialog could end up behind it.
    QPageSetupDialog dialog(&printer, QApplication::activeModalWidget() ? QApplication::activeModalWidget() : this);
    ShowModal(dialog);
    ApplyPaperSize();
}

void TfrmQVMain::SetPortControlLines(bool firstUnit)
{
    ReadLogger::SetPortControlLines(*ApdComPort1, firstUnit);
}

void TfrmQVMain::ShowCommsError()
{
    // A port this user may not open, or that another program holds, has one cause only, which the
    // window names (with its remedy) in place of the hardware causes.
    QString cause = PortPermission::OpenFailureText(*ApdComPort1);
    // Replaced one for one: a cause of "a\rb" becomes two lines in the label.
    cause.replace(QLatin1Char('\r'), QLatin1Char('\n'));  // a message's line break is a label's
    TfrmCommsError dialog(this, cause);
    // The wizard button offers only what the Tools menu offers: no button that does nothing.
    dialog.btnRunWizard->setEnabled(COMPortDetection1->isEnabled());
    dialog.btnRunWizard->setToolTip(COMPortDetection1->toolTip());
    // The port detection starts after the error dialog has closed, so the two are not on screen
    // together.
    if (ShowModal(dialog) == TfrmCommsError::RunWizardResult)
        RunCOMPortDetection();
}

void TfrmQVMain::ApdComPort1TriggerAvail(int count)
{
    // Input that reaches this handler is thrown away, not interpreted.
    ReadLogger::DiscardInput(*ApdComPort1, count);
}
