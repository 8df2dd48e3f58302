// Two real programs on one lock file: the lock must have exactly one holder whatever the timing.
#include "database/DatabaseState.h"
#include "database/FileLock.h"

#include "tests/support/LockProcess.h"
#include "tests/support/TestContext.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include <sys/stat.h>
#include <unistd.h>

namespace {

long long microsecondsNow()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

QString number(int value)
{
    return QString::number(value);
}

} // namespace

TEST(LockProcesses, RacingForOneLockGivesExactlyOneHolderEachRound)
{
    TestContext t;
    const QString lock = t.path("share/qvane.lck");
    QDir().mkpath(t.path("share"));
    LockProcess a(t.path("userA"), lock, "User A");
    LockProcess b(t.path("userB"), lock, "User B");

    int winsA = 0;
    for (int round = 0; round < 200; ++round) {
        // Both try at a moment a little ahead, one up to 2 ms after the other, so that every
        // interleaving of the two look-create-read-back sequences comes up.
        const long long at = microsecondsNow() + 3000;
        const long long skew = (round % 41 - 20) * 100;
        a.send(("tryat " + QByteArray::number(at + std::max(0LL, -skew))).constData());
        b.send(("tryat " + QByteArray::number(at + std::max(0LL, skew))).constData());
        const QString ra = a.answer();
        const QString rb = b.answer();
        const bool aWon = ra == number(lrAcquired);
        const bool bWon = rb == number(lrAcquired);
        ASSERT_NE(aWon, bWon) << "round " << round << ": A " << ra.toStdString() << ", B " << rb.toStdString();
        ASSERT_EQ(aWon ? rb : ra, number(lrInUse)) << "round " << round;
        LockProcess& winner = aWon ? a : b;
        LockProcess& loser = aWon ? b : a;
        ASSERT_EQ(loser.ask("owns"), "0");
        ASSERT_EQ(loser.ask("release"), number(rrNotOwner));
        ASSERT_EQ(winner.ask("try"), number(lrOwned));
        ASSERT_EQ(winner.ask("release"), number(rrReleased));
        winsA += aWon ? 1 : 0;
    }
    EXPECT_FALSE(QFile::exists(lock));
    // Nothing but the lock's own folder content is left behind (no temporary files).
    EXPECT_TRUE(QDir(t.path("share")).entryList(QDir::Files).isEmpty());
    RecordProperty("winsOfA", winsA);
}

TEST(LockProcesses, AReadOnlyInstanceTakesTheLockAtTheNextRetryAfterItIsReleased)
{
    TestContext t;
    struct Host final : DatabaseHost {
        void openDatabaseWindowOnHistory() override { ++opened; }
        void enableLoggerCommands(bool on) override { enabled = on; }
        int opened = 0;
        bool enabled = false;
    } host;
    DatabaseState& db = t.database;
    db.setHost(&host);
    QList<TDBRec> one{TDBRec()};
    one[0].UnitID = "XT9A005A912345";
    QString error;
    ASSERT_TRUE(DBFile::writeFile(t.context.DBLocation, one, error));

    const QString lock = LockFileName(t.context.DBLocation);
    LockProcess other(t.path("other"), lock, "Other User");
    ASSERT_EQ(other.ask("try"), number(lrAcquired));

    t.messages.expect("The database is currently in use by Other User.", MsgResult::Yes);
    db.LoadDatabase();
    ASSERT_TRUE(db.DatabaseReadOnly);
    EXPECT_FALSE(host.enabled);
    db.LockTimerTimer();
    EXPECT_TRUE(db.DatabaseReadOnly);

    ASSERT_EQ(other.ask("release"), number(rrReleased));
    t.messages.expect("The database is no longer in use - you now have full access to it.");
    db.LockTimerTimer();
    EXPECT_FALSE(db.DatabaseReadOnly);
    EXPECT_TRUE(host.enabled);
    EXPECT_EQ(host.opened, 1);
    EXPECT_EQ(db.DatabaseList.size(), 1);
    EXPECT_TRUE(OwnsLock(lock));
    // Now the other program is the one locked out, and cannot release our lock.
    EXPECT_EQ(other.ask("try"), number(lrInUse));
    EXPECT_EQ(other.ask("release"), number(rrNotOwner));
    EXPECT_TRUE(OwnsLock(lock));
}

// The lock file is made readable by every user of the folder: a colleague's program reads a live
// lock as in use, never as corrupt (which would invite removing it), in both directions.
TEST(LockProcesses, AColleagueReadsALiveLockAsInUseNeverAsCorrupt)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run a program as another user";
    TestContext t;
    ::chmod(QFile::encodeName(t.root.path()).constData(), 0755);
    QDir().mkpath(t.path("share"));
    ::chmod(QFile::encodeName(t.path("share")).constData(), 0777);
    const QString lock = t.path("share/qvane.lck");
    LockProcess colleague(t.path("colleague"), lock, "Colleague", true);

    ASSERT_EQ(TryLockDatabase(lock, "Pat Jones"), lrAcquired);
    EXPECT_EQ(QFileInfo(lock).permissions() & QFileDevice::ReadOther, QFileDevice::ReadOther);
    EXPECT_EQ(colleague.ask("try"), number(lrInUse));
    EXPECT_EQ(colleague.ask("release"), number(rrNotOwner));
    ASSERT_TRUE(OwnsLock(lock));
    ASSERT_EQ(ReleaseLock(lock, false), rrReleased);

    EXPECT_EQ(colleague.ask("try"), number(lrAcquired));
    EXPECT_EQ(TryLockDatabase(lock, "Pat Jones"), lrInUse);
    EXPECT_EQ(GetLockUsername(lock), "Colleague");
    EXPECT_EQ(colleague.ask("release"), number(rrReleased));
    EXPECT_TRUE(QDir(t.path("share")).entryList(QDir::Files).isEmpty());
}
