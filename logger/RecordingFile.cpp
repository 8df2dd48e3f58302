// The recording file of a TVarilog: its text, written and read, and the interruption logger's
// event report. The container (ZIP, password, ".bak", atomic replace) is RecordingContainer's.
#include "logger/RecordingFile.h"

#include "common/DecimalText.h"
#include "common/Messages.h"
#include "common/NumberFormat.h"
#include "common/Translation.h"
#include "logger/RecordingContainer.h"
#include "logger/Scaling.h"
#include "logger/Varilogger.h"
#include "platform/codepage/CodePage.h"
#include "platform/files/SharedFile.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <vector>

namespace {

// The 15 significant digits of a magnitude from 0.00001 up to 1e15, rounded half to even from its
// exact binary value as the general routine rounds, with integer arithmetic only: `digits` gets
// all 15, `exponent` the decimal exponent of the first. False outside that range.
bool exactDigits15(double magnitude, char* digits, int& exponent)
{
    if (!(magnitude >= 1e-5 && magnitude < 1e15))
        return false;
    using u128 = unsigned __int128;
    std::uint64_t bits = 0;
    std::memcpy(&bits, &magnitude, sizeof bits);
    const int biased = static_cast<int>(bits >> 52);
    const std::uint64_t mantissa = (bits & ((std::uint64_t(1) << 52) - 1)) | (std::uint64_t(1) << 52);
    const int shift = 1075 - biased;  // magnitude = mantissa / 2^shift, shift from 3 to 70 here
    static constexpr std::uint64_t pow10[] = {1ULL, 10ULL, 100ULL, 1000ULL, 10000ULL, 100000ULL,
        1000000ULL, 10000000ULL, 100000000ULL, 1000000000ULL, 10000000000ULL, 100000000000ULL,
        1000000000000ULL, 10000000000000ULL, 100000000000000ULL, 1000000000000000ULL,
        10000000000000000ULL, 100000000000000000ULL, 1000000000000000000ULL, 10000000000000000000ULL};
    constexpr std::uint64_t low = 100000000000000ULL, high = 1000000000000000ULL;
    // log10(2) from the binary exponent gives the decimal one or one below it.
    int e10 = ((biased - 1023) * 78913) >> 18;
    u128 scaled = 0;
    for (;;) {
        const int k = 14 - e10;  // from 0 to 20
        scaled = u128(mantissa) * pow10[std::min(k, 19)] * (k > 19 ? 10u : 1u);
        if ((scaled >> shift) < high)
            break;
        ++e10;
    }
    std::uint64_t q = static_cast<std::uint64_t>(scaled >> shift);
    const u128 rest = scaled & ((u128(1) << shift) - 1);
    const u128 half = u128(1) << (shift - 1);
    if (rest > half || (rest == half && (q & 1)))
        ++q;
    if (q == high) {
        q = low;
        ++e10;
    }
    // Two digits at a time from a table, in two independent halves: the digit loop was most of
    // the time of a saved value.
    static constexpr char pairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    auto putPairs = [](char* at, std::uint32_t value, int count) {
        for (int i = count - 1; i >= 0; --i) {
            std::memcpy(at + 2 * i, pairs + 2 * (value % 100), 2);
            value /= 100;
        }
    };
    const auto head = static_cast<std::uint32_t>(q / 100000000);  // the first 7 digits
    const auto tail = static_cast<std::uint32_t>(q % 100000000);  // the last 8
    digits[0] = static_cast<char>('0' + head / 1000000);
    putPairs(digits + 1, head % 1000000, 3);
    putPairs(digits + 7, tail, 4);
    exponent = e10;
    return true;
}

} // namespace

namespace RecordingFile {

QByteArray FormatGeneralFloat(double value)
{
    return FormatGeneralFloat(value, SystemDecimalSeparator().at(0).toLatin1());
}

QByteArray FormatGeneralFloat(double value, char separator)
{
    char out[FormattedFloatCapacity];
    return QByteArray(out, FormatGeneralFloat(value, separator, out));
}

int FormatGeneralFloat(double value, char separator, char* out)
{
    auto put = [out](const char* text) {
        const std::size_t n = std::strlen(text);
        std::memcpy(out, text, n);
        return static_cast<int>(n);
    };
    if (value == 0)
        return put("0");
    if (std::isnan(value))
        return put("NAN");
    if (std::isinf(value))
        return put(value > 0 ? "INF" : "-INF");

    const bool negative = value < 0;
    char digits[15];
    int count = 15;
    int exponent = 0;
    if (!exactDigits15(std::fabs(value), digits, exponent)) {
        // 15 significant digits, correctly rounded: d.dddddddddddddde±x.
        char buf[40];
        const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
        const char* p = buf + negative;
        count = 0;
        for (; *p != 'e'; ++p)
            if (*p != '.')
                digits[count++] = *p;
        ++p;
        if (*p == '+')
            ++p;
        std::from_chars(p, res.ptr, exponent);
    }
    while (count > 1 && digits[count - 1] == '0')
        --count;

    int n = 0;
    if (negative)
        out[n++] = '-';
    if (exponent >= -5 && exponent <= 14) {
        if (exponent >= 0) {
            const int intDigits = exponent + 1;
            for (int i = 0; i < intDigits; ++i)
                out[n++] = i < count ? digits[i] : '0';
            if (count > intDigits) {
                out[n++] = separator;
                for (int i = intDigits; i < count; ++i)
                    out[n++] = digits[i];
            }
        } else {
            out[n++] = '0';
            out[n++] = separator;
            for (int i = 0; i < -exponent - 1; ++i)
                out[n++] = '0';
            for (int i = 0; i < count; ++i)
                out[n++] = digits[i];
        }
        return n;
    }
    out[n++] = digits[0];
    if (count > 1) {
        out[n++] = separator;
        for (int i = 1; i < count; ++i)
            out[n++] = digits[i];
    }
    out[n++] = 'E';
    n += static_cast<int>(std::to_chars(out + n, out + FormattedFloatCapacity, exponent).ptr - (out + n));
    return n;
}

QList<int> DataChannels(std::int32_t loggerType, std::int32_t memoryMode)
{
    switch (loggerType) {
    case 0: case 1: case 2: case 4: case 6: case 8: case 10: case 17: case 18: case 31:
        return memoryMode == 3 ? QList<int>{1, 2} : QList<int>{1};
    case 9: case 11: case 12: case 14: case 15: case 24: case 30:
    case 32: case 33: case 34: case 35: case 36: case 37:
        return {1, 2, 3};
    case 20: case 21: case 22: case 23: case 25: case 26: case 27: case 28: case 29:
    case 38: case 39: case 40: case 41:
        return {1, 2, 3, 4, 5, 6};
    default:
        return {};
    }
}

} // namespace RecordingFile

