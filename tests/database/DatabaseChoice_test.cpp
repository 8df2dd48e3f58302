/*
 * Checks how a database is created, chosen, searched for and archived by running the real calls on
 * files in the test context's folder and then looking at what is left on disk. A test writes its
 * database and lock files and queues the messages it expects, with their answers, before making
 * the call that shows them. Afterwards it compares the result code, raw file bytes, lock files,
 * DBLocation and the location saved in the settings. Choices and archiving share ctx.database, so
 * a list or lock left by one step is what the next step meets.
 */
#include "database/DatabaseChoice.h"

#include "database/DatabaseState.h"
#include "database/DatabaseView.h"
#include "database/FileLock.h"
#include "common/SettingsFile.h"
#include "tests/support/ReadOnlyForSaver.h"
#include "tests/support/TestContext.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// A day count whose fraction is the time of day, so .5 is noon. SetUp sets the clock to it, which
// lets due dates be checked as exact offsets: Now - 10 is 45990.5.
constexpr double Now = 46000.5;

// Another user's lock, with the signature that makes it count as one. The expected messages quote
// its Username, so the name here and in those texts must change together.
const QByteArray ForeignLock = "[Lock]\r\nSignature=Quorvane Database Lock\r\nUsername=Sam Other\r\nLockID=4242\r\n";

class DatabaseChoiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ctx.clock.setNow(Now);
        // With no database named at the start, a location seen later was put there by the test or
        // by the call it makes.
        ctx.context.DBLocation.clear();
        ctx.settings.Username = QStringLiteral("Pat");
    }
    // Runs while ctx still exists, so a lock that a test ends with is given back before the
    // context and its folder go.
    void TearDown() override { ctx.database.releaseDatabaseLock(true); }
    QString savedLocation() const
    {
        // Reads the ini file afresh instead of asking ctx, so a location changed in memory but not
        // written shows up as a difference.
        return SettingsFile(ctx.context.UserDir + QStringLiteral("qvane.ini")).readString("Database", "DBLocation");
    }
    void writeDatabase(const QString& path, const QList<TDBRec>& records)
    {
        QString error;
        // A failed ASSERT returns from this helper only. The calling test is marked as failed but
        // carries on, without the file it wanted.
        ASSERT_TRUE(DBFile::writeFile(path, records, error)) << error.toStdString();
    }
    static TDBRec rec(const char* serial, const char* name)
    {
        TDBRec r;
        // Nine fixed characters and a five-digit serial make a 14-character unit ID, with the
        // serial at index 9. Records given the same serial belong to the same logger, which the
        // archive tests depend on.
        r.UnitID = QStringLiteral("XT9A00050") + QLatin1String(serial);
        r.Status = QStringLiteral("In");
        r.CustomerName = QString::fromLatin1(name);
        return r;
    }

    TestContext ctx;
};

TEST_F(DatabaseChoiceTest, NewDatabaseGetsTheDbExtensionAndLoadsEmptyWithItsLock)
{
    TDatabaseChoice choice(ctx.database);
    // createDatabase changes the name it is given to the one it used, so the test needs a variable
    // here and finds t.DB turned into t.db.
    QString name = ctx.path(QStringLiteral("t.DB"));
    ASSERT_EQ(choice.createDatabase(name, false), TDatabaseChoice::Result::Done);
    EXPECT_EQ(name, ctx.path(QStringLiteral("t.db")));
    // 678 bytes is one record. A new database holds a placeholder, because a file of zero bytes
    // does not count as valid; reading drops the placeholder, which is why the list is empty.
    EXPECT_EQ(QFileInfo(name).size(), 678);
    EXPECT_TRUE(ctx.database.DatabaseList.isEmpty());
    EXPECT_TRUE(QFile::exists(ctx.path(QStringLiteral("t.lck"))));
    EXPECT_TRUE(OwnsLock(ctx.path(QStringLiteral("t.lck"))));
    EXPECT_EQ(ctx.context.DBLocation, name);
    EXPECT_EQ(savedLocation(), name);

    // A missing extension is added (plain to plain.db), another one is replaced (x.txt to x.db)
    // and .db is kept. The expected name is cut at the first dot, so this loop suits names with at
    // most one dot.
    for (const char* given : {"plain", "x.txt", "y.db"}) {
        const QString expected = QString::fromLatin1(given).endsWith(".db") ? QString::fromLatin1(given)
                                 : QString::fromLatin1(given).section('.', 0, 0) + ".db";
        EXPECT_EQ(WithDatabaseExtension(QString::fromLatin1(given)), expected) << given;
    }
}

