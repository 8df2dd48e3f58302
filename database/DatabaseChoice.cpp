/*
 * Switches the program from one equipment database to another, searches folders for database
 * files, and archives and trims the one in use. Every switch that loads a file ends in loadNamed,
 * which gives back the old lock, points AppContext at the new file, empties the shared list, loads
 * it and saves the settings. Creating a file takes the new lock before writing, and tries to get
 * the old one back when a step fails. Searching changes no database state. Archiving needs the
 * lock and trims the list only once the copy is written.
 */
#include "database/DatabaseChoice.h"

#include "common/AppContext.h"
#include "common/DateTexts.h"
#include "common/Messages.h"
#include "common/Translation.h"
#include "database/DatabaseState.h"
#include "database/DatabaseView.h"
#include "database/FileLock.h"
#include "platform/files/SharedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

QString tr_(const char* text) { return Translate(text); }

// Falls back to the system clock when the context carries none, so a clock set there decides the
// sample dates.
double nowDays()
{
    const AppContext& ctx = AppContext::current();
    return ctx.clock ? ctx.clock->now() : AppContext::systemClock().now();
}

// Two existing files are compared by canonical path, so a symbolic link and its target count as
// the same file. If either is missing, the cleaned absolute paths are compared instead:
// "/data/a/../x.db" equals "/data/x.db". An empty path matches nothing, not even another empty
// one.
bool samePath(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QFileInfo fa(a), fb(b);
    if (fa.exists() && fb.exists())
        return fa.canonicalFilePath() == fb.canonicalFilePath();
    return QDir::cleanPath(fa.absoluteFilePath()) == QDir::cleanPath(fb.absoluteFilePath());
}

// A failure is shown but not returned, so callers go on with the new database. The host's cause is
// added only if it gave one.
void saveSettings(DatabaseState& database)
{
    QString error;
    if (!database.host().saveSettings(error))
        ShowMessageDlg(tr_("Error saving Database.  Please ensure that the database location is correct.")
                       + (error.isEmpty() ? QString() : QStringLiteral("\n\n") + error));
}

struct SampleRow {
    const char* unitID;
    const char* status;
    // Day offsets from the moment of creation, so the sample looks current whenever it is made:
    // -10 and 10 mean sent ten days ago and due in ten days.
    int sent, due;
    const char* name;
    const char* address[5];
    const char* phone;
    const char* ref;
};

// Ten loggers of known models; record 7 carries the serial number of the calibration register's
// first demonstration item.
const SampleRow SampleRows[10] = {
    {"XT9A0005010451", "Out", -10, 10, "Harbour View Hotel", {"14 Quay Street", "Portbridge", "Westshire", "", ""}, "01632 960101", "HV1042"},
    {"XV6A0005011872", "Out", -21, -10, "Greenfield Dairy Farm", {"Greenfield Lane", "Lower Ashby", "Ashby Vale", "AV3 9QT", ""}, "01632 960245", "GD2210"},
    {"XCS10005010098", "In", -35, -27, "Northgate Primary School", {"Northgate Road", "Kingsmere", "KM4 2LP", "", ""}, "01632 960377", "NP0871"},
    {"XM2A0005012234", "In", -35, -13, "Riverside Bakery", {"2 Mill Row", "Riverside", "Eastford", "EF1 7HD", ""}, "01632 960412", "RB3345"},
    {"XT9A0006013355", "In", -32, -17, "Castle Print Works", {"Unit 7", "Castle Trading Estate", "Brockton", "Northshire", "BR2 5XY"}, "01632 960598", "CP5520"},
    {"XV8A0005014410", "In", -41, -10, "St Anne's Medical Centre", {"40 Church Walk", "Elmstead", "ES6 1AA", "", ""}, "01632 960633", "SA4107"},
    {"XT9B0005040187", "In", -45, -14, "Hilltop Garden Centre", {"Hill Road", "Upper Wolds", "Wolds District", "UW2 8RR", ""}, "01632 960789", "HG0013"},
    {"XCT10005015566", "In", -61, -31, "Bayside Leisure Pool", {"Esplanade", "Bayside", "BS9 4PL", "", ""}, "01632 960814", "BL6632"},
    {"XCT20005016677", "Out", -82, -53, "Oakwood Court Flats", {"1-24 Oakwood Court", "Fernhill", "Southshire", "FH3 6NN", ""}, "01632 960952", "OC7789"},
    {"XMEA0006017788", "In", -102, -87, "Marsh Lane Workshop", {"Marsh Lane", "Fenby", "FB1 2MM", "", ""}, "01632 960999", "ML9901"},
};

} // namespace

