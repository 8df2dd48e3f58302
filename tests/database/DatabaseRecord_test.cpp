/*
 * Pins down the 678-byte record on disk and the text rules around it. A record built byte by byte
 * is compared with what DBFile encodes and decodes, so an error made the same way in both
 * directions still shows. File tests then read and write whole lists of such records, including
 * damaged and empty files. The last tests cover the notes field, which also carries a file name,
 * and the status words that are turned into In and Out.
 */
#include "database/DatabaseRecord.h"

#include "tests/support/TestContext.h"
#include "tests/support/TestFiles.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Writes a length-prefixed field into a record buffer by hand, from the record layout.
void putString(QByteArray& rec, int offset, int length, const QByteArray& chars)
{
    // The length is passed separately from the characters and nothing compares the two, so a
    // caller has to keep them equal and within the field. Bytes after the text keep the zeros they
    // had.
    rec[offset] = static_cast<char>(length);
    std::memcpy(rec.data() + offset + 1, chars.constData(), static_cast<size_t>(chars.size()));
}

void putDouble(QByteArray& rec, int offset, double value)
{
    // Shifting the bits out lowest byte first gives the same little-endian bytes whatever the byte
    // order of the machine.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, 8);
    for (int i = 0; i < 8; ++i)
        rec[offset + i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
}

// One record as the disk table lays it out.
QByteArray fixtureRecord()
{
    // Starting from zeros matters: the encoder's output is compared over all 678 bytes, so it has
    // to zero the unused part of each field too.
    QByteArray rec(678, '\0');
    putString(rec, 0, 20, "XT9A005A912345ABCDEF");
    putString(rec, 23, 9, "Caf\xE9 Ltd.");
    putString(rec, 59, 6, "1 Road");
    putString(rec, 115, 4, "Town");
    putString(rec, 171, 0, "");
    putString(rec, 227, 3, "Cty");
    putString(rec, 283, 7, "AB1 2CD");
    putString(rec, 339, 5, "01234");
    putString(rec, 360, 3, "Out");
    // Stored dates are shifted by 693594, so 46000.25 is written as 739594.25. The zero below it
    // is written without the shift.
    putDouble(rec, 371, 46000.25 + 693594.0);
    putDouble(rec, 379, 0.0);
    putDouble(rec, 387, 0.5 + 693594.0);
    putString(rec, 395, 7, "Notes\xFFx");
    putString(rec, 651, 4, "R-17");
    return rec;
}

// The same record as fields, with dates unshifted. CustomerAddress3 is left unset to match the
// field of length 0 at offset 171.
TDBRec fixtureFields()
{
    TDBRec r;
    r.UnitID = "XT9A005A912345ABCDEF";
    r.CustomerName = QString::fromUtf8("Caf\u00e9 Ltd.");
    r.CustomerAddress1 = "1 Road";
    r.CustomerAddress2 = "Town";
    r.CustomerAddress4 = "Cty";
    r.CustomerAddress5 = "AB1 2CD";
    r.CustomerPhone = "01234";
    r.Status = "Out";
    r.SentDate = 46000.25;
    r.DueDate = 0;
    r.ReminderDate = 0.5;
    r.NotesAndFile = QString("Notes") + QChar(0xFF) + "x";
    r.CustomerRefNo = "R-17";
    return r;
}

} // namespace

TEST(DBRecord, EncodesAndDecodesTheHandWrittenLayout)
{
    const QByteArray bytes = fixtureRecord();
    EXPECT_EQ(DBFile::encodeRecord(fixtureFields()), bytes);

    TDBRec read = DBFile::decodeRecord(bytes.constData());
    // decodeRecord does not convert dates, so its caller has to pass each one through
    // fromStoredDate, as the next lines do.
    EXPECT_EQ(read.SentDate, 46000.25 + 693594.0);  // still the stored form
    read.SentDate = DBFile::fromStoredDate(read.SentDate);
    read.DueDate = DBFile::fromStoredDate(read.DueDate);
    read.ReminderDate = DBFile::fromStoredDate(read.ReminderDate);
    EXPECT_EQ(read, fixtureFields());
}

