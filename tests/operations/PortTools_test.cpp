// The port tools over simulated loggers on port numbers 1-99: the port scan, the logger probe
// and the data-recovery exchange.
#include "operations/PortTools.h"

#include "common/PortPermission.h"
#include "platform/serial/ComPort.h"
#include "tests/support/SimulatedLine.h"
#include "tests/support/TestContext.h"

#include <QList>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace PortTools;

namespace {

// A line that cannot be opened: missing, or held by another program.
class ClosedLine final : public ISerialBackend {
public:
    explicit ClosedLine(OpenResult result) : m_result(result) {}
    OpenResult open(int) override { return m_result; }
    QString errorString() const override { return {}; }
    void close() override {}
    bool setBaud(int) override { return true; }
    bool setRts(bool) override { return false; }
    bool setDtr(bool) override { return false; }
    void flushInput() override {}
    void flushOutput() override {}
    bool write(const QByteArray&) override { return false; }
    qint64 bytesAvailable() const override { return 0; }
    QByteArray read(qint64) override { return {}; }
    int outputFree() const override { return 0; }
    int lineError() override { return 0; }
    void clearLineError() override {}

private:
    OpenResult m_result;
};

// Every port number missing unless a test puts something on it, whatever the machine has.
class PortsFixture : public ::testing::Test {
protected:
    PortsFixture()
    {
        for (int n = FirstPort; n <= LastPort; ++n)
            setClosed(n, ISerialBackend::OpenResult::NoSuchPort);
    }
    ~PortsFixture() override
    {
        lines.clear();
        for (int n = FirstPort; n <= LastPort; ++n)
            TComPort::unbind(n);
    }
    void setClosed(int n, ISerialBackend::OpenResult result)
    {
        TComPort::bindBackend(n, [result] { return std::make_unique<ClosedLine>(result); });
    }
    SimulatedLine& logger(int n, const QByteArray& unitId, const QByteArray& unitId2 = {})
    {
        lines.push_back(std::make_unique<SimulatedLine>(t.clock, unitId, unitId2, n));
        return *lines.back();
    }

    TestContext t;
    std::vector<std::unique_ptr<SimulatedLine>> lines;
    TComPort testPort;
};

} // namespace

TEST_F(PortsFixture, ScanTellsFreeBusyAndMissingPortsApart)
{
    EXPECT_FALSE(ScanComPorts(testPort).anyPort());  // a PC without ports

    setClosed(4, ISerialBackend::OpenResult::InUse);
    setClosed(9, ISerialBackend::OpenResult::InUse);
    PortScan busy = ScanComPorts(testPort);
    EXPECT_TRUE(busy.freePorts.isEmpty());
    EXPECT_EQ(busy.busyPorts, 2);
    EXPECT_EQ(busy.lines, QStringList({"COM Port 4 - Exists but is used by another Application",
                                       "COM Port 9 - Exists but is used by another Application"}));

    logger(3, "XT9AB145Z20517E6A79C");
    QList<int> seen;
    const PortScan mixed = ScanComPorts(testPort, [&](int n) { seen << n; });
    EXPECT_EQ(mixed.freePorts, QList<int>({3}));
    EXPECT_EQ(mixed.busyPorts, 2);
    EXPECT_EQ(mixed.lines.first(), "COM Port 3 - Found");
    EXPECT_EQ(seen.size(), 99);  // only 1 to 99
    EXPECT_EQ(seen.first(), 1);
    EXPECT_FALSE(testPort.isOpen());

    // A device this user may not open is there, and listed as such: neither free nor busy.
    setClosed(6, ISerialBackend::OpenResult::Forbidden);
    const PortScan forbidden = ScanComPorts(testPort);
    EXPECT_EQ(forbidden.freePorts, QList<int>({3}));
    EXPECT_EQ(forbidden.busyPorts, 2);
    ASSERT_EQ(forbidden.refusedPorts.size(), 1);
    EXPECT_EQ(forbidden.refusedPorts[0].number, 6);
    EXPECT_TRUE(forbidden.lines.contains("COM Port 6 - Exists, but you have no permission to use it"));
}

