#pragma once

#include "common/OptionsPageRules.h"
#include "common/OptionsRules.h"
#include "common/SystemSettings.h"
#include "common/ui/ClampSpinBox.h"

#include <QDialog>
#include <QMap>
#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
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

    // --- Email accounts and SMTP server --------------------------------------------------------
    QComboBox* cboEmailAccounts = nullptr;
    QLineEdit* txtAccountName = nullptr;
    QLineEdit* txtUserEmail = nullptr;
    QLineEdit* txtManagerEmail = nullptr;
    QLineEdit* txtEmailSubject = nullptr;
    QPlainTextEdit* memEmailMessage = nullptr;
    QCheckBox* chkUseEmailAccountAsDefault = nullptr;
    QLabel* lblSelectedEmailAccount = nullptr;
    QLineEdit* txtSMTPServer = nullptr;
    QLineEdit* txtSMTPPort = nullptr;
    TEmailAccountsCopy Accounts;
    int CurrentAccount = 1;
    bool LoadingAccount = false;
    void ShowAccount(int account);
    bool StoreAccount(int account);
    void RefreshAccountList();
    void cboEmailAccountsChange();
    void chkUseEmailAccountAsDefaultClick();

    // --- AC Voltage, AC Current and DC Voltage ---------------------------------------------------
    // One nominal value with its two tolerances, their percentage labels and (but for DC) the box
    // that says the set is the one in use.
    struct TNominalSet {
        QCheckBox* inUse = nullptr;
        TClampSpinBox* nominal = nullptr;
        TClampSpinBox* upper = nullptr;
        TClampSpinBox* lower = nullptr;
        QLabel* upperPercent = nullptr;
        QLabel* lowerPercent = nullptr;
        TNominalSet* partner = nullptr;  // the other set of the pair
    };
    enum { SetNominal1, SetNominal2, SetPtP1, SetPtP2, SetCurrent1, SetCurrent2, SetDC, NominalSetCount };
    std::array<TNominalSet, NominalSetCount> NominalSets;
    // The eight axis ranges, in the order SEUpperVoltage, SELowerVoltage, SEPtPUpperVoltage,
    // SEPtPLowerVoltage, SEUpperCurrent, SELowerCurrent, seDCUpperVoltage, seDCLowerVoltage.
    std::array<TClampSpinBox*, 8> AxisRanges{};
    std::vector<QWidget*> AxisRangeLabels;
    QCheckBox* chkExcludeMinVoltage = nullptr;
    TClampSpinBox* seExcludeMinVoltage = nullptr;
    QCheckBox* chkExcludeMinCurrent = nullptr;
    TClampSpinBox* seExcludeMinCurrent = nullptr;
    QCheckBox* chkExcludeMinDCVoltage = nullptr;
    TClampSpinBox* seExcludeMinDCVoltage = nullptr;
    QCheckBox* chkDisregardTellanCurrentValues = nullptr;
    TClampDoubleSpinBox* seDisregardTellanCurrentValues = nullptr;

    // --- Graph Settings ---------------------------------------------------------------------------
    QCheckBox* chkTruncateLeadingZeroes = nullptr;
    TClampSpinBox* seNumberPointsRemoved = nullptr;
    QCheckBox* chkIgnoreGraphValuesAtStart = nullptr;
    TClampSpinBox* seIgnoreGraphValuesAtStart = nullptr;
    QCheckBox* chkAutoScaleGraph = nullptr;
    QCheckBox* chkCommentOutOfToleranceValues = nullptr;
    QLineEdit* txtCommentOutOfToleranceValues = nullptr;
    QCheckBox* chkShowYellowEN50160RegionOnPrint = nullptr;
    QCheckBox* chkDisplayEN50160Region = nullptr;
    // optEN50160_10_10, optEN50160_6_10, optEN50160_6_6, optEN50160_10_6
    std::array<QRadioButton*, EN50160BandCount> optEN50160{};

    // --- Default Data Display -----------------------------------------------------------------
    // chkDisplayVminA .. chkDisplayVmaxF: [channel 0..5][min, avg, max]
    std::array<std::array<QCheckBox*, 3>, 6> chkDisplay{};
    QCheckBox* chkGraphDisplayTolerance = nullptr;
    QCheckBox* chkGraphDisplayFirstMarker = nullptr;
    QCheckBox* chkGraphDisplaySecondMarker = nullptr;
    QCheckBox* chkGraphDisplayComments = nullptr;

    // --- Power / Energy Settings ----------------------------------------------------------------
    TClampDoubleSpinBox* txtPowerFactor = nullptr;
    TClampDoubleSpinBox* txtCostPerkWH = nullptr;
    QLabel* lblCurrencySymbol = nullptr;
    TClampSpinBox* sePowerVoltageDefault = nullptr;

    // --- Graph Colour Settings ------------------------------------------------------------------
    // The 24 lists in the order of the settings: OverTolerance, UnderTolerance, Tolerance, Average,
    // Nominal, Vertical_Lines, then MinVoltage, VoltageOK, MaxVoltage of channels 1 to 6.
    std::array<QComboBox*, 24> ColourLists{};
    static TColor selectedColour(const QComboBox* list);
    static void selectColour(QComboBox* list, TColor value);
    // Asks for a colour when "Custom..." is chosen; tests put a scripted answer here.
    static std::function<QColor(QWidget* owner, const QColor& initial)> ColourDialog;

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

    void setVisible(bool visible) override;

protected:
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
    void buildEmailPages();
    void buildMeasurementPages();
    void buildNominalSet(int index, QWidget* group, const char* const names[6], const QString& nominalLabel,
                         int maximum);
    void buildGraphSettings();
    void buildDefaultDataDisplay();
    void buildPowerEnergy();
    void buildGraphColours();
    void loadEmailPages(const TSystemSettings& s);
    void loadMeasurementPages(const TSystemSettings& s);
    void loadGraphPages(const TSystemSettings& s);
    void takeOverMeasurementPages(TSystemSettings& s) const;
    void takeOverGraphPages(TSystemSettings& s) const;
    void nominalChanged(int index);
    void toleranceChanged(int index);
    void inUseClicked(int index);
    void showPercentLabels(int index);
    void enableRanges();
    void enableBands();
    void colourListActivated(QComboBox* list, int index);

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
