/*
 * Runs a DatabaseState against files on disk and checks the list in memory, the bytes in the file,
 * the lock beside it and what the user or main window was asked. The fixture takes the database
 * object from a TestContext and gives it a recording host in place of the window. Messages are
 * queued with t.messages.expect before the call that shows them, together with the answer it will
 * get. The lock timer is not waited for: its handler is called directly, once per tick. DBLocation
 * decides which file and lock are used, so tests change it before asking for a path.
 */
#include "database/DatabaseState.h"

#include "logger/Varilogger.h"
#include "common/SettingsFile.h"
#include "platform/files/SharedFile.h"
#include "tests/support/OtherUser.h"
#include "tests/support/ReadOnlyForSaver.h"
#include "tests/support/PlantedNames.h"
#include "tests/support/TestContext.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// Stands in for the main window and records what the database logic asked of it.
class RecordingHost final : public DatabaseHost {
public:
    // Counts the attempt before deciding its outcome, so settingsSaved includes refused saves. The
    // text put in error ends up at the head of the message the database shows.
    bool saveSettings(QString& error) override
    {
        ++settingsSaved;
        if (failSettings)
            error = "settings disk full";
        return !failSettings;
    }
    // The counter tells a switch to false from no call at all, which commandsEnabled cannot do
    // because it starts out false.
    void enableLoggerCommands(bool enabled) override { commandsEnabled = enabled; ++commandSwitches; }
    void refreshDatabaseWindow() override { ++refreshes; }
    void closeDatabaseWindow() override { calls << "close"; }
    void openDatabaseWindowOnHistory() override { calls << "open"; }
    void runDatabaseWizard() override { calls << "wizard"; }
    void terminateProgram() override { calls << "terminate"; }
    bool modalDialogOpen() override { return modal; }

    int settingsSaved = 0;
    bool failSettings = false;
    bool commandsEnabled = false;
    int commandSwitches = 0;
    int refreshes = 0;
    bool modal = false;
    // Holds only close, open, wizard and terminate, in the order they came. Settings saves and
    // refreshes have their own counters, so they do not disturb comparisons of the whole list.
    QStringList calls;
};

// Derives the other fields from the arguments: the due date is seven days after the sent date, and
// the name takes the last two characters of the ID, so XT9A005A912345 belongs to "Customer 45".
// Tests use that name to see that a record was left unchanged.
TDBRec record(const QString& unitID, const QString& status, double sent)
{
    TDBRec r;
    r.UnitID = unitID;
    r.Status = status;
    r.SentDate = sent;
    r.DueDate = sent + 7;
    r.CustomerName = "Customer " + unitID.right(2);
    return r;
}

// Joins the encoded records with no header or separator between them, so the file is nothing but
// records and one extra byte at the end is enough to make it unreadable as a whole.
QByteArray fileOf(const QList<TDBRec>& records)
{
    QByteArray bytes;
    for (const TDBRec& r : records)
        bytes += DBFile::encodeRecord(r);
    return bytes;
}

// A well-formed lock held by somebody else. The signature and a positive LockID make it count as
// held, and the Username is what the in-use question shows.
const QByteArray OtherHolder = "[Lock]\r\nSignature=Quorvane Database Lock\r\nUsername=Ann Other\r\nLockID=4711\r\n";

TDBLoggerData logger(const QString& unitID, const QString& status)
{
    TDBLoggerData d;
    d.UnitID = unitID;
    d.Name = QString(40, 'N');
    for (int i = 0; i < 5; ++i)
        d.Address[i] = QString(60, QChar('1' + i));
    d.PhoneNo = QString(25, '7');
    d.RefNo = QString(30, 'R');
    d.Status = status;
    d.RefDateAndTime = 46000.5;
    d.DueDate = 46010.5;
    d.Notes = QStringList{"first", "second"};
    d.FileName = "/data/files/site.vld";
    return d;
}

class DatabaseStateTest : public ::testing::Test {
protected:
    DatabaseStateTest() { db.setHost(&host); }
    // Both paths are worked out from DBLocation on each call, so they follow a test that moves the
    // database halfway through.
    QString dbPath() const { return t.context.DBLocation; }
    QString lockPath() const { return LockFileName(t.context.DBLocation); }

    TestContext t;
    // Refers to a member of t, so t has to stay declared above it: members are initialised in the
    // order of declaration.
    DatabaseState& db = t.database;
    RecordingHost host;
};

} // namespace

