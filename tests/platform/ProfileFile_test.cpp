/*
 * Drives ProfileFile against real ini files in a temporary folder, checking both the values it
 * returns and the exact bytes it leaves on disk. The tests lay down raw bytes or begin with no
 * file, open a ProfileFile with its default encoding, a fixed code page or a fallback callback,
 * then edit and read. Results are often read back through a second instance, so that they come
 * from the disk and not from what the first one holds.
 */
#include "platform/ini/ProfileFile.h"
#include "tests/support/TestFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ProfileFile, WriteChangesOnlyItsLineAndKeepsEverythingElse)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("qvane.ini");
    // The last section ends its lines with a bare LF. The expected bytes below have CRLF there
    // too, so a write evens out line ends even in sections it does not edit.
    writeBytes(path, "; comment\r\n[General]\r\nCompany=Acme\r\nFoo=1\r\n\r\n[Lock]\r\nLockID=abc\r\n[Other]\nX=Y\n");

    ProfileFile ini(path);
    EXPECT_EQ(ini.readString("general", "COMPANY"), "Acme");
    ASSERT_TRUE(ini.writeString("GENERAL", "company", "Beta"));
    // NewKey has to land straight after Foo=1, ahead of the blank line that separates [General]
    // from [Lock]. A section that is missing, like Fresh, goes to the end of the file after a
    // blank line of its own.
    ASSERT_TRUE(ini.writeString("General", "NewKey", "v"));
    ASSERT_TRUE(ini.writeString("Fresh", "K", "1"));

    EXPECT_EQ(readBytes(path),
              "; comment\r\n[General]\r\nCompany=Beta\r\nFoo=1\r\nNewKey=v\r\n\r\n[Lock]\r\nLockID=abc\r\n"
              "[Other]\r\nX=Y\r\n\r\n[Fresh]\r\nK=1\r\n");
}

TEST(ProfileFile, ReadsTypedValuesWithDefaults)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.ini");
    writeBytes(path, "[S]\r\nI=42\r\nBad=4x\r\nHex=$FF\r\nB=1\r\nE=\r\n");
    ProfileFile ini(path);
    EXPECT_EQ(ini.readInteger("S", "I", 7), 42);
    // Text that is only partly a number gives the default, not the 4 it starts with.
    EXPECT_EQ(ini.readInteger("S", "Bad", 7), 7);
    EXPECT_EQ(ini.readInteger("S", "Hex", 7), 255);
    EXPECT_EQ(ini.readInteger("S", "E", 7), 7);
    EXPECT_EQ(ini.readInteger("S", "Missing", 7), 7);
    EXPECT_TRUE(ini.readBool("S", "B"));
    EXPECT_TRUE(ini.valueExists("s", "e"));
    // The key exists, so its empty value wins over the default "d". The integer read of the same
    // key above gives 7, because empty text is no number.
    EXPECT_EQ(ini.readString("S", "E", "d"), "");
    EXPECT_EQ(ini.keys("S").size(), 5);
}

TEST(ProfileFile, EightBitTextAndEraseAndMissingFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("cp.ini");
    {
        ProfileFile ini(path, 1250);
        EXPECT_FALSE(ini.sectionExists("A"));
        ini.writeString("A", "Name", QString::fromUtf8("Łódź"));
        ini.writeString("B", "K", "1");
        // Name is written, erased with its section and written again, so the bytes checked below
        // come from a section made anew.
        ini.eraseSection("A");
        ini.writeString("A", "Name", QString::fromUtf8("Łódź"));
        ini.deleteKey("B", "K");
    }
    const QByteArray bytes = readBytes(path);
    // Code page 1250 holds each of these letters in one byte. The literal is split before the d
    // because d is a hex digit and would otherwise be read as part of the \xF3 escape.
    EXPECT_TRUE(bytes.contains("Name=\xA3\xF3" "d\x9F\r\n"));
    ProfileFile again(path, 1250);
    EXPECT_EQ(again.readString("A", "Name"), QString::fromUtf8("Łódź"));
    // Deleting a section's last key leaves its header in place.
    EXPECT_TRUE(again.sectionExists("B"));
    EXPECT_FALSE(again.valueExists("B", "K"));
}