namespace {

using namespace RecordingFile;

constexpr int kCodePage = CodePage::Western;
constexpr TLoggerType kInterruption = 7;
const QByteArray kVersion = QByteArrayLiteral("1.10.00");
const QByteArray kOldVersion = QByteArrayLiteral("1.00.00");

QByteArray setupSectionLine(TLoggerType type)
{
    return type == kInterruption ? QByteArrayLiteral("[Logger Setup]") : QByteArrayLiteral("[Varilog Setup]");
}

QByteArray dataSectionLine(TLoggerType type)
{
    return type == kInterruption ? QByteArrayLiteral("[Logger Data Values]")
                                 : QByteArrayLiteral("[Varilog Data Values]");
}

// Comments and notes are one line each in the file, whatever was typed into them.
QString singleLine(const QString& text)
{
    if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')))
        return text;
    QString line = text;
    line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line;
}

// `cause`, when known, says which folder or file refused and why.
void showSaveFailed(const QString& cause = {})
{
    MessageDlgEx(Translate("An error occurred while saving the File.  Please ensure that you have "
                                          "write permissions for the Folder you are trying to save to.")
                     + (cause.isEmpty() ? QString() : QStringLiteral("\r\r") + cause),
                 MsgIcon::Error, MsgButtons::OK);
}

// --- Writing ----------------------------------------------------------------------------------

class TextWriter {
public:
    void line(QByteArrayView text)
    {
        m_text.append(text.data(), text.size());
        m_text.append("\r\n", 2);
    }
    // A value is one line whatever it holds, so no text can add a key line of its own.
    void key(const char* key, const QString& value)
    {
        line(QByteArray(key) + CodePage::fromUnicode(singleLine(value), kCodePage));
    }
    void latin1Key(const char* key, const QString& value) { line(QByteArray(key) + singleLine(value).toLatin1()); }
    void key(const char* key, std::int32_t value) { line(QByteArray(key) + QByteArray::number(value)); }
    void reserve(qsizetype bytes) { m_text.reserve(bytes); }
    QByteArray& text() { return m_text; }

