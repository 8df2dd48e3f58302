#pragma once

#include "common/MainWindowHub.h"
#include "common/SystemSettings.h"
#include "database/DatabaseState.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

class QAction;
class QDialog;
class QDockWidget;
class QIcon;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPushButton;
class QTimer;
class QToolBar;
class QToolBox;
class QToolButton;
class SetupLoggerHost;
class TComPort;
class TReportsCommands;
class TRecordingChild;
class TVarilog;

// The main window: the multiple-document parent that holds the settings model, the open
// recordings, the equipment database, the serial port and every command of the program. A command
// that acts on a document asks the active document window to do it.
class TfrmQVMain : public QMainWindow, public DatabaseHost, public TMainWindowHub {
    Q_OBJECT
public:
    static constexpr int MaxOpenRecordings = 32;

    explicit TfrmQVMain(QWidget* parent = nullptr);
    ~TfrmQVMain() override;

    // How modal dialogs of the main window run (default: exec()). Tests answer them here.
    static std::function<int(QDialog&)> ModalRunner;
    int ShowModal(QDialog& dialog);
    // The menu of a right click on the toolbar or the task pane: its switches named with letters.
    QMenu* createPopupMenu() override;

    // --- Members that the whole program reads ------------------------------------------------

private:
    QObject* m_commandIcons = nullptr;
    class TfrmRS232Debug* m_terminal = nullptr;  // made at its first use, lives with the window
    // Declared before the references below, which the constructor binds to them: members are made
    // in this order, so these exist when the references are set up.
    std::unique_ptr<TSystemSettings> m_ownSettings;
    std::unique_ptr<DatabaseState> m_ownDatabase;

public:
    TSystemSettings& Settings;
    // The recording of each open recording window; not owning them (each window frees its own).
    QList<TVarilog*> OpenRecordings;
    DatabaseState& Database;
    QList<TDBRec>& DatabaseList() { return Database.DatabaseList; }
    bool DatabaseReadOnly() const { return Database.DatabaseReadOnly; }
    const QString& Username() const { return Settings.Username; }
    QPointer<QWidget> DatabaseForm;
    QPointer<QWidget> CompareGraphsForm;
    QPointer<QWidget> CalibrationManagerForm;
    QString SystemDecimalSeparator = QStringLiteral(".");
    const QString& ValueFormat() const { return Settings.ValueFormat; }
    const QString& PreciseValueFormat() const { return Settings.PreciseValueFormat; }
    // The recent-files list (mruVLDataFiles), the most recent first, at most four full paths.
    QStringList RecentFiles;
    TComPort* ApdComPort1 = nullptr;
    // Flags of the logger operations.
    bool BatteryCheckMode = false;
    // Read Logger at 9600bps is running (the context's flag, which the downloads read).
    bool Mode9600() const;
    QString FirmwareText;
    bool FirmwareReplyOK = false;
    bool FirstConnectionDone = false;

    QMdiArea* MdiArea = nullptr;

    // --- Settings ----------------------------------------------------------------------------

    void LoadSettings();
    // Writes every setting and the recent files; false (with the cause, when given) when the file
    // could not be written.
    bool SaveSettings(QString* cause = nullptr);
    void UpdateValueFormats();
    // Puts a path at the head of the recent-files list and writes the list at once.
    void AddRecentFile(const QString& path) override;

    // --- Operations other windows call -------------------------------------------------------

