/*
 * Checks how a TVarilog decodes the fixed-column setup block a logger reports, builds the block to
 * be sent, takes a unit ID apart and reads "key=value" lines. The decoding tests change fields of
 * a Reported, flatten it with bytes(), place it in SetupText with load() and then call
 * DecodeSetup. The building tests set members, call BuildSetup and cut columns out of the result
 * with text(). Columns 25 to 44 are laid out differently in the two directions, while the columns
 * around them agree, which lets one test decode a built block. TestContext supplies the clock, the
 * settings folder and the message list, so expected messages are queued before the call that
 * raises them.
 */
#include "logger/Varilogger.h"

#include "common/SettingsFile.h"
#include "tests/support/TestContext.h"

#include <gtest/gtest.h>

// GoogleTest finds this overload through argument-dependent lookup, so it has to stay in the
// global namespace beside QString. Inside the unnamed namespace below it would not be found, and
// failures would print the string in a much less readable form.
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << text.toStdString();
}

namespace {

// Times are days counted from 30 December 1899, with the time of day as the fraction, so .5 is
// noon.
constexpr double Noon = 46000.5;  // 9 December 2025 12:00:00
constexpr double Second = 1.0 / 86400.0;

// Gives a field exactly its column width: short text is filled with spaces and, because of the
// final true, long text is cut. Without the cut one long value would push all later fields out of
// their columns.
QByteArray pad(const QByteArray& text, int width)
{
    return text.leftJustified(width, ' ', true);
}

// A setup block in the layout a logger reports it.
struct Reported {
    // The numeric fields are hexadecimal text, so "0f" stands for 15 and "00003C" for 60. Fields
    // from mode to date are joined without padding, so a replacement must keep the same number of
    // characters or everything after it shifts.
    QByteArray unitID = "VA6AFF15021893F0C1FF";
    QByteArray mode = "1";
    QByteArray units = "3";
    QByteArray resolution = "0f";
    QByteArray start = "00003C";
    QByteArray stop = "1A2B";
    QByteArray brownOut = "C8";
    QByteArray wrap = "0002";
    QByteArray offset = "0100";
    QByteArray date = "08/12/2025 09:30:15";
    QByteArray name = "Site of Works";
    QByteArray address = "1 High Street|Lower Town|Shire|AB1 2CD|UK|";
    QByteArray phone = "01234 567890";
    QByteArray ref = "JOB-42";
    QByteArray notes = "First note\r\nSecond note\r\n";

    // The fields add up to 364 characters, so the default length appends 20 spaces. A smaller
    // length cuts the block off, as an older logger's shorter report would be.
    QByteArray bytes(int length = 384) const
    {
        // Counting from 1, this puts the unit ID at 1, mode at 21, units at 22, resolution at 23,
        // start at 25, stop at 31, brown-out at 35, wrap at 37, offset at 41, date at 45, name at
        // 64, address at 99, phone at 179, ref at 199 and notes at 225.
        QByteArray b = pad(unitID, 20) + mode + units + resolution + start + stop + brownOut + wrap + offset
                     + date + pad(name, 35) + pad(address, 80) + pad(phone, 20) + pad(ref, 26)
                     + pad(notes, 140);
        return pad(b, length);
    }
};

void load(TVarilog& v, const QByteArray& block)
{
    // Clearing first matters when the block is shorter than SetupText or the object is loaded
    // twice: the tail then holds NULs, not leftovers. The copy has no bounds check, so the block
    // must fit.
    v.SetupText.fill('\0');
    std::copy(block.begin(), block.end(), v.SetupText.begin());
}

// Takes a position counted from 1, as in the layout, and turns it into an array index. The
// explicit length keeps NUL bytes in the result, which the comparison of the notes relies on.
QByteArray text(const TVarilog::SetupBlock& block, int from, int length)
{
    return QByteArray(block.data() + from - 1, length);
}

// Stores the delay in the settings file of the test's own user folder. The caller does this before
// creating the TVarilog and building, so the value is in place whenever it is read.
void setSendDelay(TestContext& tc, int ms)
{
    SettingsFile ini(tc.context.UserDir + QStringLiteral("qvane.ini"));
    ini.writeInteger(QStringLiteral("Comms"), QStringLiteral("SEND_SETUP_DATA_DELAY"), ms);
}

// Expected text of the clock field: seconds since 1 January 2000, which is day 36526, as eight
// uppercase hex digits. Noon is 9474.5 days later, or 818596800 seconds, giving "30CACBC0".
// Rounding is needed because a fraction of a day seldom has an exact binary value, and truncation
// could lose a second.
QByteArray clockHex(double time)
{
    const qint64 seconds = qRound64((time - 36526.0) * 86400.0);
    return QByteArray::number(seconds, 16).toUpper().rightJustified(8, '0');
}

} // namespace

