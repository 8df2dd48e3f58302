// Saving files of a shared folder: the group and mode stay, nothing half-written is ever seen,
// what an interrupted save leaves is cleared, and nothing another user plants is acted on.
#include "platform/files/SharedFile.h"

#include "tests/support/OtherUser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cerrno>
#include <functional>
#include <cstring>
#include <thread>

namespace {

struct stat statOf(const QString& path)
{
    struct stat s {};
    ::stat(QFile::encodeName(path).constData(), &s);
    return s;
}

struct stat lstatOf(const QString& path)
{
    struct stat s {};
    ::lstat(QFile::encodeName(path).constData(), &s);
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

void link(const QString& target, const QString& name)
{
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(name).constData()), 0);
}

// Gives a file (a link itself, not what it names) to the colleague.
void giveToColleague(const QString& path)
{
    ASSERT_EQ(::lchown(QFile::encodeName(path).constData(), OtherUser::Uid, OtherUser::Gid), 0);
}

// Dates a file (a link itself) `seconds` back.
void age(const QString& path, int seconds)
{
    timespec times[2];
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
}

void setFolder(const QString& folder, mode_t mode, gid_t group = 0)
{
    ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), 0, group), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), mode), 0);
}

QString host()
{
    return QSysInfo::machineHostName();
}

// A leftover name as a save of process `pid` on `computer` gives it.
QString tempOf(const QString& file, const QString& computer, qint64 pid)
{
    return file + "~" + computer + "~" + QString::number(pid) + "~abc.qvtmp";
}

// Everything in a folder, links and dangling links too.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

constexpr qint64 DeadPid = 999999999;

// A shared folder: everybody may create files in it, as a folder of a common group would allow.
class SharedFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ::chmod(QFile::encodeName(dir.path()).constData(), 0777);
        file = dir.filePath("qvane.db");
        SharedFile::forgetClearedFolders();
    }
    QStringList names() const { return entries(dir.path()); }
    QTemporaryDir dir;
    QString file;
};

TEST_F(SharedFolder, ASaveKeepsTheFilesOwnerGroupAndModeAndLeavesNothingBeside)
{
    put(file, "old");
    // A planted set-id bit is not carried over to a data file of the saver.
    ::chmod(QFile::encodeName(file).constData(), 06664);
    const bool root = OtherUser::otherUserAvailable();
    if (root) {
        ASSERT_EQ(::chown(QFile::encodeName(file).constData(), OtherUser::Uid, OtherUser::SharedGid), 0);
        ::chmod(QFile::encodeName(file).constData(), 06664);
    }
    QString error;
    ASSERT_TRUE(SharedFile::write(file, "new content", error)) << error.toStdString();
    EXPECT_EQ(contents(file), "new content");
    const struct stat s = statOf(file);
    EXPECT_EQ(s.st_mode & 07777, 0664u);
    if (root) {
        // Root may give the file back to its owner and group.
        EXPECT_EQ(s.st_uid, OtherUser::Uid);
        EXPECT_EQ(s.st_gid, OtherUser::SharedGid);
    }
    EXPECT_EQ(names(), QStringList{"qvane.db"});

    // A new file gets the usual mode less the umask.
    const mode_t mask = ::umask(027);
    ASSERT_TRUE(SharedFile::write(dir.filePath("docket.ini"), "x", error));
    ::umask(mask);
    EXPECT_EQ(statOf(dir.filePath("docket.ini")).st_mode & 0777, 0640u);

    // The user's own link to a shared file stays a link: the file it names is replaced.
    QTemporaryDir mine;
    const QString ownLink = mine.filePath("my.db");
    link(file, ownLink);
    ASSERT_TRUE(SharedFile::write(ownLink, "through my link", error)) << error.toStdString();
    EXPECT_TRUE(S_ISLNK(lstatOf(ownLink).st_mode));
    EXPECT_EQ(contents(file), "through my link");
    EXPECT_EQ(entries(mine.path()),
              QStringList{"my.db"});
}

