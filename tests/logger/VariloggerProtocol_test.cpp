#include "logger/Varilogger.h"

#include "common/AppContext.h"
#include "logger/LoggerSettings.h"
#include "common/SettingsFile.h"
#include "platform/serial/ComPort.h"
#include "tests/support/SimulatedLine.h"
#include "tests/support/TestContext.h"
#include "tools/vlsim/PtyServer.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr int kCom = 30;

// A recording connected to a simulated logger of one type through the port-number map.
struct Link {
    explicit Link(int type) : line(t.clock, type, kCom) { init(); }
    Link(const QByteArray& id, const QByteArray& id2 = {}) : line(t.clock, id, id2, kCom) { init(); }
    void init()
    {
        port.setComNumber(kCom);
        logger.SetComPort(&port);
    }
    SimLogger& sim() { return line.logger(); }
    std::uint64_t now() const { return t.clock.elapsed(); }
    int delaySetting() const
    {
        return SettingsFile(t.context.UserDir + QStringLiteral("qvane.ini"))
            .readInteger(QStringLiteral("Comms"), QStringLiteral("SEND_SETUP_DATA_DELAY"), -1);
    }
    void setDelaySetting(int ms)
    {
        SettingsFile(t.context.UserDir + QStringLiteral("qvane.ini"))
            .writeInteger(QStringLiteral("Comms"), QStringLiteral("SEND_SETUP_DATA_DELAY"), ms);
    }
    TestContext t;
    SimulatedLine line;
    TComPort port;
    TVarilog logger;
};

} // namespace

TEST(VariloggerProtocol, ConnectReadsAndValidatesTheUnitID)
{
    Link l(9);
    EXPECT_EQ(l.logger.Connect(), 1);
    EXPECT_EQ(l.logger.UnitID, QStringLiteral("XT9AB145Z20517E6A79C"));
    EXPECT_TRUE(l.t.context.FirstConnectionDone);
    EXPECT_EQ(l.sim().commands, (QList<QByteArray>{"1", "1"}));  // the first connection asks twice
    EXPECT_EQ(l.logger.ReceiveMode, rmIdle);

    const std::uint64_t before = l.now();
    EXPECT_EQ(l.logger.Connect(), 1);
    EXPECT_EQ(l.sim().commands.size(), 3);
    EXPECT_LT(l.now() - before, 3000u);  // 200 ms reopen, 2 s pause, the reply

    l.logger.QuickMode = true;
    const std::uint64_t quick = l.now();
    EXPECT_EQ(l.logger.Connect(), 1);
    EXPECT_LT(l.now() - quick, 2000u);
}

TEST(VariloggerProtocol, ConnectOutcomes)
{
    {
        TVarilog noPort;
        EXPECT_EQ(noPort.Connect(), 0);
    }
    {
        // A port another program holds: no message here, the caller tells it once.
        Link l(1);
        l.line.openResult = ISerialBackend::OpenResult::InUse;
        EXPECT_EQ(l.logger.Connect(), 2);
        EXPECT_EQ(l.port.lastOpenResult(), TComPort::OpenResult::InUse);
        EXPECT_TRUE(l.sim().received.isEmpty());
        ASSERT_FALSE(l.t.progress.calls.empty());
        EXPECT_EQ(l.t.progress.calls.back().op, QStringLiteral("closeStatus"));
    }
    {
        Link l(1);
        l.line.openResult = ISerialBackend::OpenResult::NoSuchPort;
        EXPECT_EQ(l.logger.Connect(), 2);
        EXPECT_EQ(l.t.progress.calls.back().op, QStringLiteral("closeStatus"));
    }
    {
        Link l(1);
        l.sim().faults.silent = true;
        EXPECT_EQ(l.logger.Connect(), 2);
    }
    {
        Link l(3);  // an older model: refused with its own message
        l.t.messages.expect(QStringLiteral("Varilog V1-16, which cannot be used"));
        EXPECT_EQ(l.logger.Connect(), 4);
    }
    {
        Link l(11);  // noise ahead of the reply corrupts the serial number
        l.sim().faults.noiseBefore = "\x07\x07";
        l.t.messages.expect(QStringLiteral("corrupted Serial Number"));
        EXPECT_EQ(l.logger.Connect(), 4);
        EXPECT_TRUE(l.logger.UnitID.text().startsWith(QStringLiteral("  XCT1")));
    }
}

