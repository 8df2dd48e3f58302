/*
 * Checks the container that recordings are stored in: text goes into a password-protected zip
 * archive with one named entry, and comes back from it. Saving over an existing recording first
 * keeps the old archive as a ".bak" beside it, and several tests pin down where that copy may be
 * written and who may read it. Loading falls back to the raw bytes when the archive cannot be
 * opened with the expected password and entry name. Failures return false and are announced
 * through messages, which a test must expect before the call that shows them.
 */
#include "logger/RecordingContainer.h"

#include "platform/zip/ZipContainer.h"
#include "tests/support/OtherUser.h"
#include "tests/support/PlantedNames.h"
#include "tests/support/TestContext.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

const QByteArray kText = "Version 1.10.00\r\n[Varilog Setup]\r\nUnitID=ABC\r\n";

} // namespace

TEST(RecordingContainer, SavesAnEncryptedArchiveThatAStandardUnzipReads)
{
    TestContext test;
    const QString path = test.path("site.vld");
    ASSERT_TRUE(RecordingContainer::SaveDataFileBytes(path, kText));
    const QByteArray onDisk = readBytes(path);
    // These four bytes are the signature of a zip local file header, and the search after it shows
    // that no key of the text stands readable on disk.
    EXPECT_TRUE(onDisk.startsWith("PK\x03\x04"));
    EXPECT_EQ(onDisk.indexOf("UnitID"), -1);
    EXPECT_EQ(RecordingContainer::password().size(), 43);

    QByteArray text;
    ASSERT_TRUE(RecordingContainer::LoadDataFileBytes(path, text));
    EXPECT_EQ(text, kText);

    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    // The checks above have already run at this point, so a machine without unzip still covers the
    // save and load.
    if (unzip.isEmpty())
        GTEST_SKIP() << "no unzip program on this machine";
    QProcess process;
    // The -p option writes the entry to standard output and -P passes the password on the command
    // line, so unzip has nothing to ask and its output can be compared byte for byte.
    process.start(unzip, {QStringLiteral("-p"), QStringLiteral("-P"), QString::fromLatin1(RecordingContainer::password()),
                          path, QStringLiteral("data.vld")});
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(process.readAllStandardOutput(), kText);
}

TEST(RecordingContainer, KeepsThePreviousFileAsBak)
{
    TestContext test;
    const QString path = test.path("site.vld");
    const QString backup = test.path("site.bak");
    ASSERT_TRUE(RecordingContainer::SaveDataFileBytes(path, "first\r\n"));
    EXPECT_FALSE(QFile::exists(backup)) << "a new name makes no backup";
    // The archive bytes are kept, not the text, because the backup must be the previous file
    // unchanged and not a newly packed copy of its content.
    const QByteArray firstFile = readBytes(path);

    ASSERT_TRUE(RecordingContainer::SaveDataFileBytes(path, "second\r\n"));
    EXPECT_EQ(readBytes(backup), firstFile);
    ASSERT_TRUE(RecordingContainer::SaveDataFileBytes(path, "third\r\n"));
    QByteArray text;
    ASSERT_TRUE(RecordingContainer::LoadDataFileBytes(backup, text));
    EXPECT_EQ(text, "second\r\n") << "an older .bak is replaced";
    ASSERT_TRUE(RecordingContainer::LoadDataFileBytes(path, text));
    EXPECT_EQ(text, "third\r\n");

    // The last extension is replaced whatever its case. A dot in a folder name is not an
    // extension, so "b.c/site" gains ".bak" at its end.
    EXPECT_EQ(RecordingContainer::backupPath("/a/b/site.VLD"), QStringLiteral("/a/b/site.bak"));
    EXPECT_EQ(RecordingContainer::backupPath("/a/b.c/site"), QStringLiteral("/a/b.c/site.bak"));
}

