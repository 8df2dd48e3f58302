/*
 * Runs the program's main window: it starts the program up, holds the document windows, opens
 * recordings and keeps menus, tool bar and task pane in step with the current document. The
 * constructor builds the controls and calls FormCreate; FormShow does the rest at the first
 * showing, when dialogs can ask for what the settings lack. Each change of document goes through
 * subWindowActivated, which lets the old document give up its commands before the new one sets its
 * own. Logger operations are counted, and while one runs, closing is refused and files handed over
 * by other instances wait in a queue.
 */
#include "app/MainWindow.h"

#include "app/EnterCompanyNameDialog.h"
#include "app/OptionsDialog.h"
#include "app/StartupWindows.h"
#include "common/AppContext.h"
#include "common/Messages.h"
#include "common/NumberFormat.h"
#include "common/ProductInfo.h"
#include "common/SettingsFile.h"
#include "common/Translation.h"
#include "common/ui/OwnControls.h"
#include "common/ui/ProgressWindow.h"
#include "common/ui/TranslateWidgets.h"
#include "common/Utility.h"
#include "common/WaitCursor.h"
#include "operations/PortTools.h"
#include "operations/ui/DataRecoveryWindow.h"
#include "operations/ui/PortDetectionWizard.h"
#include "operations/ui/TerminalWindow.h"
#include "common/ui/CommandIcons.h"
#include "database/ui/DatabaseUserNameDialog.h"
#include "logger/CalibrationCorrection.h"
#include "logger/Varilogger.h"
#include "operations/SetupLoggerFlow.h"
#include "platform/serial/ComPort.h"
#include "platform/shell/SingleInstance.h"
#include "reports/ReportsCommands.h"
#include "reports/ReportSettings.h"
#include "reports/ui/PaperSizeDialog.h"
#include "reports/ui/ReportPreviewWindow.h"
#include "database/ui/CalibrationManagerWindow.h"
#include "database/ui/DatabaseWindow.h"
#include "viewer/ui/GraphComparisonWindow.h"
#include "viewer/ui/InterruptionLoggerWindow.h"
#include "viewer/ui/RecordingWindow.h"
#include "viewer/ValueTexts.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <cmath>

TfrmQVMain* frmQVMain = nullptr;
// When empty, ShowModal runs the dialog's own exec().
std::function<int(QDialog&)> TfrmQVMain::ModalRunner;

namespace {

// OpenDataFile refuses recordings of the first two types with a message each; the third opens in a
// TfrmILChild in place of a TFormChild.
constexpr int LoggerTypeOldModel = 3;
constexpr int LoggerTypeUnknown = 5;
constexpr int LoggerTypeInterruption = 7;

// Returns the context's object behind `member`, making one and entering it in the context when
// there is none. The pointer to member lets the same code serve the settings and the database.
template <typename T>
T& contextMember(T* AppContext::*member, std::unique_ptr<T>& own)
{
    AppContext& context = AppContext::current();
    if (!(context.*member)) {
        own = std::make_unique<T>();
        context.*member = own.get();
    }
    return *(context.*member);
}

} // namespace

TfrmQVMain::TfrmQVMain(QWidget* parent)
    : QMainWindow(parent),
      Settings(contextMember(&AppContext::settings, m_ownSettings)),
      Database(contextMember(&AppContext::database, m_ownDatabase))
{
    frmQVMain = this;
    AppContext::current().mainWindow = this;
    Database.setHost(this);
    setObjectName(QStringLiteral("frmQVMain"));
    MdiArea = new QMdiArea(this);
    MdiArea->setObjectName(QStringLiteral("MdiArea"));
    setCentralWidget(MdiArea);
    connect(MdiArea, &QMdiArea::subWindowActivated, this, &TfrmQVMain::subWindowActivated);
    ApdComPort1 = new TComPort(this);
    ApdComPort1->setDefaultHandler([this](TComPort&, int count) { ApdComPort1TriggerAvail(count); });
    tmrShowTips = new QTimer(this);
    tmrShowTips->setSingleShot(true);
    tmrShowTips->setInterval(5);
    tmrDatabaseAlarm = new QTimer(this);
    tmrDatabaseAlarm->setInterval(1000);
    tmrCalibrationAlarm = new QTimer(this);
    tmrCalibrationAlarm->setInterval(1000);
    connect(tmrDatabaseAlarm, &QTimer::timeout, this, &TfrmQVMain::tmrDatabaseAlarmTimer);
    connect(tmrCalibrationAlarm, &QTimer::timeout, this, &TfrmQVMain::tmrCalibrationAlarmTimer);
    m_pendingTimer = new QTimer(this);
    // Runs only while paths wait in m_pendingOpens: WMCopyData starts it and processPendingOpens
    // stops it once no logger operation is active.
    m_pendingTimer->setInterval(250);
    connect(m_pendingTimer, &QTimer::timeout, this, &TfrmQVMain::processPendingOpens);
    createActions();
    connectReportsCommands();
    createMenus();
    createToolBar();
    createTaskPane();
    createAlarmsAndCalibrationCommands();
    createEmailCommands();
    createHelpCommands();
    createWebUpdateCommands();
    // Comes last, because it translates and switches the actions and controls that the calls above
    // have made.
    FormCreate();
}