    void OpenDataFile(const QString& fileName);
    // Opens a recording that is listed in OpenRecordings in a new recording window (the
    // interruption-logger window when `interruption`), which owns it from then on. When no window
    // can be made it says so and answers false; the recording is then still the caller's (and still
    // listed), to take off the list and free.
    bool OpenRecordingWindow(TVarilog* recording, bool interruption);
    void ShowFileInformation(bool show, TVarilog* recording) override;
    void EnableFileCommands(bool enabled) override;
    void EnableOpenCommands(bool enabled) override;
    bool IsLoggerChildActive() const;
    bool IsDatabaseActive() const;
    bool IsCompareGraphsActive() const;
    bool IsCalibrationManagerActive() const;
    void SelectLanguage(bool startUp, QWidget* owner);
    float StrToFloatTolerant(const QString& text) const;
    void ShowTaskPane();
    // A second instance's hand-over: 22 when a path came, 0 for an empty one.
    int WMCopyData(const QString& path);
    // The recording window that is active, or none.
    TRecordingChild* ActiveRecordingChild() const;

    // Reports commands follow the kind of the active window (the report code fills them in).
    void DisableReports() override;
    void ConfigureReportsForLoggerChild(int graphKind) override;
    void ConfigureReportsForILChild() override;
    void RecordingClosed(TVarilog* recording) override { OpenRecordings.removeOne(recording); }
    // PrinterSetupDialog1, then the paper size applied to the report forms.
    void PrinterSetup() override;
    // What the Setup Logger dialog asks of the main window.
    SetupLoggerHost& SetupHost();
    void ConfigureReportsForDatabase() override;
    void ConfigureReportsForCompareGraphs() override;
    void ConfigureReportsForCalibrationManager() override;
    // The Reports commands, each handed to the print or preview operation of the active window
    // and doing nothing when no window of the right kind is active.
    void connectReportsCommands();
    void tbsReportsClick();
    void tbiMenuReportsClick();
    void sbtnToolPrintClick();
    void tbiPreviewVoltageGraphClick();
    void tbiPreviewStatsClick();
    void tbiPreviewSummaryClick();
    void tbiPreviewDataListClick();
    void tbiPreviewDurationClick();
    void tbiPreviewDBSummaryClick();
    void tbiPreviewDBDocketClick();
    void tbiPreviewCalibrationManagerClick();
    void tbiPreviewUnbalanceGraphClick();
    void tbiPreviewPowerGraphClick();
    void tbiPreviewEnergyGraphClick();
    void EnableExportCommands(bool enabled) override;
    void ApplyPaperSize();

    // Equipment database and alarms.
    void LoadDatabase() { Database.LoadDatabase(); }
    void SaveDatabase() { Database.SaveDatabase(); }
    void CheckDatabaseLock(bool ask) { Database.CheckDatabaseLock(ask); }
    void SetDatabaseAlarm() override;
    void SetCalibrationAlarm() override;
    void SetDatabaseButtonNormal() override;
    void SetDatabaseButtonAlarm();
    void SetCalibrationButtonNormal() override;
    void SetCalibrationButtonAlarm();
    void tmrDatabaseAlarmTimer();
    void tmrCalibrationAlarmTimer();
    bool DatabaseAlarmPhase = false;
    bool CalibrationAlarmPhase = false;
    // The pictures of the two alarm buttons: 0 database normal, 1 database alarm, 2 calibration
    // manager normal, 3 calibration manager alarm.
    QList<QIcon> imgAlarmStates;

    // Serial port: the default handler reads and discards what nobody asked for.
    void ApdComPort1TriggerAvail(int count);
    // Selects the first or second unit of a two-unit logger by RTS and DTR.
    void SetPortControlLines(bool firstUnit);
    // The connection-error advice, and the port detection wizard when the user asks for it.
    void ShowCommsError();
    // Opens a downloaded (listed) recording in a new window that owns it; false when none could be
    // made (the message has been shown and the recording is still the caller's).
    bool OpenDownloadedRecording(TVarilog* recording, bool interruption);
    // Read Logger itself; the menu item and toolbar button turn the window's controls off around it.
    void sbtnToolReadDataClick();

    // While a logger operation waits, hand-overs and timers that would open a file are queued. An
    // operation counts as waiting between Begin and End, while the progress window shows and while
    // the main window's controls are off.
    // Shows a document window maximised and makes it the active one. Its first showing (which sets
    // the commands of a window just made) comes before its activation has the last word.
    void ShowDocumentWindow(QMdiSubWindow* window);