// Load turns the stored words "Fuera" and "Dans" into "Out" and "In", while "out" stays as
// written. A good load also takes the free lock and enables the logger commands.
TEST_F(DatabaseStateTest, LoadNormalisesStatusesConvertsDatesAndTakesTheLock)
{
    // A unit ID that starts with blanks marks a record load leaves out: four go into the file,
    // three come back, and the ones after it move up one index.
    TDBRec dropped = record("    XT9A", "Out", 1);
    writeBytes(dbPath(), fileOf({record("XT9A005A900001", "Fuera", 46000.25), dropped,
                                 record("XT9A005A900002", "Dans", 0), record("XT9A005A900003", "out", 2)}));
    db.LoadDatabase();

    ASSERT_EQ(db.DatabaseList.size(), 3);
    EXPECT_EQ(db.DatabaseList[0].Status, "Out");
    EXPECT_EQ(db.DatabaseList[1].Status, "In");
    EXPECT_EQ(db.DatabaseList[2].Status, "out");
    EXPECT_EQ(db.DatabaseList[0].SentDate, 46000.25);
    EXPECT_EQ(db.DatabaseList[1].SentDate, 0.0);
    // A sent date of 0 stays 0 and its due date stays 0 + 7, so zero dates get no special value on
    // loading.
    EXPECT_EQ(db.DatabaseList[1].DueDate, 7.0);
    EXPECT_FALSE(db.DatabaseReadOnly);
    EXPECT_TRUE(host.commandsEnabled);
    EXPECT_TRUE(OwnsLock(lockPath()));
}

TEST_F(DatabaseStateTest, SaveRoundTripsAndAnEmptyListWritesNothing)
{
    // The statuses are already "Out" and "In". Load therefore has nothing to translate, and the
    // saved bytes can be compared with the original ones exactly.
    const QByteArray original = fileOf({record("XT9A005A900001", "Out", 46000.25),
                                        record("XT9A005A900002", "In", 0)});
    writeBytes(dbPath(), original);
    db.LoadDatabase();
    EXPECT_EQ(db.DatabaseList[0].SentDate, 46000.25);
    ASSERT_TRUE(db.SaveDatabase());
    EXPECT_EQ(readBytes(dbPath()), original);
    EXPECT_EQ(host.settingsSaved, 1);
    EXPECT_EQ(db.DatabaseList[0].SentDate, 46000.25);  // memory keeps in-memory dates

    db.DatabaseList.clear();
    // With an empty list SaveDatabase reports success but touches neither the database file nor
    // the settings, so the settings count stays at 1. Emptying the file on purpose needs
    // SaveEmptyDatabase.
    EXPECT_TRUE(db.SaveDatabase());
    EXPECT_EQ(readBytes(dbPath()), original);
    EXPECT_EQ(host.settingsSaved, 1);

    // An emptied database is saved as one placeholder, which loads as nothing.
    ASSERT_TRUE(db.SaveEmptyDatabase());
    EXPECT_EQ(readBytes(dbPath()), DBFile::encodeRecord(TDBRec::placeholder()));
    EXPECT_TRUE(db.DatabaseList.isEmpty());
    db.LoadDatabase();
    EXPECT_TRUE(db.DatabaseList.isEmpty());
    EXPECT_FALSE(db.DatabaseLoadFailed);
}

// A load that breaks off sets DatabaseLoadFailed, which keeps the database read only even though
// the lock is held. Saving the partly read list would otherwise replace the file and lose whatever
// could not be read.
TEST_F(DatabaseStateTest, AFailedLoadKeepsWhatWasReadAndNeverSavesOverTheFile)
{
    const QByteArray broken = fileOf({record("XT9A005A900001", "Out", 1), record("XT9A005A900002", "In", 2)}) + "z";
    writeBytes(dbPath(), broken);
    // The expected text is matched as a part of the message: here it follows the cause and a blank
    // line, which the next checks look at separately.
    t.messages.expect("Error reading Database.  Please ensure that the database location is correct.");
    db.LoadDatabase();
    EXPECT_TRUE(t.messages.last().text.startsWith("The file ends inside a record.\n\nError reading Database."));
    EXPECT_TRUE(t.messages.last().text.contains("read only until it has been loaded again"));
    EXPECT_EQ(db.DatabaseList.size(), 2);
    EXPECT_TRUE(db.DatabaseLoadFailed);
    EXPECT_TRUE(db.DatabaseReadOnly);
    EXPECT_FALSE(host.commandsEnabled);
    EXPECT_TRUE(QFile::exists(lockPath()));  // the lock is taken as usual

    t.messages.expect("Error saving Database.");
    EXPECT_FALSE(db.SaveDatabase());
    db.LockTimerTimer();  // the lock is not what keeps it read-only: nothing happens
    EXPECT_EQ(readBytes(dbPath()), broken);

    // Mended and loaded again, it is writable.
    writeBytes(dbPath(), broken.left(678));
    // The cut above removes the stray last byte, so the file again ends on a record boundary. A
    // complete load clears the failed state, and saving is allowed once more.
    db.DatabaseList.clear();
    db.LoadDatabase();
    EXPECT_FALSE(db.DatabaseReadOnly);
    EXPECT_TRUE(db.SaveDatabase());
}

// Zero bytes are not an empty database, which would hold one placeholder record. Load reports an
// error and leaves the file at zero bytes.
TEST_F(DatabaseStateTest, AnEmptyFileIsAReadError)
{
    writeBytes(dbPath(), {});
    t.messages.expect("Error reading Database.");
    db.LoadDatabase();
    EXPECT_TRUE(db.DatabaseList.isEmpty());
    EXPECT_EQ(readBytes(dbPath()), QByteArray());
}

