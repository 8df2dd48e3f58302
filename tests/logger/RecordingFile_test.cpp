/*
 * Checks that a recording survives the way from memory to its file and back, and that damaged or
 * foreign files are turned away with the right result and message. Saving writes a version line,
 * setup keys, notes, a fixed number of comment lines and then the readings or events, all packed
 * by RecordingContainer; loading unpacks and parses the same sections. Readings are saved from the
 * backup channels, limited by the raw count, and loading refills those before deriving the shown
 * channels. Tests of damaged input therefore save a good recording, edit its unpacked text and
 * write that as a plain file, which the loader accepts too.
 */
#include "logger/RecordingFile.h"

#include "common/SystemSettings.h"
#include "common/Translation.h"
#include "logger/RecordingContainer.h"
#include "logger/Varilogger.h"
#include "platform/zip/ZipContainer.h"
#include "tests/support/TestContext.h"
#include "tests/support/TestFiles.h"

#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

// Unit IDs of one logger of each layout: prefix, calibration values, plug 1, 50 Hz, serial 12345.
const QString kSingle = QStringLiteral("VA3AFF150123456400FF");      // type 0: one voltage
const QString kThreePhase = QStringLiteral("XT9AFF150123456400FF");  // type 9: three voltages
const QString kTwoUnit = QStringLiteral("XSG1FF150123456400FF");     // type 20: three currents ...
const QString kTwoUnit2 = QStringLiteral("XSGVFF150123457400FF");    // ... and its voltage unit
const QString kInterrupt = QStringLiteral("VI5AFF150123456400FF");   // type 7

QByteArray innerText(const QString& path)
{
    QByteArray text;
    // EXPECT is used because the ASSERT macros return without a value and so do not compile in a
    // function that returns one. If the load fails, the test is marked as failed and goes on with
    // whatever text holds.
    EXPECT_TRUE(RecordingContainer::LoadDataFileBytes(path, text));
    return text;
}

// Fills the uncorrected channels the way a download leaves them: n readings of distinct values.
void fill(TVarilog& r, const QList<int>& channels, int n)
{
    for (int c : channels) {
        TChannel& backup = r.ChannelBackup(c);
        for (int i = 0; i < n; ++i) {
            const float avg = 200.0f + static_cast<float>(c) + static_cast<float>(i) * 0.1f;
            backup.AppendReading(avg - 1.25f, avg, avg + 3.3f);
        }
        r.Channel(c).RawCount = n;
    }
    // Channel 1 gets its raw count even when the list leaves that channel out.
    r.Channel(1).RawCount = n;
}

// Builds a recording with its setup fields filled and no readings or events; those are added by
// the test. Dates are given as day/month/year. The ü in the second address line makes the code
// page matter in the tests that save it.
std::unique_ptr<TVarilog> recording(const QString& unitID, int memoryMode = 1)
{
    auto r = std::make_unique<TVarilog>();
    r->UnitID = unitID;
    r->MemoryMode = memoryMode;
    r->ResolutionUnits = 3;
    r->Resolution = 10;
    r->StartTimeCount = 60;
    r->SetRefDateAndTimeText(QStringLiteral("01/02/2009 10:30:00"));
    r->SetStopDateTimeText(QStringLiteral("15/02/2009 08:05:09"));
    r->SetName(QStringLiteral("Acme Ltd"));
    r->Address1 = QStringLiteral("1 High Street");
    r->Address2 = QStringLiteral("Mühlheim");
    r->PhoneNo = QStringLiteral("01234 567890");
    r->RefNo = QStringLiteral("R-17");
    return r;
}

// The vectors are compared exactly, without a tolerance. That is justified because values are
// written with 15 significant digits, and 9 are enough to bring back the same float.
void expectSameValues(const TVarilog& a, const TVarilog& b, const QList<int>& channels)
{
    for (int c : channels) {
        EXPECT_EQ(a.ChannelBackup(c).Average, b.ChannelBackup(c).Average) << "channel " << c;
        EXPECT_EQ(a.ChannelBackup(c).Minimum, b.ChannelBackup(c).Minimum) << "channel " << c;
        EXPECT_EQ(a.ChannelBackup(c).Maximum, b.ChannelBackup(c).Maximum) << "channel " << c;
    }
}

// The comment section has a fixed length: the given texts come first and the remaining slots up to
// CommentLines become empty lines. The exact text of a file can only match if those empty lines
// are counted in.
QByteArray commentLines(const QList<QByteArray>& first)
{
    QByteArray text;
    for (int i = 0; i < RecordingFile::CommentLines; ++i)
        text += (i < first.size() ? first.at(i) : QByteArray()) + "\r\n";
    return text;
}

} // namespace