    void BeginLoggerOperation();
    void EndLoggerOperation();
    bool LoggerOperationActive() const;

    // Marks a logger command as running for as long as it lives; on every way out it also gives
    // the main window's controls back when the progress window took them.
    class LoggerOperation {
    public:
        explicit LoggerOperation(TfrmQVMain& main) : m_main(main) { m_main.BeginLoggerOperation(); }
        ~LoggerOperation() { m_main.EndLoggerOperation(); }
        LoggerOperation(const LoggerOperation&) = delete;
        LoggerOperation& operator=(const LoggerOperation&) = delete;

    private:
        TfrmQVMain& m_main;
    };

    // "The main window disabled" while a logger operation shows its progress: its menus, toolbar,
    // task pane, document area and their shortcuts are off, while the dialogs it owns (the
    // calibration wizard, "Setup Complete!", About, messages) keep their own state.
    void SetCommandsEnabled(bool enabled);
    bool CommandsEnabled() const;
    // The progress window shows (its controls go off) or closes (they come back unless a logger
    // operation still runs; that operation gives them back when it ends).
    void ProgressVisibilityChanged(bool visible);

    // Steps of other parts that the main window runs; each does nothing until its part exists.
    void RunCOMPortDetection();
    void tbiDataRecoveryClick();
    void RS232Terminal1Click();
    void UpdateEmailAccountMenus();
    bool IsEmailAccountConfigured(int account) const;
    void CheckWeeklyWebUpdate();
    // What follows the Options dialog, whatever its result (also after the docket dialog's Options).
    void SystemSetupDone();

    // DatabaseHost
    bool saveSettings(QString& error) override;
    void enableLoggerCommands(bool enabled) override;
    void runDatabaseWizard() override;
    void refreshDatabaseWindow() override;
    void databaseRecordAdded() override;
    void databaseRecordChanged(int index) override;
    void closeDatabaseWindow() override;
    void openDatabaseWindowOnHistory() override;
    void ExportDatabase();
    void sbtnToolDatabaseClick();
    // The database window, opened or brought forward on its first tab, without a lock check.
    void showDatabaseWindow();
    // Removes what saves cut short (the program killed, the power gone) left in the folders of the
    // shared files, restoring a file from its backup where its rewrite was interrupted.
    void clearInterruptedSaves();
    // Tells the database window that it became, or stopped being, the active document.

    // --- Commands ----------------------------------------------------------------------------

    void Open1Click();
    void tbiOpenClick() { Open1Click(); }
    void Save1Click();
    void tbiSaveClick() { Save1Click(); }
    void SaveAs1Click();
    void ExportAsClick();
    void tbiToolbarExportClick();
    void mruVLDataFilesClick(const QString& path);
    void Exit1Click();
    void New1Click();
    void tbiSetupVarilogClick() { New1Click(); }
    void LoadfromVarilog1Click();
    void tbiReadDataClick();
    void tbiReadFromLogger9600Click();
    void VarilogDatabase1Click();
    void tbiDatabaseClick();
    void tbiCheckBatteryClick();
    void Docket1Click();
    void mnuArchiveDBClick();
    void DatabaseLocation1Click();
    void Calibration1Click();
    void tbiMenuCalibrationManagerClick();
    void jvbtnCalibrationManagerClick();
    void tbiMenuCompareGraphsClick();
    void tbiCompareMultiGraphClick();
    void mnuSelectLanguageClick();
    void SystemSetup1Click() override;
    void DisplaySystemSetupOnEmailTab() override;
    void Cascade1Click();
    void Tile1Click();
    void ArrangeIcons1Click();
    void Contents1Click();
    void tbiVisitVarilogClick();
    void tbiFeatureRequestClick();
    void About1Click();
    void tbiSupportInformationClick();
    void tbiWebUpdateClick();
    void tbiMenuWebUpdateClick();
    void tmrDisplayWebUpdateTimer();
    void tbiTipsClick();
    void tmrShowTipsTimer();
    // The application-wide exception handler: the error report, and the program goes on.
    void AppException(const QString& message);
    // E-mail of the active recording: through the default account, or through account 1, 2 or 3.
    void tbsEmailClick();
    void tbiEmailAccount1Click() { emailActiveRecording(1); }
    void tbiEmailAccount2Click() { emailActiveRecording(2); }
    void tbiEmailAccount3Click() { emailActiveRecording(3); }
    // Saves the active recording; false (after the warning) when it still has no file name, or
    // when the save failed.
    bool SaveBeforeEmail();
    void tmrDisplayEmailTimer();
    void tmrDisplaySystemSetupTimer();
    // Opens the Options dialog on its Email tab (the e-mail and error-report questions' Yes).
    void ShowOptionsOnEmailTab();

