/*
 * Checks what happens before the main window appears: choosing the user's folders, filling them on
 * a first start, and letting a second start hand its file to the running program. The folder and
 * first-start tests work on real files below a TestContext, planting them with touch, running the
 * start-up code and comparing the results byte for byte. PrepareFirstStart either seeds a new user
 * or migrates an older installation, depending on what lies beside the program. The instance tests
 * serve a local socket in this process and talk to it from a helper process or with raw bytes, so
 * they must keep the event loop running while they wait.
 */
#include "app/StartUp.h"
#include "common/SettingsFile.h"
#include "platform/shell/DesktopOpen.h"
#include "platform/shell/SingleInstance.h"

#include "tests/support/ScopedEnvironment.h"
#include "tests/support/StubDesktop.h"
#include "tests/support/TestContext.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QTimer>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <optional>
#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Makes missing parent folders and overwrites an existing file. A failed open ends only this
// helper, so the test goes on and fails at its own checks.
void touch(const QString& path, const QByteArray& bytes = "x")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

// The marker text keeps a missing file distinct from an empty one in comparisons.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Every name in a folder, links and hidden ones too, sorted.
QStringList entries(const QString& folder)
{
    QStringList names;
    // The System flag is what brings in broken links and sockets, which would otherwise be left
    // out of the comparison.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext())
        names << QFileInfo(it.next()).fileName();
    // The iterator promises no order, and the lists are compared element by element.
    names.sort();
    return names;
}

// ---- folders --------------------------------------------------------------------------------

TEST(UserFolders, MadeBelowTheBaseOrTheProgramFolderWhenThereIsNone)
{
    TestContext t;
    const QString prog = t.context.ProgramDir;
    // An empty base means the system named no folder. The program folder is then returned
    // unchanged, without a subfolder.
    EXPECT_EQ(UserSubFolder(QString(), prog), prog);
    EXPECT_EQ(GetUserDocumentsDir(QString(), prog), prog);
    EXPECT_FALSE(QDir(prog + "Varilog Data Files").exists());  // nothing made in the program folder

    const QString docs = GetUserDocumentsDir(t.path("home/Documents"), prog);
    EXPECT_EQ(docs, t.path("home/Documents/Quorvane/"));
    EXPECT_TRUE(QDir(docs + "Varilog Data Files").exists());

    // A file where a folder is needed makes creation fail for every user, whereas a permission
    // would not stop root.
    touch(t.path("plainfile"));
    EXPECT_EQ(UserSubFolder(t.path("plainfile"), prog), QString());  // cannot be made
    EXPECT_EQ(GetVirtualStoreDir(), QString());
    EXPECT_FALSE(IsVistaOrLater());
}