// A recording name in a shared folder that another user has made a link to one of this user's
// files: the save is refused, and no ".bak" beside the link hands that file's content to the folder.
TEST(RecordingContainer, NoBakIsMadeThroughAnotherUsersLink)
{
    if (!OtherUser::otherUserAvailable())
        GTEST_SKIP() << "needs root to own a link as a second user";
    TestContext test;
    ASSERT_TRUE(QDir().mkpath(test.path("shared")));
    ASSERT_TRUE(QDir().mkpath(test.path("private")));
    const QString own = test.path("private/own.vld");
    ASSERT_TRUE(RecordingContainer::SaveDataFileBytes(own, "private recording\r\n"));
    const QByteArray ownBytes = readBytes(own);
    const QString planted = test.path("shared/site.vld");
    ASSERT_EQ(::symlink(QFile::encodeName(own).constData(), QFile::encodeName(planted).constData()), 0);
    // lchown changes the owner of the link itself, where chown would follow it and change the
    // target. Giving a file to another user needs root, hence the skip at the top.
    ASSERT_EQ(::lchown(QFile::encodeName(planted).constData(), OtherUser::Uid, OtherUser::Gid), 0);

    test.messages.expect(QStringLiteral("An error occurred while saving the File.  Please ensure that:-"));
    EXPECT_FALSE(RecordingContainer::SaveDataFileBytes(planted, kText));
    EXPECT_TRUE(test.messages.allAnswered());
    EXPECT_TRUE(test.messages.last().text.contains("is a link that belongs to another user"))
        << test.messages.last().text.toStdString();
    EXPECT_EQ(readBytes(own), ownBytes);
    // Hidden and system entries are listed too, so that a leftover temporary file or a ".bak"
    // would show up here. The planted link must be the only entry.
    EXPECT_EQ(QDir(test.path("shared")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{"site.vld"});
}

// The copy is as readable as the recording it copies and no more: an older, more readable
// ".bak" does not hand a private recording's content to others.
TEST(RecordingContainer, TheBakIsAsReadableAsTheRecordingItCopies)
{
    TestContext test;
    const QString path = test.path("site.vld");
    const QString backup = test.path("site.bak");
    // With mask 022 an ordinary new file would come out as 0644. The 0600 expected at the end can
    // therefore come neither from the mask nor from the older backup, only from the recording that
    // is copied.
    const mode_t mask = ::umask(022);
    ASSERT_TRUE(RecordingContainer::SaveDataFileBytes(path, "first\r\n"));
    writeBytes(backup, "an older copy");
    ::chmod(QFile::encodeName(backup).constData(), 0644);
    ::chmod(QFile::encodeName(path).constData(), 0600);
    ASSERT_TRUE(RecordingContainer::SaveDataFileBytes(path, "second\r\n"));
    ::umask(mask);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(backup).constData(), &st), 0);
    // st_mode also holds the file type, so only the nine permission bits are compared.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    QByteArray text;
    ASSERT_TRUE(RecordingContainer::LoadDataFileBytes(backup, text));
    EXPECT_EQ(text, "first\r\n");
}

// The ".bak" copy is saved as every shared file is: whatever another user planted at its name is
// left as it is (and the save goes on), this user's own links there are followed.
TEST(RecordingContainer, TheBakNameIsWrittenOnlyWhereASaveMayWrite)
{
    if (!OtherUser::otherUserAvailable())
        GTEST_SKIP() << "needs root to plant names as a second user";
    TestContext test;
    const QString path = test.path("shared/site.vld");
    ASSERT_TRUE(QDir().mkpath(test.path("shared")));
    for (const WriteName kind : AllWriteNames) {
        SCOPED_TRACE(writeNameText(kind));
        // The recording of the previous round is removed so that the next save writes a new name
        // and makes no backup of its own; the name to plant is then still free.
        QFile::remove(path);
        ASSERT_TRUE(RecordingContainer::SaveDataFileBytes(path, "first\r\n"));
        const QByteArray first = readBytes(path);
        // The name comes from backupPath, so the planted entry sits exactly where the next save
        // will want to put its copy.
        PlantedWriteName planted(RecordingContainer::backupPath(path), kind, test.path("planted"));
        ASSERT_TRUE(planted.made());
        bool saved = false;
        // The lambda stores the save's own result in saved, because the return value of runWithin
        // is checked separately.
        EXPECT_TRUE(planted.runWithin([&] { saved = RecordingContainer::SaveDataFileBytes(path, "second\r\n"); }));
        EXPECT_TRUE(saved);
        QByteArray text;
        ASSERT_TRUE(RecordingContainer::LoadDataFileBytes(path, text));
        EXPECT_EQ(text, "second\r\n");
        // For the kinds that may be written, the copy must arrive at the planted name's
        // destination and hold the first archive byte for byte.
        if (isWrittenAt(kind)) {
            EXPECT_EQ(readBytes(planted.destination()), first);
        }
        // The name itself, everything a link there leads to and the folder, as they were planted.
        EXPECT_EQ(planted.changes().toStdString(), "");
    }
}

