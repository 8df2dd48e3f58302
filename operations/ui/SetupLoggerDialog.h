#pragma once

#include "operations/SetupLoggerFlow.h"

#include <QDialog>
#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolBar;
class QWidget;
class TMainWindowHub;
class TNeedleGauge;

// "Setup Logger": the window in which the user prepares a logger for a recording, writes the
// setup to it, reads a logger's setup back or checks its battery.
class TFormSetup final : public QDialog, public SetupLoggerOperations {
    Q_OBJECT
public:
    TFormSetup(QWidget* parent, SetupLoggerHost& host, TMainWindowHub* mainWindow);
    ~TFormSetup() override;

    // --- Operations --------------------------------------------------------------------------

    // The steps of every showing, also run by Clear.
    void FormShow();
    void ClearFields();
    void SelectModelGroup(int channels, int groupCode);
    void ShowNotWritten();
    void CalcRecordingPeriod() override;
    // Whether the dialog may close now (asks when the setup is unwritten or its docket unprinted).
    bool FormCloseQuery();
    void FormClose();

    // The selected group by the probing order (0 when none is checked) and its check box.
    int SelectedGroupCode() const;
    QCheckBox* GroupBox(int code) const;

    // --- Handlers ----------------------------------------------------------------------------

    void ModelClick(int code, bool checked);
    void RBSampleClick();
    void RBEN50160Click();
    void SEResolutionChange();
    void CBResolutionUnitsChange();
    void EditNameChange();
    void notesMemoChange();
    void tbiSystemSetupClick();
    void tbiPrintSetupClick();
    void tbiHelpClick();
    void speedExitClick();

    // --- Controls ----------------------------------------------------------------------------

    QToolBar* tbSetup = nullptr;
    QAction* tbiWriteSetup = nullptr;
    QAction* tbiReadSetup = nullptr;
    QAction* tbiClear = nullptr;
    QAction* tbiCheckBattery = nullptr;
    QAction* tbiPrintSetup = nullptr;
    QAction* tbiSystemSetup = nullptr;
    QAction* tbiHelp = nullptr;
    QAction* tbiExit = nullptr;

    QTabWidget* pgcSetup = nullptr;
    QWidget* tabRecordingMethod = nullptr;
    QWidget* tabBattery = nullptr;
    QWidget* panVLSetup = nullptr;
    QWidget* panILSetup = nullptr;
    QRadioButton* RBSample = nullptr;
    QRadioButton* RBEN50160 = nullptr;
    QSpinBox* SEResolution = nullptr;
    QComboBox* CBResolutionUnits = nullptr;
    QLabel* LabelSamplePeriod = nullptr;
    QSpinBox* seILThreshold = nullptr;
    QLabel* lblChannelCount = nullptr;
    QLabel* lblLoggerMode = nullptr;
    QLabel* lblLoggerMode2 = nullptr;

    QFrame* Shape1 = nullptr;  // the battery's body
    QFrame* Shape5 = nullptr;  // the disc behind the voltage needle
    TNeedleGauge* VoltGauge = nullptr;
    QLabel* LabelBatteryLife = nullptr;
    QProgressBar* GuageBatteryLife = nullptr;
    QLabel* LabelVoltage = nullptr;

    QLineEdit* EditName = nullptr;
    std::array<QLineEdit*, 5> EditAddress{};
    QLineEdit* EditPhoneNo = nullptr;
    QLineEdit* EditRefNo = nullptr;
    QPlainTextEdit* notesMemo = nullptr;

    QLabel* LabelUnitIdString = nullptr;
    QLabel* LabelFreq = nullptr;
    QLabel* LabelRefDate = nullptr;
    QLabel* lblVLType = nullptr;
    QLabel* lblLastOperation = nullptr;
    QLabel* Status = nullptr;
    QLabel* lblChannels = nullptr;
    QLabel* lblAveragingPeriod = nullptr;
    QLabel* lblRecordingPeriod = nullptr;
    QLabel* lblThresholdVoltage = nullptr;

    QTabWidget* pgcLogger = nullptr;
    std::array<QWidget*, 3> LoggerPages{};  // tabVoltage, tabCurrent, tabVoltageAndCurrent
    // In the order of the model-group table.
    std::array<QCheckBox*, 15> ModelBoxes{};

    // The whole days and time of day of the last recording period worked out while CalcGuard was
    // set.
    qint64 PeriodDays = 0;
    qint64 PeriodTimeOfDay = 0;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

    // SetupLoggerOperations
    SetupFormValues FormValues() const override;
    void SetLabel(SetupLabel label, const QString& text) override;
    void SetStatusLine(const QString& text, const QColor& colour) override;
    void ShowSetupPage(bool battery) override;
    void BatteryDisplayChanged() override;
    void SelectGroup(int code, bool focus) override;
    void SetRecordingMethod(bool en50160) override;
    void SetChannelCountText(const QString& text) override;
    void FillLocationAndPeriod(const TVarilog& logger) override;
    void SetNotesText(const QString& text) override;
    void SetThresholdValue(int volts) override;
    QWidget* MessageOwner() override { return this; }

private:
    void FormCreate();
    QWidget* createRecordingPage();
    QWidget* createBatteryPage();
    QGroupBox* createLocationGroup();
    QGroupBox* createInformationGroup();
    QTabWidget* createModelPages();
    void showGroupPanel(int code);
    void applyModelCaptions();
    bool minutesShown() const;

    TMainWindowHub* m_main;
    bool m_filling = false;  // the program fills the location fields: no user change
    bool m_closing = false;
};

// The one Setup Logger dialog, once the start-up windows exist.
extern TFormSetup* FormSetup;
