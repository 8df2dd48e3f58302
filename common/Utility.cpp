/*
 * Conversions between logger text and numbers, a wait and a timer on the context's clock,
 * file-name helpers, and the lookup of model facts from a serial number. The hexadecimal readers
 * for QString and QByteArray share two templates, one lenient and one strict. A serial number's
 * first four characters give the logger type, and that type selects the LoggerModels entry from
 * which name, memory and mains frequency are read. The timer's start tick is shared by the whole
 * program, so StartTimer has to run before TimerExpired means anything.
 */
#include "common/Utility.h"

#include "common/AppContext.h"
#include "common/LoggerModels.h"
#include "common/Translation.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <string>

namespace {

// The start tick of the one program-wide timer.
std::uint32_t g_timerStart = 0;

// A clock set in the current context takes the place of the system clock; it is looked up anew on
// each call.
IClock& contextClock()
{
    AppContext& context = AppContext::current();
    return context.clock ? *context.clock : AppContext::systemClock();
}

// Unit IDs and serial numbers are 8-bit text; characters beyond Latin-1 match no prefix anyway.
std::string toLatin1(const QString& text)
{
    return text.toLatin1().toStdString();
}

QString fromView(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

char32_t codeOf(QChar ch) { return ch.unicode(); }
// Without the cast, a byte such as 0xE9 would widen to 0xFFFFFFE9 where char is signed.
char32_t codeOf(char ch) { return static_cast<unsigned char>(ch); }

// The value of a hex digit of either case; -1 for any other character.
int hexDigit(char32_t ch)
{
    if (ch >= '0' && ch <= '9')
        return static_cast<int>(ch - '0');
    if (ch >= 'A' && ch <= 'F')
        return static_cast<int>(ch - 'A' + 10);
    if (ch >= 'a' && ch <= 'f')
        return static_cast<int>(ch - 'a' + 10);
    return -1;
}

// 32-bit arithmetic, as the loggers' own texts are read; a non-digit counts as 0.
template <typename Chars>
std::int32_t hexToInt(const Chars& text)
{
    // Unsigned, so that longer texts wrap and keep their last eight digits: "123456789" gives
    // 0x23456789. "FFFFFFFF" comes back as -1, and "1G" as 16.
    std::uint32_t value = 0;
    for (auto ch : text)
        value = value * 16u + static_cast<std::uint32_t>(std::max(hexDigit(codeOf(ch)), 0));
    return static_cast<std::int32_t>(value);
}

template <typename Chars>
bool tryHexToInt(const Chars& text, std::int32_t& value)
{
    // Eight digits fill the 32 bits exactly, so the loop below loses none; "80000000" passes and
    // becomes the most negative value.
    if (text.isEmpty() || text.size() > 8)
        return false;
    std::uint32_t v = 0;
    for (auto ch : text) {
        const int digit = hexDigit(codeOf(ch));
        if (digit < 0)
            return false;
        v = v * 16u + static_cast<std::uint32_t>(digit);
    }
    value = static_cast<std::int32_t>(v);
    return true;
}

} // namespace

void Delay(int milliseconds)
{
    IClock& c = contextClock();
    const std::uint32_t start = c.tickCount();
    const std::uint32_t wait = milliseconds > 0 ? static_cast<std::uint32_t>(milliseconds) : 0;
    // Events are processed at least once, even for a zero or negative wait, and their handlers may
    // change the caller's state meanwhile. The unsigned difference survives a wrap of the tick
    // count: from 0xFFFFFFF0 to 0x10 is 32 ms.
    do {
        c.processEvents();
    } while (c.tickCount() - start < wait);
}

void StartTimer()
{
    g_timerStart = contextClock().tickCount();
}

// Asking does not restart the timer, while a StartTimer anywhere in the program moves the start
// for every caller.
bool TimerExpired(std::uint32_t milliseconds)
{
    return contextClock().tickCount() - g_timerStart >= milliseconds;
}

std::int32_t HexToInt(const QString& text)
{
    return hexToInt(text);
}

std::int32_t HexToInt(const QByteArray& text)
{
    return hexToInt(text);
}

bool TryHexToInt(const QString& text, std::int32_t& value)
{
    return tryHexToInt(text, value);
}

bool TryHexToInt(const QByteArray& text, std::int32_t& value)
{
    return tryHexToInt(text, value);
}

// Unlike the readers above, this takes upper-case letters only: "B" gives 11, "b" gives `def`.
int HexDigitValue(QChar ch, int def)
{
    const char16_t c = ch.unicode();
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return def;
}

QString IntToBin(std::uint32_t value, int digits)
{
    // Shifting a 32-bit value by 32 or more is undefined, hence the upper limit. Higher bits are
    // cut off: 5 gives "0101" with four digits and "01" with two.
    digits = std::clamp(digits, 0, 32);
    QString bits;
    bits.reserve(digits);
    for (int bit = digits - 1; bit >= 0; --bit)
        bits += (value >> bit) & 1u ? QLatin1Char('1') : QLatin1Char('0');
    return bits;
}

QString DigitToBits(const QString& digit)
{
    static const char* const table[] = {"00", "01", "10", "11"};
    if (digit.size() == 1 && digit[0] >= QLatin1Char('0') && digit[0] <= QLatin1Char('3'))
        return QLatin1String(table[digit[0].unicode() - '0']);
    // Anything but a single digit from 0 to 3 counts as 0, so the result has two characters in
    // every case.
    return QStringLiteral("00");
}

int BitsToDigit(const QString& bits)
{
    if (bits == QLatin1String("01"))
        return 1;
    if (bits == QLatin1String("10"))
        return 2;
    if (bits == QLatin1String("11"))
        return 3;
    // "00" and any text that is not a pair of bits end here.
    return 0;
}

QString TrimSpaces(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    // The end goes first and then bounds the second loop, so a text of blanks alone leaves both at
    // 0 and gives an empty result. Tabs and line ends stay.
    while (last > 0 && text[last - 1] == QLatin1Char(' '))
        --last;
    while (first < last && text[first] == QLatin1Char(' '))
        ++first;
    return text.mid(first, last - first);
}

bool IsPrintable(QChar ch)
{
    return ch.unicode() >= 32 && ch.unicode() <= 255;
}

QString PrintableReply(const QString& reply)
{
    QString shown = reply;
    for (QChar& ch : shown) {
        const char16_t code = ch.unicode();
        if (code < 0x20 || (code >= 0x7F && code < 0xA0))
            ch = QLatin1Char('?');
    }
    return shown;
}

QString ReplaceCharByUnderscore(const QString& text, QChar ch)
{
    QString result = text;
    result.replace(ch, QLatin1Char('_'));
    return result;
}

QString SanitizeFileName(const QString& name)
{
    QString result = name;
    // Both separators are in the list, so "a/b:c" becomes the single name "a_b_c"; the length
    // never changes.
    for (QChar ch : QStringLiteral("/\\:*?\"<>|"))
        result = ReplaceCharByUnderscore(result, ch);
    // Control characters are as unusable in a file name as the reserved ones.
    for (QChar& ch : result)
        if (ch.unicode() < 0x20)
            ch = QLatin1Char('_');
    return result;
}

bool FileExistsWild(const QString& mask)
{
    const QFileInfo info(mask);
    const QString pattern = info.fileName();
    // An empty mask, or one ending in "/", names no entry.
    if (pattern.isEmpty())
        return false;
    constexpr auto filters = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot |
                             QDir::CaseSensitive;
    // exists() follows a symbolic link, so a link whose target is gone counts only through
    // isSymLink().
    if (!pattern.contains(QLatin1Char('*')) && !pattern.contains(QLatin1Char('?')))
        return info.exists() || info.isSymLink();
    return !QDir(info.path()).entryList({pattern}, filters).isEmpty();
}

QString GetLongFileName(const QString& path)
{
    // Paths here have one form only: there are no short aliases to expand.
    return path;
}

TLoggerType LoggerTypeFromSerialNo(const QString& serialNo, int& plugType)
{
    plugType = 0;
    // The seventh character is the plug type; a shorter number or a non-digit there leaves 0.
    if (serialNo.size() >= 7 && serialNo[6] >= QLatin1Char('0') && serialNo[6] <= QLatin1Char('9'))
        plugType = serialNo[6].unicode() - '0';
    return LoggerModels::typeFromId(toLatin1(serialNo.left(4)));
}

TLoggerType LoggerTypeFromSerialNo(const QString& serialNo)
{
    int plugType = 0;
    return LoggerTypeFromSerialNo(serialNo, plugType);
}

TModelInfo GetModelInfo(TLoggerType loggerType, int /*plugType*/, const QString& serialNo)
{
    TModelInfo info;
    if (loggerType == LoggerModels::Unknown) {
        info.ModelName = Translate("Unknown");
        info.MemorySize = info.ModelName;
        return info;
    }
    const LoggerModels::Model* m = LoggerModels::model(loggerType);
    // A type without an entry or text gives empty fields, not "Unknown".
    if (!m || m->text.empty())
        return info;
    const bool second = LoggerModels::usesSecondText(loggerType, toLatin1(serialNo.left(3)));
    // Models without an alternative name keep their regular one even when the option is on.
    const bool alternate = AppContext::current().UseStenholtModelNames && !m->altText.empty();
    if (alternate)
        info.ModelName = fromView(second ? m->altText2 : m->altText);
    else
        info.ModelName = fromView(second ? m->text2 : m->text);
    info.MemorySize = QString::number(m->memoryKb) + QStringLiteral("kb");
    return info;
}

QString MainsFrequencyFromSerialNo(const QString& serialNo)
{
    const QString dash = QStringLiteral("-");
    // The eighth character decides below. A shorter number gives the dash even for a model that is
    // always 50/60 Hz.
    if (serialNo.size() < 8)
        return dash;
    const LoggerModels::Model* m = LoggerModels::model(LoggerTypeFromSerialNo(serialNo));
    if (!m || m->frequency == LoggerModels::Frequency::Dash)
        return dash;
    if (m->frequency == LoggerModels::Frequency::Always5060)
        return QStringLiteral("50/60 Hz");
    if (serialNo[7] == QLatin1Char('5'))
        return QStringLiteral("50 Hz");
    if (serialNo[7] == QLatin1Char('6'))
        return QStringLiteral("60 Hz");
    return dash;
}

QString FrequencyText(int code)
{
    switch (code) {
    case 0: return QStringLiteral("50Hz");
    case 1: return QStringLiteral("60Hz");
    case 2: return QStringLiteral("50/60Hz");
    // An unlisted code gives an empty text, not the dash of MainsFrequencyFromSerialNo.
    default: return {};
    }
}