TEST(RecordingContainer, AFailedWriteSaysSoAndReportsFalse)
{
    TestContext test;
    // An ordinary file stands where the path needs a folder, so creating anything below it fails
    // for root as well. Permission bits alone would not stop root.
    writeBytes(test.path("plainfile"), "x");
    test.messages.expect(QStringLiteral("An error occurred while saving the File.  Please ensure that:-"));
    EXPECT_FALSE(RecordingContainer::SaveDataFileBytes(test.path("plainfile/site.vld"), kText));
    EXPECT_TRUE(test.messages.allAnswered());
    EXPECT_EQ(test.messages.last().icon, MsgIcon::Error);
    EXPECT_NE(test.messages.last().text.indexOf(QStringLiteral("\r\rError - ")), -1);
    // The cause names the folder that refused.
    EXPECT_TRUE(test.messages.last().text.contains("Error - Writing in the folder " + QFileInfo(test.path("plainfile")).canonicalFilePath()
                                                       + " failed"))
        << test.messages.last().text.toStdString();
}

TEST(RecordingContainer, ReadsWhatIsNoReadableContainerAsPlainText)
{
    TestContext test;
    const QString plain = test.path("plain.vld");
    writeBytes(plain, kText);
    QByteArray text;
    ASSERT_TRUE(RecordingContainer::LoadDataFileBytes(plain, text));
    EXPECT_EQ(text, kText);

    // Another password or another entry name: the archive bytes themselves come back as text.
    for (const auto& [entry, password] : {std::pair{QStringLiteral("data.vld"), QByteArray("otherpassword")},
                                          std::pair{QStringLiteral("other.vld"), RecordingContainer::password()}}) {
        QByteArray archive;
        ASSERT_EQ(ZipContainer::pack(kText, entry, password, archive), ZipContainer::Status::Ok);
        const QString path = test.path("foreign.vld");
        writeBytes(path, archive);
        ASSERT_TRUE(RecordingContainer::LoadDataFileBytes(path, text));
        EXPECT_NE(text, kText);
        EXPECT_EQ(text.indexOf("UnitID="), -1);
    }

    test.messages.expect(QStringLiteral("An error occurred while opening the File.  Please ensure that:-"));
    EXPECT_FALSE(RecordingContainer::LoadDataFileBytes(test.path("missing.vld"), text));
    EXPECT_TRUE(test.messages.allAnswered());
}

TEST(RecordingContainer, RefusesAHugeFileBeforeReadingIt)
{
    TestContext test;
    QFile huge(test.path("huge.vld"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(RecordingContainer::MaxFileSize + 1));  // sparse: costs no disk
    huge.close();
    test.messages.expect(QStringLiteral("This file is too large to be a recording and was not opened."));
    QByteArray text;
    // Starting from None proves that the load itself sets the reason. The text must stay empty as
    // well, so nothing of the file reaches the caller.
    RecordingContainer::LoadFailure why = RecordingContainer::LoadFailure::None;
    EXPECT_FALSE(RecordingContainer::LoadDataFileBytes(test.path("huge.vld"), text, &why));
    EXPECT_EQ(why, RecordingContainer::LoadFailure::TooLarge);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_TRUE(test.messages.allAnswered());
}

TEST(RecordingContainer, LineListsPassThroughTheCodePage)
{
    TestContext test;
    const QStringList lines = {QStringLiteral("Name=Café Müller"), QString(), QStringLiteral("€ 5")};
    ASSERT_TRUE(RecordingContainer::SaveDataFileStrings(test.path("lines.vld"), lines));
    QByteArray text;
    ASSERT_TRUE(RecordingContainer::LoadDataFileBytes(test.path("lines.vld"), text));
    // In code page 1252 é is E9, ü is FC and the euro sign is 80, one byte each. Each line gets
    // its own CR LF, the empty one included, and the final CR LF adds no further line when the
    // list is read back.
    EXPECT_EQ(text, QByteArray("Name=Caf\xe9 M\xfcller\r\n\r\n\x80 5\r\n"));
    QStringList back;
    ASSERT_TRUE(RecordingContainer::LoadDataFileStrings(test.path("lines.vld"), back));
    EXPECT_EQ(back, lines);
}

TEST(RecordingContainer, SplitsLinesAtAnyLineEnd)
{
    const QByteArray text = "a\r\nb\rc\nd\r\n\r\ne";
    // QByteArrayView owns no bytes, so text is a named variable that outlives the list. CR LF
    // counts as one break, which is why "d\r\n\r\ne" gives a single empty line between d and e.
    const QList<QByteArrayView> lines = RecordingContainer::splitLines(text);
    const QList<QByteArrayView> expected = {"a", "b", "c", "d", "", "e"};
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(RecordingContainer::splitLines(QByteArray()).isEmpty());
    EXPECT_EQ(RecordingContainer::splitLines("x\r\n").size(), 1);
}