// Each refused port is named with its device and the remedy for that device; ports whose devices
// need the same remedy share one entry, in port order.
TEST(RefusedPortRemedies, EachPortHasItsOwnDevicesRemedy)
{
    TestContext t;
    const DeviceAccess rootOnly{QStringLiteral("root"), 0, 0600};
    const DeviceAccess dialout{QStringLiteral("dialout"), 20, 0660};
    const QStringList remedies = RefusedPortRemedies({{1, QStringLiteral("/dev/ttyS0"), rootOnly},
                                                      {2, QStringLiteral("/dev/ttyS1"), rootOnly},
                                                      {5, QStringLiteral("/dev/ttyUSB0"), dialout},
                                                      {7, QString(), dialout}});
    ASSERT_EQ(remedies.size(), 2) << remedies.join('|').toStdString();
    EXPECT_EQ(remedies[0], "COM Port 1 (/dev/ttyS0), COM Port 2 (/dev/ttyS1): " + PortPermission::RemedyText(rootOnly));
    EXPECT_EQ(remedies[1], "COM Port 5 (/dev/ttyUSB0), COM Port 7: " + PortPermission::RemedyText(dialout));
    EXPECT_TRUE(remedies[1].contains("usermod -a -G dialout"));
    EXPECT_FALSE(remedies[0].contains("usermod"));
}

TEST_F(PortsFixture, ProbeFindsTheLoggerAndTellsWhyNot)
{
    logger(3, "XT9AB145Z20517E6A79C");
    logger(5, "ZZ9AB145Z20517E6A79C");  // a unit ID no model of ours carries
    setClosed(7, ISerialBackend::OpenResult::InUse);
    t.messages.answerAllWith(MsgResult::OK);  // the refused unit ID says why, as at every connection
    EXPECT_EQ(ProbeForLogger(testPort, 3), ProbeResult::Detected);
    EXPECT_EQ(ProbeForLogger(testPort, 5), ProbeResult::InvalidSerialNumber);
    EXPECT_EQ(ProbeForLogger(testPort, 6), ProbeResult::OpenError);
    EXPECT_EQ(ProbeForLogger(testPort, 7), ProbeResult::OpenError);
    EXPECT_EQ(ProbeForLogger(testPort, 100), ProbeResult::OpenError);
    EXPECT_FALSE(testPort.isOpen());
    EXPECT_EQ(ProbeText(ProbeResult::InvalidSerialNumber), "Connected but invalid Serial Number");
}

// A port that another program takes (or that becomes refused) between the probe's test open and
// the connection's reopen is an opening error in the list, told there alone: no message of its own.
TEST_F(PortsFixture, APortTakenDuringTheProbeIsAnOpeningError)
{
    for (const ISerialBackend::OpenResult taken : {ISerialBackend::OpenResult::InUse, ISerialBackend::OpenResult::Forbidden}) {
        SCOPED_TRACE(int(taken));
        SimulatedLine& line = logger(3, "XT9AB145Z20517E6A79C");
        t.clock.schedule(1, [&line, taken] { line.openResult = taken; });
        EXPECT_EQ(ProbeForLogger(testPort, 3), ProbeResult::OpenError);
        EXPECT_EQ(line.opens, 1) << "the test open succeeded";
        EXPECT_TRUE(line.logger().commands.isEmpty());
        EXPECT_TRUE(t.messages.shown().empty());
        EXPECT_FALSE(testPort.isOpen());
        lines.clear();
    }
}

TEST_F(PortsFixture, PortNamesCarryTheirDevice)
{
    TComPort::bindDevice(12, QStringLiteral("/dev/ttyUSB3"));
    EXPECT_EQ(PortDisplayName(12), "12 (/dev/ttyUSB3)");
    EXPECT_EQ(PortDisplayName(3), "3");  // a simulated line has no device path
    TComPort::unbind(12);
}

namespace {

struct RecordedView final : RecoveryView {
    QList<Phase> phases;
    QString unit;
    QStringList recovered;
    void setPhase(Phase phase) override { phases << phase; }
    void setUnitText(const QString& text) override { unit = text; }
    void setProgress(int, const QString& text) override
    {
        if (!text.isEmpty())
            recovered << text;
    }
    void setButtons(bool, bool) override {}
};

} // namespace