TEST(VariloggerProtocol, ReadIDLengthsTimeOutsAndLateReplies)
{
    Link l(9);
    ASSERT_EQ(l.port.open(), TComPort::OpenResult::Ok);
    l.sim().faults.noiseBefore = "ABCDE";  // 25 characters: the first 20 are kept
    EXPECT_EQ(l.logger.ReadID(false), 1);
    EXPECT_EQ(l.logger.UnitID, QStringLiteral("ABCDEXT9AB145Z20517E"));

    l.sim().faults = {};
    l.sim().faults.cutReplyAfter = 19;
    for (const bool quick : {true, false}) {
        l.logger.QuickMode = quick;
        const std::uint64_t start = l.now();
        EXPECT_EQ(l.logger.ReadID(false), 3);
        const std::uint64_t waited = l.now() - start;
        const std::uint64_t timeout = quick ? 3000 : 10000;
        EXPECT_GE(waited, timeout);
        EXPECT_LT(waited, timeout + 20);
    }

    // A reply that comes after the 500 ms pause is still taken.
    l.sim().faults = {};
    l.sim().faults.replyDelayMs = 1500;
    l.logger.QuickMode = true;
    EXPECT_EQ(l.logger.ReadID(true), 1);
    EXPECT_EQ(l.logger.UnitID, QStringLiteral("XT9AB145Z20517E6A79C"));

    // With no reply an earlier identity does not count as read.
    l.sim().faults.silent = true;
    EXPECT_EQ(l.logger.ReadID(false), 3);

    // A quiet read shows no progress.
    l.sim().faults = {};
    l.t.progress.calls.clear();
    l.logger.QuietIDRead = true;
    EXPECT_EQ(l.logger.ReadID(false), 1);
    EXPECT_TRUE(l.t.progress.calls.empty());
}

// A reply that lost a character is no identity: UnitID keeps the one accepted before (the
// lost byte would otherwise shift the serial number), and a setup block is measured against that
// accepted identity; a new connection starts with none, so no block is taken before an ID read.
TEST(VariloggerProtocol, AShortIDReplyLeavesTheAcceptedIdentityAsItWas)
{
    Link l(9);
    const QString id = QStringLiteral("XT9AB145Z20517E6A79C");
    ASSERT_EQ(l.logger.Connect(), 1);
    for (const int lost : {1, 20}) {
        l.sim().faults.shortIDReplyIn = 1;
        l.sim().faults.shortIDReplyLoses = lost;
        EXPECT_EQ(l.logger.ReadID(true), 3) << lost;
        EXPECT_EQ(l.logger.UnitID, id) << lost;
        EXPECT_EQ(l.logger.ReportedUnitID, id) << lost;
    }
    EXPECT_TRUE(l.logger.ReadSetup(false)) << "the block names the identity accepted at Connect";
    l.sim().unit(0).setupUnitId = "XTLAB145Z20517E6A79C";
    EXPECT_FALSE(l.logger.ReadSetup(false));
    EXPECT_EQ(l.logger.UnitID, id);

    // The last ID character alone is left out only where asked (the read-back of a write).
    l.sim().unit(0).setupUnitId = "XT9AB145Z20517E6A79D";
    EXPECT_FALSE(l.logger.ReadSetup(false));
    EXPECT_TRUE(l.logger.ReadSetup(false, 19));

    // A connection whose ID reply never came whole has no identity to take a block by.
    l.sim().unit(0).setupUnitId.clear();
    l.sim().faults.shortIDReplyIn = 1;  // a later connection reads the ID once
    EXPECT_EQ(l.logger.Connect(), 2);
    EXPECT_TRUE(l.logger.ReportedUnitID.isEmpty());
    EXPECT_FALSE(l.logger.ReadSetup(false));
}