TEST_F(DatabaseChoiceTest, ReplacingAnExistingFileAsksAndNoKeepsIt)
{
    const QString path = ctx.path(QStringLiteral("old.db"));
    writeDatabase(path, {rec("12345", "Keep")});
    const QByteArray before = readBytes(path);
    TDatabaseChoice choice(ctx.database);
    QString name = path;
    // The texts are fragments, the first starting with a space because the file name comes before
    // it. They are queued in the order shown: the question, then the notice that follows the No.
    ctx.messages.expect(" already exists.  Do you want to replace it?", MsgResult::No)
        .expect("Aborting creation of Sample Database.");
    EXPECT_EQ(choice.createDatabase(name, true), TDatabaseChoice::Result::Refused);
    EXPECT_EQ(readBytes(path), before);
    EXPECT_FALSE(QFile::exists(ctx.path(QStringLiteral("old.lck"))));  // the lock taken to check is given back
}

TEST_F(DatabaseChoiceTest, AFileAnotherUserHoldsIsNeverReplaced)
{
    const QString path = ctx.path(QStringLiteral("shared.db"));
    writeDatabase(path, {rec("12345", "Theirs")});
    writeBytes(ctx.path(QStringLiteral("shared.lck")), ForeignLock);
    const QByteArray before = readBytes(path);
    TDatabaseChoice choice(ctx.database);
    QString name = path;
    // The refusal is the one message queued: another user's lock ends the attempt before there is
    // a question about replacing.
    ctx.messages.expect("This database is in use by Sam Other.  It has not been replaced.");
    EXPECT_EQ(choice.createDatabase(name, false), TDatabaseChoice::Result::Refused);
    EXPECT_EQ(readBytes(path), before);
    EXPECT_EQ(readBytes(ctx.path(QStringLiteral("shared.lck"))), ForeignLock);
}

// A lock file without the signature is nobody's lock: the refusal says it is damaged, never that
// another user has the database.
TEST_F(DatabaseChoiceTest, ADamagedLockFileIsToldAsSuchNotAsAnotherUser)
{
    const QString path = ctx.path(QStringLiteral("shared.db"));
    writeDatabase(path, {rec("12345", "Theirs")});
    writeBytes(ctx.path(QStringLiteral("shared.lck")), "not a lock file");
    const QByteArray before = readBytes(path);
    TDatabaseChoice choice(ctx.database);
    QString name = path;
    ctx.messages.expect("The database lockfile appears to be corrupted.  Please use Tools->Options->Database");
    EXPECT_EQ(choice.createDatabase(name, false), TDatabaseChoice::Result::Refused);
    EXPECT_TRUE(ctx.messages.allAnswered());
    // One message in all, so the damaged lock is not followed by a second text or a question.
    EXPECT_EQ(ctx.messages.shown().size(), 1u);
    EXPECT_EQ(readBytes(path), before);
    EXPECT_EQ(readBytes(ctx.path(QStringLiteral("shared.lck"))), "not a lock file");
}

TEST_F(DatabaseChoiceTest, SampleDatabaseHasThreeOutTwoOverdue)
{
    TDatabaseChoice choice(ctx.database);
    QString name = ctx.path(QStringLiteral("Sample.db"));
    ASSERT_EQ(choice.createDatabase(name, true), TDatabaseChoice::Result::Done);
    ASSERT_EQ(ctx.database.DatabaseList.size(), 10);
    TDBWindowModel model;
    // The sample's dates are counted from the clock, so the grids must be given the same Now. A
    // later time could make the third Out record overdue as well.
    model.RefreshGrids(ctx.database.DatabaseList, Now);
    EXPECT_EQ(model.Logger.recordCount(), 10);
    EXPECT_EQ(model.Out.recordCount(), 3);
    EXPECT_EQ(model.In.recordCount(), 7);
    EXPECT_EQ(std::count(model.Out.Overdue.begin(), model.Out.Overdue.end(), true), 2);
    // The overdue ones are due 10 and 53 days ago.
    EXPECT_DOUBLE_EQ(ctx.database.DatabaseList[1].DueDate, Now - 10);
    EXPECT_DOUBLE_EQ(ctx.database.DatabaseList[8].DueDate, Now - 53);
    EXPECT_EQ(TDBRec::GetSerialNo(ctx.database.DatabaseList[6]), QStringLiteral("40187"));
    for (const TDBRec& r : ctx.database.DatabaseList) {
        EXPECT_EQ(r.UnitID.size(), 14);
        EXPECT_NE(TDBRec::GetLoggerType(r), 5) << r.UnitID.toStdString();
        EXPECT_EQ(r.CustomerRefNo.size(), 6);
        // Zero stands for no date, so no sample record comes with a reminder.
        EXPECT_EQ(r.ReminderDate, 0);
    }
}

