// Saving files of a shared folder: the group, mode and owner stay, nothing half-written is ever
// seen, and what an interrupted save leaves is cleared.
#include "platform/files/SharedFile.h"

#include "tests/support/OtherUser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

struct stat statOf(const QString& path)
{
    struct stat s {};
    ::stat(QFile::encodeName(path).constData(), &s);
    return s;
}

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A shared folder: everybody may create files in it, as a folder of a common group would allow.
class SharedFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ::chmod(QFile::encodeName(dir.path()).constData(), 0777);
        file = dir.filePath("qvane.db");
    }
    QStringList names() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }
    QTemporaryDir dir;
    QString file;
};

TEST_F(SharedFolder, ASaveKeepsTheFilesOwnerGroupAndModeAndLeavesNothingBeside)
{
    put(file, "old");
    ::chmod(QFile::encodeName(file).constData(), 0664);
    const bool root = OtherUser::otherUserAvailable();
    if (root) {
        ASSERT_EQ(::chown(QFile::encodeName(file).constData(), OtherUser::Uid, OtherUser::SharedGid), 0);
    }
    QString error;
    ASSERT_TRUE(SharedFile::write(file, "new content", error)) << error.toStdString();
    EXPECT_EQ(contents(file), "new content");
    const struct stat s = statOf(file);
    EXPECT_EQ(s.st_mode & 07777, 0664u);
    if (root) {
        EXPECT_EQ(s.st_uid, OtherUser::Uid);
        EXPECT_EQ(s.st_gid, OtherUser::SharedGid);
    }
    EXPECT_EQ(names(), QStringList{"qvane.db"});

    // A new file gets the usual mode less the umask.
    const mode_t mask = ::umask(027);
    ASSERT_TRUE(SharedFile::write(dir.filePath("docket.ini"), "x", error));
    ::umask(mask);
    EXPECT_EQ(statOf(dir.filePath("docket.ini")).st_mode & 0777, 0640u);
}

TEST_F(SharedFolder, AUserOutsideTheFilesGroupRewritesItInPlaceAndTheGroupStays)
{
    if (!OtherUser::otherUserAvailable())
        GTEST_SKIP() << "needs root to act as a second user";
    put(file, "old");
    ::chmod(QFile::encodeName(file).constData(), 0666);
    ASSERT_EQ(::chown(QFile::encodeName(file).constData(), 0, OtherUser::SharedGid), 0);
    const QString path = file;
    EXPECT_EQ(OtherUser::run([path] {
                  QString error;
                  return SharedFile::write(path, "written by a colleague", error) ? 0 : 1;
              }),
              0);
    EXPECT_EQ(contents(file), "written by a colleague");
    const struct stat s = statOf(file);
    EXPECT_EQ(s.st_gid, OtherUser::SharedGid);
    EXPECT_EQ(s.st_uid, 0u);
    EXPECT_EQ(s.st_mode & 07777, 0666u);
    EXPECT_EQ(names(), QStringList{"qvane.db"});

    // A folder the colleague may not create files in, holding a file they may write.
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    EXPECT_EQ(OtherUser::run([path] {
                  QString error;
                  return SharedFile::write(path, "in place", error) ? 0 : 1;
              }),
              0);
    EXPECT_EQ(contents(file), "in place");
}