TEST_F(DatabaseStateTest, AFolderIsReadAsAnUnreadableFile)
{
    ASSERT_TRUE(QDir().mkpath(t.context.DocsDir + "folder.db"));
    t.context.DBLocation = t.context.DocsDir + "folder.db";
    t.messages.expect("Error reading Database.  Please ensure that the database location is correct.");
    db.LoadDatabase();
    // The cause names the folder, as every other cause of the message names its file.
    EXPECT_EQ(t.messages.last().text.section("\n\n", 0, 0),
              t.context.DocsDir + "folder.db: " + QString::fromLocal8Bit(std::strerror(EISDIR)));
    EXPECT_TRUE(db.DatabaseLoadFailed);
    EXPECT_TRUE(db.DatabaseList.isEmpty());
}

// A missing file stops the load early: the record already in memory stays, no lock file appears
// beside the missing database, and the host gets no command switch in either direction.
TEST_F(DatabaseStateTest, AMissingFileIsReportedAndTheLockLeftAlone)
{
    db.DatabaseList.push_back(record("XT9A005A900001", "Out", 1));
    t.messages.expect("The file currently setup as your database does not exist.  Please use \"Change Database\" "
                         "under the \"Tools\" menu to correct this.");
    db.LoadDatabase();
    EXPECT_EQ(t.messages.last().icon, MsgIcon::Error);
    EXPECT_EQ(db.DatabaseList.size(), 1);
    EXPECT_FALSE(QFile::exists(lockPath()));
    EXPECT_EQ(host.commandSwitches, 0);
}

TEST_F(DatabaseStateTest, FirstStartOffersExistingDatabasesOrRunsTheWizard)
{
    // An empty location means that no database has been chosen yet. With no .db file in the
    // documents folder there is nothing to offer, so the wizard runs without a question.
    t.context.DBLocation.clear();
    db.LoadDatabase();
    EXPECT_EQ(host.calls, QStringList{"wizard"});

    const QString brismere = t.context.DocsDir + "Brismere.db";
    writeBytes(brismere, fileOf({record("XT9A005A900009", "Out", 5)}));
    host.calls.clear();
    // The question names the file without its extension. Answering No leads to the wizard and
    // leaves the location empty.
    t.messages.expect("Would you like to use the existing Brismere database?", MsgResult::No);
    db.LoadDatabase();
    EXPECT_EQ(host.calls, QStringList{"wizard"});
    EXPECT_TRUE(t.context.DBLocation.isEmpty());

    // With qvane.db there, only it is offered.
    const QString qvane = t.context.DocsDir + "qvane.db";
    writeBytes(qvane, fileOf({record("XT9A005A900001", "Out", 5)}));
    host.calls.clear();
    t.messages.expect("Would you like to use the existing Quorvane database?", MsgResult::Yes);
    // Yes stores the location through the host and goes on to load the file in the same call. The
    // count of 1 further down covers the whole test, so the two earlier starts saved no settings.
    db.LoadDatabase();
    EXPECT_EQ(t.messages.last().icon, MsgIcon::Question);
    EXPECT_TRUE(host.calls.isEmpty());
    EXPECT_EQ(t.context.DBLocation, qvane);
    ASSERT_EQ(db.DatabaseList.size(), 1);
    EXPECT_EQ(db.DatabaseList[0].UnitID, "XT9A005A900001");
    EXPECT_EQ(host.settingsSaved, 1);
}

TEST_F(DatabaseStateTest, TheDefaultHostStoresTheDatabaseLocation)
{
    // A null host selects the built-in one, which writes qvane.ini itself. The location is
    // therefore read back from disk and not from a counter.
    db.setHost(nullptr);
    t.context.DBLocation.clear();
    writeBytes(t.context.DocsDir + "qvane.db", fileOf({record("XT9A005A900001", "Out", 5)}));
    t.messages.expect("existing Quorvane database", MsgResult::Yes);
    db.LoadDatabase();
    EXPECT_EQ(SettingsFile(t.context.UserDir + "qvane.ini").readString("Database", "DBLocation"),
              t.context.DocsDir + "qvane.db");
}

