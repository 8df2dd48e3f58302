/*
 * Drives the simulated logger through a TComPort and checks its replies, speeds, dump formats and
 * faults. Bench joins clock, line and port on one port number; exchange() empties got, sends
 * characters with pauses and pumps the virtual clock, while the port's handler appends what
 * arrives. A wait must therefore cover the reply's time on the wire, or the reply is cut short.
 * Two tests do without Bench: one asks the logger for dumps directly, the other talks to it
 * through a pseudo-terminal.
 */
#include "platform/serial/ComPort.h"
#include "tests/support/SimulatedLine.h"
#include "tests/support/TestContext.h"
#include "tools/vlsim/PtyServer.h"

#include <gtest/gtest.h>

namespace {

constexpr char EOT = '\x04';

// A port on a simulated line, collecting what the logger sends.
struct Bench {
    explicit Bench(int type) : line(t.clock, type, 20) { init(); }
    Bench(const QByteArray& id, const QByteArray& id2) : line(t.clock, id, id2, 20) { init(); }
    void init()
    {
        port.setComNumber(20);
        EXPECT_EQ(port.open(), TComPort::OpenResult::Ok);
        port.setDefaultHandler([this](TComPort& p, int n) { got += p.getBlock(n); });
    }
    // Sends the characters with the given pause between them, then waits.
    QByteArray exchange(const QByteArray& chars, std::uint32_t waitMs = 1000, std::uint32_t gapMs = 500)
    {
        got.clear();
        for (int i = 0; i < chars.size(); ++i) {
            // The pause falls between characters only: "bB" with the defaults takes 500 ms, then
            // the 1000 ms wait.
            if (i > 0)
                pump(gapMs);
            port.putChar(chars.at(i));
        }
        pump(waitMs);
        return got;
    }
    void pump(std::uint32_t ms)
    {
        const std::uint64_t end = t.clock.elapsed() + ms;
        while (t.clock.elapsed() < end)
            t.clock.processEvents();
    }
    // The order of the members matters: the line is built on the context's clock, and the port,
    // declared after the line, is destroyed before it.
    TestContext t;
    SimulatedLine line;
    TComPort port;
    QByteArray got;
};

} // namespace

TEST(SimLogger, AnswersIdentitySetupAndSamplesWithTheLengthsOfItsType)
{
    struct Case {
        int type;
        int setup;
        int samples;
    };
    const Case cases[] = {{0, 384, 40}, {1, 384, 80}, {3, 192, 40}, {7, 384, 80}, {9, 384, 180},
                          {18, 384, 180}, {30, 384, 180}, {41, 384, 180}};
    for (const Case& c : cases) {
        Bench b(c.type);
        const QByteArray id = b.exchange("1");
        EXPECT_EQ(id.size(), 20) << c.type;
        EXPECT_EQ(b.exchange("2").size(), c.setup) << c.type;
        // got still holds the reply to "2", which repeats the identity in front: of 384 characters
        // the first 20 are the id.
        EXPECT_TRUE(b.got.startsWith(id)) << c.type;
        EXPECT_EQ(b.exchange("z8").size(), c.samples) << c.type;
        EXPECT_EQ(b.exchange("bB"), "batC8") << c.type;
        EXPECT_EQ(b.exchange("v"), "582-R_t4") << c.type;
    }
}

TEST(SimLogger, ShortRepliesArriveInOneBurstLongOnesPaced)
{
    Bench b(1);
    std::vector<int> counts;
    b.port.setDefaultHandler([&](TComPort& p, int n) {
        counts.push_back(n);
        b.got += p.getBlock(n);
    });
    b.exchange("v");
    EXPECT_EQ(counts, std::vector<int>{8});
    counts.clear();
    const std::uint64_t start = b.t.clock.elapsed();
    std::uint64_t lastAt = 0;
    b.port.setDefaultHandler([&](TComPort& p, int n) {
        counts.push_back(n);
        b.got += p.getBlock(n);
        lastAt = b.t.clock.elapsed();
    });
    b.exchange("2", 1000);
    EXPECT_GT(counts.size(), 10u);
    // Ten bits a character at 9600 baud make 400 ms for 384 characters; with the 5 ms in front,
    // the last block is due at about 405 ms.
    EXPECT_NEAR(static_cast<double>(lastAt - start), 5 + 384 * 10000.0 / 9600, 8);  // the wire time
}

