#pragma once

#include <QList>
#include <QString>

// The serial devices of the system as the port map numbers them, with what the system says of
// each, so that a user can tell a USB adapter from a built-in port without reading files.
struct TSerialDeviceInfo {
    QString path;          // /dev/ttyUSB0
    QString description;   // as the driver or the USB descriptor names it; may be empty
    QString manufacturer;
    QString serialNumber;
    bool present = false;  // the device exists now
};

// The devices present, in the port map's stable order: ttyS, then ttyUSB, then ttyACM, then any
// other, each by its number. Built-in serial nodes that the kernel made without hardware behind
// them are left out, so they take no port numbers ahead of a real adapter.
QList<TSerialDeviceInfo> ListSerialDevices();
// What the system says of one device path (a pseudo-terminal or a vanished device included).
TSerialDeviceInfo DescribeSerialDevice(const QString& path);
// One line for the user: "/dev/ttyUSB0: FT232R USB UART (FTDI, serial number A10KXYZ)"; without a
// path "no device".
QString SerialDeviceSummary(const TSerialDeviceInfo& info);
// True for a ttyS node whose UART type the kernel reports as unknown (no hardware). `sysfsRoot`
// stands for /sys/class/tty in tests.
bool IsPhantomSerialNode(const QString& name, const QString& sysfsRoot = QStringLiteral("/sys/class/tty"));
