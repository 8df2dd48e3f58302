/*
 * Holds the working state of one logger: its channels of readings, comments, receive buffers,
 * address and times. The logger type is worked out from the unit ID whenever it is needed, and it
 * picks the rows of the rule tables that set captions, display slots and ranges. UnitID and
 * MemoryMode must therefore be in place before SetChannelCaptions runs, and UnitID before
 * SetChannelRanges. Readings are kept in three parallel lists per channel, which the trimming and
 * equalising methods shorten together. Times are day counts with the time of day as the fraction.
 */
#include "logger/Varilogger.h"

#include "common/AppContext.h"
#include "common/NumberFormat.h"
#include "common/Translation.h"
#include "logger/LoggerSettings.h"
#include "logger/Scaling.h"
#include "platform/Rounding.h"

#include <QDate>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace {

constexpr double SecondsPerDay = 86400.0;
const QDate& epoch()
{
    // Day 0 of the time values; counted from here, 1 January 2000 is day 36526.
    static const QDate date(1899, 12, 30);
    return date;
}

bool isOneOf(int value, std::initializer_list<int> list)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

double currentTime()
{
    IClock* clock = AppContext::current().clock;
    return clock ? clock->now() : AppContext::systemClock().now();
}

// Blanks around the number are allowed. On failure `value` becomes 0, so the result must be tested
// before it is used.
bool parseDecimal(const QString& text, int& value)
{
    bool ok = false;
    value = text.trimmed().toInt(&ok, 10);
    return ok;
}

} // namespace

QString MemoryModeText(int memoryMode)
{
    // Modes count from 1 and the table from 0. A mode outside 1 to 8 gives an empty text instead
    // of reading past the table.
    if (memoryMode < 1 || memoryMode > 8)
        return {};
    return QString::fromLatin1(MemoryModeTexts[memoryMode - 1]);
}

// --- TChannel ---------------------------------------------------------------------------------

TChannel::TChannel()
{
    // The bins exist from the start, so they can be indexed before anything has been counted.
    for (Histogram& h : Histograms)
        h.assign(HistogramBins, 0);
}

QString TChannel::UnitSuffix() const
{
    // Unit number 0 means that the channel belongs to no numbered unit, and the suffix is then
    // empty.
    return UnitNumber > 0 ? QStringLiteral(" - ") + Translate("Unit %1").arg(UnitNumber) : QString();
}

// Empties the readings only; captions, range, statistics and histograms stay.
void TChannel::ClearReadings()
{
    Average.clear();
    Minimum.clear();
    Maximum.clear();
}

// All three lists grow together, because one index must mean the same reading in each.
void TChannel::AppendReading(float minimum, float average, float maximum)
{
    Minimum.push_back(minimum);
    Average.push_back(average);
    Maximum.push_back(maximum);
}

void TChannel::TruncateTo(int n)
{
    // A negative `n` converted directly would become a huge size and nothing would be cut; here it
    // empties the lists. Lists that are already shorter are not extended.
    const std::size_t limit = static_cast<std::size_t>(std::max(n, 0));
    for (std::vector<float>* list : {&Average, &Minimum, &Maximum})
        if (list->size() > limit)
            list->resize(limit);
}

// --- TChannelSettings -------------------------------------------------------------------------

TChannel* TChannelSettings::GetChannel(int slot) const
{
    // A null result stands for a missing owner, a slot outside 1 to 6 or a slot that is off, so
    // callers have to test for it.
    if (!Owner || slot < 1 || slot > 6 || !SlotEnabled[static_cast<std::size_t>(slot - 1)])
        return nullptr;
    if (slot <= 3) {
        if (LineToLineView && LineToLine13)
            return &Owner->LineToLineChannel(slot);
        return &Owner->Channel(slot);
    }
    // There are only three line-to-line channels, so slots 4 to 6 map to 1 to 3. Slots 1 to 3 can
    // go on showing their own channels meanwhile.
    if (LineToLineView && LineToLine46)
        return &Owner->LineToLineChannel(slot - 3);
    return &Owner->Channel(slot);
}

