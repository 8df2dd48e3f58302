#include "platform/serial/ComPort.h"
#include "tests/support/OtherUser.h"
#include "tests/support/PseudoTerminal.h"
#include "tests/support/SimulatedLine.h"
#include "tests/support/TestContext.h"

#include "common/SettingsFile.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void pump(VirtualClock& clock, std::uint32_t ms)
{
    const std::uint64_t end = clock.elapsed() + ms;
    while (clock.elapsed() < end)
        clock.processEvents();
}

using Pty = PseudoTerminal;

} // namespace

TEST(ComPort, HandlerLeasesTakeOverAndGiveBackInAnyOrder)
{
    TestContext t;
    SimulatedLine line(t.clock, 1, 7);
    TComPort port;
    port.setComNumber(7);
    ASSERT_EQ(port.open(), TComPort::OpenResult::Ok);

    QByteArray byDefault, byFirst, bySecond;
    port.setDefaultHandler([&](TComPort& p, int n) { byDefault += p.getBlock(n); });
    auto sendAndPump = [&](const char* text) {
        line.logger().sendUnsolicited(text);
        pump(t.clock, 50);
    };
    sendAndPump("a");
    {
        TComPort::Lease first = port.takeOver([&](TComPort& p, int n) { byFirst += p.getBlock(n); });
        sendAndPump("b");
        TComPort::Lease second = port.takeOver([&](TComPort& p, int n) { bySecond += p.getBlock(n); });
        sendAndPump("c");
        first.release();  // out of order: the newer lease keeps the port
        sendAndPump("d");
        EXPECT_TRUE(port.isTakenOver());
    }
    sendAndPump("e");  // both leases ended with their scope
    EXPECT_EQ(byDefault, "ae");
    EXPECT_EQ(byFirst, "b");
    EXPECT_EQ(bySecond, "cd");
    EXPECT_FALSE(port.isTakenOver());
}

TEST(ComPort, HandlerIsNotEnteredAgainWhileItRuns)
{
    TestContext t;
    SimulatedLine line(t.clock, 1, 7);
    TComPort port;
    port.setComNumber(7);
    ASSERT_EQ(port.open(), TComPort::OpenResult::Ok);
    int depth = 0, maxDepth = 0;
    QByteArray got;
    auto lease = port.takeOver([&](TComPort& p, int n) {
        maxDepth = std::max(maxDepth, ++depth);
        got += p.getBlock(n);
        if (got.size() == 1)
            pump(t.clock, 20);  // more input arrives meanwhile
        --depth;
    });
    line.logger().sendUnsolicited("x");
    pump(t.clock, 2);
    line.logger().sendUnsolicited("yz");
    pump(t.clock, 50);
    EXPECT_EQ(got, "xyz");
    EXPECT_EQ(maxDepth, 1);
}

TEST(ComPort, ControlLinesSpeedAndLineErrorsReachTheSimulatedLine)
{
    TestContext t;
    SimulatedLine line(t.clock, 20, 8);
    TComPort port;
    port.setComNumber(8);
    ASSERT_EQ(port.open(), TComPort::OpenResult::Ok);
    EXPECT_EQ(line.logger().activeUnit(), 0);  // RTS on, DTR off at open
    port.setRts(false);
    port.setDtr(true);
    EXPECT_EQ(line.logger().activeUnit(), 1);
    port.setBaud(57600);
    EXPECT_EQ(line.hostBaud(), 57600);

    EXPECT_EQ(port.lineError(), 0);
    line.injectLineError(LineErrorBits::Overrun);
    EXPECT_EQ(port.lineError(), LineErrorBits::Overrun);
    port.clearLineError();
    EXPECT_EQ(port.lineError(), 0);

    // A command sent at 57600 baud is lost on a logger that listens at 9600; a reply at 9600
    // arriving on a port set to 57600 is garbage with a framing error.
    port.putChar('v');
    pump(t.clock, 100);
    EXPECT_EQ(port.charsAvailable(), 0);
    port.setBaud(9600);
    port.putChar('v');
    port.setBaud(57600);
    pump(t.clock, 100);
    EXPECT_NE(port.lineError() & LineErrorBits::Framing, 0);
    EXPECT_FALSE(port.getBlock(100).contains("582-R_"));
}