// --- Decoding ---------------------------------------------------------------------------------

TEST(DecodeSetup, FullBlock)
{
    TestContext tc;
    tc.clock.setNow(Noon);
    TVarilog v;
    load(v, Reported().bytes());
    ASSERT_TRUE(v.DecodeSetup(true));
    EXPECT_EQ(v.UnitID.text(), QStringLiteral("VA6AFF15021893F0C1FF"));
    EXPECT_EQ(v.MemoryMode, 1);
    EXPECT_EQ(v.ResolutionUnits, 3);
    EXPECT_EQ(v.Resolution, 15);
    EXPECT_EQ(v.StartTimeCount, 60);
    EXPECT_EQ(v.StopTimeCount, 0x1A2B);
    EXPECT_EQ(v.BrownOutVoltage, 200);
    EXPECT_EQ(v.WrapArounds, 2);
    EXPECT_EQ(v.MemoryOffset, 256);
    EXPECT_EQ(v.GetRefDateAndTimeText(), QStringLiteral("08/12/2025 09:30:15"));
    // The stop time is not taken from the block: a successful decode sets it to the current clock
    // time.
    EXPECT_DOUBLE_EQ(v.StopDateTime, Noon);
    EXPECT_EQ(v.GetName(), QStringLiteral("Site of Works"));
    QString a[5];
    v.GetAddress(a[0], a[1], a[2], a[3], a[4]);
    EXPECT_EQ(QStringList(std::begin(a), std::end(a)).join(QLatin1Char(';')),
              QStringLiteral("1 High Street;Lower Town;Shire;AB1 2CD;UK"));
    EXPECT_EQ(v.GetPhoneNo(), QStringLiteral("01234 567890"));
    EXPECT_EQ(v.GetRefNo(), QStringLiteral("JOB-42"));
    // Notes are split at line ends. The two lines with their CR LF use 25 of the 140 columns, so
    // the remaining 115 spaces come out as a third, blank note because no NUL ends the text
    // earlier.
    EXPECT_EQ(v.Notes, QStringList({QStringLiteral("First note"), QStringLiteral("Second note"),
                                    QString(115, QLatin1Char(' '))}));
}

