/*
 * Plays the logger's side of a serial conversation. Characters from the host run through a small
 * state machine that recognises single-character commands, two-character commands and fixed-length
 * payloads, while the control lines decide which of two units is meant. Answers are built from the
 * unit's identity, setup text and made-up readings, altered by the configured faults, and put in a
 * queue. Wake-ups on the time source empty that queue into the sink at the speed of the wire.
 * Commands, received characters and restarts are recorded, so that a test can look at them
 * afterwards.
 */
#include "tools/vlsim/SimLogger.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr char EOT = '\x04';
// A reply this short reaches the host in one burst, as a UART's receive FIFO hands it over.
constexpr int kFifoBurst = 16;

// The simulator's own copy of the prefixes, so that a fault in the program's table shows up as
// a disagreement instead of being shared by both sides.
struct Prefix {
    const char* text;
    int type;
};
// typeOf() takes the first match. No entry here is the beginning of another, so their order does
// not matter; a new prefix that breaks this would have to stand before the shorter one.
constexpr Prefix kPrefixes[] = {
    {"VA3", 0}, {"VA1", 3}, {"VB3", 4}, {"VI5", 7}, {"XV6A", 6}, {"XV6B", 8}, {"XT9A", 9},
    {"XTCA", 9}, {"XCS1", 10}, {"XCT1", 11}, {"XCR1", 11}, {"XMEA", 12}, {"XMTA", 13},
    {"XCT2", 14}, {"XCT3", 15}, {"XPQA", 16}, {"XM2A", 17}, {"XV8A", 18}, {"XVRA", 19},
    {"XSG1", 20}, {"XSG2", 21}, {"XSG3", 22}, {"XSGV", 23}, {"XCT0", 24}, {"XSH1", 25},
    {"XSH2", 26}, {"XSH3", 27}, {"XSH0", 28}, {"XSHU", 29}, {"XD6A", 30}, {"XM2B", 31},
    {"XMEB", 32}, {"XT9B", 33}, {"XCN1", 34}, {"XCN2", 35}, {"XCN3", 36}, {"XTCB", 37},
    {"XSIV", 38}, {"XSI1", 39}, {"XSI2", 40}, {"XSI3", 41},
};

int typeOf(const QByteArray& id)
{
    // This family is told apart by the fourth character. Anything but A or B, or an identity that
    // ends too early, gives 5, the same type as an unknown prefix.
    if (id.startsWith("VA6")) {
        const char variant = id.size() > 3 ? id.at(3) : ' ';
        return variant == 'A' ? 1 : variant == 'B' ? 2 : 5;
    }
    for (const Prefix& p : kPrefixes)
        if (id.startsWith(p.text))
            return p.type;
    return 5;
}

// Example identities, one logger per type (the second unit given for two-unit loggers).
struct Example {
    int type;
    const char* first;
    const char* second;
};
// Types 23, 29 and 38 belong to second units, so their rows repeat the whole pair of rows 20, 28
// and 41: asking for 23 gives a first unit of type 20 and a second of type 23. The constructor
// falls back on index 5, so that row must keep its place.
constexpr Example kExamples[] = {
    {0, "VA3AFF45010427E6B4FF", nullptr},  {1, "VA6AFF15021893F0C1FF", nullptr},
    {2, "VA6BBE25031A07E6C3FF", nullptr},  {3, "VA1AFF45000912E6A8FF", nullptr},
    {4, "VB3AFF45010428E6B4FF", nullptr},  {5, "VA6CFF4500F055E6B0FF", nullptr},
    {6, "XV6AFF3602204E7862FF", nullptr},  {7, "VI5AFF45040C15E6B9FF", nullptr},
    {8, "XV6BBE3602205E7862FF", nullptr},  {9, "XT9AB145Z20517E6A79C", nullptr},
    {10, "XCS1FF4516B2D40AA4FF", nullptr}, {11, "XCT1D32505C2E00AE8CF", nullptr},
    {12, "XMEAD145J0615BE6C8F6", nullptr}, {13, "XMTAB045J0C011E6B0F0", nullptr},
    {14, "XCT2D32505C2E114E8CF", nullptr}, {15, "XCT3D32505C2E21EE8CF", nullptr},
    {16, "XPQAB045Z0D022E6B0B0", nullptr}, {17, "XM2AD72560817AE6B4FF", nullptr},
    {18, "XV8AFF25051862E6D8FF", nullptr}, {19, "XVRAB045Z0E033E6B0B0", nullptr},
    {20, "XSG1C41500318A0AD7CB", "XSGVB215Z0318AE6A9BF"},
    {21, "XSG2C41500319A14D7CB", "XSGVB215Z0319AE6A9BF"},
    {22, "XSG3C4150031AA1ED7CB", "XSGVB215Z031AAE6A9BF"},
    {23, "XSG1C41500318A0AD7CB", "XSGVB215Z0318AE6A9BF"},
    {24, "XCT0A936E5F3B805B0C2", nullptr},
    {25, "XSH1D81500823F0AE1DE", "XSH1E31500823F64DAD5"},
    {26, "XSH2D81500824F14E1DE", "XSH2E31500824FC8DAD5"},
    {27, "XSH3D81500825F1EE1DE", "XSH3E31500825FFFDAD5"},
    {28, "XSH0AF36E0B41705B8C0", "XSHUBB36E0B41732A6B2"},
    {29, "XSH0AF36E0B41705B8C0", "XSHUBB36E0B41732A6B2"},
    {30, "XD6AD925E7039230E4EA", nullptr}, {31, "XM2BF03610918D786AFF", nullptr},
    {32, "XMEBD145J0616BE6C8F6", nullptr}, {33, "XT9BB645Z40187E6A2A0", nullptr},
    {34, "XCN1E455Z6A0160AF0F9", nullptr}, {35, "XCN2E455Z6A01714F0F9", nullptr},
    {36, "XCN3E455Z6A0181EF0F9", nullptr}, {37, "XTCB0E36E4B3E9781318", nullptr},
    {38, "XSI3C845E0A2C414D0DA", "XSIVAE45Z0A2C4E6A4B3"},
    {39, "XSI1C845E0A2C20AD0DA", "XSIVAE45Z0A2C2E6A4B3"},
    {40, "XSI2C845E0A2C314D0DA", "XSIVAE45Z0A2C3E6A4B3"},
    {41, "XSI3C845E0A2C414D0DA", "XSIVAE45Z0A2C4E6A4B3"},
};