// Kills a colleague's program at many moments of its saves: the file is always either the old or
// the new content, at once for a reader when the group can be kept, and after the next start's
// clearing when the file had to be rewritten in place.
TEST_F(SharedFolder, KillingASaveAtAnyMomentLeavesTheOldOrTheNewFile)
{
    if (!OtherUser::otherUserAvailable())
        GTEST_SKIP() << "needs root to act as a second user";
    const QByteArray oldBytes(200000, 'o');
    const QByteArray newBytes(300000, 'n');
    struct Case {
        const char* name;
        gid_t fileGroup;
    } cases[] = {{"group kept (temporary file renamed)", OtherUser::Gid},
                 {"group not the colleague's (rewrite in place)", OtherUser::SharedGid}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int round = 0; round < 12; ++round) {
            put(file, oldBytes);
            ::chmod(QFile::encodeName(file).constData(), 0666);
            ASSERT_EQ(::chown(QFile::encodeName(file).constData(), 0, c.fileGroup), 0);
            const QString path = file;
            const pid_t pid = OtherUser::start([path, newBytes] {
                for (;;) {
                    QString error;
                    SharedFile::write(path, newBytes, error);
                }
                return 0;
            });
            std::this_thread::sleep_for(std::chrono::microseconds(300 + 700 * round));
            ::kill(pid, SIGKILL);
            EXPECT_EQ(OtherUser::wait(pid), 128 + SIGKILL);
            SharedFile::clearLeftovers(dir.path());
            const QByteArray now = contents(file);
            EXPECT_TRUE(now == oldBytes || now == newBytes) << "round " << round << ": " << now.size() << " bytes";
            EXPECT_EQ(names(), QStringList{"qvane.db"}) << "round " << round;
            EXPECT_EQ(statOf(file).st_gid, c.fileGroup);
        }
    }
}

TEST_F(SharedFolder, LeftoversOfARunningSaveOrOfOtherFilesAreLeftAlone)
{
    // What a save of this very process would leave: it is still running, so it stays.
    QString error;
    put(file, "x");
    const QString mine = file + "~" + QSysInfo::machineHostName() + "~"
                         + QString::number(QCoreApplication::applicationPid()) + "~abc.qvtmp";
    const QString gone = file + "~" + QSysInfo::machineHostName() + "~999999999~abc.qvtmp";
    const QString foreign = file + "~another-computer~12~abc.qvtmp";
    for (const QString& p : {mine, gone, foreign, dir.filePath("notes.txt"), dir.filePath("old.db.bak")})
        put(p, "left");
    EXPECT_TRUE(SharedFile::clearLeftovers(dir.path()).isEmpty());
    EXPECT_TRUE(QFile::exists(mine));
    EXPECT_FALSE(QFile::exists(gone));
    EXPECT_TRUE(QFile::exists(foreign));  // a fresh leftover of another computer may be a live save
    EXPECT_TRUE(QFile::exists(dir.filePath("notes.txt")));
    EXPECT_TRUE(QFile::exists(dir.filePath("old.db.bak")));

    // A backup whose save was cut short is put back over the file it guarded.
    put(file, "trunc");
    put(file + "~" + QSysInfo::machineHostName() + "~999999999.qvbackup", "whole old content");
    EXPECT_EQ(SharedFile::clearLeftovers(dir.path()), QStringList{file});
    EXPECT_EQ(contents(file), "whole old content");

    // None of these names is one that a search for databases (*.db, *.dba) would list.
    for (const QString& name : {mine, gone, foreign}) {
        EXPECT_TRUE(SharedFile::isLeftoverName(QFileInfo(name).fileName()));
        EXPECT_FALSE(name.endsWith(".db") || name.endsWith(".dba"));
    }
    EXPECT_FALSE(SharedFile::isLeftoverName("qvane.db"));
}

TEST_F(SharedFolder, AnExclusiveCreateIsReadableByEveryUserOfTheFolder)
{
    const QString lock = dir.filePath("qvane.lck");
    QString error;
    const mode_t mask = ::umask(002);
    EXPECT_EQ(SharedFile::createExclusive(lock, "[Lock]\r\n", error), SharedFile::CreateOutcome::Created);
    EXPECT_EQ(SharedFile::createExclusive(lock, "other", error), SharedFile::CreateOutcome::Exists);
    ::umask(mask);
    EXPECT_EQ(statOf(lock).st_mode & 0777, 0664u);
    EXPECT_EQ(contents(lock), "[Lock]\r\n");
    EXPECT_EQ(names(), QStringList{"qvane.lck"});
    if (!OtherUser::otherUserAvailable())
        return;
    EXPECT_EQ(OtherUser::run([lock] { return contents(lock) == "[Lock]\r\n" ? 0 : 1; }), 0);
}

} // namespace
