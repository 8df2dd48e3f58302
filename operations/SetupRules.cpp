/*
 * Answers the Setup Logger dialog's data questions from constant tables and lists of type codes,
 * without keeping any state between calls. The group functions translate between three things: the
 * group selected in the dialog, the type of the connected logger and the model text remembered in
 * the settings. A write takes its memory mode, threshold count and due date from here, and a read
 * turns the logger's type back into a group. The same type codes recur in several functions, so a
 * new logger type has to be entered in each list that concerns it.
 */
#include "operations/SetupRules.h"

#include "common/Translation.h"
#include "platform/Rounding.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace SetupRules {

namespace {

constexpr int kSecondsPerDay = 86400;
constexpr int kDueDateMargin = 3;  // days beyond the recording for the logger to come back
// The largest unsigned 16-bit value; ThresholdCountFor refuses a higher count instead of cutting
// it down.
constexpr int kMaxThresholdCount = 65535;

bool isAny(int value, std::initializer_list<int> codes)
{
    return std::find(codes.begin(), codes.end(), value) != codes.end();
}

QString T(const char* text)
{
    return Translate(text);
}

} // namespace

using P = GroupPage;

// clang-format off
const std::array<ModelGroup, GroupCount> Groups{{
    {"chkModel0",  P::Voltage, 1, 0,  5397,  "V1-32 / V1-32E",            "Model 110",                  "V1-32",   {"V1-32E", nullptr, nullptr}},
    {"chkModel1",  P::Voltage, 1, 1,  7238,  "V1-64 / V1-64R / V1-64HR",  "Model 111",                  "V1-64",   {nullptr, nullptr, nullptr}},
    {"chkIL720",   P::Voltage, 1, 7,  10858, "SI-64 Interruption Logger", "IL720 Interruption Logger",  "SI-64",   {nullptr, nullptr, nullptr}},
    {"chkModel2",  P::Voltage, 2, 2,  5429,  "V2-64 / V2-64R",            "Model 112",                  "V2-64",   {nullptr, nullptr, nullptr}},
    {"chkModel9",  P::Voltage, 3, 9,  7238,  "V3-192 / V3C-192",          "Model 130 / Model 130C",     "V3-192",  {nullptr, nullptr, nullptr}},
    {"chkModel30", P::Voltage, 3, 30, 7238,  "D3-600",                    "Model 130DC",                "D3-600",  {nullptr, nullptr, nullptr}},
    {"chkModel10", P::Current, 1, 10, 7238,  "I1-1K",                     "Model 210-1K",               "I1-1K",   {nullptr, nullptr, nullptr}},
    {"chkModel11", P::Current, 3, 11, 7238,  "I3-1K / I3-2K / I3-3K",     "Model 230-1K / 2K / 3K",     "I3-1K",   {"I3-2K", "I3-3K", "I3R-1K"}},
    {"chkModel24", P::Current, 3, 24, 7238,  "I3-300",                    "Model 230-300",              "I3-300",  {"I3-300A", nullptr, nullptr}},
    {"chkModel25", P::Current, 6, 25, 7238,  "I6-1K / I6-2K / I6-3K",     "Model 260-1K / 2K / 3K",     "I6-1K",   {"I6-2K", "I6-3K", "I6R-1K"}},
    {"chkModel28", P::Current, 6, 28, 7238,  "I6-300",                    "Model 260-300",              "I6-300",  {"I6-300A", nullptr, nullptr}},
    {"chkModel20", P::VoltageAndCurrent, 6, 20, 7238, "VC6-1K / VC6-2K / VC6-3K / VC6B", "Model 360",  "VC6-1K",  {"VC6-2K", "VC6-3K", "VC6B-1K"}},
    {"chkModel12", P::VoltageAndCurrent, 3, 12, 7238, "VEC-1K / VEC2-1K",    "Model 330E-1K",              "VEC-1K",  {nullptr, nullptr, nullptr}},
    {"chkModel17", P::VoltageAndCurrent, 2, 17, 7238, "VC2-300 / VC2N-300",  "Model 320-300",              "VC2-300", {nullptr, nullptr, nullptr}},
    // Its memory holds 192 kB over three channels, as the three-channel voltage logger's does.
    {"chkModel13", P::VoltageAndCurrent, 3, 13, 7238, "VC3-192",             "VC3-192",                    "VC3-192", {nullptr, nullptr, nullptr}},
}};
// clang-format on

