#pragma once

#include "common/Utility.h"

#include <QByteArray>
#include <QColor>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

class QWidget;
class TComPort;
class TVarilog;

// What the Setup Logger operations need of the main window.
class SetupLoggerHost {
public:
    virtual ~SetupLoggerHost() = default;
    // The port of every logger operation.
    virtual TComPort& comPort() = 0;
    // The connection-error advice after a failed connection.
    virtual void showCommsError() = 0;
    // "Setup Complete!": how many dispatch dockets to print for the logger just set up (0: none).
    virtual int askDispatchCopies(TVarilog&) { return 0; }
    // Prints one dispatch docket of the logger; true when it was printed or saved (false when the
    // print failed or the user cancelled it, e.g. the save dialog of a PDF docket).
    virtual bool printDocket(TVarilog&) { return false; }
    // The Check Battery command is showing the dialog: its showing starts the battery check.
    virtual bool batteryCheckMode() const { return false; }
};

// What the dialog's controls hold when an operation starts.
struct SetupFormValues {
    int groupCode = 0;        // the selected group (probing order), 0 when none is checked
    bool groupChecked = false;
    QString groupCaption;     // the caption of the selected group's check box
    bool en50160 = false;
    int averagingValue = 1;
    bool minutes = false;     // "Minute(s)" is the unit shown
    QString unitText;         // the unit item shown
    int threshold = 200;
    QString name;
    std::array<QString, 5> address;
    QString phoneNo;
    QString refNo;
    QString notes;
    QString samplePeriodText;  // LabelSamplePeriod
    QString channelCountText;  // lblChannelCount
};

// The labels of the "Setup Information" group.
enum class SetupLabel {
    RefDate,           // LabelRefDate
    UnitIdString,      // LabelUnitIdString
    Freq,              // LabelFreq
    VLType,            // lblVLType
    LastOperation,     // lblLastOperation
    Channels,          // lblChannels
    AveragingPeriod,   // lblAveragingPeriod
    RecordingPeriod,   // lblRecordingPeriod
    ThresholdVoltage,  // lblThresholdVoltage
};

// The "Battery" page: voltage text, needle, the drawn battery and the life bar.
struct BatteryDisplay {
    QString voltageText;       // LabelVoltage
    QColor voltageColour = Qt::black;
    QColor discColour;         // Shape5
    QColor bodyColour;         // Shape1; invalid: the button-shadow colour of the palette
    int needle = 0;            // VoltGauge, 0..100
    int lifeBar = 0;           // GuageBatteryLife, 0..100
    QColor lifeBarColour;      // invalid: the bar's own colour
    QString lifeText;          // LabelBatteryLife

    // Voltage text empty and black, the disc yellow, the body in the shadow colour, bar and
    // needle 0, no life text.
    void rest();
};

// The Setup Logger dialog's state and its device operations: the battery check, the setup write
// with its verification and the setup read. The dialog derives from it and shows what it asks.
class SetupLoggerOperations {
public:
    explicit SetupLoggerOperations(SetupLoggerHost& host);
    virtual ~SetupLoggerOperations();
    SetupLoggerOperations(const SetupLoggerOperations&) = delete;
    SetupLoggerOperations& operator=(const SetupLoggerOperations&) = delete;

    // --- Dialog state --------------------------------------------------------------------------

    std::uint8_t ModelClickGuard = 0;  // 1 while a model check-box handler runs
    bool ModelSwitched = false;        // a write switched the group; the next Write asks first
    bool FirstUnitLines = true;        // the control lines a battery check restores
    std::unique_ptr<TVarilog> Logger;  // what Write, Read and the dockets work on
    bool Modified = false;
    bool DocketPrinted = false;
    bool BatteryCheckBusy = false;
    bool SetupWritten = false;
    float BatteryVoltage = -1;  // -1 none or failed, -2 the logger's identity was refused
    QByteArray BatteryReply;
    bool CalcGuard = false;
    BatteryDisplay Battery;
    int AttemptNumber = 1;  // of the write running, 1..3

    // --- Operations ----------------------------------------------------------------------------

    // The battery voltage, -1 when nothing was measured, 0 when a check was already running or
    // the user chose to go on with a port that could not be reopened. `unitID` receives the first
    // 14 characters of the connected logger's unit ID.
    float CheckBattery(QString& unitID);
    // The port's data-available handler while the battery reply is awaited.
    void BatteryReplyAvail(int count);
    // The "Battery" item: the battery page, the check, the progress window closed.
    void sbtnCheckBatteryVoltageClick();

    // The "Write" item.
    void BtnUpdateClick();
    // One write attempt: 0 written and confirmed, 1 stopped (no retry), 2 failed (retry).
    int WriteSetup(double startTime);
    // The "Read" item.
    void BtnExtractClick();
    // Connects, reads the unit ID and the setup block and fills the form.
    bool ReadSetup();

    // True: RTS on, DTR off (first unit and every one-unit logger); false: the second unit.
    void SetPortControlLines(bool firstUnit);
    // The first 255 characters of the notes become the logger's notes.
    void StoreNotes();
    // The setup summary of the docket, from the logger and the form.
    QString BuildSetupSummary(const SetupFormValues& form) const;

protected:
    // --- What the dialog shows -----------------------------------------------------------------
    virtual SetupFormValues FormValues() const = 0;
    virtual void SetLabel(SetupLabel label, const QString& text) = 0;
    virtual void SetStatusLine(const QString& text, const QColor& colour) = 0;
    // The "Battery" page (true) or the "Recording Period" page (false) of pgcSetup.
    virtual void ShowSetupPage(bool battery) = 0;
    virtual void BatteryDisplayChanged() = 0;
    // Checks the group's box alone, shows its page and panel and runs SelectModelGroup.
    virtual void SelectGroup(int code, bool focus) = 0;
    virtual void SetRecordingMethod(bool en50160) = 0;
    virtual void SetChannelCountText(const QString& text) = 0;
    // Name, address, phone and reference number, the unit and the averaging value from Logger.
    virtual void FillLocationAndPeriod(const TVarilog& logger) = 0;
    virtual void SetNotesText(const QString& text) = 0;
    virtual void SetThresholdValue(int volts) = 0;
    virtual void CalcRecordingPeriod() = 0;
    // The owner of the operations' messages.
    virtual QWidget* MessageOwner() { return nullptr; }

    SetupLoggerHost& m_host;

private:
    void batteryRest();
    void batteryCleared();
    void resetSetupLabels();
    void showSetupPeriodLabels(const SetupFormValues& form, bool interruption, int threshold);
    bool batteryGate();
    int runAttempt(TLoggerType connected, double start);
    void writeSucceeded(TLoggerType connected, double start, const QString& firstUnitID);
    bool verifyReadBack(const QByteArray& sent, bool interruption);

    bool m_batteryReplyTaken = false;
};