bool isPerChannelType(int type)
{
    // These types send each channel with its own command, as six-digit values, whatever the memory
    // mode says; dumpFor() relies on this list.
    static constexpr int list[] = {10, 11, 12, 14, 15, 17, 20, 21, 22, 23, 24, 25, 26, 27, 28,
                                   29, 31, 32, 34, 35, 36, 38, 39, 40, 41};
    return std::find(std::begin(list), std::end(list), type) != std::end(list);
}

int channelCount(int type)
{
    // This counts the channels of one unit: XSG1 with its XSGV has three on each.
    switch (type) {
    case 0: case 1: case 3: case 4: case 5: case 6: case 10: case 18: return 1;
    case 2: case 8: case 17: case 31: return 2;
    default: return 3;
    }
}

QByteArray hex(std::uint32_t value, int digits)
{
    // The value must fit, because justifying with truncation keeps the left end and would drop the
    // low digits. 40000 in six digits is 009C40. Four digits hold the square of a root up to 255,
    // six digits that of one up to 4095.
    return QByteArray::number(value, 16).toUpper().rightJustified(digits, '0', true);
}

QByteArray padded(QByteArray text, int width)
{
    // A text that is too long is cut, so that the fields after it keep their positions.
    return text.leftJustified(width, ' ', true);
}

QByteArray noData()
{
    return QByteArray("NO DATA") + EOT + EOT;
}

// The wire time of `chars` characters of 10 bits, rounded up; 64-bit, as a full memory block has
// more characters than 10000 × them fits in 32 bits.
std::uint64_t wireMs(qint64 chars, int baud)
{
    const auto b = static_cast<std::uint64_t>(baud);
    // 20 characters at 9600 baud take 20.8 ms and give 21. Rounding down would wake pump() at 20
    // ms, when it counts just 19 characters as complete.
    return (static_cast<std::uint64_t>(chars) * 10000u + b - 1) / b;
}

int defaultMemoryMode(int type)
{
    // dumpFor() reads the mode: 3 puts two channels side by side in one dump, 5 gives each channel
    // its own dump with six-digit values, and 1 is a single channel with four-digit values.
    if (type == 2 || type == 8)
        return 3;
    if (type == 9 || type == 30 || type == 33 || type == 37 || isPerChannelType(type))
        return 5;
    return 1;
}

// What a channel of unit `unitIndex` measures: a current, a voltage, or the small earth-to-neutral
// voltage (E/G) of the voltage-and-current models.
enum class Measures { Voltage, EarthVoltage, Current };

Measures measures(int type, int unitIndex, int channel)
{
    // unitIndex decides for types 20-22 and 39-41, the channel for types 12, 17, 31 and 32. A
    // second unit with a type of its own, such as 23 or 38, ends in the default and measures
    // voltages.
    switch (type) {
    case 10: case 11: case 14: case 15: case 24: case 34: case 35: case 36:
        return Measures::Current;
    case 20: case 21: case 22: case 39: case 40: case 41:  // currents, then the voltage unit
        return unitIndex == 0 ? Measures::Current : Measures::Voltage;
    case 25: case 26: case 27: case 28: case 29:
        return Measures::Current;
    case 12: case 32:
        return channel == 0 ? Measures::Voltage : channel == 1 ? Measures::EarthVoltage : Measures::Current;
    case 17: case 31:
        return channel == 0 ? Measures::Voltage : Measures::Current;
    default:
        return Measures::Voltage;
    }
}