const std::array<int, GroupCount> ProbeOrder{0, 1, 2, 9, 30, 7, 10, 11, 13, 12, 17, 20, 24, 25, 28};

// Finds the codes of the groups themselves, not the variants a group accepts: 4 gives nullptr
// although group 0 takes a type-4 logger. The pointer leads into the constant table, so the caller
// must not free it.
const ModelGroup* GroupForCode(int code)
{
    for (const ModelGroup& g : Groups)
        if (g.code == code)
            return &g;
    return nullptr;
}

// The comparison is exact, including case. "I3-2K" matches no current text but is found among the
// older ones of code 11, so that group is returned.
const ModelGroup& GroupForVLType(const QString& vlType)
{
    for (const ModelGroup& g : Groups) {
        if (vlType == QLatin1String(g.vlType))
            return g;
        // Unused places in the older texts are null and must be skipped before the comparison.
        for (const char* older : g.olderVLTypes)
            if (older && vlType == QLatin1String(older))
                return g;
    }
    return Groups[0];
}

QString ChannelCountText(int channels)
{
    switch (channels) {
    case 1: return T("1 Channel");
    case 2: return T("2 Channels");
    case 3: return T("3 Channels");
    case 6: return T("6 Channels");
    default: return {};
    }
}

QString StartModeText(int code, bool alternateNames, QString& second)
{
    // Cleared first so that the single-line answers below do not leave the caller's previous
    // second line standing.
    second.clear();
    if (code == 7)
        return T("Start on connection and wraparound");
    if (isAny(code, {10, 11, 14, 15, 24, 25, 26, 27, 28, 29, 30, 34, 35, 36}))
        return T("Start on button press, stop when full");
    if (isAny(code, {20, 21, 22, 23, 38, 39, 40, 41})) {
        const QString voltage = T("Start on voltage connection, stop when full");
        const QString button = T("Start on button press, stop when full");
        // With alternate names the two ways are joined by "OR"; otherwise each line is tagged with
        // the model it applies to, and the button start comes second in both cases.
        if (alternateNames) {
            second = T("OR") + QLatin1Char(' ') + button;
            return voltage;
        }
        second = button + QStringLiteral(" (VC6B)");
        return voltage + QStringLiteral(" (VC6)");
    }
    return T("Start on connection, stop when full");
}

std::int64_t RecordingSeconds(int readings, bool en50160, double value, bool minutes)
{
    // The averaging value and its unit play no part here: 7238 readings give 4,342,800 seconds,
    // shown as 50 days 06:20:00.
    if (en50160)
        return static_cast<std::int64_t>(readings) * 600;
    // 15 minutes over 7238 readings is 900 * 7238 = 6,514,200 seconds. The value may be
    // fractional, so the product is rounded only once, at the end.
    return RoundHalfEven64(value * (minutes ? 60.0 : 1.0) * readings);
}