// Saves by the colleague where the folder, its group or the file's bits allow or forbid them: a
// save that is allowed makes the colleague the owner and keeps the group where it can be had; one
// that is refused says which folder refused and why, and leaves the old file as it was.
TEST_F(SharedFolder, AUserOutsideTheFilesGroupBecomesItsOwnerOrIsToldWhyTheFolderRefused)
{
    if (!OtherUser::otherUserAvailable())
        GTEST_SKIP() << "needs root to act as a second user";
    struct Case {
        const char* name;
        mode_t folderMode;
        gid_t folderGroup;
        mode_t fileMode;
        bool saved;
        const char* cause;  // for a refused save
        gid_t groupAfter;   // for a save
    } cases[] = {
        {"a file of a group the colleague is not in", 0777, 0, 0666, true, "", OtherUser::Gid},
        {"a setgid folder of that group", 02777, OtherUser::SharedGid, 0666, true, "", OtherUser::SharedGid},
        {"a file that is read only for the colleague", 0777, 0, 0664, false, "is read only for this user", 0},
        {"a folder the colleague may not create files in", 0755, 0, 0666, false,
         "does not let this user create or replace files in it", 0},
        {"a sticky folder holding another user's file", 01777, 0, 0666, false,
         "only the owner of a file may replace it, and qvane.db belongs to another user", 0},
    };
    QTemporaryDir reports;
    ::chmod(QFile::encodeName(reports.path()).constData(), 0777);
    const QString report = reports.filePath("error.txt");
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = dir.filePath(QString::number(++row));
        ASSERT_TRUE(QDir().mkdir(folder));
        const QString path = folder + "/qvane.db";
        put(path, "old");
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 0, OtherUser::SharedGid), 0);
        ::chmod(QFile::encodeName(path).constData(), c.fileMode);
        setFolder(folder, c.folderMode, c.folderGroup);
        const int saved = OtherUser::run([path, report] {
            QString error;
            const bool ok = SharedFile::write(path, "written by a colleague", error);
            QFile f(report);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                return 2;
            f.write(error.toUtf8());
            return ok ? 0 : 1;
        });
        const QString error = QString::fromUtf8(contents(report));
        const struct stat s = statOf(path);
        if (c.saved) {
            EXPECT_EQ(saved, 0) << error.toStdString();
            EXPECT_EQ(contents(path), "written by a colleague");
            EXPECT_EQ(s.st_uid, OtherUser::Uid);
            EXPECT_EQ(s.st_gid, c.groupAfter);
        } else {
            EXPECT_EQ(saved, 1);
            EXPECT_TRUE(error.contains(c.cause)) << error.toStdString();
            // The folder the file really is in, or the file itself, is named.
            EXPECT_TRUE(error.contains(QFileInfo(folder).canonicalFilePath())) << error.toStdString();
            EXPECT_EQ(contents(path), "old");
            EXPECT_EQ(s.st_uid, 0u);
            EXPECT_EQ(s.st_gid, OtherUser::SharedGid);
        }
        EXPECT_EQ(s.st_mode & 07777, c.fileMode);
        EXPECT_EQ(entries(folder),
                  QStringList{"qvane.db"});
    }
}

