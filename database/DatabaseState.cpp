#include "database/DatabaseState.h"

#include "common/AppContext.h"
#include "common/Messages.h"
#include "common/SettingsFile.h"
#include "common/SystemSettings.h"
#include "common/Translation.h"
#include "common/WaitCursor.h"
#include "logger/Varilogger.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScopedValueRollback>

#include <exception>

namespace {

QString userIniPath()
{
    return AppContext::current().UserDir + QStringLiteral("qvane.ini");
}

QString withCause(const QString& cause, const QString& text)
{
    return cause.isEmpty() ? text : cause + QLatin1String("\n\n") + text;
}

QString readOnlyUntilReloaded()
{
    return Translate("The database stays read only until it has been loaded again.");
}

void fillCustomer(TDBRec& rec, const TDBLoggerData& logger)
{
    rec.CustomerName = logger.Name.left(TDBRec::NameSize);
    QString* lines[5] = {&rec.CustomerAddress1, &rec.CustomerAddress2, &rec.CustomerAddress3,
                         &rec.CustomerAddress4, &rec.CustomerAddress5};
    for (int i = 0; i < 5; ++i)
        *lines[i] = logger.Address[i].left(TDBRec::AddressSize);
    rec.CustomerPhone = logger.PhoneNo.left(TDBRec::PhoneSize);
    rec.CustomerRefNo = logger.RefNo.left(TDBRec::RefNoSize);
}

} // namespace

bool DatabaseHost::saveSettings(QString& error)
{
    const AppContext& ctx = AppContext::current();
    if (ctx.settings) {
        // Told as the main window tells it: the file and the cause.
        QString cause;
        if (SaveSettingsFile(ctx, nullptr, &cause))
            return true;
        error = SettingsSaveFailureText(SettingsFileName(ctx), cause);
        return false;
    }
    // Without a settings model only the database location is ours to keep.
    SettingsFile ini(userIniPath());
    if (ini.writeString(QStringLiteral("Database"), QStringLiteral("DBLocation"), ctx.DBLocation))
        return true;
    error = ini.errorString();
    return false;
}

TDBLoggerData TDBLoggerData::from(const TVarilog& logger)
{
    TDBLoggerData d;
    d.UnitID = logger.UnitID;
    d.Name = logger.GetName();
    logger.GetAddress(d.Address[0], d.Address[1], d.Address[2], d.Address[3], d.Address[4]);
    d.PhoneNo = logger.GetPhoneNo();
    d.RefNo = logger.GetRefNo();
    d.Status = logger.Status;
    d.RefDateAndTime = logger.RefDateAndTime;
    d.DueDate = logger.DueDate;
    d.Notes = logger.Notes;
    d.FileName = logger.FileName;
    return d;
}