TfrmQVMain::~TfrmQVMain()
{
    // Recording windows free their recordings; they go before the lists they refer to, also those
    // closed and waiting to be deleted.
    for (QMdiSubWindow* window : MdiArea->findChildren<QMdiSubWindow*>())
        delete window;
    // The database object belongs to the context and may be used after this window, so it must not
    // keep a pointer to it.
    Database.setHost(nullptr);
    removeExceptionHandler();
    AppContext& context = AppContext::current();
    if (context.mainWindow == this)
        context.mainWindow = nullptr;
    if (context.settings == m_ownSettings.get())
        context.settings = nullptr;
    if (context.database == m_ownDatabase.get())
        context.database = nullptr;
    if (frmQVMain == this)
        frmQVMain = nullptr;
}

int TfrmQVMain::ShowModal(QDialog& dialog)
{
    return ModalRunner ? ModalRunner(dialog) : dialog.exec();
}

// ---- Creation and first showing ---------------------------------------------------------------

void TfrmQVMain::FormCreate()
{
    // FormCreate does what needs no visible window. The settings are loaded first, since the task
    // pane, the language and the captions depend on them.
    installExceptionHandler();
    OpenRecordings.reserve(MaxOpenRecordings);
    AppContext::current().Mode9600 = false;
    FirstConnectionDone = false;
    LoadSettings();
    clearInterruptedSaves();
    ShowTaskPane();
    // Code 0 means that no language has been chosen, so the user is asked. A stored language whose
    // dictionary cannot be set falls back to English, with a message.
    if (Settings.LanguageCode != 0) {
        if (!SetDictionaryLanguage(Settings.LanguageCode)) {
            Settings.LanguageCode = Languages::English;
            SetDictionaryLanguage(Languages::English);
            PublishSettings(Settings, AppContext::current());
            ShowMessageDlg(Translate("The Quorvane language will be reset to English."));
        }
    } else {
        SelectLanguage(true, this);
    }
    // The settings were read before the language was known.
    TranslateTextDefaults(Settings);
    // Needs the language chosen above and all controls in place. setVisitCaption follows, because
    // it puts its text together from a translated word and an address.
    TranslateComponentTree(this);
    fitTaskPane();
    setVisitCaption();
    showSplash();
    Database.DatabaseReadOnly = false;
    // The title is the main window's caption only: a display name would be appended by the
    // window system to the title of every window and message ("Quorvane 2009 — Quormax 2009").
    setWindowTitle(Translate("Quormax 2009"));
    QApplication::setWindowIcon(ProgramIcon());
    if (!LoadScreenCursors())
        ShowMessageDlg(Translate("Error loading cursors"));
    ApplyCommandIcons(this);
    // Every window shown from now on gets the pictures of its commands.
    if (!m_commandIcons) {
        // Installed on the application once. As a child of this window the filter goes with it,
        // and Qt then takes it off the application.
        m_commandIcons = new CommandIconFilter(this);
        qApp->installEventFilter(m_commandIcons);
    }
    SystemDecimalSeparator = ::SystemDecimalSeparator();
    DatabaseForm = nullptr;
    ApdComPort1->setBaud(9600);
    // The state without a document: nothing to save, export, mail or report until a document is
    // activated.
    EnableFileCommands(false);
    DisableReports();
    // Retries the lock every 10 s for as long as the window lives; a tick does nothing while the
    // database is writable.
    Database.startLockTimer();
}

void TfrmQVMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_firstShowDone) {
        // Set before FormShow, whose modal dialogs can bring further show events; those must not
        // start it a second time. setVisitCaption also relies on it being true by then.
        m_firstShowDone = true;
        FormShow();
    }
}