// A sample database over a file this user may read but not replace: the refusal is told, and the
// list, its read-only state after a failed load, the location and the settings stay the old
// database's, whose lock is held again; the file chosen is as it was.
TEST_F(DatabaseChoiceTest, ARefusedSampleDatabaseLeavesTheOldDatabaseAsItsFileIs)
{
    for (const bool oldReadWhole : {true, false}) {
        SCOPED_TRACE(oldReadWhole ? "old database read whole" : "old database not read whole");
        // Both passes use one fixture, so the lock and list left by the first have to go before
        // the second writes old.db again.
        ctx.database.releaseDatabaseLock(true);
        ctx.database.DatabaseList.clear();
        const QString old = ctx.path(QStringLiteral("old.db"));
        writeDatabase(old, {rec("12345", "A"), rec("54321", "B")});
        if (!oldReadWhole) {
            // One stray byte makes the file 2 * 678 + 1 = 1357 bytes: both records load, yet the
            // load counts as failed. f closes at the end of this block, which puts the byte on
            // disk before LoadDatabase reads the file.
            QFile f(old);
            ASSERT_TRUE(f.open(QIODevice::Append));
            f.write("x");
            ctx.messages.expect("Error reading Database.");
        }
        ctx.context.DBLocation = old;
        ctx.database.LoadDatabase();
        ASSERT_EQ(ctx.database.DatabaseLoadFailed, !oldReadWhole);
        const QList<TDBRec> before = ctx.database.DatabaseList;
        const QString settingsBefore = savedLocation();
        const QString chosen = ctx.path(QStringLiteral("Sample.db"));
        writeDatabase(chosen, {rec("99999", "Kept")});
        const QByteArray chosenBytes = readBytes(chosen);
        {
            // choice and readOnly end with this block, so the checks after it see what remains
            // once the choice is over.
            TDatabaseChoice choice(ctx.database);
            ReadOnlyForSaver readOnly(chosen, ctx.root.path());
            // If the file could still be replaced, the pass would not reach the failure it is
            // about, so it stops here.
            ASSERT_TRUE(readOnly.refused());
            ctx.messages.expect(" already exists.  Do you want to replace it?", MsgResult::Yes)
                .expect("The file " + chosen + " is read only for this user.");
            QString name = chosen;
            EXPECT_EQ(choice.createDatabase(name, true), TDatabaseChoice::Result::Refused);
            EXPECT_TRUE(ctx.messages.last().text.contains("Error saving Database.")) << ctx.messages.last().text.toStdString();
        }
        EXPECT_TRUE(ctx.messages.allAnswered());
        EXPECT_EQ(readBytes(chosen), chosenBytes);
        EXPECT_EQ(ctx.context.DBLocation, old);
        EXPECT_EQ(savedLocation(), settingsBefore);
        // On the second pass the flag has to stay true; clearing it would pass off a partly read
        // database as a whole one.
        EXPECT_EQ(ctx.database.DatabaseLoadFailed, !oldReadWhole);
        ASSERT_EQ(ctx.database.DatabaseList.size(), before.size());
        for (int i = 0; i < before.size(); ++i)
            EXPECT_EQ(ctx.database.DatabaseList[i].CustomerName, before[i].CustomerName);
        EXPECT_TRUE(OwnsLock(ctx.path(QStringLiteral("old.lck"))));
        // Checked together with the old lock: holding both, or neither, would mean the switch was
        // only half undone.
        EXPECT_FALSE(QFile::exists(ctx.path(QStringLiteral("Sample.lck"))));
        ::chmod(QFile::encodeName(chosen).constData(), 0644);
    }
}