void DatabaseHost::terminateProgram()
{
    if (QCoreApplication::instance())
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

bool DatabaseHost::modalDialogOpen()
{
    return qGuiApp && QGuiApplication::modalWindow() != nullptr;
}

DatabaseState::DatabaseState(QObject* parent) : QObject(parent)
{
    m_lockTimer.setInterval(LockRetryInterval);
    connect(&m_lockTimer, &QTimer::timeout, this, &DatabaseState::LockTimerTimer);
    // A tick that finds a dialog open waits for it to close instead of stacking a message on it.
    m_modalRetry.setSingleShot(true);
    m_modalRetry.setInterval(250);
    connect(&m_modalRetry, &QTimer::timeout, this, &DatabaseState::LockTimerTimer);
}

DatabaseState::~DatabaseState() = default;

void DatabaseState::LoadDatabase()
{
    WaitCursor wait;
    AppContext& ctx = AppContext::current();
    if (!ctx.DBLocation.isEmpty()) {
        if (QFileInfo::exists(ctx.DBLocation)) {
            loadFile(ctx.DBLocation);
        } else {
            MessageDlgEx(Translate(
                             "The file currently setup as your database does not exist.  Please use "
                             "\"Change Database\" under the \"Tools\" menu to correct this."),
                         MsgIcon::Error, MsgButtons::OK);
        }
        return;
    }
    wait.reset();
    const QString qvane = ctx.DocsDir + QStringLiteral("qvane.db");
    const QString brismere = ctx.DocsDir + QStringLiteral("Brismere.db");
    if (QFileInfo::exists(qvane)) {
        if (offerExisting(qvane, Translate("Would you like to use the existing Quorvane database?")))
            return;
    } else if (QFileInfo::exists(brismere)) {
        if (offerExisting(brismere, Translate("Would you like to use the existing Brismere database?")))
            return;
    }
    m_host->runDatabaseWizard();
}

void DatabaseState::loadFile(const QString& path)
{
    QList<TDBRec> records;
    const DBFile::ReadResult result = DBFile::readFile(path, records);
    for (TDBRec& rec : records) {
        rec.Status = NormaliseStatus(rec.Status).left(TDBRec::StatusSize);
        rec.SentDate = DBFile::fromStoredDate(rec.SentDate);
        rec.DueDate = DBFile::fromStoredDate(rec.DueDate);
        rec.ReminderDate = DBFile::fromStoredDate(rec.ReminderDate);
        DatabaseList.push_back(std::move(rec));
    }
    // A list that is not the whole file must never be written back over it.
    DatabaseLoadFailed = !result.ok;
    if (!result.ok) {
        const QString text =
            Translate("Error reading Database.  Please ensure that the database location is correct.");
        ShowMessageDlg(withCause(result.error, text) + QLatin1String("\n\n") + readOnlyUntilReloaded());
    }
    // A lock error shown now is not shown again by the retries that follow.
    const int errorsBefore = LockErrorCount();
    try {
        CheckDatabaseLock(!m_quietLoads);
    } catch (const std::exception&) {
    }
    m_retryErrorShown = LockErrorCount() > errorsBefore;
}

bool DatabaseState::offerExisting(const QString& fileName, const QString& question)
{
    if (MessageDlgEx(question, MsgIcon::Question, MsgButtons::YesNo) != MsgResult::Yes)
        return false;
    AppContext::current().DBLocation = fileName;
    LoadDatabase();
    QString error;
    if (!m_host->saveSettings(error))
        showSaveError(error);
    return true;
}

void DatabaseState::showSaveError(const QString& cause, bool change, QString* refusal)
{
    if (refusal) {
        *refusal = cause;
        return;
    }
    QString text = withCause(
        cause, Translate("Error saving Database.  Please ensure that the database location is correct."));
    if (change)
        text += QLatin1String("\n\n") + Translate("The change was not stored in the database.");
    ShowMessageDlg(text);
}

bool DatabaseState::SaveDatabase()
{
    return saveList(DatabaseList, false);
}

bool DatabaseState::saveList(const QList<TDBRec>& list, bool change, QString* refusal)
{
    if (list.isEmpty())
        return true;
    if (DatabaseLoadFailed) {
        showSaveError(readOnlyUntilReloaded(), change, refusal);
        return false;
    }
    return writeList(list, change, true, refusal);
}

bool DatabaseState::writeList(const QList<TDBRec>& list, bool change, bool withSettings, QString* refusal)
{
    const QString path = AppContext::current().DBLocation;
    if (path.isEmpty()) {
        showSaveError({}, change, refusal);
        return false;
    }
    WaitCursor wait;
    QString error;
    if ((withSettings && !m_host->saveSettings(error)) || !DBFile::writeFile(path, list, error)) {
        wait.reset();
        showSaveError(error, change, refusal);
        return false;
    }
    return true;
}

bool DatabaseState::SaveNewDatabase(const QList<TDBRec>& records)
{
    return writeList(records.isEmpty() ? QList<TDBRec>{TDBRec::placeholder()} : records, false, false);
}

bool DatabaseState::CommitDatabase(QList<TDBRec> changed, QString* refusal)
{
    const bool saved = saveList(changed.isEmpty() ? QList<TDBRec>{TDBRec::placeholder()} : changed, true, refusal);
    if (saved)
        DatabaseList = std::move(changed);
    return saved;
}

bool DatabaseState::CreateNewDatabase(QString fileName)
{
    const QFileInfo info(fileName);
    if (info.suffix() != QLatin1String("db"))
        fileName = info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".db");
    if (!ConfirmReplace(fileName)) {
        ShowMessageDlg(Translate("Aborting creation of new database."));
        return false;
    }
    AppContext& ctx = AppContext::current();
    const QString previous = ctx.DBLocation;
    ctx.DBLocation = fileName;
    // The list is the old file's until the new one is loaded: a refused write leaves both as they were.
    if (!SaveNewDatabase({})) {
        ctx.DBLocation = previous;
        return false;
    }
    DatabaseList.clear();
    DatabaseLoadFailed = false;
    LoadDatabase();
    QString error;
    if (!m_host->saveSettings(error))
        showSaveError(error);
    return true;
}