// Without the main window, a settings save refused by a fifo at qvane.ini is told as the main
// window tells it: the file and its cause, then the database's own message; the fifo is never opened.
TEST_F(DatabaseStateTest, TheDefaultHostTellsARefusedSettingsSaveWithTheFileAndItsCause)
{
    db.setHost(nullptr);
    db.DatabaseList.push_back(record("XT9A005A900001", "Out", 46000));
    const QString ini = t.context.UserDir + "qvane.ini";
    // The name has to be free before the fifo can be made there. The result is not looked at,
    // because having no file to remove is just as good.
    QFile::remove(ini);
    SpecialName fifo(ini, SpecialKind::Fifo);
    ASSERT_TRUE(fifo.made());
    t.messages.expect("The settings file could not be written.\n" + ini + "\n\n" + SharedFile::notRegularText(ini)
                      + "\n\nError saving Database.");
    // Opening a fifo can block until another process opens the other end, so the save runs under a
    // time limit and a wrong open fails the test instead of hanging it.
    EXPECT_TRUE(fifo.runWithin([&] { EXPECT_FALSE(db.SaveDatabase()); })) << "the save waited on the fifo";
    EXPECT_TRUE(t.messages.allAnswered());
    EXPECT_EQ(t.messages.shown().size(), 1u);
    EXPECT_EQ(fifo.opens(), 0);
}

// Three causes of a failed save in turn: settings refused, folder missing, location empty. Each
// gives a message and a false result, and the record stays in memory so that the user can try
// again.
TEST_F(DatabaseStateTest, SaveFailuresAreReportedAndMemoryKept)
{
    db.DatabaseList.push_back(record("XT9A005A900001", "Out", 46000));
    host.failSettings = true;
    t.messages.expect("settings disk full\n\nError saving Database.  Please ensure that the database location is correct.");
    EXPECT_FALSE(db.SaveDatabase());
    // Settings are saved first, and their failure ends the save, so the database file was never
    // created.
    EXPECT_FALSE(QFile::exists(dbPath()));

    host.failSettings = false;
    t.context.DBLocation = t.path("gone/qvane.db");
    t.messages.expect("Error saving Database.");
    EXPECT_FALSE(db.SaveDatabase());
    EXPECT_EQ(db.DatabaseList[0].SentDate, 46000);

    t.context.DBLocation.clear();
    t.messages.expect("Error saving Database.");
    EXPECT_FALSE(db.SaveDatabase());
}

// Adding a logger puts the new record at index 0, saves the file and refreshes the window. The
// result is 0 when the record was added and -1 when it was refused.
TEST_F(DatabaseStateTest, AddLoggerCutsFieldsAndInsertsAtTheHead)
{
    db.DatabaseList.push_back(record("XT9A005A900001", "Out", 1));
    // The ID has 20 + 3 = 23 characters and a record keeps 22, so the final Z is lost. The 300
    // characters of notes are cut to 255 in the same way.
    TDBLoggerData d = logger(QString("XT9A005A912345ABCDEF") + "XYZ", "Out");
    d.Notes = QStringList{QString(300, 'n')};
    EXPECT_EQ(db.AddLoggerToDatabase(d), 0);
    ASSERT_EQ(db.DatabaseList.size(), 2);
    // This reference is good only until the next add, which inserts at the head and may move the
    // list's elements, so r is not used after the check of the file.
    const TDBRec& r = db.DatabaseList[0];
    EXPECT_EQ(r.UnitID, "XT9A005A912345ABCDEFXY");
    EXPECT_EQ(r.CustomerName, QString(35, 'N'));
    EXPECT_EQ(r.CustomerAddress1, QString(55, '1'));
    EXPECT_EQ(r.CustomerAddress5, QString(55, '5'));
    EXPECT_EQ(r.CustomerPhone, QString(20, '7'));
    EXPECT_EQ(r.CustomerRefNo, QString(26, 'R'));
    EXPECT_EQ(r.Status, "Out");
    EXPECT_EQ(r.SentDate, 46000.5);
    EXPECT_EQ(r.DueDate, 46010.5);
    EXPECT_EQ(r.ReminderDate, 0.0);
    EXPECT_EQ(r.NotesAndFile, QString(255, 'n'));
    EXPECT_EQ(host.refreshes, 1);

    QList<TDBRec> onDisk;
    ASSERT_TRUE(DBFile::readFile(dbPath(), onDisk).ok);
    ASSERT_EQ(onDisk.size(), 2);
    EXPECT_EQ(onDisk[0].UnitID, r.UnitID);

    d = logger("XT9A005A912346", "In");
    EXPECT_EQ(db.AddLoggerToDatabase(d), 0);
    // Each note line is stored with its own line end, the last one included. The data file name is
    // not stored by an add, although logger() supplies one, so splitting the field gives an empty
    // file name.
    EXPECT_EQ(db.DatabaseList[0].NotesAndFile, "first\r\nsecond\r\n");
    QString notes, file;
    SplitNotesAndFile(db.DatabaseList[0].NotesAndFile, notes, file);
    EXPECT_EQ(file, "");

    // From a recording, as Read Logger and Setup Logger pass it.
    TVarilog v;
    v.UnitID = "XT9A005A912348";
    v.SetName("Site");
    v.SetAddress("a1", "a2", "a3", "a4", "a5");
    v.SetPhoneNo("555");
    v.SetRefNo("ref");
    v.Status = "In";
    v.RefDateAndTime = 46001.25;
    v.DueDate = 46002.5;
    v.Notes = QStringList{"n"};
    EXPECT_EQ(db.AddLoggerToDatabase(v), 0);
    const TDBRec& fromRecording = db.DatabaseList[0];
    EXPECT_EQ(fromRecording.UnitID, "XT9A005A912348");
    EXPECT_EQ(fromRecording.CustomerName, "Site");
    EXPECT_EQ(fromRecording.CustomerAddress5, "a5");
    EXPECT_EQ(fromRecording.CustomerPhone, "555");
    EXPECT_EQ(fromRecording.CustomerRefNo, "ref");
    EXPECT_EQ(fromRecording.Status, "In");
    EXPECT_EQ(fromRecording.SentDate, 46001.25);
    EXPECT_EQ(fromRecording.DueDate, 46002.5);
    EXPECT_EQ(fromRecording.NotesAndFile, "n\r\n");

    // An ID starting with blanks is refused, as load would drop such a record. The list stays at
    // four, but the window is refreshed for this call too, which makes four refreshes.
    EXPECT_EQ(db.AddLoggerToDatabase(logger("    05A912347", "In")), -1);
    EXPECT_EQ(db.DatabaseList.size(), 4);
    EXPECT_EQ(host.refreshes, 4);
}

