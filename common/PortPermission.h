#pragma once

#include "common/Translation.h"
#include "platform/serial/SerialBackend.h"

#include <QString>

class QWidget;
class TComPort;

// What a user is told when a serial device cannot be opened for a cause on this computer: another
// program holds it, or the system will not let this user open it. For the latter, which port and
// the remedy that would open it: membership of the device's group (then a new login, since a
// running session keeps the groups it started with) is offered only where that group opens the
// device and joining it is safe; otherwise the administrator must grant the user the device itself.
namespace PortPermission {

// Whether membership of the device's group is the remedy: the group has a name (`group` empty:
// the group database names no group of that id, so no command could join it), it may read and
// write the device (g+rw), it is not root's group (gid 0: membership would give the user every
// file of that group) and it is not the user's primary group (the user belongs to it already, and
// is still refused).
bool GroupRemedyApplies(const QString& group, long long gid, unsigned mode, long long primaryGid);

// The remedy paragraph, translated: membership of `group` where that applies, else that the
// device gives no group access the user may be given and the administrator must grant it.
QString RemedyText(const QString& group, long long gid, unsigned mode, long long primaryGid);
// The same for the user running the program.
QString RemedyText(const DeviceAccess& access);

// "You may not use COM Port 3 (/dev/ttyS2): ..." and the remedy for the device, translated; two
// paragraphs apart.
QString ForbiddenText(int number, const DeviceAccess& access);
// The same for the port's last open, which was refused for want of permission.
QString ForbiddenText(const TComPort& port);

// When the port's last open was refused for want of permission, tells the user so with the remedy
// and returns true; otherwise shows nothing and returns false. The operations that end there call
// it in place of their connection or hardware advice, which would send the user the wrong way.
bool TellIfRefused(const TComPort& port, QWidget* owner);

// "Unable to communicate with the Logger - the COM Port is in use." and the advice to shut down
// the program holding it, translated.
QString InUseText();
// Why the port's last open failed where the cause is known and lies on this computer, not in the
// logger or its cable: ForbiddenText for a port this user may not open, InUseText for a port
// another program holds; empty for any other outcome.
QString OpenFailureText(const TComPort& port);
// Tells OpenFailureText when there is one and returns true; otherwise shows nothing and returns
// false. A logger command whose connection failed calls it in place of its connection or hardware
// advice, so that the one cause is told once.
bool TellOpenFailure(const TComPort& port, QWidget* owner);

// The warning of a logger tool that reached no logger on the port: the device does not exist,
// opening it failed with an I/O error, or nothing answered.
inline constexpr const char* CannotConnectText =
    TEXT_NOOP("Cannot connect to Logger.  Check connections.  Please also ensure that you are not running any PDA or Mobile "
    "Phone synchronisation software such as ActiveSync, HotSync or TrueSync.");
// OpenFailureText where the port's last open failed for a cause on this computer; otherwise
// (no such device, an I/O error, or an open that succeeded but nothing answered) the connection
// message CannotConnectText, translated.
QString CannotConnectCauseText(const TComPort& port);
// Tells CannotConnectCauseText: the one message of a logger tool that could not connect, so that
// every tool names each cause as the others do.
void TellCannotConnect(const TComPort& port, QWidget* owner);

} // namespace PortPermission
