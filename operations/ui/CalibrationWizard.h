#pragma once

#include "common/ui/ClampSpinBox.h"
#include "operations/CalibrationFlow.h"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class TqrptCalibrationReport;

// The calibration wizard: forward-only pages that connect to a logger, confirm the reference
// supply, calibrate its channels, record the result in the calibration register and print the
// certificate. The work is TCalibrationFlow's; this window shows it.
class TfrmCalibrate : public QDialog, public CalibrationHost {
    Q_OBJECT
public:
    TfrmCalibrate(QWidget* parent, TComPort& port, std::function<void()> showCommsError = {});
    ~TfrmCalibrate() override;

    TCalibrationFlow Flow;

    // CalibrationHost
    TComPort& comPort() override { return m_port; }
    void showCommsError() override;
    bool AddOrUpdateItem(const QString& SerialNo, const QString& ModelName, int LoggerType, int PlugType,
                         int Frequency, const QString& Notes, bool CalibrationAlarm, double LastCalibrationDate,
                         double NextCalibrationDate, const QString& NominalValue1, const QString& NominalValue2,
                         const QString& CalValue1, const QString& CalValue2, const QString& CalValue3,
                         const QString& CalValue4, const QString& CalValue5, const QString& CalValue6) override;

    // The certificate, filled from what the wizard shows.
    static TqrptCalibrationReport& CalibrationReport();
    void FillReport(TqrptCalibrationReport& report) const;

    void sbtnPrintClick();
    void sbtnPrintPreviewClick();
    void sbtnPrintSetupClick();
    // The printer set-up dialog of Print Setup (tests replace it).
    std::function<void(QWidget* owner)> PrinterSetupDialog;

    QStackedWidget* pgcCalibration;
    QComboBox* CBFrequency;
    QCheckBox* chkCleanSupply;
    QPushButton* btnCalibrationWizardNext;
    TClampDoubleSpinBox* seVoltageNominal;
    TClampDoubleSpinBox* seCurrentNominal;
    QLabel* lblVoltageCaption;
    QLabel* lblCurrentCaption;
    QPushButton* btnCalibrationVoltageNext;
    QPushButton* btnCalibrateLogger;
    QPushButton* btnCalibrateLoggerNext;
    QPushButton* sbtnPrint;
    QPushButton* sbtnPrintPreview;
    QPushButton* sbtnPrintSetup;
    QPushButton* btnCalibrateAnother;
    QPushButton* ElPopupButton2;
    QPushButton* sbtnExit;
    QLabel *lblCalibrationVoltage, *lblCalibrationCurrent, *lblFrequency, *lblSerialNo, *lblVLType, *lblNoChannels,
        *lblUnitID, *lblUnitID2, *lblNewUnitID, *lblNewUnitID2;
    std::array<QLabel*, 6> lblChannelStatus, lblChannelCalHex, lblChannelCalDec;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    QWidget* buildFirstPage();
    QWidget* buildConnectPage();
    QWidget* buildVoltagePage();
    QWidget* buildCalibratePage();
    QWidget* buildFinishPage();
    QWidget* buildInformation();
    // Runs a step of the flow with the user's entries, then shows what it left.
    void run(void (TCalibrationFlow::*step)());
    void takeEntries();
    void showFlow();

    TComPort& m_port;
    std::function<void()> m_showCommsError;
    bool m_closed = false;
};