int TChannelSettings::GetSelectedKind() const
{
    // Only enabled slots count. The result is 0 for voltages alone, 1 for currents alone and 2 for
    // both; with no slot on it is also 0.
    int voltages = 0;
    int currents = 0;
    for (std::size_t i = 0; i < 6; ++i) {
        if (!SlotEnabled[i])
            continue;
        if (SlotKind[i] == 0)
            ++voltages;
        else if (SlotKind[i] == 1)
            ++currents;
    }
    if (voltages > 0 && currents > 0)
        return 2;
    return currents > 0 ? 1 : 0;
}

// --- Buffers and comments ---------------------------------------------------------------------

int TRecData128k::Append(const char* data, int length)
{
    const int room = Capacity - Count;
    // Takes only what still fits, and nothing for a negative length. A result smaller than
    // `length` tells the caller that the buffer is full.
    const int n = std::clamp(length, 0, std::max(room, 0));
    // The full capacity is allocated once, when the first data arrives, so an unused buffer costs
    // no memory.
    if (n > 0 && Data.empty())
        Data.resize(Capacity);
    std::copy(data, data + n, Data.begin() + Count);
    Count += n;
    return n;
}

const QString& TComments::operator[](int reading) const
{
    // The operator returns a reference, so the empty text has to outlive the call.
    static const QString empty;
    return InRange(reading) && !m_texts.empty() ? m_texts[static_cast<std::size_t>(reading - 1)] : empty;
}

bool TComments::Set(int reading, const QString& text)
{
    if (!InRange(reading))
        return false;
    // Storage is created by the first text that is not empty. Before that, setting an empty
    // comment changes nothing and still succeeds.
    if (m_texts.empty()) {
        if (text.isEmpty())
            return true;
        m_texts.resize(Capacity);
    }
    m_texts[static_cast<std::size_t>(reading - 1)] = text;
    return true;
}

void TComments::Clear()
{
    // Back to the starting state: every comment reads as empty, and the next text that is not
    // empty sets up the storage again.
    m_texts = {};
}

// --- TVarilog: lifetime and fields ------------------------------------------------------------

TVarilog::TVarilog()
{
    PowerVoltageDefault = LoggerSettings::powerVoltageDefault();
    PowerFactorDefault = LoggerSettings::powerFactorDefault();
}

TVarilog::~TVarilog() = default;

QByteArray TVarilog::SetupTextBytes() const
{
    // The text ends at the first null character; if there is none, the whole array is used.
    const auto end = std::find(SetupText.begin(), SetupText.end(), '\0');
    return QByteArray(SetupText.data(), static_cast<int>(end - SetupText.begin()));
}

void TVarilog::GetAddress(QString& a1, QString& a2, QString& a3, QString& a4, QString& a5) const
{
    a1 = Address1;
    a2 = Address2;
    a3 = Address3;
    a4 = Address4;
    a5 = Address5;
}

void TVarilog::SetAddress(const QString& a1, const QString& a2, const QString& a3, const QString& a4,
                          const QString& a5)
{
    // Each assignment cuts the line to 55 characters, so GetAddress can return less than was
    // passed in.
    Address1 = a1;
    Address2 = a2;
    Address3 = a3;
    Address4 = a4;
    Address5 = a5;
}

QString TVarilog::GetAddressText() const
{
    QStringList lines;
    for (const QString* line : {&Address1.text(), &Address2.text(), &Address3.text(),
                                &Address4.text(), &Address5.text()}) {
        // The first empty line ends the address: with Address2 empty, a filled Address3 is left
        // out as well.
        if (line->isEmpty())
            break;
        lines << *line;
    }
    return lines.join(QStringLiteral("\r\n"));
}

// --- Date-time texts --------------------------------------------------------------------------

QString TVarilog::FormatDateTimeText(double dateTime)
{
    // Rounding to milliseconds first keeps a time such as 10:00:00, stored as a fraction just
    // below it, from showing as 09:59:59.
    std::int64_t ms = RoundHalfEven64(dateTime * SecondsPerDay * 1000.0);
    std::int64_t days = ms / 86400000;
    std::int64_t msOfDay = ms % 86400000;
    // The remainder of a negative number is negative in C++. For -0.25 it is -21600000 ms on day
    // 0, which becomes 64800000 ms on day -1: 18:00:00 on 29 December 1899.
    if (msOfDay < 0) {
        msOfDay += 86400000;
        --days;
    }
    const QDate date = epoch().addDays(days);
    const int seconds = static_cast<int>(msOfDay / 1000);
    const QChar ds = SystemDateSeparator();
    const QChar ts = SystemTimeSeparator();
    auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    return two(date.day()) + ds + two(date.month()) + ds
         + QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0')) + QLatin1Char(' ')
         + two(seconds / 3600) + ts + two(seconds / 60 % 60) + ts + two(seconds % 60);
}