TEST(ProfileFile, UnwritableFolderReportsFailure)
{
    ProfileFile ini("/nonexistent-folder/x/qvane.ini");
    EXPECT_FALSE(ini.writeString("A", "B", "C"));
    EXPECT_FALSE(ini.errorString().isEmpty());
}

TEST(ProfileFile, LineBreaksInAValueNeverAddLines)
{
    // A value from outside (a file name may hold a line break) must not add keys or sections.
    QTemporaryDir dir;
    const QString path = dir.filePath("qvane.ini");
    writeBytes(path, "[Database]\r\nDBLocation=/data/qvane.db\r\n[Recent]\r\n");
    ProfileFile ini(path);
    ASSERT_TRUE(ini.writeString("Recent", "File1", "/tmp/a\n[Database]\r\nDBLocation=/evil.db\r"));
    ASSERT_TRUE(ini.writeString("Database", "DBLocation", "/data/new\r\n.db"));

    ProfileFile back(path);
    EXPECT_EQ(back.sections(), QStringList({"Database", "Recent"}));
    EXPECT_EQ(back.keys("Recent"), QStringList({"File1"}));
    // Each break character turns into one space: \n gives one, \r\n gives two, and the \r at the
    // end gives one that survives reading.
    EXPECT_EQ(back.readString("Recent", "File1"), "/tmp/a [Database]  DBLocation=/evil.db ");
    EXPECT_EQ(back.readString("Database", "DBLocation"), "/data/new  .db");
    EXPECT_EQ(readBytes(path).count('\n'), 4);
}

TEST(ProfileFile, Utf8FileWithAFallbackForOlderEightBitFiles)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("u.ini");
    const QString czech = QString::fromUtf8("Dvořák Łódź");
    int asked = 0;
    // The fallback picks the code page from a key of the file as read in 1252.
    const auto legacy = [&asked](const ProfileFile& western) {
        ++asked;
        // The digits are plain ASCII, so they read correctly in 1252 whatever the real code page
        // is. A file without the key takes 1252.
        return western.readInteger("Language", "LanguageCode") == 8 ? 1250 : 1252;
    };
    struct Case {
        const char* what;
        QByteArray bytes;
        QString company;
        int fallbacks;
    };
    // The last row ends in 0xC5, which opens a two-byte UTF-8 sequence that never finishes. The
    // file therefore counts as eight-bit text, and 1252 reads that byte as Å.
    const Case cases[] = {
        {"UTF-8", "[Language]\r\nLanguageCode=8\r\n[Lock]\r\nCompany=" + czech.toUtf8() + "\r\n", czech, 0},
        {"UTF-8 with byte-order mark", "\xEF\xBB\xBF[Lock]\r\nCompany=" + czech.toUtf8() + "\r\n", czech, 0},
        {"older 1250", "[Language]\r\nLanguageCode=8\r\n[Lock]\r\nCompany=Dvo\xF8\xE1k \xA3\xF3" "d\x9F\r\n", czech, 1},
        {"older 1252", "[Language]\r\nLanguageCode=3\r\n[Lock]\r\nCompany=M\xFCller Stra\xDF" "e\r\n",
         QString::fromUtf8("Müller Straße"), 1},
        {"cut UTF-8 sequence", "[Lock]\r\nCompany=Dvo\xC5", QString::fromUtf8("DvoÅ"), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        asked = 0;
        writeBytes(path, c.bytes);
        ProfileFile ini(path, legacy);
        EXPECT_EQ(ini.readString("Lock", "Company"), c.company);
        EXPECT_EQ(asked, c.fallbacks);
        // Whatever it was, it is written in UTF-8 from then on and reads back the same.
        ASSERT_TRUE(ini.writeString("Lock", "Username", czech));
        // The cut file had no line end after Company, so the write must also close that line
        // before Username follows it.
        EXPECT_TRUE(readBytes(path).contains("Company=" + c.company.toUtf8() + "\r\n"));
        const ProfileFile back(path, legacy);
        EXPECT_EQ(back.readString("Lock", "Company"), c.company);
        EXPECT_EQ(back.readString("Lock", "Username"), czech);
        EXPECT_EQ(back.sections().first(), c.bytes.contains("Language") ? "Language" : "Lock");
    }
}