TEST(DecodeSetup, EachFailedFieldIsReportedAndKept)
{
    // Each spoiled value keeps its field's width, so only that field is wrong. The values also pin
    // down how strict the hex reading is: a blank, a sign, an "x" or a space within or before the
    // digits makes the field fail, even where a lenient number parser would accept it.
    struct Case {
        void (*spoil)(Reported&);
        const char* word;
    } cases[] = {
        {[](Reported& r) { r.mode = " "; }, "memory mode"},
        {[](Reported& r) { r.units = "G"; }, "Resolution units"},
        {[](Reported& r) { r.resolution = " 5"; }, "Resolution "},
        {[](Reported& r) { r.stop = "12-4"; }, "Stop time"},
        {[](Reported& r) { r.start = "00x03C"; }, "Start time"},
        {[](Reported& r) { r.brownOut = "  "; }, "Brown our voltage"},
        {[](Reported& r) { r.wrap = "+002"; }, "Wrap arounds"},
        {[](Reported& r) { r.offset = "01 0"; }, "Memory Offset"},
        {[](Reported& r) { r.date = "ab/12/2025 09:30:15"; }, "Date and Time -ab/12/2025 09:30:15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        TestContext tc;
        tc.clock.setNow(Noon);
        Reported r;
        c.spoil(r);
        TVarilog v;
        // Starting values that the block cannot produce: it decodes to mode 1, units 3 and
        // resolution 15, and plain hex digits never give a negative number. A field still holding
        // its starting value was therefore not written.
        v.MemoryMode = 9;
        v.ResolutionUnits = 9;
        v.Resolution = 99;
        v.StopTimeCount = v.StartTimeCount = v.BrownOutVoltage = v.WrapArounds = v.MemoryOffset = -7;
        load(v, r.bytes());
        tc.messages.expect(QStringLiteral("We have a problem with the conversion of the incoming data - ")
                           + QString::fromLatin1(c.word));
        EXPECT_FALSE(v.DecodeSetup(true));
        EXPECT_TRUE(tc.messages.allAnswered());
        ASSERT_EQ(tc.messages.shown().size(), 1u);
        EXPECT_TRUE(tc.messages.last().text.endsWith(QString::fromLatin1(c.word)));
        // The field that failed keeps its value; the others are decoded all the same.
        const int kept = static_cast<int>((v.MemoryMode == 9) + (v.ResolutionUnits == 9) + (v.Resolution == 99)
                                          + (v.StopTimeCount == -7) + (v.StartTimeCount == -7)
                                          + (v.BrownOutVoltage == -7) + (v.WrapArounds == -7)
                                          + (v.MemoryOffset == -7));
        // A bad date leaves none of the eight numeric fields at its starting value, hence 0. Its
        // own fallback is covered by the next test.
        EXPECT_EQ(kept, QByteArray(c.word).startsWith("Date") ? 0 : 1);
        EXPECT_EQ(v.GetName(), QStringLiteral("Site of Works"));
        EXPECT_EQ(v.GetRefNo(), QStringLiteral("JOB-42"));

        // Quietly: the same result, no message.
        load(v, r.bytes());
        EXPECT_FALSE(v.DecodeSetup(false));
        EXPECT_EQ(tc.messages.shown().size(), 1u);
    }
}

// The date is well formed but 31 February does not exist, so the check goes beyond the digits.
// RefDateAndTime falls back to the clock, while StopDateTime is touched only when the date is
// good.
TEST(DecodeSetup, BadDateSetsTheCurrentTimeAndLeavesTheStopTime)
{
    TestContext tc;
    tc.clock.setNow(Noon);
    Reported r;
    r.date = "31/02/2025 09:30:15";
    TVarilog v;
    v.StopDateTime = 5;
    load(v, r.bytes());
    EXPECT_FALSE(v.DecodeSetup(false));
    EXPECT_DOUBLE_EQ(v.RefDateAndTime, Noon);
    EXPECT_DOUBLE_EQ(v.StopDateTime, 5);
}

// For this unit ID the start, brown-out, wrap and offset columns are not read as such. That is why
// "zzzzzz" in the start field does not fail the decode and the four members keep 11. The threshold
// takes the last three digits of the offset field: "0DC" is 220.
TEST(DecodeSetup, InterruptionLoggerReadsTheThreshold)
{
    TestContext tc;
    Reported r;
    r.unitID = "VI5AFF45040C15E6B9FF";
    r.offset = "00DC";  // positions 41-44; the threshold is 42-44
    r.start = "zzzzzz";
    TVarilog v;
    v.StartTimeCount = v.BrownOutVoltage = v.WrapArounds = v.MemoryOffset = 11;
    load(v, r.bytes());
    EXPECT_TRUE(v.DecodeSetup(true));
    EXPECT_EQ(v.ThresholdVoltage, 220);
    EXPECT_EQ(v.StartTimeCount, 11);
    EXPECT_EQ(v.BrownOutVoltage, 11);
    EXPECT_EQ(v.WrapArounds, 11);
    EXPECT_EQ(v.MemoryOffset, 11);
}

// A line counts only once a bar closes it, so the third text is dropped. Accepted lines are
// trimmed, and lines absent from the block are emptied, which the "x" values set beforehand make
// visible.
TEST(DecodeSetup, AddressLinesStopAtTheLastBar)
{
    TestContext tc;
    Reported r;
    r.address = "  Line one |Line two|Line three without bar";
    TVarilog v;
    v.SetAddress(QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x"),
                 QStringLiteral("x"));
    load(v, r.bytes());
    EXPECT_TRUE(v.DecodeSetup(true));
    EXPECT_EQ(v.Address1.text(), QStringLiteral("Line one"));
    EXPECT_EQ(v.Address2.text(), QStringLiteral("Line two"));
    EXPECT_TRUE(v.Address3.isEmpty() && v.Address4.isEmpty() && v.Address5.isEmpty());
}

// At 192 characters the block ends inside the phone field, which starts at 179, leaving 14 of its
// 20 columns. The 12-character number still fits. Ref and notes lie wholly beyond the end and must
// be cleared, not left at their old values.
TEST(DecodeSetup, ShortBlockOfAnOldLogger)
{
    TestContext tc;
    Reported r;
    r.unitID = "VA1AFF45000912E6A8FF";
    TVarilog v;
    v.SetRefNo(QStringLiteral("old"));
    v.Notes = QStringList{QStringLiteral("old")};
    load(v, r.bytes(192));
    EXPECT_TRUE(v.DecodeSetup(true));
    EXPECT_EQ(v.GetPhoneNo(), QStringLiteral("01234 567890").left(14));
    EXPECT_TRUE(v.GetRefNo().isEmpty());
    EXPECT_TRUE(v.Notes.isEmpty());
    EXPECT_FALSE(v.HasLongID());
}

// --- Building ---------------------------------------------------------------------------------

TEST(BuildSetup, LeadTimeFollowsTheSendDelay)
{
    // The lead is the number of seconds added to the clock so that the time in the block suits the
    // moment it arrives. It is 7, or 9 for the VI5 unit, plus delay * send length / 1000 - 3 in
    // whole numbers when that is positive. A delay of 10 gives 1 - 3, which adds nothing.
    struct Case {
        const char* unitID;
        int delay;
        int builds;
        int lead;
    } cases[] = {
        {"VA6AFF15021893F0C1FF", 10, 1, 7},
        {"VI5AFF45040C15E6B9FF", 10, 1, 9},
        {"VA6AFF15021893F0C1FF", 25, 1, 8},   // 25 * 179 / 1000 - 3 = 1
        {"VA6AFF15021893F0C1FF", 25, 2, 13},  // 25 * 364 / 1000 - 3 = 6
        {"VI5AFF45040C15E6B9FF", 25, 2, 15},
        {"VA6AFF15021893F0C1FF", 120, 1, 25}, // 120 * 179 / 1000 - 3 = 18
        {"VA6AFF15021893F0C1FF", 3, 1, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.unitID) + " delay " + std::to_string(c.delay));
        TestContext tc;
        tc.clock.setNow(Noon);
        setSendDelay(tc, c.delay);
        TVarilog v;
        v.UnitID = QString::fromLatin1(c.unitID);
        v.MemoryMode = 1;
        v.ResolutionUnits = 3;
        v.Resolution = 1;
        TVarilog::SetupBlock block{};
        // The send length carries over between builds. The first build computes with the initial
        // 179 and leaves 364 behind, so a second build at the same delay gets a longer lead.
        for (int i = 0; i < c.builds; ++i)
            ASSERT_TRUE(v.BuildSetup(block));
        const double setupTime = Noon + c.lead * Second;
        // The clock takes eight columns here, 25 to 32, where a reported block has the start time
        // and half of the stop time.
        EXPECT_EQ(text(block, 25, 8), clockHex(setupTime));
        // The tolerance is in days and equals about 0.09 milliseconds, far below the one-second
        // steps being tested.
        EXPECT_NEAR(v.RefDateAndTime, setupTime, 1e-9);
        EXPECT_EQ(text(block, 45, 19), TVarilog::FormatDateTimeText(setupTime).toLatin1());
        EXPECT_EQ(v.SetupSendLength, 364);
        EXPECT_EQ(v.SetupSendStart, 20);
    }
}