bool TVarilog::ParseDateTimeText(const QString& text, double& dateTime)
{
    // Numbers are taken by position: day at 0, month at 3, year at 6, hour at 11, minute at 14 and
    // second at 17. The separators are not looked at, so a text written under other system
    // settings can still be read.
    int day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
    const bool numbers = parseDecimal(text.mid(0, 2), day) && parseDecimal(text.mid(3, 2), month)
                      && parseDecimal(text.mid(6, 4), year) && parseDecimal(text.mid(11, 2), hour)
                      && parseDecimal(text.mid(14, 2), minute) && parseDecimal(text.mid(17, 2), second);
    if (!numbers)
        return false;
    // QDate rejects days the month does not have, such as 31 February. `dateTime` is written only
    // when every part is valid.
    const QDate date(year, month, day);
    if (!date.isValid() || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0
        || second > 59)
        return false;
    // Noon on 1 January 2000 gives 36526.5.
    dateTime = static_cast<double>(epoch().daysTo(date))
             + (hour * 3600 + minute * 60 + second) / SecondsPerDay;
    return true;
}

bool TVarilog::SetDateTimeField(double& field, const QString& text)
{
    double value = 0;
    if (ParseDateTimeText(text, value)) {
        field = value;
        return true;
    }
    // A text that cannot be read replaces the old value with the current time, so only the false
    // result shows that the field does not come from the text.
    field = currentTime();
    return false;
}

// --- Logger identity --------------------------------------------------------------------------

TLoggerType TVarilog::GetLoggerType(int& plugType) const
{
    return LoggerTypeFromSerialNo(UnitID, plugType);
}

TLoggerType TVarilog::GetLoggerType() const
{
    int plugType = 0;
    return GetLoggerType(plugType);
}

TLoggerType TVarilog::GetLoggerType2(int& plugType) const
{
    return LoggerTypeFromSerialNo(UnitID2, plugType);
}

TLoggerType TVarilog::GetLoggerType2() const
{
    int plugType = 0;
    return GetLoggerType2(plugType);
}

bool TVarilog::HasLongID() const
{
    // The third character '1' marks the short form; an ID with fewer than three characters counts
    // as long.
    return !(UnitID.length() >= 3 && UnitID.at(2) == QLatin1Char('1'));
}

// --- Channel bookkeeping ----------------------------------------------------------------------

void TVarilog::CopyChannel(TChannel& dest, const TChannel& source, bool headersOnly)
{
    // The header fields are overwritten in both modes, including the counts, even when no readings
    // follow.
    dest.Statistics = source.Statistics;
    dest.HistogramPeak = source.HistogramPeak;
    dest.ValidCount = source.ValidCount;
    dest.RawCount = source.RawCount;
    dest.Range = source.Range;
    dest.Caption = source.Caption;
    dest.UnitText = source.UnitText;
    dest.Number = source.Number;
    dest.UnitNumber = source.UnitNumber;
    if (headersOnly)
        return;
    // Readings are added behind those `dest` already has, while the histograms are replaced. Clear
    // `dest` first for a plain copy, and never pass the same channel twice, since a vector cannot
    // insert its own range.
    dest.Average.insert(dest.Average.end(), source.Average.begin(), source.Average.end());
    dest.Minimum.insert(dest.Minimum.end(), source.Minimum.begin(), source.Minimum.end());
    dest.Maximum.insert(dest.Maximum.end(), source.Maximum.begin(), source.Maximum.end());
    dest.Histograms = source.Histograms;
}

void TVarilog::BackupChannels(bool headersOnly)
{
    // With headersOnly false, a second backup adds its readings behind the first.
    for (std::size_t k = 0; k < 6; ++k)
        CopyChannel(ChannelBackups[k], Channels[k], headersOnly);
}