    // The data lines of `count` readings, `perReading` values each, that `valueAt(reading, k)`
    // gives, one value a line. Written straight into the text's room, and each value's text
    // taken from a small table of the values met last: a logger's readings keep to few distinct
    // values, and formatting one is most of the work.
    template <class ValueAt>
    void values(int count, int perReading, char separator, ValueAt&& valueAt)
    {
        constexpr qsizetype longestLine = FormattedFloatCapacity + 2;
        const qsizetype perLine = static_cast<qsizetype>(perReading) * longestLine;
        qsizetype size = m_text.size();
        std::unique_ptr<Formatted[]> table(new Formatted[TableSize]);
        for (int i = 0; i < count; ++i) {
            if (m_text.size() - size < perLine)
                m_text.resize(std::max(m_text.size() * 3 / 2, size + perLine * 1024));
            char* out = m_text.data() + size;
            for (int k = 0; k < perReading; ++k) {
                const float v = valueAt(i, k);
                std::uint32_t bits = 0;
                std::memcpy(&bits, &v, sizeof bits);
                Formatted& f = table[(bits ^ (bits >> 13)) & (TableSize - 1)];
                if (f.length == 0 || f.bits != bits) {
                    char text[FormattedFloatCapacity];
                    const int n = FormatGeneralFloat(v, separator, text);
                    f.bits = bits;
                    f.length = static_cast<std::uint8_t>(n + 2);
                    std::memcpy(f.text, text, static_cast<std::size_t>(n));
                    f.text[n] = '\r';
                    f.text[n + 1] = '\n';
                }
                std::memcpy(out, f.text, sizeof f.text);
                out += f.length;
            }
            size = out - m_text.data();
        }
        m_text.resize(size);
    }

private:
    struct Formatted {
        std::uint32_t bits = 0;
        std::uint8_t length = 0;  // 0: empty
        char text[FormattedFloatCapacity + 2];
    };
    static constexpr std::size_t TableSize = 4096;
    QByteArray m_text;
};

// False (nothing built) when a list to be written holds fewer than N values.
bool buildRecordingText(const TVarilog& r, TLoggerType type, QByteArray& text)
{
    const QList<int> channels = DataChannels(type, r.MemoryMode);
    const int n = std::max(0, r.ChannelBackups[0].RawCount);
    for (int c : channels) {
        const TChannel& ch = r.ChannelBackup(c);
        if (static_cast<int>(std::min({ch.Average.size(), ch.Minimum.size(), ch.Maximum.size()})) < n)
            return false;
    }

    TextWriter w;
    w.reserve(64 * 1024 + static_cast<qsizetype>(n) * static_cast<qsizetype>(channels.size()) * 3 * 18);
    w.line(QByteArray("Version ") + kVersion);
    w.line(setupSectionLine(type));
    w.latin1Key("UnitID=", r.UnitID);
    w.latin1Key("UnitID2=", r.UnitID2);
    w.key("MemoryMode=", r.MemoryMode);
    w.key("ResolutionUnits=", r.ResolutionUnits);
    w.key("Resolution=", r.Resolution);
    w.key("StartTimeCount=", r.StartTimeCount);
    w.key("StopTimeCount=", r.StopTimeCount);
    w.key("BrownOutVoltage=", r.BrownOutVoltage);
    w.key("WrapArounds=", r.WrapArounds);
    w.key("MemoryOffset=", r.MemoryOffset);
    w.key("RefDateAndTime=", r.GetRefDateAndTimeText());
    w.key("StartDateTime=", r.GetStartDateTimeText());
    w.key("StopDateTime=", r.GetStopDateTimeText());
    w.key("Name=", r.Name);
    w.key("Address1=", r.Address1);
    w.key("Address2=", r.Address2);
    w.key("Address3=", r.Address3);
    w.key("Address4=", r.Address4);
    w.key("Address5=", r.Address5);
    w.key("PhoneNo=", r.PhoneNo);
    w.key("RefNo=", r.RefNo);
    if (type == kInterruption)
        w.key("ThresholdVoltage=", r.ThresholdVoltage);

    w.line("[Notes]");
    for (qsizetype i = 0; i < r.Notes.size(); ++i)
        w.key(QByteArray("Line" + QByteArray::number(i + 1) + "=").constData(), singleLine(r.Notes.at(i)));

    w.line("[CommentsNew]");
    for (int i = 1; i <= CommentLines; ++i) {
        const QString& comment = r.Comments[i];
        w.line(comment.isEmpty() ? QByteArray() : CodePage::fromUnicode(singleLine(comment), kCodePage));
    }

    w.line(dataSectionLine(type));
    if (type == kInterruption) {
        for (const TInterruptItem& item : r.InterruptLog.Items)
            w.line(CodePage::fromUnicode(TVarilog::FormatDateTimeText(item.Time), kCodePage)
                   + (item.SupplyOn ? QByteArrayLiteral(",True") : QByteArrayLiteral(",False")));
    } else {
        const char separator = SystemDecimalSeparator().at(0).toLatin1();
        // Per reading, each channel's average, minimum and maximum.
        std::vector<const float*> lists;
        for (int c : channels) {
            const TChannel& ch = r.ChannelBackup(c);
            lists.insert(lists.end(), {ch.Average.data(), ch.Minimum.data(), ch.Maximum.data()});
        }
        w.values(n, static_cast<int>(lists.size()), separator,
                 [&lists](int i, int k) { return lists[static_cast<std::size_t>(k)][i]; });
    }
    text = std::move(w.text());
    return true;
}

// Date and time in the user's short date and long time formats; the time is left out at midnight.
QString reportDateTime(double dateTime)
{
    constexpr qint64 msPerDay = 86400000;
    const qint64 ms = std::llround(dateTime * msPerDay);
    qint64 days = ms / msPerDay;
    qint64 msOfDay = ms % msPerDay;
    if (msOfDay < 0) {
        msOfDay += msPerDay;
        --days;
    }
    const QDateTime value(QDate(1899, 12, 30).addDays(days), QTime::fromMSecsSinceStartOfDay(static_cast<int>(msOfDay)));
    const QLocale locale;
    QString text = locale.toString(value.date(), QLocale::ShortFormat);
    if (value.time() != QTime(0, 0)) {
        QString timeFormat = locale.timeFormat(QLocale::LongFormat);
        timeFormat.remove(QLatin1Char('t'));
        text += QLatin1Char(' ') + locale.toString(value.time(), timeFormat.trimmed());
    }
    return text;
}

QString joinedTypedTexts(const TVarilog& r)
{
    QStringList texts{r.Name.text(), r.Address1.text(), r.Address2.text(), r.Address3.text(), r.Address4.text(),
                      r.Address5.text(), r.PhoneNo.text(), r.RefNo.text()};
    texts += r.Notes;
    for (int i = 1; i <= CommentLines; ++i)
        if (!r.Comments[i].isEmpty())
            texts << r.Comments[i];
    return texts.join(QLatin1Char(' '));
}

// The event report is a text for people, written by this program alone: UTF-8, so that every
// language's labels and the typed texts come out whole.
QByteArray buildEventReport(const TVarilog& r)
{
    TextWriter w;
    auto row = [&w](const char* label, const QString& value) {
        w.line((Translate(label) + QLatin1Char('\t') + value).toUtf8());
    };
    const QString noEvent;  // the first and last event dates of a recording without events
    row(TEXT_NOOP("Serial No"), r.UnitID.mid(9, 5));
    row(TEXT_NOOP("Unit ID"), r.UnitID);
    row(TEXT_NOOP("Logger Setup Date"), reportDateTime(r.RefDateAndTime));
    row(TEXT_NOOP("First Event Date"), r.InterruptLog.IsEmpty() ? noEvent : reportDateTime(r.GetFirstSampleTime()));
    row(TEXT_NOOP("Last Event Date"), r.InterruptLog.IsEmpty() ? noEvent : reportDateTime(r.GetLastSampleTime()));
    row(TEXT_NOOP("Name"), r.Name);
    for (const QString& line : {r.Address1.text(), r.Address2.text(), r.Address3.text(), r.Address4.text(),
                                r.Address5.text()})
        row(TEXT_NOOP("Address"), line);
    row(TEXT_NOOP("Phone"), r.PhoneNo);
    row(TEXT_NOOP("Ref"), r.RefNo);
    row(TEXT_NOOP("Threshold Voltage"), QString::number(r.ThresholdVoltage));
    w.line(" ");
    w.line((Translate("Date/Time") + QLatin1Char('\t') + Translate("Supply State")).toUtf8());
    for (const TInterruptItem& item : r.InterruptLog.Items)
        w.line(reportDateTime(item.Time).toUtf8()
               + (item.SupplyOn ? QByteArrayLiteral("\tTrue") : QByteArrayLiteral("\tFalse")));
    return std::move(w.text());
}

bool writePlain(const QString& path, const QByteArray& bytes, QString& error)
{
    return SharedFile::write(path, bytes, error);
}

// --- Reading ----------------------------------------------------------------------------------

// The lines of the recording text, split only as far as a reader asks. The header, notes and
// comments are a few thousand lines; the readings after them are read straight from the bytes by
// eachLine and readNumbers, so no view is kept for the hundreds of thousands of data lines.
class TextLines {
public:
    static constexpr qsizetype End = std::numeric_limits<qsizetype>::max();