TEST(BuildSetup, BlockLayout)
{
    TestContext tc;
    tc.clock.setNow(Noon);
    TVarilog v;
    // BuildSetup pads the ID to 20 characters in the member itself as well as in the block.
    v.UnitID = QStringLiteral("VI5AFF45040C15E6B9");  // short: padded back into the field
    v.MemoryMode = 7;
    v.ResolutionUnits = 2;
    v.Resolution = 10;
    v.ThresholdCount = 0xBEEF;
    v.ThresholdVoltage = 0x1C;
    // Text is written in Windows-1252, where the accented letter is E9 and the euro sign 80. One
    // byte per character keeps the columns aligned, which UTF-8 would not.
    v.SetName(QString::fromUtf8("Caf\u00e9 \u20ac Works"));
    // A bar separates address lines in the block, so one inside a line is replaced by a space.
    // Otherwise "Unit 4|5" would be read back as two lines. Empty lines keep their bars and so
    // their positions.
    v.SetAddress(QStringLiteral("Unit 4|5"), QStringLiteral("Dock Road"), {}, {}, QStringLiteral("Port"));
    v.SetPhoneNo(QStringLiteral("555"));
    v.SetRefNo(QStringLiteral("R1"));
    v.Notes = QStringList{QStringLiteral("one"), QStringLiteral("two")};
    TVarilog::SetupBlock block{};
    ASSERT_TRUE(v.BuildSetup(block));

    EXPECT_EQ(v.UnitID.text(), QStringLiteral("VI5AFF45040C15E6B9  "));
    EXPECT_EQ(text(block, 1, 20), QByteArray("VI5AFF45040C15E6B9  "));
    EXPECT_EQ(text(block, 21, 4), QByteArray("720A"));
    // The threshold count stands in columns 35 to 38 and the voltage in the last three, 42 to 44,
    // the same place DecodeSetup reads it for an interruption logger. Zeros fill the rest.
    EXPECT_EQ(text(block, 33, 12), QByteArray("00BEEF00001C"));
    EXPECT_EQ(text(block, 45, 19), QByteArray("09/12/2025 12:00:09"));
    EXPECT_EQ(text(block, 64, 35), pad("Caf\xE9 \x80 Works", 35));
    EXPECT_EQ(text(block, 99, 80), pad("Unit 4 5|Dock Road|||Port|", 80));
    EXPECT_EQ(text(block, 179, 20), pad("555", 20));
    EXPECT_EQ(text(block, 199, 26), pad("R1", 26));
    // A NUL follows the last note and marks the end of the text. The length is passed explicitly
    // because a plain literal would stop at that NUL.
    EXPECT_EQ(text(block, 225, 11), QByteArray("one\r\ntwo\r\n\0", 11));
    EXPECT_EQ(text(block, 236, 513 - 235), QByteArray(513 - 235, ' '));

    // Any other logger carries zeros where the threshold count goes.
    v.UnitID = QStringLiteral("VA6AFF15021893F0C1FF");
    ASSERT_TRUE(v.BuildSetup(block));
    EXPECT_EQ(text(block, 33, 12), QByteArray("00000000001C"));
}