// 6,514,200 seconds split into 75 days and a rest of 34,200 seconds, which gives "75 days
// 09:30:00".
QString RecordingPeriodText(std::int64_t seconds)
{
    const std::int64_t days = seconds / kSecondsPerDay;
    const std::int64_t rest = seconds % kSecondsPerDay;
    QString text;
    if (days == 1)
        text = QStringLiteral("1 ") + T("day") + QLatin1Char(' ');
    else if (days > 1)
        text = QString::number(days) + QLatin1Char(' ') + T("days") + QLatin1Char(' ');
    auto two = [](std::int64_t v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    return text + two(rest / 3600) + QLatin1Char(':') + two(rest % 3600 / 60) + QLatin1Char(':') + two(rest % 60);
}

// A group takes its own code and the variants listed for it. Groups without a case, such as 7 or
// 30, take their own code alone.
bool GroupAccepts(int group, TLoggerType type)
{
    if (group == type)
        return true;
    switch (group) {
    case 0: return type == 4;
    case 1: return isAny(type, {6, 18});
    case 2: return type == 8;
    case 9: return isAny(type, {33, 37});
    case 11: return isAny(type, {14, 15, 34, 35, 36});
    case 12: return type == 32;
    case 17: return type == 31;
    case 20: return isAny(type, {21, 22, 23, 38, 39, 40, 41});
    case 25: return isAny(type, {26, 27});
    case 28: return type == 29;
    default: return false;
    }
}

// No type is accepted by two groups, so the order of the table does not affect the result; listing
// a type under a second group would change that. A result of 0 can mean a real match or no match.
int GroupForConnectedType(TLoggerType type)
{
    for (const ModelGroup& g : Groups)
        if (GroupAccepts(g.code, type))
            return g.code;
    return 0;
}

// Unlike GroupForConnectedType, this tells a type without an entry apart from group 0, so that
// ReadSetup can skip the selection.
int GroupForReadType(TLoggerType type)
{
    if (isAny(type, {0, 4}))
        return 0;
    if (isAny(type, {1, 6, 18}))
        return 1;
    if (isAny(type, {2, 8}))
        return 2;
    if (isAny(type, {9, 33, 37}))
        return 9;
    if (isAny(type, {11, 14, 15, 34, 35, 36}))
        return 11;
    if (isAny(type, {12, 32}))
        return 12;
    if (isAny(type, {17, 31}))
        return 17;
    if (isAny(type, {20, 21, 22, 39, 40, 41}))
        return 20;
    if (isAny(type, {25, 26, 27}))
        return 25;
    if (isAny(type, {7, 10, 13, 24, 28, 30}))
        return type;
    return -1;
}

int ReadingsPerChannel(TLoggerType type)
{
    if (isAny(type, {0, 4}))
        return 5397;
    if (isAny(type, {2, 8}))
        return 5429;
    if (type == 7)
        return 10858;
    if (isAny(type, {1, 6, 9, 10, 11, 12, 14, 15, 17, 18}) || (type >= 20 && type <= 41))
        return 7238;
    // Without a figure DueDate counts no recording time, and only the margin is added to the setup
    // time.
    return 0;
}

// These are exactly the types for which ReadingsPerChannel has no figure, so the two lists must be
// changed together.
bool IsUnlistedType(TLoggerType type)
{
    return isAny(type, {3, 5, 13, 16, 19}) || type > 41 || type < 0;
}

// Decides whether a write runs once or twice, so a variant added to group 20, 25 or 28 must be
// added here too.
bool IsTwoUnitType(TLoggerType type)
{
    return isAny(type, {20, 21, 22, 23, 25, 26, 27, 28, 29, 38, 39, 40, 41});
}

double DueDate(double setupTime, TLoggerType type, double periodSeconds)
{
    // Type 1 at 900 seconds per reading gives 6,514,200 seconds. The integer division below keeps
    // 75 whole days, so the logger is due 78 days after setup.
    const std::int64_t seconds = RoundHalfEven64(ReadingsPerChannel(type) * periodSeconds);
    return setupTime + static_cast<double>(seconds / kSecondsPerDay) + kDueDateMargin;
}

int MemoryModeFor(int group, bool en50160)
{
    // Modes 1 and 2 stand only for the one-channel groups. The tests below overwrite them, so
    // group 9 gets mode 5 even with EN50160 selected. ReadSetup decodes these numbers and must
    // stay in step.
    int mode = en50160 ? 2 : 1;
    if (isAny(group, {2, 17}))
        mode = 3;
    if (isAny(group, {9, 11, 12, 13, 24, 30, 20, 25, 28}))
        mode = 5;
    return mode;
}

ThresholdResult ThresholdCountFor(const QString& unitID, int thresholdVoltage)
{
    // The two hex pairs are characters 15 to 18 of the unit ID, so an ID already shortened to 14
    // characters has no calibration to offer.
    const int fullScale = HexToInt(unitID.mid(14, 2));
    const int divisor = HexToInt(unitID.mid(16, 2));
    ThresholdResult result;
    // Both values are used as divisors below, so zero has to be ruled out first.
    if (fullScale <= 0 || divisor <= 0) {
        result.kind = ThresholdResult::NoCalibration;
        return result;
    }
    // With digits "C8" and "64" (200 and 100) a threshold of 200 V gives a root of 100 and a count
    // of 10000.
    const double root = static_cast<double>(thresholdVoltage) / fullScale * divisor;
    const double count = std::trunc(root * root);
    if (count > kMaxThresholdCount) {
        result.kind = ThresholdResult::TooHigh;
        // The same formula solved for the voltage, cut down so that the answer still fits: with
        // 200 and 100 it gives 511 V, whose count is 65280, while 512 V would need 65536.
        result.highestVoltage =
            static_cast<std::int32_t>(std::trunc(fullScale * std::sqrt(double(kMaxThresholdCount)) / divisor));
        return result;
    }
    result.count = static_cast<std::int32_t>(count);
    return result;
}

// --- Battery ---------------------------------------------------------------------------------

int BatteryLifeMonths(TLoggerType type, const QString& unitID)
{
    // The third character of the unit ID separates the two kinds of type 9; the length test must
    // come first because a shorter ID has no such character.
    if (type == 9)
        return unitID.size() >= 3 && unitID.at(2) == QLatin1Char('C') ? 8 : 24;
    if (isAny(type, {12, 32, 33}))
        return 24;
    if (type == 37)
        return 8;
    if (type == 30)
        return 3;
    if (IsTwoUnitType(type))
        return 16;
    if (isAny(type, {11, 14, 15, 24, 34, 35, 36}))
        return 4;
    if (type == 10)
        return 2;
    return 8;
}

double ChargePercent(double volts)
{
    // The -1 of a failed check and readings above 11 V become 0 and so show an empty battery. From
    // 9.63 V to 11 V the clamp holds the result at 100; 8.465 V gives 50.
    const double v = volts <= 0 || volts > 11 ? 0.0 : volts;
    return std::clamp((v - 7.3) / 2.33 * 100.0, 0.0, 100.0);
}

QColor VoltageColour(double volts)
{
    if (volts < 7.3)
        return Qt::red;
    if (volts < 7.8)
        return Orange;
    return QColor(0, 128, 0);
}

QColor LifeBarColour(double volts)
{
    // A voltage exactly on a limit takes the lower band's colour, which agrees with the limits
    // batteryGate applies before a write.
    if (volts > 7.8)
        return QColor(0, 255, 0);
    if (volts > 7.3)
        return Orange;
    return Qt::red;
}

bool ParseBatteryReply(const QByteArray& reply, double& volts)
{
    // The length must match exactly, so a reply with extra characters is refused as well as a
    // short one. On failure `volts` keeps the caller's value.
    if (reply.size() != 5 || !reply.startsWith("bat"))
        return false;
    std::int32_t value = 0;
    if (!TryHexToInt(reply.mid(3, 2), value))
        return false;
    // The byte spans 0 to 10 V: "batFF" is 10 V and "batC8" is 200 / 255 * 10, about 7.84 V.
    volts = value / 255.0 * 10.0;
    return true;
}

} // namespace SetupRules