TEST_F(DatabaseStateTest, UpdateChangesOnlyTheNewestMatchingRecordOfTheHolder)
{
    const QString id = "XT9A005A912345";
    // A match needs the same unit ID and a sent date within 0.000001 day, about 0.09 seconds.
    // Record 0 is 0.0000011 off and misses, record 1 is 0.0000009 off and hits, record 2 is exact
    // but comes later, and record 3 has another ID.
    db.DatabaseList = {record(id, "In", 46000.5 + 0.0000011), record(id, "Out", 46000.5 + 0.0000009),
                       record(id, "Out", 46000.5), record("XT9A005A9999", "Out", 46000.5)};
    // Only the lock's holder may update records, so the free lock is taken first. Passing false
    // means that no question would be shown if it were in use.
    db.CheckDatabaseLock(false);
    ASSERT_TRUE(OwnsLock(lockPath()));

    TDBLoggerData rec = logger(id, "ignored");
    db.UpdateDatabaseRecord(rec);
    EXPECT_EQ(db.DatabaseList[0].CustomerName, "Customer 45");  // more than 0.000001 day off: no match
    const TDBRec& hit = db.DatabaseList[1];
    EXPECT_EQ(hit.CustomerName, QString(35, 'N'));
    EXPECT_EQ(hit.CustomerAddress3, QString(55, '3'));
    EXPECT_EQ(hit.CustomerPhone, QString(20, '7'));
    EXPECT_EQ(hit.CustomerRefNo, QString(26, 'R'));
    // Status and sent date keep the record's own values: neither "ignored" nor the slightly
    // different 46000.5 from the logger data is copied. The file name is stored without its
    // folder.
    EXPECT_EQ(hit.Status, "Out");
    EXPECT_EQ(hit.SentDate, 46000.5 + 0.0000009);
    EXPECT_EQ(hit.NotesAndFile, ComposeNotesAndFile("first\r\nsecond\r\n", "site.vld"));
    EXPECT_EQ(db.DatabaseList[2].CustomerName, "Customer 45");  // only the first match
    EXPECT_EQ(host.refreshes, 1);
    QList<TDBRec> onDisk;
    ASSERT_TRUE(DBFile::readFile(dbPath(), onDisk).ok);
    EXPECT_EQ(onDisk[1].CustomerName, QString(35, 'N'));

    // Unit IDs compare case-sensitively; no match changes nothing.
    rec.UnitID = id.toLower();
    rec.Name = "Other";
    db.UpdateDatabaseRecord(rec);
    EXPECT_EQ(host.refreshes, 1);
}

TEST_F(DatabaseStateTest, UpdateWithoutTheLockChangesNothing)
{
    const QString id = "XT9A005A912345";
    writeBytes(dbPath(), fileOf({record(id, "Out", 46000.5)}));
    writeBytes(lockPath(), OtherHolder);
    // Yes means carrying on with a database that can only be viewed, so the load still fills the
    // list and a matching record is there for the update to leave alone.
    t.messages.expect("currently in use by Ann Other", MsgResult::Yes);
    db.LoadDatabase();
    ASSERT_TRUE(db.DatabaseReadOnly);
    const QByteArray before = readBytes(dbPath());
    db.UpdateDatabaseRecord(logger(id, "Out"));
    EXPECT_EQ(db.DatabaseList[0].CustomerName, "Customer 45");
    EXPECT_EQ(readBytes(dbPath()), before);
    EXPECT_EQ(host.refreshes, 0);
}