// Kills a colleague's program at many moments of its saves while a third program reads the file:
// the reader only ever sees the old or the new content, whole, and the next start of the colleague
// clears what the cut save left (and nobody else's start touches it).
TEST_F(SharedFolder, KillingASaveAtAnyMomentLeavesTheOldOrTheNewFile)
{
    if (!OtherUser::otherUserAvailable())
        GTEST_SKIP() << "needs root to act as a second user";
    const QByteArray oldBytes(200000, 'o');
    const QByteArray newBytes(300000, 'n');
    struct Case {
        const char* name;
        gid_t fileGroup;
        mode_t folderMode;
    } cases[] = {{"the colleague's group", OtherUser::Gid, 0777},
                 {"a setgid folder's group the colleague is not in", OtherUser::SharedGid, 02777}};
    const QString path = file;
    const QString folder = dir.path();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setFolder(folder, c.folderMode, c.fileGroup);
        for (int round = 0; round < 12; ++round) {
            put(file, oldBytes);
            ::chmod(QFile::encodeName(file).constData(), 0666);
            ASSERT_EQ(::chown(QFile::encodeName(file).constData(), 0, c.fileGroup), 0);
            const pid_t reader = OtherUser::start([path, oldBytes, newBytes] {
                for (;;) {
                    const QByteArray now = contents(path);
                    if (now != oldBytes && now != newBytes)
                        return 1;
                }
                return 0;
            });
            const pid_t saver = OtherUser::start([path, newBytes] {
                for (;;) {
                    QString error;
                    SharedFile::write(path, newBytes, error);
                }
                return 0;
            });
            std::this_thread::sleep_for(std::chrono::microseconds(300 + 700 * round));
            ::kill(saver, SIGKILL);
            EXPECT_EQ(OtherUser::wait(saver), 128 + SIGKILL);
            ::kill(reader, SIGKILL);
            EXPECT_EQ(OtherUser::wait(reader), 128 + SIGKILL) << "round " << round << ": the reader saw a mixed file";
            const QByteArray now = contents(file);
            EXPECT_TRUE(now == oldBytes || now == newBytes) << "round " << round << ": " << now.size() << " bytes";
            EXPECT_EQ(statOf(file).st_gid, c.fileGroup);

            // What the colleague's cut save left is the colleague's: another user's start leaves it...
            const QStringList left = names();
            SharedFile::clearLeftovers(folder);
            EXPECT_EQ(names(), left) << "round " << round;
            // ...and the colleague's own next start removes it.
            EXPECT_EQ(OtherUser::run([folder] {
                          SharedFile::clearLeftovers(folder);
                          return 0;
                      }),
                      0);
            EXPECT_EQ(names(), QStringList{"qvane.db"}) << "round " << round;
        }
    }
}

TEST_F(SharedFolder, LeftoversOfARunningSaveOrOfOtherFilesAreLeftAlone)
{
    // What a save of this very process would leave: it is still running, so it stays.
    put(file, "x");
    const QString mine = tempOf(file, host(), QCoreApplication::applicationPid());
    const QString gone = tempOf(file, host(), DeadPid);
    const QString foreign = tempOf(file, "another-computer", 12);
    const QString foreignOld = tempOf(dir.filePath("docket.ini"), "another-computer", 13);
    for (const QString& p : {mine, gone, foreign, foreignOld, dir.filePath("notes.txt"), dir.filePath("old.db.bak")})
        put(p, "left");
    age(foreignOld, 11 * 60);
    QStringList removed = SharedFile::clearLeftovers(dir.path());
    removed.sort();
    EXPECT_EQ(removed, (QStringList{foreignOld, gone}));
    EXPECT_TRUE(QFile::exists(mine));
    EXPECT_FALSE(QFile::exists(gone));
    EXPECT_TRUE(QFile::exists(foreign));  // a fresh leftover of another computer may be a live save
    EXPECT_FALSE(QFile::exists(foreignOld));
    EXPECT_TRUE(QFile::exists(dir.filePath("notes.txt")));
    EXPECT_TRUE(QFile::exists(dir.filePath("old.db.bak")));

    // A backup of the former in-place saves is neither written back nor removed.
    put(file, "trunc");
    const QString backup = file + "~" + host() + "~" + QString::number(DeadPid) + ".qvbackup";
    put(backup, "whole old content");
    EXPECT_TRUE(SharedFile::clearLeftovers(dir.path()).isEmpty());
    EXPECT_EQ(contents(file), "trunc");
    EXPECT_EQ(contents(backup), "whole old content");

    // A recording saved in a folder that no start clears: the first save into it clears it as a
    // start would, and later saves do not list it again (the folder's size costs them nothing).
    QTemporaryDir elsewhere;
    const QString recording = elsewhere.filePath("site.vld");
    const QString cut = tempOf(recording, host(), DeadPid);
    const QString other = tempOf(elsewhere.filePath("other.vld"), host(), DeadPid);
    const QString running = tempOf(recording, host(), QCoreApplication::applicationPid());
    put(cut, "half");
    put(other, "half");
    put(running, "half");
    QString error;
    ASSERT_TRUE(SharedFile::write(recording, "recording", error)) << error.toStdString();
    EXPECT_FALSE(QFile::exists(cut));
    EXPECT_FALSE(QFile::exists(other));
    EXPECT_TRUE(QFile::exists(running));
    put(cut, "half again");
    ASSERT_TRUE(SharedFile::write(recording, "recording 2", error)) << error.toStdString();
    EXPECT_TRUE(QFile::exists(cut)) << "the folder is cleared once in a run";
    // A folder cleared at start-up counts as cleared too.
    put(gone, "left");
    ASSERT_TRUE(SharedFile::write(file, "saved", error)) << error.toStdString();
    EXPECT_TRUE(QFile::exists(gone));
    // The next run clears it again at its first save there.
    SharedFile::forgetClearedFolders();
    ASSERT_TRUE(SharedFile::write(recording, "recording 3", error)) << error.toStdString();
    EXPECT_FALSE(QFile::exists(cut));
    EXPECT_TRUE(QFile::exists(running));

    // None of these names is one that a search for databases (*.db, *.dba) would list.
    for (const QString& name : {mine, gone, foreign}) {
        EXPECT_TRUE(SharedFile::isLeftoverName(QFileInfo(name).fileName()));
        EXPECT_FALSE(name.endsWith(".db") || name.endsWith(".dba"));
    }
    EXPECT_FALSE(SharedFile::isLeftoverName("qvane.db"));
    EXPECT_FALSE(SharedFile::isLeftoverName(QFileInfo(backup).fileName()));
}

