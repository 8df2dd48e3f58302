/*
 * Drives the calibration register through its real file: bytes are written, loaded, sometimes
 * saved, and compared byte for byte or line by line. The file is a heading followed by entries of
 * 16 lines each in the v2.0 form and 8 in v1.0, and the expected line numbers follow from those
 * counts. Damage is the main subject: Load() shows the entries it can vouch for and tries to keep
 * a copy of the file, while the register itself is written only by a save or an edit. The alarm
 * tests decide from the same file, or from a list of records, whether something is due.
 */
#include "database/CalibrationRegister.h"

#include "database/DatabaseAlarm.h"
#include "tests/support/OtherUser.h"
#include "tests/support/ReadOnlyForSaver.h"
#include "tests/support/TestContext.h"
#include "tests/support/TestFiles.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Only the start of the message. expect() is content with it, although the load message goes on
// with the fault, the lines not shown and the kept copy.
const QString kLoadError = QStringLiteral("An error occurred while loading the Calibration Manager data.");
const QString kSetAside = QStringLiteral("The file has been kept as ");

QByteArray block(const QByteArray& serial, const QByteArray& last = "45000", const QByteArray& next = "46500",
                 const QByteArray& type = "33")
{
    return serial + "\r\n" + type + "\r\n4\r\n" + last + "\r\n" + next + "\r\n0\r\n1\r\nnotes " + serial
           + "\r\nE6\r\n-\r\n2A7\r\n2B1\r\n29C\r\n0FF\r\n0FF\r\n0FF\r\n";
}

// Ends in CR LF like each block, so files are built by plain concatenation.
const QByteArray kHeading2 = "Quorvane Calibration Data v2.0\r\n";

class CalibrationRegisterTest : public ::testing::Test {
protected:
    QString file() const { return TCalibrationRegister::FileName(); }
    QList<QByteArray> savedLines()
    {
        QList<QByteArray> lines = readBytes(file()).split('\n');
        EXPECT_TRUE(lines.last().isEmpty()) << "every line ends with CR LF";
        lines.removeLast();
        for (QByteArray& line : lines) {
            EXPECT_TRUE(line.endsWith('\r'));
            line.chop(1);
        }
        return lines;
    }

    // GoogleTest makes a new fixture for each test, so clock, messages and files are not carried
    // from one to the next.
    TestContext ctx;
};

TEST_F(CalibrationRegisterTest, WithoutAFileTheTwoDemonstrationItemsAreWrittenAtTheFirstSave)
{
    TCalibrationRegister reg;
    reg.Load();
    ASSERT_EQ(reg.ItemList.size(), 2u);
    const TCalibrationItem& first = *reg.ItemList[0];
    EXPECT_EQ(first.SerialNo, "40187");
    EXPECT_EQ(first.LoggerType, 33);
    EXPECT_EQ(first.ModelText, "V3-192N");
    EXPECT_TRUE(first.Overdue);
    EXPECT_TRUE(first.CalibrationAlarm);
    EXPECT_EQ(reg.ItemList[1]->SerialNo, "51862");
    EXPECT_FALSE(reg.ItemList[1]->Overdue);
    EXPECT_FALSE(QFileInfo::exists(file())) << "the demonstration items are only in memory";
    // Due() is true with no file on the disk, in agreement with the first demonstration item,
    // which is overdue with its alarm on.
    EXPECT_TRUE(CalibrationAlarm::Due());

    ASSERT_TRUE(reg.SaveItems());
    const QList<QByteArray> lines = savedLines();
    // The heading and two entries: 1 + 2 * 16 = 33.
    ASSERT_EQ(lines.size(), 33);
    EXPECT_EQ(lines[0], "Quorvane Calibration Data v2.0");
    EXPECT_EQ(lines[1], "40187");
    // The first item was last calibrated 370 days before now. The cast cuts off the time of day,
    // as saving does.
    EXPECT_EQ(lines[4], QByteArray::number(static_cast<int>(ctx.clock.now() - 370)));
    EXPECT_EQ(lines[17], "51862");
}

TEST_F(CalibrationRegisterTest, VersionOneFileIsReadAndWrittenBackInVersionTwoForm)
{
    // The eight lines of a v1.0 entry end with the notes; frequency 1 reads as 60Hz and alarm 0 as
    // off.
    writeBytes(file(), "Quorvane Calibration Data v1.0\r\n12345\r\n9\r\n4\r\n45000\r\n46000\r\n1\r\n0\r\nold one\r\n");
    TCalibrationRegister reg;
    reg.Load();
    ASSERT_EQ(reg.ItemList.size(), 1u);
    EXPECT_EQ(reg.ItemList[0]->FrequencyText, "60Hz");
    EXPECT_FALSE(reg.ItemList[0]->CalibrationAlarm);
    EXPECT_TRUE(reg.ItemList[0]->NominalValue1.isEmpty());
    ASSERT_TRUE(reg.SaveItems());
    const QList<QByteArray> lines = savedLines();
    // The entry has grown from 8 lines to 16, with the heading 17. The calibration values the old
    // form lacked are written as empty lines, and the last of them is lines[16].
    ASSERT_EQ(lines.size(), 17);
    EXPECT_EQ(lines[8], "old one");
    EXPECT_EQ(lines[16], "");
}