TEST(RecordingFile, FormatsValuesInTheGeneralFormat)
{
    // Up to 15 significant digits are written without trailing zeros. Plain notation holds from
    // 0.00001 up to 15 digits before the point; 1e-6 and 1E15 already take an exponent. The choice
    // is made after rounding, so 9.999999999999999e-6 becomes 0.00001 and -999999999999999.9
    // becomes -1E15. Negative zero loses its sign.
    struct Case {
        double value;
        const char* text;
    } const cases[] = {
        {static_cast<double>(230.1f), "230.100006103516"},
        {229.5, "229.5"},
        {231, "231"},
        {0, "0"},
        {-0.0, "0"},
        {static_cast<double>(0.01f), "0.00999999977648258"},
        {0.00001, "0.00001"},
        {static_cast<double>(1e-6f), "9.99999997475243E-7"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E15"},
        {static_cast<double>(1e20f), "1.00000002004088E20"},
        {-3.5, "-3.5"},
        // Rounding at the fifteenth digit: half to even on the exact value, and a carry that
        // makes the value one digit longer.
        {100000000000000.5, "100000000000000"},
        {100000000000001.5, "100000000000002"},
        {-999999999999999.9, "-1E15"},
        {9.999999999999999e-6, "0.00001"},
        {99999.99999999999, "100000"},
        {0.1, "0.1"},
        {0.000123456789012345678, "0.000123456789012346"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RecordingFile::FormatGeneralFloat(c.value), QByteArray(c.text)) << c.text;

    // Random readings of every size: the digits must be those of the general conversion at 15
    // significant digits, trailing zeros dropped.
    QRandomGenerator generator(15);
    // The random factor lies in [0.5, 1.5) and the power of two between -40 and 49, so the values
    // run from about 4.5e-13 to 8.4e14 and reach both notations at the small end. Going through
    // float gives the kind of value a reading holds. The fixed seed repeats the same values in
    // each run.
    for (int n = 0; n < 100000; ++n) {
        const double value = static_cast<double>(static_cast<float>(
            std::ldexp(generator.generateDouble() + 0.5, static_cast<int>(generator.bounded(90)) - 40)));
        char buf[40];
        // A precision of 14 counts the digits after the point; with the one before it that makes
        // 15 significant digits.
        const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
        QByteArray expected;
        // Only the mantissa digits are collected: 2.50000000000000e+00 gives a 2, a 5 and thirteen
        // zeros, which the next loop cuts down to 25.
        for (const char* p = buf; p < res.ptr && *p != 'e'; ++p)
            if (*p != '.')
                expected += *p;
        while (expected.size() > 1 && expected.endsWith('0'))
            expected.chop(1);
        const QByteArray text = RecordingFile::FormatGeneralFloat(value, '.');
        // The formatted text is reduced to its bare digits in the same way. Without exponent and
        // point, 0.00012 is 000012, and dropping the leading zeros leaves 12.
        QByteArray digits = text.left(text.indexOf('E') >= 0 ? text.indexOf('E') : text.size());
        digits.replace(".", "");
        while (digits.startsWith('0'))
            digits.remove(0, 1);
        while (digits.size() > 1 && digits.endsWith('0'))
            digits.chop(1);
        ASSERT_EQ(digits, expected) << value;
        // And in the right place: the text reads back as the 15-digit conversion does.
        double written = 0, rounded = 0;
        // from_chars reads a point whatever the locale is. Both texts should name the same decimal
        // number, so the two doubles can be compared for exact equality.
        std::from_chars(text.constData(), text.constData() + text.size(), written);
        std::from_chars(buf, res.ptr, rounded);
        ASSERT_EQ(written, rounded) << value;
    }
}

TEST(RecordingFile, WritesTheExactTextOfASmallRecording)
{
    TestContext test;
    auto r = recording(kSingle);
    r->Notes = {QStringLiteral("First line"), QStringLiteral("Second line")};
    r->Comments.Set(1, QStringLiteral("Kettle on"));
    r->Comments.Set(3, QStringLiteral("Door open"));
    // Three readings are appended but the raw count is set to 2, so the save must stop at the raw
    // count and not at the size of the vectors.
    TChannel& ch = r->ChannelBackup(1);
    ch.AppendReading(229.5f, 230.1f, 231.0f);
    ch.AppendReading(0.01f, 0.0f, 1000.0f);
    ch.AppendReading(1.0f, 2.0f, 3.0f);  // beyond the raw count: not written
    r->Channel(1).RawCount = 2;

    const QString path = test.path("site.vld");
    ASSERT_TRUE(r->SaveToFile(path));
    EXPECT_TRUE(readBytes(path).startsWith("PK\x03\x04"));

    // The data section puts the average first, then minimum and maximum, while AppendReading takes
    // the minimum first. The second reading (0.01, 0, 1000) therefore appears as 0,
    // 0.00999999977648258, 1000. A start time that was not set is written as 30/12/1899 00:00:00,
    // and empty fields keep their key line.
    const QByteArray expected =
        "Version 1.10.00\r\n"
        "[Varilog Setup]\r\n"
        "UnitID=VA3AFF150123456400FF\r\n"
        "UnitID2=\r\n"
        "MemoryMode=1\r\n"
        "ResolutionUnits=3\r\n"
        "Resolution=10\r\n"
        "StartTimeCount=60\r\n"
        "StopTimeCount=0\r\n"
        "BrownOutVoltage=0\r\n"
        "WrapArounds=0\r\n"
        "MemoryOffset=0\r\n"
        "RefDateAndTime=01/02/2009 10:30:00\r\n"
        "StartDateTime=30/12/1899 00:00:00\r\n"
        "StopDateTime=15/02/2009 08:05:09\r\n"
        "Name=Acme Ltd\r\n"
        "Address1=1 High Street\r\n"
        "Address2=M\xfchlheim\r\n"
        "Address3=\r\n"
        "Address4=\r\n"
        "Address5=\r\n"
        "PhoneNo=01234 567890\r\n"
        "RefNo=R-17\r\n"
        "[Notes]\r\n"
        "Line1=First line\r\n"
        "Line2=Second line\r\n"
        "[CommentsNew]\r\n"
        + commentLines({"Kettle on", "", "Door open"})
        + "[Varilog Data Values]\r\n"
          "230.100006103516\r\n"
          "229.5\r\n"
          "231\r\n"
          "0\r\n"
          "0.00999999977648258\r\n"
          "1000\r\n";
    EXPECT_EQ(innerText(path), expected);
    EXPECT_FALSE(QFile::exists(test.path("site.bak")));
}

TEST(RecordingFile, EmptyNotesAndNoReadingsWriteEmptyBlocks)
{
    TestContext test;
    auto r = recording(kSingle);
    const QString path = test.path("empty.vld");
    ASSERT_TRUE(r->SaveToFile(path));
    const QByteArray text = innerText(path);
    // A recording without notes keeps its section line, directly followed by the comments section,
    // and the data section ends right after its own line.
    EXPECT_NE(text.indexOf("\r\n[Notes]\r\n[CommentsNew]\r\n"), -1);
    EXPECT_TRUE(text.endsWith(commentLines({}) + "[Varilog Data Values]\r\n"));
}

TEST(RecordingFile, RoundTripsEveryDataLayout)
{
    TestContext test;
    // Each stored channel takes three lines per reading, so six channels give 18. Memory mode 3
    // makes the one-voltage logger store a second channel.
    struct Layout {
        QString unitID;
        int memoryMode;
        QList<int> channels;
        int linesPerReading;
    } const layouts[] = {
        {kSingle, 1, {1}, 3},
        {kSingle, 3, {1, 2}, 6},
        {kThreePhase, 1, {1, 2, 3}, 9},
        {kTwoUnit, 1, {1, 2, 3, 4, 5, 6}, 18},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.unitID.toStdString() + " mode " + std::to_string(layout.memoryMode));
        auto r = recording(layout.unitID, layout.memoryMode);
        if (layout.unitID == kTwoUnit)
            r->UnitID2 = kTwoUnit2;
        r->Notes = {QStringLiteral("one"), QString(), QStringLiteral("three")};
        // The comment contains texts that look like keys, so a loader that searched the whole file
        // for "Name=" or "Line1=" would pick up the wrong value. Comments count from 1, which
        // makes CommentLines the last slot.
        r->Comments.Set(2, QStringLiteral("c/o Name=X Line1=not a note"));
        r->Comments.Set(RecordingFile::CommentLines, QStringLiteral("last"));
        fill(*r, layout.channels, 7);
        const QString path = test.path("layout.vld");
        ASSERT_TRUE(r->SaveToFile(path));
        const QByteArray text = innerText(path);
        const qsizetype data = text.indexOf("[Varilog Data Values]\r\n");
        ASSERT_GE(data, 0);
        // The line breaks are counted from the section line onwards, and that line itself is taken
        // off again. For the three-phase logger 7 readings of 9 lines leave 63.
        EXPECT_EQ(text.mid(data).count('\n') - 1, 7 * layout.linesPerReading);

        TVarilog back;
        ASSERT_EQ(back.LoadRecording(path), TLoadResult::Loaded);
        expectSameValues(*r, back, layout.channels);
        EXPECT_EQ(back.UnitID, r->UnitID);
        EXPECT_EQ(back.UnitID2, r->UnitID2);
        EXPECT_EQ(back.MemoryMode, layout.memoryMode);
        EXPECT_EQ(back.Resolution, 10);
        EXPECT_EQ(back.StartTimeCount, 60);
        EXPECT_DOUBLE_EQ(back.RefDateAndTime, r->RefDateAndTime);
        EXPECT_EQ(back.GetName(), QStringLiteral("Acme Ltd"));
        EXPECT_EQ(back.Address2, QStringLiteral("Mühlheim"));
        EXPECT_EQ(back.Notes, r->Notes) << "a blank notes line keeps the lines after it";
        EXPECT_EQ(back.Comments[2], r->Comments[2]);
        EXPECT_EQ(back.Comments[RecordingFile::CommentLines], QStringLiteral("last"));
        EXPECT_EQ(back.Channel(1).Count(), 7);
        EXPECT_EQ(back.Channel(1).RawCount, 7);
        // No correction file: the shown values are the stored ones.
        EXPECT_EQ(back.Channel(1).Average, r->ChannelBackup(1).Average);
        // Line-to-line values need three voltages. The three-phase logger and the pair of units
        // have them; for the other layouts the channel must stay empty.
        if (layout.unitID == kThreePhase || layout.unitID == kTwoUnit)
            EXPECT_EQ(back.LineToLineChannel(1).Count(), 7);
        else
            EXPECT_EQ(back.LineToLineChannel(1).Count(), 0);

        // Saving what was read gives the same text again.
        ASSERT_TRUE(back.SaveToFile(test.path("again.vld")));
        EXPECT_EQ(innerText(test.path("again.vld")), text);
    }
}

TEST(RecordingFile, WritesAndReadsTheUsersDecimalSeparator)
{
    TestContext test;
    // A default-constructed QLocale is the default in force at this moment, kept here to be put
    // back later.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto r = recording(kSingle);
    r->ChannelBackup(1).AppendReading(229.5f, 230.1f, 1e-6f);
    r->Channel(1).RawCount = 1;
    const bool savedOk = r->SaveToFile(test.path("comma.vld"));
    TVarilog back;
    const TLoadResult loaded = back.LoadRecording(test.path("comma.vld"));
    // The default locale belongs to the whole process. It is restored before the first ASSERT,
    // because a failing ASSERT leaves the test at once and later tests would run with German
    // number formats.
    QLocale::setDefault(saved);
    ASSERT_TRUE(savedOk);
    ASSERT_EQ(loaded, TLoadResult::Loaded);
    EXPECT_TRUE(innerText(test.path("comma.vld")).endsWith("230,100006103516\r\n229,5\r\n9,99999997475243E-7\r\n"));
    expectSameValues(*r, back, {1});

    // A file written with points reads the same under a comma locale, and the other way round.
    TVarilog pointFile;
    // The same comma file is loaded once more after the locale was put back, so the reader must
    // take the separator from the text and not from the user's settings.
    ASSERT_EQ(pointFile.LoadRecording(test.path("comma.vld")), TLoadResult::Loaded);
    expectSameValues(*r, pointFile, {1});
}

TEST(RecordingFile, RoundTripsAnInterruptionRecording)
{
    TestContext test;
    auto r = recording(kInterrupt);
    r->ThresholdVoltage = 195;
    r->SetStartDateTimeText(QStringLiteral("01/02/2009 10:31:00"));
    double t = 0;
    ASSERT_TRUE(TVarilog::ParseDateTimeText(QStringLiteral("03/02/2009 17:45:12"), t));
    // Event times are day numbers, so adding 0.25 moves 17:45:12 on by six hours to the 23:45:12
    // expected in the file.
    r->InterruptLog.Add(t, false);
    r->InterruptLog.Add(t + 0.25, true);
    const QString path = test.path("site.itd");
    ASSERT_TRUE(r->SaveToFile(path));
    const QByteArray text = innerText(path);
    EXPECT_TRUE(text.startsWith("Version 1.10.00\r\n[Logger Setup]\r\n"));
    EXPECT_NE(text.indexOf("ThresholdVoltage=195\r\n[Notes]"), -1);
    EXPECT_TRUE(text.endsWith("[Logger Data Values]\r\n03/02/2009 17:45:12,False\r\n03/02/2009 23:45:12,True\r\n"));

    TVarilog back;
    ASSERT_EQ(back.LoadRecording(path), TLoadResult::Loaded);
    ASSERT_EQ(back.InterruptLog.Count(), 2);
    EXPECT_DOUBLE_EQ(back.InterruptLog[0].Time, t);
    EXPECT_FALSE(back.InterruptLog[0].SupplyOn);
    EXPECT_TRUE(back.InterruptLog[1].SupplyOn);
    EXPECT_EQ(back.ThresholdVoltage, 195);
    EXPECT_DOUBLE_EQ(back.StartDateTime, r->StartDateTime);
    EXPECT_DOUBLE_EQ(back.StopDateTime, r->StopDateTime);

    // Other separators in the event lines read the same: only the positions count.
    QByteArray dotted = text;
    // Only the event line is changed. Day, month, year and time are taken by their place in the
    // line, so dots and dashes instead of slashes and colons give the same time.
    dotted.replace("03/02/2009 17:45:12,False", "03.02.2009 17-45-12,False");
    writeBytes(test.path("dotted.itd"), dotted);
    TVarilog again;
    ASSERT_EQ(again.LoadRecording(test.path("dotted.itd")), TLoadResult::Loaded);
    EXPECT_DOUBLE_EQ(again.InterruptLog[0].Time, t);
}

TEST(RecordingFile, InterruptionRecordingAsTxtGivesTheEventReport)
{
    TestContext test;
    auto r = recording(kInterrupt);
    r->ThresholdVoltage = 195;
    double t = 0;
    ASSERT_TRUE(TVarilog::ParseDateTimeText(QStringLiteral("03/02/2009 00:00:00"), t));
    r->InterruptLog.Add(t, false);
    r->InterruptLog.Add(t + 0.5, true);
    // An interruption recording saved under a .txt name, in whatever letter case, becomes a
    // tab-separated report instead of an archive. A time of exactly midnight is written as the
    // date alone, so the first event reads 03/02/2009 and the one half a day later carries
    // 12:00:00.
    ASSERT_TRUE(r->SaveToFile(test.path("events.TXT")));
    const QByteArray expected =
        "Serial No\t12345\r\n"
        "Unit ID\tVI5AFF150123456400FF\r\n"
        "Logger Setup Date\t01/02/2009 10:30:00\r\n"
        "First Event Date\t03/02/2009\r\n"
        "Last Event Date\t03/02/2009 12:00:00\r\n"
        "Name\tAcme Ltd\r\n"
        "Address\t1 High Street\r\n"
        "Address\tM\xc3\xbchlheim\r\n"  // UTF-8
        "Address\t\r\n"
        "Address\t\r\n"
        "Address\t\r\n"
        "Phone\t01234 567890\r\n"
        "Ref\tR-17\r\n"
        "Threshold Voltage\t195\r\n"
        " \r\n"
        "Date/Time\tSupply State\r\n"
        "03/02/2009\tFalse\r\n"
        "03/02/2009 12:00:00\tTrue\r\n";
    EXPECT_EQ(readBytes(test.path("events.TXT")), expected);

    // The labels of a language outside code page 1252 come out whole.
    test.context.LanguageCode = 8;
    ASSERT_TRUE(r->SaveToFile(test.path("czech.TXT")));
    const QString czech = Translate("Supply State");
    // If the label had no translation, the next check would be met by the English text and prove
    // nothing about the encoding.
    EXPECT_NE(czech, "Supply State");
    EXPECT_TRUE(readBytes(test.path("czech.TXT")).contains(czech.toUtf8())) << czech.toStdString();

    // A logger recording under a .txt name is an ordinary recording file.
    auto logger = recording(kSingle);
    ASSERT_TRUE(logger->SaveToFile(test.path("logger.txt")));
    EXPECT_TRUE(readBytes(test.path("logger.txt")).startsWith("PK\x03\x04"));
}

TEST(RecordingFile, AnEventReportThatCannotBeWrittenSaysWhichFolderRefused)
{
    TestContext test;
    auto r = recording(kInterrupt);
    test.messages.expect("An error occurred while saving the File.  Please ensure that you have write permissions");
    // The folder "gone" is never created, so the system reports ENOENT. The message must name the
    // folder and end with the system's own text for that error.
    EXPECT_FALSE(r->SaveToFile(test.path("gone/events.txt")));
    EXPECT_TRUE(test.messages.last().text.endsWith(
        "\r\rWriting in the folder " + test.path("gone") + " failed: " + QString::fromLocal8Bit(std::strerror(ENOENT))))
        << test.messages.last().text.toStdString();
    EXPECT_EQ(test.messages.last().icon, MsgIcon::Error);
}

TEST(RecordingFile, SavingOverAFileKeepsTheOldOneAsBak)
{
    TestContext test;
    auto r = recording(kSingle);
    fill(*r, {1}, 3);
    const QString path = test.path("site.vld");
    ASSERT_TRUE(r->SaveToFile(path));
    // The bytes of the first archive are kept, since the backup has to be that very file and not a
    // newly packed one.
    const QByteArray first = readBytes(path);
    r->SetName(QStringLiteral("Renamed"));
    ASSERT_TRUE(r->SaveToFile(path));
    EXPECT_EQ(readBytes(test.path("site.bak")), first);
    TVarilog back;
    ASSERT_EQ(back.LoadRecording(path), TLoadResult::Loaded);
    EXPECT_EQ(back.GetName(), QStringLiteral("Renamed"));
}

TEST(RecordingFile, FailedSavesSaySoAndWriteNothing)
{
    TestContext test;
    auto r = recording(kSingle);
    fill(*r, {1}, 3);
    writeBytes(test.path("plainfile"), "x");
    // A file that cannot be written: one message, which gives the cause.
    test.messages.expect(QStringLiteral("Please ensure that:-"));
    EXPECT_FALSE(r->SaveToFile(test.path("plainfile/site.vld")));
    // The container explains the failure itself. A second message from the recording on top of it
    // would break this count.
    ASSERT_EQ(test.messages.shown().size(), 1u);
    EXPECT_NE(test.messages.last().text.indexOf(QStringLiteral("\r\rError - ")), -1);

    // A raw count beyond the readings held: nothing is written.
    r->Channel(1).RawCount = 4;
    test.messages.expect(QStringLiteral("Please ensure that you have write permissions"));
    EXPECT_FALSE(r->SaveToFile(test.path("short.vld")));
    EXPECT_FALSE(QFile::exists(test.path("short.vld")));
    EXPECT_TRUE(test.messages.allAnswered());
}

TEST(RecordingFile, ReadsThePlainTextAndOlderVersions)
{
    TestContext test;
    auto r = recording(kSingle);
    fill(*r, {1}, 4);
    r->Comments.Set(5, QString(600, QLatin1Char('x')));
    ASSERT_TRUE(r->SaveToFile(test.path("site.vld")));
    const QByteArray text = innerText(test.path("site.vld"));

    writeBytes(test.path("plain.vld"), text);
    TVarilog plain;
    ASSERT_EQ(plain.LoadRecording(test.path("plain.vld")), TLoadResult::Loaded);
    expectSameValues(*r, plain, {1});
    // The comment was set with 600 characters and must come back with exactly MaxCommentLength of
    // them.
    EXPECT_EQ(plain.Comments[5].size(), RecordingFile::MaxCommentLength);

    // 1.00.00: no version line, sparse comments numbered from 0.
    QByteArray old = text;
    // Everything before the setup section is cut off, which removes the version line; a text
    // without one is read as the oldest format.
    old.remove(0, old.indexOf("[Varilog Setup]"));
    const qsizetype comments = old.indexOf("[CommentsNew]\r\n");
    const qsizetype data = old.indexOf("[Varilog Data Values]");
    // In the old format only comments with text are listed, each with its number, and the numbers
    // start at 0. Number 5 therefore belongs in slot 6 and number 0 in slot 1.
    old.replace(comments, data - comments, "[Comments]\r\n     5 the sixth reading\r\n     0 first\r\n");
    writeBytes(test.path("old.vld"), old);
    TVarilog older;
    ASSERT_EQ(older.LoadRecording(test.path("old.vld")), TLoadResult::Loaded);
    EXPECT_EQ(older.Comments[6], QStringLiteral("the sixth reading"));
    EXPECT_EQ(older.Comments[1], QStringLiteral("first"));
    expectSameValues(*r, older, {1});

    // An older version loads, a higher one is refused with a message that shows the file's
    // version, and one that is no number counts as invalid content.
    struct VersionCase {
        const char* version;
        TLoadResult result;
    } const versions[] = {
        {"1.09.00", TLoadResult::Loaded},
        {"1.11.00", TLoadResult::NewerVersion},
        {"2.00.00", TLoadResult::NewerVersion},
        {"x.yz.00", TLoadResult::InvalidContent},
    };
    for (const VersionCase& v : versions) {
        QByteArray versioned = text;
        versioned.replace("Version 1.10.00", QByteArray("Version ") + v.version);
        writeBytes(test.path("versioned.vld"), versioned);
        if (v.result == TLoadResult::NewerVersion)
            test.messages.expect(QStringLiteral("Current File Version: ") + QString::fromLatin1(v.version));
        TVarilog loaded;
        EXPECT_EQ(loaded.LoadRecording(test.path("versioned.vld")), v.result) << v.version;
        if (v.result == TLoadResult::Loaded) {
            EXPECT_EQ(loaded.Comments[5].size(), RecordingFile::MaxCommentLength);
        }
    }
    EXPECT_TRUE(test.messages.allAnswered());
}

TEST(RecordingFile, KeysCountOnlyAtTheStartOfTheirLine)
{
    TestContext test;
    auto r = recording(kSingle);
    // The address and the reference hold whole key texts. They must return unchanged and leave the
    // name, unit ID and memory mode alone.
    r->Address2 = QStringLiteral("c/o Name=Someone UnitID=XYZ");
    r->RefNo = QStringLiteral("MemoryMode=3");
    // The first note is written as "Line1=Line2=fake", so a search for "Line2=" within lines would
    // find it before the real second note.
    r->Notes = {QStringLiteral("Line2=fake"), QStringLiteral("real")};
    fill(*r, {1}, 2);
    ASSERT_TRUE(r->SaveToFile(test.path("keys.vld")));
    TVarilog back;
    ASSERT_EQ(back.LoadRecording(test.path("keys.vld")), TLoadResult::Loaded);
    EXPECT_EQ(back.GetName(), QStringLiteral("Acme Ltd"));
    EXPECT_EQ(back.UnitID, kSingle);
    EXPECT_EQ(back.MemoryMode, 1);
    EXPECT_EQ(back.Address2, r->Address2);
    EXPECT_EQ(back.RefNo, r->RefNo);
    EXPECT_EQ(back.Notes, r->Notes);
}

TEST(RecordingFile, CommentsThatReadLikeTheDataSectionLineStayComments)
{
    TestContext test;
    // A comment may equal the section line that follows the comments, in either letter case and
    // for either kind of recording. If the loader took the comment for that line, the comment
    // after it would be lost and comment lines would be read as data.
    struct Case {
        QString unitID;
        QString comment;
    } const cases[] = {
        {kSingle, QStringLiteral("[Varilog Data Values]")},
        {kSingle, QStringLiteral("[varilog data values]")},
        {kInterrupt, QStringLiteral("[Logger Data Values]")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.comment.toStdString());
        auto r = recording(c.unitID);
        r->Comments.Set(2, c.comment);
        r->Comments.Set(3, QStringLiteral("after it"));
        if (c.unitID == kInterrupt)
            r->InterruptLog.Add(r->RefDateAndTime + 0.5, false);
        else
            fill(*r, {1}, 4);
        ASSERT_TRUE(r->SaveToFile(test.path("site.vld")));
        TVarilog back;
        ASSERT_EQ(back.LoadRecording(test.path("site.vld")), TLoadResult::Loaded);
        EXPECT_EQ(back.Comments[2], c.comment);
        EXPECT_EQ(back.Comments[3], QStringLiteral("after it"));
        expectSameValues(*r, back, {1});
        EXPECT_EQ(back.InterruptLog.Count(), r->InterruptLog.Count());
    }
    EXPECT_TRUE(test.messages.shown().empty());
}

TEST(RecordingFile, LineBreaksInCustomerTextsNeverMakeKeyLines)
{
    TestContext test;
    auto r = recording(kSingle);
    // A setup block keeps the line breaks a logger sends inside its text fields.
    r->SetName(QStringLiteral("Acme\r\nMemoryMode=3"));
    r->Address1 = QStringLiteral("Dock\n[Notes]");
    r->RefNo = QStringLiteral("R\r17");
    fill(*r, {1}, 3);
    ASSERT_TRUE(r->SaveToFile(test.path("site.vld")));
    TVarilog back;
    ASSERT_EQ(back.LoadRecording(test.path("site.vld")), TLoadResult::Loaded);
    EXPECT_EQ(back.MemoryMode, 1);
    EXPECT_EQ(back.GetName(), QStringLiteral("Acme  MemoryMode=3"));
    EXPECT_EQ(back.Address1, QStringLiteral("Dock [Notes]"));
    EXPECT_EQ(back.Address2, r->Address2);
    EXPECT_EQ(back.PhoneNo, r->PhoneNo);
    EXPECT_EQ(back.RefNo, QStringLiteral("R 17"));
    expectSameValues(*r, back, {1});
}

TEST(RecordingFile, BadDataLinesGiveZeroAndOneMessage)
{
    TestContext test;
    auto r = recording(kSingle);
    fill(*r, {1}, 3);
    ASSERT_TRUE(r->SaveToFile(test.path("site.vld")));
    QByteArray text = innerText(test.path("site.vld"));
    // 23 is the length of the section line with its CR LF, so the text is cut exactly where the
    // first reading begins.
    const qsizetype data = text.indexOf("[Varilog Data Values]\r\n") + 23;
    text.truncate(data);
    // The lines are taken in threes as average, minimum, maximum. The first reading is abc, -5 and
    // 230,1, which gives 0, 0 and 230.1; the second is an empty line, xyz and 7, giving 0, 0 and
    // 7. The lone 1 starts a third reading that never completes. Two lines are no numbers, yet a
    // single message is shown.
    text += "abc\r\n-5\r\n230,1\r\n\r\nxyz\r\n7\r\n1\r\n";  // the last reading is cut short
    writeBytes(test.path("bad.vld"), text);
    test.messages.expect(QStringLiteral("An error occurred while trying to convert the Number"));
    TVarilog back;
    ASSERT_EQ(back.LoadRecording(test.path("bad.vld")), TLoadResult::Loaded);
    EXPECT_TRUE(test.messages.allAnswered());
    EXPECT_EQ(test.messages.shown().size(), 1u);
    const std::vector<float> avg{0.0f, 0.0f}, min{0.0f, 0.0f}, max{230.1f, 7.0f};
    EXPECT_EQ(back.ChannelBackup(1).Average, avg);
    EXPECT_EQ(back.ChannelBackup(1).Minimum, min);
    EXPECT_EQ(back.ChannelBackup(1).Maximum, max);
    EXPECT_EQ(back.Channel(1).Count(), 2) << "the incomplete last reading is dropped";
}

TEST(RecordingFile, DataLinesReadTheSameWhateverEndsThem)
{
    // Readings are read in place up to the line end, so every line ending, a last line without
    // one, exponents and blanks around a number must give the value the line holds.
    TestContext test;
    auto r = recording(kSingle);
    fill(*r, {1}, 1);
    ASSERT_TRUE(r->SaveToFile(test.path("site.vld")));
    QByteArray text = innerText(test.path("site.vld"));
    text.truncate(text.indexOf("[Varilog Data Values]\r\n") + 23);
    // Nine lines result, three per reading. In the first, -5 counts as 0 and 7.25e1 is 72.5. In
    // the last, the two CRs before the LF make an empty line between .5 and 3, so the minimum is
    // 0. The final 3 has no line end and still counts.
    text += "230.5\n-5\r7.25e1\r\n2.5E-1\n1e+2\r\n 12 \n.5\r\r\n3";
    writeBytes(test.path("ends.vld"), text);
    TVarilog back;
    ASSERT_EQ(back.LoadRecording(test.path("ends.vld")), TLoadResult::Loaded);
    EXPECT_EQ(back.ChannelBackup(1).Average, (std::vector<float>{230.5f, 0.25f, 0.5f}));
    EXPECT_EQ(back.ChannelBackup(1).Minimum, (std::vector<float>{0.0f, 100.0f, 0.0f}));
    EXPECT_EQ(back.ChannelBackup(1).Maximum, (std::vector<float>{72.5f, 12.0f, 3.0f}));
}

TEST(RecordingFile, AnOverlongDataLineIsOneShortMessage)
{
    // No value is written longer than a few dozen characters; a line of a million digits is no
    // number, and its message must not carry the whole line into a dialog.
    TestContext test;
    auto r = recording(kSingle);
    fill(*r, {1}, 1);
    ASSERT_TRUE(r->SaveToFile(test.path("site.vld")));
    QByteArray text = innerText(test.path("site.vld"));
    text.truncate(text.indexOf("[Varilog Data Values]\r\n") + 23);
    // The long line stands in the place of the average, which becomes 0. The two lines after it
    // must still land in their own columns, so the maximum is 231.
    text += QByteArray(1000000, '1') + "\r\n230.5\r\n231\r\n";
    writeBytes(test.path("long.vld"), text);
    test.messages.expect(QStringLiteral("An error occurred while trying to convert the Number \"111"));
    TVarilog back;
    ASSERT_EQ(back.LoadRecording(test.path("long.vld")), TLoadResult::Loaded);
    ASSERT_TRUE(test.messages.allAnswered());
    // The message quotes the start of the line, as the expected text shows, but has to cut it to
    // stay short.
    EXPECT_LT(test.messages.last().text.size(), 400);
    EXPECT_EQ(back.ChannelBackup(1).Average, std::vector<float>{0.0f});
    EXPECT_EQ(back.ChannelBackup(1).Maximum, std::vector<float>{231.0f});
}

TEST(RecordingFile, RefusesWhatIsNoRecording)
{
    TestContext test;
    auto r = recording(kSingle);
    fill(*r, {1}, 3);
    ASSERT_TRUE(r->SaveToFile(test.path("site.vld")));
    const QByteArray archive = readBytes(test.path("site.vld"));
    const QByteArray text = innerText(test.path("site.vld"));

    QByteArray noise(5000, '\0');
    QRandomGenerator generator(7);
    // The generator has a fixed seed, so the noise is the same in each run and a failure can be
    // repeated.
    for (char& byte : noise)
        byte = static_cast<char>(generator.bounded(256));
    QByteArray otherPassword;
    ASSERT_EQ(ZipContainer::pack(text, QStringLiteral("data.vld"), "another", otherPassword), ZipContainer::Status::Ok);
    QByteArray otherEntry;
    ASSERT_EQ(ZipContainer::pack(text, QStringLiteral("text.vld"), RecordingContainer::password(), otherEntry),
              ZipContainer::Status::Ok);

    // In each case the container hands over some text, but without a usable "UnitID=" key. In the
    // last one the recording is complete except for that key, and the remaining "UnitID2=" line
    // must not stand in for it.
    const std::pair<const char*, QByteArray> silent[] = {
        {"empty", QByteArray()},
        {"noise", noise},
        {"truncated archive", archive.left(archive.size() / 2)},
        {"another password", otherPassword},
        {"another entry", otherEntry},
        {"no unit ID before the notes", QByteArray(text).replace("UnitID=", "Unit=")},
    };
    for (const auto& [what, bytes] : silent) {
        writeBytes(test.path("bad.vld"), bytes);
        TVarilog loaded;
        EXPECT_EQ(loaded.LoadRecording(test.path("bad.vld")), TLoadResult::NoUnitID) << what;
        EXPECT_TRUE(loaded.UnitID.isEmpty()) << what;
        // Trying to load a file must leave its bytes on disk as they were, whatever they are.
        EXPECT_EQ(readBytes(test.path("bad.vld")), bytes) << what;
    }
    EXPECT_TRUE(test.messages.shown().empty());

    QByteArray badDate = text;
    badDate.replace("RefDateAndTime=01/02/2009", "RefDateAndTime=ab/02/2009");
    writeBytes(test.path("date.vld"), badDate);
    TVarilog dated;
    EXPECT_EQ(dated.LoadRecording(test.path("date.vld")), TLoadResult::InvalidContent);
    // LoadRecording tells the caller what went wrong through its result, while LoadFromFile
    // returns only true or false and leaves the explanation to a message.
    test.messages.expect(QStringLiteral("Problem reading file - may not be valid."));
    TVarilog datedToo;
    EXPECT_FALSE(datedToo.LoadFromFile(test.path("date.vld")));

    // A missing file gives two messages: the container reports that the file could not be opened,
    // and the recording then reports that loading failed.
    test.messages.expect(QStringLiteral("An error occurred while opening the File."));
    test.messages.expect(QStringLiteral("A problem occurred while attempting to load your file."));
    TVarilog missing;
    EXPECT_EQ(missing.LoadRecording(test.path("missing.vld")), TLoadResult::ReadFailed);
    EXPECT_TRUE(test.messages.allAnswered());
}

TEST(RecordingFile, RefusesMoreLinesThanAnyRecordingHolds)
{
    // A small archive can inflate to a text of many millions of empty lines; each would become a
    // line view and a reading. More lines than a recording can hold is no recording.
    TestContext test;
    auto r = recording(kSingle);
    ASSERT_TRUE(r->SaveToFile(test.path("site.vld")));
    const QByteArray text = innerText(test.path("site.vld"));
    // The saved recording has no readings and ends with a line break, so each added line end is
    // exactly one more line. This many bring the text to MaxLines, which is still accepted; one
    // more is refused.
    const qsizetype room = RecordingFile::MaxLines - text.count('\n');
    struct Case {
        const char* what;
        qsizetype extraLines;
        QByteArray lineEnd;
        TLoadResult result;
    } const cases[] = {
        {"at the limit", room, "\r\n", TLoadResult::Loaded},
        {"one CR LF line more", room + 1, "\r\n", TLoadResult::TooLarge},
        {"one CR line more", room + 1, "\r", TLoadResult::TooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray big = text;
        big += c.lineEnd.repeated(c.extraLines);
        QByteArray archive;
        // The text is packed directly with the container's own password and entry name, so it
        // passes as a genuine archive and only the number of lines can decide the result.
        ASSERT_EQ(ZipContainer::pack(big, QStringLiteral("data.vld"), RecordingContainer::password(), archive),
                  ZipContainer::Status::Ok);
        writeBytes(test.path("big.vld"), archive);
        if (c.result == TLoadResult::TooLarge)
            test.messages.expect(QStringLiteral("This file is too large to be a recording and was not opened."));
        TVarilog loaded;
        EXPECT_EQ(loaded.LoadRecording(test.path("big.vld")), c.result);
        EXPECT_TRUE(test.messages.allAnswered());
    }
    // The file still holds the last case, one line over the limit. LoadFromFile must add no second
    // message to the one about the size, which with the two refused cases above makes three.
    test.messages.expect(QStringLiteral("This file is too large to be a recording and was not opened."));
    TVarilog shown;
    EXPECT_FALSE(shown.LoadFromFile(test.path("big.vld")));
    EXPECT_TRUE(test.messages.allAnswered());
    EXPECT_EQ(test.messages.shown().size(), 3u) << "one message each, nothing about the file's maker";
}

TEST(RecordingFile, AFileOrEntryLargerThanAnyRecordingIsRefusedForItsSize)
{
    TestContext test;
    auto r = recording(kSingle);
    fill(*r, {1}, 3);
    ASSERT_TRUE(r->SaveToFile(test.path("site.vld")));

    // An archive whose entry says it unpacks to more than the limit: both headers carry the size.
    QByteArray archive = readBytes(test.path("site.vld"));
    const quint32 huge = static_cast<quint32>(RecordingContainer::MaxFileSize + 1);
    // Writes the claimed size over four header bytes, lowest byte first as zip stores numbers. The
    // unpacked size lies 22 bytes into a local file header and 24 bytes into a central directory
    // header. Both are changed, so whichever one the reader consults shows the same size.
    const auto patchSize = [&](const QByteArray& signature, int offset) {
        const qsizetype at = archive.indexOf(signature);
        ASSERT_GE(at, 0);
        for (int i = 0; i < 4; ++i)
            archive[at + offset + i] = static_cast<char>((huge >> (8 * i)) & 0xFF);
    };
    patchSize(QByteArray("PK\x03\x04", 4), 22);
    patchSize(QByteArray("PK\x01\x02", 4), 24);
    writeBytes(test.path("entry.vld"), archive);

    // A file larger than the limit, without writing its bytes.
    QFile sparse(test.path("file.vld"));
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
    // Resizing sets the length without writing content, so the size can be tested without filling
    // the disk.
    ASSERT_TRUE(sparse.resize(RecordingContainer::MaxFileSize + 1));
    sparse.close();

    // One file is small but claims a large entry, the other is large itself. Both must end with
    // the same result and the same single message.
    for (const char* name : {"entry.vld", "file.vld"}) {
        SCOPED_TRACE(name);
        test.messages.expect(QStringLiteral("This file is too large to be a recording and was not opened."));
        TVarilog loaded;
        EXPECT_EQ(loaded.LoadRecording(test.path(name)), TLoadResult::TooLarge);
        EXPECT_TRUE(test.messages.allAnswered());
    }
    EXPECT_EQ(test.messages.shown().size(), 2u);
}

TEST(RecordingFile, InterruptionLinesWithoutACommaShowOneMessage)
{
    TestContext test;
    auto r = recording(kInterrupt);
    ASSERT_TRUE(r->SaveToFile(test.path("site.itd")));
    QByteArray text = innerText(test.path("site.itd"));
    // Two lines lack the comma between time and state and are skipped, with one message for both.
    // The valid line between them must still be read, so the count is 1.
    text += "garbage\r\n03/02/2009 17:45:12,True\r\nmore garbage\r\n";
    writeBytes(test.path("bad.itd"), text);
    test.messages.expect(QStringLiteral("Error loading IL720 Data File"));
    TVarilog back;
    ASSERT_EQ(back.LoadRecording(test.path("bad.itd")), TLoadResult::Loaded);
    EXPECT_EQ(back.InterruptLog.Count(), 1);
    EXPECT_TRUE(test.messages.allAnswered());

    // No events and no start text: the setup time stands in.
    TVarilog none;
    text = innerText(test.path("site.itd"));
    // With the value emptied and no events to go by, the start time falls back to the reference
    // time of the setup.
    text.replace("StartDateTime=30/12/1899 00:00:00", "StartDateTime=");
    writeBytes(test.path("none.itd"), text);
    ASSERT_EQ(none.LoadRecording(test.path("none.itd")), TLoadResult::Loaded);
    EXPECT_DOUBLE_EQ(none.StartDateTime, r->RefDateAndTime);
}

TEST(RecordingFile, CorrectsOnLoadWithTheSettingsInForce)
{
    TestContext test;
    // The correction file has to be in the program folder before the recording is loaded, because
    // loading looks it up by logger type. Type 0 is the one-voltage logger used here, and its
    // channel 1 has the single entry 3,100.
    writeBytes(test.context.ProgramDir + "CalibrationCorrection.dat",
             "Version 1.00.00\r\n[LoggerDataStart]\r\nLoggerType=0\r\nLoggerChannels=1\r\n"
             "[Channel1Start]\r\n3,100\r\n[Channel1End]\r\n[LoggerDataEnd]\r\n");
    auto r = recording(QStringLiteral("VA3AFF15012345E8FFFF"));  // full scale 0xE8 = 232
    r->ChannelBackup(1).AppendReading(100.4f, 200.0f, 1500.0f);
    r->Channel(1).RawCount = 1;
    ASSERT_TRUE(r->SaveToFile(test.path("site.vld")));

    TVarilog corrected;
    ASSERT_EQ(corrected.LoadRecording(test.path("site.vld")), TLoadResult::Loaded);
    EXPECT_TRUE(corrected.Correction1.Loaded);
    // The average 200 lies 32 below the full scale of 232, and 32 / 100 * 3 = 0.96 is added,
    // giving 200.96. The maximum of 1500 comes out as 1000.
    EXPECT_FLOAT_EQ(corrected.Channel(1).Average[0], 200.0f + 32.0f / 100 * 3);
    EXPECT_FLOAT_EQ(corrected.Channel(1).Maximum[0], 1000.0f);
    EXPECT_FLOAT_EQ(corrected.ChannelBackup(1).Average[0], 200.0f) << "the backups keep the stored values";

    // The setting is read when a recording is loaded, so the same file now gives uncorrected
    // values: 100.4 is rounded to 100, and the maximum is still held at 1000.
    test.settings.ApplyCalibrationCorrection = false;
    TVarilog rounded;
    ASSERT_EQ(rounded.LoadRecording(test.path("site.vld")), TLoadResult::Loaded);
    EXPECT_FLOAT_EQ(rounded.Channel(1).Minimum[0], 100.0f);
    EXPECT_FLOAT_EQ(rounded.Channel(1).Maximum[0], 1000.0f);
}

TEST(RecordingFile, ASaveThatWouldDropReadingsAsksFirst)
{
    const QString dropQuestion = QStringLiteral(
        "This recording holds readings in channel(s) %1 that its file format cannot keep.  Save without them?");
    // The dropped channels are those with readings that the logger type and memory mode give no
    // place in the file. The voltage and current logger loses channel 2 in mode 1 and nothing in
    // mode 3, and the text lists several channels separated by commas.
    struct Case {
        const char* what;
        QString unitID;
        int memoryMode;
        QList<int> filled;
        QString dropped;  // empty: no question
    } const cases[] = {
        {"voltage and current, one-channel mode", "XM2AFF150123456400FF", 1, {1, 2}, "2"},
        {"voltage and current, two-channel mode", "XM2AFF150123456400FF", 3, {1, 2}, ""},
        {"one voltage, per-channel mode", kSingle, 5, {1, 2, 3}, "2, 3"},
        {"one voltage, one channel", kSingle, 1, {1}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int answer : {MsgResult::No, MsgResult::Yes}) {
            // Each answer gets its own context and recording, so a message or file from the No
            // round cannot affect the checks of the Yes round.
            TestContext test;
            auto r = recording(c.unitID, c.memoryMode);
            fill(*r, c.filled, 3);
            const QString path = test.path("site.vld");
            if (!c.dropped.isEmpty())
                test.messages.expect(dropQuestion.arg(c.dropped), answer);
            const bool saved = r->SaveToFile(path);
            EXPECT_TRUE(test.messages.allAnswered());
            // Without a question the save simply goes ahead; with one, only Yes lets it write.
            // After No there must be no file at the path at all.
            const bool expectSaved = c.dropped.isEmpty() || answer == MsgResult::Yes;
            EXPECT_EQ(saved, expectSaved);
            EXPECT_EQ(QFile::exists(path), expectSaved) << "No saves nothing";
            if (c.dropped.isEmpty())
                break;  // no question, nothing to answer twice
            EXPECT_EQ(test.messages.last().buttons, MsgButtons::YesNo);
        }
    }
}

TEST(RecordingFile, NamesTheTypedLettersItsCodePageCannotHold)
{
    TestContext test;
    auto r = recording(kSingle);
    EXPECT_EQ(RecordingFile::UnstorableCharacters(*r), "");
    r->SetName(QString::fromUtf8("Łukasz Müller"));
    r->Address3 = QString::fromUtf8("Győr");
    r->PhoneNo = QString::fromUtf8("№ 5");
    r->Notes = {QString::fromUtf8("Straße"), QString::fromUtf8("Łódź")};
    r->Comments.Set(17, QString::fromUtf8("Dvořák"));
    // The letters come in the order of the fields, and each is listed once: Ł is in both the name
    // and a note but appears only at the front. Letters that code page 1252 does hold, such as ü,
    // ß, ó and á, are left out.
    EXPECT_EQ(RecordingFile::UnstorableCharacters(*r), QString::fromUtf8("Łő№źř"));
}