// What another user of the folder plants is never acted on, neither at start-up nor by a save: no
// file outside the program's own saves is written or created, and the planted files stay.
TEST_F(SharedFolder, NothingAnotherUserPlantsIsFollowedWrittenOrCreated)
{
    if (!OtherUser::otherUserAvailable())
        GTEST_SKIP() << "needs root to own files as a second user";
    QTemporaryDir home;
    const QString victim = home.filePath("victim1.txt");
    const QString otherHost = "otherhost";
    struct Planted {
        QString name;
        QString linkTo;  // empty: a file holding "planted"
        int ageSeconds;
        bool colleagues;  // else this user's own
    };
    struct Case {
        const char* name;
        QList<Planted> planted;
        bool databaseSaved;
    };
    const QList<Case> cases = {
        {"a link to a victim beside a backup of it",
         {{"notes.txt", victim, 0, true}, {"notes.txt~otherhost~4242.qvbackup", {}, 7200, true}},
         true},
        {"a link in place of the database", {{"qvane.db", victim, 0, true}}, false},
        {"a foreign leftover of this computer", {{tempOf("qvane.db", host(), DeadPid), {}, 7200, true}}, true},
        {"a leftover that is a link to a victim",
         {{tempOf("qvane.db", host(), DeadPid), victim, 7200, true},
          {tempOf("qvane.db", otherHost, 5), victim, 7200, false}},
         true},
        {"a backup of a dead local pid", {{"qvane.db~" + host() + "~999999999.qvbackup", {}, 0, true}}, true},
        {"another host's old leftovers",
         {{tempOf("qvane.db", otherHost, 77), {}, 7200, true}, {"qvane.db~otherhost~77.qvbackup", {}, 7200, true}},
         true},
        {"leftovers with no target",
         {{"brandnew.sh~otherhost~77.qvbackup", {}, 7200, true},
          {tempOf("brandnew.sh", host(), DeadPid), {}, 7200, true},
          {"brandnew.sh~" + host() + "~999999999.qvbackup", {}, 7200, false}},
         true},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        put(victim, "victim text");
        const QString folder = dir.filePath(QString::number(++row));
        ASSERT_TRUE(QDir().mkdir(folder));
        ::chmod(QFile::encodeName(folder).constData(), 0777);
        const QString db = folder + "/qvane.db";
        QStringList expected;
        for (const Planted& p : c.planted) {
            const QString path = folder + "/" + p.name;
            if (p.linkTo.isEmpty())
                put(path, "planted");
            else
                link(p.linkTo, path);
            if (p.colleagues)
                giveToColleague(path);
            if (p.ageSeconds)
                age(path, p.ageSeconds);
            expected << p.name;
        }
        if (!QFileInfo(db).isSymLink() && !QFileInfo::exists(db)) {
            put(db, "database");
            expected << "qvane.db";
        }
        expected.sort();

        // The start-up clearing, then a save of the database and of a docket beside it.
        SharedFile::clearLeftovers(folder);
        QString error;
        EXPECT_EQ(SharedFile::write(db, "saved", error), c.databaseSaved) << error.toStdString();
        if (c.databaseSaved) {
            EXPECT_EQ(contents(db), "saved");
        } else {
            EXPECT_TRUE(error.contains("is a link that belongs to another user")) << error.toStdString();
            EXPECT_TRUE(QFileInfo(db).isSymLink());
        }

        EXPECT_EQ(contents(victim), "victim text");
        EXPECT_EQ(entries(folder),
                  expected);
        for (const Planted& p : c.planted) {
            if (p.linkTo.isEmpty()) {
                EXPECT_EQ(contents(folder + "/" + p.name), "planted") << p.name.toStdString();
            }
        }
    }
}