TEST_F(DatabaseStateTest, InUseQuestionNamesTheHolderAndNoEndsTheProgram)
{
    writeBytes(dbPath(), fileOf({record("XT9A005A900001", "Out", 1)}));
    writeBytes(lockPath(), OtherHolder);
    t.messages.expect("The database is currently in use by Ann Other.  You will only be able to view the "
                      "database and analyse datafiles until the database is free again.  Do you want to continue?",
                      MsgResult::No);
    db.LoadDatabase();
    EXPECT_EQ(t.messages.last().icon, MsgIcon::Warning);
    EXPECT_EQ(t.messages.last().buttons, MsgButtons::YesNo);
    // The host only notes the request to end, so the test can go on and look at the state left
    // behind: read only, with the commands disabled.
    EXPECT_EQ(host.calls, QStringList{"terminate"});
    EXPECT_TRUE(db.DatabaseReadOnly);
    EXPECT_FALSE(host.commandsEnabled);
    // Closing releases without force, which leaves the other user's lock alone.
    EXPECT_EQ(db.releaseDatabaseLock(false), rrNotOwner);
    EXPECT_EQ(readBytes(lockPath()), OtherHolder);

    // A holder without a name is "another user"; asked again without Ask, nothing is shown.
    writeBytes(lockPath(), "[Lock]\r\nSignature=Quorvane Database Lock\r\nLockID=9\r\n");
    t.messages.expect("in use by another user.", MsgResult::Yes);
    // This call asks and gets Yes, and the next one is silent. The list of calls still holds the
    // single terminate from the first answer.
    db.CheckDatabaseLock(true);
    db.CheckDatabaseLock(false);
    EXPECT_EQ(host.calls, QStringList{"terminate"});
}

TEST_F(DatabaseStateTest, CorruptLockIsReportedOnlyWhenAsked)
{
    // A LockID of -1 makes the lock file corrupt. A silent check then leaves DatabaseReadOnly as
    // it was, in either state, and only a check that asks reports the file and makes the database
    // read only.
    writeBytes(lockPath(), "[Lock]\r\nSignature=Quorvane Database Lock\r\nLockID=-1\r\n");
    db.CheckDatabaseLock(false);
    EXPECT_FALSE(db.DatabaseReadOnly);  // unchanged, nothing shown
    EXPECT_TRUE(host.commandsEnabled);

    t.messages.expect("The database lockfile appears to be corrupted.  Please use Tools->Options->Database");
    db.CheckDatabaseLock(true);
    EXPECT_EQ(t.messages.last().icon, MsgIcon::Error);
    EXPECT_TRUE(db.DatabaseReadOnly);
    EXPECT_FALSE(host.commandsEnabled);
    db.CheckDatabaseLock(false);
    EXPECT_TRUE(db.DatabaseReadOnly);  // still as it was
    // The timer retries in vain: the corrupt file blocks until someone removes it.
    db.LockTimerTimer();
    EXPECT_TRUE(host.calls.isEmpty());
}

// Follows one takeover from start to end: the lock is held, then freed, then the tick is put off
// by an open dialog, and at last the lock is taken. The list has to be read again because the
// former holder may have changed the file.
TEST_F(DatabaseStateTest, TimerTakesTheFreedLockReloadsAndOpensTheWindow)
{
    EXPECT_EQ(db.lockTimer().interval(), 10000);
    writeBytes(dbPath(), fileOf({record("XT9A005A900001", "Out", 1)}));
    writeBytes(lockPath(), OtherHolder);
    t.messages.expect("in use by Ann Other", MsgResult::Yes);
    db.LoadDatabase();
    ASSERT_TRUE(db.DatabaseReadOnly);

    db.LockTimerTimer();  // still held
    EXPECT_TRUE(db.DatabaseReadOnly);
    EXPECT_TRUE(host.calls.isEmpty());

    // The holder added a record and released the lock.
    writeBytes(dbPath(), fileOf({record("XT9A005A900002", "In", 2), record("XT9A005A900001", "Out", 1)}));
    QFile::remove(lockPath());
    host.modal = true;
    db.LockTimerTimer();  // a dialog is open: the tick waits for it
    EXPECT_TRUE(db.DatabaseReadOnly);
    host.modal = false;

    t.messages.expect("The database is no longer in use - you now have full access to it.");
    db.LockTimerTimer();
    EXPECT_EQ(t.messages.last().icon, MsgIcon::Information);
    EXPECT_FALSE(db.DatabaseReadOnly);
    EXPECT_TRUE(host.commandsEnabled);
    // The window is closed before the reload and opened after it, so it never shows the old list.
    // The inner parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(host.calls, (QStringList{"close", "open"}));
    ASSERT_EQ(db.DatabaseList.size(), 2);
    EXPECT_EQ(db.DatabaseList[0].UnitID, "XT9A005A900002");
    EXPECT_TRUE(OwnsLock(lockPath()));

    db.LockTimerTimer();  // writable: nothing more
    EXPECT_EQ(host.calls.size(), 2);
}