namespace {

void trimFirst(std::array<TChannel, 6>& channels, int count)
{
    // The shortest of the first `count` channels sets the length, and an empty one counts too: a
    // single channel without readings empties them all.
    int n = channels[0].Count();
    for (int k = 1; k < count; ++k)
        n = std::min(n, channels[static_cast<std::size_t>(k)].Count());
    for (int k = 0; k < count; ++k)
        channels[static_cast<std::size_t>(k)].TruncateTo(n);
}

// Channel numbers run from 1, and `last` is included.
bool allEmpty(const std::array<TChannel, 6>& channels, int first, int last)
{
    for (int k = first; k <= last; ++k)
        if (channels[static_cast<std::size_t>(k - 1)].Count() != 0)
            return false;
    return true;
}

// Not the opposite of allEmpty: a group with both empty and filled channels fails both tests, and
// EqualiseLengths then adds no zeros.
bool allHoldReadings(const std::array<TChannel, 6>& channels, int first, int last)
{
    for (int k = first; k <= last; ++k)
        if (channels[static_cast<std::size_t>(k - 1)].Count() == 0)
            return false;
    return true;
}

void appendZeros(std::array<TChannel, 6>& channels, int first, int last, int n)
{
    for (int k = first; k <= last; ++k) {
        TChannel& ch = channels[static_cast<std::size_t>(k - 1)];
        for (int i = 0; i < n; ++i)
            ch.AppendReading(0.0f, 0.0f, 0.0f);
    }
}

// Where the line-to-line voltages of an equalised recording come from: the phase voltages of the
// type when it has them in one group of channels (so that a missing half never replaces real
// line-to-line values by those of the zero readings just added), else the half just filled.
bool lineToLineFrom4to6(TLoggerType type, bool filledHalfIs4to6)
{
    // SlotRules gives these types currents in slots 1 to 3 and voltages in 4 to 6.
    if (isOneOf(type, {20, 21, 22, 23, 38, 39, 40, 41}))
        return true;
    // These types have their three voltages in slots 1 to 3.
    if (isOneOf(type, {9, 33, 37}))
        return false;
    return filledHalfIs4to6;
}

} // namespace

void TVarilog::TrimChannels2() { trimFirst(Channels, 2); }
void TVarilog::TrimChannels3() { trimFirst(Channels, 3); }
void TVarilog::TrimBackupChannels2() { trimFirst(ChannelBackups, 2); }
void TVarilog::TrimBackupChannels3() { trimFirst(ChannelBackups, 3); }

void TVarilog::EqualiseLengths(std::array<TChannel, 6>& channels)
{
    // -1 means that no channel with readings has been found yet. Unlike trimFirst, empty channels
    // are passed over: counts of 100, 98 and 0 end as 98, 98 and 0.
    int n = -1;
    for (const TChannel& ch : channels)
        if (ch.Count() > 0)
            n = n < 0 ? ch.Count() : std::min(n, ch.Count());
    if (n < 0)
        n = 0;
    for (TChannel& ch : channels)
        ch.TruncateTo(n);
    if (allEmpty(channels, 1, 6))
        return;
    // A half is filled only when it is wholly empty and the other half is complete. After the cut
    // above the complete half has exactly `n` readings, so both halves end up equally long.
    if (allEmpty(channels, 1, 3) && allHoldReadings(channels, 4, 6)) {
        appendZeros(channels, 1, 3, n);
        ComputeLineToLineVoltages(lineToLineFrom4to6(GetLoggerType(), false));
    } else if (allEmpty(channels, 4, 6) && allHoldReadings(channels, 1, 3)) {
        appendZeros(channels, 4, 6, n);
        ComputeLineToLineVoltages(lineToLineFrom4to6(GetLoggerType(), true));
    }
}

void TVarilog::EqualiseChannelLengths() { EqualiseLengths(Channels); }

void TVarilog::ReleaseReceiveBuffers()
{
    for (TRecData128k& buffer : ReceiveBuffers)
        buffer.Release();
}
void TVarilog::EqualiseBackupChannelLengths() { EqualiseLengths(ChannelBackups); }