// A relative value of a base-folder variable is invalid and counts as unset: the default under
// $HOME stands in (for the runtime folder, what the instance check takes without one), and nothing
// is made or read under the folder the program was started in.
TEST(UserFolders, ARelativeBaseFolderVariableCountsAsUnset)
{
    TestContext t;
    const QString home = t.path("home");
    const QString work = t.path("work");
    ASSERT_TRUE(QDir().mkpath(home));
    ASSERT_TRUE(QDir().mkpath(work + "/rel/applications"));
    // Private to the user, so that the folder's mode gives no reason to refuse it as a runtime
    // folder and only the relative path is left as one.
    ASSERT_EQ(::chmod(QFile::encodeName(work + "/rel").constData(), 0700), 0);
    // What each variable would name if it were taken as it stands.
    touch(work + "/rel/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Elsewhere\"\n");
    touch(work + "/rel/applications/pick.desktop",
          "[Desktop Entry]\nType=Application\nExec=relstub %u\nCategories=WebBrowser;\n");
    // Taken after planting, so any later difference is something the start-up code made.
    const QStringList planted = entries(work);
    const QString previousFolder = QDir::currentPath();
    // Relative paths resolve against the current folder, so "rel" would now name the planted
    // folder if it were taken as it stands.
    ASSERT_TRUE(QDir::setCurrent(work));
    // Kept in a variable because the tables below store only the pointer to its bytes.
    const QByteArray homeBytes = QFile::encodeName(home);
    // The name to expect, found with the variable truly unset (nullptr) and the same HOME. The
    // environment is restored when the lambda ends, before the cases set their own.
    const QString runtimeUnset = [&] {
        const std::pair<const char*, const char*> unset[] = {{"HOME", homeBytes.constData()}, {"XDG_RUNTIME_DIR", nullptr}};
        ScopedEnvironment environment(unset);
        return SingleInstance::serverName();
    }();

    struct Case {
        const char* variable;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"XDG_DATA_HOME",
         [&] {
             // Stored in the context because PrepareFirstStart below copies into this folder. The
             // case thus covers a real write and not just the returned name.
             t.context.UserDir = GetUserAppDataDir(t.context.ProgramDir);
             EXPECT_EQ(t.context.UserDir, home + "/.local/share/Quorvane/");
             touch(t.context.ProgramDir + "Initialisation Files/qvane.ini", "[Paper]\r\nSize=-1\r\n");
             // Present so that seeding finds both of its files; a missing docket.ini would raise a
             // warning.
             touch(t.context.ProgramDir + "Initialisation Files/docket.ini", "[Heading]\r\n");
             PrepareFirstStart(t.context);
             EXPECT_EQ(contents(home + "/.local/share/Quorvane/qvane.ini"), "[Paper]\r\nSize=-1\r\n");
         }},
        {"XDG_CONFIG_HOME",
         [&] {
             EXPECT_EQ(GetUserDocumentsDir(t.context.ProgramDir), home + "/Documents/Quorvane/");
             // The planted user-dirs.dirs names Elsewhere, so this folder would appear if the
             // relative configuration folder had been read.
             EXPECT_FALSE(QFileInfo::exists(home + "/Elsewhere"));
         }},
        {"XDG_RUNTIME_DIR",
         [&] {
             EXPECT_EQ(SingleInstance::serverName(), runtimeUnset);
             EXPECT_FALSE(SingleInstance::serverName().startsWith(work)) << SingleInstance::serverName().toStdString();
         }},
        {"XDG_DATA_DIRS",
         [&] {
             // The desktop entry of the name in a folder of the desktop, after a relative one.
             StubDesktop desktop;
             desktop.addEntry("pick.desktop", "Exec=webstub %u\nCategories=WebBrowser;\n");
             desktop.addProgram("webstub");
             // Both programs exist, so the choice between them depends only on which desktop entry
             // was read.
             desktop.addProgram("relstub");
             desktop.setHtmlHandler("pick.desktop");
             // The relative folder comes first in the list and holds an entry of the same name. It
             // has to be skipped for the second folder's entry to win.
             const QByteArray dirs = "rel:" + QFile::encodeName(desktop.dataFolder());
             const std::pair<const char*, const char*> relative[] = {{"XDG_DATA_HOME", "rel"},
                                                                     {"XDG_DATA_DIRS", dirs.constData()}};
             ScopedEnvironment environment(relative);
             const std::optional<QStringList> command = DesktopOpen::browserCommand(t.path("manual.html"));
             ASSERT_TRUE(command.has_value());
             EXPECT_EQ(QFileInfo(command->first()).fileName(), "webstub");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variable);
        // Only one variable is made relative at a time, so a failure points to the variable named
        // in the trace.
        const std::pair<const char*, const char*> values[] = {{"HOME", homeBytes.constData()}, {c.variable, "rel"}};
        ScopedEnvironment environment(values);
        c.check();
        EXPECT_EQ(entries(work), planted);  // nothing made under the current folder
        // The check above sees only the names directly in the work folder. This one looks a level
        // deeper, where a file made under "rel" would land.
        EXPECT_EQ(entries(work + "/rel"), QStringList({"applications", "user-dirs.dirs"}));
    }
    // The current folder belongs to the whole process, and the test's own folder goes away with
    // its context.
    QDir::setCurrent(previousFolder);
}

// ---- first start ----------------------------------------------------------------------------

class FirstStartTest : public ::testing::Test {
protected:
    // The three folders end in a slash, so a name can be appended directly.
    QString prog(const QString& name) const { return t.context.ProgramDir + name; }
    QString user(const QString& name) const { return t.context.UserDir + name; }
    QString docs(const QString& name) const { return t.context.DocsDir + name; }
    TestContext t;
};

