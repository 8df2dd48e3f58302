#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// Line-error bits as the port reports them (0: no error).
namespace LineErrorBits {
constexpr int Overrun = 1, Parity = 2, Framing = 4, Break = 8;
}

// Who may open a serial device, as its file tells (stat): the group that owns it, by name (empty
// when the group database has no name for its id) and by id, and its permission bits (0660: owner
// and group may read and write). gid -1: not known.
struct DeviceAccess {
    QString group;
    long long gid = -1;
    unsigned mode = 0;
};

// What TComPort needs of one physical or simulated serial line. A backend lives only while the
// port is open; it tells its owner about new input through `readyRead`, on the UI thread.
class ISerialBackend {
public:
    // Forbidden: the device is there, but this user may not open it (its mode and group).
    enum class OpenResult { Ok, NoSuchPort, InUse, Forbidden, Failed };

    virtual ~ISerialBackend() = default;

    virtual OpenResult open(int baud) = 0;
    virtual QString errorString() const = 0;
    // Who may open the device; unknown (gid -1) when its file cannot be looked at.
    virtual DeviceAccess deviceAccess() const { return {}; }
    virtual void close() = 0;
    virtual bool setBaud(int baud) = 0;
    // False when the line has no such control line (a pseudo-terminal); never an error.
    virtual bool setRts(bool on) = 0;
    virtual bool setDtr(bool on) = 0;
    virtual void flushInput() = 0;
    virtual void flushOutput() = 0;
    virtual bool write(const QByteArray& bytes) = 0;
    // Returns once every character written so far has left the line, so that a speed change
    // that follows cannot catch the last of them.
    virtual void drainOutput() {}
    virtual qint64 bytesAvailable() const = 0;
    virtual QByteArray read(qint64 maxBytes) = 0;
    virtual int outputFree() const = 0;
    // Line-error bits seen since the last call to clearLineError().
    virtual int lineError() = 0;
    virtual void clearLineError() = 0;

    std::function<void()> readyRead;
};