TEST(ComPort, ControlLinesOnALineWithoutThemAreNoError)
{
    TestContext t;
    SimulatedLine line(t.clock, 1, 9);
    line.hasControlLines = false;
    TComPort port;
    port.setComNumber(9);
    ASSERT_EQ(port.open(), TComPort::OpenResult::Ok);
    port.setRts(false);
    port.setDtr(true);
    EXPECT_FALSE(port.Rts());  // the requested state is kept
    EXPECT_TRUE(port.Dtr());
    EXPECT_TRUE(port.isOpen());
}

TEST(ComPort, APortThatOutlivesItsSimulatedLineIsADeadLine)
{
    TestContext t;
    TComPort port;
    {
        SimulatedLine line(t.clock, 1, 11);
        port.setComNumber(11);
        ASSERT_EQ(port.open(), TComPort::OpenResult::Ok);
    }
    EXPECT_FALSE(port.putChar('1'));
    port.setRts(false);
    port.close();
    EXPECT_EQ(port.open(), TComPort::OpenResult::NoSuchPort);
}

TEST(ComPort, OpenTellsInUseFromMissing)
{
    TestContext t;
    SimulatedLine line(t.clock, 1, 10);
    TComPort a, b, c;
    a.setComNumber(10);
    b.setComNumber(10);
    c.setComNumber(98);
    TComPort::bindDevice(98, QStringLiteral("/dev/no-such-serial-device"));
    EXPECT_EQ(a.open(), TComPort::OpenResult::Ok);
    EXPECT_EQ(b.open(), TComPort::OpenResult::InUse);
    EXPECT_EQ(TComPort::availability(10), TComPort::Availability::InUse);
    a.close();
    EXPECT_EQ(TComPort::availability(10), TComPort::Availability::Free);
    EXPECT_EQ(c.open(), TComPort::OpenResult::NoSuchPort);
    EXPECT_EQ(TComPort::availability(98), TComPort::Availability::Missing);
    TComPort::unbind(98);
}

TEST(ComPort, PseudoTerminalRoundTripAndBusyDevice)
{
    TestContext t;
    Pty pty;
    TComPort::bindDevice(40, pty.slave);
    TComPort port;
    port.setComNumber(40);
    ASSERT_EQ(port.open(), TComPort::OpenResult::Ok) << port.errorString().toStdString();
    port.setRts(false);  // a pty has no control lines: no error, the port stays usable
    port.setDtr(true);
    ASSERT_TRUE(port.putBlock("ping"));
    QByteArray atMaster;
    for (int i = 0; i < 200000 && atMaster.size() < 4; ++i) {
        t.clock.processEvents();
        atMaster += pty.readMaster();
    }
    EXPECT_EQ(atMaster, "ping");

    QByteArray got;
    auto lease = port.takeOver([&](TComPort& p, int n) { got += p.getBlock(n); });
    ASSERT_EQ(::write(pty.master, "pong", 4), 4);
    for (int i = 0; i < 200000 && got.size() < 4; ++i)
        t.clock.processEvents();
    EXPECT_EQ(got, "pong");
    EXPECT_EQ(port.lineError(), 0);

    TComPort other;
    other.setComNumber(40);
    EXPECT_EQ(other.open(), TComPort::OpenResult::InUse);
    TComPort::unbind(40);
}