    explicit TextLines(QByteArrayView text) : m_text(text) {}

    // Whether line i exists. False also once the text was found to hold more than MaxLines lines.
    bool has(qsizetype i)
    {
        while (static_cast<qsizetype>(m_lines.size()) <= i) {
            if (m_pos >= m_text.size())
                return false;
            if (static_cast<qsizetype>(m_lines.size()) >= MaxLines) {
                m_tooMany = true;
                return false;
            }
            const qsizetype end = lineEnd(m_text, m_pos);
            m_lines.emplace_back(m_text.data() + m_pos, end - m_pos);
            m_pos = nextLine(m_text, end);
        }
        return true;
    }
    QByteArrayView at(qsizetype i) const { return m_lines[static_cast<std::size_t>(i)]; }
    // Where the line after line i (which exists) starts.
    qsizetype after(qsizetype i) const
    {
        const QByteArrayView line = at(i);
        return nextLine(m_text, line.data() + line.size() - m_text.data());
    }
    QByteArrayView text() const { return m_text; }
    bool tooMany() const { return m_tooMany; }
    // Forgets the text; only tooMany() may be asked after this.
    void release()
    {
        m_text = QByteArrayView();
        m_lines = {};
        m_pos = 0;
    }
    void setTooMany() { m_tooMany = true; }

    // CR, LF or CR LF end a line.
    static qsizetype lineEnd(QByteArrayView text, qsizetype from)
    {
        const char* data = text.data();
        qsizetype i = from;
        while (i < text.size() && data[i] != '\r' && data[i] != '\n')
            ++i;
        return i;
    }
    static qsizetype nextLine(QByteArrayView text, qsizetype end)
    {
        if (end >= text.size())
            return end;
        if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n')
            return end + 2;
        return end + 1;
    }

private:
    QByteArrayView m_text;
    qsizetype m_pos = 0;  // where the first line not yet split starts
    std::vector<QByteArrayView> m_lines;
    bool m_tooMany = false;
};

bool equalsNoCase(QByteArrayView line, QByteArrayView text)
{
    return line.size() == text.size() && line.compare(text, Qt::CaseInsensitive) == 0;
}

// Index of the first line from `from` that equals `text` without regard to case; -1 when none.
qsizetype findLine(TextLines& lines, qsizetype from, qsizetype to, QByteArrayView text)
{
    for (qsizetype i = from; i < to && lines.has(i); ++i)
        if (equalsNoCase(lines.at(i), text))
            return i;
    return -1;
}

// The value after a key that starts the line (after blanks), compared without regard to case.
bool keyValue(QByteArrayView line, QByteArrayView key, QByteArrayView& value)
{
    qsizetype start = 0;
    while (start < line.size() && line.at(start) == ' ')
        ++start;
    const QByteArrayView rest = line.sliced(start);
    if (rest.size() < key.size() || rest.first(key.size()).compare(key, Qt::CaseInsensitive) != 0)
        return false;
    value = rest.sliced(key.size()).trimmed();
    return true;
}

// A notes key "Line<n>=" at the start of the line; n from 1.
bool noteLine(QByteArrayView line, int& number, QByteArrayView& value)
{
    QByteArrayView rest = line.trimmed();
    if (rest.size() < 6 || rest.first(4).compare("Line", Qt::CaseInsensitive) != 0)
        return false;
    qsizetype i = 4;
    while (i < rest.size() && rest.at(i) >= '0' && rest.at(i) <= '9')
        ++i;
    if (i == 4 || i >= rest.size() || rest.at(i) != '=' || i - 4 > 6)
        return false;
    number = rest.sliced(4, i - 4).toInt();
    value = rest.sliced(i + 1).trimmed();
    return number >= 1;
}

class TextReader {
public:
    // The reader owns the text, so it can let it go as soon as the lines have been read.
    TextReader(TVarilog& recording, QByteArray&& text) : r(recording), m_text(std::move(text)), m_lines(m_text) {}
    TLoadResult read();

private:
    TLoadResult readAll();
    // Calls f on each line after line `data` to the end of the text; false, having stopped, once
    // the text holds more lines than a recording can.
    template <class F>
    bool eachLine(qsizetype data, F&& f);
    // The same for the readings: f gets each line's number.
    template <class F>
    bool eachNumber(qsizetype data, F&& f);
    bool readVersion(TLoadResult& refusal);
    TLoadResult readHeader(qsizetype end, QString& startText, QString& stopText);
    void readNotes(qsizetype from, qsizetype to);
    qsizetype dataSection(qsizetype comments, qsizetype body);
    bool readComments(qsizetype section, qsizetype data);
    bool readValues(qsizetype data);
    bool readEvents(qsizetype data);
    void equaliseChannels();
    void correctValues();
    void setEventTimes(const QString& startText, const QString& stopText);