    // --- Controls that other parts use or tests read ------------------------------------------

    QAction* Open1 = nullptr;
    QAction* Save1 = nullptr;
    QAction* SaveAs1 = nullptr;
    QAction* ExportAs = nullptr;
    QAction* Reports1 = nullptr;  // File > Reports... (the Reports commands' menu item)
    QAction* Exit1 = nullptr;
    QAction* New1 = nullptr;
    QAction* LoadfromVarilog1 = nullptr;
    QAction* ReadLogger9600 = nullptr;
    QAction* VarilogDatabase1 = nullptr;
    QAction* EmailDataFile1 = nullptr;
    QAction* Docket1 = nullptr;
    QAction* mnuArchiveDB = nullptr;
    QAction* DatabaseLocation1 = nullptr;
    QAction* Calibration1 = nullptr;
    QAction* tbiMenuCalibrationManager = nullptr;
    QAction* tbiMenuCompareGraphs = nullptr;
    QAction* DataRecovery1 = nullptr;
    QAction* RS232Terminal1 = nullptr;
    QAction* COMPortDetection1 = nullptr;
    QAction* mnuSelectLanguage = nullptr;
    QAction* SystemSetup1 = nullptr;
    QAction* Cascade1 = nullptr;
    QAction* Tile1 = nullptr;
    QAction* ArrangeIcons1 = nullptr;
    QAction* Contents1 = nullptr;
    QAction* WebUpdate1 = nullptr;
    QAction* tbiVisitVarilog = nullptr;
    QAction* tbiFeatureRequest = nullptr;
    QAction* SupportInformation1 = nullptr;
    QAction* TipOfTheDay1 = nullptr;
    QAction* About1 = nullptr;
    QMenu* mnuFile = nullptr;
    QMenu* mnuWindow = nullptr;
    QMenu* mnuRecentFiles = nullptr;
    QList<QAction*> RecentFileActions;

    QToolBar* tbMain = nullptr;
    QAction* tbiOpen = nullptr;
    QAction* tbiSave = nullptr;
    QAction* tbiToolbarExport = nullptr;
    // The Reports drop-down button, its menu item and preview items (configured by window kind).
    TReportsCommands* ReportsCommands = nullptr;
    QToolButton* tbiMenuReports = nullptr;
    QAction* tbiSetupVarilog = nullptr;
    QAction* tbiReadData = nullptr;
    QAction* tbiDatabase = nullptr;
    QAction* tbiEmail = nullptr;
    QAction* tbiCheckBattery = nullptr;
    QAction* tbiCompareMultiGraph = nullptr;
    QAction* tbiUpdate = nullptr;
    QAction* tbiIdeas = nullptr;
    // The e-mail commands: the toolbar's drop-down button and the Actions menu's submenu, each
    // with the items of the three accounts.
    QToolButton* tbsEmail = nullptr;
    QMenu* tbsMenuEmail = nullptr;
    QAction* tbiMenuEmailDefault = nullptr;
    QAction* tbiEmailAccount1 = nullptr;
    QAction* tbiEmailAccount2 = nullptr;
    QAction* tbiEmailAccount3 = nullptr;
    QAction* tbiMenuEmailAccount1 = nullptr;
    QAction* tbiMenuEmailAccount2 = nullptr;
    QAction* tbiMenuEmailAccount3 = nullptr;
    QMenu* mnuActions = nullptr;