TEST(DBRecord, DatesShiftExceptZero)
{
    EXPECT_EQ(DBFile::toStoredDate(0.0), 0.0);
    EXPECT_EQ(DBFile::toStoredDate(0.5), 693594.5);
    EXPECT_EQ(DBFile::fromStoredDate(0.0), 0.0);
    EXPECT_EQ(DBFile::fromStoredDate(693594.5), 0.5);
    // A date of exactly 30 Dec 1899 00:00 is indistinguishable from "none" and stays 0.
    EXPECT_EQ(DBFile::toStoredDate(-0.0), 0.0);
}

TEST(DBRecord, OverlongLengthBytesAreClampedAndOverlongTextIsCut)
{
    QByteArray bytes = fixtureRecord();
    bytes[0] = static_cast<char>(200);   // unit ID claims 200 of its 22 characters
    bytes[395] = static_cast<char>(255); // notes: exactly the capacity, fine
    const TDBRec read = DBFile::decodeRecord(bytes.constData());
    // The claimed 200 is cut to the capacity of 22. The fixture filled 20 of these, so the text is
    // compared over its first 20 characters.
    EXPECT_EQ(read.UnitID.size(), 22);
    EXPECT_EQ(read.UnitID.left(20), "XT9A005A912345ABCDEF");
    EXPECT_EQ(read.NotesAndFile.size(), 255);

    TDBRec longer = fixtureFields();
    longer.UnitID = QString(30, 'U');
    longer.Status = "Outstanding!";
    const QByteArray out = DBFile::encodeRecord(longer);
    ASSERT_EQ(out.size(), 678);
    // The length byte has to be cut along with the text: 30 characters become 22, and the 12 of
    // "Outstanding!" become 10.
    EXPECT_EQ(static_cast<unsigned char>(out[0]), 22);
    EXPECT_EQ(static_cast<unsigned char>(out[360]), 10);
    EXPECT_EQ(out.mid(361, 10), "Outstandin");
    EXPECT_EQ(out.mid(23, 36), fixtureRecord().mid(23, 36));  // the next field is untouched
}

TEST(DBRecord, SerialNumberTypeAndNonRecords)
{
    TDBRec r = fixtureFields();
    // The serial is up to five characters from index 9 and the type is the digit at index 8. An ID
    // of 8 characters therefore has no serial, and one of 12 gives the three that are left.
    EXPECT_EQ(TDBRec::GetSerialNo(r), "12345");
    EXPECT_EQ(TDBRec::GetLoggerType(r), 9);
    r.UnitID = "XT9A0050";
    EXPECT_EQ(TDBRec::GetSerialNo(r), "");
    r.UnitID = "XT9A00505A12";
    EXPECT_EQ(TDBRec::GetSerialNo(r), "A12");

    struct Case {
        const char* unitID;
        bool nonRecord;
    } cases[] = {{"", true}, {"X", true}, {" ", true}, {"    XT9A", true}, {"XT", false}, {"   X", false}};
    for (const Case& c : cases) {
        r.UnitID = c.unitID;
        EXPECT_EQ(r.isNonRecord(), c.nonRecord) << c.unitID;
    }
    EXPECT_TRUE(TDBRec::placeholder().isNonRecord());
}

TEST(DBFile, ReadsWholeRecordsAndReportsAShortEnd)
{
    TestContext t;
    const QString path = t.path("db.db");
    QByteArray second = fixtureRecord();
    second[1] = 'Y';
    QByteArray dropped = fixtureRecord();
    // Blanks the first four characters of the unit ID, just after its length byte, which turns the
    // record into one that reading skips.
    std::memcpy(dropped.data() + 1, "    ", 4);

    struct Case {
        QByteArray bytes;
        bool ok;
        int count;
    } cases[] = {
        {fixtureRecord() + second, true, 2},
        {fixtureRecord() + second + QByteArray(1, 'z'), false, 2},
        {fixtureRecord() + dropped + second, true, 2},
        {QByteArray(), false, 0},
        {QByteArray(677, 'q'), false, 0},
        {DBFile::encodeRecord(TDBRec::placeholder()), true, 0},
    };
    // ok concerns the file's length, not how many records come out: a skipped record or a lone
    // placeholder is fine, while an empty file or a cut-off end is not. Whole records before a bad
    // end are still returned, so 1357 bytes fail with a count of 2.
    for (const Case& c : cases) {
        writeBytes(path, c.bytes);
        QList<TDBRec> records;
        const DBFile::ReadResult r = DBFile::readFile(path, records);
        EXPECT_EQ(r.ok, c.ok) << c.bytes.size();
        EXPECT_EQ(records.size(), c.count) << c.bytes.size();
        EXPECT_EQ(r.ok, r.error.isEmpty());
        EXPECT_EQ(IsValidDatabase(path), c.ok) << c.bytes.size();
    }
    EXPECT_FALSE(IsValidDatabase(t.path("missing.db")));
}

