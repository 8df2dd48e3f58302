/*
 * Turns the outcome of a port's last open into a message for the user and shows it.
 * OpenFailureText picks the text: ForbiddenText, which adds a remedy chosen by GroupRemedyApplies,
 * or InUseText, or nothing. The functions that show messages build on those texts and read the
 * result kept in the port, so they belong after an open attempt and before the next one.
 */
#include "common/PortPermission.h"

#include "common/Messages.h"
#include "common/Translation.h"
#include "platform/serial/ComPort.h"

namespace PortPermission {

namespace {

// Gives "3 (/dev/ttyS2)", or just "3" when the number has no device path.
QString portName(int number)
{
    const QString device = TComPort::devicePath(number);
    return device.isEmpty() ? QString::number(number) : QStringLiteral("%1 (%2)").arg(number).arg(device);
}

// Octal: 0040 is group read and 0020 is group write.
constexpr unsigned kGroupReadWrite = 0060;

} // namespace

bool GroupRemedyApplies(const QString& group, long long gid, unsigned mode, long long primaryGid)
{
    // Both bits must be set, so mode 0660 qualifies but 0640 does not, as read access alone would
    // not open the port for writing.
    return !group.isEmpty() && gid > 0 && gid != primaryGid && (mode & kGroupReadWrite) == kGroupReadWrite;
}

QString RemedyText(const QString& group, long long gid, unsigned mode, long long primaryGid)
{
    if (!GroupRemedyApplies(group, gid, mode, primaryGid))
        return Translate("The device gives no group access that your user may be given. The administrator of this "
                         "computer must grant your user access to the device itself (for example with a udev rule "
                         "for the device).");
    // The group name fills both places marked %1, in the sentence and in the command, from the
    // single argument.
    return Translate("The device belongs to the group \"%1\". Ask the administrator of this computer to make your "
                     "user a member of that group (for example with the command: sudo usermod -a -G %1 $USER), "
                     "then log out and log in again.")
        .arg(group);
}

QString RemedyText(const DeviceAccess& access)
{
    return RemedyText(access.group, access.gid, access.mode, TComPort::userPrimaryGroup());
}

QString ForbiddenText(int number, const DeviceAccess& access)
{
    return Translate("You may not use COM Port %1: your user has no permission to open its device.").arg(portName(number))
           + QStringLiteral("\n\n") + RemedyText(access);
}

QString ForbiddenText(const TComPort& port)
{
    return ForbiddenText(port.ComNumber(), port.deviceAccess());
}

// Returns false for a port in use as well, so the caller must still handle that case.
// TellOpenFailure covers both.
bool TellIfRefused(const TComPort& port, QWidget* owner)
{
    if (port.lastOpenResult() != TComPort::OpenResult::Forbidden)
        return false;
    MessageDlgEx(ForbiddenText(port), MsgIcon::Warning, MsgButtons::OK, owner);
    return true;
}

QString InUseText()
{
    return Translate("Unable to communicate with the Logger - the COM Port is in use.") + QStringLiteral("\r\r")
           + Translate("Please shut down any applications that may be using the COM Port, such as ActiveSync, "
                       "HotSync or TrueSync.");
}

// Empty text means that no cause on this computer is known, and it is what TellOpenFailure and
// CannotConnectCauseText test for. A successful open gives it too.
QString OpenFailureText(const TComPort& port)
{
    switch (port.lastOpenResult()) {
    case TComPort::OpenResult::Forbidden: return ForbiddenText(port);
    case TComPort::OpenResult::InUse: return InUseText();
    default: return {};
    }
}

// Already includes the refused case, so calling TellIfRefused as well would show that message
// twice.
bool TellOpenFailure(const TComPort& port, QWidget* owner)
{
    const QString text = OpenFailureText(port);
    if (text.isEmpty())
        return false;
    MessageDlgEx(text, MsgIcon::Warning, MsgButtons::OK, owner);
    return true;
}

QString CannotConnectCauseText(const TComPort& port)
{
    const QString text = OpenFailureText(port);
    // The constant holds the untranslated text, so it is translated here, while OpenFailureText
    // returns text already translated.
    return text.isEmpty() ? Translate(CannotConnectText) : text;
}

// Shows a message whatever the last open gave, even success, so call it only once the connection
// has failed.
void TellCannotConnect(const TComPort& port, QWidget* owner)
{
    MessageDlgEx(CannotConnectCauseText(port), MsgIcon::Warning, MsgButtons::OK, owner);
}

} // namespace PortPermission
