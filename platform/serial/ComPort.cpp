/*
 * Gives numbered COM ports on top of exchangeable serial backends. A number is resolved to a
 * backend through program-wide bindings, then a configured device, then the position in the
 * system's device list; opening keeps that backend, and its presence is what marks the port as
 * open. Incoming data posts a dispatch to the event loop, which calls the handler of the newest
 * lease or else the default one. Baud rate and line states are remembered while closed and applied
 * on opening.
 */
#include "platform/serial/ComPort.h"

#include "platform/serial/QtSerialBackend.h"
#include "platform/serial/SerialDevices.h"

#include <QMetaObject>
#include <QTimer>
#include <algorithm>
#include <map>

#include <unistd.h>

namespace {

// Holds either a device path or a factory; the bind functions fill one and leave the other empty.
struct Binding {
    QString path;
    TComPort::BackendFactory factory;
};

std::map<int, Binding>& bindings()
{
    static std::map<int, Binding> map;
    return map;
}

TComPort::DeviceSettingReader& deviceSettingReader()
{
    static TComPort::DeviceSettingReader reader;
    return reader;
}

QString configuredDevice(int number)
{
    const auto& reader = deviceSettingReader();
    // Trimmed, so a setting of nothing but blanks counts as not configured and the search goes on
    // to the system's devices.
    return reader ? reader(number).trimmed() : QString();
}

} // namespace

TComPortLease::TComPortLease(TComPort* port, int id) : m_port(port), m_id(id) {}

TComPortLease::TComPortLease(TComPortLease&& other) noexcept : m_port(other.m_port), m_id(other.m_id)
{
    // The source forgets the port, so that one lease is not given back twice.
    other.m_port = nullptr;
}

TComPortLease& TComPortLease::operator=(TComPortLease&& other) noexcept
{
    if (this != &other) {
        // The lease held so far is given back first; its handler would otherwise stay registered
        // with nobody left to remove it. Assigning a lease to itself must skip this, or it would
        // end its own claim.
        release();
        m_port = other.m_port;
        m_id = other.m_id;
        other.m_port = nullptr;
    }
    return *this;
}

void TComPortLease::release()
{
    if (m_port)
        m_port->releaseLease(m_id);
    // Makes a second release do nothing.
    m_port = nullptr;
}

TComPort::TComPort(QObject* parent) : QObject(parent) {}

TComPort::~TComPort()
{
    close();
}

// A real change closes the port and leaves it closed until open is called; setting the same number
// again does not disturb an open port.
void TComPort::setComNumber(int number)
{
    if (number == m_comNumber)
        return;
    close();
    m_comNumber = number;
}

void TComPort::setBaud(int baud)
{
    const bool changes = baud != m_baud;
    m_baud = baud;
    if (!m_backend)
        return;
    // A character still on its way would leave at the new speed and reach the logger garbled.
    if (changes)
        m_backend->drainOutput();
    m_backend->setBaud(baud);
}

TComPort::OpenResult TComPort::open()
{
    if (m_backend)
        return m_lastOpen = OpenResult::Ok;
    // Cleared on each new attempt, so that details of an earlier refusal are not taken for the
    // current one.
    m_deviceAccess = {};
    auto backend = makeBackend(m_comNumber);
    if (!backend) {
        m_error = QStringLiteral("COM%1 does not exist").arg(m_comNumber);
        return m_lastOpen = OpenResult::NoSuchPort;
    }
    // The backend stays local until it has opened. After a failure the port still counts as
    // closed, and the error text and result remain for the caller to read.
    const OpenResult result = backend->open(m_baud);
    m_error = backend->errorString();
    m_lastOpen = result;
    if (result == OpenResult::Forbidden)
        m_deviceAccess = backend->deviceAccess();
    if (result != OpenResult::Ok)
        return result;
    m_backend = std::move(backend);
    m_backend->readyRead = [this] { dataArrived(); };
    // The line states set earlier, perhaps while the port was closed, are applied now.
    m_backend->setRts(m_rts);
    m_backend->setDtr(m_dtr);
    return OpenResult::Ok;
}

long long TComPort::userPrimaryGroup()
{
    return ::getgid();
}

void TComPort::close()
{
    if (!m_backend)
        return;
    // The callback is removed first, so that nothing the backend reports while closing reaches
    // this port. A dispatch already posted finds no backend and returns.
    m_backend->readyRead = nullptr;
    m_backend->close();
    m_backend.reset();
}

void TComPort::setRts(bool on)
{
    m_rts = on;
    if (m_backend)
        m_backend->setRts(on);
}

void TComPort::setDtr(bool on)
{
    m_dtr = on;
    if (m_backend)
        m_backend->setDtr(on);
}

void TComPort::flushIn()
{
    if (m_backend)
        m_backend->flushInput();
}

void TComPort::flushOut()
{
    if (m_backend)
        m_backend->flushOutput();
}

bool TComPort::putChar(char ch)
{
    return putBlock(QByteArray(1, ch));
}

// False when the port is closed, as well as when the backend refuses the bytes.
bool TComPort::putBlock(const QByteArray& bytes)
{
    return m_backend && m_backend->write(bytes);
}

int TComPort::charsAvailable() const
{
    return m_backend ? static_cast<int>(m_backend->bytesAvailable()) : 0;
}

// When nothing is waiting, or the port is closed, the result is false and the caller's character
// keeps its value.
bool TComPort::getChar(char& ch)
{
    const QByteArray one = getBlock(1);
    if (one.isEmpty())
        return false;
    ch = one.at(0);
    return true;
}

