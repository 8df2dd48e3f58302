// The setup block and the unit-ID codec of TVarilog, and the key readers of the recording file.
#include "logger/Varilogger.h"

#include "common/AppContext.h"
#include "common/Messages.h"
#include "common/NumberFormat.h"
#include "common/Translation.h"
#include "logger/LoggerSettings.h"
#include "platform/codepage/CodePage.h"
#include "platform/Rounding.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {

// Customer texts travel in the setup block in this code page.
constexpr int BlockCodePage = CodePage::Western;
constexpr double SecondsPerDay = 86400.0;
constexpr double Year2000 = 36526.0;  // 1 January 2000 as a day count
constexpr int NotesLength = 140;
constexpr int InterruptionLogger = 7;

// Characters `from`..`from + length - 1` (positions from 1) of an 8-bit text.
QByteArray field(const QByteArray& block, int from, int length)
{
    // A field that lies partly or wholly behind the end of a short block comes back shorter or
    // empty, because mid clips to the bytes present. It is then up to the caller to reject it.
    return block.mid(from - 1, length);
}

// Accepts exactly one ASCII digit and leaves `value` alone otherwise, so an empty or longer field
// is a failure.
bool parseDecimalDigit(const QByteArray& text, std::int32_t& value)
{
    if (text.size() != 1 || text[0] < '0' || text[0] > '9')
        return false;
    value = text[0] - '0';
    return true;
}

// Removes every character up to and including the blank at both ends.
QString trimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    // On a text of blanks only, `first` runs up to `last`, the second loop has nothing to do and
    // the result is empty.
    while (first < last && text.at(first).unicode() <= 0x20)
        ++first;
    while (last > first && text.at(last - 1).unicode() <= 0x20)
        --last;
    return text.mid(first, last - first);
}

QString blockText(const QByteArray& bytes)
{
    return trimBlanks(CodePage::toUnicode(bytes, BlockCodePage));
}

// A customer text as block bytes, blank-padded or cut to `width`.
QByteArray fixedWidth(const QString& text, int width)
{
    // The cut is made after the conversion and so counts bytes, which keeps the padding length
    // below from going negative.
    QByteArray bytes = CodePage::fromUnicode(text, BlockCodePage).left(width);
    return bytes + QByteArray(width - bytes.size(), ' ');
}

QByteArray hex(std::uint32_t value, int minDigits)
{
    // Pads but never cuts: 10 with two digits gives "0A", while a value too large for its field
    // would push all later fields out of place. BuildSetup checks the ranges first for this
    // reason.
    return QByteArray::number(value, 16).toUpper().rightJustified(minDigits, '0');
}

QStringList splitLines(const QString& text)
{
    // The pair comes first in the pattern, so CR LF counts as one break and not as two.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(breaks);
    // Only the empty piece behind a final break is dropped: "a\r\nb\r\n" gives two lines, and
    // blank lines further up stay.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Clears `ok` even when messages are off, so the caller learns of the failure either way. Decoding
// goes on afterwards, and one bad block can show several messages.
void conversionProblem(bool showMessages, const QString& word, bool& ok)
{
    ok = false;
    if (showMessages)
        ShowMessageDlg(Translate("We have a problem with the conversion of the incoming data - ")
                       + word);
}

// Where the value of `key` starts in `line`, or -1 when the line does not start with the key.
qsizetype valueStart(const QString& key, const QString& line)
{
    qsizetype start = 0;
    while (start < line.size() && (line.at(start) == QLatin1Char(' ') || line.at(start) == QLatin1Char('\t')))
        ++start;
    // A line shorter than the key compares unequal. Only the start is compared, so whatever
    // follows the key, a separator included, belongs to the value.
    if (line.mid(start, key.size()).compare(key, Qt::CaseInsensitive) != 0)
        return -1;
    return start + key.size();
}

double now()
{
    IClock* clock = AppContext::current().clock;
    return clock ? clock->now() : AppContext::systemClock().now();
}

} // namespace

// --- Decoding the block a logger reports -------------------------------------------------------

