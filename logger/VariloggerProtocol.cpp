// The serial protocol of TVarilog: port take-over, the receive handlers, the commands and the
// paced sender.
#include "logger/Varilogger.h"

#include "common/AppContext.h"
#include "logger/LoggerSettings.h"
#include "logger/ValidateUnitID.h"
#include "platform/Rounding.h"
#include "platform/serial/ComPort.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>

namespace {

constexpr int kTriggerBuffer = 8192;
constexpr int kPairPause = 500;
constexpr int kReopenPause = 200;
constexpr std::uint32_t kQuickIDTimeout = 3000;
constexpr std::uint32_t kIDTimeout = 10000;
constexpr std::uint32_t kVersionWait = 3000;
constexpr std::uint32_t kReplyTimeout = 10000;
constexpr int kUnitIDLength = 20;
constexpr int kShortUnitIDLength = 13;
constexpr int kMaxRaisedDelay = 1000;
constexpr int kDelayStep = 10;
constexpr double kYear2000 = 36526.0;  // 1 January 2000 as a day count

bool isAny(TLoggerType type, std::initializer_list<int> codes)
{
    for (int c : codes)
        if (c == type)
            return true;
    return false;
}

bool inRange(TLoggerType type, int from, int to)
{
    return type >= from && type <= to;
}

// The logger types whose calibration-sample reply has 40, 80 or 180 characters; 0 for others.
int calibrationSampleLength(TLoggerType t)
{
    if (isAny(t, {0, 4}))
        return 40;
    if (isAny(t, {1, 2, 6, 7, 8}))
        return 80;
    if (inRange(t, 9, 12) || isAny(t, {14, 15, 17, 18}) || inRange(t, 20, 41))
        return 180;
    return 0;
}

// Stage total of a memory block by logger type; 0 leaves the total as it was.
int blockStageTotal(TLoggerType t)
{
    if (isAny(t, {0, 4}))
        return 65152;
    if (isAny(t, {1, 2, 14, 15, 17}) || inRange(t, 6, 12) || inRange(t, 20, 23))
        return 129532;
    if (t == 18 || inRange(t, 24, 41))
        return 390852;
    return 0;
}

IProgressService* progress()
{
    return AppContext::current().progress;
}

void stageTotal(int total)
{
    if (IProgressService* p = progress())
        p->setStageTotal(total);
}

void stageProgress(int done)
{
    if (IProgressService* p = progress())
        p->updateStageProgress(done);
}

// Waits, processing events, until `done` holds or the program-wide timer passes `timeout`.
template <typename Condition>
void pollUntil(Condition done, std::uint32_t timeout)
{
    while (!done() && !TimerExpired(timeout))
        Delay(0);
}

QChar latin1(char ch)
{
    return QChar(static_cast<unsigned char>(ch));
}

// Character p (from 1) of `text` := ch; the text's length becomes p.
QString withCharAt(const QString& text, int p, QChar ch)
{
    QString out = text.left(p - 1);
    while (out.size() < p - 1)
        out += QLatin1Char(' ');
    return out + ch;
}

} // namespace

// --- Port take-over ---------------------------------------------------------------------------

void TVarilog::SetComPort(TComPort* port)
{
    m_portLease.reset();
    Port = port;
    if (port)
        m_portLease = std::make_shared<TComPortLease>(
            port->takeOver([this](TComPort& p, int count) { ComPortTriggerAvail(p, count); }));
}

void TVarilog::ReleaseComPort()
{
    m_portLease.reset();
}

void TVarilog::ComPortTriggerAvail(TComPort& port, int count)
{
    try {
        const QByteArray chunk = port.getBlock(std::min(count, kTriggerBuffer));
        const char* data = chunk.constData();
        const int n = static_cast<int>(chunk.size());
        switch (ReceiveMode) {
        case rmVersion: ReceiveVersion(data, n); break;
        case rmUnitID: ReceiveID(data, n); break;
        case rmSetup: ReceiveSetup(data, n); break;
        case rmMemoryBlock:
        case rmSingleChannelBlock: ReceiveBlock(ReceiveBuffer(1), data, n); break;
        case rmChannel1:
        case rmChannel2:
        case rmChannel3:
        case rmChannel4:
        case rmChannel5:
        case rmChannel6: ReceiveBlock(ReceiveBuffer(ReceiveMode - rmChannel1 + 2), data, n); break;
        case rmSending: ReceiveDuringSend(data, n); break;
        case rmCalibrationSamples: ReceiveCalibrationSamples(data, n); break;
        case rmRestartReply: ReceiveRestartReply(data, n); break;
        case rmIdle:
        default: break;
        }
    } catch (...) {
        // A failing handler loses its characters; the waiting command ends by its time-out.
    }
}