// The logger's own calibration: the full scale (positions 15-16) and the channel's calibration
// value (17-18, 5-6 or 19-20, each with its two high bits in position 9).
int hexAt(const QByteArray& id, int at)
{
    bool ok = false;
    // `at` counts from 0 while the positions named above count from 1, so position 15 is 14 here.
    // Characters that are not hexadecimal, or lie past the end, give 0.
    const int value = id.mid(at, 2).toInt(&ok, 16);
    return ok ? value : 0;
}

int calibrationValue(const QByteArray& id, int channel)
{
    static constexpr int at[3] = {16, 4, 18};
    // The character at index 8 less 48 holds three pairs of bits, the lowest for channel 0. In
    // XT9AB145Z20517E6A79C it is Z, 90 - 48 = 42 or binary 101010, so each channel has 2 as its
    // high part; channel 0 adds A7 and gets 2 * 256 + 167 = 679.
    const int high = id.size() > 8 ? ((id.at(8) - 48) & 0x3F) >> (2 * channel) & 3 : 0;
    return high * 256 + hexAt(id, at[channel]);
}

// The root level that a reading of about `target` (volts or amperes) has in this logger's memory:
// the program scales a root by full scale / calibration value, and a current full scale counts in
// tens of amperes on a one-unit current logger and on the first unit of a two-unit one.
std::uint32_t mainsLevel(const QByteArray& id, int type, int unitIndex, int channel)
{
    const Measures kind = measures(type, unitIndex, channel);
    static constexpr double volts[3] = {230.0, 232.0, 228.0};
    static constexpr double amps[3] = {40.0, 46.0, 52.0};
    // At least 1, as it ends up in the divisor below.
    const double fullScaleValue = std::max(1, hexAt(id, 14));
    // The DC logger watches a 48 V supply, and a logger calibrated well below 230 V (120 V) a
    // supply of that kind: the voltages they are calibrated at.
    const double target = kind == Measures::Current        ? amps[channel]
                          : kind == Measures::EarthVoltage ? 2.0
                          : type == 30                     ? 48.0 + channel
                          : fullScaleValue < 200           ? volts[channel] - 110.0
                                                           : volts[channel];
    const bool tens = kind == Measures::Current && type != 12 && type != 17 && type != 31 && type != 32
                      && !(unitIndex == 1 && (type == 25 || type == 26 || type == 27 || type == 28 || type == 29));
    // XCT1D32505C2E00AE8CF has full scale 0A, which counts as 100 A, and calibration value E8 =
    // 232. Its first channel aims at 40 A and gets 40 * 232 / 100 = 92.8, rounded to 93.
    const double fullScale = fullScaleValue * (tens ? 10.0 : 1.0);
    // An identity without a usable calibration value gives 0 here and is scaled as if it were 1.
    const int divisor = calibrationValue(id, channel);
    // Readings vary by a few steps around the level (and dip 3 below it): keep them above zero.
    return static_cast<std::uint32_t>(std::max(4.0, std::nearbyint(target * (divisor > 0 ? divisor : 1) / fullScale)));
}

} // namespace

int SimUnit::memoryMode() const
{
    // The mode is the first character of the setup tail, so it follows whatever setup the host
    // last wrote with x5. With no tail it is 1.
    return setupTail.isEmpty() ? 1 : setupTail.at(0) - '0';
}

SimLogger::SimLogger(SimTimeSource& time, int loggerType) : m_time(time)
{
    for (const Example& e : kExamples) {
        if (e.type != loggerType)
            continue;
        initUnit(0, e.first);
        if (e.second) {
            initUnit(1, e.second);
            m_unitCount = 2;
        }
        return;
    }
    // Index 5 is the row of type 5, which typeOf() also gives to an unknown prefix.
    initUnit(0, kExamples[5].first);  // no such type: an unrecognised identity
}

SimLogger::SimLogger(SimTimeSource& time, const QByteArray& unitId, const QByteArray& unitId2)
    : m_time(time)
{
    initUnit(0, unitId);
    if (!unitId2.isEmpty()) {
        initUnit(1, unitId2);
        m_unitCount = 2;
    }
}

// Callbacks handed to the time source can outlive this object. They hold a weak pointer to m_alive
// and return at once when it has expired, before they touch any member.
SimLogger::~SimLogger()
{
    *m_alive = false;
}