void TVarilog::ComputeLineToLineVoltages(bool fromChannels4to6)
{
    const std::size_t base = fromChannels4to6 ? 3 : 0;
    const TChannel& a = Channels[base];
    const TChannel& b = Channels[base + 1];
    const TChannel& c = Channels[base + 2];
    // The shortest of the three channels limits the loop, so unequal lists are never read past
    // their end.
    const int n = std::min({a.Count(), b.Count(), c.Count()});
    // Sized once and written in place: a recording's worth of readings, one append at a time,
    // costs a capacity check per value on each of the nine lists.
    const std::size_t count = static_cast<std::size_t>(std::max(n, 0));
    for (TChannel& ll : LineToLine) {
        // Only averages are worked out for line-to-line channels; minimum and maximum are zeros,
        // there to keep the three lists equally long.
        ll.Minimum.assign(count, 0.0f);
        ll.Maximum.assign(count, 0.0f);
        ll.Average.resize(count);
    }
    float* const ab = LineToLine[0].Average.data();
    float* const bc = LineToLine[1].Average.data();
    float* const ca = LineToLine[2].Average.data();
    for (std::size_t j = 0; j < count; ++j) {
        // The pairs are 1-2, 2-3 and 3-1. With 230 V on both phases the result is sqrt(3 · 230²),
        // about 398 V.
        const float va = a.Average[j], vb = b.Average[j], vc = c.Average[j];
        ab[j] = LineToLineVoltage(va, vb);
        bc[j] = LineToLineVoltage(vb, vc);
        ca[j] = LineToLineVoltage(vc, va);
    }
}

// --- Per-type set-up --------------------------------------------------------------------------