// Notes have 140 columns, from index 224 to 363. The first note and its CR LF take 102, so 38
// characters of the second remain, and the NUL then falls on index 364. With no notes the NUL
// comes straight away at index 224.
TEST(BuildSetup, NotesAreCutAndEmptyNotesEndAtOnce)
{
    TestContext tc;
    TVarilog v;
    TVarilog::SetupBlock block{};
    ASSERT_TRUE(v.BuildSetup(block));
    EXPECT_EQ(block[224], '\0');
    EXPECT_EQ(block[225], ' ');

    v.Notes = QStringList{QString(100, QLatin1Char('a')), QString(100, QLatin1Char('b'))};
    ASSERT_TRUE(v.BuildSetup(block));
    EXPECT_EQ(text(block, 225, 140), QByteArray(100, 'a') + "\r\n" + QByteArray(38, 'b'));
    EXPECT_EQ(block[364], '\0');
}

// Limits follow from the number of hex digits: one for mode and units (15), two for resolution
// (255), three for the voltage (4095) and four for the count (65535). Each case goes one past its
// limit, and -1 covers negative values.
TEST(BuildSetup, RefusesValuesThatDoNotFitTheirDigits)
{
    struct Case {
        const char* unitID;
        void (*spoil)(TVarilog&);
    } cases[] = {
        {"VA6AFF15021893F0C1FF", [](TVarilog& v) { v.MemoryMode = 16; }},
        {"VA6AFF15021893F0C1FF", [](TVarilog& v) { v.ResolutionUnits = 16; }},
        {"VA6AFF15021893F0C1FF", [](TVarilog& v) { v.Resolution = 256; }},
        {"VA6AFF15021893F0C1FF", [](TVarilog& v) { v.Resolution = -1; }},
        {"VA6AFF15021893F0C1FF", [](TVarilog& v) { v.ThresholdVoltage = 4096; }},
        {"VI5AFF45040C15E6B9FF", [](TVarilog& v) { v.ThresholdCount = 65536; }},
    };
    for (const Case& c : cases) {
        TestContext tc;
        TVarilog v;
        v.UnitID = QString::fromLatin1(c.unitID);
        c.spoil(v);
        TVarilog::SetupBlock block;
        // The filler shows whether a refused build wrote to the caller's block: its first byte
        // must still be '#'. The send length must also stay at 179, so a refusal does not alter
        // the lead of the next build.
        block.fill('#');
        tc.messages.expect(QStringLiteral("setup value"));
        EXPECT_FALSE(v.BuildSetup(block));
        EXPECT_TRUE(tc.messages.allAnswered());
        EXPECT_EQ(block[0], '#');
        EXPECT_EQ(v.SetupSendLength, 179);
    }
    // The threshold count is not written for other loggers, so it is not checked for them.
    TestContext tc;
    TVarilog v;
    v.UnitID = QStringLiteral("VA6AFF15021893F0C1FF");
    v.ThresholdCount = 70000;
    TVarilog::SetupBlock block{};
    EXPECT_TRUE(v.BuildSetup(block));
}

// Start, stop, wrap and the other counters are not compared, since those columns hold clock and
// threshold digits in a built block. The ref fills all 26 columns to show that no character is
// lost at the field's edge.
TEST(BuildSetup, DecodesBackIntoTheSameFields)
{
    TestContext tc;
    tc.clock.setNow(Noon + 0.25);
    TVarilog sent;
    sent.UnitID = QStringLiteral("XT9AB145Z20517E6A79C");
    sent.MemoryMode = 3;
    sent.ResolutionUnits = 2;
    sent.Resolution = 30;
    sent.SetName(QString::fromUtf8("M\u00fcller & S\u00f6hne"));
    sent.SetAddress(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                    QStringLiteral("e"));
    sent.SetPhoneNo(QStringLiteral("+44 1 2345"));
    sent.SetRefNo(QString(26, QLatin1Char('R')));
    // The empty middle note must survive the round trip. No blank note follows the last one,
    // because the NUL written after it ends the text before the padding.
    sent.Notes = QStringList{QStringLiteral("line 1"), QString(), QStringLiteral("line 3")};
    ASSERT_TRUE(sent.BuildSetup(sent.SetupText));

    TVarilog read;
    read.SetupText = sent.SetupText;
    EXPECT_TRUE(read.DecodeSetup(true));
    EXPECT_EQ(read.UnitID.text(), sent.UnitID.text());
    EXPECT_EQ(read.MemoryMode, 3);
    EXPECT_EQ(read.ResolutionUnits, 2);
    EXPECT_EQ(read.Resolution, 30);
    EXPECT_DOUBLE_EQ(read.RefDateAndTime, sent.RefDateAndTime);
    EXPECT_EQ(read.GetName(), sent.GetName());
    EXPECT_EQ(read.GetAddressText(), QStringLiteral("a\r\nb\r\nc\r\nd\r\ne"));
    EXPECT_EQ(read.GetPhoneNo(), sent.GetPhoneNo());
    EXPECT_EQ(read.GetRefNo(), sent.GetRefNo());
    EXPECT_EQ(read.Notes, sent.Notes);
}