TEST_F(CalibrationRegisterTest, FractionsAreWrittenAsWholeDaysAndABlankLastLineIsNoDamage)
{
    writeBytes(file(), kHeading2 + block("00001", "45000.75", "46500.5") + block("00002") + "\r\n");
    TCalibrationRegister reg;
    reg.Load();
    ASSERT_EQ(reg.ItemList.size(), 2u);
    // Memory keeps the fraction. Only writing cuts it, and downwards: 45000.75 becomes 45000 and
    // not 45001.
    EXPECT_DOUBLE_EQ(reg.ItemList[0]->LastCalibrationDate, 45000.75);
    EXPECT_DOUBLE_EQ(reg.ItemList[0]->NextCalibrationDate, 46500.5);
    EXPECT_FALSE(reg.loadFailed());
    ASSERT_TRUE(reg.SaveItems());
    const QList<QByteArray> lines = savedLines();
    ASSERT_EQ(lines.size(), 33);
    EXPECT_EQ(lines[4], "45000");
    EXPECT_EQ(lines[5], "46500");
    EXPECT_FALSE(QFileInfo::exists(TCalibrationRegister::SetAsideFileName()));
}

// Which entries a damaged register gives, and what its message says is not shown: where every
// block has its lines a bad block is left out and reading goes on; otherwise only entries whose
// lines are certainly their own are read (see the table of unaligned registers).
TEST_F(CalibrationRegisterTest, ADamagedBlockIsLeftOutWhereTheBlocksAreAlignedElseReadingStops)
{
    const QByteArray v1Heading = "Quorvane Calibration Data v1.0\r\n";
    const auto v1 = [](const QByteArray& serial, const QByteArray& type = "9") {
        return serial + "\r\n" + type + "\r\n4\r\n45000\r\n46000\r\n1\r\n0\r\nold\r\n";
    };
    QByteArray lineMissing = block("00002");
    lineMissing.replace("\r\n33\r\n", "\r\n");
    struct Case {
        const char* what;
        QByteArray bytes;
        QStringList serials;
        QString fault;
        QString notShown;
    } cases[] = {
        {"bad middle date", kHeading2 + block("00001") + block("00002", "1e300") + block("00003"),
         {"00001", "00003"}, ", line 21: 1e300", "These entries could not be read and are not shown: 00002 (lines 18 to 33)."},
        {"two bad blocks", kHeading2 + block("00001", "nan") + block("00002") + block("00003", "45000", "46500", "99999999999"),
         {"00002"}, ", line 5: nan",
         "These entries could not be read and are not shown: 00001 (lines 2 to 17), 00003 (lines 34 to 49)."},
        {"v1 bad middle block", v1Heading + v1("00001") + v1("00002", "x") + v1("00003"), {"00001", "00003"},
         ", line 11: x", "These entries could not be read and are not shown: 00002 (lines 10 to 17)."},
        {"cut inside the last block", kHeading2 + block("00001") + block("00002") + block("00003").left(40),
         {"00001", "00002"}, ", line 34: 00003", "The lines from 34 on could not be read and are not shown."},
        // A typed line missing: the entry before the damage may hold a line of it, so it goes too;
        // the entries after it end where the file ends.
        {"a line missing in the middle block", kHeading2 + block("00001") + lineMissing + block("00003"), {"00003"},
         ", line 24: notes 00002", "The lines 2 to 32 could not be read and are not shown."},
        {"surplus lines", kHeading2 + block("00001") + block("00002") + "surplus\r\n\r\n7\r\n", {"00001"},
         ", line 34: surplus", "The lines from 18 on could not be read and are not shown."},
        {"unknown heading", "Quorvane Calibration Data v3.0\r\n" + block("00001"), {}, ", line 1: Quorvane",
         "The lines from 1 on could not be read and are not shown."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(file(), c.bytes);
        TCalibrationItemList list;
        QString fault;
        // ReadItems reports through its result and the fault text, so no message has to be
        // expected here. A false result may still come with entries in the list.
        EXPECT_FALSE(TCalibrationRegister::ReadItems(list, fault));
        QStringList serials;
        for (const auto& item : list)
            serials << item->SerialNo;
        EXPECT_EQ(serials, c.serials);
        // The text is checked at both ends: file, line and content of the fault first, what is not
        // shown last.
        EXPECT_TRUE(fault.startsWith(file() + c.fault)) << fault.toStdString();
        EXPECT_TRUE(fault.endsWith("\n\n" + c.notShown)) << fault.toStdString();
        EXPECT_EQ(readBytes(file()), c.bytes) << "reading never writes";
    }
}

// Registers whose blocks have lost their alignment: each entry shown is one the file really holds,
// with its own values, the entries after the damage too where the file's end still ends an entry;
// an edit then writes only those.
TEST_F(CalibrationRegisterTest, AnUnalignedRegisterShowsOnlyEntriesMadeOfTheirOwnLines)
{
    // Serial numbers that are no logger type, each entry with values of its own; A1004 is a
    // 50/60 Hz logger.
    const auto entry = [](const QByteArray& serial, const QByteArray& frequency = "0") {
        // The serial's last digit goes into nearly each line. A1003 gets type 33, plug 3, dates
        // 45003 and 46503, and values up to 2F3, so a value that slipped in from a neighbouring
        // entry is recognised.
        const QByteArray n = serial.right(1);
        return serial + "\r\n3" + n + "\r\n" + n + "\r\n4500" + n + "\r\n4650" + n + "\r\n" + frequency
               + "\r\n1\r\nnotes " + serial + "\r\nE" + n + "\r\n-\r\n2A" + n + "\r\n2B" + n + "\r\n29" + n
               + "\r\n0F" + n + "\r\n1F" + n + "\r\n2F" + n + "\r\n";
    };
    const auto without = [](QByteArray entry, const QByteArray& line) {
        // The search includes the CR LF on both sides, so only a whole line matches. Removal
        // starts at the first CR LF and takes the line with it, leaving the second to end the line
        // before.
        const qsizetype at = entry.indexOf("\r\n" + line + "\r\n");
        return entry.remove(at, line.size() + 2);
    };
    const QByteArray a1 = entry("A1001"), a2 = entry("A1002"), a3 = entry("A1003"), a4 = entry("A1004", "2"),
                     a5 = entry("A1005");
    // How much is lost depends on the kind of line missing. Without its notes line A1003 alone
    // goes, since the entry before it still ends clearly. Without its type or a date, A1002 goes
    // as well, because its end is no longer certain. The entries after the damage are found again
    // from the end of the file, which fails when the last entry is cut short.
    struct Case {
        const char* what;
        QByteArray bytes;
        QStringList serials;
    } cases[] = {
        {"a notes line missing in a middle entry", kHeading2 + a1 + a2 + without(a3, "notes A1003") + a4 + a5,
         {"A1001", "A1002", "A1004", "A1005"}},
        {"a calibration value missing in the entry before the last", kHeading2 + a1 + a2 + a3 + without(a4, "1F4") + a5,
         {"A1001", "A1002", "A1003", "A1005"}},
        {"the notes line missing in the middle of three", kHeading2 + a1 + without(a2, "notes A1002") + a3,
         {"A1001", "A1003"}},
        {"a typed line missing", kHeading2 + a1 + a2 + without(a3, "45003") + a4 + a5, {"A1001", "A1004", "A1005"}},
        {"the type line missing", kHeading2 + a1 + a2 + without(a3, "33") + a4 + a5, {"A1001", "A1004", "A1005"}},
        {"an extra line", kHeading2 + a1 + a2 + a3.left(a3.indexOf("E3")) + "extra\r\n" + a3.mid(a3.indexOf("E3")) + a4,
         {"A1001", "A1002", "A1004"}},
        {"cut inside the last entry", kHeading2 + a1 + a2 + a3 + a4.left(40), {"A1001", "A1002", "A1003"}},
        {"cut after the last entry's serial number", kHeading2 + a1 + a2 + a4 + "A1005\r\n", {"A1001", "A1002", "A1004"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(file(), c.bytes);
        TCalibrationItemList list;
        QString fault;
        EXPECT_FALSE(TCalibrationRegister::ReadItems(list, fault)) << "an unaligned register is never whole";
        QStringList serials;
        for (const auto& item : list) {
            serials << item->SerialNo;
            // Every value is the entry's own: each line of an entry ends in its serial's digit.
            const QString n = item->SerialNo.right(1);
            // Traced for A1004: type 30 + 4 = 34, plug 4, date 45004, frequency 2 and last value
            // 2F4.
            EXPECT_EQ(item->LoggerType, 30 + n.toInt()) << item->SerialNo.toStdString();
            EXPECT_EQ(item->PlugType, n.toInt());
            EXPECT_EQ(item->LastCalibrationDate, 45000 + n.toInt());
            EXPECT_EQ(item->Frequency, item->SerialNo == "A1004" ? 2 : 0);
            EXPECT_EQ(item->Notes, "notes " + item->SerialNo);
            EXPECT_EQ(item->CalValue6, "2F" + n) << item->SerialNo.toStdString();
        }
        EXPECT_EQ(serials, c.serials);
        EXPECT_TRUE(fault.contains("could not be read and are not shown")) << fault.toStdString();

        // An edit writes exactly the entries shown; the file as it was stays in the kept copy.
        QFile::remove(file() + ".bad");
        ctx.messages.expect(kLoadError);
        TCalibrationRegister reg;
        reg.Load();
        // A1001 is shown in each case and is given exactly the values it already has. The edit
        // therefore changes no entry but still makes the register write itself, so the result must
        // be the shown entries and nothing else.
        ASSERT_TRUE(reg.AddOrUpdateItem("A1001", "", 31, 1, 0, "notes A1001", true, 45001, 46501, "E1", "-", "2A1",
                                        "2B1", "291", "0F1", "1F1", "2F1"));
        QByteArray expected = kHeading2;
        for (const QString& serial : c.serials)
            expected += entry(serial.toLatin1(), serial == "A1004" ? "2" : "0");
        EXPECT_EQ(readBytes(file()), expected);
        EXPECT_EQ(readBytes(file() + ".bad"), c.bytes);
    }
}

TEST_F(CalibrationRegisterTest, ADamagedRegisterIsKeptAsideOnceAndWrittenOnlyBySaveItems)
{
    const QByteArray damaged = kHeading2 + block("00001") + block("00002", "not a date") + block("00003");
    writeBytes(file(), damaged);
    // Asked while no copy exists, so this is the first name, the register's own with .bad added.
    // Writing to it takes the name, and the copy made by Load() has to move on to .2.bad.
    const QString older = TCalibrationRegister::SetAsideFileName();
    writeBytes(older, "an older set-aside file");
    // One message: what the load error says, where the file went wrong, what is not shown, where
    // it is kept and when the register is written again.
    ctx.messages.expect(kLoadError);
    TCalibrationRegister reg;
    reg.Load();
    ASSERT_EQ(reg.ItemList.size(), 2u);
    EXPECT_EQ(reg.ItemList[0]->SerialNo, "00001");
    EXPECT_EQ(reg.ItemList[1]->SerialNo, "00003");
    EXPECT_TRUE(reg.loadFailed());
    const QString kept = file() + ".2.bad";
    const QString text = ctx.messages.last().text;
    EXPECT_TRUE(text.contains(file() + ", line 21: not a date")) << text.toStdString();
    EXPECT_TRUE(text.contains("These entries could not be read and are not shown: 00002 (lines 18 to 33)."));
    EXPECT_TRUE(text.contains(kSetAside + kept + ". The register is written again only when an entry is added, "
                                                 "changed or erased; what is not shown then stays only in the kept copy."))
        << text.toStdString();
    EXPECT_EQ(readBytes(kept), damaged);
    EXPECT_EQ(readBytes(older), "an older set-aside file");
    EXPECT_EQ(readBytes(file()), damaged) << "loading leaves the register as it is";

    // Loading the same damaged register again names the same copy and makes no other.
    ctx.messages.expect(kLoadError);
    // The copy is recognised by its content: the same bytes are already kept, so the existing name
    // is given again and .3.bad is not made.
    TCalibrationRegister twice;
    twice.Load();
    EXPECT_TRUE(ctx.messages.last().text.contains(kSetAside + kept + "."));
    EXPECT_FALSE(QFileInfo::exists(file() + ".3.bad"));

    // Saving says nothing more, keeps both copies and writes what is shown.
    ASSERT_TRUE(reg.SaveItems());
    EXPECT_FALSE(reg.loadFailed());
    const QList<QByteArray> lines = savedLines();
    ASSERT_EQ(lines.size(), 33);
    EXPECT_EQ(lines[1], "00001");
    EXPECT_EQ(lines[17], "00003");
    EXPECT_EQ(readBytes(kept), damaged);
    EXPECT_EQ(readBytes(older), "an older set-aside file");
    // A second save right after the first must succeed too: the failed load is settled and nothing
    // more is said.
    ASSERT_TRUE(reg.SaveItems());
    // Two loads gave two messages; the two saves added none.
    EXPECT_EQ(ctx.messages.shown().size(), 2u);
    EXPECT_TRUE(ctx.messages.allAnswered());

    // A second damaged register is kept under the next number; the alarm's reading says nothing.
    writeBytes(file(), "Some other file\r\n");
    // An unknown heading gives no entries and so no alarm. It must also stay silent, as the third
    // message counted at the end belongs to the load that follows.
    EXPECT_FALSE(CalibrationAlarm::Due());
    ctx.messages.expect(kLoadError);
    TCalibrationRegister again;
    again.Load();
    EXPECT_TRUE(ctx.messages.last().text.contains(file() + ", line 1: Some other file"));
    EXPECT_TRUE(ctx.messages.last().text.contains(kSetAside + file() + ".3.bad."));
    EXPECT_EQ(readBytes(file() + ".3.bad"), "Some other file\r\n");
    EXPECT_EQ(ctx.messages.shown().size(), 3u);
}

TEST_F(CalibrationRegisterTest, TheAlarmReadsPastADamagedBlockAndWritesNothing)
{
    ctx.clock.setNow(46000.5);
    // At 46000.5 the first entry, next due 46500, is not overdue, and the second is damaged. Only
    // the third, due 45990, can raise the alarm, so a reader that stopped at the damage would
    // answer false.
    const QByteArray damaged =
        kHeading2 + block("00001", "45000", "46500") + block("00002", "nan") + block("00003", "45000", "45990");
    writeBytes(file(), damaged);
    EXPECT_TRUE(CalibrationAlarm::Due()) << "the overdue entry after the damaged one counts";
    EXPECT_EQ(readBytes(file()), damaged);
    EXPECT_FALSE(QFileInfo::exists(TCalibrationRegister::SetAsideFileName()));
    EXPECT_TRUE(ctx.messages.shown().empty());
}

TEST_F(CalibrationRegisterTest, ADateOutsideTheYearsOneTo9999IsADamagedItemNeverRewrittenAsAnotherNumber)
{
    // 2958466 and -693594 lie one day outside either end of the range. The infinities and nan are
    // accepted by many number parsers, so they must be refused by the range and not by their
    // spelling.
    const char* outside[] = {"1e300", "-1e300", "2958466", "-693594", "1e10", "inf", "-inf", "nan"};
    for (const char* date : outside) {
        SCOPED_TRACE(date);
        // The bad value is put once in the last and once in the next calibration date, since each
        // has to be checked.
        for (const bool asLast : {true, false}) {
            QFile::remove(TCalibrationRegister::SetAsideFileName());
            writeBytes(file(), kHeading2 + block("00001") + (asLast ? block("00002", date) : block("00002", "45000", date)));
            ctx.messages.expect(kLoadError);
            TCalibrationRegister reg;
            reg.Load();
            ASSERT_EQ(reg.ItemList.size(), 1u);
            EXPECT_TRUE(reg.loadFailed());
            ASSERT_TRUE(reg.SaveItems());
            // The digits are the start of the lowest 64-bit integer, a common outcome of forcing a
            // double that is too large into one. A date like that in the saved file would mean the
            // bad value had been converted and not left out.
            for (const QByteArray& line : savedLines())
                EXPECT_FALSE(line.startsWith("-92233720368547758"));
            EXPECT_TRUE(ctx.messages.allAnswered());
        }
    }
    // The first and last days of the range are dates.
    writeBytes(file(), kHeading2 + block("00001", "-693593", "2958465.75"));
    TCalibrationRegister reg;
    reg.Load();
    ASSERT_EQ(reg.ItemList.size(), 1u);
    EXPECT_DOUBLE_EQ(reg.ItemList[0]->NextCalibrationDate, 2958465.75);
    ASSERT_TRUE(reg.SaveItems());
    EXPECT_EQ(savedLines()[4], "-693593");
    EXPECT_EQ(savedLines()[5], "2958465");
}

TEST_F(CalibrationRegisterTest, UnreadableRegistersGiveTheLoadErrorAndNoItems)
{
    const QByteArray cases[] = {
        "",                                               // empty file
        "Quorvane Calibration Data v3.0\r\n",             // unknown heading
        "quorvane calibration data v2.0\r\n" + block("1"),  // the heading is case-sensitive
        kHeading2 + block("00001", "45000", "46500", "3x"),  // type code not a number
    };
    for (const QByteArray& bytes : cases) {
        writeBytes(file(), bytes);
        ctx.messages.expect(kLoadError);
        // LoadItems shows the message itself, unlike ReadItems. In the last case the heading is
        // good, but the only entry has a bad type, so the list is empty there too.
        TCalibrationItemList list;
        EXPECT_FALSE(TCalibrationRegister::LoadItems(list)) << bytes.constData();
        EXPECT_TRUE(list.empty());
        EXPECT_TRUE(ctx.messages.allAnswered());
    }
}

TEST_F(CalibrationRegisterTest, LineBreaksInTextFieldsBecomeOneBlankEach)
{
    // Each of CR and LF becomes a blank of its own, so a Windows line end gives two. A break left
    // in a field would add a line to the entry and shift those after it.
    EXPECT_EQ(TCalibrationRegister::StripLineBreaks("a\r\nb"), "a  b");
    EXPECT_EQ(TCalibrationRegister::StripLineBreaks("a\rb\nc"), "a b c");
    TCalibrationRegister reg;
    // AddOrUpdateItem saves by itself. Load() was not called, so the demonstration items are not
    // in the list and the file holds this one entry, 17 lines with the heading.
    ASSERT_TRUE(reg.AddOrUpdateItem("0A1B2", "ignored", 9, 4, 0, "line one\r\nline two", true, 46000, 46365, "E6",
                                    "-", "2A7", "2B1", "29C\n", "", "", ""));
    const QList<QByteArray> lines = savedLines();
    ASSERT_EQ(lines.size(), 17);
    EXPECT_EQ(lines[8], "line one  line two");
    // The rule holds for calibration values as well as notes: the line feed at the end of the
    // value is now a blank.
    EXPECT_EQ(lines[13], "29C ");
}

TEST_F(CalibrationRegisterTest, AddOrUpdateMatchesTheSerialNumberExactly)
{
    TCalibrationRegister reg;
    reg.AddOrUpdateItem("0A1B2", "x", 9, 4, 0, "first", true, 46000, 46365, "E6", "-", "", "", "", "", "", "");
    reg.AddOrUpdateItem("0a1b2", "x", 9, 4, 0, "lower case", true, 46000, 46365, "E6", "-", "", "", "", "", "", "");
    // Same serial as the first call, so that entry is changed in its place. The lower case one is
    // a different serial and keeps its own entry, which leaves two and not three.
    reg.AddOrUpdateItem("0A1B2", "x", 33, 2, 1, "again", false, 46001, 46366, "E6", "-", "", "", "", "", "", "");
    ASSERT_EQ(reg.ItemList.size(), 2u);
    const TCalibrationItem& updated = *reg.ItemList[0];
    EXPECT_EQ(updated.Notes, "again");
    EXPECT_EQ(updated.ModelName, "V3-192N") << "the model follows the type code, not the text passed";
    EXPECT_EQ(updated.FrequencyText, "60Hz");
    EXPECT_EQ(reg.ItemList[1]->Notes, "lower case");

    // Reads the file afresh to show that the edits reached it, in the same order, without a call
    // to SaveItems.
    TCalibrationItemList reread;
    TCalibrationRegister::LoadItems(reread);
    ASSERT_EQ(reread.size(), 2u);
    EXPECT_EQ(reread[0]->SerialNo, "0A1B2");
    EXPECT_EQ(reread[1]->SerialNo, "0a1b2");
}

TEST_F(CalibrationRegisterTest, OverdueFromTheFirstMomentOfTheNextCalibrationDay)
{
    // 0.0001 of a day is under nine seconds. An item due on day 46000 is already overdue then, one
    // due on 46001 is not.
    ctx.clock.setNow(46000.0001);  // just after midnight
    TCalibrationItem item;
    item.NextCalibrationDate = 46000;
    TCalibrationRegister::UpdateDerivedFields(item);
    EXPECT_TRUE(item.Overdue) << "due today";
    item.NextCalibrationDate = 46001;
    TCalibrationRegister::UpdateDerivedFields(item);
    EXPECT_FALSE(item.Overdue) << "due tomorrow";
}

TEST_F(CalibrationRegisterTest, CalibrationAlarmNeedsAnOverdueItemWithItsAlarmOn)
{
    ctx.clock.setNow(46000.5);
    // Both conditions are needed: overdue with the alarm off gives nothing, nor does the alarm on
    // with the date still ahead. Any number other than 0 switches the alarm on, as -3 shows.
    struct Case {
        QByteArray next;
        QByteArray alarm;
        bool due;
    } cases[] = {{"45999", "0", false}, {"45999", "1", true}, {"45999", "-3", true}, {"46001", "1", false}};
    for (const Case& c : cases) {
        QByteArray b = block("00001", "45000", c.next);
        // Frequency and alarm are replaced as a pair, with the line ends around them, because a
        // lone 1 would not mark the alarm line clearly enough.
        b.replace("\r\n0\r\n1\r\n", "\r\n0\r\n" + c.alarm + "\r\n");
        writeBytes(file(), kHeading2 + b);
        EXPECT_EQ(CalibrationAlarm::Due(), c.due) << c.next.constData() << " " << c.alarm.constData();
    }
}

TEST(DatabaseAlarmTest, OnlyALoggersLatestRecordCounts)
{
    auto rec = [](const char* unitID, const char* status, double due) {
        TDBRec r;
        r.UnitID = QString::fromLatin1(unitID);
        r.Status = QString::fromLatin1(status);
        r.DueDate = due;
        return r;
    };
    const double now = 46000.5;
    const char* v3 = "XT9BB645Z40187E6A2A0";
    // This ID and the next differ only in the case of one letter and must count as the same
    // logger.
    const char* v3lower = "XT9BB645Z4018aE6A2A0";
    const char* v3upper = "XT9BB645Z4018AE6A2A0";
    const char* si = "VI5AFF45040C15E6B9FF";
    // The list runs from the newest record to the oldest, and the first record of a logger
    // decides: In at the top hides an Out from 100 days earlier. A due date of 0 on an Out record
    // counts as overdue. In the case of a second logger the first one is in and the interruption
    // logger is of a kind that did not count above, which leaves the third record, due on day 1.
    struct Case {
        const char* what;
        QList<TDBRec> list;
        bool due;
    } cases[] = {
        {"out and past due", {rec(v3, "Out", now - 1)}, true},
        {"out, not yet due", {rec(v3, "Out", now + 1)}, false},
        {"out with no due date", {rec(v3, "Out", 0)}, true},
        {"latest is in, an older out long past", {rec(v3, "In", now), rec(v3, "Out", now - 100)}, false},
        {"serials compared without case", {rec(v3lower, "In", now), rec(v3upper, "Out", now - 100)}, false},
        {"interruption logger out and past due", {rec(si, "Out", now - 10)}, false},
        {"status other than exactly Out", {rec(v3, "out", now - 10)}, false},
        {"a second logger overdue", {rec(v3, "In", now), rec(si, "Out", 0), rec("XCS1FF4516B2D40AA4FF", "Out", 1)}, true},
        {"empty database", {}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DatabaseAlarm::Due(c.list, now), c.due) << c.what;
}

}  // namespace

namespace {

// A register that another user replaced by a link is not written through: the register's save
// message says which file and why.
TEST_F(CalibrationRegisterTest, ASaveRefusedForAnotherUsersLinkSaysWhyAndLeavesTheLinkedFile)
{
    // Giving a link to another user takes root. GTEST_SKIP returns from the test, so nothing below
    // runs without it.
    if (!OtherUser::otherUserAvailable())
        GTEST_SKIP() << "needs root to own a link as a second user";
    const QString victim = QFileInfo(file()).absolutePath() + "/victim.txt";
    writeBytes(victim, "the victim's own text");
    // No register exists yet, so its name is free for the link. symlink would fail on a name
    // already taken.
    ASSERT_EQ(::symlink(QFile::encodeName(victim).constData(), QFile::encodeName(file()).constData()), 0);
    // lchown changes the owner of the link itself; chown would follow it and change the victim
    // file instead.
    ASSERT_EQ(::lchown(QFile::encodeName(file()).constData(), OtherUser::Uid, OtherUser::Gid), 0);
    // Read through the link it is no register; the file the link names is not copied aside beside
    // it, where everybody who can read the folder could read the copy.
    TCalibrationRegister reg;
    ctx.messages.expect(kLoadError);
    reg.Load();
    EXPECT_TRUE(ctx.messages.allAnswered());
    EXPECT_FALSE(ctx.messages.last().text.contains(kSetAside)) << ctx.messages.last().text.toStdString();
    EXPECT_FALSE(QFileInfo::exists(file() + ".bad"));
    ctx.messages.expect("An error occurred while saving the Calibration Manager data.");
    // The save must fail before it writes a byte, as writing through the link would replace the
    // victim's text, which is compared at the end.
    EXPECT_FALSE(reg.SaveItems());
    EXPECT_TRUE(ctx.messages.last().text.endsWith("/calibration.dat is a link that belongs to another user."))
        << ctx.messages.last().text.toStdString();
    EXPECT_EQ(readBytes(victim), "the victim's own text");
}

}  // namespace

namespace {

// A link at the kept copy's first name takes that name even when it names nothing (another user's
// where the test may make one): the copy goes under the next name, the link and the file it names
// stay as they are, and edits are saved.
TEST_F(CalibrationRegisterTest, ALinkThatNamesNothingAtTheKeptCopysNameTakesTheName)
{
    const QByteArray damaged = kHeading2 + block("00001") + block("00002", "not a date");
    writeBytes(file(), damaged);
    const QString link = file() + ".bad";
    const QString nowhere = QFileInfo(file()).absolutePath() + "/nowhere.txt";
    // The link's target is never made. QFileInfo::exists() follows links and calls such a name
    // absent, so finding a free name needs a check of the link as well.
    ASSERT_EQ(::symlink(QFile::encodeName(nowhere).constData(), QFile::encodeName(link).constData()), 0);
    // Without root the link stays the test user's own. It takes the name just the same, so the
    // rest of the test holds either way.
    if (OtherUser::otherUserAvailable()) {
        ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), OtherUser::Uid, OtherUser::Gid), 0);
    }
    EXPECT_EQ(TCalibrationRegister::SetAsideFileName(), file() + ".2.bad");

    ctx.messages.expect(kLoadError);
    TCalibrationRegister reg;
    reg.Load();
    EXPECT_TRUE(ctx.messages.last().text.contains(kSetAside + file() + ".2.bad."))
        << ctx.messages.last().text.toStdString();
    EXPECT_EQ(readBytes(file() + ".2.bad"), damaged);

    // The edit drops the damaged entry for good, which is allowed because the copy at .2.bad still
    // holds it. The file then has 00001 and the new 00009.
    EXPECT_TRUE(reg.AddOrUpdateItem("00009", "x", 33, 4, 0, "new", false, 46000, 46365, "E6", "-", "", "", "", "",
                                    "", ""));
    EXPECT_TRUE(ctx.messages.allAnswered());
    // One message in all, from Load(): the edit was stored without any.
    EXPECT_EQ(ctx.messages.shown().size(), 1u);
    TCalibrationItemList reread;
    ASSERT_TRUE(TCalibrationRegister::LoadItems(reread));
    ASSERT_EQ(reread.size(), 2u);
    EXPECT_EQ(reread[1]->SerialNo, "00009");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    // Had the copy been written through the link, this file would now exist.
    EXPECT_FALSE(QFileInfo::exists(nowhere));
    EXPECT_FALSE(QFileInfo::exists(file() + ".3.bad"));
}

// A file of another user with the register's exact bytes at the kept copy's name, as anybody may
// put in a sticky documents folder, is no copy of this user's: he may change or remove it at any
// time. A new copy of this user's own is made under the next free name, and the message names it.
TEST_F(CalibrationRegisterTest, AnotherUsersFileWithTheSameBytesIsNoKeptCopy)
{
    const QByteArray damaged = kHeading2 + block("00001") + block("00002", "not a date");
    writeBytes(file(), damaged);
    const QString theirs = file() + ".bad";
    writeBytes(theirs, damaged);
    // The effective user is the one who owns the files this process makes.
    const unsigned me = ::geteuid();
    // The deciding function, given the owner: only the running user's own file counts.
    EXPECT_TRUE(TCalibrationRegister::CountsAsKeptCopy(theirs, damaged, me));
    // Another owner is only claimed here, by passing a different number, so the rule is tested
    // without root too. The next check keeps the owner and changes the bytes: both must match.
    EXPECT_FALSE(TCalibrationRegister::CountsAsKeptCopy(theirs, damaged, me + 1));
    EXPECT_FALSE(TCalibrationRegister::CountsAsKeptCopy(theirs, damaged + "x", me));
    // The checks above have already run for an ordinary user; only those that need a file really
    // owned by someone else are left out.
    if (!OtherUser::otherUserAvailable())
        GTEST_SKIP() << "only root can give the file to another user";
    ASSERT_EQ(::chown(QFile::encodeName(theirs).constData(), OtherUser::Uid, OtherUser::Gid), 0);
    EXPECT_FALSE(TCalibrationRegister::CountsAsKeptCopy(theirs, damaged, me));

    ctx.messages.expect(kLoadError);
    TCalibrationRegister reg;
    reg.Load();
    const QString kept = file() + ".2.bad";
    EXPECT_TRUE(ctx.messages.last().text.contains(kSetAside + kept + ".")) << ctx.messages.last().text.toStdString();
    EXPECT_EQ(readBytes(kept), damaged);
    // The content alone would not tell the two copies apart, so the new one is also checked to
    // belong to the running user.
    EXPECT_EQ(QFileInfo(kept).ownerId(), me);
    EXPECT_EQ(readBytes(theirs), damaged);
    EXPECT_EQ(QFileInfo(theirs).ownerId(), OtherUser::Uid);
    // Opened again, the own copy serves; the other user's file still does not.
    ctx.messages.expect(kLoadError);
    TCalibrationRegister again;
    again.Load();
    EXPECT_TRUE(ctx.messages.last().text.contains(kSetAside + kept + "."));
    // The second load found the own copy at .2.bad and used it again. Had it stopped at the other
    // user's file under the first name, a third copy would have been made.
    EXPECT_FALSE(QFileInfo::exists(file() + ".3.bad"));
    EXPECT_TRUE(ctx.messages.allAnswered());
}

// When the copy cannot be made (a folder that takes no new files), an edit's refusal says why.
TEST_F(CalibrationRegisterTest, AnEditRefusedForACopyThatCannotBeKeptNamesTheCause)
{
    const QByteArray damaged = kHeading2 + block("00001") + block("00002", "not a date");
    writeBytes(file(), damaged);
    const QString folder = QFileInfo(file()).absolutePath();
    {
        // Lives only inside these braces, so the refusal covers the load and the edit and is over
        // before the register is read at the end.
        ReadOnlyForSaver refusing(file(), ctx.root.path(), folder);
        // If the folder still took new files, the copy would succeed and the messages expected
        // below would not come.
        ASSERT_TRUE(refusing.refused());
        ctx.messages.expect(kLoadError);
        TCalibrationRegister reg;
        reg.Load();
        EXPECT_FALSE(ctx.messages.last().text.contains(kSetAside)) << ctx.messages.last().text.toStdString();
        // The load message says why no copy is kept.
        EXPECT_TRUE(ctx.messages.last().text.endsWith("\n\nNo copy of the file could be kept: The folder " + folder
                                                       + " does not let this user create or replace files in it."))
            << ctx.messages.last().text.toStdString();
        ctx.messages.expect("An error occurred while saving the Calibration Manager data.");
        // With no copy kept, saving would destroy the only record of the damaged entry, so the
        // edit is refused as a whole. Its message gives the same cause as the load and adds that
        // the change was not stored.
        EXPECT_FALSE(reg.AddOrUpdateItem("00009", "x", 33, 4, 0, "new", false, 46000, 46365, "E6", "-", "", "", "",
                                         "", "", ""));
        const QString text = ctx.messages.last().text;
        EXPECT_TRUE(text.contains("The folder " + folder + " does not let this user create or replace files in it."))
            << text.toStdString();
        EXPECT_TRUE(text.endsWith("The change was not stored in the register.")) << text.toStdString();
    }
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    // The damaged file is byte for byte what it was, so nothing has been lost through the refused
    // edit.
    EXPECT_EQ(readBytes(file()), damaged);
    EXPECT_TRUE(ctx.messages.allAnswered());
}

}  // namespace
