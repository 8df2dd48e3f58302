#pragma once

#include "common/OptionsRules.h"
#include "common/SystemSettings.h"
#include "common/ui/ClampSpinBox.h"

#include <QDialog>
#include <QMap>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TfrmQVMain;

// The Options dialog: edits the settings model of the main window, the default folder of the file
// dialogs and (through its database page, at once) the database file and its lock. The controls
// only edit; "Save Changes and Exit" checks everything first and then takes every control over in
// one go, so a refused check or Cancel leaves the settings, qvane.ini and the port as they were.
class TDlgSystemSetup : public QDialog {
    Q_OBJECT
public:
    explicit TDlgSystemSetup(TfrmQVMain* main);
    ~TDlgSystemSetup() override;

    // Set while the dialog is shown by the e-mail question: the next showing opens on the Email
    // tab (a caller may also make tabEmail the current page of pgcOptions before showing).
    void selectEmailTab();

    // --- Frame --------------------------------------------------------------------------------
    QLabel* lblHeaderTitle = nullptr;
    QLabel* lblHeaderText = nullptr;
    QTabWidget* pgcOptions = nullptr;
    QWidget* tabGeneral = nullptr;
    QWidget* tabEmail = nullptr;
    QTreeWidget* treeGeneral = nullptr;
    QTreeWidget* treeEmail = nullptr;
    QGroupBox* panGeneral = nullptr;
    QGroupBox* panEmail = nullptr;
    QStackedWidget* pgcGeneral = nullptr;
    QStackedWidget* pgcEmail = nullptr;
    QPushButton* btnClose = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnHelp = nullptr;

    // Pages of pgcGeneral and pgcEmail, found by their captions.
    QWidget* tabGeneral_LoggerCommunications = nullptr;
    QWidget* tabGeneral_GeneralSettings = nullptr;
    QWidget* tabGeneral_CompanyLogo = nullptr;
    QWidget* tabGeneral_GraphSettings = nullptr;
    QWidget* tabGeneral_DefaultDataDisplay = nullptr;
    QWidget* tabGeneral_PowerEnergySettings = nullptr;
    QWidget* tabGeneral_GraphColourSettings = nullptr;
    QWidget* tabGeneral_LoggerSetup = nullptr;
    QWidget* tabGeneral_ACVoltageSettings = nullptr;
    QWidget* tabGeneral_ACCurrentSettings = nullptr;
    QWidget* tabGeneral_DCVoltageSettings = nullptr;
    QWidget* tabGeneral_Database = nullptr;
    QWidget* tabGeneral_Troubleshooting = nullptr;
    QWidget* tabGeneral_VoltageOptimisationSettings = nullptr;
    QWidget* tabEmail_EmailAccounts = nullptr;
    QWidget* tabEmail_SMTPServerSettings = nullptr;

    // --- Logger Communications ----------------------------------------------------------------
    TClampSpinBox* SEComPort = nullptr;
    // The device the port number stands for, what the system says of it, and the devices present
    // to bind the number to ("Automatic": the number follows the system's devices).
    QLabel* lblComPortDevice = nullptr;
    QComboBox* cboComPortDevice = nullptr;
    QPushButton* btnRefreshDevices = nullptr;
    QComboBox* cboCorvexDownloadSpeed = nullptr;

    // --- General Settings ---------------------------------------------------------------------
    QLineEdit* txtDefaultDirectory = nullptr;
    QToolButton* sbtnDefaultDirectory = nullptr;
    QComboBox* cboPaperSize = nullptr;
    QComboBox* cboCurrencySymbol = nullptr;
    TClampSpinBox* seValueOutputFormat = nullptr;
    QCheckBox* chkDisplayOutlookBar = nullptr;
    QCheckBox* chkEnableDatabaseAlarm = nullptr;
    QGroupBox* grpWebUpdate = nullptr;
    QCheckBox* chkWeeklyWebUpdateCheck = nullptr;

