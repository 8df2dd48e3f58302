/*
 * Decides whether this process may go on, finds its folders and fills a new user's settings and
 * documents folders. PrepareFirstStart is the gate: it needs ProgramDir, UserDir and DocsDir set
 * in the context, and does nothing once qvane.ini exists in UserDir. Otherwise a qvane.ini in the
 * program folder leads to MigrateInstallation, and its absence to SeedNewUser. Folder strings
 * carry a trailing slash so that file names can be appended directly, and an empty string means
 * there is no such folder.
 */
#include "app/StartUp.h"

#include "common/AppContext.h"
#include "common/Messages.h"
#include "common/SettingsFile.h"
#include "common/SystemSettings.h"
#include "common/Utility.h"
#include "platform/shell/SingleInstance.h"
#include "platform/shell/StandardFolders.h"
#include "platform/files/SharedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kQuorvane = QStringLiteral("Quorvane");
const QString kDataFiles = QStringLiteral("Varilog Data Files/");
const QString kIni = QStringLiteral("qvane.ini");

// An empty path stays empty, since adding a slash would turn "no folder" into the root folder.
QString withSeparator(const QString& dir)
{
    if (dir.isEmpty() || dir.endsWith(QLatin1Char('/')))
        return dir;
    return dir + QLatin1Char('/');
}

QString folderOf(const QString& path)
{
    return withSeparator(QFileInfo(path).absolutePath());
}

// Takes two file paths and compares the folders they lie in, as cleaned text: "/a/./x.ini" and
// "/a/y.db" match.
bool sameFolder(const QString& a, const QString& b)
{
    return QDir::cleanPath(folderOf(a)) == QDir::cleanPath(folderOf(b));
}

// Gives the path as spelled on disk, or an empty string. The isFile test is needed because
// FindFileNoCase returns a name even when nothing matched.
QString existingFile(const QString& path)
{
    if (path.isEmpty())
        return {};
    const QString found = FindFileNoCase(folderOf(path), QFileInfo(path).fileName());
    return QFileInfo(found).isFile() ? found : QString();
}

} // namespace

// The folder holding "Initialisation Files" wins, first beside the executable, then in the shared
// tree: "/usr/bin" leads to "/usr/share/quorvane/". If neither has it, the executable's own folder
// is the answer.
QString ProgramFilesDir(const QString& executableDir)
{
    const QDir beside(executableDir);
    const QString initFolder = QStringLiteral("Initialisation Files");
    if (beside.exists(initFolder))
        return withSeparator(beside.absolutePath());
    const QDir installed(beside.absoluteFilePath(QStringLiteral("../share/quorvane")));
    if (installed.exists(initFolder))
        return withSeparator(QDir::cleanPath(installed.absolutePath()));
    return withSeparator(beside.absolutePath());
}

// An empty base falls back to the program folder, while a folder that cannot be created gives an
// empty string, which callers must treat as having none. A base of "/home/u/docs" gives
// "/home/u/docs/Quorvane/".
QString UserSubFolder(const QString& base, const QString& programDir)
{
    if (base.isEmpty())
        return withSeparator(programDir);
    const QString dir = withSeparator(base) + kQuorvane;
    if (!QDir().mkpath(dir))
        return {};
    return dir + QLatin1Char('/');
}

QString GetUserAppDataDir(const QString& programDir)
{
    return UserSubFolder(StandardFolders::writableLocation(QStandardPaths::GenericDataLocation), programDir);
}

QString GetUserDocumentsDir(const QString& programDir)
{
    return GetUserDocumentsDir(StandardFolders::writableLocation(QStandardPaths::DocumentsLocation), programDir);
}

QString GetUserDocumentsDir(const QString& documentsBase, const QString& programDir)
{
    const QString dir = UserSubFolder(documentsBase, programDir);
    // With an empty base, dir is the program folder, and no data folder is made there. A failure
    // here is not reported; ShellCopyFiles tries to create its target again.
    if (!documentsBase.isEmpty() && !dir.isEmpty() && !QDir(dir + kDataFiles).exists())
        QDir().mkpath(dir + kDataFiles);
    return dir;
}

QString GetVirtualStoreDir() { return {}; }
bool IsVistaOrLater() { return false; }

// The whole source is read before the target is touched, so a failed read leaves the target as it
// was. The error text is set only on failure, and error may be null.
bool PlainFileCopy(const QString& source, const QString& target, QString* error)
{
    // Only a regular file is copied, and the copy is saved as every file of the program is: a
    // name that may not be replaced (another user's link, a fifo, a folder) is refused as it stands.
    QByteArray bytes;
    QString cause;
    if (SharedFile::read(source, bytes, cause) != SharedFile::ReadOutcome::Read
        || !SharedFile::write(target, bytes, cause)) {
        if (error)
            *error = cause;
        return false;
    }
    return true;
}

void DeleteFileIfExists(const QString& fileName)
{
    if (QFileInfo(fileName).isFile())
        QFile::remove(fileName);
}