TEST_F(DatabaseStateTest, ALockThatCannotBeMadeIsReportedOnceByTheRetries)
{
    t.context.DBLocation = t.path("offline/qvane.db");
    // The timer handler does nothing while the database is writable, so the flag is set by hand to
    // make the ticks try for the lock in a folder that does not exist.
    db.DatabaseReadOnly = true;
    t.messages.expect("Database Lock Error has occured.");
    db.LockTimerTimer();
    db.LockTimerTimer();
    db.LockTimerTimer();
    EXPECT_EQ(t.messages.shown().size(), 1u);
    EXPECT_TRUE(db.DatabaseReadOnly);

    // The share is back: the next tick takes the lock.
    ASSERT_TRUE(QDir().mkpath(t.path("offline")));
    t.messages.expect("no longer in use");
    // Taking the lock and loading are separate steps, so two messages come in this order. The
    // missing file does not make the database read only again.
    t.messages.expect("does not exist");  // the reload; this database has no file yet
    db.LockTimerTimer();
    EXPECT_FALSE(db.DatabaseReadOnly);
    EXPECT_TRUE(OwnsLock(lockPath()));
}

// A name that is no regular file at the lock's: the load tells it once and goes on read only
// without the in-use question; the retries, and the lock looked at by a save or by closing, tell
// nothing more until the lock is taken.
TEST_F(DatabaseStateTest, ALockNameThatIsNoRegularFileIsToldOnceAndTheRetriesTellNothing)
{
    writeBytes(dbPath(), fileOf({record("XT9A005A900001", "Out", 46000)}));
    for (const SpecialKind kind : AllSpecialKinds) {
        SCOPED_TRACE(specialKindName(kind));
        // One database object goes through every kind, so messages, list and flag are reset for
        // each round. The count of shown messages then belongs to this kind alone.
        t.messages.clear();
        db.DatabaseList.clear();
        db.DatabaseReadOnly = false;
        SpecialName special(lockPath(), kind);
        ASSERT_TRUE(special.made());
        t.messages.expect(LockErrorText());
        EXPECT_TRUE(special.runWithin([&] {
            db.LoadDatabase();
            db.LockTimerTimer();
            db.LockTimerTimer();
            db.UpdateDatabaseRecord(logger("XT9A005A900001", "In"));
            // Releasing without force must leave a name it does not own where it is, and must do
            // so without opening it.
            EXPECT_EQ(db.releaseDatabaseLock(false), rrNotOwner);
        }));
        EXPECT_EQ(t.messages.shown().size(), 1u);
        EXPECT_TRUE(t.messages.allAnswered());
        EXPECT_TRUE(db.DatabaseReadOnly);
        EXPECT_FALSE(host.commandsEnabled);
        EXPECT_TRUE(host.calls.isEmpty());
        EXPECT_EQ(special.opens(), 0);

        // The name is taken away: the next tick takes the lock and says so.
        special.remove();
        t.messages.expect("The database is no longer in use - you now have full access to it.");
        db.LockTimerTimer();
        EXPECT_FALSE(db.DatabaseReadOnly);
        EXPECT_TRUE(OwnsLock(lockPath()));
        EXPECT_TRUE(t.messages.allAnswered());
        // The release frees the name for the next round's special file. The takeover has also
        // recorded close and open, which are cleared because the next round expects no calls.
        EXPECT_EQ(db.releaseDatabaseLock(false), rrReleased);
        host.calls.clear();
    }
}

TEST_F(DatabaseStateTest, UsernameIsStoredAtOnceAndKeptByTheSettingsModel)
{
    // A foreign entry is planted first, to show that storing the user name changes its own key and
    // keeps the rest of the file.
    SettingsFile(t.context.UserDir + "qvane.ini").writeString("General", "Company", "Acme");
    EXPECT_TRUE(DatabaseState::Username().isEmpty());
    ASSERT_TRUE(DatabaseState::StoreUsername(QString::fromUtf8("Zo\u00eb Field")));
    EXPECT_EQ(t.settings.Username, QString::fromUtf8("Zo\u00eb Field"));
    const SettingsFile ini(t.context.UserDir + "qvane.ini");
    EXPECT_EQ(ini.readString("Lock", "Username"), QString::fromUtf8("Zo\u00eb Field"));
    EXPECT_EQ(ini.readString("General", "Company"), "Acme");

    // The lock file names this user.
    db.CheckDatabaseLock(false);
    // The lock was free, so the silent check created it, with the name that had just been stored.
    EXPECT_EQ(GetLockUsername(lockPath()), QString::fromUtf8("Zo\u00eb Field"));
}

TEST_F(DatabaseStateTest, ANewDatabaseIsCreatedEmptyLoadedAndLocked)
{
    t.context.DBLocation.clear();
    const QString path = t.context.DocsDir + "fresh";
    // The path has no extension, and .db is added to it. Creation writes the placeholder record,
    // makes the file the current database and takes its lock, so an add works straight away.
    ASSERT_TRUE(db.CreateNewDatabase(path));
    EXPECT_EQ(t.context.DBLocation, path + ".db");
    EXPECT_EQ(readBytes(path + ".db"), DBFile::encodeRecord(TDBRec::placeholder()));
    EXPECT_TRUE(db.DatabaseList.isEmpty()) << "the placeholder is never shown";
    EXPECT_TRUE(OwnsLock(LockFileName(path + ".db")));
    EXPECT_FALSE(db.DatabaseReadOnly);
    EXPECT_GE(host.settingsSaved, 1);

    // A logger read then has somewhere to go.
    EXPECT_EQ(db.AddLoggerToDatabase(logger("XT9AB145Z20517E6A79C", "In")), 0);
    EXPECT_EQ(db.DatabaseList.size(), 1);
}

