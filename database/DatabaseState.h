#pragma once

#include "database/DatabaseRecord.h"
#include "database/FileLock.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

// What the database logic needs of the main window. The main window implements it; the defaults
// let the logic run without one (tests, tools).
class DatabaseHost {
public:
    virtual ~DatabaseHost() = default;
    // Writes the whole settings file; false with `error` when it cannot be written. The default
    // writes the context's settings model (with DBLocation) to the user's qvane.ini.
    virtual bool saveSettings(QString& error);
    // The Setup Logger, Read Logger (both speeds) and Check Battery commands.
    virtual void enableLoggerCommands(bool enabled) {}
    // Each does nothing while the database window is closed.
    virtual void refreshDatabaseWindow() {}
    // One record was added at the head of the list, or the record at `index` changed: the window
    // makes only that record's texts anew.
    virtual void databaseRecordAdded() { refreshDatabaseWindow(); }
    virtual void databaseRecordChanged(int /*index*/) { refreshDatabaseWindow(); }
    virtual void closeDatabaseWindow() {}
    // Creates the database window when it is not open, shows it and activates its History tab.
    virtual void openDatabaseWindowOnHistory() {}
    // Runs the database wizard modally.
    virtual void runDatabaseWizard() {}
    // Tells the application to end (the main window's closing runs as usual).
    virtual void terminateProgram();
    virtual bool modalDialogOpen();
};

class TVarilog;

// The parts of a recording that go into a database record.
struct TDBLoggerData {
    static TDBLoggerData from(const TVarilog& logger);

    QString UnitID;
    QString Name;
    QString Address[5];
    QString PhoneNo;
    QString RefNo;
    QString Status;
    double RefDateAndTime = 0;
    double DueDate = 0;
    QStringList Notes;
    QString FileName;
};

// The equipment database in memory, its file and its lock, as the main window holds them.
class DatabaseState : public QObject {
    Q_OBJECT
public:
    static constexpr int LockRetryInterval = 10000;

    explicit DatabaseState(QObject* parent = nullptr);
    ~DatabaseState() override;

    void setHost(DatabaseHost* host) { m_host = host ? host : &m_defaultHost; }
    DatabaseHost& host() const { return *m_host; }

    // Newest record first; the file holds the records in this order.
    QList<TDBRec> DatabaseList;
    // Another user holds the lock (or the lock file is corrupt, or the file could not be read):
    // the logger commands are off and nothing is written.
    bool DatabaseReadOnly = false;
    // The last load of the file failed: the list is not the whole file, so it is never saved.
    bool DatabaseLoadFailed = false;

    // Appends the records of the DBLocation file (callers empty the list first), then takes or
    // checks the lock; at a first start without a database offers one or runs the wizard.
    void LoadDatabase();
    // Writes the settings, then the whole file from the list; an empty list writes nothing.
    bool SaveDatabase();
    // Saves an empty database: one placeholder record, which every reader drops. The list in
    // memory is left as it is.
    bool SaveEmptyDatabase();
    // Writes `records` (none: the empty database) as the whole DBLocation file of a database being
    // made: the list in memory, the old file's until the new one is loaded, is neither checked nor
    // changed, and the settings are left for the caller to write once the new file is loaded.
    bool SaveNewDatabase(const QList<TDBRec>& records);
    // The one way a change reaches the list: `changed` (the list as it is to be) is saved, and only
    // once the file holds it does it become DatabaseList. A refused save shows its message, which
    // says that the change was not stored, and leaves the list as the file is. An empty list is
    // saved as the empty database. With `refusal`, a refused save is not shown: its cause (empty
    // when there is none to name) is put there for the caller's own message, which tells it once.
    bool CommitDatabase(QList<TDBRec> changed, QString* refusal = nullptr);
    // Makes `fileName` (".db" enforced) a new empty database, loads it (taking its lock) and writes
    // the settings. An existing file is replaced only when the user agrees. False when nothing was
    // created; DBLocation is then as it was.
    bool CreateNewDatabase(QString fileName);
    // Change Database (the Tools command and the Options dialog's Change alike): saves the database
    // only when this instance holds its lock, lets the user choose or create another database (the
    // wizard, which gives the old lock back once a new database is chosen), then loads the database now named with its lock checked
    // without asking: a database another user holds opens read only, and no question can end the
    // program from here.
    void ChangeDatabase();
    // True while Change Database runs (the wizard then greets a user who already has a database).
    bool changingDatabase() const { return m_quietLoads; }
    // Inserts a record made from the logger at index 0 and saves; 0, or -1 when nothing was added
    // (a refused save adds nothing: its message is shown and the list stays as the file is).
    int AddLoggerToDatabase(const TDBLoggerData& logger);
    int AddLoggerToDatabase(const TVarilog& logger);
    // After a recording was saved: copies its details into its dispatch record (holder only).
    void UpdateDatabaseRecord(const TDBLoggerData& recording);
    void UpdateDatabaseRecord(const TVarilog& recording);

    QString lockFile() const;
    void CheckDatabaseLock(bool ask);
    TReleaseResult releaseDatabaseLock(bool force);
    // The handler of the 10 s retry timer.
    void LockTimerTimer();
    void startLockTimer();
    void stopLockTimer();
    const QTimer& lockTimer() const { return m_lockTimer; }

    // This user's full name (the settings model's Username), shown to other users while this user
    // holds the lock; empty without a settings model.
    static QString Username();
    // Sets it and writes [Lock] Username of the user's qvane.ini at once.
    static bool StoreUsername(const QString& name);

private:
    void loadFile(const QString& path);
    void showCorruptLock();
    // OwnsLock, without telling again a lock error told already.
    bool ownsLock(const QString& lock);
    // Set while Change Database runs: loads check the lock without asking.
    bool m_quietLoads = false;
    bool offerExisting(const QString& fileName, const QString& question);
    void showSaveError(const QString& cause, bool change = false, QString* refusal = nullptr);
    bool saveList(const QList<TDBRec>& list, bool change, QString* refusal = nullptr);
    bool writeList(const QList<TDBRec>& list, bool change, bool withSettings, QString* refusal = nullptr);

    DatabaseHost m_defaultHost;
    DatabaseHost* m_host = &m_defaultHost;
    QTimer m_lockTimer;
    QTimer m_modalRetry;
    bool m_inTick = false;
    bool m_retryErrorShown = false;  // a lock error of the retries is shown once, not every tick
};