// --- Unit ID ----------------------------------------------------------------------------------

TEST(UnitID, ExampleIDsDecodeAndEncodeBack)
{
    // Counting from 0, the serial is at 9 to 13, full scale at 14 and 15, and the low two digits
    // of channels 1, 2 and 3 at 16, 4 and 18. Character 8 less '0' packs the three high digits,
    // two bits each, with channel 1 lowest. 'U' gives 37, or binary 10 01 01: channel 3 has 2, the
    // others 1, as in "1F2", "1C4", "20B".
    struct Case {
        const char* id;
        int type, plug;
        const char* serial;
        const char* fullScale;
        const char *ch1, *ch2, *ch3;
        const char* model;
    } cases[] = {
        {"VA3AFF45010427E6B4FF", 0, 4, "10427", "E6", "0B4", "0FF", "0FF", "V1-32"},
        {"VA6AFF15021893F0C1FF", 1, 1, "21893", "F0", "0C1", "0FF", "0FF", "V1-64"},
        {"VA6BBE25031A07E6C3FF", 2, 2, "31A07", "E6", "0C3", "0BE", "0FF", "V2-64"},
        {"XV6AFF3602204E7862FF", 6, 3, "2204E", "78", "062", "0FF", "0FF", "V1-64R"},
        {"XV8AFF25051862E6D8FF", 18, 2, "51862", "E6", "0D8", "0FF", "0FF", "V1-64HR"},
        {"VI5AFF45040C15E6B9FF", 7, 4, "40C15", "E6", "0B9", "0FF", "0FF", "SI-64"},
        {"VI5AFF36040D027860FF", 7, 3, "40D02", "78", "060", "0FF", "0FF", "SI-64"},
        {"XT9AB145Z20517E6A79C", 9, 4, "20517", "E6", "2A7", "2B1", "29C", "V3-192"},
        {"XTCAC415U3A0F1E6F20B", 9, 1, "3A0F1", "E6", "1F2", "1C4", "20B", "V3C-192"},
        {"XT9BB645Z40187E6A2A0", 33, 4, "40187", "E6", "2A2", "2B6", "2A0", "V3-192N"},
        {"XTCB0E36E4B3E9781318", 37, 3, "4B3E9", "78", "113", "10E", "118", "V3C-192N"},
        {"XD6AD925E7039230E4EA", 30, 2, "70392", "30", "1E4", "1D9", "1EA", "D3-600"},
        {"XCS1FF4516B2D40AA4FF", 10, 4, "6B2D4", "0A", "1A4", "0FF", "0FF", "I1-1K"},
        {"XCT1D32505C2E00AE8CF", 11, 2, "5C2E0", "0A", "0E8", "0D3", "0CF", "I3-1K / I3R-1K"},
        {"XCR1D315E5D0110AE8CF", 11, 1, "5D011", "0A", "1E8", "1D3", "1CF", "I3-1K / I3R-1K"},
        {"XCT0A936E5F3B805B0C2", 24, 3, "5F3B8", "05", "1B0", "1A9", "1C2", "I3-300"},
        {"XCN2E455Z6A01714F0F9", 35, 5, "6A017", "14", "2F0", "2E4", "2F9", "I3N-2K"},
        {"XMEAD145J0615BE6C8F6", 12, 4, "0615B", "E6", "2C8", "2D1", "1F6", "VEC-1K"},
        {"XM2AD72560817AE6B4FF", 17, 2, "0817A", "E6", "2B4", "1D7", "0FF", "VC2-300"},
        {"XM2BF03610918D786AFF", 31, 3, "0918D", "78", "16A", "0F0", "0FF", "VC2N-300"},
        {"XSG1C41500318A0AD7CB", 20, 1, "0318A", "0A", "0D7", "0C4", "0CB", "VC6-1K"},
        {"XSGVB215Z0318AE6A9BF", 23, 1, "0318A", "E6", "2A9", "2B2", "2BF", "VC6"},
        {"XSI3C845E0A2C414D0DA", 41, 4, "0A2C4", "14", "1D0", "1C8", "1DA", "VC6B-3K"},
        {"XSIVAE45Z0A2C4E6A4B3", 38, 4, "0A2C4", "E6", "2A4", "2AE", "2B3", "VC6B"},
        {"XSH1D81500823F0AE1DE", 25, 1, "0823F", "0A", "0E1", "0D8", "0DE", "I6-1K"},
        {"XSH1E31500823F64DAD5", 25, 1, "0823F", "64", "0DA", "0E3", "0D5", "I6-1K"},
        {"XSH0AF36E0B41705B8C0", 28, 3, "0B417", "05", "1B8", "1AF", "1C0", "I6-300"},
        {"XSHUBB36E0B41732A6B2", 29, 3, "0B417", "32", "1A6", "1BB", "1B2", "I6-300"},
        {"VA1AFF45000912E6A8FF", 3, 4, "00912", "E6", "0A8", "0FF", "0FF", "V1-16"},
        {"XPQAB045Z0D022E6B0B0", 16, 4, "0D022", "E6", "2B0", "2B0", "2B0", ""},
        {"XVRAB045Z0E033E6B0B0", 19, 4, "0E033", "E6", "2B0", "2B0", "2B0", ""},
        {"XZZAB045Z0E033E6B0B0", 5, 4, "0E033", "E6", "2B0", "2B0", "2B0", "Unknown"},
    };
    TestContext tc;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const QString id = QString::fromLatin1(c.id);
        QString fullScale, ch1, ch2, ch3;
        TVarilog::ExtractCalibrationValues(id, fullScale, ch1, ch2, ch3);
        EXPECT_EQ(fullScale, QString::fromLatin1(c.fullScale));
        EXPECT_EQ(ch1, QString::fromLatin1(c.ch1));
        EXPECT_EQ(ch2, QString::fromLatin1(c.ch2));
        EXPECT_EQ(ch3, QString::fromLatin1(c.ch3));

        // Encoding the values into an ID with blank calibration characters gives the ID back.
        QString blank = id;
        // These are exactly the positions that carry calibration. Blanking them proves that
        // EncodeCalibrationID rebuilds them from its arguments and leaves type, plug and serial
        // characters alone.
        for (int i : {4, 5, 8, 14, 15, 16, 17, 18, 19})
            blank[i] = QLatin1Char(' ');
        QString encoded;
        TVarilog::EncodeCalibrationID(blank, fullScale, ch1, ch2, ch3, encoded);
        EXPECT_EQ(encoded, id);

        TVarilog v;
        v.UnitID = id;
        int plug = -1;
        EXPECT_EQ(v.GetLoggerType(plug), c.type);
        EXPECT_EQ(plug, c.plug);
        QString model, serial, suffix = QStringLiteral("x");
        v.GetModelName(model, serial, suffix);
        EXPECT_EQ(model, QString::fromLatin1(c.model));
        EXPECT_EQ(serial, QString::fromLatin1(c.serial));
        EXPECT_TRUE(suffix.isEmpty());
    }
}