bool TVarilog::DecodeSetup(bool showMessages)
{
    // A numeric field that cannot be read through hexField keeps its former value and the rest is
    // still decoded. A false result therefore means partly updated settings, not untouched ones.
    const QByteArray block = SetupTextBytes();
    bool ok = true;
    auto hexField = [&](int from, int length, std::int32_t& target, const char* word) {
        std::int32_t v = 0;
        if (TryHexToInt(field(block, from, length), v))
            target = v;
        else
            conversionProblem(showMessages, QString::fromLatin1(word), ok);
    };

    // Latin-1 gives one character per byte, and the blanks are kept, because the unit-ID methods
    // pick characters by position.
    UnitID = QString::fromLatin1(field(block, 1, 20));

    std::int32_t mode = 0;
    if (parseDecimalDigit(field(block, 21, 1), mode))
        MemoryMode = mode;
    else
        conversionProblem(showMessages, QStringLiteral("memory mode"), ok);
    hexField(22, 1, ResolutionUnits, "Resolution units");
    hexField(23, 2, Resolution, "Resolution ");
    hexField(31, 4, StopTimeCount, "Stop time");

    // The third character of the unit ID selects the layout. With '5', bytes 42 to 44 hold
    // ThresholdVoltage; otherwise the same bytes are part of MemoryOffset. The fields of the other
    // branch keep their former values. The size test guards the index on a short block.
    if (block.size() >= 3 && block[2] == '5') {
        ThresholdVoltage = HexToInt(field(block, 42, 3));
    } else {
        hexField(25, 6, StartTimeCount, "Start time");
        hexField(35, 2, BrownOutVoltage, "Brown our voltage");
        hexField(37, 4, WrapArounds, "Wrap arounds");
        hexField(41, 4, MemoryOffset, "Memory Offset");
    }

    // 19 characters are two-digit day and month, four-digit year, two-digit hour, minute and
    // second, and five separators.
    const QString dateText = QString::fromLatin1(field(block, 45, 19));
    if (SetRefDateAndTimeText(dateText))
        StopDateTime = now();
    else
        conversionProblem(showMessages, QStringLiteral("Date and Time -") + dateText, ok);

    Name = blockText(field(block, 64, 35));
    PhoneNo = blockText(field(block, 179, 20));
    RefNo = blockText(field(block, 199, 26));
    Notes = splitLines(CodePage::toUnicode(field(block, 225, NotesLength), BlockCodePage));

    QString address = CodePage::toUnicode(field(block, 99, 80), BlockCodePage);
    for (ShortString<55>* line : {&Address1, &Address2, &Address3, &Address4, &Address5}) {
        const qsizetype bar = address.indexOf(QLatin1Char('|'));
        // Only text closed by a bar counts as a line. "Mill Lane|York|" fills Address1 and
        // Address2; after that no bar is left, the remainder is dropped and the other lines are
        // cleared.
        if (bar < 0) {
            address.clear();
            line->clear();
            continue;
        }
        *line = trimBlanks(address.left(bar));
        address = address.mid(bar + 1);
    }
    return ok;
}

// --- Building the block to send ----------------------------------------------------------------

namespace {

// The parameters are 64 bits wide, so a negative setting stays negative and a clock value beyond
// 32 bits is seen in full instead of wrapping into range.
bool fits(std::int64_t value, std::int64_t max)
{
    return value >= 0 && value <= max;
}

} // namespace

// Appends fixed-width fields one after another, in the positions DecodeSetup uses for the texts.
// Everything before the range check works on locals, so a refused setup leaves the object and
// `block` unchanged.
bool TVarilog::BuildSetup(SetupBlock& block)
{
    const bool interruption = GetLoggerType() == InterruptionLogger;
    const int delay = LoggerSettings::readSendSetupDataDelay();
    // The lead is in seconds, by whole-number division: a delay of 20 with a send length of 364
    // gives 7 - 3 = 4, and 11 after the next line for a logger other than type 7.
    int lead = delay <= 10 ? 0 : std::max(delay * SetupSendLength / 1000 - 3, 0);
    lead += interruption ? 9 : 7;

    // Whole milliseconds first, so that a setup time on a whole second never truncates below it.
    const double setupTime = now() + lead / SecondsPerDay;
    const std::int64_t clockSeconds = RoundHalfEven64((setupTime - Year2000) * SecondsPerDay * 1000.0) / 1000;

    // Each limit is the largest value its hex digits can hold: 15 for one digit, 255 for two, 4095
    // for three, 65535 for four and 0xFFFFFFFF for eight. ThresholdCount is checked only when it
    // is sent.
    const bool inRange = fits(MemoryMode, 15) && fits(ResolutionUnits, 15) && fits(Resolution, 255)
                      && (!interruption || fits(ThresholdCount, 65535)) && fits(ThresholdVoltage, 4095)
                      && fits(clockSeconds, 0xFFFFFFFFLL);
    if (!inRange) {
        ShowMessageDlg(Translate(
            "The setup cannot be sent to the logger: a setup value is outside the range the logger accepts."));
        return false;
    }

    // The sum of the field widths: 224 bytes up to the end of RefNo and 140 for the notes.
    SetupSendLength = 364;
    SetupSendStart = 20;

    // The ID must fill exactly 20 bytes, since nothing marks where the next field starts. The
    // padded text also replaces the member.
    UnitID = UnitID.left(20).leftJustified(20, QLatin1Char(' '));
    QByteArray text = UnitID.text().toLatin1();
    text += hex(static_cast<std::uint32_t>(MemoryMode), 1);
    text += hex(static_cast<std::uint32_t>(ResolutionUnits), 1);
    text += hex(static_cast<std::uint32_t>(Resolution), 2);
    text += hex(static_cast<std::uint32_t>(clockSeconds), 8);
    // These zeros and the ones below hold places 33 to 41, so that ThresholdVoltage lands on byte
    // 42, where DecodeSetup looks for it.
    text += "00";
    text += interruption ? hex(static_cast<std::uint32_t>(ThresholdCount), 4) : QByteArray("0000");
    text += "000";
    text += hex(static_cast<std::uint32_t>(ThresholdVoltage), 3);

    // The text names the same second as the hex clock above, lead included, and the reference date
    // is set from what is sent.
    const QString timeText = FormatDateTimeText(setupTime);
    text += timeText.toLatin1();
    SetRefDateAndTimeText(timeText);

    text += fixedWidth(Name, 35);
    // A bar inside a line would end it early on decoding, so it becomes a blank. Each line gets
    // its bar even when empty, to keep the five in order. If the cut to 80 bytes loses a bar, that
    // line decodes as empty.
    QString address;
    for (const QString* line : {&Address1.text(), &Address2.text(), &Address3.text(),
                                &Address4.text(), &Address5.text()})
        address += QString(*line).replace(QLatin1Char('|'), QLatin1Char(' ')) + QLatin1Char('|');
    text += fixedWidth(address, 80);
    text += fixedWidth(PhoneNo, 20);
    text += fixedWidth(RefNo, 26);

    QString notes;
    for (const QString& line : Notes)
        notes += line + QStringLiteral("\r\n");
    text += CodePage::fromUnicode(notes, BlockCodePage).left(NotesLength);

    // The notes are the one text not padded to full width. The terminator goes directly behind
    // them, so `block` needs room for 365 characters.
    block.fill(' ');
    std::copy(text.begin(), text.end(), block.begin());
    block[static_cast<std::size_t>(text.size())] = '\0';
    return true;
}