TEST_F(DatabaseChoiceTest, ExistingDatabaseMustReadAsRecords)
{
    TDatabaseChoice choice(ctx.database);
    // An empty path gives Nothing and no message, while a path to a missing file is refused with
    // one.
    EXPECT_EQ(choice.useExisting(QString()), TDatabaseChoice::Result::Nothing);
    ctx.messages.expect(" does not exist.  Please make another choice.");
    EXPECT_EQ(choice.useExisting(ctx.path(QStringLiteral("none.db"))), TDatabaseChoice::Result::Refused);

    const QString bad = ctx.path(QStringLiteral("bad.db"));
    writeDatabase(bad, {rec("12345", "A")});
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("x");
    // Closing flushes the extra byte. Until then the file could still measure 678 bytes and pass
    // as valid.
    f.close();
    ASSERT_EQ(QFileInfo(bad).size(), 679);
    // Set beforehand so that the clearing can be seen: after an invalid file DBLocation is empty,
    // not back at its former value.
    ctx.context.DBLocation = ctx.path(QStringLiteral("whatever.db"));
    ctx.messages.expect(" is not a valid database.\r\nPlease make another choice.\r\n");
    EXPECT_EQ(choice.useExisting(bad), TDatabaseChoice::Result::Refused);
    EXPECT_TRUE(ctx.context.DBLocation.isEmpty());

    // The same choice object still works after two refusals, and the .dba name is saved as given.
    const QString good = ctx.path(QStringLiteral("good.dba"));
    writeDatabase(good, {rec("12345", "A"), rec("54321", "B")});
    EXPECT_EQ(choice.useExisting(good), TDatabaseChoice::Result::Done);
    EXPECT_EQ(ctx.database.DatabaseList.size(), 2);
    EXPECT_EQ(savedLocation(), good);
}

TEST_F(DatabaseChoiceTest, TheOldLockIsKeptUntilAnotherDatabaseIsChosen)
{
    const QString old = ctx.path(QStringLiteral("old.db"));
    writeDatabase(old, {rec("12345", "A")});
    ctx.context.DBLocation = old;
    // LoadDatabase locks the file that DBLocation names, so the location has to be set first.
    ctx.database.LoadDatabase();
    const QString oldLock = ctx.path(QStringLiteral("old.lck"));
    ASSERT_TRUE(OwnsLock(oldLock));

    TDatabaseChoice choice(ctx.database);
    // A refused choice keeps it.
    ctx.messages.expect("does not exist");
    choice.useExisting(ctx.path(QStringLiteral("none.db")));
    EXPECT_TRUE(OwnsLock(oldLock));
    QString name = ctx.path(QStringLiteral("new.db"));
    ASSERT_EQ(choice.createDatabase(name, false), TDatabaseChoice::Result::Done);
    // The old lock file must be gone, not just disowned, or old.db would still look taken to other
    // users.
    EXPECT_FALSE(QFile::exists(oldLock));
    EXPECT_TRUE(OwnsLock(ctx.path(QStringLiteral("new.lck"))));
}

TEST_F(DatabaseChoiceTest, CancelFallsBackToQvaneDbInTheDocumentsFolder)
{
    {
        // Without a qvane.db, cancel sets the location but creates no file.
        TDatabaseChoice choice(ctx.database);
        choice.cancel();
        EXPECT_EQ(ctx.context.DBLocation, ctx.context.DocsDir + QStringLiteral("qvane.db"));
        EXPECT_FALSE(QFile::exists(ctx.context.DBLocation));
    }
    writeDatabase(ctx.context.DocsDir + QStringLiteral("qvane.db"), {rec("12345", "A")});
    // Cleared again so that the second cancel starts with no database named, this time with a file
    // to find. It then loads that file and saves its location.
    ctx.context.DBLocation.clear();
    TDatabaseChoice choice(ctx.database);
    ctx.messages.expect("A file named qvane.db has been found in the Quorvane directory.");
    choice.cancel();
    EXPECT_EQ(ctx.database.DatabaseList.size(), 1);
    EXPECT_EQ(savedLocation(), ctx.context.DBLocation);
}

