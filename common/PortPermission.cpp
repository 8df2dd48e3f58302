#include "common/PortPermission.h"

#include "common/Translation.h"
#include "platform/serial/ComPort.h"

namespace PortPermission {

namespace {

QString portName(int number)
{
    const QString device = TComPort::devicePath(number);
    return device.isEmpty() ? QString::number(number) : QStringLiteral("%1 (%2)").arg(number).arg(device);
}

} // namespace

QString RemedyText(const QString& group)
{
    const QString name = group.isEmpty() ? QStringLiteral("dialout") : group;
    return Translate("The device belongs to the group \"%1\". Ask the administrator of this computer to make your "
                     "user a member of that group (for example with the command: sudo usermod -a -G %1 $USER), "
                     "then log out and log in again.")
        .arg(name);
}

QString ForbiddenText(int number, const QString& group)
{
    return Translate("You may not use COM Port %1: your user has no permission to open its device.").arg(portName(number))
           + QStringLiteral("\n\n") + RemedyText(group);
}

QString ForbiddenText(const TComPort& port)
{
    return ForbiddenText(port.ComNumber(), port.deviceGroup());
}

} // namespace PortPermission