void SimLogger::initUnit(int index, const QByteArray& id)
{
    SimUnit& u = m_units[index];
    // The identity comes first: the type is read from it, and the setup tail, the readings and the
    // calibration samples depend on both.
    u.unitId = id;
    u.type = typeOf(id);
    u.setupTail = setupTailFor(u.type);
    for (int ch = 0; ch < channelCount(u.type); ++ch)
        u.channels[ch] = makeReadings(100, mainsLevel(u.unitId, u.type, index, ch));
    if (u.type == 7) {
        // 1 December 2025 09:00 is 818326800 s after 2000-01-01; a few outages after it.
        const std::uint32_t base = 818326800;
        // Each outage is an off event followed by an on event: one of 60 s an hour after the base,
        // and one of 120 s two hours after it.
        u.events = {{base + 3600, false}, {base + 3660, true}, {base + 7200, false}, {base + 7320, true}};
    }
    // On the reference supply at the level it was calibrated at, each channel's samples have its
    // own calibration value as their root, so recalibrating at that level gives the same values.
    // Four-digit samples hold a root of at most 255.
    const int maxRoot = calibrationSampleLength(u.type) == 180 ? 0x3FF : 0xFF;
    for (int ch = 0; ch < 3; ++ch) {
        // Samples are squares, like the readings. A calibration value of 679 is stored as 679 *
        // 679 = 461041. With its two high bits a value reaches at most 1023, which is the limit
        // for six-digit samples.
        const auto root = static_cast<std::uint32_t>(std::min(calibrationValue(id, ch), maxRoot));
        u.calibrationSample[static_cast<size_t>(ch)] = root * root;
    }
}

QByteArray SimLogger::setupTailFor(int type)
{
    // This is the 384-character setup block without its first 20 characters, the identity. The
    // fields have no separators and are found by position alone, so each must keep its width.
    QByteArray t;
    t += QByteArray::number(defaultMemoryMode(type));
    t += "3";           // minutes
    t += "0F";          // 15
    t += "000000";      // start count
    t += "0000";        // stop count
    // Both branches add ten characters, which puts the date at position 45 of the whole block.
    if (type == 7)
        t += "0000000" "0C8";  // brown-out and wrap-arounds unused; threshold 200 V at 42-44
    else
        t += "00" "0000" "0000";
    t += "01/12/2025 09:00:00";
    t += padded("Simulated Site", 35);
    t += padded("1 Test Street|Testville||||", 80);
    t += padded("01234 567890", 20);
    t += padded("SIM-REF-1", 26);
    t += padded("Simulated logger", 140);
    return padded(t, 364);
}

int SimLogger::calibrationSampleLength(int type)
{
    // The length also settles the layout in finishPair(): 40 is ten samples of one channel and 80
    // ten of two channels, with four digits each, while 180 is ten of three channels with six
    // digits.
    if (type == 0 || type == 4)
        return 40;
    if (type == 1 || type == 2 || (type >= 6 && type <= 8))
        return 80;
    if (type == 3 || type == 5 || type == 13 || type == 16 || type == 19)
        return 40;
    return 180;
}

std::vector<SimRecord> SimLogger::makeReadings(int count, std::uint32_t rootLevel)
{
    std::vector<SimRecord> records;
    records.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // The root climbs from the level to six above it and starts again. Average, minimum and
        // maximum are the squares of the root, the root less 3 and the root plus 3: level 180
        // starts with 32400, 31329 and 33489. The level should be above 3, which mainsLevel()
        // ensures, and up to 246 for four-digit dumps, as 246 + 6 + 3 = 255.
        const std::uint32_t r = rootLevel + static_cast<std::uint32_t>(i % 7);
        records.push_back({r * r, (r - 3) * (r - 3), (r + 3) * (r + 3)});
    }
    return records;
}

int SimLogger::readingsPerChannel(int type)
{
    // fillMemory() also takes this as the number of events of type 7. Types with 0 are left with
    // no records, which in mode 1 makes their dump just the two EOT characters.
    switch (type) {
    case 0: case 4: return 5397;
    case 2: case 8: return 5429;
    case 7: return 10858;
    case 3: case 5: case 13: case 16: case 19: return 0;
    default: return 7238;
    }
}

void SimLogger::fillMemory()
{
    for (int index = 0; index < m_unitCount; ++index) {
        SimUnit& u = m_units[index];
        const int count = readingsPerChannel(u.type);
        for (int ch = 0; ch < channelCount(u.type); ++ch)
            u.channels[ch] = makeReadings(count, mainsLevel(u.unitId, u.type, index, ch));
        if (u.type == 7) {
            u.events.clear();
            // Events are a minute apart, alternately off and on, beginning with off. The seconds
            // stay well below the top bit, which the dump uses for the supply state.
            const std::uint32_t base = 818326800;
            for (int i = 0; i < count; ++i)
                u.events.push_back({base + 60u * static_cast<std::uint32_t>(i), i % 2 == 1});
        }
    }
}

int SimLogger::activeUnit() const
{
    // A single unit answers whatever the lines are. With two units exactly one line must be up,
    // RTS for the first and DTR for the second; otherwise the result is -1, and callers must check
    // it before using it as an index.
    if (m_unitCount == 1)
        return 0;
    if (m_rts && !m_dtr)
        return 0;
    if (!m_rts && m_dtr)
        return 1;
    return -1;
}

void SimLogger::setControlLines(bool rts, bool dtr)
{
    // Replies already queued are not affected, but a payload goes to the unit selected when its
    // last character arrives.
    m_rts = rts;
    m_dtr = dtr;
}

