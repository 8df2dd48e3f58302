#include "operations/PortTools.h"

#include "common/AppContext.h"
#include "common/Messages.h"
#include "common/PortPermission.h"
#include "common/Translation.h"
#include "common/Utility.h"
#include "logger/ValidateUnitID.h"
#include "logger/Varilogger.h"
#include "operations/OperationSteps.h"
#include "operations/ReadLoggerFlow.h"
#include "platform/serial/ComPort.h"

namespace PortTools {

namespace {

QString T(const char* text)
{
    return Translate(text);
}

IClock& clock()
{
    AppContext& context = AppContext::current();
    return context.clock ? *context.clock : AppContext::systemClock();
}

constexpr int kPacketLength = 20;
constexpr int kCharInterval = 100;
constexpr int kSilenceTimeout = 2000;
// As long as any connection waits for a logger's identity.
constexpr int kIdentityTimeout = 10000;

// A logger that cannot be reached: the port's own cause where it lies on this computer (another
// program holds the port, or this user may not open it), else the advice every logger command
// gives when no logger answers.
void tellCannotConnect(const TComPort& port)
{
    PortPermission::TellCannotConnect(port, AppContext::current().mainWindow);
}

} // namespace

QString PortDisplayName(int number)
{
    const QString device = TComPort::devicePath(number);
    return device.isEmpty() ? QString::number(number)
                            : QStringLiteral("%1 (%2)").arg(number).arg(device);
}

PortScan ScanComPorts(TComPort& testPort, const std::function<void(int)>& progress)
{
    PortScan scan;
    for (int n = FirstPort; n <= LastPort; ++n) {
        if (progress)
            progress(n);
        if (TComPort::availability(n) == TComPort::Availability::Missing)
            continue;
        testPort.close();
        Delay(200);
        testPort.setComNumber(n);
        const TComPort::OpenResult opened = testPort.open();
        const DeviceAccess access = testPort.deviceAccess();
        testPort.close();
        const QString head = T("COM Port") + QLatin1Char(' ') + PortDisplayName(n) + QStringLiteral(" - ");
        if (opened == TComPort::OpenResult::Ok) {
            scan.lines << head + T("Found");
            scan.freePorts << n;
        } else if (opened == TComPort::OpenResult::Forbidden) {
            scan.lines << head + T("Exists, but you have no permission to use it");
            scan.refusedPorts << RefusedPort{n, TComPort::devicePath(n), access};
        } else {
            scan.lines << head + T("Exists but is used by another Application");
            ++scan.busyPorts;
        }
    }
    return scan;
}

QStringList RefusedPortRemedies(const QList<RefusedPort>& ports)
{
    QStringList remedies;
    QList<QStringList> names;
    for (const RefusedPort& port : ports) {
        const QString remedy = PortPermission::RemedyText(port.access);
        const QString name = T("COM Port") + QLatin1Char(' ')
                             + (port.device.isEmpty() ? QString::number(port.number)
                                                      : QStringLiteral("%1 (%2)").arg(port.number).arg(port.device));
        const qsizetype at = remedies.indexOf(remedy);
        if (at >= 0) {
            names[at] << name;
        } else {
            remedies << remedy;
            names << QStringList{name};
        }
    }
    for (qsizetype i = 0; i < remedies.size(); ++i)
        remedies[i] = names.at(i).join(QStringLiteral(", ")) + QStringLiteral(": ") + remedies.at(i);
    return remedies;
}

QString ProbeText(ProbeResult result)
{
    switch (result) {
    case ProbeResult::Detected: return T("Logger Detected!");
    case ProbeResult::InvalidSerialNumber: return T("Connected but invalid Serial Number");
    case ProbeResult::NotFound: return T("Not Found");
    case ProbeResult::OpenError: return T("Error opening COM Port");
    case ProbeResult::CommError: return T("Error communicating with COM Port");
    }
    return {};
}

ProbeResult ProbeForLogger(TComPort& testPort, int number)
{
    testPort.close();
    testPort.setComNumber(number);
    if (number < FirstPort || number > LastPort || testPort.open() != TComPort::OpenResult::Ok) {
        testPort.close();
        return ProbeResult::OpenError;
    }
    ProbeResult result = ProbeResult::NotFound;
    try {
        // The probing port addresses the first unit of a two-unit logger.
        ReadLogger::SetPortControlLines(testPort, true);
        TVarilog rec;
        rec.RawChars = true;
        rec.QuickMode = true;
        rec.SetComPort(&testPort);
        clock().processEvents();
        const std::uint8_t connected = rec.Connect();
        try {
            testPort.flushIn();
            testPort.flushOut();
            Delay(100);
            testPort.flushIn();
            testPort.flushOut();
        } catch (...) {
        }
        // The quick identity read does not judge the unit ID; the wizard does, so that a logger the
        // program cannot work with is not taken as the program's logger.
        if (connected == 1)
            result = ValidateUnitID(rec.UnitID) ? ProbeResult::Detected : ProbeResult::InvalidSerialNumber;
        else if (connected == 4)
            result = ProbeResult::InvalidSerialNumber;
        else if (testPort.lastOpenResult() != TComPort::OpenResult::Ok)
            result = ProbeResult::OpenError;  // taken or refused since the scan: the list tells it
        rec.ReleaseComPort();
    } catch (...) {
        result = ProbeResult::CommError;
    }
    testPort.close();
    return result;
}

// --- Data recovery ----------------------------------------------------------------------------

DataRecoveryFlow::DataRecoveryFlow(TComPort& port, RecoveryView& view) : m_port(port), m_view(view) {}

DataRecoveryFlow::~DataRecoveryFlow() = default;

int DataRecoveryFlow::ExpectedFor(char model)
{
    return model == '3' ? 63500 : 128000;
}

bool DataRecoveryFlow::IsTwoUnitModel(char model)
{
    return model == 'G' || model == 'H' || model == 'I' || model == 'K';
}

bool DataRecoveryFlow::sendPending()
{
    if (m_pending.isEmpty() || clock().tickCount() - m_nextChar > 0x7FFFFFFFu)
        return true;
    if (!m_port.isOpen() || !m_port.putChar(m_pending.at(0).toLatin1())) {
        m_sendFailed = true;
        m_pending.clear();
        m_view.setButtons(false, true);
        return false;
    }
    m_pending.remove(0, 1);
    m_nextChar = clock().tickCount() + kCharInterval;
    return true;
}

// Waits for the next packet of 20 characters, sending the pending characters on the way; false on
// Cancel, a failed send or `timeoutMs` without a packet (a negative time-out waits for ever).
bool DataRecoveryFlow::waitPacket(QByteArray& packet, int timeoutMs)
{
    const std::uint32_t start = clock().tickCount();
    for (;;) {
        if (m_cancelled || !sendPending())
            return false;
        if (m_input.size() >= kPacketLength) {
            packet = m_input.left(kPacketLength);
            m_input.remove(0, kPacketLength);
            return true;
        }
        if (timeoutMs >= 0 && clock().tickCount() - start >= static_cast<std::uint32_t>(timeoutMs))
            return false;
        clock().processEvents();
    }
}

void DataRecoveryFlow::showCount()
{
    const int percent = m_expected > 0 ? static_cast<int>(qint64(m_received) * 100 / m_expected) : 0;
    m_view.setProgress(percent, T("Recovered") + QLatin1Char(' ') + QString::number(m_received) + QLatin1Char('/')
                                    + QString::number(m_expected) + QLatin1Char(' ') + T("bytes."));
}

bool DataRecoveryFlow::runPass(bool firstPass)
{
    auto lease = m_port.takeOver([this](TComPort& port, int count) { m_input += port.getBlock(count); });
    m_port.close();
    Delay(200);
    const TComPort::OpenResult opened = m_port.open();
    if (opened != TComPort::OpenResult::Ok) {
        tellCannotConnect(m_port);
        m_view.setButtons(false, true);
        return false;
    }
    m_input.clear();
    Delay(1000);
    m_pending = QStringLiteral("1");
    m_nextChar = clock().tickCount();
    m_view.setPhase(RecoveryView::Phase::ReadingIdentity);
    m_view.setProgress(0, QString());
    m_view.setButtons(false, false);

    // The identity comes as one whole reply or not at all: characters short of it leave nothing
    // to go on (not even how much memory to expect), so the exchange stops there.
    QByteArray packet;
    if (!waitPacket(packet, kIdentityTimeout)) {
        if (!m_cancelled && !m_sendFailed)
            tellCannotConnect(m_port);
        return false;
    }
    if (firstPass) {
        m_unitText = QStringLiteral("Unit ") + PrintableReply(QString::fromLatin1(packet.mid(9, 5)))
                     + QStringLiteral(", ") + PrintableReply(QString(QLatin1Char(packet.at(7)))) + QStringLiteral("0 Hz");
        m_view.setUnitText(m_unitText);
        m_model = packet.at(2);
        m_twoUnit = IsTwoUnitModel(m_model);
    }
    m_expected = ExpectedFor(m_model);
    m_pending = QStringLiteral("dD");
    m_view.setPhase(RecoveryView::Phase::Writing);
    if (m_twoUnit) {
        ReadLogger::SetPortControlLines(m_port, firstPass);
        Delay(1000);
    }
    m_nextChar = clock().tickCount();
    bool verifyNext = true;
    m_received = 0;
    for (;;) {
        // The identity's commands go out one by one; the second "1" follows the "dD".
        if (m_pending.isEmpty() && verifyNext) {
            m_view.setPhase(RecoveryView::Phase::Verifying);
            m_pending = QStringLiteral("1");
            verifyNext = false;
        }
        const bool got = waitPacket(packet, m_received > 0 && !verifyNext && m_pending.isEmpty() ? kSilenceTimeout
                                                                                                : (m_received > 0 ? kSilenceTimeout : kCharInterval));
        if (m_cancelled || m_sendFailed)
            return false;
        if (got) {
            m_received += packet.size();
            showCount();
            if (m_received > m_expected)
                break;
            continue;
        }
        if (m_received == 0)
            continue;  // nothing has come yet: the window waits until the user closes it
        // Two seconds without a packet: the logger has sent what it holds.
        break;
    }
    m_view.setPhase(RecoveryView::Phase::Finished);
    if (m_received >= m_expected) {
        m_received = m_expected;
    } else {
        // The expected count is the memory of the largest model of its kind: a logger may hold
        // less. What came is shown as it is, without a verdict.
        m_shortPasses << qMakePair(m_received, m_expected);
    }
    showCount();
    m_view.setButtons(true, false);
    ++m_passes;
    return true;
}

bool DataRecoveryFlow::Run()
{
    m_running = true;
    ReadLogger::SetPortControlLines(m_port, true);
    m_cancelled = false;
    m_sendFailed = false;
    m_passes = 0;
    m_shortPasses.clear();
    bool ok = runPass(true);
    if (ok && m_twoUnit)
        ok = runPass(false);
    if (ok) {
        Delay(1000);
        if (m_shortPasses.isEmpty()) {
            ShowMessageDlg(T("The process has completed successfully."));
        } else {
            QStringList stopped;
            for (const auto& [received, expected] : std::as_const(m_shortPasses))
                stopped << T("The logger stopped sending after %1 of %2 characters.").arg(received).arg(expected);
            ShowMessageDlg(stopped.join(QLatin1Char('\n')));
        }
    }
    m_view.setButtons(!m_sendFailed, true);
    m_running = false;
    return ok;
}

} // namespace PortTools