void TfrmQVMain::FormShow()
{
    // -1 stands for a port not yet chosen. If the wizard finds none either, port 1 is taken, so
    // the lines below have a number to work with.
    if (Settings.Port == -1) {
        RunCOMPortDetection();
        if (Settings.Port == -1)
            Settings.Port = 1;
    }
    // Keeps the low 16 bits: 3 stays 3, and 65539 would also become 3.
    ApdComPort1->setComNumber(Settings.Port & 0xFFFF);
    ShowFileInformation(false, nullptr);
    setUserLabels();
    setComPortLabel();
    showCalibrationCorrectionInfo();
    // -1 again means not yet chosen. The program-wide dialog is used if it exists, else the local
    // one, and ApplyPaperSize must wait for the answer.
    if (Settings.PaperSize == -1) {
        TfrmPaperSize local(this);
        ShowModal(frmPaperSize ? *frmPaperSize : local);
    }
    ApplyPaperSize();
    RegisterCustomPreview();
    if (Settings.CurrencySymbol.isEmpty()) {
        // Taken from the user's locale; the euro sign stands in when the locale has none.
        const QString symbol = QLocale().currencySymbol();
        Settings.CurrencySymbol = symbol.isEmpty() ? QStringLiteral("\u20AC") : symbol;
    }
    Database.DatabaseList.clear();
    EnableFileCommands(false);
    DisableReports();
    // A name stored with blanks around it (as an older version stored what was typed) is used
    // without them: in the lock file and the task pane as well as in the test for no name.
    Settings.Username = Settings.Username.trimmed();
    if (Settings.Username.isEmpty()) {
        TfmDBUsername local(this);
        ShowModal(fmDBUsername ? *fmDBUsername : local);
    }
    if (Settings.Company.isEmpty() && !Settings.CompanyNameChecked) {
        TfrmEnterCompanyName local(this);
        ShowModal(frmEnterCompanyName ? *frmEnterCompanyName : local);
        // Set whatever the dialog brought, so a user who leaves the company empty is asked only
        // once.
        Settings.CompanyNameChecked = true;
    }
    // The user's name has to be settled before this, as it goes into the lock file of the
    // database.
    loadDatabaseAtStart();
    hideSplash();
    // Set a second time, because the dialogs above may have changed the name or the company.
    setUserLabels();
    UpdateEmailAccountMenus();
    openCommandLineFiles();
    setVisitCaption();
    SetCalibrationAlarm();
    SetDatabaseAlarm();
    // The start goes on whatever the update check throws, and nothing is shown for it.
    try {
        CheckWeeklyWebUpdate();
    } catch (...) {
    }
    applyWebUpdateVisibility();
    if (Settings.ShowTips)
        tmrShowTips->start();
}

void TfrmQVMain::setUserLabels()
{
    lblUserName->setText(Settings.Username);
    lblUserCompany->setText(Settings.Company);
}

void TfrmQVMain::setComPortLabel()
{
    lblComPort->setText(Translate("COM Port") + QLatin1Char(' ') + PortTools::PortDisplayName(Settings.Port));
}

void TfrmQVMain::setVisitCaption()
{
    // FormCreate calls this before the first showing and so gets the maker's address; the call in
    // FormShow can then put the distributor's in its place.
    const QString site = m_firstShowDone && Settings.ShowDistributorInfo ? Settings.DistributorWeb
                                                                          : QString::fromLatin1(ProductInfo::MakerWeb);
    // An "&" of the address is shown as such, not taken for the item's letter.
    tbiVisitVarilog->setText(Translate("&Visit") + QLatin1Char(' ')
                             + QString(site).replace(QLatin1Char('&'), QLatin1String("&&")));
}

void TfrmQVMain::showCalibrationCorrectionInfo()
{
    const TCalibrationCorrection correction = TCalibrationCorrection::ReadVersions();
    // An empty version is the sign that the correction data could not be read.
    if (!correction.DataVersion.isEmpty()) {
        lblCalibrationCorrectionVersion->setText(Translate("Version") + QLatin1Char(' ')
                                                 + correction.DataVersion);
        lblCalibrationCorrectionDate->setText(correction.DataDate);
    } else {
        lblCalibrationCorrectionVersion->setText(Translate("File Error"));
        lblCalibrationCorrectionDate->setText(Translate("Not Available"));
    }
}

void TfrmQVMain::loadDatabaseAtStart()
{
    // Only a sample or an archived database leads to a question: "C:/Data/Sample.db" matches by
    // its file name in any case, "old.dba" by its ending. With any other location, or none, the
    // database is loaded at once.
    const QString location = AppContext::current().DBLocation;
    const QFileInfo file(location);
    QString question;
    if (file.fileName().toLower() == QLatin1String("sample.db"))
        question = TEXT_NOOP("You are currently using an Quorvane Sample Database.  Would you like to select another Database instead?");
    else if (!location.isEmpty() && location.endsWith(QLatin1String(".dba")))
        question = TEXT_NOOP("You are currently using an Archived Quorvane Database.  Would you like to select another Database instead?");
    if (!question.isEmpty()
        && MessageDlgEx(Translate(question), MsgIcon::Information, MsgButtons::YesNo) == MsgResult::Yes) {
        // This takes the place of LoadDatabase, so the database in question is not opened first.
        DatabaseLocation1Click();
        return;
    }
    LoadDatabase();
}

