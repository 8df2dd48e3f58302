#pragma once

#include "database/DatabaseRecord.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class DatabaseState;

// The steps of the database wizard, without its window: make a new empty or sample database, take
// an existing one, or give up. The lock of the database in use when the choice began is kept until
// another database has been chosen, and given back then, on every path.
class TDatabaseChoice {
public:
    explicit TDatabaseChoice(DatabaseState& database);

    enum class Result { Done, Nothing, Refused };

    // Creates `fileName` (its extension made ".db"; the edit shows the name used) as a new empty
    // database, or as the sample database of ten records, then loads it and saves the settings.
    // A file that another user's lock holds is never replaced; an existing file is replaced only
    // when the user agrees.
    Result createDatabase(QString& fileName, bool sample);
    // Takes an existing database file when it reads as records; an invalid file leaves no database
    // set. An empty name does nothing.
    Result useExisting(const QString& path);
    // The user gave up: a database set whose file exists stays; otherwise "qvane.db" in the
    // documents folder is set, and loaded when it exists.
    void cancel();

private:
    // Gives back the lock held when the choice began, unless it is the one of `newDatabase`.
    void releaseHeldLock(const QString& newDatabase);
    void loadNamed(const QString& path);

    DatabaseState& m_database;
    QString m_heldLock;
};

// ".db" exactly (case-sensitive) as the extension: a different extension is replaced, a name
// without one gets it.
QString WithDatabaseExtension(const QString& fileName);

// The ten demonstration records, the most recent first, dated from `now`.
QList<TDBRec> SampleDatabaseRecords(double now);

// The search for database files below a folder: "*.db" files first, then "*.dba", each that reads
// as records, in one sorted list. The start folder is level 1; files are looked at down to level
// 17. Symbolic links are not followed, only regular files are opened, and folders that cannot be
// read are passed over. `running` is asked before every folder and file (false stops the search);
// `showFolder` gets every folder entered.
struct DatabaseSearch {
    static constexpr int MaxLevel = 17;
    std::function<bool()> running;
    std::function<void(const QString& folder)> showFolder;

    QStringList run(const QString& startFolder) const;
};

// Copies the database file to the archive (replacing it), then keeps only each logger's latest
// record in the working database and saves it. Nothing is removed when the copy fails; when the
// trimmed database cannot be saved (NotTrimmed) the archive stays written and the list stays as
// the file is. With `error`, the cause of a failed copy, or of a refused save (which is then not
// shown, for the caller to tell once), is put there.
enum class ArchiveResult { Done, ReadOnly, SameFile, CopyFailed, NotTrimmed };
ArchiveResult ArchiveDatabase(DatabaseState& database, const QString& databasePath, const QString& archivePath,
                              QString* error = nullptr);
// "Archive_dd_mm_yyyy.dba" for the date.
QString DefaultArchiveName(double date);