// One identity per connection: every ID reply after Connect's is compared whole with the ID it
// accepted. A reply that differs is a failed read, told before any validation (no serial-number
// message), and UnitID keeps the accepted ID; a written ID is expected from the write on.
TEST(VariloggerProtocol, EveryLaterIDReplyMustEqualTheOneTheConnectionAccepted)
{
    const QByteArray id = "XT9AB145Z20517E6A79C";
    const auto changedAt = [&id](int position, char to) {
        QByteArray text = id;
        text[position - 1] = to;
        return text;
    };
    struct Case {
        const char* what;
        QByteArray reply;  // empty: the unit's own ID
        int shortLoses;    // > 0: the reply loses this character instead
        bool silent;
        int expected;
    } const cases[] = {
        {"equal", {}, 0, false, 1},
        {"character 1 changed", changedAt(1, 'Q'), 0, false, 3},
        {"character 5 changed", changedAt(5, '7'), 0, false, 3},
        {"character 9 changed", changedAt(9, 'Y'), 0, false, 3},
        {"character 12 changed to what no serial holds", changedAt(12, '|'), 0, false, 3},
        {"character 16 changed", changedAt(16, '7'), 0, false, 3},
        {"character 20 changed", changedAt(20, 'D'), 0, false, 3},
        {"short", {}, 7, false, 3},
        {"empty", {}, 0, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Link l(id);
        ASSERT_EQ(l.logger.Connect(), 1);
        l.sim().faults.garbledIDReplyIn = c.reply.isEmpty() ? 0 : 1;
        l.sim().faults.garbledIDReply = c.reply;
        l.sim().faults.shortIDReplyIn = c.shortLoses > 0 ? 1 : 0;
        l.sim().faults.shortIDReplyLoses = c.shortLoses;
        l.sim().faults.silent = c.silent;
        EXPECT_EQ(l.logger.ReadID(true), c.expected);
        EXPECT_EQ(l.logger.UnitID, QString::fromLatin1(id));
        EXPECT_EQ(l.logger.ReportedUnitID, QString::fromLatin1(id));
        EXPECT_EQ(l.logger.ExpectedUnitID, QString::fromLatin1(id));
        EXPECT_TRUE(l.t.messages.shown().empty()) << "no serial-number message";
        // The same without validation, as the quick reads ask.
        l.sim().faults.garbledIDReplyIn = c.reply.isEmpty() ? 0 : 1;
        EXPECT_EQ(l.logger.ReadID(false), c.reply.isEmpty() && !c.silent ? 1 : 3);
        EXPECT_EQ(l.logger.UnitID, QString::fromLatin1(id));
    }

    // Setup Logger's last read leaves the 20th character out of the comparison.
    {
        Link l(id);
        ASSERT_EQ(l.logger.Connect(), 1);
        l.sim().faults.garbledIDReplyIn = 1;
        l.sim().faults.garbledIDReply = changedAt(20, 'D');
        EXPECT_EQ(l.logger.ReadID(true, 19), 1);
        l.sim().faults.garbledIDReplyIn = 1;
        l.sim().faults.garbledIDReply = changedAt(19, 'D');
        EXPECT_EQ(l.logger.ReadID(true, 19), 3);
        EXPECT_EQ(l.logger.UnitID.text().left(19), QString::fromLatin1(id.left(19)));
    }
}

TEST(VariloggerProtocol, AWrittenIDIsTheOneExpectedFromTheWriteOn)
{
    const QString id = QStringLiteral("XT9AB145Z20517E6A79C");
    const QString written = QStringLiteral("XT9A2B45Z20517E6A79C");
    Link l(id.toLatin1());
    ASSERT_EQ(l.logger.Connect(), 1);
    l.logger.UnitID = written;
    ASSERT_TRUE(l.logger.WriteID());
    EXPECT_EQ(l.logger.ExpectedUnitID, written);
    EXPECT_EQ(l.logger.ReportedUnitID, id) << "accepted only once read back";

    // The old ID coming back instead is refused.
    l.sim().faults.garbledIDReplyIn = 1;
    l.sim().faults.garbledIDReply = id.toLatin1();
    EXPECT_EQ(l.logger.ReadID(true), 3);
    EXPECT_EQ(l.logger.UnitID, written);
    EXPECT_EQ(l.logger.ReportedUnitID, id);
    // The read-back of the written ID makes it the accepted one.
    EXPECT_EQ(l.logger.ReadID(true), 1);
    EXPECT_EQ(l.logger.UnitID, written);
    EXPECT_EQ(l.logger.ReportedUnitID, written);
}

// The program's first connection wakes the logger up with an ID read of its own: what that read
// brings is no identity, so a whole but different reply there changes nothing.
TEST(VariloggerProtocol, TheWakeUpReadIsNeitherTheIdentityNorCompared)
{
    Link l(9);
    ASSERT_FALSE(l.t.context.FirstConnectionDone);
    l.sim().faults.garbledIDReplyIn = 1;
    l.sim().faults.garbledIDReply = "XT9AB145Z20599E6A79C";
    EXPECT_EQ(l.logger.Connect(), 1);
    EXPECT_EQ(l.sim().commands, (QList<QByteArray>{"1", "1"}));
    EXPECT_EQ(l.logger.UnitID, QStringLiteral("XT9AB145Z20517E6A79C"));
    EXPECT_EQ(l.logger.ExpectedUnitID, QStringLiteral("XT9AB145Z20517E6A79C"));
    EXPECT_EQ(l.logger.ReadID(true), 1);
}

// The control lines switched to the other unit of a two-unit logger: its own ID is learnt there,
// and compared from then on.
TEST(VariloggerProtocol, SwitchingTheControlLinesStartsTheOtherUnitsIdentity)
{
    Link l(20);
    const QString first = QString::fromLatin1(l.sim().unit(0).unitId);
    const QString second = QString::fromLatin1(l.sim().unit(1).unitId);
    ASSERT_NE(first, second);
    ASSERT_EQ(l.logger.Connect(), 1);
    l.port.setRts(false);
    l.port.setDtr(true);
    EXPECT_EQ(l.logger.ReadID(true), 1);
    EXPECT_EQ(l.logger.UnitID, second);
    l.sim().faults.garbledIDReplyIn = 1;
    l.sim().faults.garbledIDReply = first.toLatin1();
    EXPECT_EQ(l.logger.ReadID(true), 3);
    EXPECT_EQ(l.logger.UnitID, second);
    l.port.setRts(true);
    l.port.setDtr(false);
    EXPECT_EQ(l.logger.ReadID(true), 1);
    EXPECT_EQ(l.logger.UnitID, first);
}

// The checked reading of a channel: every character a hex digit and each root near the median
// root of the ten (5 %, or 1 below a median of 20); the unchecked readings keep counting a
// character that is no hex digit as 0.
TEST(VariloggerProtocol, ASoundCalibrationReadingNeedsHexSamplesNearTheirMedian)
{
    struct Case {
        const char* what;
        const char* id;
        QString samples;
        int channel;
        int expected;  // -1: not sound
    };
    const auto four = [](const char* odd, const char* rest) { return QString::fromLatin1(odd) + QString::fromLatin1(rest).repeated(9); };
    // Six-digit records of three channels: channel 1 steady at root 256, channel 2 at 96.
    const auto records = [](const char* secondOfFirst) {
        QString text = QStringLiteral("010000") + QString::fromLatin1(secondOfFirst) + QStringLiteral("000190");
        return text + QStringLiteral("010000002400000190").repeated(9);
    };
    const Case cases[] = {
        {"steady", "VA3AFF45010427E6B4FF", four("0400", "0400"), 1, 32},
        {"one root 4.7 % high", "VA3AFF45010427E6B4FF", four("0462", "0400"), 1, 32},
        {"one root 6.3 % high", "VA3AFF45010427E6B4FF", four("0484", "0400"), 1, -1},
        {"lower-case digits", "VA3AFF45010427E6B4FF", four("040a", "0400"), 1, 32},
        {"a character that is no hex digit", "VA3AFF45010427E6B4FF", four("04G0", "0400"), 1, -1},
        {"a blank for a control character", "VA3AFF45010427E6B4FF", four("04 0", "0400"), 1, -1},
        {"below 20: one root 1 off", "VA3AFF45010427E6B4FF", four("0121", "0100"), 1, 16},
        {"below 20: one root 2 off", "VA3AFF45010427E6B4FF", four("0144", "0100"), 1, -1},
        {"six digits, channel 2 garbled", "XMEAD145J0615BE6C8F6", records("0024Z0"), 2, -1},
        {"six digits, channel 1 unaffected", "XMEAD145J0615BE6C8F6", records("0024Z0"), 1, 256},
        {"six digits, channel 2 leading digit", "XMEAD145J0615BE6C8F6", records("802400"), 2, -1},
        {"six digits, channel 3", "XMEAD145J0615BE6C8F6", records("002400"), 3, 20},
        {"a type with no samples", "VA6CFF4500F055E6B0FF", four("0400", "0400"), 1, 0},
    };
    for (const Case& c : cases) {
        TVarilog logger;
        logger.UnitID = QString::fromLatin1(c.id);
        logger.CalibrationSamples = c.samples;
        const std::optional<std::int32_t> reading = logger.SoundCalibrationReading(c.channel);
        EXPECT_EQ(reading.value_or(-1), c.expected) << c.what;
    }
    TVarilog logger;
    logger.UnitID = QStringLiteral("VA3AFF45010427E6B4FF");
    logger.CalibrationSamples = four("G400", "0400");
    EXPECT_EQ(logger.GetCalibrationReading1(), 32) << "G counts as 0";
}

TEST(VariloggerProtocol, ReadVersionKeepsControlCharactersOnlyWhenAsked)
{
    Link l(1);
    ASSERT_EQ(l.port.open(), TComPort::OpenResult::Ok);
    l.sim().firmware = "FW\x07" "1.2";
    const std::uint64_t start = l.now();
    EXPECT_EQ(l.logger.ReadVersion(), 1);
    EXPECT_GE(l.now() - start, 3000u);  // the whole wait always passes
    EXPECT_EQ(l.logger.FirmwareVersion, QStringLiteral("FW 1.2"));
    l.logger.RawChars = true;
    l.logger.ReadVersion();
    EXPECT_EQ(l.logger.FirmwareVersion, QStringLiteral("FW\x07" "1.2"));
    l.sim().faults.silent = true;
    l.logger.ReadVersion();
    EXPECT_EQ(l.logger.FirmwareVersion, QString());  // no stale text
}

TEST(VariloggerProtocol, ReadSetupWaitsForTheBlockLengthOfTheLogger)
{
    for (const int type : {9, 3}) {
        Link l(type);
        ASSERT_EQ(l.port.open(), TComPort::OpenResult::Ok);
        ASSERT_EQ(l.logger.ReadID(false), 1);
        const std::uint64_t start = l.now();
        const bool ok = l.logger.ReadSetup(false);
        const int expected = type == 3 ? 192 : 384;
        EXPECT_EQ(l.logger.SetupReadLength, expected);
        EXPECT_EQ(l.logger.ReceivedCount, expected);
        EXPECT_LT(l.now() - start, 1500u) << type;  // ended by the length, not the time-out
        if (type == 9) {
            EXPECT_TRUE(ok);
            EXPECT_EQ(l.logger.Name, QStringLiteral("Simulated Site"));
            EXPECT_EQ(l.logger.Resolution, 15);
        }
    }
    Link cut(9);
    ASSERT_EQ(cut.port.open(), TComPort::OpenResult::Ok);
    cut.logger.ReadID(false);
    cut.sim().faults.cutReplyAfter = 300;
    EXPECT_FALSE(cut.logger.ReadSetup(false));
}

TEST(VariloggerProtocol, WriteIDSendsThirteenOrTwentyCharacters)
{
    for (const QByteArray& id : {QByteArray("XT9AB145Z20517E6A79C"), QByteArray("VA1AFF45000912E6A8FF")}) {
        Link l(id);
        ASSERT_EQ(l.port.open(), TComPort::OpenResult::Ok);
        l.logger.UnitID = QString::fromLatin1(id);
        EXPECT_TRUE(l.logger.WriteID());
        const int n = id.at(2) == '1' ? 13 : 20;
        EXPECT_EQ(l.sim().commands.back(), "y6" + id.left(n));
        EXPECT_EQ(l.logger.IDSendLength, n);
    }
}

TEST(VariloggerProtocol, WriteSetupIsStoredReadBackAndRestarted)
{
    Link l(9);
    ASSERT_EQ(l.logger.Connect(), 1);
    l.logger.Name = QStringLiteral("Depot 4");
    l.logger.MemoryMode = 5;
    l.logger.ResolutionUnits = 3;
    l.logger.Resolution = 10;
    EXPECT_TRUE(l.logger.WriteSetup());
    const QByteArray sent(l.logger.SetupText.data() + 20, 364);
    EXPECT_EQ(l.sim().unit(0).setupTail, sent);
    EXPECT_EQ(l.delaySetting(), -1);  // an uninterrupted send writes nothing

    // Read back, the block equals the one sent but at 25-44: where the sent block held the clock
    // and the threshold count, the logger reports its running counts (none after a new setup).
    const QByteArray copy = l.logger.SetupTextBytes().left(l.logger.SetupSendLength);
    EXPECT_TRUE(l.logger.ReadSetup(false));
    const QByteArray back(l.logger.SetupText.data(), static_cast<int>(copy.size()));
    EXPECT_EQ(back.left(24), copy.left(24));
    EXPECT_EQ(back.mid(24, 20), QByteArray(20, '0'));
    EXPECT_EQ(back.mid(44), copy.mid(44));
    EXPECT_EQ(l.logger.StartTimeCount, 0);
    EXPECT_EQ(l.logger.Name, QStringLiteral("Depot 4"));
    EXPECT_EQ(l.logger.Resolution, 10);

    EXPECT_TRUE(l.logger.WaitRestart());
    EXPECT_EQ(l.logger.ReceiveMode, rmRestartReply);
    EXPECT_EQ(l.sim().restarts, 1);
    l.logger.SendCommand7();
    EXPECT_EQ(l.sim().commands.back(), "7");

    // A second wait whose reply lacks the marker fails though the first one had it.
    l.sim().faults.silent = true;
    EXPECT_FALSE(l.logger.WaitRestart());
}

TEST(VariloggerProtocol, AnInterruptedSendSlowsEveryLaterSend)
{
    struct Case {
        int before;
        int after;
    };
    for (const Case c : {Case{10, 20}, Case{995, 1005}, Case{1000, 1000}}) {
        Link l(9);
        ASSERT_EQ(l.logger.Connect(), 1);
        l.setDelaySetting(c.before);
        l.sim().faults.minCharGapMs = c.before + 5;
        EXPECT_FALSE(l.logger.WriteSetup()) << c.before;
        EXPECT_EQ(LoggerSettings::sendSetupDataDelay(), c.after) << c.before;
        EXPECT_EQ(l.delaySetting(), c.before == c.after ? c.before : c.after) << c.before;
        EXPECT_LT(l.sim().commands.back().size(), 2 + 364);  // cut short
        EXPECT_EQ(l.sim().complaints, 1);
    }
    // A delay read from the file is kept within 10..1005 ms.
    {
        Link l(1);
        l.setDelaySetting(5000);
        EXPECT_EQ(LoggerSettings::readSendSetupDataDelay(), 1005);
        l.setDelaySetting(0);
        EXPECT_EQ(LoggerSettings::readSendSetupDataDelay(), 10);
    }
    // The next attempt goes at the slower pace and gets through.
    Link l(9);
    ASSERT_EQ(l.logger.Connect(), 1);
    l.sim().faults.minCharGapMs = 15;
    EXPECT_FALSE(l.logger.WriteID());
    EXPECT_EQ(l.delaySetting(), 20);
    Delay(2500);  // as a caller's retry does, through its reconnection
    EXPECT_TRUE(l.logger.WriteID());
}

TEST(VariloggerProtocol, SetClockSendsSecondsSince2000LessOne)
{
    Link l(7);
    ASSERT_EQ(l.logger.Connect(), 1);
    l.t.clock.setNow(36526.0 + 1.0 / 86400.0);  // 2000-01-01 00:00:01
    EXPECT_TRUE(l.logger.SetClock());
    EXPECT_EQ(l.sim().commands.back(), "t9" "00000000");
    l.t.clock.setNow(36526.0 + 2.0);  // 2000-01-03 00:00:00
    EXPECT_TRUE(l.logger.SetClock());
    EXPECT_EQ(l.sim().commands.back(), "t9" "0002A2FF");
    EXPECT_EQ(QByteArray(l.logger.SetupText.data() + 24, 8), "0002A2FF");
}

TEST(VariloggerProtocol, CalibrationSamplesAndReadings)
{
    {
        Link l(0);
        l.sim().unit(0).calibrationSample = {0x0400, 0x0400, 0x0400};
        ASSERT_EQ(l.logger.Connect(), 1);
        EXPECT_TRUE(l.logger.ReadCalibrationSamples());
        EXPECT_EQ(l.logger.CalibrationSamples, QString(QStringLiteral("0400")).repeated(10));
        EXPECT_EQ(l.logger.GetCalibrationReading1(), 32);
        EXPECT_EQ(l.logger.GetCalibrationReading2(), 0);
    }
    {
        Link l(12);
        l.sim().unit(0).calibrationSample = {0x010000, 0x002400, 0x000190};
        ASSERT_EQ(l.logger.Connect(), 1);
        EXPECT_TRUE(l.logger.ReadCalibrationSamples());
        EXPECT_EQ(l.logger.CalibrationSampleLength, 180);
        EXPECT_EQ(l.logger.GetCalibrationReading1(), 256);
        EXPECT_EQ(l.logger.GetCalibrationReading2(), 96);
        EXPECT_EQ(l.logger.GetCalibrationReading3(), 20);
    }
    {
        Link l(2);
        l.sim().unit(0).calibrationSample = {0x0100, 0x0051, 0};
        ASSERT_EQ(l.logger.Connect(), 1);
        EXPECT_TRUE(l.logger.ReadCalibrationSamples());
        EXPECT_EQ(l.logger.GetCalibrationReading1(), 16);
        EXPECT_EQ(l.logger.GetCalibrationReading2(), 9);
        l.sim().faults.cutReplyAfter = 60;
        EXPECT_FALSE(l.logger.ReadCalibrationSamples());
    }
}

TEST(VariloggerProtocol, ControlLinesReachTheSecondUnit)
{
    Link l(41);
    ASSERT_EQ(l.logger.Connect(), 1);
    EXPECT_EQ(l.logger.UnitID, QStringLiteral("XSI3C845E0A2C414D0DA"));
    l.port.setRts(false);
    l.port.setDtr(true);
    EXPECT_EQ(l.sim().activeUnit(), 1);
    EXPECT_EQ(l.logger.ReadID(true), 1);
    EXPECT_EQ(l.logger.UnitID, QStringLiteral("XSIVAE45Z0A2C4E6A4B3"));
}

TEST(VariloggerProtocol, ThePortGoesBackToItsOwnerWhenTheRecordingIsDone)
{
    Link l(1);
    QByteArray discarded;
    l.port.setDefaultHandler([&](TComPort& p, int n) { discarded += p.getBlock(n); });
    ASSERT_EQ(l.logger.Connect(), 1);
    EXPECT_TRUE(discarded.isEmpty());
    {
        TVarilog other;  // a second recording takes the port and gives it back when freed
        other.SetComPort(&l.port);
        EXPECT_EQ(other.ReadID(false), 1);
    }
    l.logger.ReleaseComPort();
    l.sim().sendUnsolicited("junk");
    Delay(50);
    EXPECT_EQ(discarded, "junk");
}

TEST(VariloggerProtocol, ConnectIdentityAndSetupOverAPseudoTerminal)
{
    TestContext t;
    VirtualTimeSource time(t.clock);
    SimLogger sim(time, 20);
    PtyServer server(sim);
    server.setWaitForDelivery(true);
    ASSERT_TRUE(server.open()) << server.errorString().toStdString();
    TComPort::bindDevice(kCom + 1, server.slavePath());
    TComPort port;
    port.setComNumber(kCom + 1);
    TVarilog logger;
    logger.SetComPort(&port);
    EXPECT_EQ(logger.Connect(), 1);
    EXPECT_EQ(logger.UnitID, QStringLiteral("XSG1C41500318A0AD7CB"));
    EXPECT_TRUE(logger.ReadSetup(true));
    EXPECT_EQ(logger.Name, QStringLiteral("Simulated Site"));
    EXPECT_EQ(logger.MemoryMode, 5);
    EXPECT_EQ(logger.ReadVersion(), 1);
    EXPECT_EQ(logger.FirmwareVersion, QString::fromLatin1(sim.firmware));
    // The second unit, as the program addresses it: by the control lines, which a pty has not, so
    // the simulator is told as well.
    port.setRts(false);
    port.setDtr(true);
    server.setUnit(1);
    EXPECT_EQ(logger.ReadID(true), 1);
    EXPECT_EQ(logger.UnitID, QStringLiteral("XSGVB215Z0318AE6A9BF"));
    logger.ReleaseComPort();
    port.close();
    TComPort::unbind(kCom + 1);
}

TEST(VariloggerProtocol, DownloadsReceiveThroughTheTakenOverPort)
{
    Link l(11);
    ASSERT_EQ(l.logger.Connect(), 1);
    l.logger.MemoryMode = 5;
    EXPECT_EQ(l.logger.DownloadChannels1to3(), 1);
    for (int b = 2; b <= 4; ++b)
        EXPECT_EQ(l.logger.ReceiveBuffer(b).Count, 100 * 18 + 2) << b;
    EXPECT_EQ(l.logger.Channel(1).Average.size(), 100u);
    EXPECT_EQ(l.line.hostBaud(), 9600);  // back at the command speed

    // A line error in the middle of a dump ends the block; the error is kept once.
    Link e(1);
    ASSERT_EQ(e.logger.Connect(), 1);
    e.logger.MemoryMode = 1;
    e.sim().faults.lineErrorAfter = 500;
    e.sim().faults.onlyCommand = '4';
    EXPECT_EQ(e.logger.DownloadSingleBlock(), 4);
    EXPECT_TRUE(e.logger.LineError);
    EXPECT_EQ(e.logger.LineErrorCode, LineErrorBits::Framing);
}