void TfrmQVMain::openCommandLineFiles()
{
    // The first argument is the program itself.
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    for (const QString& argument : arguments) {
        // Anything that is not an existing file is passed over, so switches need no handling of
        // their own.
        if (argument == QLatin1String("IGNORE") || !QFileInfo(argument).isFile())
            continue;
        const QString longName = GetLongFileName(argument);
        // The long form is used only if it leads to a file; otherwise the argument is opened as it
        // was given.
        OpenDataFile(QFileInfo(longName).isFile() ? longName : argument);
    }
}

void TfrmQVMain::applyWebUpdateVisibility()
{
    // This method only hides. Commands it has hidden are not brought back here when the settings
    // change.
    if (Settings.DisableWebUpdate) {
        for (QAction* action : {tbiIdeas, tbiUpdate, WebUpdate1, tbiVisitVarilog, tbiFeatureRequest})
            action->setVisible(false);
        if (DlgSystemSetup)
            DlgSystemSetup->grpWebUpdate->setVisible(false);
    }
    if (Settings.ShowDistributorInfo)
        tbiUpdate->setVisible(false);
}

// ---- Closing ----------------------------------------------------------------------------------

void TfrmQVMain::closeEvent(QCloseEvent* event)
{
    // While a logger operation runs the window's controls are off, yet the window manager still
    // offers its close button: closing then would release the lock and end the program
    // mid-download.
    if (m_loggerOperations > 0) {
        event->ignore();
        return;
    }
    // This loop only asks. Nothing is saved, released or closed until every recording window has
    // agreed, so one refusal leaves the program as it was.
    for (QMdiSubWindow* window : MdiArea->subWindowList()) {
        auto* child = qobject_cast<TRecordingChild*>(window->widget());
        if (child && !child->CloseQuery()) {
            event->ignore();
            return;
        }
    }
    m_closing = true;
    // Stopped before the lock is given back, so that no tick works on the database or tries for
    // the lock while the program closes.
    tmrCalibrationAlarm->stop();
    tmrDatabaseAlarm->stop();
    Database.stopLockTimer();
    const QString location = AppContext::current().DBLocation;
    if (!location.isEmpty() && QFileInfo::exists(LockFileName(location)))
        Database.releaseDatabaseLock(false);
    QString cause;
    // A failure is only noted here, and the closing steps go on; the cause is kept for the message
    // at the end.
    const bool settingsSaved = SaveSettings(&cause);
    // The recording windows have answered; they close without asking again.
    for (QMdiSubWindow* window : MdiArea->subWindowList()) {
        if (auto* child = qobject_cast<TRecordingChild*>(window->widget()))
            child->Recording->Modified = false;
    }
    MdiArea->closeAllSubWindows();
    // Told once the lock is given back and the windows are closed, so that the message holds
    // nothing up; the program ends after it all the same.
    if (!settingsSaved)
        TellSettingsSaveFailure(AppContext::current(), cause, this);
    event->accept();
}

// ---- Settings ---------------------------------------------------------------------------------

void TfrmQVMain::LoadSettings()
{
    // While this is set, AddRecentFile changes the list in memory but does not write it back to
    // the file being read.
    m_loadingRecentFiles = true;
    LoadSettingsFile(AppContext::current(), &RecentFiles);
    m_loadingRecentFiles = false;
    refreshRecentFilesMenu();
}

bool TfrmQVMain::SaveSettings(QString* cause)
{
    return SaveSettingsFile(AppContext::current(), &RecentFiles, cause);
}

// Differs from SaveSettings by more than the capital: on failure it puts a finished message with
// the file's name into `error`, and on success it leaves `error` alone.
bool TfrmQVMain::saveSettings(QString& error)
{
    QString cause;
    if (SaveSettings(&cause))
        return true;
    error = SettingsSaveFailureText(SettingsFileName(AppContext::current()), cause);
    return false;
}

// The database wizard window is not built yet. Until it is, a start without a database takes the
// wizard's "Create new database" path with its default file, so that Read Logger has a database
// to record into; Change Database asks where the new database goes (cancelling keeps the one in
// use).
void TfrmQVMain::UpdateValueFormats()
{
    ::UpdateValueFormats(Settings);
}

