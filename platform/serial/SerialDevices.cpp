/*
 * Turns Qt's serial port list into device records, filtered and sorted for listing, and formats
 * one record as a line of text. The listing and the single-path lookup both build their records
 * through fromInfo, but the lookup searches the unfiltered list, so a node dropped from the
 * listing can still be described. Nothing is cached: each call queries the system again, and two
 * calls can differ when a device is plugged in between.
 */
#include "platform/serial/SerialDevices.h"

#include <QFile>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <algorithm>
#include <tuple>

namespace {

int deviceRank(const QString& name)
{
    if (name.startsWith(QLatin1String("ttyS"))) return 0;
    if (name.startsWith(QLatin1String("ttyUSB"))) return 1;
    if (name.startsWith(QLatin1String("ttyACM"))) return 2;
    return 3;
}

// Compares as a number so that ttyUSB2 sorts before ttyUSB10. A name without final digits gives -1
// and sorts ahead of number 0 in its rank.
int trailingNumber(const QString& name)
{
    int start = name.size();
    while (start > 0 && name.at(start - 1).isDigit())
        --start;
    return start < name.size() ? name.mid(start).toInt() : -1;
}

TSerialDeviceInfo fromInfo(const QSerialPortInfo& info)
{
    TSerialDeviceInfo d;
    d.path = info.systemLocation();
    d.description = info.description().trimmed();
    d.manufacturer = info.manufacturer().trimmed();
    d.serialNumber = info.serialNumber().trimmed();
    d.present = QFileInfo::exists(d.path);
    return d;
}

} // namespace

bool IsPhantomSerialNode(const QString& name, const QString& sysfsRoot)
{
    if (!name.startsWith(QLatin1String("ttyS")))
        return false;
    // The serial core reports the UART type of each line; 0 means no UART was found.
    QFile type(sysfsRoot + QLatin1Char('/') + name + QStringLiteral("/type"));
    // Without a readable type file there is no evidence against the node, so it stays listed.
    if (!type.open(QIODevice::ReadOnly))
        return false;
    bool ok = false;
    const int value = type.readAll().trimmed().toInt(&ok);
    // toInt also returns 0 for text that is not a number, so ok keeps an empty or odd file from
    // counting as type 0.
    return ok && value == 0;
}

QList<TSerialDeviceInfo> ListSerialDevices()
{
    QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    ports.erase(std::remove_if(ports.begin(), ports.end(),
                               [](const QSerialPortInfo& p) { return IsPhantomSerialNode(p.portName()); }),
                ports.end());
    std::sort(ports.begin(), ports.end(), [](const QSerialPortInfo& a, const QSerialPortInfo& b) {
        // The name breaks ties: rfcomm0 and ttyAMA0 both give (3, 0), and std::sort alone promises
        // no order for equals.
        const auto ka = std::make_tuple(deviceRank(a.portName()), trailingNumber(a.portName()), a.portName());
        const auto kb = std::make_tuple(deviceRank(b.portName()), trailingNumber(b.portName()), b.portName());
        return ka < kb;
    });
    QList<TSerialDeviceInfo> devices;
    for (const QSerialPortInfo& info : ports)
        devices << fromInfo(info);
    return devices;
}

TSerialDeviceInfo DescribeSerialDevice(const QString& path)
{
    if (path.isEmpty())
        return {};
    // Resolves links, so an alias of a device node finds its port. The result is empty for a
    // missing path, which must not match a port whose own node is gone.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        if (info.systemLocation() == path
            || (!canonical.isEmpty() && QFileInfo(info.systemLocation()).canonicalFilePath() == canonical)) {
            TSerialDeviceInfo d = fromInfo(info);
            // Keeps the caller's spelling, such as a link, instead of the node it resolves to.
            d.path = path;
            return d;
        }
    }
    TSerialDeviceInfo d;
    d.path = path;
    d.present = QFileInfo::exists(path);
    return d;
}

QString SerialDeviceSummary(const TSerialDeviceInfo& info)
{
    if (info.path.isEmpty())
        return QStringLiteral("no device");
    QString text = info.path;
    if (!info.present)
        return text + QStringLiteral(": not present");
    QStringList details;
    if (!info.manufacturer.isEmpty())
        details << info.manufacturer;
    if (!info.serialNumber.isEmpty())
        details << QStringLiteral("serial number ") + info.serialNumber;
    if (!info.description.isEmpty())
        text += QStringLiteral(": ") + info.description;
    // Empty parts leave no stray punctuation: with only a manufacturer the line reads
    // "/dev/ttyUSB0 (FTDI)".
    if (!details.isEmpty())
        text += QStringLiteral(" (") + details.join(QStringLiteral(", ")) + QLatin1Char(')');
    return text;
}
