/*
 * Takes, checks and releases the database lock in one process, against real files in a temporary
 * folder. The lock is a small ini file naming its holder and carrying a LockID, and the holder
 * keeps a copy of that number in qvane.ini in its user folder. Ownership rests on the two numbers
 * matching, so the tests steer it by writing either file by hand. A try tells apart a lock newly
 * acquired, already owned, in use and corrupt, and a failure to create one is reported to the user
 * and returned as in use.
 */
#include "database/FileLock.h"

#include "common/SettingsFile.h"
#include "platform/ini/ProfileFile.h"
#include "tests/support/ReadOnlyForSaver.h"
#include "tests/support/TestContext.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Replaces whatever the file held, since WriteOnly truncates. The bytes are on disk when this
// returns because the QFile closes as it leaves scope. A failed ASSERT here leaves this helper but
// not the calling test.
void writeText(const QString& path, const QByteArray& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// Reads the LockID copy from the user's qvane.ini. New identifiers start at 0, so -1 can stand for
// no copy.
int holderCopy(const TestContext& t)
{
    return SettingsFile(t.context.UserDir + "qvane.ini").readInteger("Lock", "LockID", -1);
}

// A complete, valid lock of somebody else. Tests make it foreign or their own by writing a number
// other than 4711, or 4711 itself, to qvane.ini.
const QByteArray OtherHolder = "[Lock]\r\nSignature=Quorvane Database Lock\r\nVersion=130900/26\r\n"
                               "Username=Ann Other\r\nLockID=4711\r\n";

} // namespace