void TfrmQVMain::AddRecentFile(const QString& path)
{
    // Stored as an absolute path, so the entry still works when the current directory changes. The
    // "::" calls the free function that returns the new list.
    RecentFiles = ::AddRecentFile(RecentFiles, QFileInfo(path).absoluteFilePath());
    refreshRecentFilesMenu();
    if (m_loadingRecentFiles)
        return;
    // The list is written at once, without the other settings. With no settings file name it lives
    // in memory only.
    const QString name = SettingsFileName(AppContext::current());
    if (name.isEmpty())
        return;
    SettingsFile ini(name, false);
    WriteRecentFiles(ini, RecentFiles);
    if (!ini.save())
        TellSettingsSaveFailure(AppContext::current(), ini.errorString(), this);
}

float TfrmQVMain::StrToFloatTolerant(const QString& text) const
{
    return ::StrToFloatTolerant(text);
}

// ---- Opening recordings -----------------------------------------------------------------------

void TfrmQVMain::OpenDataFile(const QString& fileName)
{
    // Checked before anything is read; FormCreate has reserved room for this many entries.
    if (OpenRecordings.size() >= MaxOpenRecordings) {
        ShowMessageDlg(Translate(
            "Quorvane has opened the maximum number of Data Files and cannot open any more.  Please close "
            "files or restart Quorvane and try again."));
        return;
    }
    WaitCursor cursor;
    auto recording = std::make_unique<TVarilog>();
    // The recording is listed before it is loaded, while `recording` still owns it. Every way out
    // without a window must therefore call giveUp, or the list would keep a pointer to a deleted
    // object.
    OpenRecordings.append(recording.get());
    // After release() the pointer held is null, so an exception from AddRecentFile takes nothing
    // off the list and the window keeps its recording.
    const auto giveUp = [&] { OpenRecordings.removeOne(recording.get()); };
    try {
        const TLoadResult loaded = recording->LoadRecording(fileName);
        if (loaded == TLoadResult::InvalidContent) {
            giveUp();
            MessageDlgEx(Translate("Problem reading file - may not be valid."), MsgIcon::Error,
                         MsgButtons::OK);
            return;
        }
        // A file that names no logger goes on to the check of its type, which refuses it.
        if (loaded != TLoadResult::Loaded && loaded != TLoadResult::NoUnitID) {
            giveUp();
            return;
        }
        // Set before the window is made, since ShowFileInformation takes the file's name from it.
        recording->FileName = fileName;
        const TLoggerType type = recording->GetLoggerType();
        if (type == LoggerTypeOldModel || type == LoggerTypeUnknown) {
            giveUp();
            MessageDlgEx(Translate(type == LoggerTypeOldModel
                                       ? TEXT_NOOP("The selected file comes from an older Logger model, which this "
                                                        "version of Quorvane cannot use.  An older version of Quorvane, "
                                                        "available from Pellmor Ltd., reads it.")
                                       : TEXT_NOOP("The selected file is not from an Pellmor Logger and cannot be "
                                                        "used with Quorvane.  Please contact your local distributor or "
                                                        "Pellmor Ltd. for more information.")),
                         MsgIcon::Warning, MsgButtons::OK);
            return;
        }
        // On success the window takes over the recording and frees it later; on failure it is
        // still owned here and is deleted on return.
        if (OpenRecordingWindow(recording.get(), type == LoggerTypeInterruption))
            recording.release();
        else
            giveUp();
        AddRecentFile(fileName);
    } catch (const std::exception& e) {
        giveUp();
        ShowMessageDlg(QString::fromLocal8Bit(e.what()));
    }
}

bool TfrmQVMain::OpenRecordingWindow(TVarilog* recording, bool interruption)
{
    // An event list is what the interruption logger's window shows: without one there is nothing to
    // build it from.
    if (interruption && recording->InterruptLog.IsEmpty()) {
        MessageDlgEx(Translate(
                         "This Interruption Logger recording holds no events, so there is nothing to show."),
                     MsgIcon::Error, MsgButtons::OK);
        return false;
    }
    // An exception while the window is built leaves this null, and the test below turns it into
    // one message and a false result, which tells the caller to keep the recording.
    TRecordingChild* child = nullptr;
    try {
        const TRecordingChild::Opening opening(recording);
        if (interruption)
            child = new TfrmILChild(this, recording);
        else
            child = new TFormChild(this, recording);
    } catch (...) {
        child = nullptr;
    }
    if (!child) {
        MessageDlgEx(Translate("A Problem has occurred while opening the data file.  If this problem "
                                              "persists, please restart Quorvane and try again."),
                     MsgIcon::Error, MsgButtons::OK);
        return false;
    }
    QMdiSubWindow* window = MdiArea->addSubWindow(child);
    // Closing the sub-window deletes it together with the child it holds, and not merely hides it.
    window->setAttribute(Qt::WA_DeleteOnClose);
    child->show();
    // Document windows open maximised, whatever state the current one is in.
    ShowDocumentWindow(window);
    return true;
}