TEST(SimLogger, ControlLinesChooseTheUnitOfATwoUnitLogger)
{
    Bench b(25);
    ASSERT_TRUE(b.line.logger().isTwoUnit());
    EXPECT_EQ(b.exchange("1"), "XSH1D81500823F0AE1DE");
    // The reply above came with the lines as the port opened them, RTS on and DTR off; swapping
    // the two selects the other unit.
    b.port.setRts(false);
    b.port.setDtr(true);
    EXPECT_EQ(b.exchange("1"), "XSH1E31500823F64DAD5");
    b.port.setDtr(false);  // both off selects no unit: silence
    EXPECT_EQ(b.exchange("1"), "");
}

TEST(SimLogger, StoresUnitIdClockAndSetupAndRestartsOnAloneX5)
{
    Bench b(9);
    SimLogger& sim = b.line.logger();
    const QByteArray newId = "XT9AB145Z20517E6A7AA";
    // The payload goes out with short gaps of 20 ms, so that its 22 characters take 420 ms.
    b.exchange("y6" + newId, 500, 20);
    EXPECT_EQ(sim.unit(0).unitId, newId);
    b.exchange("t9" "1234ABCD", 500, 20);
    ASSERT_TRUE(sim.clockSeconds.has_value());
    EXPECT_EQ(*sim.clockSeconds, 0x1234ABCDu);

    QByteArray tail = SimLogger::setupTailFor(9);
    // The new text is exactly 19 characters long, so the tail keeps its length and the fields
    // behind it their places.
    tail.replace(43, 19, "18/12/2026 20:00:00");
    // The tail follows within the logger's waiting time, so this "x5" stores a setup and restarts
    // nothing. The one further down is followed by 3000 ms of silence and does restart it.
    b.exchange("x5", 500);
    b.exchange(tail, 200, 10);
    EXPECT_EQ(sim.unit(0).setupTail, tail);
    EXPECT_EQ(b.exchange("2").mid(20), tail);
    EXPECT_EQ(sim.restarts, 0);

    EXPECT_TRUE(b.exchange("x5", 3000).contains("wdt"));
    EXPECT_EQ(sim.restarts, 1);
}

TEST(SimLogger, AnswersDuringAPayloadSentTooFast)
{
    Bench b(9);
    b.line.logger().faults.minCharGapMs = 15;
    // Gaps of 10 ms are below the 15 ms minimum set above, so the logger complains once and keeps
    // its old id.
    const QByteArray reply = b.exchange("y6XT9AB145Z20517E6A7AA", 500, 10);
    EXPECT_EQ(reply, "?");
    EXPECT_EQ(b.line.logger().complaints, 1);
    EXPECT_EQ(b.line.logger().unit(0).unitId, "XT9AB145Z20517E6A79C");  // not taken
}

TEST(SimLogger, DownloadsAtTheCommandSpeedEndWithTwoEot)
{
    Bench b(11);
    for (const char* cmd : {"3", "4", "9"}) {
        const int baud = cmd[0] == '3' ? 19200 : cmd[0] == '4' ? 57600 : 9600;
        b.got.clear();
        // The command must leave at 9600, the speed the logger listens at; only then does the port
        // change to the speed of the dump.
        b.port.putChar(cmd[0]);
        b.port.setBaud(baud);
        b.pump(3000);
        b.port.setBaud(9600);
        // 100 records of 18 characters and the two EOT make 1802.
        EXPECT_EQ(b.got.size(), 100 * 18 + 2) << cmd;
        EXPECT_TRUE(b.got.endsWith(QByteArray(2, EOT))) << cmd;
        EXPECT_EQ(b.port.lineError(), 0) << cmd;
    }
    // Staying at 9600 for a 57600 dump garbles it.
    b.port.clearLineError();
    EXPECT_FALSE(b.exchange("4", 3000).endsWith(QByteArray(2, EOT)));
    EXPECT_NE(b.port.lineError(), 0);
}