// With the context flag set, a model that has an alternate name reports it, and one without falls
// back to its usual name instead of an empty text.
TEST(UnitID, AlternateModelNames)
{
    TestContext tc;
    tc.context.UseStenholtModelNames = true;
    const std::pair<const char*, const char*> cases[] = {
        {"XTCAC415U3A0F1E6F20B", "Model 130C"},
        {"XSI3C845E0A2C414D0DA", "Model 360-3K"},
        {"XV6AFF3602204E7862FF", "V1-64R"},  // no alternate text
    };
    for (auto [id, model] : cases) {
        TVarilog v;
        v.UnitID = QString::fromLatin1(id);
        QString name, serial, suffix;
        v.GetModelName(name, serial, suffix);
        EXPECT_EQ(name, QString::fromLatin1(model)) << id;
    }
}

// Covers both ends of the packed character: 'o' is '0' + 63, which gives every channel a high
// digit of 3, and '0' gives them all 0.
TEST(UnitID, HighBitsOfTheChannelValues)
{
    QString fullScale, ch1, ch2, ch3;
    TVarilog::ExtractCalibrationValues(QStringLiteral("XT9AB145o20517E6A79C"), fullScale, ch1, ch2, ch3);
    EXPECT_EQ(ch1 + ch2 + ch3, QStringLiteral("3A73B139C"));
    TVarilog::ExtractCalibrationValues(QStringLiteral("XT9AB145020517E6A79C"), fullScale, ch1, ch2, ch3);
    EXPECT_EQ(ch1 + ch2 + ch3, QStringLiteral("0A70B109C"));

    QString id;
    TVarilog::EncodeCalibrationID(QStringLiteral("XCS1C34516B2D40A99AA"), QStringLiteral("0A"),
                                  QStringLiteral("1A5"), QStringLiteral("0FF"), QStringLiteral("0FF"), id);
    EXPECT_EQ(id, QStringLiteral("XCS1FF4516B2D40AA5FF"));
    TVarilog::ExtractCalibrationValues(id, fullScale, ch1, ch2, ch3);
    EXPECT_EQ(QStringList({fullScale, ch1, ch2, ch3}).join(QLatin1Char(' ')), QStringLiteral("0A 1A5 0FF 0FF"));

    // Short channel texts are padded with zeros; anything but 0-3 as high digit counts as 0.
    TVarilog::EncodeCalibrationID(QStringLiteral("XCS1C34516B2D40A99AA"), QStringLiteral("0A"),
                                  QStringLiteral("5"), QStringLiteral("9A5"), QStringLiteral("3FF"), id);
    // Channel 3 contributes 3 * 16 = 48 and the other two contribute 0, so the packed character is
    // '0' + 48, the backquote. The rejected 9 affects only the high digit; channel 2 still writes
    // its "A5".
    EXPECT_EQ(id, QStringLiteral("XCS1A545`6B2D40A05FF"));
}