int TfrmQVMain::WMCopyData(const QString& path)
{
    // Worked out before anything is opened, so the other instance gets the same answer whether its
    // file opens now, waits or does not exist.
    const int answer = SingleInstance::answerFor(path);
    if (path.isEmpty())
        return answer;
    // Opening a document in the middle of a logger operation is put off: the path is queued and
    // the timer looks every 250 ms whether the operation has ended.
    if (LoggerOperationActive()) {
        m_pendingOpens.append(path);
        m_pendingTimer->start();
        return answer;
    }
    if (QFileInfo(path).isFile()) {
        const QString longName = GetLongFileName(path);
        OpenDataFile(QFileInfo(longName).isFile() ? longName : path);
    }
    // Only a minimised window is restored; a maximised one keeps its size.
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
    return answer;
}

void TfrmQVMain::BeginLoggerOperation()
{
    // A count and not a flag, so operations can nest: after two begins and one end it is 1, and
    // closing is still refused.
    ++m_loggerOperations;
}

void TfrmQVMain::EndLoggerOperation()
{
    // The test keeps a surplus call from making the count negative.
    if (m_loggerOperations > 0)
        --m_loggerOperations;
    // A visible status window keeps the commands off even at zero; ProgressVisibilityChanged turns
    // them on when it goes.
    if (m_loggerOperations == 0 && !(StatusForm && StatusForm->isVisible()))
        SetCommandsEnabled(true);
    // Run from the event loop, so the caller finishes its own work before a file is opened.
    if (m_loggerOperations == 0 && !m_pendingOpens.isEmpty())
        QTimer::singleShot(0, this, &TfrmQVMain::processPendingOpens);
}

bool TfrmQVMain::LoggerOperationActive() const
{
    // Each sign counts by itself: a counted operation, commands switched off for another reason,
    // or a visible progress window.
    return m_loggerOperations > 0 || !CommandsEnabled() || (StatusForm && StatusForm->isVisible());
}

void TfrmQVMain::SetCommandsEnabled(bool enabled)
{
    SetOwnControlsEnabled(this, enabled);
    // A document that could not be made active while the controls were off gets its second try
    // here.
    if (enabled && m_pendingDocument)
        ShowDocumentWindow(m_pendingDocument);
}

bool TfrmQVMain::CommandsEnabled() const
{
    return OwnControlsEnabled(this);
}

void TfrmQVMain::ProgressVisibilityChanged(bool visible)
{
    // A progress window that closes between two steps of a counted operation must not turn the
    // commands on; EndLoggerOperation does that at the end.
    if (visible)
        SetCommandsEnabled(false);
    else if (m_loggerOperations == 0)
        SetCommandsEnabled(true);
}

void TfrmQVMain::processPendingOpens()
{
    if (LoggerOperationActive())
        return;
    m_pendingTimer->stop();
    // The list is emptied before the loop, because WMCopyData puts a path back and restarts the
    // timer if an operation has begun in the meantime.
    const QStringList paths = std::exchange(m_pendingOpens, {});
    for (const QString& path : paths)
        WMCopyData(path);
}

// ---- Active document ------------------------------------------------------------------------

QWidget* TfrmQVMain::activeDocument() const
{
    // The current document window stays current while a dialog or another program is in front.
    QMdiSubWindow* window = MdiArea->currentSubWindow();
    return window ? window->widget() : nullptr;
}

TRecordingChild* TfrmQVMain::ActiveRecordingChild() const
{
    // Null when another kind of document is in front, or none.
    return IsLoggerChildActive() ? qobject_cast<TRecordingChild*>(activeDocument()) : nullptr;
}

bool TfrmQVMain::IsDatabaseActive() const
{
    return DatabaseForm && activeDocument() == DatabaseForm;
}

bool TfrmQVMain::IsCompareGraphsActive() const
{
    return CompareGraphsForm && activeDocument() == CompareGraphsForm;
}

bool TfrmQVMain::IsCalibrationManagerActive() const
{
    return CalibrationManagerForm && activeDocument() == CalibrationManagerForm;
}

bool TfrmQVMain::IsLoggerChildActive() const
{
    // Starts from all document windows and takes off the ones that exist once at most. With three
    // windows open, among them the database and the calibration manager, 1 is left, so there is a
    // recording window.
    int documents = static_cast<int>(MdiArea->subWindowList().size());
    for (const QPointer<QWidget>& single : {DatabaseForm, CompareGraphsForm, CalibrationManagerForm}) {
        if (single)
            --documents;
    }
    return documents >= 1 && activeDocument() && !IsDatabaseActive() && !IsCompareGraphsActive()
           && !IsCalibrationManagerActive();
}