QString WithDatabaseExtension(const QString& fileName)
{
    const QFileInfo info(fileName);
    if (info.suffix() == QLatin1String("db"))
        return fileName;
    // Cuts the last suffix and its dot: "data.txt" has 8 characters, 8 - 3 - 1 leaves "data". The
    // test above is case-sensitive, so "old.DB" also comes here and becomes "old.db".
    const QString base = info.suffix().isEmpty() ? fileName : fileName.left(fileName.size() - info.suffix().size() - 1);
    return base + QStringLiteral(".db");
}

QList<TDBRec> SampleDatabaseRecords(double now)
{
    QList<TDBRec> records;
    for (const SampleRow& row : SampleRows) {
        TDBRec rec;
        rec.UnitID = QString::fromLatin1(row.unitID);
        rec.Status = QString::fromLatin1(row.status);
        rec.SentDate = now + row.sent;
        rec.DueDate = now + row.due;
        rec.CustomerName = QString::fromLatin1(row.name);
        // Lets the loop fill five separately named fields; their order must match
        // SampleRow::address.
        QString* lines[5] = {&rec.CustomerAddress1, &rec.CustomerAddress2, &rec.CustomerAddress3,
                             &rec.CustomerAddress4, &rec.CustomerAddress5};
        for (int i = 0; i < 5; ++i)
            *lines[i] = QString::fromLatin1(row.address[i]);
        rec.CustomerPhone = QString::fromLatin1(row.phone);
        rec.CustomerRefNo = QString::fromLatin1(row.ref);
        records << rec;
    }
    return records;
}

// Remembers the lock only if it is owned here, so a database that another user holds is not
// unlocked by this choice.
TDatabaseChoice::TDatabaseChoice(DatabaseState& database) : m_database(database)
{
    const QString lock = database.lockFile();
    if (!lock.isEmpty() && OwnsLock(lock))
        m_heldLock = lock;
}

void TDatabaseChoice::releaseHeldLock(const QString& newDatabase)
{
    if (m_heldLock.isEmpty())
        return;
    // Ours when the choice began; the holder's copy of the identifier may since name a newer lock.
    if (!samePath(m_heldLock, LockFileName(newDatabase)))
        ReleaseLock(m_heldLock, true);
    // Forgotten even when the new database shares the lock, which then simply stays taken. A
    // second call finds nothing to do.
    m_heldLock.clear();
}

// The old lock goes first, while m_heldLock still names it. The list and the failure flag are then
// reset, so nothing of the former database is left when LoadDatabase runs. The path is not checked
// and no result is returned, so callers test the file beforehand.
void TDatabaseChoice::loadNamed(const QString& path)
{
    releaseHeldLock(path);
    AppContext::current().DBLocation = path;
    m_database.DatabaseList.clear();
    m_database.DatabaseLoadFailed = false;
    m_database.LoadDatabase();
    saveSettings(m_database);
}

