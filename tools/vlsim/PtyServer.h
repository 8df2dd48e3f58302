#pragma once

#include "tools/vlsim/SimLogger.h"

#include <QObject>
#include <QString>

class QSocketNotifier;

// Serves a simulated logger on the master side of a pseudo-terminal: what the program writes to
// the slave device reaches the logger, the logger's replies go back at their wire speed. A pty
// carries no control lines, so the unit of a two-unit logger is chosen with setUnit().
class PtyServer final : public QObject {
    Q_OBJECT
public:
    explicit PtyServer(SimLogger& logger, QObject* parent = nullptr);
    ~PtyServer() override;

    // Opens a new pseudo-terminal; false with errorString() on failure.
    bool open();
    // Serves an already opened master descriptor (taken over: closed by this object).
    bool adopt(int masterFd);
    QString slavePath() const { return m_slavePath; }
    QString errorString() const { return m_error; }

    void setUnit(int unit);
    // When set, characters sent at a speed other than the one the slave is set to arrive
    // garbled, as on a wire.
    void setCheckSpeed(bool on) { m_checkSpeed = on; }
    // When set, every write waits (up to 200 ms) until the characters are readable on the slave
    // side, so that a test on a virtual clock never lets a time-out run while characters are
    // still inside the kernel.
    void setWaitForDelivery(bool on) { m_waitForDelivery = on; }
    std::function<void(const QString&)> log;

private:
    void readMaster();
    void writeMaster(const QByteArray& bytes, int baud);
    void flushOutgoing();
    int slaveBaud() const;
    int slaveQueued() const;
    void waitUntilQueued(int count);

    SimLogger& m_logger;
    int m_master = -1;
    int m_slaveHold = -1;  // keeps the slave open so the master never sees a hang-up
    QString m_slavePath;
    QString m_error;
    QSocketNotifier* m_notifier = nullptr;
    QSocketNotifier* m_writeNotifier = nullptr;
    QByteArray m_outgoing;
    bool m_checkSpeed = true;
    bool m_waitForDelivery = false;
};