// Extraction takes whatever characters exist: six are enough for channel 2's low digits at 4 and
// 5, while the others are left with just the high digit "0". Encoding first pads the ID to 20 with
// spaces, so the values still land in their proper places.
TEST(UnitID, ShortIDsGiveEmptyParts)
{
    QString fullScale = QStringLiteral("x"), ch1, ch2, ch3;
    TVarilog::ExtractCalibrationValues(QStringLiteral("XT9AB1"), fullScale, ch1, ch2, ch3);
    EXPECT_TRUE(fullScale.isEmpty());
    EXPECT_EQ(ch1, QStringLiteral("0"));
    EXPECT_EQ(ch2, QStringLiteral("0B1"));
    EXPECT_EQ(ch3, QStringLiteral("0"));

    QString id;
    TVarilog::EncodeCalibrationID(QStringLiteral("XT9"), QStringLiteral("E6"), QStringLiteral("2A7"),
                                  QStringLiteral("2B1"), QStringLiteral("29C"), id);
    EXPECT_EQ(id, QStringLiteral("XT9 B1  Z     E6A79C"));

    TVarilog v;
    v.UnitID = QStringLiteral("XT9");
    QString model, serial, suffix;
    v.GetModelName(model, serial, suffix);
    EXPECT_TRUE(serial.isEmpty());
}

// --- Key readers ------------------------------------------------------------------------------

TEST(KeyReaders, KeysMatchAtTheStartOfTheLineOnly)
{
    TestContext tc;
    // Case and leading blanks or tabs are ignored, and the value is trimmed. The key is compared
    // as given, so without its "=" the sign becomes part of the value. When the key is not found
    // the output is left untouched, whereas a key with nothing after it sets an empty text.
    struct Case {
        const char* key;
        const char* line;
        bool found;
        const char* value;
    } cases[] = {
        {"name=", "NAME=  Site of Works  ", true, "Site of Works"},
        {"Name=", "   Name=x", true, "x"},
        {"Name=", "\tName=x", true, "x"},
        {"Name=", "Address2=c/o Name=X", false, "unchanged"},
        {"Name=", "XName=abc", false, "unchanged"},
        {"Name=", "Name=", true, ""},
        {"Name", "Name=value", true, "=value"},
        {"UnitID=", "UnitID=XT9AB145Z20517E6A79C", true, "XT9AB145Z20517E6A79C"},
    };
    for (const Case& c : cases) {
        QString value = QStringLiteral("unchanged");
        EXPECT_EQ(TVarilog::ReadKeyString(QString::fromLatin1(c.key), QString::fromLatin1(c.line), value), c.found)
            << c.line;
        EXPECT_EQ(value, QString::fromLatin1(c.value)) << c.line;
    }
}

// A half goes to the even neighbour, so 12.5 becomes 12 but 13.5 becomes 14. An empty value reads
// as 0, and a line with another key leaves the -1 in place.
TEST(KeyReaders, IntegersRoundHalfToEven)
{
    TestContext tc;
    struct Case {
        const char* line;
        bool found;
        int value;
    } cases[] = {
        {"MemoryMode=3", true, 3},   {"memorymode= 12.5", true, 12}, {"MemoryMode=13.5", true, 14},
        {"MemoryMode=2,5", true, 2}, {"MemoryMode=", true, 0},       {"Resolution=7", false, -1},
        {"MemoryMode=-4", true, -4},
    };
    for (const Case& c : cases) {
        std::int32_t value = -1;
        EXPECT_EQ(TVarilog::ReadKeyInteger(QStringLiteral("MemoryMode="), QString::fromLatin1(c.line), value),
                  c.found)
            << c.line;
        EXPECT_EQ(value, c.value) << c.line;
    }

    std::int32_t value = -1;
    tc.messages.expect(QStringLiteral("An error occurred while trying to convert the Number"));
    // The result tells whether the key was found, not whether the number was good. Unreadable text
    // raises a message and stores 0, yet still returns true.
    EXPECT_TRUE(TVarilog::ReadKeyInteger(QStringLiteral("MemoryMode="), QStringLiteral("MemoryMode=abc"), value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(tc.messages.allAnswered());
}