// A fifo, a socket or a folder another user planted at a file's name (or this user's link to
// one) is no file a save replaces: the save is refused with the cause and the name stays as it was.
TEST_F(SharedFolder, ASaveNeverReplacesANameThatIsNoRegularFile)
{
    const QString fifo = dir.filePath("fifo.db");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0666), 0);
    const QString socketPath = dir.filePath("socket.db");
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray socketName = QFile::encodeName(socketPath);
    ASSERT_LT(static_cast<std::size_t>(socketName.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, socketName.constData(), static_cast<std::size_t>(socketName.size()));
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(sock);
    const QString folder = dir.filePath("folder.db");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString ownLink = dir.filePath("link.db");
    link(fifo, ownLink);
    const QString ownFolderLink = dir.filePath("linked-folder.db");
    link(folder, ownFolderLink);
    const QString real = QFileInfo(dir.path()).canonicalFilePath() + "/";
    const QString isADirectory = ": " + QString::fromLocal8Bit(std::strerror(EISDIR));

    const struct {
        const char* name;
        QString path;
        mode_t kind;
        QString cause;
    } cases[] = {
        {"a fifo", fifo, S_IFIFO, real + "fifo.db is not a regular file."},
        {"a socket", socketPath, S_IFSOCK, real + "socket.db is not a regular file."},
        {"a folder", folder, S_IFDIR, real + "folder.db" + isADirectory},
        {"this user's link to a fifo", ownLink, S_IFLNK, real + "fifo.db is not a regular file."},
        {"this user's link to a folder", ownFolderLink, S_IFLNK, real + "folder.db" + isADirectory},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        EXPECT_FALSE(SharedFile::write(c.path, "saved", error));
        EXPECT_EQ(error, c.cause);
        EXPECT_EQ(lstatOf(c.path).st_mode & S_IFMT, c.kind);
    }
    EXPECT_EQ(lstatOf(fifo).st_mode & S_IFMT, static_cast<mode_t>(S_IFIFO)) << "the link's fifo stays";
    EXPECT_EQ(entries(dir.path()), QStringList({"fifo.db", "folder.db", "link.db", "linked-folder.db", "socket.db"}))
        << "no leftover beside them";
}