TEST(FileLock, LockFileNameReplacesOrAppendsTheExtension)
{
    // Just the last extension of the file name is replaced, so archive.2020.dba keeps .2020. A dot
    // in a folder name is no extension: /sh.are/database gets .lck appended.
    struct Case {
        const char* db;
        const char* lock;
    } cases[] = {
        {"/share/qvane.db", "/share/qvane.lck"},
        {"/share/archive.2020.dba", "/share/archive.2020.lck"},
        {"/share/database", "/share/database.lck"},
        {"/sh.are/database", "/sh.are/database.lck"},
        {"qvane.db", "qvane.lck"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LockFileName(c.db), c.lock) << c.db;
}

TEST(FileLock, NewLockIDsAreInRangeAndDiffer)
{
    const int a = NewLockID();
    const int b = NewLockID();
    EXPECT_GE(a, 0);
    // The upper bound is one below the largest 32-bit signed integer.
    EXPECT_LE(a, 2147483646);
    EXPECT_NE(a, b);
}

TEST(FileLock, ValidityNeedsTheExactSignatureAndAnIdentifier)
{
    TestContext t;
    const QString lock = t.path("docs/qvane.lck");
    // Section and key names match in any case, but the signature's value must match exactly.
    // LockID must be a whole number from 0 up: 0 passes, while -1, 12ab, 1.5 and a missing key
    // fail.
    struct Case {
        QByteArray text;
        bool valid;
    } cases[] = {
        {OtherHolder, true},
        {"[lock]\r\nsignature=Quorvane Database Lock\r\nlockid=0\r\n", true},
        {"[Lock]\r\nSignature=quorvane database lock\r\nLockID=5\r\n", false},
        {"[Lock]\r\nSignature=Quorvane Database Lock\r\nLockID=-1\r\n", false},
        {"[Lock]\r\nSignature=Quorvane Database Lock\r\n", false},
        {"[Lock]\r\nSignature=Quorvane Database Lock\r\nLockID=12ab\r\n", false},
        {"[Lock]\r\nSignature=Quorvane Database Lock\r\nLockID=1.5\r\n", false},
        {"[Lock]\r\nLockID=5\r\n", false},
        {"\x01\x02garbage\xFF", false},
        {"", false},
    };
    for (const Case& c : cases) {
        writeText(lock, c.text);
        EXPECT_EQ(IsValidLockFile(lock), c.valid) << c.text.constData();
        // A damaged or even empty lock file still blocks: the try says lrCorrupt and does not take
        // the lock over. The bytes are compared after the try, so a rewrite by it would show.
        EXPECT_EQ(TryLockDatabase(lock, "Me"), c.valid ? lrInUse : lrCorrupt) << c.text.constData();
        EXPECT_EQ(readBytes(lock), c.text);  // a lock that is not ours is never touched
    }
    EXPECT_FALSE(IsValidLockFile(t.path("docs/none.lck")));
}

TEST(FileLock, AcquireOwnReleaseCycle)
{
    TestContext t;
    const QString lock = LockFileName(t.context.DBLocation);
    // With no lock file there is nothing to own, and an unforced release answers rrNotOwner. The
    // forced release of a missing file near the end answers rrReleased instead.
    EXPECT_FALSE(OwnsLock(lock));
    EXPECT_EQ(ReleaseLock(lock, false), rrNotOwner);

    ASSERT_EQ(TryLockDatabase(lock, QString::fromUtf8("J\u00f6rg <b>Smith</b>")), lrAcquired);
    const ProfileFile file(lock);
    EXPECT_EQ(file.readString("Lock", "Signature"), "Quorvane Database Lock");
    EXPECT_EQ(file.readString("Lock", "Version"), "130900/26");
    EXPECT_EQ(GetLockUsername(lock), QString::fromUtf8("J\u00f6rg <b>Smith</b>"));
    EXPECT_EQ(file.readInteger("Lock", "LockID", -1), holderCopy(t));
    // In UTF-8 the ö would be the two bytes C3 B6, so finding the single byte F6 proves the
    // encoding. The name must still read back unchanged through GetLockUsername().
    EXPECT_TRUE(readBytes(lock).contains("J\xF6rg"));  // 8-bit text
    EXPECT_TRUE(IsValidLockFile(lock));
    EXPECT_TRUE(OwnsLock(lock));
    // Trying again while holding the lock is harmless and gives lrOwned, so a caller must accept
    // both lrAcquired and lrOwned as having it.
    EXPECT_EQ(TryLockDatabase(lock, "Me"), lrOwned);

    EXPECT_EQ(ReleaseLock(lock, false), rrReleased);
    EXPECT_FALSE(QFile::exists(lock));
    EXPECT_NE(holderCopy(t), -1);  // the stale copy stays; the next lock gets a new identifier
    EXPECT_EQ(ReleaseLock(lock, true), rrReleased);
    EXPECT_TRUE(QDir(t.path("docs")).entryList(QDir::Files).isEmpty());  // no temporary left over
}

TEST(FileLock, AnotherHoldersLockIsReleasedOnlyByForce)
{
    TestContext t;
    const QString lock = LockFileName(t.context.DBLocation);
    writeText(lock, OtherHolder);
    // Only the identifier in our own qvane.ini makes a lock ours.
    SettingsFile(t.context.UserDir + "qvane.ini").writeInteger("Lock", "LockID", 4712);
    EXPECT_FALSE(OwnsLock(lock));
    EXPECT_EQ(TryLockDatabase(lock, "Me"), lrInUse);
    EXPECT_EQ(ReleaseLock(lock, false), rrNotOwner);
    EXPECT_TRUE(QFile::exists(lock));
    // With 4711 on both sides the lock counts as ours, although its username is Ann Other and the
    // try is made as Me. The name plays no part in ownership.
    SettingsFile(t.context.UserDir + "qvane.ini").writeInteger("Lock", "LockID", 4711);
    EXPECT_EQ(TryLockDatabase(lock, "Me"), lrOwned);
    // A copy that is not a number matches no lock, so ownership is lost and just the forced
    // release can still remove the file.
    SettingsFile(t.context.UserDir + "qvane.ini").writeString("Lock", "LockID", "junk");
    EXPECT_FALSE(OwnsLock(lock));
    EXPECT_EQ(ReleaseLock(lock, true), rrReleased);
    EXPECT_FALSE(QFile::exists(lock));
}

TEST(FileLock, FailuresAreReportedAndNeverGiveTheLock)
{
    TestContext t;
    // A lock in a folder that does not exist cannot be made.
    const QString lock = t.path("gone/qvane.lck");
    // The expected message is registered before the call that shows it. The result is the same
    // lrInUse as for a real holder, so the message is what tells the two apart.
    t.messages.expect("Database Lock Error has occured.  Please ensure that the database location is correct.");
    EXPECT_EQ(TryLockDatabase(lock, "Me"), lrInUse);
    EXPECT_TRUE(t.messages.last().text.contains("\n\nDatabase Lock Error"));  // the cause comes first
    EXPECT_FALSE(QFile::exists(lock));

    // A lock that cannot be deleted (here: a folder in its place).
    const QString stuck = t.path("docs/stuck.lck");
    // The folder is given content because an empty one could be removed by a plain directory
    // delete.
    ASSERT_TRUE(QDir().mkpath(stuck + "/inside"));
    EXPECT_EQ(ReleaseLock(stuck, true), rrFailed);

    // Without the holder's copy the lock file is not made at all, so nobody is locked out; the
    // user is told, instead of being left to think somebody else holds the lock.
    QFile::remove(t.context.UserDir + "qvane.ini");
    // A folder named qvane.ini makes storing the identifier fail. Any file of that name has to go
    // first, as mkpath cannot create a folder over it.
    ASSERT_TRUE(QDir().mkpath(t.context.UserDir + "qvane.ini"));
    const QString free = LockFileName(t.context.DBLocation);
    t.messages.expect("Database Lock Error has occured.");
    EXPECT_EQ(TryLockDatabase(free, "Me"), lrInUse);
    ASSERT_TRUE(t.messages.allAnswered());
    EXPECT_TRUE(t.messages.last().text.contains("\n\nDatabase Lock Error"));  // the cause comes first
    EXPECT_FALSE(QFile::exists(free));
}

// A lock the folder refuses is told wholly in the user's language: the folder's sentence and the
// lock error below it, no English sentence among them.
TEST(FileLock, ARefusedLockIsToldInFrenchWithNoEnglishSentence)
{
    TestContext t;
    const QString folder = t.path("shared");
    ASSERT_TRUE(QDir().mkpath(folder));
    // Set before the try, because the message is composed during it. Code 1 gives the French texts
    // expected below.
    t.context.LanguageCode = 1;
    const QString lock = folder + "/qvane.lck";
    const QString expected =
        "Le dossier " + folder
        + QString::fromUtf8(" ne permet pas à cet utilisateur d'y créer ou d'y remplacer des fichiers.\n\n"
                            "Une erreur de verrouillage de la base de données s'est produite.  Veuillez vérifier "
                            "que l'emplacement de la base de données est correct.");
    {
        // The refusal is confirmed before the try; if the folder still accepted files, the lock
        // would simply be acquired and no message would appear. The block limits the refusal to
        // this one call.
        ReadOnlyForSaver refusing(lock, t.root.path(), folder);
        ASSERT_TRUE(refusing.refused());
        t.messages.expect("Le dossier ");
        EXPECT_EQ(TryLockDatabase(lock, "Me"), lrInUse);
    }
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    ASSERT_TRUE(t.messages.allAnswered());
    // Cause and lock error must arrive joined in one message, not as two in a row.
    ASSERT_EQ(t.messages.shown().size(), 1u);
    EXPECT_EQ(t.messages.last().text, expected);
    for (const char* english : {"Database Lock Error", "Please ensure", "does not let this user"})
        EXPECT_FALSE(t.messages.last().text.contains(english)) << english;
    EXPECT_FALSE(QFile::exists(lock));
}