// --- Receive handlers -------------------------------------------------------------------------

char TVarilog::Stored(char ch) const
{
    return RawChars || IsPrintable(latin1(ch)) ? ch : ' ';
}

void TVarilog::ReceiveVersion(const char* data, int count)
{
    stageTotal(20);
    QString text = FirmwareVersion;
    for (int i = 0; i < count; ++i) {
        const int p = ReceivedCount + i;
        if (p > ShortString<255>::Capacity)
            break;  // the field holds 255 characters; the rest is dropped
        text = withCharAt(text, p, latin1(Stored(data[i])));
        stageProgress(p);
    }
    FirmwareVersion = text;
    ReceivedCount += count;
}

void TVarilog::ReceiveID(const char* data, int count)
{
    if (!QuietIDRead)
        stageTotal(kUnitIDLength);
    // Into a buffer of its own: a reply that never comes whole must not leave part of itself in
    // UnitID, where it would stand for the identity checked before.
    QString text = IDReply;
    for (int i = 0; i < count; ++i) {
        const int p = ReceivedCount + i;
        if (p < 1 || p > kUnitIDLength)
            continue;
        text = withCharAt(text, p, latin1(Stored(data[i])));
        if (!QuietIDRead)
            stageProgress(p);
    }
    IDReply = text;
    ReceivedCount += count;
}

void TVarilog::ReceiveSetup(const char* data, int count)
{
    stageTotal(SetupReadLength - 1);
    for (int i = 0; i < count; ++i) {
        const int p = ReceivedCount + i;
        if (p >= 3) {
            const int length = HasLongID() ? 384 : 192;
            if (length != SetupReadLength) {
                SetupReadLength = length;
                stageTotal(length - 1);
            }
        }
        if (p >= 0 && p <= SetupReadLength && p < SetupTextSize) {
            const char ch = data[i];
            SetupText[static_cast<std::size_t>(p)] = (ch == '\r' || ch == '\n') ? ch : Stored(ch);
            stageProgress(p);
        }
    }
    ReceivedCount += count;
}

// No event processing here: the block loop of the download processes events between chunks, and
// a handler entered again from inside itself would tear the buffer apart.
void TVarilog::ReceiveBlock(TRecData128k& buffer, const char* data, int count)
{
    if (const int total = blockStageTotal(GetLoggerType()))
        stageTotal(total);
    for (int i = 0; i < count; ++i) {
        if (!buffer.Append(data[i]))
            break;
        if (buffer.Count % 300 == 0)
            stageProgress(buffer.Count);
    }
    ReceivedCount += count;
}

void TVarilog::ReceiveDuringSend(const char*, int count)
{
    if (!StopSending) {
        StopSending = true;
        const int delay = LoggerSettings::sendSetupDataDelay();
        if (delay < kMaxRaisedDelay)
            LoggerSettings::setSendSetupDataDelay(delay + kDelayStep);
    }
    ReceivedCount += count;
}

void TVarilog::ReceiveCalibrationSamples(const char* data, int count)
{
    const int length = calibrationSampleLength(GetLoggerType());
    const int expected = length > 0 ? length : CalibrationSampleLength;
    stageTotal(expected);
    QString text = CalibrationSamples;
    for (int i = 0; i < count; ++i) {
        const int p = ReceivedCount + i;
        if (p < 1 || p > expected)
            continue;
        text = withCharAt(text, p, latin1(Stored(data[i])));
        stageProgress(p);
    }
    CalibrationSamples = text;
    ReceivedCount += count;
}

void TVarilog::ReceiveRestartReply(const char* data, int count)
{
    for (int i = 0; i < count; ++i)
        RestartReply += latin1(data[i]);
    RestartSeen = RestartReply.contains(QLatin1String("wdt"));
    ReceivedCount += count;
}

// --- Commands ---------------------------------------------------------------------------------