TEST_F(FirstStartTest, NewUserIsSeededFromTheInitialisationFiles)
{
    touch(prog("Initialisation Files/qvane.ini"), "[Paper]\r\nSize=-1\r\n");
    // The capital is deliberate: the file is found whatever its case, and the copy gets the
    // lower-case name checked below. The sample with the .ITD ending covers the same for
    // extensions.
    touch(prog("Initialisation Files/Docket.ini"), "[Heading]\r\nTitle=T\r\n");
    touch(prog("Initialisation Files/Sample 1.vld"), "v");
    touch(prog("Initialisation Files/Sample 2.ITD"), "i");
    // An installer left beside the program is deleted in the first start, as checked below.
    touch(prog("QuorvaneSetup.exe"));
    std::vector<std::pair<int, int>> steps;
    PrepareFirstStart(t.context, [&](int done, int total) { steps.emplace_back(done, total); });

    EXPECT_EQ(contents(user("qvane.ini")), "[Paper]\r\nSize=-1\r\n");
    EXPECT_EQ(contents(docs("docket.ini")), "[Heading]\r\nTitle=T\r\n");
    EXPECT_EQ(contents(docs("Varilog Data Files/Sample 1.vld")), "v");
    EXPECT_EQ(contents(docs("Varilog Data Files/Sample 2.ITD")), "i");
    EXPECT_FALSE(QFile::exists(prog("QuorvaneSetup.exe")));
    EXPECT_TRUE(QFile::exists(prog("Initialisation Files/qvane.ini")));  // seeding copies, never moves
    // Progress runs in two rounds, each counting from 0 to 1, so a listener has to accept that it
    // starts over.
    EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {0, 1}, {1, 1}}));

    // Once qvane.ini exists nothing runs again.
    QFile::remove(docs("docket.ini"));
    PrepareFirstStart(t.context);
    EXPECT_FALSE(QFile::exists(docs("docket.ini")));
}

TEST_F(FirstStartTest, AFailedSeedingCopyWarnsAndStartUpGoesOn)
{
    // docket.ini is left out, so copying it is the step that fails.
    touch(prog("Initialisation Files/qvane.ini"), "[A]\r\n");
    t.messages.expect("Copying file " + QDir::toNativeSeparators(prog("Initialisation Files/docket.ini"))
                      + " to " + QDir::toNativeSeparators(docs("docket.ini")));
    PrepareFirstStart(t.context);
    EXPECT_TRUE(t.messages.allAnswered());
    EXPECT_EQ(t.messages.last().icon, MsgIcon::Warning);
    EXPECT_TRUE(t.messages.last().text.startsWith("An error occurred while preparing Quorvane for a new user:\r\n\r\n"));
    // The failed copy does not undo the one that worked. With qvane.ini in place, the next start
    // no longer counts as the first.
    EXPECT_EQ(contents(user("qvane.ini")), "[A]\r\n");
}