TEST_F(DatabaseStateTest, ANewDatabaseNeverReplacesAFileWithoutAsking)
{
    const QString existing = t.context.DocsDir + "qvane.db";
    const QByteArray old = fileOf({record("XT9A005A900001", "Out", 5)});
    writeBytes(existing, old);
    const QString before = t.context.DBLocation;
    t.messages.expect(existing + " already exists.  Do you want to replace it?", MsgResult::No);
    // Saying No leads to this second message and a false result. The old file and the current
    // location both stay as they were, so the user keeps working with the same database.
    t.messages.expect("Aborting creation of new database.");
    EXPECT_FALSE(db.CreateNewDatabase(existing));
    EXPECT_EQ(readBytes(existing), old);
    EXPECT_EQ(t.context.DBLocation, before);
}

// A database file that another user of the shared folder replaced by a link is not written through:
// the save says which file and why, in the chosen language, before the database's own message.
TEST_F(DatabaseStateTest, ASaveRefusedForAnotherUsersLinkSaysWhyInTheChosenLanguage)
{
    if (!OtherUser::otherUserAvailable())
        GTEST_SKIP() << "needs root to own a link as a second user";
    const QString victim = t.path("victim.txt");
    writeBytes(victim, "the victim's own text");
    ASSERT_EQ(::symlink(QFile::encodeName(victim).constData(), QFile::encodeName(dbPath()).constData()), 0);
    // Changes the owner of the link itself, where chown would follow it to the target. Giving a
    // file to another user takes root, hence the skip above.
    ASSERT_EQ(::lchown(QFile::encodeName(dbPath()).constData(), OtherUser::Uid, OtherUser::Gid), 0);
    db.DatabaseList.push_back(record("XT9A005A900001", "Out", 46000));
    t.context.LanguageCode = 3;
    t.messages.expect(QString::fromUtf8("ist eine Verknüpfung, die einem anderen Benutzer gehört.\n\n"
                                        "Fehler beim Speichern der Datenbank."));
    EXPECT_FALSE(db.SaveDatabase());
    EXPECT_TRUE(t.messages.last().text.contains(QFileInfo(dbPath()).fileName()));
    EXPECT_EQ(readBytes(victim), "the victim's own text");
    // The refusal must not replace the link with a regular file either: both the link and the text
    // it leads to are still there.
    EXPECT_TRUE(QFileInfo(dbPath()).isSymLink());
}

namespace {

// A shared folder that does not let this user create files: the lock cannot be made, and the one
// message names the folder in the user's language above the lock error; nobody holds the database,
// so no in-use question follows, and the database opens read only.
TEST_F(DatabaseStateTest, ALockTheFolderRefusesIsToldInTheUsersLanguageNamingTheFolder)
{
    const QString folder = t.path("shared");
    ASSERT_TRUE(QDir().mkpath(folder));
    t.context.DBLocation = folder + "/qvane.db";
    // Written before the folder is made read only, since nothing could be created in it
    // afterwards. DBLocation is already changed, so dbPath() leads into the shared folder.
    writeBytes(dbPath(), fileOf({record("XT9A005A900001", "Out", 46000)}));
    t.context.LanguageCode = 3;
    {
        // The folder refuses new files only while this object lives, so the load has to stay
        // inside the block. The check after it makes sure that the refusal really works for the
        // user running the test.
        ReadOnlyForSaver refusing(dbPath(), t.root.path(), folder);
        ASSERT_TRUE(refusing.refused());
        t.messages.expect(QString::fromUtf8("Der Ordner ") + folder
                          + QString::fromUtf8(" erlaubt diesem Benutzer nicht, darin Dateien anzulegen oder zu "
                                              "ersetzen.\n\n"));
        db.LoadDatabase();
    }
    EXPECT_TRUE(t.messages.allAnswered());
    ASSERT_EQ(t.messages.shown().size(), 1u);
    const QString text = t.messages.shown()[0].text;
    EXPECT_TRUE(text.startsWith(QString::fromUtf8("Der Ordner ") + folder)) << text.toStdString();
    // The system's English reason must not appear in the German message.
    EXPECT_FALSE(text.contains("Permission denied")) << text.toStdString();
    EXPECT_TRUE(db.DatabaseReadOnly);
    EXPECT_FALSE(QFileInfo::exists(lockPath()));
    ::chmod(QFile::encodeName(folder).constData(), 0755);
}

} // namespace
