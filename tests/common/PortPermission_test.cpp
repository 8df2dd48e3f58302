#include "common/PortPermission.h"

#include "platform/serial/ComPort.h"
#include "tests/support/SimulatedLine.h"
#include "tests/support/TestContext.h"

#include <gtest/gtest.h>

namespace {

// The remedy for a device this user may not open, by the device's group and mode: membership of
// the group only where the group has a name, may read and write the device, is not root's and is
// not the user's own primary group; otherwise the administrator's grant, with no command to type.
TEST(PortPermission, TheRemedyFollowsTheDevicesGroupAndMode)
{
    TestContext t;
    constexpr long long kUserGroup = 1000;
    const struct {
        const char* group;
        long long gid;
        unsigned mode;
        bool joinGroup;
    } cases[] = {
        {"dialout", 20, 0660, true},  // a serial device as Debian makes it
        {"uucp", 14, 0660, true},
        {"dialout", 20, 0670, true},
        {"dialout", 20, 0600, false},  // only its owner may use it
        {"dialout", 20, 0640, false},  // the group may read, not write
        {"dialout", 20, 0620, false},
        {"root", 0, 0660, false},      // membership of root's group would give every file of it
        {"root", 0, 0600, false},
        {"pat", kUserGroup, 0660, false},  // the user's own primary group: a member already
        {"", -1, 0660, false},         // the device's file could not be looked at
        {"", 4242, 0660, false},       // a group id the group database does not name
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.group) + " " + std::to_string(c.gid) + " " + std::to_string(c.mode));
        EXPECT_EQ(PortPermission::GroupRemedyApplies(QString::fromLatin1(c.group), c.gid, c.mode, kUserGroup),
                  c.joinGroup);
        const QString remedy = PortPermission::RemedyText(QString::fromLatin1(c.group), c.gid, c.mode, kUserGroup);
        if (c.joinGroup) {
            EXPECT_EQ(remedy, QStringLiteral("The device belongs to the group \"%1\". Ask the administrator of this "
                                             "computer to make your user a member of that group (for example with the "
                                             "command: sudo usermod -a -G %1 $USER), then log out and log in again.")
                                  .arg(QString::fromLatin1(c.group)));
        } else {
            EXPECT_TRUE(remedy.startsWith("The device gives no group access that your user may be given."))
                << remedy.toStdString();
            EXPECT_TRUE(remedy.contains("udev rule")) << remedy.toStdString();
            EXPECT_FALSE(remedy.contains("usermod")) << remedy.toStdString();
            EXPECT_FALSE(remedy.contains("sudo")) << remedy.toStdString();
        }
    }
}

// Why a port could not be opened is told only where the cause is known and on this computer: a
// device this user may not open, or a port another program holds. Any other failure leaves the
// caller's own connection advice; a logger tool that tells its failure in one message (the
// terminal, Data Recovery, the battery check) gives the connection message for it.
TEST(PortPermission, TheOpenFailureIsToldForARefusedOrHeldPortOnly)
{
    TestContext t;
    SimulatedLine line(t.clock, 1, 7);
    TComPort port;
    port.setComNumber(7);
    using R = ISerialBackend::OpenResult;
    const char* cannotConnect = "Cannot connect to Logger.  Check connections.  Please also ensure that you are not "
                                "running any PDA or Mobile Phone synchronisation software";
    const struct {
        R result;
        const char* text;  // the start of the text told; empty: nothing
        const char* toolText;  // the start of the one message of a tool that could not connect
    } cases[] = {
        {R::Ok, "", cannotConnect},
        {R::NoSuchPort, "", cannotConnect},
        {R::Failed, "", cannotConnect},
        {R::InUse, "Unable to communicate with the Logger - the COM Port is in use.\r\rPlease shut down any "
                   "applications that may be using the COM Port, such as ActiveSync, HotSync or TrueSync.",
         "Unable to communicate with the Logger - the COM Port is in use."},
        {R::Forbidden, "You may not use COM Port 7: your user has no permission to open its device.\n\nThe device "
                       "belongs to the group \"dialout\".",
         "You may not use COM Port 7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.result));
        line.openResult = c.result;
        port.close();
        port.open();
        const QString text = PortPermission::OpenFailureText(port);
        EXPECT_TRUE(QString::fromLatin1(c.text).isEmpty() ? text.isEmpty() : text.startsWith(QLatin1String(c.text)))
            << text.toStdString();
        if (!text.isEmpty())
            t.messages.expect(text);
        EXPECT_EQ(PortPermission::TellOpenFailure(port, nullptr), !text.isEmpty());
        EXPECT_TRUE(t.messages.allAnswered());
        // A tool that could not connect tells the same cause, or else the connection message.
        const QString toolText = PortPermission::CannotConnectCauseText(port);
        EXPECT_TRUE(toolText.startsWith(QLatin1String(c.toolText))) << toolText.toStdString();
        if (!text.isEmpty()) {
            EXPECT_EQ(toolText, text);
        }
        t.messages.expect(toolText);
        PortPermission::TellCannotConnect(port, nullptr);
        EXPECT_TRUE(t.messages.allAnswered());
    }
    port.close();
}

} // namespace