std::uint8_t TVarilog::Connect()
{
    if (!Port)
        return 0;
    AppContext& app = AppContext::current();
    Port->close();
    Delay(kReopenPause);  // the port is closed: no serial event can run meanwhile
    const TComPort::OpenResult opened = Port->open();
    // A port another program holds, or that this user may not open, is told by the caller
    // (Port->lastOpenResult()), once, in place of its own connection advice.
    if (opened != TComPort::OpenResult::Ok) {
        if (IProgressService* p = progress())
            p->closeStatus();
    }
    if (!Port->isOpen())
        return 2;
    UnitID = QString();
    ReportedUnitID.clear();  // a new connection: no identity read yet
    ExpectedUnitID.clear();
    m_learnIdentity = false;
    Port->flushIn();
    Port->flushOut();
    if (!app.FirstConnectionDone) {
        // Wakes the logger up; what it answers is neither the connection's identity nor compared.
        ReceiveIDReply();
        app.FirstConnectionDone = true;
    }
    m_learnIdentity = true;
    std::uint8_t r = 0;
    if (QuickMode) {
        Delay(1000);
        r = ReadID(false);
    } else {
        Delay(2000);
        r = ReadID(true);
    }
    return r == 3 ? 2 : r == 2 ? 4 : 1;
}

std::uint8_t TVarilog::ReadVersion()
{
    ReceiveMode = rmVersion;
    ReceivedCount = 1;
    FirmwareVersion = QString();  // no reply must not leave an earlier text standing
    if (Port) {
        Port->flushIn();
        Port->flushOut();
        Port->putChar('v');
    }
    StartTimer();
    Delay(kPairPause);
    pollUntil([] { return false; }, kVersionWait);
    ReceiveMode = rmIdle;
    return 1;
}

bool TVarilog::ReceiveIDReply()
{
    ReceiveMode = rmUnitID;
    ReceivedCount = 1;
    IDReply.clear();
    if (Port) {
        Port->flushIn();
        Port->flushOut();
        Port->putChar('1');
    }
    StartTimer();
    Delay(kPairPause);
    IDSendLength = kUnitIDLength;
    const std::uint32_t timeout = QuickMode ? kQuickIDTimeout : kIDTimeout;
    pollUntil([this] { return ReceivedCount > kUnitIDLength; }, timeout);
    const bool timedOut = TimerExpired(timeout);
    ReceiveMode = rmIdle;
    return ReceivedCount > kUnitIDLength && !timedOut;
}

void TVarilog::ExpectIdentity(const QString& id)
{
    ExpectedUnitID = id;
    m_learnIdentity = false;
    if (Port) {
        m_identityRts = Port->Rts();
        m_identityDtr = Port->Dtr();
    }
}

std::uint8_t TVarilog::ReadID(bool validate, int comparedLength)
{
    if (!ExpectedUnitID.isEmpty() && Port && (Port->Rts() != m_identityRts || Port->Dtr() != m_identityDtr)) {
        // The control lines address another unit of the logger now: its identity is learnt there.
        ExpectedUnitID.clear();
        ReportedUnitID.clear();
        m_learnIdentity = true;
    }
    if (!ReceiveIDReply())
        return 3;  // UnitID and the identity accepted before stay as they were
    // A reply that differs from the connection's identity was garbled on the line (no logger
    // changes its ID unasked): believed, it would be shown, recorded or written back into the
    // logger. It fails before validation, which would only name a serial number never sent.
    const bool expected = !ExpectedUnitID.isEmpty();
    const int compared = std::clamp(comparedLength, 1, kUnitIDLength);
    if (expected && IDReply.left(compared) != ExpectedUnitID.left(compared)) {
        UnitID = ExpectedUnitID;
        return 3;
    }
    UnitID = IDReply;
    if (validate && !ValidateUnitID(UnitID))
        return 2;
    ReportedUnitID = QString(UnitID).left(kUnitIDLength);
    if (expected || m_learnIdentity)
        ExpectIdentity(ReportedUnitID);
    return 1;
}