// `fileName` is rewritten at once, so the caller sees the final name even after a refusal. The
// lock check and the user's consent come before anything is changed; lock, write and load follow
// in that order.
TDatabaseChoice::Result TDatabaseChoice::createDatabase(QString& fileName, bool sample)
{
    fileName = WithDatabaseExtension(fileName);
    const QString lock = LockFileName(fileName);
    // A refusal is told once, by its cause: the lock functions have told their own failures
    // already, so only another holder's lock and a damaged lock file are left to say.
    const int errorsBefore = LockErrorCount();
    auto refuse = [&](bool told) {
        if (told)
            return Result::Refused;
        // Counted afresh because the lock functions called here can report failures of their own,
        // and a second message must not follow one of those.
        const int probed = LockErrorCount();
        if (IsValidLockFile(lock) && !OwnsLock(lock)) {
            QString holder = GetLockUsername(lock);
            if (holder.isEmpty())
                holder = tr_("another user");
            // Another user's database is never replaced under them.
            MessageDlgEx(tr_("This database is in use by ") + holder + tr_(".  It has not been replaced."),
                         MsgIcon::Warning, MsgButtons::OK);
        } else if (LockErrorCount() > probed) {
            // Looking at the lock file failed, and said so.
        } else if (QFileInfo::exists(lock)) {
            MessageDlgEx(tr_("The database lockfile appears to be corrupted.  Please use Tools->Options->Database to "
                             "try and reset it."),
                         MsgIcon::Error, MsgButtons::OK);
        } else {
            ShowMessageDlg(LockErrorText());
        }
        return Result::Refused;
    };
    // A lock file that is present and not ours ends the attempt before the user is asked about
    // replacing anything.
    if (QFileInfo::exists(lock) && !OwnsLock(lock))
        return refuse(LockErrorCount() > errorsBefore);
    if (!ConfirmReplace(fileName)) {
        ShowMessageDlg(sample ? tr_("Aborting creation of Sample Database.") : tr_("Aborting creation of new database."));
        return Result::Refused;
    }
    // The new database is chosen: the old lock goes, and the new one is taken before the file is
    // written, so that nobody else can be writing it meanwhile.
    const QString oldLock = m_heldLock;
    // This call empties m_heldLock, hence the copy in oldLock. When the database in use is itself
    // being recreated its lock stays taken, so lrOwned is accepted below as well as lrAcquired.
    releaseHeldLock(fileName);
    const int lockingBefore = LockErrorCount();
    const TLockResult lockResult = TryLockDatabase(lock, DatabaseState::Username());
    if (lockResult != lrAcquired && lockResult != lrOwned) {
        // Settled before the old lock is retried, since an error reported by that retry would
        // otherwise pass for an explanation of the new lock's failure.
        const bool told = LockErrorCount() > lockingBefore;
        // Somebody else may have taken the old database in the meantime, so m_heldLock is set
        // again only when the lock is really regained.
        if (!oldLock.isEmpty() && TryLockDatabase(oldLock, DatabaseState::Username()) == lrAcquired)
            m_heldLock = oldLock;
        return refuse(told);
    }
    AppContext& ctx = AppContext::current();
    const QString previous = ctx.DBLocation;
    ctx.DBLocation = fileName;
    // The new file is written first and then loaded: a refused write leaves the list, the window and
    // the settings as the old database is.
    const bool written = m_database.SaveNewDatabase(sample ? SampleDatabaseRecords(nowDays()) : QList<TDBRec>{});
    if (!written) {
        // Nothing has been loaded yet, so only the locks and the location need putting back. The
        // new lock is released before the old one is requested, as both can be the same file.
        ReleaseLock(lock, false);
        ctx.DBLocation = previous;
        if (!oldLock.isEmpty() && TryLockDatabase(oldLock, DatabaseState::Username()) == lrAcquired)
            m_heldLock = oldLock;
        return Result::Refused;
    }
    // The held lock was dealt with above, so loadNamed's own release does nothing on this path.
    loadNamed(fileName);
    m_database.host().refreshDatabaseWindow();
    return Result::Done;
}

// A missing file leaves the current database as it was. One that fails validation clears the
// location and the list, while the held lock waits for a later choice. Neither case saves the
// settings.
TDatabaseChoice::Result TDatabaseChoice::useExisting(const QString& path)
{
    if (path.isEmpty())
        return Result::Nothing;
    if (!QFileInfo::exists(path)) {
        MessageDlgEx(path + tr_(" does not exist.  Please make another choice."), MsgIcon::Warning, MsgButtons::OK);
        return Result::Refused;
    }
    // The isFile test comes first, so a folder is refused without an attempt to read it.
    if (!QFileInfo(path).isFile() || !IsValidDatabase(path)) {
        AppContext::current().DBLocation.clear();
        m_database.DatabaseList.clear();
        MessageDlgEx(path + tr_(" is not a valid database.") + QStringLiteral("\r\n") + tr_("Please make another choice.")
                         + QStringLiteral("\r\n"),
                     MsgIcon::Warning, MsgButtons::OK);
        return Result::Refused;
    }
    loadNamed(path);
    m_database.host().refreshDatabaseWindow();
    return Result::Done;
}

void TDatabaseChoice::cancel()
{
    AppContext& ctx = AppContext::current();
    if (!ctx.DBLocation.isEmpty() && QFileInfo::exists(ctx.DBLocation))
        return;
    // Joined without a separator, so DocsDir has to end in one.
    const QString fallback = ctx.DocsDir + QStringLiteral("qvane.db");
    // Without a file there, only the location is set: nothing is loaded, the list is not touched
    // and no settings are saved.
    if (!QFileInfo::exists(fallback)) {
        releaseHeldLock(fallback);
        ctx.DBLocation = fallback;
        return;
    }
    loadNamed(fallback);
    MessageDlgEx(tr_("A file named qvane.db has been found in the Quorvane directory.  It has been setup as your database."),
                 MsgIcon::Information, MsgButtons::OK);
}

// ---- Search ------------------------------------------------------------------------------------

namespace {

// Keeps references to the search and to the result list, so it must not outlive either; run()
// holds both while it works.
class Searcher {
public:
    Searcher(const DatabaseSearch& search, QStringList& found) : m_search(search), m_found(found) {}