TEST(DBFile, WriteReplacesTheFileAndRoundTrips)
{
    TestContext t;
    const QString path = t.path("db.db");
    // Longer than the 1356 bytes written next, so any old content left behind would show in the
    // size.
    writeBytes(path, QByteArray(5000, 'x'));
    QList<TDBRec> list{fixtureFields(), TDBRec::placeholder()};
    list[0].CustomerAddress3 = QString::fromUtf8("\u0153uvre \u20ac");  // both in code page 1252
    QString error;
    ASSERT_TRUE(DBFile::writeFile(path, list, error)) << error.toStdString();

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    ASSERT_EQ(bytes.size(), 2 * 678);
    // A length byte of 7, then one byte per character: 9C and 80 are the code page 1252 forms of
    // the two special ones.
    EXPECT_EQ(bytes.mid(171, 8), QByteArray("\x07\x9Cuvre \x80"));
    QList<TDBRec> back;
    ASSERT_TRUE(DBFile::readFile(path, back).ok);
    // The placeholder takes up a record in the file but is dropped on reading, so two written give
    // one back.
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back[0].CustomerAddress3, list[0].CustomerAddress3);

    EXPECT_FALSE(DBFile::writeFile(t.path("no/such/folder/db.db"), list, error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(NotesAndFile, ComposeKeepsRoomForTheFileName)
{
    const QChar sep(0xFF);
    // Notes are padded or cut to exactly 199 characters, then come the separator and the file name
    // without its folder.
    EXPECT_EQ(ComposeNotesAndFile("", "/data/a.vld"), QString(199, ' ') + sep + "a.vld");
    EXPECT_EQ(ComposeNotesAndFile(QString(300, 'n'), "b.vld"), QString(199, 'n') + sep + "b.vld");
    const QString longName = QString(60, 'f');
    const QString composed = ComposeNotesAndFile("hi\r\n", "/x/" + longName);
    EXPECT_EQ(composed, "hi\r\n" + QString(195, ' ') + sep + QString(54, 'f'));
    // 199 + 1 + 54 = 254, one below the 255 the field can hold. The 60-character name loses its
    // last 6.
    EXPECT_EQ(composed.size(), 254);

    QString notes, file;
    SplitNotesAndFile(composed, notes, file);
    // Splitting leaves the padding on the notes, so a caller gets the trailing spaces back.
    EXPECT_EQ(notes, "hi\r\n" + QString(195, ' '));
    EXPECT_EQ(file, QString(54, 'f'));
    SplitNotesAndFile("just notes", notes, file);
    EXPECT_EQ(notes, "just notes");
    EXPECT_EQ(file, "");
    // The first separator divides the text; a later one stays in the file part.
    SplitNotesAndFile(QString("a") + sep + "b" + sep + "c", notes, file);
    EXPECT_EQ(notes, "a");
    EXPECT_EQ(file, QString("b") + sep + "c");
}

TEST(NormaliseStatus, WordsOfEarlierLanguages)
{
    const char* in[] = {"In", "En", "Em", "V", "Ovdje", "Dans", "Jostakin", "W"};
    const char* out[] = {"Out", "Fuori", "Fuera", "Fora", "Ut", "Mimo", "Vani", "Dehors", "Ulkona", "Poza"};
    for (const char* w : in)
        EXPECT_EQ(NormaliseStatus(w), "In") << w;
    for (const char* w : out)
        EXPECT_EQ(NormaliseStatus(w), "Out") << w;
    // Words must match whole and with the same case and spacing. Anything else comes back
    // unchanged, the empty text included, so a result need not be In or Out.
    for (const char* w : {"out", "IN", "", "Outside", " In"})
        EXPECT_EQ(NormaliseStatus(w), w) << w;
}
