#pragma once

#include "tools/vlsim/SimTime.h"

#include <QByteArrayList>
#include <QByteArray>
#include <QList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// One reading of one channel as the logger stores it: the squared average, minimum and maximum.
struct SimRecord {
    std::uint32_t avg = 0;
    std::uint32_t min = 0;
    std::uint32_t max = 0;
};

// One supply event of the interruption logger.
struct SimEvent {
    std::uint32_t seconds = 0;  // from 2000-01-01 00:00:00
    bool supplyOn = false;
};

// One unit of a logger (a two-unit logger has two, chosen by RTS/DTR).
struct SimUnit {
    int type = 5;
    QByteArray unitId;      // 20 characters
    QByteArray setupTail;   // block positions 21..384 as the logger stores them
    // The unit ID the setup block carries in place of unitId (a block garbled on its way); empty:
    // the block carries unitId.
    QByteArray setupUnitId;
    // Positions 25-44 as the logger reports them: its start and stop counts, brown-out voltage,
    // wrap-arounds and memory offset (the interruption logger reports 25-41 from here and its
    // threshold at 42-44 as it was sent).
    QByteArray runningCounts = QByteArray(20, '0');
    std::array<std::vector<SimRecord>, 3> channels;
    std::vector<SimEvent> events;
    // A dump sent as it stands instead of one built from the records (end markers included).
    std::array<std::optional<QByteArray>, 3> rawDump;
    std::array<std::uint32_t, 3> calibrationSample{0x0400, 0x0400, 0x0400};
    bool noData = false;

    int memoryMode() const;
};

// What a misbehaving logger or line does. Reply faults apply to every reply, or only to the
// replies of `onlyCommand` when that is set.
struct SimFaults {
    bool silent = false;
    int replyDelayMs = 0;
    int cutReplyAfter = -1;    // send only the first n characters of a reply
    int dropAfter = -1;        // the link goes dead after n reply characters, until healLink()
    int lineErrorAfter = -1;   // a framing error at reply character n (in-process lines only)
    QByteArray noiseBefore;    // sent ahead of a reply
    int minCharGapMs = 0;      // payload characters sent closer than this make the logger answer
    char onlyCommand = 0;
    int splitReplyAfter = -1;  // send a reply in two pieces, the second after splitGapMs
    int splitGapMs = 20;
    // The ID reply this many ID replies from now (1: the next) arrives one character short, as
    // with a dropped byte: it loses character shortIDReplyLoses (from 1; 0: the last); 0: none.
    // Counted down by every ID reply a unit sends. Set to the read just before a setup block
    // (Read Logger asks for the ID three times before its block on the program's first
    // connection, twice on a later one), it cuts that reply.
    int shortIDReplyIn = 0;
    int shortIDReplyLoses = 0;
    // The ID reply this many ID replies from now (1: the next) arrives as garbledIDReply in place
    // of the unit's ID, as a reply garbled on the line (whole, any character changed); 0: none.
    // Counted down by every ID reply a unit sends, like shortIDReplyIn.
    int garbledIDReplyIn = 0;
    QByteArray garbledIDReply;
    // After this many ID replies from now (1: the next) another logger takes the place of the unit
    // that answered them, as if swapped on the cable: that unit's ID is swappedInID from then on;
    // 0: none.
    int swapAfterIDReplies = 0;
    QByteArray swappedInID;
    // Character garbleSampleAt (from 1) of the next garbledSampleReplies calibration-sample
    // replies arrives as garbleSampleWith.
    int garbledSampleReplies = 0;
    int garbleSampleAt = 0;
    char garbleSampleWith = 'G';
    // The next shortSampleReplies calibration-sample replies stop after shortSampleReplyKeeps
    // characters, as a logger that falls silent part-way.
    int shortSampleReplies = 0;
    int shortSampleReplyKeeps = 0;
};

// The logger's side of the serial protocol, for every logger type: identity, firmware text,
// setup block, clock, calibration samples, battery, memory downloads at their speeds and data
// recovery. It reads host characters through hostWrite() and sends its replies through `sink`,
// paced at the speed of the reply, on its time source.
class SimLogger {
public:
    // A logger of one type with the example identity of the model table; a second-unit type
    // (23, 29, 38) gives the two-unit logger whose second unit it is.
    SimLogger(SimTimeSource& time, int loggerType);
    SimLogger(SimTimeSource& time, const QByteArray& unitId, const QByteArray& unitId2 = {});
    ~SimLogger();
    SimLogger(const SimLogger&) = delete;
    SimLogger& operator=(const SimLogger&) = delete;