bool TVarilog::ReadSetup(bool showMessages, int comparedIDLength)
{
    ReceiveMode = rmSetup;
    ReceivedCount = 0;
    if (Port) {
        Port->flushIn();
        Port->flushOut();
        Port->putChar('2');
    }
    Delay(kPairPause);
    StartTimer();
    pollUntil([this] { return ReceivedCount >= SetupReadLength; }, kReplyTimeout);
    ReceiveMode = rmIdle;
    if (ReceivedCount < SetupReadLength)
        return false;
    // The block repeats the unit ID at its start. A block that names another unit than the
    // identity accepted last on this connection was garbled on the line: its ID would replace
    // the checked one, and its other fields are no more to be trusted. With no identity accepted
    // there is nothing the block could be told apart from.
    const int compared = std::clamp(comparedIDLength, 1, kUnitIDLength);
    if (ReportedUnitID.isEmpty()
        || QString::fromLatin1(SetupTextBytes().left(compared))
               != ReportedUnitID.leftJustified(kUnitIDLength, QLatin1Char(' ')).left(compared))
        return false;
    return DecodeSetup(showMessages);
}

// Sends a command pair and its payload one character at a time, `SEND_SETUP_DATA_DELAY` apart.
// A reply in the middle of it means the logger could not keep up: the sending stops, the delay
// has been raised (and is stored at once) and the result is false.
bool TVarilog::PacedSend(char first, char second, bool pauseAfterPair, const QByteArray& payload,
                         int firstProgress)
{
    const int delayBefore = LoggerSettings::readSendSetupDataDelay();
    if (!Port)
        return false;
    Port->flushIn();
    Port->flushOut();
    Port->putChar(first);
    Delay(kPairPause);
    Port->putChar(second);
    if (pauseAfterPair)
        Delay(kPairPause);
    ReceiveMode = rmSending;
    StopSending = false;
    for (int i = 0; i < payload.size() && !StopSending; ++i) {
        Port->putChar(payload.at(i));
        Delay(LoggerSettings::sendSetupDataDelay());
        stageProgress(firstProgress + i);
    }
    ReceiveMode = rmIdle;
    if (LoggerSettings::sendSetupDataDelay() != delayBefore)
        LoggerSettings::storeSendSetupDataDelay();
    // At the top of the delay an interrupted send leaves the delay as it was: it failed all the same.
    return !StopSending;
}

bool TVarilog::WriteID()
{
    IDSendLength = HasLongID() ? kUnitIDLength : kShortUnitIDLength;
    stageTotal(IDSendLength);
    const QString sent = UnitID.left(IDSendLength);
    const bool ok = PacedSend('y', '6', false, sent.toLatin1(), 1);
    // The logger keeps the characters after those it was sent.
    const QString before = ExpectedUnitID.isEmpty() ? QString(UnitID) : ExpectedUnitID;
    ExpectIdentity(sent + before.mid(sent.size()));
    return ok;
}

bool TVarilog::SetClock()
{
    stageTotal(8);
    const double now = AppContext::current().clock->now();
    const long long ms = std::llround((now - kYear2000) * 86400000.0) - 1000;
    const long long seconds = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
    const QByteArray digits =
        QByteArray::number(static_cast<quint32>(seconds), 16).toUpper().rightJustified(8, '0');
    const bool ok = PacedSend('t', '9', false, digits, 1);
    for (int i = 0; i < 8; ++i)
        SetupText[static_cast<std::size_t>(24 + i)] = digits.at(i);
    return ok;
}

bool TVarilog::WriteSetup()
{
    stageTotal(SetupSendLength - 1);
    if (!BuildSetup(SetupText))
        return false;
    stageTotal(SetupSendLength - 1);
    const QByteArray payload(SetupText.data() + SetupSendStart, SetupSendLength);
    return PacedSend('x', '5', true, payload, 0);
}

bool TVarilog::WaitRestart()
{
    RestartReply.clear();
    if (Port) {
        Port->flushIn();
        Port->flushOut();
        Port->putChar('x');
        Delay(kPairPause);
        Port->putChar('5');
    }
    ReceiveMode = rmRestartReply;
    StartTimer();
    RestartSeen = false;
    pollUntil([this] { return RestartSeen; }, kReplyTimeout);
    return RestartSeen;
}

void TVarilog::SendCommand7()
{
    if (Port) {
        Port->flushIn();
        Port->flushOut();
        Port->putChar('7');
    }
    Delay(kPairPause);
}