    // A data line that is no plain decimal, read as a number whatever its form: `lineEnd` gets
    // where it ends.
    Q_NEVER_INLINE float otherNumber(const char* p, const char*& lineEnd);
    // A number read with either separator; an unreadable one gives 0 and is reported once.
    float number(QByteArrayView text);
    std::int32_t integer(QByteArrayView text) { return static_cast<std::int32_t>(std::nearbyint(
        std::clamp(static_cast<double>(number(text)), -2147483648.0, 2147483647.0))); }
    QString text(QByteArrayView bytes) const { return CodePage::toUnicode(bytes.toByteArray(), kCodePage); }

    TVarilog& r;
    QByteArray m_text;
    TextLines m_lines;
    QByteArray m_version = kOldVersion;
    TLoggerType m_type = 5;
    QString m_badNumber;
    bool m_hadBadNumber = false;
    bool m_hadBadEvent = false;
};

template <class F>
bool TextReader::eachLine(qsizetype data, F&& f)
{
    const QByteArrayView text = m_lines.text();
    qsizetype count = data + 1;
    for (qsizetype pos = m_lines.after(data); pos < text.size(); ++count) {
        if (count >= MaxLines) {
            m_lines.setTooMany();
            return false;
        }
        const qsizetype end = TextLines::lineEnd(text, pos);
        if (!f(text.sliced(pos, end - pos)))
            return true;
        pos = TextLines::nextLine(text, end);
    }
    return true;
}

template <class F>
bool TextReader::eachNumber(qsizetype data, F&& f)
{
    const QByteArrayView text = m_lines.text();
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    qsizetype count = data + 1;
    for (const char* p = begin + m_lines.after(data); p < end; ++count) {
        if (count >= MaxLines) {
            m_lines.setTooMany();
            return false;
        }
        // The plain form every writer puts out is read in place: the number ends the line. Most
        // lines are plain decimals of a few digits, which the fast reader takes; the rest go to
        // a call of their own, so that this loop keeps its values in registers.
        double value = 0;
        const char* lineEnd = DecimalText::readPlain(p, end, value);
        const float reading = lineEnd ? static_cast<float>(value) : otherNumber(p, lineEnd);
        f(reading);
        p = begin + TextLines::nextLine(text, lineEnd - begin);
    }
    return true;
}

float TextReader::otherNumber(const char* p, const char*& lineEnd)
{
    // Numbers in the general form the standard reader takes whole up to the line end; the forms
    // it would take otherwise (a sign, "inf", a comma, a blank, a number too long) go to
    // number(), which reads them as before.
    const QByteArrayView text = m_lines.text();
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* digits = p + (*p == '-');
    if (digits < end && ((*digits >= '0' && *digits <= '9') || *digits == '.')) {
        double value = 0;
        const auto res = std::from_chars(p, end, value);
        if (res.ec == std::errc() && (res.ptr == end || *res.ptr == '\r' || *res.ptr == '\n')
            && res.ptr - p < 64 && std::fabs(value) <= 3.4e38
            && !std::memchr(p, '+', static_cast<std::size_t>(res.ptr - p))) {
            lineEnd = res.ptr;
            return static_cast<float>(value);
        }
    }
    lineEnd = begin + TextLines::lineEnd(text, p - begin);
    return number(QByteArrayView(p, lineEnd - p));
}

float TextReader::number(QByteArrayView text)
{
    // A plain number with at most one decimal separator, either "." or ",", is read directly, so a
    // file written under another locale reads the same (exponent forms included); everything else
    // goes through the tolerant reader.
    char buf[64];
    const QByteArrayView trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0;
    if (trimmed.size() < qsizetype(sizeof buf) && trimmed.front() != '+') {
        std::memcpy(buf, trimmed.data(), static_cast<std::size_t>(trimmed.size()));
        int separators = 0;
        bool plain = true;
        for (qsizetype i = 0; i < trimmed.size(); ++i) {
            char& ch = buf[i];
            if (ch == '.' || ch == ',') {
                ch = '.';
                ++separators;
            } else if (!(ch >= '0' && ch <= '9') && ch != '-' && ch != 'e' && ch != 'E') {
                plain = false;
            }
        }
        double value = 0;
        const auto res = std::from_chars(buf, buf + trimmed.size(), value);
        if (plain && separators <= 1 && res.ec == std::errc() && res.ptr == buf + trimmed.size()
            && std::fabs(value) <= 3.4e38)
            return static_cast<float>(value);
    }
    float value = 0;
    QString cleaned;
    // No writer puts out a value anywhere near this long; such a line is no number, and only its
    // start goes into the message.
    constexpr qsizetype longestNumber = 255;
    if (trimmed.size() > longestNumber)
        cleaned = QuotedStart(QString::fromLatin1(trimmed.first(64)));
    else if (TryStrToFloatTolerant(QString::fromLatin1(text), value, &cleaned))
        return value;
    if (!m_hadBadNumber)
        m_badNumber = cleaned;
    m_hadBadNumber = true;
    return 0;
}

bool TextReader::readVersion(TLoadResult& refusal)
{
    for (qsizetype i = 0; m_lines.has(i); ++i) {
        const QByteArrayView line = m_lines.at(i);
        if (line.startsWith("Version ")) {
            m_version = line.sliced(8).first(std::min<qsizetype>(7, line.size() - 8)).toByteArray();
            break;
        }
    }
    if (m_version == kVersion)
        return true;
    bool majorOk = false, minorOk = false;
    const int major = m_version.left(1).toInt(&majorOk);
    const int minor = m_version.mid(2, 2).trimmed().toInt(&minorOk);
    if (!majorOk || !minorOk) {
        refusal = TLoadResult::InvalidContent;
        return false;
    }
    if (major > 1 || (major == 1 && minor > 10)) {
        MessageDlgEx(Translate(
                         "PROGRAM_NAME has detected that the file uses a newer format which is not supported by "
                         "this version.")
                         + QStringLiteral("\r\r")
                         + Translate("To open the file, please upgrade your version of PROGRAM_NAME.")
                         + QStringLiteral("\r\r") + Translate("Current File Version:") + QLatin1Char(' ')
                         + QString::fromLatin1(m_version) + QLatin1Char('\r')
                         + Translate("Supported File Version:") + QLatin1Char(' ')
                         + QString::fromLatin1(kVersion),
                     MsgIcon::Warning, MsgButtons::OK);
        refusal = TLoadResult::NewerVersion;
        return false;
    }
    return true;
}

TLoadResult TextReader::readHeader(qsizetype end, QString& startText, QString& stopText)
{
    QByteArrayView value;
    bool unitSeen = false;
    for (qsizetype i = 0; i < end && !unitSeen && m_lines.has(i); ++i)
        unitSeen = keyValue(m_lines.at(i), "UnitID=", value);
    if (!unitSeen) {
        r.UnitID = QString();
        return TLoadResult::NoUnitID;
    }
    struct Key {
        const char* name;
        std::int32_t TVarilog::*integer;
    };
    static const Key integerKeys[] = {
        {"MemoryMode=", &TVarilog::MemoryMode},       {"ResolutionUnits=", &TVarilog::ResolutionUnits},
        {"Resolution=", &TVarilog::Resolution},       {"StartTimeCount=", &TVarilog::StartTimeCount},
        {"StopTimeCount=", &TVarilog::StopTimeCount}, {"BrownOutVoltage=", &TVarilog::BrownOutVoltage},
        {"WrapArounds=", &TVarilog::WrapArounds},     {"MemoryOffset=", &TVarilog::MemoryOffset},
        {"ThresholdVoltage=", &TVarilog::ThresholdVoltage},
    };
    for (qsizetype i = 0; i < end && m_lines.has(i); ++i) {
        const QByteArrayView line = m_lines.at(i);
        if (keyValue(line, "UnitID=", value)) {
            r.UnitID = QString::fromLatin1(value);
            continue;
        }
        if (keyValue(line, "UnitID2=", value)) {
            r.UnitID2 = QString::fromLatin1(value);
            continue;
        }
        bool done = false;
        for (const Key& key : integerKeys) {
            if (keyValue(line, key.name, value)) {
                r.*key.integer = integer(value);
                done = true;
                break;
            }
        }
        if (done)
            continue;
        if (keyValue(line, "RefDateAndTime=", value)) {
            if (!r.SetRefDateAndTimeText(text(value)))
                return TLoadResult::InvalidContent;
        } else if (keyValue(line, "StartDateTime=", value)) {
            startText = text(value);
        } else if (keyValue(line, "StopDateTime=", value)) {
            stopText = text(value);
        } else if (keyValue(line, "Name=", value)) {
            r.SetName(text(value));
        } else if (keyValue(line, "Address1=", value)) {
            r.Address1 = text(value);
        } else if (keyValue(line, "Address2=", value)) {
            r.Address2 = text(value);
        } else if (keyValue(line, "Address3=", value)) {
            r.Address3 = text(value);
        } else if (keyValue(line, "Address4=", value)) {
            r.Address4 = text(value);
        } else if (keyValue(line, "Address5=", value)) {
            r.Address5 = text(value);
        } else if (keyValue(line, "PhoneNo=", value)) {
            r.SetPhoneNo(text(value));
        } else if (keyValue(line, "RefNo=", value)) {
            r.SetRefNo(text(value));
        }
    }
    return TLoadResult::Loaded;
}

void TextReader::readNotes(qsizetype from, qsizetype to)
{
    std::map<int, QString> notes;
    for (qsizetype i = from; i < to && m_lines.has(i); ++i) {
        int n = 0;
        QByteArrayView value;
        if (noteLine(m_lines.at(i), n, value))
            notes[n] = text(value);
    }
    for (const auto& [n, note] : notes)
        r.Notes.append(note);
}

bool TextReader::readComments(qsizetype section, qsizetype data)
{
    if (section < 0 || data < 0)
        return true;
    if (m_version == kOldVersion) {
        for (qsizetype i = section + 1; i < data && m_lines.has(i); ++i) {
            const QByteArrayView line = m_lines.at(i);
            bool ok = false;
            const int reading = line.first(std::min<qsizetype>(6, line.size())).trimmed().toByteArray().toInt(&ok);
            if (!ok)
                return false;
            if (reading >= 0 && reading < CommentLines)
                r.Comments.Set(reading + 1, text(line.size() > 7 ? line.sliced(7).first(
                                                                       std::min<qsizetype>(MaxCommentLength, line.size() - 7))
                                                                 : QByteArrayView()));
        }
        return true;
    }
    for (qsizetype i = section + 1, reading = 1; i < data && reading <= CommentLines && m_lines.has(i); ++i, ++reading) {
        const QByteArrayView line = m_lines.at(i);
        if (!line.isEmpty())
            r.Comments.Set(static_cast<int>(reading), text(line.first(std::min<qsizetype>(MaxCommentLength, line.size()))));
    }
    return true;
}

bool TextReader::readValues(qsizetype data)
{
    const QList<int> channels = DataChannels(m_type, r.MemoryMode);
    if (channels.isEmpty()) {
        std::vector<float>& values = r.Channel(1).Average;
        eachNumber(data, [&values](float value) { values.push_back(value); });
        return true;
    }
    std::vector<std::vector<float>*> cycle;
    for (int c : channels) {
        TChannel& ch = r.Channel(c);
        cycle.push_back(&ch.Average);
        cycle.push_back(&ch.Minimum);
        cycle.push_back(&ch.Maximum);
    }
    // Every list gets its share of the data lines, reserved up front so that no list grows by
    // doubling past its size: the count is estimated from the line length at the section's start.
    const QByteArrayView rest = m_lines.text().sliced(m_lines.after(data));
    const QByteArrayView sample = rest.first(std::min<qsizetype>(rest.size(), 64 * 1024));
    if (const auto sampled = std::count(sample.begin(), sample.end(), '\n'); sampled > 0) {
        const auto lines = static_cast<std::size_t>(static_cast<double>(rest.size()) * static_cast<double>(sampled)
                                                    / static_cast<double>(sample.size()) * 1.02);
        for (std::vector<float>* list : cycle)
            list->reserve(std::min(lines, static_cast<std::size_t>(MaxLines)) / cycle.size() + 16);
    }
    std::size_t next = 0;
    eachNumber(data, [&](float value) {
        cycle[next]->push_back(value < 0 ? 0.0f : value);
        if (++next == cycle.size())
            next = 0;
    });
    return true;
}

bool TextReader::readEvents(qsizetype data)
{
    bool valid = true;
    eachLine(data, [&](QByteArrayView line) {
        if (line.isEmpty())
            return true;
        const qsizetype comma = line.indexOf(',');
        if (comma < 0) {
            m_hadBadEvent = true;
            return true;
        }
        double time = 0;
        if (!TVarilog::ParseDateTimeText(text(line.first(comma)), time))
            return valid = false;
        r.InterruptLog.Add(time, line.sliced(comma + 1).contains("True"));
        return true;
    });
    return valid;
}

// The last reading may be incomplete when the file was cut short; every list the type fills is
// cut to the shortest, so the recording can be saved again.
void TextReader::equaliseChannels()
{
    const QList<int> channels = DataChannels(m_type, r.MemoryMode);
    if (channels.isEmpty())
        return;
    std::size_t n = SIZE_MAX;
    for (int c : channels) {
        const TChannel& ch = r.Channel(c);
        n = std::min({n, ch.Average.size(), ch.Minimum.size(), ch.Maximum.size()});
    }
    for (int c : channels) {
        TChannel& ch = r.Channel(c);
        ch.TruncateTo(static_cast<int>(n));
        ch.RawCount = static_cast<std::int32_t>(n);
    }
}

void TextReader::setEventTimes(const QString& startText, const QString& stopText)
{
    const TInterruptLog& log = r.InterruptLog;
    // Without events, and without a valid text, the setup time stands in.
    const double first = log.IsEmpty() ? r.RefDateAndTime : log.Items.front().Time;
    const double last = log.IsEmpty() ? r.RefDateAndTime : log.Items.back().Time;
    if (!TVarilog::ParseDateTimeText(startText, r.StartDateTime))
        r.StartDateTime = first;
    if (!TVarilog::ParseDateTimeText(stopText, r.StopDateTime))
        r.StopDateTime = last;
}

bool usesTenfoldFullScale(TLoggerType type)
{
    switch (type) {
    case 10: case 11: case 14: case 15: case 20: case 21: case 22: case 24: case 25: case 26:
    case 27: case 28: case 29: case 34: case 35: case 36: case 39: case 40: case 41:
        return true;
    default:
        return false;
    }
}

void correctSlots(TVarilog& r, const ScalingSettings& settings, int firstSlot, std::int32_t fullScale,
                  TLoggerType type, const TCalibrationCorrection& correction)
{
    for (int slot = firstSlot; slot < firstSlot + 3; ++slot) {
        TChannel* ch = r.ChannelSettings.GetChannel(slot);
        if (!ch)
            continue;
        const bool isCurrent = r.ChannelSettings.SlotKind[static_cast<std::size_t>(slot - 1)] == 1;
        const StoredValueCorrection correct(settings, fullScale, isCurrent, type, correction, slot - firstSlot + 1);
        for (std::vector<float>* list : {&ch->Average, &ch->Maximum, &ch->Minimum})
            correct.ApplyTo(*list);
    }
}

void TextReader::correctValues()
{
    const ScalingSettings settings = ScalingSettings::current();
    QString fullScale, c1, c2, c3;
    r.Correction1.LoadForLoggerType(m_type);
    TVarilog::ExtractCalibrationValues(r.UnitID, fullScale, c1, c2, c3);
    if (!fullScale.isEmpty()) {
        const std::int32_t f = HexToInt(fullScale) * (usesTenfoldFullScale(m_type) ? 10 : 1);
        correctSlots(r, settings, 1, f, m_type, r.Correction1);
    }
    if (r.UnitID2.isEmpty())
        return;
    const TLoggerType type2 = r.GetLoggerType2();
    r.Correction2.LoadForLoggerType(type2);
    const QString fullScale2 = r.UnitID2.mid(14, 2);
    if (fullScale2.size() == 2)
        correctSlots(r, settings, 4, HexToInt(fullScale2), type2, r.Correction2);
    r.Correction1.LoadForLoggerType(m_type);
}

// A full comments block is followed by the data section line at its fixed place, so a comment that
// reads like that line is never taken for it; other files are searched for the first such line.
qsizetype TextReader::dataSection(qsizetype comments, qsizetype body)
{
    const QByteArray line = dataSectionLine(m_type);
    const qsizetype fixed = comments + 1 + CommentLines;
    if (comments >= 0 && m_version != kOldVersion && m_lines.has(fixed) && equalsNoCase(m_lines.at(fixed), line))
        return fixed;
    return findLine(m_lines, comments < 0 ? body : comments + 1, TextLines::End, line);
}

TLoadResult TextReader::read()
{
    // The line limit is checked as the lines are read; a text over it is refused whatever else
    // the reading made of it, and nothing else about it is shown.
    const TLoadResult result = readAll();
    if (m_lines.tooMany())
        return TLoadResult::TooLarge;
    if (result == TLoadResult::Loaded) {
        if (m_hadBadNumber)
            ShowMessageDlg(Translate("An error occurred while trying to convert the Number")
                           + QStringLiteral(" \"") + m_badNumber + QLatin1Char('"'));
        if (m_hadBadEvent)
            ShowMessageDlg(Translate("Error loading IL720 Data File"));
    }
    return result;
}

TLoadResult TextReader::readAll()
{
    TLoadResult refusal = TLoadResult::InvalidContent;
    if (!readVersion(refusal))
        return refusal;
    const qsizetype notes = [this] {
        for (qsizetype i = 0; m_lines.has(i); ++i)
            if (m_lines.at(i) == "[Notes]")
                return i;
        return qsizetype(-1);
    }();
    const qsizetype headerEnd = notes < 0 ? TextLines::End : notes;
    QString startText, stopText;
    if (const TLoadResult header = readHeader(headerEnd, startText, stopText); header != TLoadResult::Loaded)
        return header;
    m_type = r.GetLoggerType();
    for (TChannel& ch : r.Channels)
        ch.ClearReadings();
    for (TChannel& ch : r.ChannelBackups)
        ch.ClearReadings();
    for (TChannel& ch : r.LineToLine)
        ch.ClearReadings();
    r.InterruptLog.Clear();
    r.Notes.clear();

    const qsizetype body = findLine(m_lines, 0, TextLines::End, "[Notes]") + 1;  // 0 when none
    const QByteArrayView commentsLine = m_version == kOldVersion ? QByteArrayView("[Comments]")
                                                                  : QByteArrayView("[CommentsNew]");
    const qsizetype comments = findLine(m_lines, body, TextLines::End, commentsLine);
    const qsizetype data = dataSection(comments, body);
    readNotes(body, comments >= 0 ? comments : data >= 0 ? data : TextLines::End);
    if (!readComments(comments, data))
        return TLoadResult::InvalidContent;
    if (data >= 0) {
        if (m_type == kInterruption ? !readEvents(data) : !readValues(data))
            return TLoadResult::InvalidContent;
    }
    // Everything the recording keeps has been read: the text goes before the readings are copied
    // and corrected, so a load never holds both the text and every copy of the readings.
    m_lines.release();
    m_text = QByteArray();
    if (m_type == kInterruption) {
        setEventTimes(startText, stopText);
    } else {
        // Kept for every type, so that saving a file read back loses neither time.
        TVarilog::ParseDateTimeText(startText, r.StartDateTime);
        TVarilog::ParseDateTimeText(stopText, r.StopDateTime);
        equaliseChannels();
    }

    r.SetChannelCaptions();
    r.BackupChannels(false);
    if (m_type != kInterruption)
        correctValues();
    switch (m_type) {
    case 9: case 33: case 37:
        r.ComputeLineToLineVoltages(false);
        break;
    case 20: case 21: case 22: case 23: case 38: case 39: case 40: case 41:
        r.ComputeLineToLineVoltages(true);
        break;
    default:
        break;
    }
    r.SetChannelRanges();
    return TLoadResult::Loaded;
}

} // namespace