TEST_F(FirstStartTest, AnOlderInstallationBesideTheProgramIsMigrated)
{
    const QString dataFiles = docs("Varilog Data Files/");
    // A qvane.ini beside the program makes this a migration and not a seeding. Both paths in it
    // point into the program folder and have to be rewritten, while the voltage must come through
    // unchanged.
    touch(prog("qvane.ini"), ("[General]\r\nDefaultDirectory=" + t.context.ProgramDir + "\r\nNominal1Voltage=240\r\n"
                              "[Database]\r\nDBLocation=" + prog("qvane.db") + "\r\n").toUtf8());
    touch(prog("qvane.db"), "db");
    touch(prog("Docket.ini"), "dk");
    touch(prog("Calibration.dat"), "cal");
    touch(prog("old.vld"), "v");
    touch(prog("old.itd"), "i");
    touch(prog("test.ini"));
    PrepareFirstStart(t.context);

    EXPECT_EQ(contents(docs("qvane.db")), "db");
    EXPECT_TRUE(QFile::exists(prog("qvane.db.bak")));
    // The old settings survive only under the .bak name. Left in place, they would still look like
    // an installation to be migrated.
    EXPECT_TRUE(QFile::exists(prog("qvane.ini.bak")));
    EXPECT_FALSE(QFile::exists(prog("qvane.ini")));
    EXPECT_EQ(contents(docs("docket.ini")), "dk");
    EXPECT_EQ(contents(docs("calibration.dat")), "cal");
    EXPECT_TRUE(QFile::exists(prog("Calibration.dat.bak")));
    EXPECT_FALSE(QFile::exists(prog("test.ini")));
    // The recordings are expected in both the data folder and the documents folder itself.
    for (const QString& dir : {dataFiles, t.context.DocsDir}) {
        EXPECT_EQ(contents(dir + "old.vld"), "v") << dir.toStdString();
        EXPECT_EQ(contents(dir + "old.itd"), "i") << dir.toStdString();
    }
    const SettingsFile ini(user("qvane.ini"));
    EXPECT_EQ(ini.readString("General", "DefaultDirectory"), dataFiles);
    EXPECT_EQ(ini.readString("Database", "DBLocation"), docs("qvane.db"));
    EXPECT_EQ(ini.readString("General", "Nominal1Voltage"), "240");  // the old settings came along
    // The running program takes its folder from the context, so the new value has to be there as
    // well as in the file.
    EXPECT_EQ(t.context.DefaultDirectory, dataFiles);
}

// The migration's own save of the two keys, refused (qvane.ini is this user's link into a drive
// that is not there): told once with the file and its cause, and the start goes on.
TEST_F(FirstStartTest, AMigrationWhoseSettingsCannotBeWrittenTellsItOnce)
{
    touch(prog("qvane.ini"), ("[Database]\r\nDBLocation=" + prog("qvane.db") + "\r\n").toUtf8());
    touch(prog("qvane.db"), "db");
    const QString gone = t.path("unmounted");
    // A link whose target folder does not exist: reading finds no settings file, and writing
    // through it fails with ENOENT, the cause named in the message.
    ASSERT_TRUE(QFile::link(gone + "/qvane.ini", user("qvane.ini")));
    t.messages.expect("The settings file could not be written.\n" + user("qvane.ini") + "\n\nWriting in the folder "
                      + gone + " failed: " + QString::fromLocal8Bit(std::strerror(ENOENT)));
    PrepareFirstStart(t.context);
    EXPECT_TRUE(t.messages.allAnswered());
    EXPECT_EQ(t.messages.shown().size(), 1u);
    EXPECT_EQ(t.context.DBLocation, docs("qvane.db"));  // the start goes on with the migrated database
    EXPECT_EQ(contents(docs("qvane.db")), "db");
    // The missing folder is not created to make the write succeed, as that would put files where
    // the drive belongs.
    EXPECT_FALSE(QFileInfo::exists(gone));
}

TEST_F(FirstStartTest, TheSampleDatabaseInUseMovesWithItsSetting)
{
    // The setting says sample.db while the file on disk is Sample.db. The two have to be matched
    // without regard to case for the setting to follow the file.
    touch(prog("qvane.ini"), ("[Database]\r\nDBLocation=" + prog("sample.db") + "\r\n").toUtf8());
    touch(prog("Sample.db"), "sample");
    PrepareFirstStart(t.context);
    const SettingsFile ini(user("qvane.ini"));
    EXPECT_EQ(ini.readString("Database", "DBLocation"), docs("sample.db"));
    EXPECT_EQ(contents(docs("sample.db")), "sample");
    // The old settings held no default directory, yet the migration writes one.
    EXPECT_EQ(ini.readString("General", "DefaultDirectory"), docs("Varilog Data Files/"));
}