void DatabaseState::ChangeDatabase()
{
    const QString oldLock = lockFile();
    if (!oldLock.isEmpty() && ownsLock(oldLock))
        SaveDatabase();
    // The lock stays ours until another database has been chosen: the wizard gives it back then,
    // so nobody can change this database between the save and the choice.
    m_quietLoads = true;
    m_host->runDatabaseWizard();
    // Whatever the wizard did, the list is the file now named, and its lock is checked once more.
    DatabaseList.clear();
    DatabaseLoadFailed = false;
    if (!AppContext::current().DBLocation.isEmpty())
        LoadDatabase();
    else
        CheckDatabaseLock(false);
    m_quietLoads = false;
}

bool DatabaseState::SaveEmptyDatabase()
{
    return saveList({TDBRec::placeholder()}, false);
}

int DatabaseState::AddLoggerToDatabase(const TDBLoggerData& logger)
{
    int result = -1;
    if (!logger.UnitID.startsWith(QLatin1String("    "))) {
        TDBRec rec;
        rec.UnitID = logger.UnitID.left(TDBRec::UnitIDSize);
        fillCustomer(rec, logger);
        rec.Status = logger.Status.left(TDBRec::StatusSize);
        rec.SentDate = logger.RefDateAndTime;
        rec.DueDate = logger.DueDate;
        rec.ReminderDate = 0;
        rec.NotesAndFile = NotesText(logger.Notes).left(TDBRec::NotesAndFileSize);
        QList<TDBRec> changed = DatabaseList;
        changed.prepend(std::move(rec));
        if (!CommitDatabase(std::move(changed)))
            return -1;
        m_host->databaseRecordAdded();
        return 0;
    }
    m_host->refreshDatabaseWindow();
    return result;
}

int DatabaseState::AddLoggerToDatabase(const TVarilog& logger)
{
    return AddLoggerToDatabase(TDBLoggerData::from(logger));
}

void DatabaseState::UpdateDatabaseRecord(const TVarilog& recording)
{
    UpdateDatabaseRecord(TDBLoggerData::from(recording));
}

void DatabaseState::UpdateDatabaseRecord(const TDBLoggerData& recording)
{
    if (AppContext::current().DBLocation.isEmpty() || !ownsLock(lockFile()))
        return;
    try {
        for (int i = 0; i < DatabaseList.size(); ++i) {
            const TDBRec& found = DatabaseList[i];
            const double diff = recording.RefDateAndTime - found.SentDate;
            if (found.UnitID != recording.UnitID || !(diff > -0.000001 && diff < 0.000001))
                continue;
            QList<TDBRec> changed = DatabaseList;
            TDBRec& rec = changed[i];
            fillCustomer(rec, recording);
            rec.NotesAndFile = ComposeNotesAndFile(NotesText(recording.Notes), recording.FileName);
            if (CommitDatabase(std::move(changed)))
                m_host->databaseRecordChanged(i);
            return;
        }
    } catch (const std::exception&) {
        ShowMessageDlg(Translate("Exception Occurred"));
    }
}

QString DatabaseState::lockFile() const
{
    const QString path = AppContext::current().DBLocation;
    return path.isEmpty() ? QString() : LockFileName(path);
}