// A device this user may not open is neither missing nor busy: it is forbidden, and the port
// tells who may open it, as the device's file says: the group that owns it, by name and id, and
// its mode. Run as another user, since root may open any device whatever its mode.
TEST(ComPort, ADeviceThisUserMayNotOpenIsForbiddenAndNamesItsGroup)
{
    if (!OtherUser::otherUserAvailable())
        GTEST_SKIP() << "needs root to run as another user";
    TestContext t;
    Pty pty;
    TComPort::bindDevice(41, pty.slave);
    const QByteArray slave = QFile::encodeName(pty.slave);
    const auto groupName = [](gid_t gid) {
        const struct group* g = ::getgrgid(gid);
        return g ? QString::fromLocal8Bit(g->gr_name) : QString();
    };
    // What the other user's open gives, as an exit code: 10 + the result, +20 when the port tells
    // the device's group (name and id) and mode as `owner`, +40 when availability() agrees.
    const auto openAs = [&](gid_t userGroup, const DeviceAccess& owner) {
        return OtherUser::run(
            [&] {
                TComPort port;
                port.setComNumber(41);
                const TComPort::OpenResult result = port.open();
                port.close();
                const TComPort::Availability seen = TComPort::availability(41);
                int code = 10 + int(result);
                const DeviceAccess& told = port.deviceAccess();
                if (result == TComPort::OpenResult::Forbidden && told.group == owner.group && told.gid == owner.gid
                    && told.mode == owner.mode)
                    code += 20;
                if ((result == TComPort::OpenResult::Forbidden && seen == TComPort::Availability::Forbidden)
                    || (result == TComPort::OpenResult::Ok && seen == TComPort::Availability::Free)
                    || (result == TComPort::OpenResult::InUse && seen == TComPort::Availability::InUse))
                    code += 40;
                return code;
            },
            userGroup);
    };
    const int forbidden = 10 + int(TComPort::OpenResult::Forbidden) + 20 + 40;
    const int ok = 10 + int(TComPort::OpenResult::Ok) + 40;
    const int inUse = 10 + int(TComPort::OpenResult::InUse) + 40;

    // As the system makes it: the pty belongs to root and its group, and others may not open it.
    struct stat info {};
    ASSERT_EQ(::stat(slave.constData(), &info), 0);
    EXPECT_EQ(openAs(OtherUser::Gid, {groupName(info.st_gid), info.st_gid, info.st_mode & 07777u}), forbidden);

    // A device of a group: forbidden outside it, free to its members.
    ASSERT_EQ(::chown(slave.constData(), 0, OtherUser::SharedGid), 0);
    ASSERT_EQ(::chmod(slave.constData(), 0660), 0);
    EXPECT_EQ(openAs(OtherUser::Gid, {groupName(OtherUser::SharedGid), OtherUser::SharedGid, 0660}), forbidden);
    EXPECT_EQ(openAs(OtherUser::SharedGid, {}), ok);

    // A group id that the group database does not name is told without a name, so that no remedy
    // offers to join a group by a number that no command would take.
    constexpr gid_t kNameless = 4242;
    if (!::getgrgid(kNameless)) {
        ASSERT_EQ(::chown(slave.constData(), 0, kNameless), 0);
        EXPECT_EQ(openAs(OtherUser::Gid, {QString(), kNameless, 0660}), forbidden);
        ASSERT_EQ(::chown(slave.constData(), 0, OtherUser::SharedGid), 0);
    }

    // A device the user may open but another program holds is busy, not forbidden.
    TComPort holder;
    holder.setComNumber(41);
    ASSERT_EQ(holder.open(), TComPort::OpenResult::Ok);
    EXPECT_EQ(openAs(OtherUser::SharedGid, {}), inUse);
    holder.close();
    TComPort::unbind(41);
}

TEST(ComPort, PortNumbersComeFromTheSettingsFileBeforeTheSystemList)
{
    TestContext t;
    SettingsFile ini(t.context.UserDir + QStringLiteral("qvane.ini"));
    ini.writeString(QStringLiteral("Ports"), QStringLiteral("COM12"), QStringLiteral("/dev/pts/77"));
    EXPECT_EQ(TComPort::devicePath(12), QStringLiteral("/dev/pts/77"));
    TComPort::bindDevice(12, QStringLiteral("/dev/ttyUSB9"));
    EXPECT_EQ(TComPort::devicePath(12), QStringLiteral("/dev/ttyUSB9"));
    TComPort::unbind(12);
    EXPECT_EQ(TComPort::devicePath(0), QString());
    EXPECT_EQ(TComPort::devicePath(100), QString());
    const QStringList system = TComPort::systemDevices();
    if (!system.isEmpty()) {
        EXPECT_EQ(TComPort::devicePath(1), system.first());
    }
}