TEST_F(DatabaseChoiceTest, ChangeDatabaseCancelledReloadsTheDatabaseBeforeAnythingIsAdded)
{
    // Change at start-up: the database is named but not loaded yet.
    const QString path = ctx.path(QStringLiteral("main.db"));
    writeDatabase(path, {rec("12345", "A"), rec("54321", "B")});
    ctx.context.DBLocation = path;
    ctx.database.ChangeDatabase();  // the default host runs no wizard: as if cancelled
    EXPECT_EQ(ctx.database.DatabaseList.size(), 2);
    EXPECT_TRUE(OwnsLock(ctx.path(QStringLiteral("main.lck"))));
    TDBLoggerData logger;
    logger.UnitID = QStringLiteral("XT9A0005099999");
    logger.Status = QStringLiteral("Out");
    ctx.database.AddLoggerToDatabase(logger);
    QList<TDBRec> onDisk;
    DBFile::readFile(path, onDisk);
    // Two old records and the new one. Had the add worked on a list that was still empty, the old
    // ones would be missing here.
    EXPECT_EQ(onDisk.size(), 3);
}

// ---- Search --------------------------------------------------------------------------------------

class DatabaseSearchTest : public DatabaseChoiceTest {};

TEST_F(DatabaseSearchTest, FindsValidFilesToSeventeenLevelsSkippingWhatItMustNotOpen)
{
    const QString start = ctx.path(QStringLiteral("search"));
    QString deep = start;
    // The start folder is itself the first level, so l16 is the seventeenth and its found.db
    // counts, while l17 is the eighteenth and toodeep.db must stay out of the result.
    for (int level = 1; level <= 17; ++level) {
        deep += QStringLiteral("/l%1").arg(level);
        QDir().mkpath(deep);
        if (level == 16)
            writeDatabase(deep + QStringLiteral("/found.db"), {rec("12345", "A")});
        if (level == 17)
            writeDatabase(deep + QStringLiteral("/toodeep.db"), {rec("12345", "A")});
    }
    writeDatabase(start + QStringLiteral("/b.dba"), {rec("12345", "A")});
    writeDatabase(start + QStringLiteral("/a.db"), {rec("12345", "A")});
    writeDatabase(start + QStringLiteral("/c.DB"), {rec("12345", "A")});
    // Neither name nor size is enough alone: short.db has the extension but less than one record,
    // and notes.txt has the size of one record but the wrong extension.
    writeBytes(start + QStringLiteral("/short.db"), QByteArray(100, 'x'));
    writeBytes(start + QStringLiteral("/notes.txt"), QByteArray(678, 'x'));
    // Opening a named pipe to read blocks until something writes to it, so a search that opened
    // this one would hang.
    ASSERT_EQ(mkfifo((start + QStringLiteral("/pipe.db")).toLocal8Bit().constData(), 0600), 0);
    // Following this link would lead back to the start folder again and again, and following the
    // next would list a.db twice.
    ASSERT_TRUE(QFile::link(start, start + QStringLiteral("/loop")));
    ASSERT_TRUE(QFile::link(start + QStringLiteral("/a.db"), start + QStringLiteral("/linked.db")));
    const QString locked = start + QStringLiteral("/locked");
    QDir().mkpath(locked);
    writeDatabase(locked + QStringLiteral("/hidden.db"), {rec("12345", "A")});
    // Access is removed only after hidden.db is in place, and is given back right after the search
    // so that the folder can be cleaned up.
    QFile::setPermissions(locked, QFileDevice::Permissions());

    QStringList shown;
    DatabaseSearch search;
    search.showFolder = [&](const QString& folder) { shown << folder; };
    const QStringList found = search.run(start);
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QStringList expected{start + "/a.db", start + "/b.dba", start + "/c.DB",
                         start + "/l1/l2/l3/l4/l5/l6/l7/l8/l9/l10/l11/l12/l13/l14/l15/l16/found.db"};
    // Read by root, the locked folder is readable after all.
    if (found.contains(locked + "/hidden.db"))
        expected << locked + "/hidden.db";
    // The comparison includes the order, so the search has to return its paths sorted.
    expected.sort();
    EXPECT_EQ(found, expected);
    EXPECT_FALSE(shown.filter(QStringLiteral("/loop")).size() > 0);
}