TEST(SimLogger, DumpFormatsFollowTypeAndMemoryMode)
{
    TestContext t;
    VirtualTimeSource time(t.clock);
    struct Case {
        int type;
        char mode;
        int channel;
        int recordLength;
    };
    const Case cases[] = {{1, '1', 0, 12}, {2, '3', 0, 24}, {9, '5', 2, 18}, {18, '1', 0, 18},
                          {7, '1', 0, 8}, {11, '5', 1, 18}};
    for (const Case& c : cases) {
        SimLogger sim(time, c.type);
        // The first character of the setup tail carries the memory mode, so it has to be set
        // before the dump is asked for.
        sim.unit(0).setupTail[0] = c.mode;
        const QByteArray dump = sim.dumpFor(0, c.channel);
        ASSERT_TRUE(dump.endsWith(QByteArray(2, EOT))) << c.type;
        // The interruption logger's four events are followed by its end-of-events record.
        const int records = c.type == 7 ? 4 + 1 : 100;
        // Without the two EOT, type 7 gives 5 * 8 = 40 characters and type 2 gives 100 * 24 =
        // 2400.
        EXPECT_EQ(dump.size() - 2, records * c.recordLength) << c.type;
        if (c.type == 7) {
            EXPECT_TRUE(dump.endsWith(QByteArray("FFFFFFFF") + EOT + EOT));
        }
    }
    SimLogger oneChannel(time, 10);
    // For this type channel 1 has no data while channel 0 does, until noData is set for the unit.
    EXPECT_TRUE(oneChannel.dumpFor(0, 1).startsWith("NO DATA"));
    oneChannel.unit(0).noData = true;
    EXPECT_TRUE(oneChannel.dumpFor(0, 0).startsWith("NO DATA"));
}

TEST(SimLogger, FaultsSilenceLatenessCutsNoiseDropsAndLineErrors)
{
    Bench b(1);
    SimLogger& sim = b.line.logger();
    sim.faults.silent = true;
    EXPECT_EQ(b.exchange("1"), "");
    // Assigning a fresh set of faults clears the previous one, so each step tests a single fault.
    sim.faults = {};
    sim.faults.replyDelayMs = 2000;
    EXPECT_EQ(b.exchange("1", 1000), "");
    // pump() does not empty got: the reply delayed by 2000 ms misses the first 1000 ms and arrives
    // within these further 1500.
    b.pump(1500);
    EXPECT_EQ(b.got.size(), 20);
    sim.faults = {};
    sim.faults.cutReplyAfter = 19;
    EXPECT_EQ(b.exchange("1").size(), 19);
    sim.faults = {};
    sim.faults.noiseBefore = "\x01\xFE";
    // Two noise bytes and the 20 characters of the identity.
    EXPECT_EQ(b.exchange("1").size(), 22);
    sim.faults = {};
    sim.faults.lineErrorAfter = 5;
    b.exchange("1");
    EXPECT_EQ(b.port.lineError(), LineErrorBits::Framing);
    b.port.clearLineError();
    sim.faults = {};
    sim.faults.dropAfter = 10;
    sim.faults.onlyCommand = '1';
    EXPECT_EQ(b.exchange("1").size(), 10);
    // The fault is limited to command "1", yet "v" gets no answer either: once dropped, the link
    // stays down for every command until healLink().
    EXPECT_EQ(b.exchange("v"), "");  // the link stays dead
    sim.healLink();
    EXPECT_FALSE(b.exchange("v").isEmpty());
}

TEST(SimLogger, DataRecoverySendsIdentityAndTheWholeMemory)
{
    Bench b(0);
    b.exchange("dD", 200);
    // 63520 characters at 9600 baud take about 66.2 s of virtual time, hence the long wait.
    const QByteArray reply = b.exchange("1", 70000);
    EXPECT_EQ(reply.size(), 20 + 63500);
    EXPECT_TRUE(reply.startsWith("VA3AFF45010427E6B4FF"));
}

TEST(SimLogger, ServesAPseudoTerminal)
{
    TestContext t;
    VirtualTimeSource time(t.clock);
    SimLogger sim(time, 12);
    PtyServer server(sim);
    server.setWaitForDelivery(true);
    ASSERT_TRUE(server.open()) << server.errorString().toStdString();
    TComPort::bindDevice(41, server.slavePath());
    TComPort port;
    port.setComNumber(41);
    ASSERT_EQ(port.open(), TComPort::OpenResult::Ok);
    QByteArray got;
    port.setDefaultHandler([&](TComPort& p, int n) { got += p.getBlock(n); });
    port.putChar('1');
    // Ends as soon as the identity is complete; the limit is 5000 loop turns, each moving the
    // virtual clock by 1 ms.
    for (int i = 0; i < 5000 && got.size() < 20; ++i)
        t.clock.processEvents();
    EXPECT_EQ(got, "XMEAD145J0615BE6C8F6");
    TComPort::unbind(41);
}