namespace {

// The channels that hold readings but have no line in the file layout of the recording's type and
// memory mode (a channel-2 reading of a one-channel layout, say); a save would drop them silently.
QList<int> channelsTheLayoutDrops(const TVarilog& r, TLoggerType type)
{
    const QList<int> kept = DataChannels(type, r.MemoryMode);
    QList<int> dropped;
    if (kept.isEmpty())  // a type without a layout of its own: nothing to compare with
        return dropped;
    for (int c = 1; c <= 6; ++c) {
        if (!kept.contains(c) && r.ChannelBackup(c).Count() > 0)
            dropped.append(c);
    }
    return dropped;
}

} // namespace

QString RecordingFile::UnstorableCharacters(const TVarilog& r)
{
    return CodePage::unstorableCharacters(joinedTypedTexts(r), kCodePage);
}

bool TVarilog::SaveToFile(const QString& fileName)
{
    BackupChannels(true);
    const TLoggerType type = GetLoggerType();
    if (type != kInterruption) {
        const QList<int> dropped = channelsTheLayoutDrops(*this, type);
        if (!dropped.isEmpty()) {
            QStringList numbers;
            for (int c : dropped)
                numbers << QString::number(c);
            const QString question =
                Translate("This recording holds readings in channel(s) %s that its file format cannot "
                                         "keep.  Save without them?")
                    .replace(QLatin1String("%s"), numbers.join(QLatin1String(", ")));
            if (MessageDlgEx(question, MsgIcon::Warning, MsgButtons::YesNo) != MsgResult::Yes)
                return false;
        }
    }
    if (type == kInterruption && QFileInfo(fileName).suffix().compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0) {
        QString error;
        if (writePlain(fileName, buildEventReport(*this), error))
            return true;
        showSaveFailed(error);
        return false;
    }
    QByteArray text;
    if (!buildRecordingText(*this, type, text)) {
        showSaveFailed();
        return false;
    }
    // A failed write has said why already: one message is enough.
    return RecordingContainer::SaveDataFileBytes(fileName, text);
}

TLoadResult TVarilog::LoadRecording(const QString& fileName)
{
    QByteArray text;
    RecordingContainer::LoadFailure failure = RecordingContainer::LoadFailure::None;
    if (!RecordingContainer::LoadDataFileBytes(fileName, text, &failure)) {
        if (failure == RecordingContainer::LoadFailure::TooLarge)
            return TLoadResult::TooLarge;
        MessageDlgEx(Translate(
                         "A problem occurred while attempting to load your file.  This may be due to file corruption."),
                     MsgIcon::Error, MsgButtons::OK);
        return TLoadResult::ReadFailed;
    }
    const TLoadResult result = TextReader(*this, std::move(text)).read();
    if (result == TLoadResult::TooLarge)
        RecordingContainer::showTooLarge();
    return result;
}

bool TVarilog::LoadFromFile(const QString& fileName)
{
    const TLoadResult result = LoadRecording(fileName);
    if (result == TLoadResult::InvalidContent)
        ShowMessageDlg(Translate("Problem reading file - may not be valid."));
    return result == TLoadResult::Loaded;
}