void TfrmQVMain::subWindowActivated(QMdiSubWindow* window)
{
    // Losing the focus to a dialog or another program changes nothing about the documents.
    if (!window && MdiArea->currentSubWindow())
        return;
    QWidget* document = window ? window->widget() : nullptr;
    // The window left gives its commands up before the new one sets its own, whatever the kinds.
    if (m_activeDocument && m_activeDocument != document)
        deactivateDocument(m_activeDocument);
    // Set before the new document is activated, so code reached from there already finds it as the
    // current one.
    m_activeDocument = document;
    if (document) {
        activateDocument(document);
    } else {
        // With the last document gone, the task pane and the commands go back to the state they
        // have at the start.
        ShowFileInformation(false, nullptr);
        EnableFileCommands(false);
        DisableReports();
    }
}

void TfrmQVMain::activateDocument(QWidget* document)
{
    // The casts pick the kind of the document; one of no known kind changes nothing. A new kind
    // has to be added here and in deactivateDocument alike.
    if (auto* child = qobject_cast<TRecordingChild*>(document))
        child->FormActivate();
    else if (auto* database = qobject_cast<TFormDB*>(document))
        database->FormActivate();
    else if (auto* manager = qobject_cast<TfrmCalibrationManager*>(document))
        manager->FormActivate();
    else if (auto* comparison = qobject_cast<TfrmMultiGraph*>(document))
        comparison->FormActivate();
}

void TfrmQVMain::deactivateDocument(QWidget* document)
{
    if (auto* child = qobject_cast<TRecordingChild*>(document))
        child->FormDeactivate();
    else if (auto* database = qobject_cast<TFormDB*>(document))
        database->FormDeactivate();
    else if (auto* manager = qobject_cast<TfrmCalibrationManager*>(document))
        manager->FormDeactivate();
    else if (auto* comparison = qobject_cast<TfrmMultiGraph*>(document))
        comparison->FormDeactivate();
}

void TfrmQVMain::ShowDocumentWindow(QMdiSubWindow* window)
{
    window->showMaximized();
    MdiArea->setActiveSubWindow(window);
    // The area can decline the change, and then the window is remembered for SetCommandsEnabled to
    // try again.
    if (MdiArea->activeSubWindow() != window) {
        m_pendingDocument = window;
        return;
    }
    m_pendingDocument = nullptr;
    // A window that was active already brings no signal from the area, so its commands are set
    // here directly.
    if (m_activeDocument == window->widget())
        activateDocument(window->widget());
}

// ---- Task pane and command states -------------------------------------------------------------

void TfrmQVMain::ShowFileInformation(bool show, TVarilog* recording)
{
    QLabel* details[] = {lblFileInformation, lblFileSerialNo, lblFileName, lblFileRefNo,
                         lblFileAvgPeriod,   lblFileStartDate, lblFileStopDate};
    // Cleared first on every call, tool tips included, so nothing of the previous recording stays
    // behind in a label that is not filled below.
    for (QLabel* label : details) {
        label->clear();
        label->setToolTip(QString());
    }
    if (!show || !recording) {
        lblFileInformation->setText(Translate("No data opened."));
        return;
    }
    int plugType = 0;
    const TLoggerType type = recording->GetLoggerType(plugType);
    lblFileInformation->setText(GetModelInfo(type, plugType, recording->UnitID).ModelName);
    // The five characters from the tenth on: "ABCDEFGHI12345" gives "12345". A shorter identifier
    // gives fewer or none.
    lblFileSerialNo->setText(QString(recording->UnitID).mid(9, 5));
    lblFileName->setText(recording->GetName());
    lblFileRefNo->setText(recording->GetRefNo());
    if (type != LoggerTypeInterruption) {
        const QString period = Translate("Averaging Period") + QLatin1Char(' ');
        // An even memory mode shows the fixed text EN50160. An odd one shows the resolution: 10
        // with unit 2 reads "10 Seconds", with any other unit "10 Minutes".
        if (recording->GetMemoryMode() % 2 == 0)
            lblFileAvgPeriod->setText(period + Translate("EN50160"));
        else
            lblFileAvgPeriod->setText(period + QString::number(recording->GetResolution())
                                      + Translate(recording->GetResolutionUnits() == 2 ? TEXT_NOOP(" Seconds")
                                                                                       : TEXT_NOOP(" Minutes")));
    }
    lblFileStartDate->setText(Translate("Start:") + QLatin1Char(' ') + DateTimeText(recording->GetFirstSampleTime()));
    lblFileStopDate->setText(Translate("Stop:") + QLatin1Char(' ') + DateTimeText(recording->GetLastSampleTime()));
    // The tool tip shows what the elided label cannot, but not a whole megabyte of it.
    for (QLabel* label : details)
        label->setToolTip(QuotedStart(label->text(), 256));
    // Has to follow the loop, which has just given this label its own text as tool tip; the file
    // name without its folder replaces it.
    lblFileInformation->setToolTip(QFileInfo(recording->FileName).fileName());
}

