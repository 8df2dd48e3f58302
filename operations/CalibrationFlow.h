#pragma once

#include <QString>
#include <array>
#include <memory>

class QWidget;
class TComPort;
class TVarilog;

// What the calibration wizard needs of the main window and the calibration register.
class CalibrationHost {
public:
    virtual ~CalibrationHost() = default;
    virtual TComPort& comPort() = 0;
    // The connection-problem advice after a refused identity.
    virtual void showCommsError() = 0;
    // Records a finished calibration in the register (updating an open manager window). False when
    // the register refused the save, which has then told its cause and that the entry was not
    // stored (the wizard adds no message of its own); throws on any other failure.
    virtual bool AddOrUpdateItem(const QString& SerialNo, const QString& ModelName, int LoggerType, int PlugType,
                                 int Frequency, const QString& Notes, bool CalibrationAlarm,
                                 double LastCalibrationDate, double NextCalibrationDate,
                                 const QString& NominalValue1, const QString& NominalValue2,
                                 const QString& CalValue1, const QString& CalValue2, const QString& CalValue3,
                                 const QString& CalValue4, const QString& CalValue5, const QString& CalValue6);
};

// The calibration wizard without its window: the pages, the connection and identity checks, the
// calibration runs over the serial link, the unit-ID write with its read-back and the hand-over
// to the calibration register. The window shows the fields below and calls the handlers.
class TCalibrationFlow {
public:
    enum class Page { CalibrationWizard, ConnectToLogger, CalibrationVoltage, CalibrateLogger, Finish };

    TCalibrationFlow(CalibrationHost& host, QWidget* owner = nullptr);
    ~TCalibrationFlow();

    // The window is shown / closes: a new recording, or the port's handler given back.
    void FormShow();
    void FormClose();

    void ResetWizard();
    void btnCalibrationWizardNextClick();
    void btnCalibrationVoltageNextClick();
    void btnCalibrateLoggerClick();
    void btnCalibrateLoggerNextClick();
    void btnCalibrateAnotherClick();

    void ConnectLogger();
    bool ConnectSecondUnit();
    bool CalibrateChannel(int channel);
    bool CalibrateBank(bool threeChannels, int bank);

    // --- What the window shows and the user sets ---------------------------------------------
    Page CurrentPage = Page::CalibrationWizard;
    int FrequencyIndex = -1;  // CBFrequency: 0 "50Hz", 1 "60Hz", -1 nothing chosen
    bool CleanSupply = false;
    double VoltageNominal = 230;  // seVoltageNominal, 1..255
    double CurrentNominal = 10;   // seCurrentNominal, 10..2550
    bool VoltageEnabled = true;
    bool CurrentEnabled = true;
    int CurrentStep = 10;
    bool CalibrateLoggerNextEnabled = false;

    QString lblCalibrationVoltage, lblCalibrationCurrent, lblFrequency, lblSerialNo, lblVLType, lblUnitID,
        lblUnitID2, lblNoChannels, lblNewUnitID, lblNewUnitID2;
    std::array<QString, 6> lblChannelStatus, lblChannelCalHex, lblChannelCalDec;

    int LoggerType = 5;
    TVarilog* Recording() const { return m_recording.get(); }
    // The first unit's unit ID as the last successful write left it (the register entry and the
    // certificate take the logger's identity from it).
    QString FirstUnitID() const;

    static QString FrequencyText(int index);

private:
    void connecting();
    void setStatuses(int first, int last, const QString& status);
    void setCalibrationLabels();
    bool sameUnit(const QString& earlierID) const;
    int message(const QString& text);
    void giveEventBack();
    void closeProgress();
    void calibrationError();
    bool writeAndReadBack(const QString& newID);
    bool readSoundSamples(int firstChannel, int lastChannel, bool buttonBefore, bool buttonAfter,
                          std::array<int, 3>& readings);

    CalibrationHost& m_host;
    QWidget* m_owner;
    std::unique_ptr<TVarilog> m_recording;
    QString m_firstUnitID;
};