namespace {

struct Caption {
    const char* caption;
    const char* unit;
};
constexpr Caption Volts{TEXT_NOOP("L"), TEXT_NOOP("V")};
constexpr Caption Amps{TEXT_NOOP("A"), TEXT_NOOP("A")};
constexpr Caption EarthVolts{TEXT_NOOP("E/G"), TEXT_NOOP("V")};

void setCaption(TChannel& ch, Caption c, const char* number)
{
    // The tables hold untranslated texts, and translation happens here at each call, so captions
    // follow a change of language only after SetChannelCaptions runs again.
    ch.Caption = Translate(c.caption);
    ch.UnitText = Translate(c.unit);
    ch.Number = QString::fromLatin1(number);
}

// `channels` must point to the first of three neighbouring channels. The unit number is written
// even when it is 0, which removes an earlier one.
void setThree(TChannel* channels, Caption c, int unit = 0)
{
    setCaption(channels[0], c, "1");
    setCaption(channels[1], c, "2");
    setCaption(channels[2], c, "3");
    for (int k = 0; k < 3; ++k)
        channels[k].UnitNumber = unit;
}

// Which channels hold what, by logger type.
struct CaptionRule {
    std::initializer_list<int> types;
    void (*apply)(TVarilog&);
};

const CaptionRule CaptionRules[] = {
    {{0, 1, 2, 4, 6, 8, 9, 18, 33, 37},
     [](TVarilog& v) {
         setThree(&v.Channels[0], Volts);
         setThree(&v.LineToLine[0], Volts);
     }},
    {{30}, [](TVarilog& v) { setThree(&v.Channels[0], Volts); }},
    {{17, 31},
     [](TVarilog& v) {
         setCaption(v.Channels[0], Volts, "1");
         setCaption(v.Channels[1], Amps, "1");
     }},
    {{10, 11, 14, 15, 24, 34, 35, 36}, [](TVarilog& v) { setThree(&v.Channels[0], Amps); }},
    {{12, 32},
     [](TVarilog& v) {
         setCaption(v.Channels[0], Volts, "1");
         setCaption(v.Channels[1], EarthVolts, "");
         setCaption(v.Channels[2], Amps, "1");
     }},
    {{20, 21, 22, 39, 40, 41},
     [](TVarilog& v) {
         setThree(&v.Channels[0], Amps);
         setThree(&v.Channels[3], Volts);
         setThree(&v.LineToLine[0], Volts);
     }},
    {{25, 26, 27, 28},
     [](TVarilog& v) {
         setThree(&v.Channels[0], Amps, 1);
         setThree(&v.Channels[3], Amps, 2);
         setThree(&v.LineToLine[0], Amps);
     }},
};

// Which display slots are on and what they show, by logger type. A slot mask bit k is slot k + 1;
// slot 2 of the two-channel voltage loggers is on only in memory mode 3.
struct SlotRule {
    std::initializer_list<int> types;
    unsigned slotMask;
    std::array<std::int32_t, 6> kinds;
    bool lineToLine13;
    bool lineToLine46;
    bool powerCapable;
    bool slot2InMode3Only;
};

// Kind 0 is a voltage and 1 a current, as GetSelectedKind counts them. Types 12 and 32 turn on
// slots 1 to 3 with kinds 0, 0 and 1: two voltages and one current.
const SlotRule SlotRules[] = {
    {{0, 1, 4, 6, 18}, 0b000001, {0, 0, 0, 0, 0, 0}, false, false, false, false},
    {{10}, 0b000001, {1, 1, 1, 1, 1, 1}, false, false, true, false},
    {{2, 8}, 0b000011, {0, 0, 0, 0, 0, 0}, false, false, false, true},
    {{17, 31}, 0b000011, {0, 1, 0, 0, 0, 0}, false, false, true, false},
    {{9, 33, 37}, 0b000111, {0, 0, 0, 0, 0, 0}, true, false, false, false},
    {{30}, 0b000111, {0, 0, 0, 0, 0, 0}, false, false, false, false},
    {{11, 14, 15, 24, 34, 35, 36}, 0b000111, {1, 1, 1, 1, 1, 1}, false, false, true, false},
    {{12, 32}, 0b000111, {0, 0, 1, 0, 0, 0}, false, false, true, false},
    {{20, 21, 22, 23, 38, 39, 40, 41}, 0b111111, {1, 1, 1, 0, 0, 0}, false, true, true, false},
    {{25, 26, 27, 28, 29}, 0b111111, {1, 1, 1, 1, 1, 1}, false, false, true, false},
};

struct RangeTextRule {
    std::initializer_list<int> types;
    const char* text;
};

const RangeTextRule RangeTextRules[] = {
    {{10, 11, 12, 20, 25, 32, 34, 39}, TEXT_NOOP("0-1000A")},
    {{14, 21, 26, 35, 40}, TEXT_NOOP("0-2000A")},
    {{15, 22, 27, 36, 41}, TEXT_NOOP("0-3000A")},
    {{17, 24, 28, 29, 31}, TEXT_NOOP("0-300A")},
};

// Full-scale ranges by logger type; -1 leaves a range unchanged.
struct RangeRule {
    std::initializer_list<int> types;
    std::array<int, 3> main13;
    int main46;
    std::array<int, 3> lineToLine;
    int fullScale;
};

// Here 0 is a real value and differs from -1: types 17 and 31 set the third range to 0 but leave
// channels 4 to 6 as they were.
const RangeRule RangeRules[] = {
    {{0, 1, 2, 4, 6, 8, 9, 12, 18, 32, 33, 37}, {1000, 1000, 1000}, -1, {1000, 1000, 1000}, 1000},
    {{30}, {600, 600, 600}, -1, {-1, -1, -1}, 600},
    {{10}, {1000, -1, -1}, -1, {-1, -1, -1}, 1000},
    {{17, 31}, {1000, 500, 0}, -1, {1000, 1000, 0}, 1000},
    {{11, 14, 15, 24, 34, 35, 36}, {3000, 3000, 3000}, -1, {3000, 3000, 3000}, 3000},
    {{20, 21, 22, 39, 40, 41}, {3000, 3000, 3000}, 1000, {1000, 1000, 1000}, 3000},
    {{25, 26, 27, 28}, {3000, 3000, 3000}, 3000, {3000, 3000, 3000}, 3000},
};

// The first row that lists the type wins, so a type belongs in one row per table. A type in no row
// gives null, and each caller decides what that means.
template <typename Rule, std::size_t N>
const Rule* findRule(const Rule (&rules)[N], int type)
{
    for (const Rule& rule : rules)
        if (isOneOf(type, rule.types))
            return &rule;
    return nullptr;
}

void setRange(TChannel& ch, int range)
{
    if (range >= 0)
        ch.Range = range;
}

} // namespace