    // --- Company Logo -------------------------------------------------------------------------
    QLineEdit* bmpFile = nullptr;
    QToolButton* bmpFileBrowse = nullptr;
    QCheckBox* useCustom = nullptr;
    QLabel* Image = nullptr;

    // --- Troubleshooting ----------------------------------------------------------------------
    TClampSpinBox* seTellanRTSDelay = nullptr;
    QCheckBox* chkApplyCalibrationCorrection = nullptr;

    // --- Logger Setup -------------------------------------------------------------------------
    QRadioButton* RBEN50160 = nullptr;
    QRadioButton* RBSample = nullptr;
    TClampSpinBox* SEResolution = nullptr;
    QComboBox* CBResolutionUnits = nullptr;

    // --- Voltage Optimisation Settings (not reachable from the tree) ---------------------------
    TClampSpinBox* seVoltageOptimisationLevel = nullptr;
    TClampSpinBox* seVoltageOptimisationIgnoreVoltage = nullptr;
    TClampDoubleSpinBox* seVoltageOptimisationPercentage = nullptr;

    // --- Database -----------------------------------------------------------------------------
    QLineEdit* dbLocationEdit = nullptr;
    QPushButton* Button1 = nullptr;  // "Change"
    QLabel* lblLockWarningTitle = nullptr;
    QLabel* lblLockWarningText = nullptr;
    QPushButton* resetLock = nullptr;

    // --- State --------------------------------------------------------------------------------
    bool DataSettingsChanged = false;
    bool TaskPaneSettingChanged = false;

    // --- Handlers -----------------------------------------------------------------------------
    void FormShow();
    void btnCloseClick();
    void btnCancelClick();
    void btnHelpClick();
    void treeGeneralItemSelectedChange();
    void treeEmailItemSelectedChange();
    void pgcGeneralChange();
    void pgcEmailChange();
    void MarkDataSettingsChanged() { DataSettingsChanged = true; }

    void SEComPortChange();
    void cboComPortDeviceChange();
    void sbtnDefaultDirectoryClick();
    void bmpFileChange();
    void bmpFileBrowseClick();
    void cboCurrencySymbolChange();
    void chkDisplayOutlookBarClick();
    void RBEN50160Click();
    void RBSampleClick();
    void SEResolutionChange();
    void CBResolutionUnitsChange();
    void resetLockClick();
    void Button1Click();

    // The page of pgcGeneral or pgcEmail with this caption, or none.
    QWidget* pageByCaption(const QString& caption) const;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFrame();
    void buildGeneralTree();
    void buildEmailTree();
    QWidget* addPage(QStackedWidget* stack, const QString& caption, const char* name);
    void buildLoggerCommunications();
    void buildGeneralSettings();
    void buildCompanyLogo();
    void buildTroubleshooting();
    void buildLoggerSetup();
    void buildVoltageOptimisation();
    void buildDatabase();
    void buildPlaceholderPages();

    void loadGeneralPages(const TSystemSettings& s);
    void showLockState();
    // Takes the controls of the general pages over into `s`, in the order of the save.
    void takeOverGeneralPages(TSystemSettings& s) const;
    void takeOverLogo(TSystemSettings& s);

    // The port number's device: a binding made in this dialog and not yet saved, else the map's.
    QString deviceFor(int number) const;
    void refreshDeviceList();
    void showPortDevice();
    TPortTest testPort(int number);

    void showAveragingDefault();
    void setLogoPreview(bool shown);

    TfrmQVMain* m_main;
    TLoadMode m_loading;
    TAveragingDefault m_averaging;
    bool m_openOnEmail = false;
    // Port number -> device bound on the Logger Communications page, waiting for the save; an
    // empty path removes the binding.
    QMap<int, QString> m_pendingBindings;
};

// The one Options dialog, made with the other long-lived windows at start-up.
extern TDlgSystemSetup* DlgSystemSetup;
