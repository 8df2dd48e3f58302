#pragma once

#include <QString>

class TComPort;

// What a user is told when the system will not let them open a serial device: which port, and
// the remedy (membership of the group that owns the device, then a new login, since a running
// session keeps the groups it started with).
namespace PortPermission {

// "COM Port 3 (/dev/ttyS2): ..." and the remedy for the group `group` (when empty: "dialout",
// the group of serial devices on Debian), translated; two paragraphs apart.
QString ForbiddenText(int number, const QString& group);
// The same for the port's last open, which was refused for want of permission.
QString ForbiddenText(const TComPort& port);
// The remedy paragraph alone, for a list of such ports.
QString RemedyText(const QString& group);

} // namespace PortPermission