QByteArray TComPort::getBlock(int maxCount)
{
    return m_backend && maxCount > 0 ? m_backend->read(maxCount) : QByteArray();
}

int TComPort::outBuffFree() const
{
    return m_backend ? m_backend->outputFree() : 0;
}

int TComPort::lineError()
{
    return m_backend ? m_backend->lineError() : 0;
}

void TComPort::clearLineError()
{
    if (m_backend)
        m_backend->clearLineError();
}

// Puts a handler on top of the earlier ones, which get no data until it is released. The id
// identifies the entry, so leases may end in any order: if A and then B take over and A is
// released first, B goes on receiving, and after B the default handler does.
TComPort::Lease TComPort::takeOver(TriggerAvail handler)
{
    const int id = m_nextLeaseId++;
    m_leases.push_back({id, std::move(handler)});
    return Lease(this, id);
}

void TComPort::releaseLease(int id)
{
    m_leases.erase(std::remove_if(m_leases.begin(), m_leases.end(),
                                  [id](const Entry& e) { return e.id == id; }),
                   m_leases.end());
}

void TComPort::dataArrived()
{
    // Several notices before the next dispatch share one posted call, which looks at all the bytes
    // waiting by then.
    if (m_dispatchPosted)
        return;
    m_dispatchPosted = true;
    QMetaObject::invokeMethod(this, [this] { dispatch(); }, Qt::QueuedConnection);
}

// Runs the current handler from the event loop, never inside another handler. Input that the
// handler leaves waiting raises the event again, as a port does while its buffer is not empty.
void TComPort::dispatch()
{
    // Cleared before the handler runs, so that data arriving during it can post the next dispatch.
    m_dispatchPosted = false;
    if (!m_backend)
        return;
    // Reached when a handler runs an event loop of its own. The call is noted rather than nested,
    // and made up for once the outer handler returns.
    if (m_dispatching) {
        m_missedDispatch = true;
        return;
    }
    const int before = charsAvailable();
    // The handler is told of at most m_inSize bytes at a time, even if more are waiting.
    const int count = std::min(before, m_inSize);
    if (count <= 0)
        return;
    // Copy: the handler may take the port over or give it back while it runs.
    TriggerAvail handler = m_leases.empty() ? m_defaultHandler : m_leases.back().handler;
    m_dispatching = true;
    m_missedDispatch = false;
    // With no handler, or an empty one in the newest lease, the bytes are read and dropped so that
    // they do not pile up.
    if (handler)
        handler(*this, count);
    else
        getBlock(count);
    m_dispatching = false;
    const int after = charsAvailable();
    // Repeats only if the handler made headway or a dispatch was missed. With 100 bytes waiting
    // and 40 read, 60 remain and it is called again; if it reads nothing, repeating at once would
    // keep the event loop busy for no gain.
    if (after > 0 && (after < before || m_missedDispatch))
        dataArrived();
}

void TComPort::bindDevice(int number, const QString& devicePath)
{
    // Replaces any earlier binding of the number, a factory included. A port that is already open
    // keeps its backend until it is opened anew.
    bindings()[number] = Binding{devicePath, {}};
}

void TComPort::bindBackend(int number, BackendFactory factory)
{
    bindings()[number] = Binding{{}, std::move(factory)};
}

void TComPort::unbind(int number)
{
    bindings().erase(number);
}

QStringList TComPort::systemDevices()
{
    QStringList paths;
    for (const TSerialDeviceInfo& info : ListSerialDevices())
        paths << info.path;
    return paths;
}

void TComPort::setDeviceSettingReader(DeviceSettingReader reader)
{
    deviceSettingReader() = std::move(reader);
}

TComPort::DeviceSettingReader TComPort::currentDeviceSettingReader()
{
    return deviceSettingReader();
}

// The first source that knows the number wins. A binding ends the search even when its path is
// empty, as it is for a number bound to a factory.
QString TComPort::devicePath(int number)
{
    if (number < 1 || number > 99)
        return {};
    const auto it = bindings().find(number);
    if (it != bindings().end())
        return it->second.path;
    const QString configured = configuredDevice(number);
    if (!configured.isEmpty())
        return configured;
    const QStringList system = systemDevices();
    // Numbers count from 1: with three devices, number 2 is the second in the list and number 5
    // gives an empty path. The position can shift when devices come or go, while a binding or a
    // setting stays put.
    return number <= system.size() ? system.at(number - 1) : QString();
}

std::unique_ptr<ISerialBackend> TComPort::makeBackend(int number)
{
    const auto it = bindings().find(number);
    // Factories are asked before the path is looked up, so the limit of 1 to 99 does not apply to
    // them.
    if (it != bindings().end() && it->second.factory)
        return it->second.factory();
    const QString path = devicePath(number);
    if (path.isEmpty())
        return nullptr;
    return std::make_unique<QtSerialBackend>(path);
}

// Finds the answer by really opening the device and closing it again, so the call is not passive.
// Results other than free, in use or forbidden are reported as missing.
TComPort::Availability TComPort::availability(int number)
{
    auto backend = makeBackend(number);
    if (!backend)
        return Availability::Missing;
    switch (backend->open(9600)) {
    case OpenResult::Ok:
        backend->close();
        return Availability::Free;
    case OpenResult::InUse:
        return Availability::InUse;
    case OpenResult::Forbidden:
        return Availability::Forbidden;
    default:
        return Availability::Missing;
    }
}