TEST_F(FirstStartTest, WithoutADocumentsFolderTheDatabaseStaysBesideTheProgram)
{
    for (const char* name : {"qvane.db", "sample.db"}) {
        SCOPED_TRACE(name);
        // The first turn leaves a settings file behind, and while it exists no further first-start
        // work is done.
        QFile::remove(user("qvane.ini"));
        t.context.DocsDir.clear();
        touch(prog("qvane.ini"), ("[General]\r\nDefaultDirectory=" + t.context.ProgramDir + "\r\n[Database]\r\n"
                                  "DBLocation=" + prog(name) + "\r\n").toUtf8());
        touch(prog(name), "db");
        PrepareFirstStart(t.context);
        const SettingsFile ini(user("qvane.ini"));
        EXPECT_EQ(ini.readString("Database", "DBLocation"), prog(name));
        // Source and target are the same file here, so this also shows that the database was not
        // lost by being copied onto itself.
        EXPECT_EQ(contents(prog(name)), "db");
        EXPECT_EQ(ini.readString("General", "DefaultDirectory"), t.context.ProgramDir);
        EXPECT_TRUE(QFileInfo(t.context.DBLocation).isAbsolute());
    }
}

TEST_F(FirstStartTest, MigrateFileTakesTheFirstThatExistsAndLeavesFilesInPlace)
{
    touch(t.path("alt/a.txt"), "alt");
    // Nothing was created at the first path, so the second is used, and the backup appears beside
    // that one.
    MigrateFile(t.path("src/a.txt"), t.path("alt/a.txt"), docs("a.txt"));
    EXPECT_EQ(contents(docs("a.txt")), "alt");
    EXPECT_TRUE(QFile::exists(t.path("alt/a.txt.bak")));

    touch(t.path("src/b.txt"), "src");
    touch(t.path("alt/b.txt"), "alt");
    // The empty second path means no alternative. The file in alt is not passed in, so it must
    // stay untouched.
    MigrateFile(t.path("src/b.txt"), QString(), docs("b.txt"));
    EXPECT_EQ(contents(docs("b.txt")), "src");
    EXPECT_TRUE(QFile::exists(t.path("alt/b.txt")));

    touch(docs("c.txt"), "here");
    // With source and target equal the call does nothing: no copy, and no backup that would take
    // the file away.
    MigrateFile(docs("c.txt"), QString(), docs("c.txt"));
    EXPECT_EQ(contents(docs("c.txt")), "here");
    EXPECT_FALSE(QFile::exists(docs("c.txt.bak")));
}

TEST_F(FirstStartTest, PlainCopyReplacesTheTargetAndReportsFailures)
{
    // 24593 bytes, three blocks of 8192 and 17 over, so a copy that dropped a last partial block
    // would be caught.
    QByteArray big(3 * 8192 + 17, '\0');
    // Varying bytes, so that blocks cut short, shifted or left as zeros show up in the comparison.
    for (int i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i * 7);
    touch(t.path("big.bin"), big);
    touch(t.path("out.bin"), "old and longer than nothing");
    EXPECT_TRUE(PlainFileCopy(t.path("big.bin"), t.path("out.bin")));
    EXPECT_EQ(contents(t.path("out.bin")), big);
    QString error;
    EXPECT_FALSE(PlainFileCopy(t.path("missing.bin"), t.path("out2.bin"), &error));
    EXPECT_FALSE(error.isEmpty());
    // A missing target folder is a failure and is not created. The error argument may be left out.
    EXPECT_FALSE(PlainFileCopy(t.path("big.bin"), t.path("no/such/folder/out.bin")));
}

TEST_F(FirstStartTest, NoUserFolderMeansNoFirstStartWork)
{
    t.context.UserDir.clear();
    touch(prog("Initialisation Files/qvane.ini"));
    PrepareFirstStart(t.context);
    // With an empty user folder the target would be the bare name, so a wrongly made copy would
    // land in the current folder.
    EXPECT_FALSE(QFile::exists("qvane.ini"));
}

// ---- single instance ------------------------------------------------------------------------

// Runs the helper (a second start) to its end while this process serves the first instance.
QStringList runSecondStart(const QString& serverName, const QStringList& args, const QString& workDir = {})
{
    QProcess process;
    if (!workDir.isEmpty())
        process.setWorkingDirectory(workDir);
    // An event loop and not waitForFinished: the server the helper talks to lives in this thread
    // and can answer only while events are handled.
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    // A program that could not be started never emits finished, so the error has to end the loop
    // as well.
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &loop, &QEventLoop::quit);
    process.start(QStringLiteral(SINGLEINSTANCE_HELPER), QStringList{serverName} + args);
    watchdog.start(60000);
    loop.exec();
    EXPECT_EQ(process.state(), QProcess::NotRunning) << "the second start hung";
    // Ended here so that the process object is not destroyed while its program still runs.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
    // Let queued hand-overs reach the handler.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // Empty parts are skipped, so the newline at the end of the output adds no entry to compare.
    return QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A socket inside the test's own folder, apart from any instance the user has running.
        name = t.path("instance.sock");
        ASSERT_TRUE(server.listen(name));
        server.onHandOver = [this](const QString& path) { received.append(path); };
        touch(t.path("one.vld"));
        touch(t.path("two.vld"));
    }
    TestContext t;
    QString name;
    SingleInstanceServer server;
    QStringList received;
};