// An exact match wins over one that differs in case. When nothing matches, the exact path comes
// back anyway, so the result does not prove that the file exists.
QString FindFileNoCase(const QString& dir, const QString& name)
{
    const QString exact = withSeparator(dir) + name;
    // QDir takes an empty path as the current folder, so the search must not run on one.
    if (QFileInfo::exists(exact) || dir.isEmpty())
        return exact;
    const QStringList entries = QDir(dir).entryList(QDir::Files | QDir::Hidden);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return withSeparator(dir) + entry;
    }
    return exact;
}

void MigrateFile(const QString& source, const QString& alternative, const QString& target)
{
    QString from = existingFile(source);
    if (from.isEmpty() && !alternative.isEmpty())
        from = existingFile(alternative);
    // When a user folder falls back to the program folder, source and target are the same place;
    // going on would rename the file in use to ".bak".
    if (from.isEmpty() || target.isEmpty() || sameFolder(from, target))
        return;
    // The old file is renamed only after its copy succeeded, so a failed copy leaves it where it
    // was.
    if (!PlainFileCopy(from, target))
        return;
    // The old folder may be one others write: the ".bak" name is taken only where nothing stands.
    if (QFileInfo::exists(from))
        SharedFile::renameToFreeName(from, from + QStringLiteral(".bak"));
}

QString CopyProgressTitle()
{
    return QStringLiteral("Migrating Quorvane files - Please Wait...");
}

// The alternative is used only when the source folder is missing, not when it merely holds no
// matching file. Originals stay in place, unlike with MigrateFile.
void ShellCopyFiles(const QString& sourceDir, const QString& alternativeDir, const QString& targetDir,
                    const QString& mask, const CopyProgress& progress)
{
    // mkdir makes one level only, so the parent of targetDir must already exist.
    if (targetDir.isEmpty() || (!QDir(targetDir).exists() && !QDir().mkdir(targetDir)))
        return;
    QString source = sourceDir;
    if (source.isEmpty() || !QDir(source).exists())
        source = alternativeDir;
    if (source.isEmpty() || !QDir(source).exists())
        return;
    QDir dir(source);
    const QStringList files = dir.entryList({mask}, QDir::Files | QDir::Hidden, QDir::Name);
    if (files.isEmpty())
        return;
    // For three files the calls are (0,3), (1,3), (2,3) and (3,3). The zero call opens the
    // progress dialog and the last one closes it; with no files there is no call at all.
    if (progress)
        progress(0, static_cast<int>(files.size()));
    for (int i = 0; i < files.size(); ++i) {
        // A file that fails to copy is skipped and still counted, so the progress reaches its
        // total.
        PlainFileCopy(dir.filePath(files.at(i)), withSeparator(targetDir) + files.at(i));
        if (progress)
            progress(i + 1, static_cast<int>(files.size()));
    }
}

void MigrateInstallation(AppContext& context, const CopyProgress& progress)
{
    const QString programDir = withSeparator(context.ProgramDir);
    QString source = programDir;
    QString alternative;
    const QString store = GetVirtualStoreDir();
    if (IsVistaOrLater() && !store.isEmpty() && QFileInfo(store + kIni).isFile()) {
        source = store;
        alternative = programDir;
    }
    const auto from = [&](const QString& name) { return source + name; };
    const auto alt = [&](const QString& name) { return alternative.isEmpty() ? QString() : alternative + name; };
    // Empty folders give empty names, which MigrateFile takes as "nothing to do"; a bare file name
    // would point into the current folder.
    const auto into = [](const QString& dir, const QString& name) { return dir.isEmpty() ? QString() : dir + name; };

    {
        // The old settings are read first, because the migration below renames this file to
        // ".bak".
        const SettingsFile old(FindFileNoCase(source, kIni), false);
        context.DefaultDirectory = old.readString(QStringLiteral("General"), QStringLiteral("DefaultDirectory"), programDir);
        context.DBLocation = old.readString(QStringLiteral("Database"), QStringLiteral("DBLocation"));
    }
    MigrateFile(from("qvane.db"), alt("qvane.db"), into(context.DocsDir, "qvane.db"));
    // A database that lay beside the program follows its file, so it never names a renamed one.
    // Without a documents folder neither moves (a bare file name would put the database in the
    // current folder).
    const auto inProgramDir = [&](const char* name) {
        return context.DBLocation.compare(programDir + name, Qt::CaseInsensitive) == 0;
    };
    // Kept in a variable because DBLocation changes on the next lines, while the choice of folder
    // for sample.db further down still depends on the old value. With programDir "/opt/q/", a
    // DBLocation of "/opt/q/SAMPLE.DB" counts as in use.
    const bool sampleInUse = inProgramDir("sample.db");
    if (!context.DocsDir.isEmpty() && (sampleInUse || inProgramDir("qvane.db")))
        context.DBLocation = context.DocsDir + (sampleInUse ? "sample.db" : "qvane.db");
    MigrateFile(from(kIni), alt(kIni), into(context.UserDir, kIni));
    MigrateFile(from("docket.ini"), alt("docket.ini"), into(context.DocsDir, "docket.ini"));
    MigrateFile(from("sample.db"), alt("sample.db"), into(sampleInUse ? context.DocsDir : context.UserDir, "sample.db"));
    MigrateFile(from("calibration.dat"), alt("calibration.dat"), into(context.DocsDir, "calibration.dat"));

    const QString dataFiles = context.DocsDir.isEmpty() ? QString() : context.DocsDir + kDataFiles;
    ShellCopyFiles(programDir, programDir, dataFiles, "*.vld", progress);
    ShellCopyFiles(programDir, programDir, dataFiles, "*.itd", progress);
    ShellCopyFiles(source, alternative, context.DocsDir, "*.vld", progress);
    ShellCopyFiles(source, alternative, context.DocsDir, "*.itd", progress);

    // Cleaning both paths makes "/opt/q" equal "/opt/q/". A missing DefaultDirectory setting was
    // read as programDir, so it is redirected here too.
    if (!dataFiles.isEmpty() && QDir::cleanPath(context.DefaultDirectory) == QDir::cleanPath(programDir))
        context.DefaultDirectory = dataFiles;
    if (context.UserDir.isEmpty())
        return;
    // This has to follow the migration of qvane.ini, whose copy would otherwise replace the two
    // values saved here.
    SettingsFile ini(context.UserDir + kIni, false);
    ini.writeString(QStringLiteral("General"), QStringLiteral("DefaultDirectory"), context.DefaultDirectory);
    ini.writeString(QStringLiteral("Database"), QStringLiteral("DBLocation"), context.DBLocation);
    // Unwritten, the next start forgets where the old installation kept its database and files.
    if (!ini.save())
        TellSettingsSaveFailure(context, ini.errorString());
}

