#pragma once

#include "platform/serial/SerialBackend.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

class TComPort;

// The logic of the port tools: finding the port a logger is on, and the data-recovery exchange.
namespace PortTools {

// A port as the user knows it: its number and, when the number maps to a device, the device in
// parentheses ("5 (/dev/ttyUSB0)"), since on this system the device is the name people see.
QString PortDisplayName(int number);

inline constexpr int FirstPort = 1;
inline constexpr int LastPort = 99;

// A port that exists but that this user may not open: its device and who may open it.
struct RefusedPort {
    int number = 0;
    QString device;  // empty when the number maps to no device path (a simulated line)
    DeviceAccess access;
};

// What the scan of ports 1-99 found.
struct PortScan {
    QStringList lines;     // one "COM Port n (device) - Found" / "... - Exists but ..." per port
    QList<int> freePorts;  // ascending
    int busyPorts = 0;
    QList<RefusedPort> refusedPorts;  // ascending
    bool anyPort() const { return !freePorts.isEmpty() || busyPorts > 0 || !refusedPorts.isEmpty(); }
};

// The remedy of each refused port, translated: "COM Port n (device): " and the remedy for its
// device, one entry per remedy in port order; ports with the same remedy share their entry.
QStringList RefusedPortRemedies(const QList<RefusedPort>& ports);

// Tries every port number: a port that exists is opened and closed on `testPort` (after 200 ms
// with it closed); `progress` is told each number in turn.
PortScan ScanComPorts(TComPort& testPort, const std::function<void(int)>& progress = {});

enum class ProbeResult { Detected, InvalidSerialNumber, NotFound, OpenError, CommError };
// The status text of a probe, translated.
QString ProbeText(ProbeResult result);
// Opens port `number` on `testPort`, addresses the first unit and asks for a logger's identity
// with the short identity time-out; the port is closed again on every way out.
ProbeResult ProbeForLogger(TComPort& testPort, int number);

// --- Data recovery --------------------------------------------------------------------------

// What the recovery window shows, told by the flow as it runs.
class RecoveryView {
public:
    enum class Phase { Idle, ReadingIdentity, Writing, Verifying, Finished };
    virtual ~RecoveryView() = default;
    virtual void setPhase(Phase phase) = 0;
    virtual void setUnitText(const QString& text) = 0;
    virtual void setProgress(int percent, const QString& recoveredText) = 0;
    virtual void setButtons(bool start, bool exit) = 0;
};

// The fixed exchange with a logger whose data the program will not download: "1" for its
// identity, then "dD" and "1", each character 100 ms apart, after which the logger sends its whole
// memory; the flow counts what comes in 20-character packets (keeping nothing) until more than the
// memory's size has come, or 2 s pass without a packet. A pass that got less than the memory's
// size is told with its true count ("The logger stopped sending after N of M characters."), not
// as a success. A two-unit logger runs the exchange twice, once per unit. A port that does not
// open, or an identity that does not come whole within 10 s, ends the exchange with the message
// of a logger that cannot be reached (the port's own cause where it lies on this computer).
class DataRecoveryFlow {
public:
    DataRecoveryFlow(TComPort& port, RecoveryView& view);
    ~DataRecoveryFlow();

    // Runs the exchange to its end, pumping events; false when the window was closed (Cancel),
    // the port closed or a character could not be sent.
    bool Run();
    void Cancel() { m_cancelled = true; }
    bool Running() const { return m_running; }

    // What the flow found, for the window and the tests.
    QString UnitText() const { return m_unitText; }
    int ExpectedCount() const { return m_expected; }
    int ReceivedCount() const { return m_received; }
    bool TwoUnit() const { return m_twoUnit; }
    int Passes() const { return m_passes; }
    // The passes that ended before the expected count: (received, expected) each.
    QList<QPair<int, int>> ShortPasses() const { return m_shortPasses; }
    // Expected characters by the model character (the identity's third character).
    static int ExpectedFor(char model);
    static bool IsTwoUnitModel(char model);

private:
    bool runPass(bool firstPass);
    bool waitPacket(QByteArray& packet, int timeoutMs);
    bool sendPending();
    void showCount();

    TComPort& m_port;
    RecoveryView& m_view;
    QByteArray m_input;
    QString m_pending;
    std::uint32_t m_nextChar = 0;
    bool m_cancelled = false;
    bool m_running = false;
    bool m_sendFailed = false;
    QString m_unitText;
    char m_model = 0;
    int m_expected = 0;
    int m_received = 0;
    bool m_twoUnit = false;
    int m_passes = 0;
    QList<QPair<int, int>> m_shortPasses;
};

} // namespace PortTools