TEST_F(SingleInstanceTest, ASecondStartHandsOverOnlyItsFirstExistingFile)
{
    // The output is compared line by line, so the message's line breaks are replaced by bars to
    // keep it on one line.
    const QString message = "MESSAGE " + QString(AnotherInstanceMessage()).replace("\r\n", "|");
    struct Case {
        QStringList args;
        QStringList output;
        QStringList received;
    } cases[] = {
        {{t.path("one.vld")}, {"EXIT"}, {t.path("one.vld")}},
        {{t.path("two.vld"), t.path("one.vld")}, {"EXIT"}, {t.path("two.vld")}},
        {{t.path("missing.vld"), t.path("one.vld")}, {message, "EXIT"}, {}},
        {{}, {message, "EXIT"}, {}},
        {{"IGNORE", t.path("one.vld")}, {"CONTINUE", "NOT LISTENING"}, {}},
        {{"ignore"}, {"CONTINUE", "NOT LISTENING"}, {}},
    };
    // Only the first argument counts. With a missing first file the existing second one is not
    // handed over, and the user gets the message instead. IGNORE in either case lets the start go
    // on, but without listening, as the name is already served.
    for (const Case& c : cases) {
        received.clear();
        EXPECT_EQ(runSecondStart(name, c.args), c.output) << c.args.join(' ').toStdString();
        EXPECT_EQ(received, c.received) << c.args.join(' ').toStdString();
    }
}

TEST_F(SingleInstanceTest, ARelativePathArrivesAsAFullPath)
{
    // The helper's working folder is the test folder, so its one.vld is the file made in SetUp.
    // The path must be completed by the second start, because the receiver has a different current
    // folder.
    runSecondStart(name, {"one.vld"}, t.root.path());
    EXPECT_EQ(received, QStringList{t.path("one.vld")});
}

TEST_F(SingleInstanceTest, WithoutARunningInstanceTheStartGoesOnAndServes)
{
    EXPECT_EQ(runSecondStart(t.path("other.sock"), {t.path("one.vld")}), QStringList({"CONTINUE", "LISTENING"}));
    // The fixture's server listens under another name and must not have been contacted.
    EXPECT_TRUE(received.isEmpty());
}

// Sends raw bytes and waits (pumping events, so the in-process server runs) for the answer.
QByteArray exchange(const QString& name, const QByteArray& bytes)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    // The loop ends on a reply or when the server hangs up. A dropped message therefore returns an
    // empty array at once and does not wait for the timer.
    QEventLoop loop;
    QObject::connect(&socket, &QLocalSocket::readyRead, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QLocalSocket::disconnected, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    socket.write(bytes);
    loop.exec();
    return socket.readAll();
}

// Builds a message as four bytes of big-endian length followed by the payload. The length is
// passed separately so that a test can announce more than it sends.
QByteArray message(const QByteArray& payload, qint32 length)
{
    QByteArray head(4, '\0');
    qToBigEndian(length, head.data());
    return head + payload;
}

TEST_F(SingleInstanceTest, TheReceiverAnswersAndBoundsTheMessage)
{
    const auto answer = [](const QByteArray& reply) {
        // A reply is exactly four bytes. Anything else, including no reply at all, becomes -1.
        return reply.size() == 4 ? qFromBigEndian<qint32>(reply.constData()) : -1;
    };
    EXPECT_EQ(answer(exchange(name, message("/some/file.vld", 14))), 22);
    EXPECT_EQ(answer(exchange(name, message("", 0))), 0);
    // Announces 1048576 bytes but sends 16. The server must refuse on the announced length and not
    // wait for the rest.
    EXPECT_EQ(answer(exchange(name, message(QByteArray(16, 'a'), 1 << 20))), -1);  // too long: dropped
    QCoreApplication::processEvents();
    // The empty message was answered but not handed over, so the handler saw only the first one.
    EXPECT_EQ(received, QStringList{"/some/file.vld"});
}