QByteArray SimLogger::dumpFor(int unitIndex, int channel) const
{
    const SimUnit& u = m_units[unitIndex];
    // A raw dump goes out as it stands, with no EOT added, and wins over the no-data flag.
    if (u.rawDump[channel])
        return *u.rawDump[channel];
    if (u.noData)
        return noData();
    const int mode = u.memoryMode();
    QByteArray out;
    auto eighteen = [&out](const std::vector<SimRecord>& records) {
        for (const SimRecord& r : records)
            out += hex(r.avg, 6) + hex(r.min, 6) + hex(r.max, 6);
    };
    if (u.type == 7) {
        if (channel != 0)
            return noData();
        // The top bit marks the return of the supply: 60 seconds is 0000003C for an interruption
        // and 8000003C for its end.
        for (const SimEvent& e : u.events)
            out += hex(e.seconds | (e.supplyOn ? 0x80000000u : 0u), 8);
        out += "FFFFFFFF";  // the end-of-events record
    } else if (isPerChannelType(u.type) || (u.type != 18 && mode == 5)) {
        // A channel the unit does not have is answered with NO DATA, except in mode 5 on the types
        // outside the per-channel list, which send what that channel holds, if only the two EOT.
        if (channel >= channelCount(u.type) && !(mode == 5 && !isPerChannelType(u.type)))
            return noData();
        eighteen(u.channels[channel]);
    } else if (channel != 0) {
        return noData();
    } else if (u.type == 18) {
        eighteen(u.channels[0]);
    } else if (mode == 3) {
        // Both channels share a 24-digit record, so the dump ends with the shorter list.
        const size_t n = std::min(u.channels[0].size(), u.channels[1].size());
        for (size_t i = 0; i < n; ++i) {
            const SimRecord& a = u.channels[0][i];
            const SimRecord& b = u.channels[1][i];
            out += hex(a.avg, 4) + hex(a.min, 4) + hex(a.max, 4) + hex(b.avg, 4) + hex(b.min, 4) + hex(b.max, 4);
        }
    } else {
        for (const SimRecord& r : u.channels[0])
            out += hex(r.avg, 4) + hex(r.min, 4) + hex(r.max, 4);
    }
    return out + EOT + EOT;
}

QByteArray SimLogger::reportedSetup(int unitIndex) const
{
    const SimUnit& u = m_units[unitIndex];
    // A separate setupUnitId lets the setup block name another identity than the reply to command
    // 1.
    QByteArray block = padded(u.setupUnitId.isEmpty() ? u.unitId : u.setupUnitId, 20) + u.setupTail;
    // The running counts cover positions 25 to 44 of the block. Type 7 keeps its threshold in 42
    // to 44, so there the counts stop after 17 characters.
    const int counts = u.type == 7 ? 17 : 20;
    if (block.size() >= 24 + counts)
        block.replace(24, counts, u.runningCounts.leftJustified(20, '0', true).left(counts));
    // The position counts from 1. Z becomes Y and any other character becomes Z, so the block is
    // sure to differ there.
    if (changeReportedSetupAt > 0 && changeReportedSetupAt <= block.size()) {
        char& ch = block[changeReportedSetupAt - 1];
        ch = ch == 'Z' ? 'Y' : 'Z';
    }
    return u.unitId.size() > 2 && u.unitId.at(2) == '1' ? block.left(192) : block.left(384);
}

void SimLogger::hostWrite(const QByteArray& bytes)
{
    for (char ch : bytes)
        handle(ch);
}

void SimLogger::handle(char ch)
{
    if (m_linkDead)
        return;
    // This comes before the character is handled, as reply() and dumpReply() take the current
    // command from the end of `received`.
    received += ch;
    const std::uint64_t now = m_time.nowMs();
    switch (m_state) {
    case State::Idle:
        startCommand(ch);
        break;
    case State::Pair:
        if (ch == m_pairSecond) {
            finishPair(m_pairFirst);
        } else {
            // A wrong second character drops the pair and is itself tried as a command: after y, a
            // v is answered with the firmware text.
            m_state = State::Idle;
            startCommand(ch);
        }
        break;
    case State::AfterX5:
        // This character is already the first of the 364 of the setup, hence the fall through. The
        // separate state lets the silence timer tell a bare x5, which restarts the logger, from a
        // setup cut short.
        m_state = State::Payload;
        m_payloadLength = 364;
        m_payload.clear();
        [[fallthrough]];
    case State::Payload:
        // The first payload character has no gap to measure. One question mark is sent per
        // payload, queued directly and so untouched by the faults in reply(), and finishPayload()
        // then discards the payload.
        if (faults.minCharGapMs > 0 && !m_payload.isEmpty() && !m_complainedThisPayload &&
            now - m_lastCharMs < static_cast<std::uint64_t>(faults.minCharGapMs)) {
            // Too fast for this logger: it answers in the middle of the payload.
            m_complainedThisPayload = true;
            ++complaints;
            Pending p;
            p.bytes = "?";
            p.start = now + 1;
            m_queue.push_back(p);
            scheduleWake(p.start);
        }
        m_payload += ch;
        m_lastCharMs = now;
        if (m_payload.size() >= m_payloadLength)
            finishPayload();
        else
            armSilenceTimer(2000);
        break;
    }
}