// --- Unit ID -----------------------------------------------------------------------------------

void TVarilog::GetModelName(QString& modelName, QString& serialNo, QString& suffix) const
{
    int plugType = 0;
    const TLoggerType type = LoggerTypeFromSerialNo(UnitID, plugType);
    serialNo = PrintableReply(UnitID.mid(9, 5));  // for the progress texts: as a label shows a reply
    modelName = GetModelInfo(type, plugType, UnitID).ModelName;
    suffix.clear();
}

// Each channel value has three digits. The last two stand as text in the ID; the first digits of
// all three share the character at index 8, two bits each.
void TVarilog::ExtractCalibrationValues(const QString& unitID, QString& fullScale, QString& channel1,
                                        QString& channel2, QString& channel3)
{
    fullScale = unitID.mid(14, 2);
    channel1 = unitID.mid(16, 2);
    channel2 = unitID.mid(4, 2);
    channel3 = unitID.mid(18, 2);
    // The mask keeps any character within six bits, and an ID too short to have one counts as 0.
    // For example '9' is 57 - 48 = 9, or 001001: first digits 0, 2 and 1 for channels 3, 2 and 1.
    const int v = unitID.size() >= 9 ? (unitID.at(8).unicode() - 48) & 0x3F : 0;
    const QString bits = IntToBin(static_cast<std::uint32_t>(v), 6);
    channel3.prepend(QString::number(BitsToDigit(bits.mid(0, 2))));
    channel2.prepend(QString::number(BitsToDigit(bits.mid(2, 2))));
    channel1.prepend(QString::number(BitsToDigit(bits.mid(4, 2))));
}

// The reverse of ExtractCalibrationValues. Two bits hold 0 to 3, so a channel value may not exceed
// 399.
void TVarilog::EncodeCalibrationID(const QString& unitID, const QString& fullScale,
                                   const QString& channel1, const QString& channel2,
                                   const QString& channel3, QString& newUnitID)
{
    const QString c1 = channel1.rightJustified(3, QLatin1Char('0'));
    const QString c2 = channel2.rightJustified(3, QLatin1Char('0'));
    const QString c3 = channel3.rightJustified(3, QLatin1Char('0'));
    // The replacements below need all positions to exist. Each one swaps two characters for two,
    // so later positions do not move.
    QString id = unitID.size() < 20 ? unitID.leftJustified(20, QLatin1Char(' ')) : unitID;
    id.replace(14, 2, fullScale.rightJustified(2, QLatin1Char('0')).right(2));
    id.replace(16, 2, c1.right(2));
    id.replace(4, 2, c2.right(2));
    id.replace(18, 2, c3.right(2));
    // Channel 3 takes the highest bits, matching the order in which they are read back: 0, 2 and 1
    // give 001001, which is 9 and is stored as '9'.
    const QString bits = DigitToBits(c3.left(1)) + DigitToBits(c2.left(1)) + DigitToBits(c1.left(1));
    id[8] = QChar(bits.toInt(nullptr, 2) + 48);
    newUnitID = id;
}

// --- Key readers -------------------------------------------------------------------------------

bool TVarilog::ReadKeyString(const QString& key, const QString& line, QString& value)
{
    const qsizetype start = valueStart(key, line);
    if (start < 0)
        return false;
    // A key with nothing behind it is still a match, with an empty value. Without a match `value`
    // is not touched.
    value = trimBlanks(line.mid(start));
    return true;
}

bool TVarilog::ReadKeyInteger(const QString& key, const QString& line, std::int32_t& value)
{
    const qsizetype start = valueStart(key, line);
    if (start < 0)
        return false;
    // The number is read as floating point and then rounded half to even, so a stored 2.5 becomes
    // 2 and 3.5 becomes 4.
    value = RoundHalfEven(StrToFloatTolerant(line.mid(start)));
    return true;
}