    QDockWidget* QVNavBar = nullptr;
    QToolBox* QVNavPanels = nullptr;
    QLabel* lblUserName = nullptr;
    QLabel* lblUserCompany = nullptr;
    QLabel* lblFileInformation = nullptr;
    QLabel* lblFileSerialNo = nullptr;
    QLabel* lblFileName = nullptr;
    QLabel* lblFileRefNo = nullptr;
    QLabel* lblFileAvgPeriod = nullptr;
    QLabel* lblFileStartDate = nullptr;
    QLabel* lblFileStopDate = nullptr;
    QLabel* lblCalibrationCorrectionVersion = nullptr;
    QLabel* lblCalibrationCorrectionDate = nullptr;
    QLabel* lblComPort = nullptr;
    QPushButton* sbtnAutomaticCOMPortDetection = nullptr;
    QPushButton* jvbtnOpen = nullptr;
    QPushButton* jvbtnSave = nullptr;
    QPushButton* jvbtnEmail = nullptr;
    QPushButton* jvbtnDatabase = nullptr;
    QPushButton* jvbtnCompare = nullptr;
    QPushButton* jvbtnCalibrationManager = nullptr;

    QTimer* tmrShowTips = nullptr;
    QTimer* tmrDisplayEmail = nullptr;
    QTimer* tmrDisplayWebUpdate = nullptr;
    QTimer* tmrDisplaySystemSetup = nullptr;
    QTimer* tmrDatabaseAlarm = nullptr;
    QTimer* tmrCalibrationAlarm = nullptr;

    // The steps of the first showing (run once, from the first show event).
    void FormShow();
    bool FirstShowDone() const { return m_firstShowDone; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void createActions();
    void createMenus();
    void createToolBar();
    void createTaskPane();
    void fitTaskPane();
    void createAlarmsAndCalibrationCommands();
    void ExportCalibrationRegister();
    void createEmailCommands();
    void createHelpCommands();
    void createWebUpdateCommands();
    void installExceptionHandler();
    void removeExceptionHandler();
    void showSplash();
    void hideSplash();
    void emailActiveRecording(int account);
    void refreshRecentFilesMenu();
    void setComPortLabel();
    void setVisitCaption();
    void showCalibrationCorrectionInfo();
    void setUserLabels();
    void loadDatabaseAtStart();
    void openCommandLineFiles();
    void applyWebUpdateVisibility();
    void subWindowActivated(QMdiSubWindow* window);
    // Each kind of document window switches the commands it has on and off itself.
    void activateDocument(QWidget* document);
    void deactivateDocument(QWidget* document);
    void processPendingOpens();
    QWidget* activeDocument() const;
    void openLink(const QString& link, const QString& failureText);

    std::unique_ptr<SetupLoggerHost> m_setupHost;
    QTimer* m_pendingTimer = nullptr;
    QPointer<QWidget> m_activeDocument;  // the document whose commands are in force
    // A document window opened while the controls were off (a download): the document area
    // refuses to activate a window then, so it is activated when they come back.
    QPointer<QMdiSubWindow> m_pendingDocument;
    QStringList m_pendingOpens;
    int m_loggerOperations = 0;
    bool m_loadingRecentFiles = false;
    bool m_firstShowDone = false;
    bool m_closing = false;
};

// The one main window, once it exists.
extern TfrmQVMain* frmQVMain;
