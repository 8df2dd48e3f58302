#include "platform/serial/QtSerialBackend.h"

#include <QFileInfo>

#include <cerrno>

#include <grp.h>
#include <linux/serial.h>
#include <sys/stat.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {
constexpr int kOutputRoom = 8192;
// Long enough for a full output buffer at 9600 baud (8192 characters take 8.5 s).
constexpr int kDrainTimeoutMs = 10000;
}

QtSerialBackend::QtSerialBackend(QString devicePath) : m_path(std::move(devicePath))
{
    m_port.setPortName(m_path);
    QObject::connect(&m_port, &QSerialPort::readyRead, [this] {
        if (readyRead)
            readyRead();
    });
}

QtSerialBackend::~QtSerialBackend()
{
    close();
}

ISerialBackend::OpenResult QtSerialBackend::open(int baud)
{
    if (!QFileInfo::exists(m_path)) {
        m_error = QStringLiteral("No such port: %1").arg(m_path);
        return OpenResult::NoSuchPort;
    }
    m_port.setBaudRate(baud);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(QSerialPort::OneStop);
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    if (m_port.open(QIODevice::ReadWrite)) {
        m_error.clear();
        clearLineError();
        return OpenResult::Ok;
    }
    m_error = m_port.errorString();
    const auto error = m_port.error();
    m_port.clearError();
    if (error == QSerialPort::DeviceNotFoundError)
        return OpenResult::NoSuchPort;
    // QSerialPort reports a device held by another program (its lock file or an exclusive open)
    // as a permission error; a device we may open at all is then in use, not forbidden.
    if (error == QSerialPort::PermissionError || error == QSerialPort::OpenError) {
        const QByteArray native = QFile::encodeName(m_path);
        if (::access(native.constData(), R_OK | W_OK) == 0)
            return OpenResult::InUse;
        if (errno == EACCES)
            return OpenResult::Forbidden;
    }
    return OpenResult::Failed;
}

DeviceAccess QtSerialBackend::deviceAccess() const
{
    struct stat info {};
    if (::stat(QFile::encodeName(m_path).constData(), &info) != 0)
        return {};
    DeviceAccess access;
    access.gid = info.st_gid;
    access.mode = info.st_mode & 07777;
    const struct group* owner = ::getgrgid(info.st_gid);
    // A group id that the group database does not name stays nameless: no remedy may name it.
    access.group = owner ? QString::fromLocal8Bit(owner->gr_name) : QString();
    return access;
}

void QtSerialBackend::close()
{
    if (m_port.isOpen())
        m_port.close();
    m_port.clearError();
}

bool QtSerialBackend::setBaud(int baud)
{
    const bool ok = m_port.setBaudRate(baud);
    m_port.clearError();
    return ok;
}

bool QtSerialBackend::setRts(bool on)
{
    const bool ok = m_port.isOpen() && m_port.setRequestToSend(on);
    m_port.clearError();
    return ok;
}

bool QtSerialBackend::setDtr(bool on)
{
    const bool ok = m_port.isOpen() && m_port.setDataTerminalReady(on);
    m_port.clearError();
    return ok;
}

void QtSerialBackend::flushInput()
{
    if (!m_port.isOpen())
        return;
    m_port.clear(QSerialPort::Input);
    m_port.readAll();  // what QSerialPort had already buffered
    m_port.clearError();
}

void QtSerialBackend::flushOutput()
{
    if (!m_port.isOpen())
        return;
    m_port.clear(QSerialPort::Output);
    m_port.clearError();
}

bool QtSerialBackend::write(const QByteArray& bytes)
{
    if (!m_port.isOpen())
        return false;
    const bool ok = m_port.write(bytes) == bytes.size();
    m_port.flush();  // hand the characters to the driver now, not at the next event-loop turn
    return ok;
}

void QtSerialBackend::drainOutput()
{
    if (!m_port.isOpen())
        return;
    // First what QSerialPort still holds, then what the driver and the UART still hold.
    while (m_port.bytesToWrite() > 0 && m_port.waitForBytesWritten(kDrainTimeoutMs)) {
    }
    ::tcdrain(static_cast<int>(m_port.handle()));
    m_port.clearError();
}

qint64 QtSerialBackend::bytesAvailable() const
{
    return m_port.isOpen() ? m_port.bytesAvailable() : 0;
}

QByteArray QtSerialBackend::read(qint64 maxBytes)
{
    return m_port.isOpen() ? m_port.read(maxBytes) : QByteArray();
}

int QtSerialBackend::outputFree() const
{
    if (!m_port.isOpen())
        return 0;
    return static_cast<int>(std::max<qint64>(0, kOutputRoom - m_port.bytesToWrite()));
}

bool QtSerialBackend::readCounters(std::array<int, 4>& counts) const
{
    if (!m_port.isOpen())
        return false;
    serial_icounter_struct icount{};
    if (::ioctl(m_port.handle(), TIOCGICOUNT, &icount) != 0)
        return false;  // pseudo-terminals and some adaptors keep no counters
    counts = {icount.overrun + icount.buf_overrun, icount.parity, icount.frame, icount.brk};
    return true;
}

int QtSerialBackend::lineError()
{
    std::array<int, 4> now{};
    if (!readCounters(now))
        return 0;
    int bits = 0;
    if (now[0] != m_baseCounts[0]) bits |= LineErrorBits::Overrun;
    if (now[1] != m_baseCounts[1]) bits |= LineErrorBits::Parity;
    if (now[2] != m_baseCounts[2]) bits |= LineErrorBits::Framing;
    if (now[3] != m_baseCounts[3]) bits |= LineErrorBits::Break;
    return bits;
}

void QtSerialBackend::clearLineError()
{
    std::array<int, 4> now{};
    if (readCounters(now))
        m_baseCounts = now;
}