void DatabaseState::CheckDatabaseLock(bool ask)
{
    const QString lock = lockFile();
    // Without a database there is nothing to share, so nothing to lock.
    const int errorsBefore = LockErrorCount();
    const TLockResult result = lock.isEmpty() ? lrAcquired : TryLockDatabase(lock, Username());
    // A lock refused for a cause the lock functions have told (a folder that takes no new files, a
    // lock name that is no regular file) is that cause, said once: nobody else holds the database.
    const bool told = LockErrorCount() > errorsBefore;
    switch (result) {
    case lrAcquired:
    case lrOwned:
        DatabaseReadOnly = false;
        break;
    case lrInUse:
        DatabaseReadOnly = true;
        if (ask && !told) {
            // Another holder is named only when a valid lock of another holder stands there (or
            // stood there a moment ago: the name was taken while this user tried to create it).
            const int probed = LockErrorCount();
            const bool otherHolder = IsValidLockFile(lock) && !OwnsLock(lock);
            if (!otherHolder && LockErrorCount() > probed)
                break;  // looking at the lock file failed, and said so
            if (!otherHolder && QFileInfo::exists(lock)) {
                showCorruptLock();
                break;
            }
            QString holder = otherHolder ? GetLockUsername(lock) : QString();
            if (holder.isEmpty())
                holder = Translate("another user");
            const QString question =
                Translate("The database is currently in use by ") + holder
                + Translate(".  You will only be able to view the database and analyse datafiles "
                                           "until the database is free again.  Do you want to continue?");
            if (MessageDlgEx(question, MsgIcon::Warning, MsgButtons::YesNo) == MsgResult::No)
                m_host->terminateProgram();
        }
        break;
    case lrCorrupt:
        if (ask) {
            // A lock file that could not be looked at has told its cause already.
            if (!told)
                showCorruptLock();
            DatabaseReadOnly = true;
        }
        break;
    }
    if (told)
        m_retryErrorShown = true;
    if (DatabaseLoadFailed)
        DatabaseReadOnly = true;
    m_host->enableLoggerCommands(!DatabaseReadOnly);
}

void DatabaseState::showCorruptLock()
{
    MessageDlgEx(Translate("The database lockfile appears to be corrupted.  Please use "
                                          "Tools->Options->Database to try and reset it."),
                 MsgIcon::Error, MsgButtons::OK);
}

bool DatabaseState::ownsLock(const QString& lock)
{
    // A lock that could not be looked at has been told already: asking again says it no more.
    SetLockErrorsQuiet(m_retryErrorShown);
    const bool owned = OwnsLock(lock);
    SetLockErrorsQuiet(false);
    return owned;
}

TReleaseResult DatabaseState::releaseDatabaseLock(bool force)
{
    const QString lock = lockFile();
    if (lock.isEmpty())
        return rrReleased;
    // A lock that could not be looked at has been told already: giving it back says it no more.
    SetLockErrorsQuiet(m_retryErrorShown);
    const TReleaseResult result = ReleaseLock(lock, force);
    SetLockErrorsQuiet(false);
    return result;
}

void DatabaseState::LockTimerTimer()
{
    // Only the lock is retried: a file that could not be read stays read-only until reloaded.
    if (!DatabaseReadOnly || DatabaseLoadFailed || m_inTick)
        return;
    if (m_host->modalDialogOpen()) {
        m_modalRetry.start();
        return;
    }
    const QScopedValueRollback<bool> inTick(m_inTick, true);
    const int errorsBefore = LockErrorCount();
    SetLockErrorsQuiet(m_retryErrorShown);
    try {
        CheckDatabaseLock(false);
    } catch (const std::exception&) {
    }
    SetLockErrorsQuiet(false);
    if (LockErrorCount() > errorsBefore)
        m_retryErrorShown = true;
    if (DatabaseReadOnly)
        return;
    m_retryErrorShown = false;
    MessageDlgEx(Translate("The database is no longer in use - you now have full access to it."),
                 MsgIcon::Information, MsgButtons::OK);
    m_host->closeDatabaseWindow();
    DatabaseList.clear();
    LoadDatabase();
    m_host->openDatabaseWindowOnHistory();
}

void DatabaseState::startLockTimer()
{
    m_lockTimer.start();
}

void DatabaseState::stopLockTimer()
{
    m_lockTimer.stop();
    m_modalRetry.stop();
}

QString DatabaseState::Username()
{
    const TSystemSettings* settings = AppContext::current().settings;
    return settings ? settings->Username : QString();
}

bool DatabaseState::StoreUsername(const QString& name)
{
    // The model too: it writes the key back whole when the settings are saved.
    if (TSystemSettings* settings = AppContext::current().settings)
        settings->Username = name;
    SettingsFile ini(userIniPath());
    return ini.writeString(QStringLiteral("Lock"), QStringLiteral("Username"), name);
}
