/*
 * Joins a pseudo-terminal to a SimLogger. Bytes arriving on the master descriptor wake a read
 * notifier and go to the logger. Its replies come back through the sink into an outgoing buffer,
 * which is emptied as far as the kernel takes it, and the rest follows when a write notifier
 * fires. The server has to be opened, or given a descriptor, before the logger sends anything,
 * because the write path uses both. The logger must outlive the server, whose destructor clears
 * the sink.
 */
#include "tools/vlsim/PtyServer.h"

#include <QElapsedTimer>
#include <QSocketNotifier>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The B constants are codes that need not equal the speed. A speed not listed gives 0, and
// writeMaster() then leaves the characters as they are.
int speedOf(speed_t s)
{
    switch (s) {
    case B1200: return 1200;
    case B2400: return 2400;
    case B4800: return 4800;
    case B9600: return 9600;
    case B19200: return 19200;
    case B38400: return 38400;
    case B57600: return 57600;
    case B115200: return 115200;
    default: return 0;
    }
}

} // namespace

PtyServer::PtyServer(SimLogger& logger, QObject* parent) : QObject(parent), m_logger(logger)
{
    m_logger.sink = [this](const QByteArray& bytes, int baud, int) { writeMaster(bytes, baud); };
}

PtyServer::~PtyServer()
{
    m_logger.sink = nullptr;
    // The notifiers go before the descriptors they watch are closed.
    delete m_notifier;
    delete m_writeNotifier;
    if (m_slaveHold >= 0)
        ::close(m_slaveHold);
    if (m_master >= 0)
        ::close(m_master);
}

bool PtyServer::open()
{
    const int fd = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (fd < 0 || ::grantpt(fd) != 0 || ::unlockpt(fd) != 0) {
        // errno is read before close(), which may change it.
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    return adopt(fd);
}

bool PtyServer::adopt(int masterFd)
{
    m_master = masterFd;
    const char* name = ::ptsname(m_master);
    if (!name) {
        m_error = QStringLiteral("no slave device");
        return false;
    }
    m_slavePath = QString::fromLocal8Bit(name);
    m_slaveHold = ::open(name, O_RDWR | O_NOCTTY);
    // Raw mode keeps the line discipline off the bytes: dumps end in character 4, which means end
    // of input in line mode, and echo would return the replies to the logger as commands.
    termios tio{};
    if (::tcgetattr(m_master, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::cfsetspeed(&tio, B9600);
        ::tcsetattr(m_master, TCSANOW, &tio);
    }
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    m_notifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] { readMaster(); });
    m_writeNotifier = new QSocketNotifier(m_master, QSocketNotifier::Write, this);
    // A terminal with room counts as writable all the time, so left on, this notifier would fire
    // on each turn of the event loop.
    m_writeNotifier->setEnabled(false);
    connect(m_writeNotifier, &QSocketNotifier::activated, this, [this] { flushOutgoing(); });
    return true;
}

void PtyServer::setUnit(int unit)
{
    m_logger.setControlLines(unit == 0, unit != 0);
}

void PtyServer::readMaster()
{
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n > 0) {
            const QByteArray bytes(buffer, static_cast<int>(n));
            if (log)
                log(QStringLiteral("<- %1").arg(QString::fromLatin1(bytes.toHex(' '))));
            m_logger.hostWrite(bytes);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        return;
    }
}

int PtyServer::slaveQueued() const
{
    int n = 0;
    if (m_slaveHold < 0 || ::ioctl(m_slaveHold, FIONREAD, &n) != 0)
        return 0;
    return n;
}

void PtyServer::waitUntilQueued(int count)
{
    // This is real time, so the limit holds also when the logger runs on a virtual clock. The
    // event loop stands still meanwhile.
    QElapsedTimer waited;
    waited.start();
    while (slaveQueued() < count && waited.elapsed() < 200)
        ::usleep(50);
}

int PtyServer::slaveBaud() const
{
    termios tio{};
    if (::tcgetattr(m_master, &tio) != 0)
        return 0;
    return speedOf(::cfgetispeed(&tio));
}

void PtyServer::writeMaster(const QByteArray& bytes, int baud)
{
    QByteArray out = bytes;
    const int slave = slaveBaud();
    if (m_checkSpeed && slave != 0 && slave != baud) {
        out.fill('\xFF');  // what a receiver set to the wrong speed makes of it
        if (log)
            log(QStringLiteral("speed mismatch: sent at %1, port at %2").arg(baud).arg(slave));
    }
    // Taken before the write: with 30 characters still unread, a reply of 20 ends the wait at 50.
    // A remainder in m_outgoing rules the wait out, since it is sent from the event loop, which
    // the wait would block.
    const int queuedBefore = slaveQueued();
    m_outgoing += out;
    flushOutgoing();
    if (m_waitForDelivery && m_outgoing.isEmpty())
        waitUntilQueued(queuedBefore + static_cast<int>(out.size()));
}

void PtyServer::flushOutgoing()
{
    while (!m_outgoing.isEmpty()) {
        const ssize_t n = ::write(m_master, m_outgoing.constData(), static_cast<size_t>(m_outgoing.size()));
        if (n > 0) {
            m_outgoing.remove(0, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break;  // the slave's queue is full: go on when it has room
    }
    m_writeNotifier->setEnabled(!m_outgoing.isEmpty());
}