void SimLogger::startCommand(char ch)
{
    // The dropAfter fault counts characters from here, over all the replies to one command.
    m_replyChars = 0;
    auto pair = [this, ch](char second) {
        m_state = State::Pair;
        m_pairFirst = ch;
        m_pairSecond = second;
    };
    switch (ch) {
    case 'v':
        commands << "v";
        // No unit is consulted, so this is answered even when the control lines select none.
        reply(firmware);
        break;
    case '1':
        commands << "1";
        // After dD the next 1 returns the memory image instead of the identity.
        if (m_recoveryArmed)
            recoveryReply();
        else if (activeUnit() >= 0) {
            QByteArray id = m_units[activeUnit()].unitId;
            // The counters run down to the reply they hit: 2 leaves the first reply whole and
            // shortens the second. The position of the lost character counts from 1, and one out
            // of range takes the last character. If both faults fall on one reply, the garbled
            // text replaces the shortened one.
            if (faults.shortIDReplyIn > 0 && --faults.shortIDReplyIn == 0 && !id.isEmpty()) {
                const int lost = faults.shortIDReplyLoses;
                id.remove(lost >= 1 && lost <= id.size() ? lost - 1 : id.size() - 1, 1);
            }
            if (faults.garbledIDReplyIn > 0 && --faults.garbledIDReplyIn == 0)
                id = faults.garbledIDReply;
            reply(id);
            // The swap comes after the reply is queued, so this answer still carries the old
            // identity and the next one the new.
            if (faults.swapAfterIDReplies > 0 && --faults.swapAfterIDReplies == 0)
                m_units[activeUnit()].unitId = faults.swappedInID;
        }
        break;
    case '2':
        commands << "2";
        if (activeUnit() >= 0)
            reply(reportedSetup(activeUnit()));
        break;
    case 'y': pair('6'); break;
    case 't': pair('9'); break;
    case 'x': pair('5'); break;
    case 'z': pair('8'); break;
    case 'b': pair('B'); break;
    case 'd': pair('D'); break;
    case '7': commands << "7"; break;
    case '3': dumpReply(0, 19200); break;
    case '4': dumpReply(0, 57600); break;
    case '9': dumpReply(0, 9600); break;
    case 'W': dumpReply(1, 19200); break;
    case 'R': dumpReply(1, 57600); break;
    case 'I': dumpReply(1, 9600); break;
    case 'S': dumpReply(2, 19200); break;
    case 'F': dumpReply(2, 57600); break;
    case 'K': dumpReply(2, 9600); break;
    default:
        break;  // characters that start no command are ignored, as by the firmware
    }
}

void SimLogger::finishPair(char first)
{
    // y, t and x move on from Idle again below, to collect the payload that follows them.
    m_state = State::Idle;
    const int unit = activeUnit();
    switch (first) {
    case 'y':
    case 't':
        m_state = State::Payload;
        m_payload.clear();
        m_complainedThisPayload = false;
        // A clock setting is 8 characters. An identity is 13 on a unit whose third character is 1,
        // otherwise 20, also when no unit is selected.
        m_payloadLength = first == 't' ? 8 : (unit >= 0 && m_units[unit].unitId.size() > 2 &&
                                               m_units[unit].unitId.at(2) == '1') ? 13 : 20;
        armSilenceTimer(2000);
        break;
    case 'x':
        m_state = State::AfterX5;
        m_payload.clear();
        m_complainedThisPayload = false;
        armSilenceTimer(2000);
        break;
    case 'z': {
        commands << "z8";
        if (unit < 0)
            break;
        const SimUnit& u = m_units[unit];
        const int length = calibrationSampleLength(u.type);
        QByteArray text;
        // One sample per channel is repeated until the text is full; the lengths divide evenly, so
        // each layout gives ten rounds.
        while (text.size() < length) {
            if (length == 40)
                text += hex(u.calibrationSample[0], 4);
            else if (length == 80)
                text += hex(u.calibrationSample[0], 4) + hex(u.calibrationSample[1], 4);
            else
                text += hex(u.calibrationSample[0], 6) + hex(u.calibrationSample[1], 6) +
                        hex(u.calibrationSample[2], 6);
        }
        text.truncate(length);
        // Both counters spend one per z8 reply. The garbling comes first, so a character changed
        // beyond the shortened length is lost.
        if (faults.garbledSampleReplies > 0) {
            --faults.garbledSampleReplies;
            if (faults.garbleSampleAt >= 1 && faults.garbleSampleAt <= text.size())
                text[faults.garbleSampleAt - 1] = faults.garbleSampleWith;
        }
        if (faults.shortSampleReplies > 0) {
            --faults.shortSampleReplies;
            text.truncate(std::max(0, faults.shortSampleReplyKeeps));
        }
        reply(text);
        break;
    }
    case 'b':
        commands << "bB";
        // Recorded even as -1, when no unit is selected and no reply goes out.
        lastBatteryUnit = unit;
        if (unit >= 0)
            reply("bat" + hex(static_cast<std::uint32_t>(batteryByte) & 0xFF, 2));
        break;
    case 'd':
        commands << "dD";
        m_recoveryArmed = true;
        break;
    default:
        break;
    }
}