void SeedNewUser(AppContext& context, const CopyProgress& progress)
{
    const QString init = withSeparator(context.ProgramDir) + QStringLiteral("Initialisation Files/");
    // A failed copy brings a warning and seeding goes on. The target gets the spelling given in
    // name, whatever the case of the source, so the exact check in PrepareFirstStart finds
    // qvane.ini next time.
    const auto seed = [&](const QString& name, const QString& targetDir) {
        if (targetDir.isEmpty())
            return;
        const QString source = FindFileNoCase(init, name);
        const QString target = targetDir + name;
        QString cause;
        if (PlainFileCopy(source, target, &cause))
            return;
        // The cause follows the copy it stopped.
        MessageDlgEx(QStringLiteral("An error occurred while preparing Quorvane for a new user:\r\n\r\n"
                                    "Copying file %1 to %2\r\n%3\r\n\r\n"
                                    "Quorvane may encounter errors when initialising.  If errors occur "
                                    "please contact Support for further information.")
                         .arg(QDir::toNativeSeparators(source), QDir::toNativeSeparators(target), cause),
                     MsgIcon::Warning, MsgButtons::OK);
    };
    seed(kIni, context.UserDir);
    seed(QStringLiteral("docket.ini"), context.DocsDir);
    const QString dataFiles = context.DocsDir.isEmpty() ? QString() : context.DocsDir + kDataFiles;
    ShellCopyFiles(init, init, dataFiles, "*.vld", progress);
    ShellCopyFiles(init, init, dataFiles, "*.itd", progress);
}

// While qvane.ini is still absent from UserDir, the next start comes through here again.
void PrepareFirstStart(AppContext& context, const CopyProgress& progress)
{
    if (context.UserDir.isEmpty() || QFileInfo::exists(context.UserDir + kIni))
        return;
    const QString programDir = withSeparator(context.ProgramDir);
    DeleteFileIfExists(programDir + "QuorvaneSetup.exe");
    DeleteFileIfExists(programDir + "test.ini");
    // This must be asked before anything is migrated, as migration renames the very file that
    // tells an old installation from a new user.
    if (QFileInfo(FindFileNoCase(programDir, kIni)).isFile())
        MigrateInstallation(context, progress);
    else
        SeedNewUser(context, progress);
}

QString AnotherInstanceMessage()
{
    return QStringLiteral("There is another instance of Quorvane already running.\r\n\r\n"
                          "This instance of Quorvane will now exit.");
}

StartDecision CheckSingleInstance(const QStringList& arguments, const QString& serverName,
                                  const std::function<void(const QString&)>& showMessage)
{
    const QString first = arguments.value(0);
    // IGNORE in any case as the first argument lets a further instance start without asking
    // whether one is running. An empty argument list gives an empty string here and goes on to
    // that question.
    if (first.toUpper() == QLatin1String("IGNORE") || !SingleInstance::isRunning(serverName))
        return StartDecision::Continue;
    const QFileInfo file(first);
    // The path is made absolute because the running instance may have a different current folder.
    // An argument that names no existing file gets the message instead.
    if (!first.isEmpty() && file.isFile())
        SingleInstance::handOver(serverName, file.absoluteFilePath());
    else if (showMessage)
        showMessage(AnotherInstanceMessage());
    return StartDecision::Exit;
}
