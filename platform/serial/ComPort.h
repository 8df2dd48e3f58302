#pragma once

#include "platform/serial/SerialBackend.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class TComPort;

// Holds a port's data-available handler while it lives (see TComPort::takeOver); movable, not
// copyable. Outliving its port is harmless.
class TComPortLease {
public:
    TComPortLease() = default;
    TComPortLease(TComPortLease&& other) noexcept;
    TComPortLease& operator=(TComPortLease&& other) noexcept;
    TComPortLease(const TComPortLease&) = delete;
    TComPortLease& operator=(const TComPortLease&) = delete;
    ~TComPortLease() { release(); }
    void release();
    bool active() const { return !m_port.isNull(); }

private:
    friend class TComPort;
    TComPortLease(TComPort* port, int id);
    QPointer<TComPort> m_port;
    int m_id = 0;
};

// The program's serial port: a port number 1..99 that a small map turns into a device (or into a
// simulated logger), the line settings, the buffers, the control lines and one data-available
// handler on the UI thread. The handler normally belongs to the port's owner (the default
// handler); an operation that talks to a logger takes it over with takeOver() and gives it back
// when the returned lease ends, on every way out.
class TComPort final : public QObject {
    Q_OBJECT
public:
    using OpenResult = ISerialBackend::OpenResult;
    // Count: characters waiting, at most the input buffer size.
    using TriggerAvail = std::function<void(TComPort& port, int count)>;
    using BackendFactory = std::function<std::unique_ptr<ISerialBackend>()>;
    enum class Availability { Missing, Free, InUse, Forbidden };

    using Lease = TComPortLease;

    explicit TComPort(QObject* parent = nullptr);
    ~TComPort() override;

    int ComNumber() const { return m_comNumber; }
    void setComNumber(int number);  // closes the port when it changes
    int Baud() const { return m_baud; }
    void setBaud(int baud);
    int InSize() const { return m_inSize; }
    void setInSize(int size) { m_inSize = size > 0 ? size : 8192; }

    OpenResult open();
    void close();
    bool isOpen() const { return m_backend != nullptr; }
    QString errorString() const { return m_error; }
    // How the last open() ended, and, when it was Forbidden, who may open the device.
    OpenResult lastOpenResult() const { return m_lastOpen; }
    const DeviceAccess& deviceAccess() const { return m_deviceAccess; }
    // The primary group of the user running the program.
    static long long userPrimaryGroup();

    // The requested states are kept even where the line has no such control line.
    bool Rts() const { return m_rts; }
    bool Dtr() const { return m_dtr; }
    void setRts(bool on);
    void setDtr(bool on);

    void flushIn();
    void flushOut();
    bool putChar(char ch);
    bool putBlock(const QByteArray& bytes);
    int charsAvailable() const;
    bool getChar(char& ch);
    QByteArray getBlock(int maxCount);
    int outBuffFree() const;
    // Line-error bits (LineErrorBits) seen since the last clearLineError(); 0 when none.
    int lineError();
    void clearLineError();

    void setDefaultHandler(TriggerAvail handler) { m_defaultHandler = std::move(handler); }
    [[nodiscard]] Lease takeOver(TriggerAvail handler);
    bool isTakenOver() const { return !m_leases.empty(); }

    // The port map. A binding wins over the device that the program's settings give the number
    // (the reader below), which wins over the system's serial devices in their stable order (COM1
    // the first of them).
    using DeviceSettingReader = std::function<QString(int number)>;
    static void setDeviceSettingReader(DeviceSettingReader reader);
    static DeviceSettingReader currentDeviceSettingReader();
    static void bindDevice(int number, const QString& devicePath);
    static void bindBackend(int number, BackendFactory factory);
    static void unbind(int number);
    static QString devicePath(int number);
    static QStringList systemDevices();
    static Availability availability(int number);

private:
    friend class TComPortLease;
    struct Entry {
        int id;
        TriggerAvail handler;
    };
    void releaseLease(int id);
    void dataArrived();
    void dispatch();
    static std::unique_ptr<ISerialBackend> makeBackend(int number);

    int m_comNumber = 1;
    int m_baud = 9600;
    int m_inSize = 8192;
    bool m_rts = true;
    bool m_dtr = false;
    QString m_error;
    OpenResult m_lastOpen = OpenResult::Ok;
    DeviceAccess m_deviceAccess;
    std::unique_ptr<ISerialBackend> m_backend;
    TriggerAvail m_defaultHandler;
    std::vector<Entry> m_leases;
    int m_nextLeaseId = 1;
    bool m_dispatchPosted = false;
    bool m_dispatching = false;
    bool m_missedDispatch = false;
};