void SimLogger::finishPayload()
{
    // Raising the generation turns the pending silence timer into a no-op.
    ++m_silenceGeneration;
    m_state = State::Idle;
    // The command is recorded before the checks, so a payload that is ignored still shows up.
    commands << QByteArray(1, m_pairFirst) + m_pairSecond + m_payload;
    const int unit = activeUnit();
    if (m_complainedThisPayload || unit < 0)
        return;  // an overrun payload is not taken
    SimUnit& u = m_units[unit];
    switch (m_pairFirst) {
    case 'y':
        // A payload of 13 characters replaces the front of the identity and keeps its last 7. The
        // type follows the new identity, while setup and readings stay.
        u.unitId = m_payload + u.unitId.mid(m_payload.size());
        u.type = typeOf(u.unitId);
        break;
    case 't': {
        bool ok = false;
        const std::uint32_t v = m_payload.toUInt(&ok, 16);
        // Text that is not hexadecimal leaves the clock as it was.
        if (ok)
            clockSeconds = v;
        break;
    }
    case 'x':
        u.setupTail = m_payload;
        lastSetupWriteMs = m_time.nowMs();
        break;
    default:
        break;
    }
}

void SimLogger::armSilenceTimer(std::uint64_t afterMs)
{
    // Wake-ups already requested are not withdrawn. Each remembers its generation and does nothing
    // once a later character has raised the number, so only the newest timer can act.
    const int generation = ++m_silenceGeneration;
    std::weak_ptr<bool> alive = m_alive;
    m_time.wakeAt(m_time.nowMs() + afterMs, [this, alive, generation] {
        if (alive.expired() || generation != m_silenceGeneration)
            return;
        if (m_state == State::AfterX5) {
            // "x5" with nothing after it: the watchdog restarts the logger.
            m_state = State::Idle;
            commands << "x5";
            ++restarts;
            reply("\r\nwdt reset\r\nVARILOG OK\r\n", 9600, 5 + restartDelayMs);
        } else if (m_state == State::Payload) {
            commands << QByteArray(1, m_pairFirst) + m_pairSecond + m_payload;
            m_state = State::Idle;  // a payload cut short is dropped
        }
    });
}

void SimLogger::dumpReply(int channel, int baud)
{
    commands << QByteArray(1, received.back());
    if (activeUnit() < 0)
        return;
    // A short lead so that the host has switched its speed before the first character.
    reply(dumpFor(activeUnit(), channel), baud, 30);
}

void SimLogger::recoveryReply()
{
    // The image is sent once; the next 1 gives the identity again unless dD comes first.
    m_recoveryArmed = false;
    // With no unit selected the first one answers, unlike the ordinary commands that read a unit.
    const int unit = std::max(0, activeUnit());
    const SimUnit& u = m_units[unit];
    const int size = u.unitId.size() > 2 && u.unitId.at(2) == '3' ? 63500 : 128000;
    QByteArray memory;
    // The image strings together the dumps of the channels, their EOT and NO DATA texts included,
    // until it is large enough. It is then cut or filled with F to the exact size.
    for (int ch = 0; ch < 3 && memory.size() < size; ++ch)
        memory += dumpFor(unit, ch);
    memory = memory.leftJustified(size, 'F', true);
    // The limit applies to the memory alone; the identity in front is not counted.
    if (recoveryLimit >= 0)
        memory.truncate(recoveryLimit);
    reply(u.unitId + memory);
}

void SimLogger::sendUnsolicited(const QByteArray& bytes)
{
    // These bytes bypass reply(), so no fault changes them, not even `silent`.
    Pending p;
    p.bytes = bytes;
    p.start = m_time.nowMs();
    m_queue.push_back(p);
    scheduleWake(p.start);
}

