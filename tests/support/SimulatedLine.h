#pragma once

#include "platform/serial/ComPort.h"
#include "tests/support/VirtualClock.h"
#include "tools/vlsim/SimLogger.h"

#include <memory>
#include <vector>

// The simulated logger's time on the test's virtual clock.
class VirtualTimeSource final : public SimTimeSource {
public:
    explicit VirtualTimeSource(VirtualClock& clock) : m_clock(clock) {}
    std::uint64_t nowMs() override { return m_clock.elapsed(); }
    void wakeAt(std::uint64_t ms, std::function<void()> action) override;

private:
    VirtualClock& m_clock;
};

class SimulatedLineBackend;

// A simulated logger on an in-process line bound to a port number: TComPort opens it like a
// device. The line sees the port's speed and RTS/DTR (which choose the unit of a two-unit
// logger), garbles characters sent at the wrong speed with a framing error, and can refuse to
// open as a missing or busy port, or as a device this user may not open.
class SimulatedLine {
public:
    SimulatedLine(VirtualClock& clock, int loggerType, int comNumber = 1);
    SimulatedLine(VirtualClock& clock, const QByteArray& unitId, const QByteArray& unitId2 = {},
                  int comNumber = 1);
    ~SimulatedLine();
    SimulatedLine(const SimulatedLine&) = delete;
    SimulatedLine& operator=(const SimulatedLine&) = delete;

    SimLogger& logger() { return *m_logger; }
    int comNumber() const { return m_comNumber; }

    // How opening the port ends.
    ISerialBackend::OpenResult openResult = ISerialBackend::OpenResult::Ok;
    // Who may open the line's device, as its file would tell (named when opening is Forbidden):
    // by default a serial device as Debian makes it, root:dialout 0660.
    QString deviceGroup = QStringLiteral("dialout");
    long long deviceGid = 20;
    unsigned deviceMode = 0660;
    // A line without control lines (as a pseudo-terminal): setting RTS/DTR fails quietly.
    bool hasControlLines = true;

    bool isOpen() const { return m_open != nullptr; }
    int opens = 0;
    int hostBaud() const;
    // Every speed the port was set to, in order.
    QList<int> baudHistory;
    // What the port did to the line, in order: "write <bytes>", "drain", "baud <speed>".
    QStringList lineEvents;

    // Raises line-error bits on the open port now.
    void injectLineError(int bits);

private:
    friend class SimulatedLineBackend;
    void init(VirtualClock& clock, int comNumber);
    void deliver(const QByteArray& bytes, int baud, int lineError);

    std::unique_ptr<VirtualTimeSource> m_time;
    std::unique_ptr<SimLogger> m_logger;
    int m_comNumber = 1;
    SimulatedLineBackend* m_open = nullptr;
    std::vector<SimulatedLineBackend*> m_backends;  // every backend still alive
};