bool TVarilog::ReadCalibrationSamples()
{
    ReceiveMode = rmCalibrationSamples;
    ReceivedCount = 1;
    if (const int length = calibrationSampleLength(GetLoggerType()))
        CalibrationSampleLength = length;
    if (Port) {
        Port->flushIn();
        Port->flushOut();
        Port->putChar('z');
        Delay(kPairPause);
        Port->putChar('8');
    }
    StartTimer();
    pollUntil([this] { return ReceivedCount > CalibrationSampleLength; }, kReplyTimeout);
    ReceiveMode = rmIdle;
    return ReceivedCount > CalibrationSampleLength;
}

// --- Calibration readings ---------------------------------------------------------------------

namespace {

// Where the ten samples of one channel lie in the reply: the first at `first` (from 1), each
// `step` characters after the one before, `width` hex digits each; width 0 for none.
struct SampleLayout {
    int first = 0;
    int step = 0;
    int width = 0;
};

bool sixDigitTypes(TLoggerType t, bool withType18, bool withType17)
{
    return inRange(t, 9, 12) || isAny(t, {14, 15}) || (withType17 && t == 17) || (withType18 && t == 18) ||
           inRange(t, 20, 41);
}

SampleLayout sampleLayout(TLoggerType t, int channel)
{
    switch (channel) {
    case 1:
        if (isAny(t, {0, 4}))
            return {1, 4, 4};
        if (isAny(t, {1, 2, 6, 7, 8}))
            return {1, 8, 4};
        if (sixDigitTypes(t, true, true))
            return {1, 18, 6};
        break;
    case 2:
        if (isAny(t, {2, 7, 8}))
            return {5, 8, 4};
        if (sixDigitTypes(t, false, true))
            return {7, 18, 6};
        break;
    case 3:
        if (t != 31 && sixDigitTypes(t, false, false))
            return {13, 18, 6};
        break;
    default: break;
    }
    return {};
}

QString sampleText(const QString& samples, const SampleLayout& l, int k)
{
    return samples.mid(l.first - 1 + k * l.step, l.width);
}

std::int32_t meanOfRoots(const std::array<double, 10>& roots)
{
    double sum = 0;
    for (double root : roots)
        sum += root;
    return static_cast<std::int32_t>(RoundHalfEven(sum / 10.0));
}

// The mean square root of the ten samples, rounded half to even; a character that is no hex
// digit counts as 0, as HexToInt reads it.
std::int32_t meanRoot(const QString& samples, const SampleLayout& l)
{
    if (l.width == 0)
        return 0;
    std::array<double, 10> roots{};
    for (int k = 0; k < 10; ++k)
        roots[static_cast<std::size_t>(k)] = std::sqrt(static_cast<double>(HexToInt(sampleText(samples, l, k))));
    return meanOfRoots(roots);
}

// The same mean, only from samples a logger measuring a steady supply can have sent: every
// character a hex digit, and no root further from the median root of the ten than 5 % of it
// (1 where the median is under 20, where a count more or less is already that much).
std::optional<std::int32_t> soundMeanRoot(const QString& samples, const SampleLayout& l)
{
    if (l.width == 0)
        return 0;
    std::array<double, 10> roots{};
    for (int k = 0; k < 10; ++k) {
        const QString text = sampleText(samples, l, k);
        std::int32_t value = 0;
        if (text.size() != l.width || !TryHexToInt(text, value) || value < 0)
            return std::nullopt;
        roots[static_cast<std::size_t>(k)] = std::sqrt(static_cast<double>(value));
    }
    std::array<double, 10> sorted = roots;
    std::sort(sorted.begin(), sorted.end());
    const double median = (sorted[4] + sorted[5]) / 2.0;
    const double tolerance = median < 20.0 ? 1.0 : 0.05 * median;
    for (double root : roots)
        if (std::fabs(root - median) > tolerance)
            return std::nullopt;
    return meanOfRoots(roots);
}

} // namespace

std::int32_t TVarilog::GetCalibrationReading1() const
{
    return meanRoot(CalibrationSamples, sampleLayout(GetLoggerType(), 1));
}

std::int32_t TVarilog::GetCalibrationReading2() const
{
    return meanRoot(CalibrationSamples, sampleLayout(GetLoggerType(), 2));
}

std::int32_t TVarilog::GetCalibrationReading3() const
{
    return meanRoot(CalibrationSamples, sampleLayout(GetLoggerType(), 3));
}

std::optional<std::int32_t> TVarilog::SoundCalibrationReading(int channel) const
{
    return soundMeanRoot(CalibrationSamples, sampleLayout(GetLoggerType(), channel));
}