void SimLogger::reply(const QByteArray& text, int baud, int leadMs)
{
    if (faults.silent || m_linkDead)
        return;
    // For a two-character command this is the second one, so a fault meant for z8 is chosen with
    // 8.
    const char command = received.isEmpty() ? 0 : received.back();
    const bool faulty = faults.onlyCommand == 0 || faults.onlyCommand == command;
    Pending p;
    p.bytes = text;
    p.baud = baud;
    std::uint64_t start = m_time.nowMs() + static_cast<std::uint64_t>(leadMs);
    // Noise is added first, so the cut, line error and drop positions count it too. dropAfter runs
    // over the whole answer: at 10, a reply of 20 characters loses its last ten, and the logger
    // then ignores the host, though what is queued still goes out.
    if (faulty) {
        start += static_cast<std::uint64_t>(faults.replyDelayMs);
        p.bytes = faults.noiseBefore + p.bytes;
        if (faults.cutReplyAfter >= 0)
            p.bytes.truncate(faults.cutReplyAfter);
        if (faults.lineErrorAfter >= 0 && faults.lineErrorAfter < p.bytes.size())
            p.lineErrorAt = faults.lineErrorAfter;
        if (faults.dropAfter >= 0) {
            const int room = std::max(0, faults.dropAfter - m_replyChars);
            if (room < p.bytes.size()) {
                p.bytes.truncate(room);
                m_linkDead = true;
            }
        }
    }
    m_replyChars += static_cast<int>(p.bytes.size());
    if (p.bytes.isEmpty())
        return;  // a reply cut to nothing sends nothing (an empty entry would hold up the queue)
    // A reply starts no earlier than the calculated end of the one before it, as both share one
    // wire.
    if (!m_queue.empty()) {
        const Pending& last = m_queue.back();
        const std::uint64_t lastEnd =
            last.start + static_cast<std::uint64_t>(last.bytes.size()) * 10000u / static_cast<std::uint64_t>(last.baud);
        start = std::max(start, lastEnd);
    }
    p.start = start;
    if (faulty && faults.splitReplyAfter > 0 && faults.splitReplyAfter < p.bytes.size()) {
        // The copy keeps the speed, and starts once the first part has crossed the wire and the
        // gap has passed.
        Pending rest = p;
        rest.bytes = p.bytes.mid(faults.splitReplyAfter);
        rest.lineErrorAt = -1;
        p.bytes.truncate(faults.splitReplyAfter);
        rest.start = charDue(p, p.bytes.size()) + static_cast<std::uint64_t>(faults.splitGapMs);
        m_queue.push_back(p);
        m_queue.push_back(rest);
        scheduleWake(start);
        return;
    }
    m_queue.push_back(p);
    scheduleWake(start);
}

void SimLogger::scheduleWake(std::uint64_t at)
{
    // A wake-up due no later is enough, since pump() asks for the next one itself. An earlier
    // request is added beside the pending one, which is not withdrawn.
    if (m_wakeScheduled && m_wakeAt <= at)
        return;
    m_wakeScheduled = true;
    m_wakeAt = at;
    std::weak_ptr<bool> alive = m_alive;
    m_time.wakeAt(at, [this, alive, at] {
        if (alive.expired())
            return;
        // A callback overtaken by another request must leave the flag alone, or the wake-up still
        // pending would be forgotten.
        if (m_wakeAt == at)
            m_wakeScheduled = false;
        pump();
    });
}

// The time at which character `count` (from 1) of a reply has crossed the wire; never before
// the start, so a wake-up always lies ahead of the characters already sent.
std::uint64_t SimLogger::charDue(const Pending& p, qint64 count)
{
    return p.start + wireMs(count, p.baud);
}

// Hands every character whose wire time has come to the sink, and sleeps until the next one.
void SimLogger::pump()
{
    const std::uint64_t now = m_time.nowMs();
    while (!m_queue.empty()) {
        Pending& p = m_queue.front();
        if (now < p.start) {
            scheduleWake(p.start);
            return;
        }
        const qint64 total = p.bytes.size();
        // Whole characters only, at 10 bits each: 10 ms at 9600 baud make 9.6 and count as 9.
        // Without pacing the whole reply is due at its start time.
        qint64 due = pacing ? std::min<qint64>(total, static_cast<qint64>((now - p.start) * p.baud / 10000))
                            : total;
        // A reply of up to 16 characters is held back until its last one is due and then goes out
        // in one piece.
        if (pacing && total <= kFifoBurst && due < total) {
            scheduleWake(charDue(p, total));
            return;
        }
        if (due <= p.sent) {
            scheduleWake(charDue(p, p.sent + 1));
            return;
        }
        // The characters up to and including the faulty one go out together with the error flag.
        // Clearing lineErrorAt lets the loop send the rest as normal.
        if (p.lineErrorAt >= p.sent && p.lineErrorAt < due) {
            const QByteArray chunk = p.bytes.mid(p.sent, p.lineErrorAt + 1 - p.sent);
            p.sent = p.lineErrorAt + 1;
            p.lineErrorAt = -1;
            if (p.sent >= total)
                m_queue.erase(m_queue.begin());  // the error came with the last character
            if (sink)
                sink(chunk, p.baud, 4 /* framing */);
            continue;
        }
        const QByteArray chunk = p.bytes.mid(p.sent, due - p.sent);
        p.sent = static_cast<int>(due);
        // Speed, text and state are copied out because `p` refers into the queue. Erasing the
        // entry, or a sink that sends the logger a new command, can change the queue, so `p` is
        // not used after this and the front is looked up again below.
        const int baud = p.baud;
        const bool finished = p.sent >= total;
        if (finished)
            m_queue.erase(m_queue.begin());
        if (sink && !chunk.isEmpty())
            sink(chunk, baud, 0);
        if (!finished) {
            // Wake again after a few characters' worth: pacing to the character costs nothing
            // on the wire but a lot of turns of the event loop.
            scheduleWake(std::max(charDue(m_queue.front(), m_queue.front().sent + 1), now + 5));
            return;
        }
    }
}