// A file that arrives in parts lies in a private temporary file of the given pattern beside the
// file it replaces, and takes the name only at the end: a new file with the usual mode, a replaced
// one with its own bits. Whatever stands at the name by then is looked at again, and nothing is
// left behind by a file never put in place or refused at the end.
TEST_F(SharedFolder, AStreamedFileTakesItsNameOnlyWhenWholeAndUnderTheSameRules)
{
    const QString target = dir.filePath("setup.bin");
    const mode_t mask = ::umask(022);
    {
        SharedFile::StreamedFile part;
        QString error;
        ASSERT_TRUE(part.open(target, "update-download-XXXXXX.part", error)) << error.toStdString();
        const QString temp = part.temporaryPath();
        EXPECT_EQ(QFileInfo(temp).absolutePath(), QFileInfo(dir.path()).canonicalFilePath());
        EXPECT_TRUE(QFileInfo(temp).fileName().contains(QRegularExpression("^update-download-[A-Za-z0-9]{6}\\.part$")))
            << temp.toStdString();
        EXPECT_EQ(lstatOf(temp).st_mode & 0777, 0600u) << "nobody else reads a file that is not whole";
        part.device().write("first ");
        part.device().write("second");
        EXPECT_FALSE(QFileInfo::exists(target));
        QString placed;
        ASSERT_TRUE(part.commit(error, &placed)) << error.toStdString();
        EXPECT_EQ(placed, QFileInfo(dir.path()).canonicalFilePath() + "/setup.bin");
    }
    EXPECT_EQ(contents(target), "first second");
    EXPECT_EQ(statOf(target).st_mode & 0777, 0644u);
    EXPECT_EQ(names(), QStringList{"setup.bin"});

    // A replaced file keeps its bits.
    ::chmod(QFile::encodeName(target).constData(), 0640);
    {
        SharedFile::StreamedFile part;
        QString error;
        ASSERT_TRUE(part.open(target, "update-download-XXXXXX.part", error));
        part.device().write("third");
        ASSERT_TRUE(part.commit(error)) << error.toStdString();
    }
    EXPECT_EQ(contents(target), "third");
    EXPECT_EQ(statOf(target).st_mode & 0777, 0640u);

    // One never put in place is removed.
    {
        SharedFile::StreamedFile part;
        QString error;
        ASSERT_TRUE(part.open(target, "update-download-XXXXXX.part", error));
        part.device().write("abandoned");
    }
    EXPECT_EQ(names(), QStringList{"setup.bin"});
    ::umask(mask);
    EXPECT_EQ(contents(target), "third");

    // The name changes while the file arrives: a fifo there by the end is not replaced.
    {
        SharedFile::StreamedFile part;
        QString error;
        ASSERT_TRUE(part.open(target, "update-download-XXXXXX.part", error));
        part.device().write("late");
        QFile::remove(target);
        ASSERT_EQ(::mkfifo(QFile::encodeName(target).constData(), 0666), 0);
        EXPECT_FALSE(part.commit(error));
        EXPECT_EQ(error, QFileInfo(dir.path()).canonicalFilePath() + "/setup.bin is not a regular file.");
    }
    EXPECT_TRUE(S_ISFIFO(lstatOf(target).st_mode));
    EXPECT_EQ(names(), QStringList{"setup.bin"});
    QFile::remove(target);

    if (!OtherUser::otherUserAvailable())
        return;
    // ... nor another user's link planted meanwhile.
    QTemporaryDir home;
    const QString victim = home.filePath("victim.txt");
    put(victim, "victim text");
    SharedFile::StreamedFile part;
    QString error;
    ASSERT_TRUE(part.open(target, "update-download-XXXXXX.part", error));
    part.device().write("late");
    link(victim, target);
    giveToColleague(target);
    EXPECT_FALSE(part.commit(error));
    EXPECT_TRUE(error.contains("is a link that belongs to another user")) << error.toStdString();
    EXPECT_EQ(contents(victim), "victim text");
    EXPECT_TRUE(S_ISLNK(lstatOf(target).st_mode));
    EXPECT_EQ(names(), QStringList{"setup.bin"});
}