    // Tests a folder's own files first and collects its subfolders, then visits these in sorted
    // order, because a directory iterator promises no order.
    void folder(const fs::path& path, const std::string& suffix, int level)
    {
        if (!running())
            return;
        if (m_search.showFolder)
            m_search.showFolder(QString::fromStdString(path.string()));
        std::error_code ec;
        fs::directory_iterator it(path, fs::directory_options::skip_permission_denied, ec);
        if (ec)
            return;  // a folder that cannot be read is passed over
        std::vector<fs::path> subfolders;
        for (const fs::directory_iterator end; it != end && running(); it.increment(ec)) {
            if (ec)
                break;
            // Looks at the link itself, not its target, so a link to a folder is neither a
            // directory nor a regular file here and cannot lead the walk round in a circle.
            const fs::file_status status = it->symlink_status(ec);
            // One entry without a readable status is skipped; the next increment sets `ec` anew.
            if (ec)
                continue;
            if (fs::is_directory(status)) {
                subfolders.push_back(it->path());
            } else if (fs::is_regular_file(status) && hasSuffix(it->path(), suffix)) {
                const QString file = QString::fromStdString(it->path().string());
                // Reading a candidate processes pending events, so `running` can turn false in the
                // middle of a folder. That is why the loop asks it for each entry.
                if (IsValidDatabase(file))
                    m_found << file;
            }
        }
        // The files of a level 17 folder have been tested by now; only the descent to level 18 is
        // cut off.
        if (level >= DatabaseSearch::MaxLevel)
            return;
        std::sort(subfolders.begin(), subfolders.end());
        for (const fs::path& sub : subfolders) {
            if (!running())
                return;
            folder(sub, suffix, level + 1);
        }
    }

private:
    bool running() const { return !m_search.running || m_search.running(); }
    // The extension includes its dot, so "Stock.DB" matches ".db", while a file named just ".db"
    // has no extension and does not match.
    static bool hasSuffix(const fs::path& path, const std::string& suffix)
    {
        const QString ext = QString::fromStdString(path.extension().string());
        return ext.compare(QString::fromStdString(suffix), Qt::CaseInsensitive) == 0;
    }

    const DatabaseSearch& m_search;
    QStringList& m_found;
};

} // namespace

// Makes two complete walks, so `showFolder` gets a folder once in each. The final sort mixes both
// kinds of file into one order, and a stopped search returns what it had found so far.
QStringList DatabaseSearch::run(const QString& startFolder) const
{
    QStringList found;
    Searcher searcher(*this, found);
    const fs::path start(startFolder.toStdString());
    searcher.folder(start, ".db", 1);
    searcher.folder(start, ".dba", 1);
    found.sort();
    return found;
}

// ---- Archive -----------------------------------------------------------------------------------

QString DefaultArchiveName(double date)
{
    // Capital MM is the month, lower-case mm would be minutes: 5 March 2024 gives
    // "Archive_05_03_2024.dba".
    return QStringLiteral("Archive_") + DateTimeFromDays(date).date().toString(QStringLiteral("dd_MM_yyyy"))
           + QStringLiteral(".dba");
}

// `databasePath` must be the file that `database` was loaded from: the archive is copied from the
// bytes on disk, while the trim works on the list in memory. The copy comes first, because the
// trim drops the older records from the working database.
ArchiveResult ArchiveDatabase(DatabaseState& database, const QString& databasePath, const QString& archivePath,
                              QString* error)
{
    if (!OwnsLock(LockFileName(databasePath)))
        return ArchiveResult::ReadOnly;
    // Archiving onto itself would let the trim overwrite the only full copy.
    if (samePath(databasePath, archivePath))
        return ArchiveResult::SameFile;
    QByteArray bytes;
    QString cause;
    // The archive is saved as every shared file is: a name that may not be replaced (another
    // user's link, a fifo, a folder) refuses it, and then nothing is trimmed.
    if (SharedFile::read(databasePath, bytes, cause) != SharedFile::ReadOutcome::Read
        || !SharedFile::write(archivePath, bytes, cause)) {
        if (error)
            *error = cause;
        return ArchiveResult::CopyFailed;
    }
    QList<TDBRec> kept;
    for (int i : DBView::LatestRecordIndexes(database.DatabaseList))
        kept << database.DatabaseList[i];
    // The caller tells a refused trim in one message with the archive written (`error` its cause).
    const bool trimmed = database.CommitDatabase(std::move(kept), error);
    database.host().refreshDatabaseWindow();
    return trimmed ? ArchiveResult::Done : ArchiveResult::NotTrimmed;
}
