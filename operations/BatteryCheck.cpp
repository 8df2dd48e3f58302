// The battery check of the Setup Logger dialog: identify the logger, then ask it for its battery
// voltage on the main window's port and show the charge that is left.
#include "operations/SetupLoggerFlow.h"

#include "common/Messages.h"
#include "common/NumberFormat.h"
#include "common/PortPermission.h"
#include "common/WaitCursor.h"
#include "logger/Varilogger.h"
#include "operations/OperationSteps.h"
#include "operations/ReadLoggerFlow.h"
#include "operations/SetupRules.h"
#include "platform/Rounding.h"
#include "platform/serial/ComPort.h"

using namespace OperationSteps;

namespace {

constexpr int kReopenPause = 200;
constexpr int kSettlePause = 1000;
constexpr int kPairPause = 500;
constexpr int kReplyWait = 2000;
constexpr int kIDLength = 14;


// The number is formatted with a point whatever the locale, then the point is swapped for the
// system's separator: 8.4 becomes "8.40 v", or "8,40 v" where a comma is used.
QString voltsText(double volts)
{
    return QString::number(volts, 'f', 2).replace(QLatin1Char('.'), SystemDecimalSeparator()) + QStringLiteral(" v");
}

} // namespace

// Resets the fields only. The caller has to follow it with BatteryDisplayChanged(), as
// batteryRest() does, so that further fields can be set before the display is told.
void BatteryDisplay::rest()
{
    voltageText.clear();
    voltageColour = Qt::black;
    discColour = Qt::yellow;
    bodyColour = QColor();
    needle = 0;
    lifeBar = 0;
    lifeBarColour = QColor();
    lifeText.clear();
}

SetupLoggerOperations::SetupLoggerOperations(SetupLoggerHost& host) : m_host(host) {}

SetupLoggerOperations::~SetupLoggerOperations() = default;

void SetupLoggerOperations::SetPortControlLines(bool firstUnit)
{
    ReadLogger::SetPortControlLines(m_host.comPort(), firstUnit);
}

void SetupLoggerOperations::batteryRest()
{
    Battery.rest();
    BatteryDisplayChanged();
}

// The unit ID is not needed here. The closing closeStatus() matters after a successful check,
// since CheckBattery() then returns with its status still showing.
void SetupLoggerOperations::sbtnCheckBatteryVoltageClick()
{
    ShowSetupPage(true);
    QString unitID;
    CheckBattery(unitID);
    closeStatus();
}

