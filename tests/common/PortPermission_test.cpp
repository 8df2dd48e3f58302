#include "common/PortPermission.h"

#include "tests/support/TestContext.h"

#include <gtest/gtest.h>

namespace {

// The remedy for a device this user may not open, by the device's group and mode: membership of
// the group only where the group may read and write the device, is not root's and is not the
// user's own primary group; otherwise the administrator's grant, with no command to type.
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.group) + " " + std::to_string(c.gid) + " " + std::to_string(c.mode));
        EXPECT_EQ(PortPermission::GroupRemedyApplies(c.gid, c.mode, kUserGroup), c.joinGroup);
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

} // namespace