void TVarilog::SetChannelCaptions()
{
    const TLoggerType type = GetLoggerType();
    // Not every rule writes unit numbers, so those of an earlier type, such as 1 and 2 from type
    // 25, are removed first.
    for (TChannel& c : Channels)
        c.UnitNumber = 0;
    for (TChannel& c : LineToLine)
        c.UnitNumber = 0;
    // A type without a caption rule keeps the captions and units the channels already had.
    if (const CaptionRule* rule = findRule(CaptionRules, type))
        rule->apply(*this);

    if (const SlotRule* rule = findRule(SlotRules, type)) {
        TChannelSettings& s = ChannelSettings;
        for (std::size_t i = 0; i < 6; ++i)
            s.SlotEnabled[i] = (rule->slotMask >> i) & 1u;
        // Overrides the mask for types 2 and 8, so this has to be run again when MemoryMode
        // changes.
        if (rule->slot2InMode3Only)
            s.SlotEnabled[1] = MemoryMode == 3;
        s.SlotKind = rule->kinds;
        // Every call for a type with a slot rule returns the display to the channels themselves,
        // even if the line-to-line view was on.
        s.LineToLineView = false;
        s.LineToLine13 = rule->lineToLine13;
        s.LineToLine46 = rule->lineToLine46;
        s.PowerCapable = rule->powerCapable;
    }

    // Unlike the captions, the range text is emptied for a type without a rule.
    const RangeTextRule* text = findRule(RangeTextRules, type);
    ChannelSettings.RangeText = text ? Translate(text->text) : QString();
}

void TVarilog::SetChannelRanges()
{
    const RangeRule* rule = findRule(RangeRules, GetLoggerType());
    // For an unlisted type all ranges and FullScale stay as they are.
    if (!rule)
        return;
    for (std::size_t k = 0; k < 3; ++k) {
        setRange(Channels[k], rule->main13[k]);
        // One value serves all of channels 4 to 6.
        setRange(Channels[k + 3], rule->main46);
        setRange(LineToLine[k], rule->lineToLine[k]);
    }
    FullScale = rule->fullScale;
}

// --- Time helpers -----------------------------------------------------------------------------

std::int32_t TVarilog::GetIntervalSeconds() const
{
    // The even memory modes have a fixed interval of ten minutes, whatever Resolution says.
    if (isOneOf(MemoryMode, {2, 4, 6, 8}))
        return 600;
    // Unit 2 means that Resolution is already in seconds; any other unit is treated as minutes, so
    // 15 gives 900.
    if (ResolutionUnits == 2)
        return Resolution;
    // Multiplied in 64 bits and then limited, because a large Resolution times 60 would overflow
    // 32 bits.
    const std::int64_t seconds = std::int64_t{Resolution} * 60;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(seconds, INT32_MIN, INT32_MAX));
}

double TVarilog::GetStartTime() const
{
    // For type 7 the reference time itself is the start, and StartTimeCount is ignored.
    if (GetLoggerType() == 7)
        return RefDateAndTime;
    // StartTimeCount is in seconds. The factor 1.0 makes the divisions floating point; in whole
    // numbers 3600 seconds would come out as 0 days instead of 1/24.
    return RefDateAndTime + StartTimeCount * 1.0 / 24 / 60 / 60;
}

double TVarilog::GetFirstSampleTime() const
{
    // The front entry is taken as the earliest, and GetLastSampleTime takes the back one as the
    // latest, so the log must be in time order. An empty log falls back to the reference time.
    if (GetLoggerType() == 7)
        return InterruptLog.IsEmpty() ? RefDateAndTime : InterruptLog.Items.front().Time;
    return GetStartTime();
}

double TVarilog::GetLastSampleTime() const
{
    if (GetLoggerType() == 7)
        return InterruptLog.IsEmpty() ? RefDateAndTime : InterruptLog.Items.back().Time;
    // Held as a double so that interval times count is computed in floating point and cannot
    // overflow on a long recording.
    const double n = Channels[0].ShownCount();
    return GetFirstSampleTime() + GetIntervalSeconds() * n * 1.0 / 24 / 60 / 60;
}