TEST_F(DatabaseSearchTest, StopEndsTheSearch)
{
    const QString start = ctx.path(QStringLiteral("stop"));
    QDir().mkpath(start + QStringLiteral("/a/b"));
    writeDatabase(start + QStringLiteral("/a/b/x.db"), {rec("12345", "A")});
    int folders = 0;
    DatabaseSearch search;
    search.showFolder = [&](const QString&) { ++folders; };
    // Showing the start folder raises folders to 1 and running then returns false, so the search
    // ends before it gets down to a/b/x.db.
    search.running = [&] { return folders < 1; };
    EXPECT_TRUE(search.run(start).isEmpty());
    EXPECT_EQ(folders, 1);
}

// ---- Archive -------------------------------------------------------------------------------------

TEST_F(DatabaseChoiceTest, ArchiveCopiesThenKeepsEachLoggersLatestRecord)
{
    const QString path = ctx.path(QStringLiteral("work.db"));
    // Records are stored newest first, so the first one met for a serial is the one to keep: of
    // 11111 at positions 0, 2 and 3, position 0 stays, and four records become two.
    writeDatabase(path, {rec("11111", "A newest"), rec("22222", "B only"), rec("11111", "A older"), rec("11111", "A oldest")});
    const QByteArray before = readBytes(path);
    ctx.context.DBLocation = path;
    ctx.database.LoadDatabase();
    const QString archive = ctx.path(QStringLiteral("Archive_01_01_2026.dba"));
    writeBytes(archive, "an older archive");
    ASSERT_EQ(ArchiveDatabase(ctx.database, path, archive), ArchiveResult::Done);
    // The archive has all four records because the copy is made before the database is pruned. The
    // older archive of that name is overwritten.
    EXPECT_EQ(readBytes(archive), before);
    QList<TDBRec> kept;
    DBFile::readFile(path, kept);
    ASSERT_EQ(kept.size(), 2);
    EXPECT_EQ(kept[0].CustomerName, QStringLiteral("A newest"));
    EXPECT_EQ(kept[1].CustomerName, QStringLiteral("B only"));
    EXPECT_EQ(ctx.database.DatabaseList.size(), 2);

    // Archiving again changes nothing in the database; the archive is then identical to it.
    const QByteArray pruned = readBytes(path);
    ASSERT_EQ(ArchiveDatabase(ctx.database, path, archive), ArchiveResult::Done);
    EXPECT_EQ(readBytes(path), pruned);
    EXPECT_EQ(readBytes(archive), pruned);

    EXPECT_EQ(ArchiveDatabase(ctx.database, path, path), ArchiveResult::SameFile);
    // The same file spelled differently, which comparing the two path strings would miss.
    EXPECT_EQ(ArchiveDatabase(ctx.database, path, ctx.path(QStringLiteral("./work.db"))), ArchiveResult::SameFile);
    // When the copy fails the database must stay unpruned, since the records removed would then
    // exist nowhere.
    EXPECT_EQ(ArchiveDatabase(ctx.database, path, ctx.path(QStringLiteral("no/such/dir/a.dba"))),
              ArchiveResult::CopyFailed);
    EXPECT_EQ(readBytes(path), pruned);
    // The whole part of 46023.7 gives the day; the .7 is a time of day and does not reach the
    // name.
    EXPECT_EQ(DefaultArchiveName(46023.7), QStringLiteral("Archive_01_01_2026.dba"));
}

TEST_F(DatabaseChoiceTest, ArchiveOfADatabaseAnotherUserHoldsIsRefused)
{
    const QString path = ctx.path(QStringLiteral("theirs.db"));
    // Two records of one logger give pruning something to remove, so unchanged bytes prove that it
    // did not run.
    writeDatabase(path, {rec("11111", "A"), rec("11111", "B")});
    writeBytes(ctx.path(QStringLiteral("theirs.lck")), ForeignLock);
    ctx.context.DBLocation = path;
    ctx.messages.expect("The database is currently in use by Sam Other", MsgResult::Yes);
    ctx.database.LoadDatabase();
    const QByteArray before = readBytes(path);
    EXPECT_EQ(ArchiveDatabase(ctx.database, path, ctx.path(QStringLiteral("a.dba"))), ArchiveResult::ReadOnly);
    // The refusal comes before the copy, so not even an archive file is left behind.
    EXPECT_FALSE(QFile::exists(ctx.path(QStringLiteral("a.dba"))));
    EXPECT_EQ(readBytes(path), before);
}

} // namespace