// A file the program wrote for a while is cleared away only while it is still that file: not once
// other bytes stand there, nor a link or a fifo, which is not even opened to look.
TEST_F(SharedFolder, OnlyTheFileAsWrittenIsRemovedAfterwards)
{
    const QString zip = dir.filePath("site.zip");
    put(zip, "the archive");
    EXPECT_FALSE(SharedFile::removeWrittenFile(zip, "another archive"));
    EXPECT_EQ(contents(zip), "the archive");
    QTemporaryDir home;
    const QString elsewhere = home.filePath("elsewhere.zip");
    put(elsewhere, "the archive");
    QFile::remove(zip);
    link(elsewhere, zip);
    EXPECT_FALSE(SharedFile::removeWrittenFile(zip, "the archive"));
    EXPECT_TRUE(S_ISLNK(lstatOf(zip).st_mode));
    EXPECT_EQ(contents(elsewhere), "the archive");
    QFile::remove(zip);
    ASSERT_EQ(::mkfifo(QFile::encodeName(zip).constData(), 0666), 0);
    EXPECT_FALSE(SharedFile::removeWrittenFile(zip, "the archive"));
    EXPECT_TRUE(S_ISFIFO(lstatOf(zip).st_mode));
    QFile::remove(zip);
    put(zip, "the archive");
    EXPECT_TRUE(SharedFile::removeWrittenFile(zip, "the archive"));
    EXPECT_EQ(names(), QStringList());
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

// A link planted at the name, whoever owns it and whether or not it names a file, takes the name:
// the create finds it standing there, writes nothing through it, and leaves link and victim as
// they were. The file made gets the mode asked for, less the umask.
TEST_F(SharedFolder, AnExclusiveCreateNeverWritesThroughALinkAndGivesTheModeAskedFor)
{
    QTemporaryDir home;
    const QString victim = home.filePath("victim.txt");
    const struct {
        const char* name;
        bool victimExists;
    } cases[] = {{"a link to another file", true}, {"a link that names nothing", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(victim);
        if (c.victimExists)
            put(victim, "victim text");
        const QString lock = dir.filePath("qvane.lck");
        QFile::remove(lock);
        link(victim, lock);
        if (OtherUser::otherUserAvailable())
            giveToColleague(lock);
        QString error;
        EXPECT_EQ(SharedFile::createExclusive(lock, "[Lock]\r\n", error), SharedFile::CreateOutcome::Exists);
        EXPECT_TRUE(S_ISLNK(lstatOf(lock).st_mode));
        if (c.victimExists) {
            EXPECT_EQ(contents(victim), "victim text");
        } else {
            EXPECT_FALSE(QFileInfo::exists(victim));
        }
        EXPECT_EQ(names(), QStringList{"qvane.lck"});
    }

    const QString copy = dir.filePath("calibration.dat.bad");
    QString error;
    const mode_t mask = ::umask(022);
    EXPECT_EQ(SharedFile::createExclusive(copy, "kept", error, 0640), SharedFile::CreateOutcome::Created)
        << error.toStdString();
    ::umask(mask);
    EXPECT_EQ(statOf(copy).st_mode & 07777, 0640u);
    EXPECT_EQ(contents(copy), "kept");
}

// The reader of the support report reads through this user's own links only: a link of the
// colleague at the name or anywhere in the chain is refused unread, dangling or not, while the
// folders on the way are followed and the file reached is read whoever owns it.
TEST_F(SharedFolder, TheReportsReaderFollowsOnlyThisUsersOwnLinks)
{
    if (!OtherUser::otherUserAvailable())
        GTEST_SKIP() << "needs root to own links as a second user";
    using Outcome = SharedFile::ReadOutcome;
    struct Case {
        const char* name;
        // Plants what the row reads in `folder` (which holds "mine.txt" of this user and
        // "theirs.txt" of the colleague) and returns the path to read.
        std::function<QString(const QString& folder)> plant;
        Outcome outcome;
        bool foreignLink;
        QByteArray bytes;
    };
    const auto mineAt = [](const QString& folder) { return folder + "/calibration.dat"; };
    const Case cases[] = {
        {"a regular file",
         [&](const QString& f) {
             QFile::copy(f + "/mine.txt", mineAt(f));
             return mineAt(f);
         },
         Outcome::Read, false, "mine"},
        {"this user's link to a file",
         [&](const QString& f) {
             link(f + "/mine.txt", mineAt(f));
             return mineAt(f);
         },
         Outcome::Read, false, "mine"},
        {"this user's relative link to this user's link",
         [&](const QString& f) {
             link(f + "/mine.txt", f + "/step");
             link("step", mineAt(f));
             return mineAt(f);
         },
         Outcome::Read, false, "mine"},
        {"this user's link to the colleague's file",
         [&](const QString& f) {
             link(f + "/theirs.txt", mineAt(f));
             return mineAt(f);
         },
         Outcome::Read, false, "theirs"},
        {"the colleague's link to this user's file",
         [&](const QString& f) {
             link(f + "/mine.txt", mineAt(f));
             giveToColleague(mineAt(f));
             return mineAt(f);
         },
         Outcome::Failed, true, ""},
        {"this user's link to the colleague's link",
         [&](const QString& f) {
             link(f + "/mine.txt", f + "/step");
             giveToColleague(f + "/step");
             link(f + "/step", mineAt(f));
             return mineAt(f);
         },
         Outcome::Failed, true, ""},
        {"the colleague's link that names nothing",
         [&](const QString& f) {
             link(f + "/none.txt", mineAt(f));
             giveToColleague(mineAt(f));
             return mineAt(f);
         },
         Outcome::Failed, true, ""},
        {"this user's link that names nothing",
         [&](const QString& f) {
             link(f + "/none.txt", mineAt(f));
             return mineAt(f);
         },
         Outcome::Missing, false, ""},
        {"nothing", mineAt, Outcome::Missing, false, ""},
        {"a file in a folder reached through the colleague's folder link",
         [&](const QString& f) {
             QDir().mkdir(f + "/real");
             QFile::copy(f + "/mine.txt", f + "/real/calibration.dat");
             link(f + "/real", f + "/shared");
             giveToColleague(f + "/shared");
             return f + "/shared/calibration.dat";
         },
         Outcome::Read, false, "mine"},
        {"this user's links in a loop",
         [&](const QString& f) {
             link(f + "/calibration.dat", f + "/step");
             link(f + "/step", mineAt(f));
             return mineAt(f);
         },
         Outcome::Failed, false, ""},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = dir.filePath(QString::number(++row));
        ASSERT_TRUE(QDir().mkdir(folder));
        ::chmod(QFile::encodeName(folder).constData(), 0777);
        put(folder + "/mine.txt", "mine");
        put(folder + "/theirs.txt", "theirs");
        ASSERT_EQ(::chmod(QFile::encodeName(folder + "/mine.txt").constData(), 0600), 0);
        giveToColleague(folder + "/theirs.txt");
        const QString path = c.plant(folder);
        QByteArray bytes = "left over";
        QString error;
        bool foreignLink = !c.foreignLink;
        EXPECT_EQ(SharedFile::readFollowingOwnLinks(path, bytes, error, foreignLink), c.outcome)
            << error.toStdString();
        EXPECT_EQ(foreignLink, c.foreignLink);
        EXPECT_EQ(bytes, c.bytes);
        if (c.foreignLink) {
            EXPECT_TRUE(error.contains("is a link that belongs to another user")) << error.toStdString();
        } else if (c.outcome != Outcome::Read) {
            EXPECT_FALSE(error.isEmpty());
        }
        // Every other reader reads through any link, as it always has.
        QByteArray plain;
        if (c.foreignLink && c.name != std::string("the colleague's link that names nothing")) {
            EXPECT_EQ(SharedFile::read(path, plain, error), Outcome::Read);
            EXPECT_EQ(plain, "mine");
        }
    }
}

} // namespace