TEST_F(PortsFixture, RecoveryOfAOneUnitLoggerCountsPastItsMemory)
{
    SimulatedLine& line = logger(1, "VA3AB145Z20517E6A79C");  // model character "3": 63500 characters
    TComPort port;
    port.setComNumber(1);
    RecordedView view;
    DataRecoveryFlow flow(port, view);
    t.messages.expect("The process has completed successfully.");
    ASSERT_TRUE(flow.Run());
    EXPECT_EQ(flow.ExpectedCount(), 63500);
    EXPECT_EQ(flow.Passes(), 1);
    EXPECT_EQ(view.unit, "Unit 20517, 50 Hz");
    EXPECT_EQ(line.logger().commands, QByteArrayList({"1", "dD", "1"}));
    EXPECT_EQ(view.recovered.last(), "Recovered 63500/63500 bytes.");
    // The count went past the memory (its identity comes first) before the flow finished.
    ASSERT_GE(view.recovered.size(), 2);
    EXPECT_EQ(view.recovered[view.recovered.size() - 2], "Recovered 63520/63500 bytes.");
    EXPECT_EQ(view.phases.last(), RecoveryView::Phase::Finished);
}

TEST_F(PortsFixture, RecoveryOfATwoUnitLoggerRunsTwiceAndTellsOnce)
{
    SimulatedLine& line = logger(1, "XSG1B145Z20517E6A79C", "XSGVB145Z20518E6A79C");
    TComPort port;
    port.setComNumber(1);
    RecordedView view;
    DataRecoveryFlow flow(port, view);
    t.messages.expect("The process has completed successfully.");  // once, after the second unit
    ASSERT_TRUE(flow.Run());
    EXPECT_TRUE(flow.TwoUnit());
    EXPECT_EQ(flow.Passes(), 2);
    EXPECT_EQ(flow.ExpectedCount(), 128000);
    EXPECT_EQ(view.unit, "Unit 20517, 50 Hz");  // the first unit's serial number throughout
    EXPECT_EQ(line.logger().commands, QByteArrayList({"1", "dD", "1", "1", "dD", "1"}));
}

// A logger that stops short of the expected count is told as it is: the count stays what came,
// and the closing message says where the logger stopped instead of claiming success.
TEST_F(PortsFixture, ALoggerThatStopsShortIsToldItsTrueCount)
{
    struct Case {
        const char* unitId;
        int limit;
        int expected;
    };
    for (const Case& c : {Case{"VA3AB145Z20517E6A79C", 30000, 63500}, Case{"XT9AB145Z20517E6A79C", 1000, 128000}}) {
        SCOPED_TRACE(c.unitId);
        lines.clear();
        logger(1, c.unitId).logger().recoveryLimit = c.limit;
        TComPort port;
        port.setComNumber(1);
        RecordedView view;
        DataRecoveryFlow flow(port, view);
        t.messages.clear();
        t.messages.expect("The logger stopped sending after");
        ASSERT_TRUE(flow.Run());
        const int received = flow.ReceivedCount();
        EXPECT_GE(received, c.limit);
        EXPECT_LT(received, c.limit + 100);  // the identity and the echoes, no run-up
        EXPECT_EQ(flow.ExpectedCount(), c.expected);
        const QString count = QString::number(received) + "/" + QString::number(c.expected);
        EXPECT_EQ(view.recovered.last(), "Recovered " + count + " bytes.");
        EXPECT_TRUE(view.recovered.filter(QString::number(c.expected) + "/").isEmpty());
        EXPECT_EQ(t.messages.last().text, QString("The logger stopped sending after %1 of %2 characters.")
                                              .arg(received)
                                              .arg(c.expected));
        EXPECT_EQ(flow.ShortPasses().size(), 1);
        EXPECT_TRUE(t.messages.allAnswered());
        EXPECT_EQ(view.phases.last(), RecoveryView::Phase::Finished);
    }
}