    // bytes, the speed they are sent at, line-error bits to raise after them (0: none).
    std::function<void(const QByteArray& bytes, int baud, int lineError)> sink;

    void hostWrite(const QByteArray& bytes);
    void setControlLines(bool rts, bool dtr);
    // Sends bytes of its own now (noise on the line).
    void sendUnsolicited(const QByteArray& bytes);
    void healLink() { m_linkDead = false; }

    bool isTwoUnit() const { return m_unitCount == 2; }
    // The calibration samples of a unit's channel (0..2) then read `mean` as the root of each
    // sample, as a reference supply of that level would give.
    void setCalibrationMean(int unitIndex, int channel, std::uint32_t mean)
    {
        m_units[unitIndex].calibrationSample[static_cast<size_t>(channel)] = mean * mean;
    }
    SimUnit& unit(int index) { return m_units[index]; }
    // 0 or 1; -1 when the control lines select no unit of a two-unit logger.
    int activeUnit() const;
    bool rts() const { return m_rts; }
    bool dtr() const { return m_dtr; }

    // A firmware that allows the 9600-baud read ("582-R_" and a seventh character above "p").
    QByteArray firmware = "582-R_t4";
    int batteryByte = 0xC8;
    // The watchdog's restart reply comes this much later than a logger's.
    int restartDelayMs = 0;
    // The setup block reported differs from the stored one at this position (from 1; 0: none).
    int changeReportedSetupAt = 0;
    bool pacing = true;
    SimFaults faults;

    // What the host did, for tests.
    QByteArray received;           // every character, in order
    // Characters of its memory the logger sends after "dD" and "1" (-1: all of it), for a logger
    // that stops sending part-way.
    int recoveryLimit = -1;
    QList<QByteArray> commands;    // each command with its payload ("1", "y6<id>", ...)
    QByteArray commandLetters() const { return commands.join(); }
    int restarts = 0;
    int lastBatteryUnit = -1;      // the unit that answered the last battery query
    int complaints = 0;            // answers sent during a payload
    std::optional<std::uint32_t> clockSeconds;  // last clock set, seconds from 2000
    std::uint64_t lastSetupWriteMs = 0;

    // Memory helpers.
    static std::vector<SimRecord> makeReadings(int count, std::uint32_t rootLevel);
    // Fills every channel of both units with as many readings as the model's memory holds.
    void fillMemory();
    static int readingsPerChannel(int type);
    static QByteArray setupTailFor(int type);
    static int calibrationSampleLength(int type);
    // The dump of one channel of a unit at the current memory mode, with its two EOT.
    QByteArray dumpFor(int unitIndex, int channel) const;
    // The setup block a unit reports (command 2).
    QByteArray reportedSetup(int unitIndex) const;

private:
    enum class State { Idle, Pair, Payload, AfterX5 };
    struct Pending {
        QByteArray bytes;
        int baud = 9600;
        int lineErrorAt = -1;
        std::uint64_t start = 0;
        int sent = 0;
    };

    void initUnit(int index, const QByteArray& id);
    void handle(char ch);
    void startCommand(char ch);
    void finishPair(char first);
    void finishPayload();
    void reply(const QByteArray& bytes, int baud = 9600, int leadMs = 5);
    void dumpReply(int channel, int baud);
    void recoveryReply();
    void armSilenceTimer(std::uint64_t afterMs);
    void pump();
    static std::uint64_t charDue(const Pending& p, qint64 count);
    void scheduleWake(std::uint64_t at);

    SimTimeSource& m_time;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    std::array<SimUnit, 2> m_units;
    int m_unitCount = 1;
    bool m_rts = true;
    bool m_dtr = false;
    bool m_linkDead = false;
    int m_replyChars = 0;  // characters of replies sent since the last command

    State m_state = State::Idle;
    char m_pairFirst = 0;
    char m_pairSecond = 0;
    int m_payloadLength = 0;
    QByteArray m_payload;
    std::uint64_t m_lastCharMs = 0;
    bool m_complainedThisPayload = false;
    bool m_recoveryArmed = false;
    int m_silenceGeneration = 0;

    std::vector<Pending> m_queue;
    bool m_wakeScheduled = false;
    std::uint64_t m_wakeAt = 0;
};