// Runs in two phases on one port: a temporary TVarilog identifies the logger, then the port is
// reopened and BatteryReplyAvail() collects the voltage. Returns the volts, or -1 on failure; 0
// means that no measurement was made, either because the busy flag was already set or because the
// user answered Yes about a port that would not open.
float SetupLoggerOperations::CheckBattery(QString& unitID)
{
    batteryRest();
    if (BatteryCheckBusy) {
        BatteryCheckBusy = false;
        SetPortControlLines(FirstUnitLines);
        return 0;
    }
    // Stays set during the waits below, in which events are processed; every return from here on
    // clears it.
    BatteryCheckBusy = true;
    WaitCursor cursor;
    TComPort& port = m_host.comPort();

    auto probe = std::make_unique<TVarilog>();
    probe->SetComPort(&port);
    setStage(2, 1, T("Connecting to Logger on COM ") + portText());
    const std::uint8_t connected = probe->Connect();
    // Copied before the result is tested, because the ID goes away with the probe. After code 4
    // the caller therefore receives the rejected ID, and after a logger that did not answer an
    // empty one.
    unitID = probe->UnitID.text().left(kIDLength);
    QString model, serialNo, suffix;
    probe->GetModelName(model, serialNo, suffix);

    // Connect() gives 4 when an ID arrived but failed validation. BatteryVoltage becomes -2 to
    // tell this from the -1 of the other failures. The control lines have not been switched yet,
    // so there is nothing to restore.
    if (connected == 4) {
        cursor.reset();
        closeStatus();
        BatteryCheckBusy = false;
        BatteryVoltage = -2;
        return -1;
    }
    if (connected != 1) {
        cursor.reset();
        probe.reset();
        processMessages();
        PortPermission::TellCannotConnect(port, MessageOwner());
        closeStatus();
        BatteryCheckBusy = false;
        BatteryVoltage = -1;
        return -1;
    }

    setStage(2, 2, T("Checking Battery Status"));
    cursor.reset();
    // Destroying the probe ends its hold on the port, which this object takes over itself further
    // down.
    probe.reset();
    const TLoggerType type = LoggerTypeFromSerialNo(unitID);
    // A two-unit logger's battery sits in its second unit.
    SetPortControlLines(!SetupRules::IsTwoUnitType(type));
    showStatus(T("Measuring Battery Voltage") + QStringLiteral(" - ") + model + suffix + QStringLiteral(" - ") +
               serialNo);
    stepProgress(0, 40);

    port.close();
    Delay(kReopenPause);
    if (port.open() != TComPort::OpenResult::Ok) {
        // Refused for want of permission: nothing the user could answer would open it.
        if (PortPermission::TellIfRefused(port, MessageOwner())) {
            closeStatus();
            BatteryCheckBusy = false;
            BatteryVoltage = -1;
            batteryRest();
            SetPortControlLines(FirstUnitLines);
            return -1;
        }
        const int answer = MessageDlgEx(T("COM Port ") + portText() + T(" could not be opened.  Are you sure you want to use it?"),
                                        MsgIcon::Question, MsgButtons::YesNo, MessageOwner());
        // Neither answer leads to a measurement: Yes returns 0, anything else -1.
        float result = 0;
        if (answer != MsgResult::Yes) {
            Battery.rest();
            result = -1;
        }
        BatteryCheckBusy = false;
        BatteryVoltage = -1;
        Battery.lifeBar = 0;
        BatteryDisplayChanged();
        SetPortControlLines(FirstUnitLines);
        return result;
    }

    // -1 marks "no reply yet". Only a reply that parses replaces it, so silence, an unreadable
    // answer and a full output buffer all end in the failure branch below.
    BatteryVoltage = -1;
    m_batteryReplyTaken = false;
    bool failed = false;
    try {
        port.flushOut();
        if (port.outBuffFree() > 0) {
            port.flushIn();
            Delay(kSettlePause);
            // The lease lasts to the end of this block, so the handler can run only during the
            // waits here. The last wait always takes its full time, even when the reply comes
            // early.
            TComPort::Lease lease = port.takeOver([this](TComPort&, int count) { BatteryReplyAvail(count); });
            // Text left from an earlier check would otherwise be parsed together with the new
            // reply.
            BatteryReply.clear();
            port.putChar('b');
            Delay(kPairPause);
            port.putChar('B');
            Delay(kReplyWait);
        }
    } catch (...) {
        failed = true;
    }

    // An exception counts as failure even if a voltage had already been stored.
    if (BatteryVoltage == -1 || failed) {
        closeStatus();
        BatteryCheckBusy = false;
        BatteryVoltage = -1;
        Battery.rest();
        Battery.voltageText = voltsText(0);
        Battery.voltageColour = Battery.discColour = Battery.bodyColour = Qt::red;
        BatteryDisplayChanged();
        SetPortControlLines(FirstUnitLines);
        ShowMessageDlg(T("An error occurred while retrieving the Battery Voltage from the Logger.  Please contact "
                          "Support for assistance."),
                       MessageOwner());
        return -1;
    }

    const float volts = BatteryVoltage;
    const double percent = SetupRules::ChargePercent(volts);
    Battery.lifeBar = RoundHalfEven(percent);
    const int months = SetupRules::BatteryLifeMonths(type, unitID);
    // The expected life is scaled by the charge: 30 months at 55 % give 16.5, which rounds half to
    // even and shows 16.
    Battery.lifeText = QString::number(RoundHalfEven(months * percent / 100.0)) + T(" Month(s) left");
    Battery.lifeBarColour = SetupRules::LifeBarColour(volts);
    BatteryDisplayChanged();
    BatteryCheckBusy = false;
    SetPortControlLines(FirstUnitLines);
    return volts;
}

// A reply may come in several pieces. Each is appended and the whole text parsed again; a failed
// parse blanks the reading but keeps the text, so the next piece can complete it.
void SetupLoggerOperations::BatteryReplyAvail(int count)
{
    TComPort& port = m_host.comPort();
    if (m_batteryReplyTaken) {
        // The reply has been taken: what follows is nobody's, as for the main window's handler.
        ReadLogger::DiscardInput(port, count);
        return;
    }
    stepProgress(49, 79);
    try {
        BatteryReply += port.getBlock(count);
    } catch (...) {
        Battery.voltageText.clear();
        Battery.voltageColour = Qt::black;
        BatteryDisplayChanged();
        closeStatus();
        return;
    }
    double volts = 0;
    if (!SetupRules::ParseBatteryReply(BatteryReply, volts)) {
        Battery.voltageText.clear();
        Battery.voltageColour = Qt::black;
        Battery.needle = 0;
        BatteryDisplayChanged();
        closeStatus();
        return;
    }
    m_batteryReplyTaken = true;
    stepProgress(79, 100);
    // CheckBattery() picks this value up after its wait. The needle treats 11 V as 100, so 5.5 V
    // puts it at 50.
    BatteryVoltage = static_cast<float>(volts);
    Battery.voltageText = voltsText(BatteryVoltage);
    Battery.voltageColour = Battery.discColour = Battery.bodyColour = SetupRules::VoltageColour(BatteryVoltage);
    // The needle is set at once: pausing here would run window messages inside the port's own
    // handler.
    Battery.needle = RoundHalfEven(BatteryVoltage / 11.0 * 100.0);
    BatteryDisplayChanged();
}