void TfrmQVMain::EnableFileCommands(bool enabled)
{
    // An action comes on only if its "available" property is true as well. One without the
    // property counts as not available and stays off.
    for (QAction* action : {Save1, SaveAs1, ExportAs, tbiSave, tbiToolbarExport, tbiEmail, EmailDataFile1,
                            tbsMenuEmail->menuAction()})
        action->setEnabled(enabled && action->property("available").toBool());
    // Follows the action just set, so the button and the command cannot differ.
    tbsEmail->setEnabled(tbiEmail->isEnabled());
    // Which reports a window offers is set by ConfigureReportsFor... after this.
    Reports1->setEnabled(enabled);
    ReportsCommands->tbsReports->setEnabled(enabled);
    jvbtnSave->setEnabled(enabled);
    jvbtnEmail->setEnabled(enabled && EmailDataFile1->property("available").toBool());
}

void TfrmQVMain::EnableOpenCommands(bool enabled)
{
    for (QAction* action : {Open1, tbiOpen})
        action->setEnabled(enabled);
    jvbtnOpen->setEnabled(enabled);
}

void TfrmQVMain::ShowTaskPane()
{
    QVNavBar->setVisible(Settings.DisplayOutlookBar);
}

void TfrmQVMain::enableLoggerCommands(bool enabled)
{
    // The same "available" test as in EnableFileCommands, so enabling does not bring up a command
    // that is not offered.
    for (QAction* action : {New1, LoadfromVarilog1, ReadLogger9600, tbiSetupVarilog, tbiReadData, tbiCheckBattery})
        action->setEnabled(enabled && action->property("available").toBool());
}

// These methods only pass the call on; ReportsCommands decides which reports are offered for which
// kind of document.
void TfrmQVMain::DisableReports() { ReportsCommands->DisableReports(); }
void TfrmQVMain::ConfigureReportsForLoggerChild(int graphKind) { ReportsCommands->ConfigureReportsForLoggerChild(graphKind); }
void TfrmQVMain::ConfigureReportsForILChild() { ReportsCommands->ConfigureReportsForILChild(); }
void TfrmQVMain::ConfigureReportsForDatabase() { ReportsCommands->ConfigureReportsForDatabase(); }
void TfrmQVMain::ConfigureReportsForCompareGraphs() { ReportsCommands->ConfigureReportsForCompareGraphs(); }
void TfrmQVMain::ConfigureReportsForCalibrationManager() { ReportsCommands->ConfigureReportsForCalibrationManager(); }
void TfrmQVMain::ApplyPaperSize() { ::ApplyPaperSize(); }


// The port detection wizard: the main port stays closed while the wizard probes; a port a logger
// answered on becomes the program's port (written with the settings).
void TfrmQVMain::RunCOMPortDetection()
{
    ApdComPort1->close();
    TfrmAutomaticCOMPortDetection wizard(this);
    ShowModal(wizard);
    // Without an answer from a logger the port in the settings stays as it was, -1 included, which
    // FormShow then replaces.
    if (wizard.FoundPort > 0) {
        Settings.Port = wizard.FoundPort;
        ApdComPort1->setComNumber(wizard.FoundPort);
        ApdComPort1->close();
    }
    setComPortLabel();
}

void TfrmQVMain::tbiDataRecoveryClick()
{
    // Recovery works with an input buffer of 4096 bytes. The old size is kept and put back once
    // the window and the operation have ended with the inner block.
    const int inSize = ApdComPort1->InSize();
    ApdComPort1->setInSize(4096);
    {
        const LoggerOperation running(*this);
        TfrmMemoryRecovery recovery(*ApdComPort1, this);
        ShowModal(recovery);
    }
    ApdComPort1->setInSize(inSize);
}

void TfrmQVMain::RS232Terminal1Click()
{
    // Made at the first use and kept, so later calls show the same window with the state it had.
    if (!m_terminal)
        m_terminal = new TfrmRS232Debug(*ApdComPort1, this);
    ShowModal(*m_terminal);
}


void TfrmQVMain::SystemSetupDone()
{
    // Brings what was derived from the settings up to date after they have been changed: menus,
    // paper, port and number formats.
    UpdateEmailAccountMenus();
    // update() only asks for a repaint, which comes after this method returns and so already uses
    // the new value formats.
    for (QMdiSubWindow* window : MdiArea->subWindowList())
        window->widget()->update();
    ApplyPaperSize();
    ApdComPort1->setComNumber(Settings.Port & 0xFFFF);
    setComPortLabel();
    UpdateValueFormats();
}
