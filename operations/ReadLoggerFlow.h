#pragma once

#include "common/Utility.h"

#include <QByteArray>
#include <QList>
#include <QString>

class TComPort;
class TVarilog;

// What the Read Logger commands need of the main window.
class ReadLoggerHost {
public:
    virtual ~ReadLoggerHost() = default;
    // The port of every logger operation.
    virtual TComPort& comPort() = 0;
    // The recordings of the open recording windows (not owned).
    virtual QList<TVarilog*>& openRecordings() = 0;
    // Opens a listed recording in a new recording window (an interruption-logger window when
    // `interruption`), which owns it from then on. False when no window could be made: the
    // recording is then still the caller's.
    virtual bool openRecordingWindow(TVarilog* recording, bool interruption) = 0;
    // The connection-error advice after a failed connection.
    virtual void showCommsError() = 0;
    virtual bool mainWindowEnabled() const = 0;
    virtual void setMainWindowEnabled(bool enabled) = 0;
};

// How a Read Logger ended.
enum class ReadLoggerOutcome {
    Opened,             // a recording window shows the download
    ReadOnly,           // another user holds the database lock: nothing done
    TooManyRecordings,  // 32 recordings are open already
    ConnectFailed,      // no connection (the connection-error advice was shown)
    UnitIDRefused,      // the unit-ID validation refused the logger (it said why)
    CalibrationZero,    // a calibration value of the unit ID is 00
    SetupFailed,
    TimedOut,
    NoData,
    BadEnd,
    LineError,
    EmptyMemory,
    WindowFailed,  // the download was complete but no window could be made for it
};

// How the firmware check of Read Logger at 9600bps ended.
enum class Firmware9600Outcome {
    NotRead,         // no acceptable reply within the wait
    WrongFirmware,   // the reply does not name firmware that reads at 9600 baud
    ReadLoggerRan,   // the firmware allows it: Read Logger ran in 9600-baud mode
};

namespace ReadLogger {

inline constexpr int MaxOpenRecordings = 32;

// RTS on and DTR off address the first unit of a two-unit logger (channels 1-3), RTS off and DTR
// on the second (channels 4-6). After a change of either line the logger needs RTSChangeDelay
// milliseconds before it answers; lines already in that state cost no wait.
void SetPortControlLines(TComPort& port, bool firstUnit);

// The default data-available handler: reads the waiting characters and throws them away.
void DiscardInput(TComPort& port, int count);

// The two-unit (six-channel) loggers, whose second unit is read after the first.
bool IsTwoUnitType(TLoggerType type);

enum class DownloadKind { SingleBlock, SingleChannel, Channels1to3 };
DownloadKind DownloadKindFor(TLoggerType type);

// A unit ID whose calibration value at positions 15-16 or 17-18 is "00" cannot be scaled.
bool HasZeroCalibrationValue(const QString& unitID);

// The firmware reply, as collected over the whole wait: accepted when it has 2 to 9 characters
// and each is a letter, a digit, "-", "." or "_"; `text` is then the reply.
bool AcceptFirmwareReply(const QByteArray& reply, QString& text);
// "582-R_" followed by a character above "p".
bool FirmwareReads9600(const QString& firmwareText);

} // namespace ReadLogger

// The logger commands of the main window: Read Logger and Read Logger at 9600bps. Every way out
// closes the progress window, resets the cursor, gives the port's data-available handler back and
// leaves the list of open recordings and the main window's enabled state as they were, unless a
// recording window opened.
class ReadLoggerFlow {
public:
    explicit ReadLoggerFlow(ReadLoggerHost& host) : m_host(host) {}

    // Read Logger itself (the main window disabled around it by the caller).
    ReadLoggerOutcome ReadLogger();
    // The Read Logger menu item and toolbar button: the main window is disabled while Read Logger
    // runs; the toolbar button waits 100 ms before the window is enabled again.
    ReadLoggerOutcome ReadLoggerCommand(bool fromToolbar);
    // Asks the logger for its firmware and, when it reads at 9600 baud, runs the Read Logger
    // command with the 9600-baud downloads.
    Firmware9600Outcome ReadLoggerAt9600();

    // The firmware text of the last 9600bps check and whether its reply was accepted.
    QString FirmwareText;
    bool FirmwareReplyOK = false;
    // The outcome of the Read Logger that the last 9600bps check ran.
    ReadLoggerOutcome LastReadOutcome = ReadLoggerOutcome::ReadOnly;

private:
    void queryFirmware();

    ReadLoggerHost& m_host;
};