TEST(SingleInstance, AStaleSocketFromACrashDoesNotBlockTheStart)
{
    TestContext t;
    const QString name = t.path("stale.sock");
    // A bound socket whose process is gone: the file stays, nobody listens.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(name);
    // Strictly less, leaving room for the terminating zero that the zeroed structure provides.
    ASSERT_LT(static_cast<size_t>(path.size()), sizeof addr.sun_path);
    std::memcpy(addr.sun_path, path.constData(), static_cast<size_t>(path.size()));
    // Binding creates the socket file, and closing the descriptor does not remove it. Without a
    // call to listen, a connection to it is refused.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ::close(fd);
    ASSERT_TRUE(QFileInfo::exists(name));

    EXPECT_FALSE(SingleInstance::isRunning(name));
    SingleInstanceServer server;
    // Binding to an existing file fails, so the leftover has to be cleared before the server can
    // take the name.
    EXPECT_TRUE(server.listen(name));
    EXPECT_TRUE(SingleInstance::isRunning(name));
}

TEST(SingleInstance, TheServerNameIsPrivateToTheUser)
{
    const QString name = SingleInstance::serverName();
    const QFileInfo dir(QFileInfo(name).absolutePath());
    EXPECT_TRUE(dir.isDir());
    EXPECT_EQ(dir.ownerId(), ::getuid());
    // Others may neither list the folder nor create files in it, so they cannot put a socket of
    // their own under this name.
    EXPECT_FALSE(dir.permission(QFileDevice::ReadOther) || dir.permission(QFileDevice::WriteOther));
}

TEST(SingleInstance, WithoutARuntimeFolderTheNameLiesInAFolderOfTheUsersOwnOrThereIsNone)
{
    TestContext t;
    // The user id in the name keeps users who share the same temporary folder apart.
    const QString own = t.path(QStringLiteral("Quorvane-%1").arg(::geteuid()));
    const QString name = SingleInstance::serverNameIn({}, t.root.path());
    EXPECT_EQ(name, own + "/Quorvane.instance");
    const QFileInfo dir(own);
    EXPECT_TRUE(dir.isDir());
    // Masks out the listed group and other bits and requires that none of them is set.
    EXPECT_EQ(dir.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
                                   | QFileDevice::WriteOther | QFileDevice::ExeOther),
              QFileDevice::Permissions());
    // A given runtime folder is used directly, without the extra folder per user.
    EXPECT_EQ(SingleInstance::serverNameIn(t.path("run"), t.root.path()), t.path("run") + "/Quorvane.instance");

    // A folder that others can reach, or a link to one, is no place for the socket: no instance
    // check then, rather than a name another user could serve.
    ASSERT_EQ(::chmod(QFile::encodeName(own).constData(), 0777), 0);
    EXPECT_EQ(SingleInstance::serverNameIn({}, t.root.path()), QString());
    ASSERT_TRUE(QDir().mkdir(t.path("other")));
    ASSERT_TRUE(QDir().mkdir(t.path("other/Quorvane-x")));
    // The link's target is private and the user's own, so the link itself is the only ground for
    // refusal.
    ASSERT_EQ(::chmod(QFile::encodeName(t.path("other/Quorvane-x")).constData(), 0700), 0);
    ASSERT_TRUE(QFile::link(t.path("other/Quorvane-x"), t.path("other/Quorvane-%1").arg(::geteuid())));
    EXPECT_EQ(SingleInstance::serverNameIn({}, t.path("other")), QString());
    // The empty name can be passed on without a special case: nothing is running under it, and a
    // server does not listen on it.
    EXPECT_FALSE(SingleInstance::isRunning(QString()));
    SingleInstanceServer server;
    EXPECT_FALSE(server.listen(QString()));
}

} // namespace
