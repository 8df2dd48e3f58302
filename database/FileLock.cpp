#include "database/FileLock.h"

#include "common/AppContext.h"
#include "common/Messages.h"
#include "common/SettingsFile.h"
#include "common/Translation.h"
#include "platform/codepage/CodePage.h"
#include "platform/files/SharedFile.h"
#include "platform/ini/ProfileFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace {

const QString Section = QStringLiteral("Lock");
const QString SignatureText = QStringLiteral("Quorvane Database Lock");
const QString VersionText = QStringLiteral("130900/26");

int g_lockErrors = 0;
bool g_quiet = false;

void showLockError(const QString& cause = {})
{
    ++g_lockErrors;
    if (g_quiet)
        return;
    QString text = LockErrorText();
    if (!cause.isEmpty())
        text = cause + QLatin1String("\n\n") + text;
    ShowMessageDlg(text);
}

QString holderIniPath()
{
    return AppContext::current().UserDir + QStringLiteral("qvane.ini");
}

// A lock identifier is a decimal whole number; anything else reads as none.
int parseLockID(const QString& value)
{
    bool ok = false;
    const int id = value.trimmed().toInt(&ok, 10);
    return ok ? id : NoLockID;
}

// The [Lock] section of a lock file. A missing file reads as empty; a file that exists but
// cannot be read is a failure (reported, `ok` false).
struct LockContents {
    bool ok = true;
    QString signature;
    QString username;
    int lockID = NoLockID;
};

LockContents readLockFile(const QString& lockFile)
{
    LockContents c;
    // Only a regular file is opened: a fifo planted at the name would hold the program in open()
    // for good, a device is no lock of anybody's.
    QByteArray bytes;
    QString cause;
    switch (SharedFile::read(lockFile, bytes, cause)) {
    case SharedFile::ReadOutcome::Read:
    case SharedFile::ReadOutcome::Missing:
        break;
    case SharedFile::ReadOutcome::NotRegular:
        c.ok = false;
        showLockError(cause);
        return c;
    case SharedFile::ReadOutcome::Failed:
        c.ok = false;
        showLockError();
        return c;
    }
    ProfileFile ini(QString(), CodePage::Western, false);
    ini.readBytes(bytes);
    c.signature = ini.readString(Section, QStringLiteral("Signature"));
    c.username = ini.readString(Section, QStringLiteral("Username"));
    if (ini.valueExists(Section, QStringLiteral("LockID")))
        c.lockID = parseLockID(ini.readString(Section, QStringLiteral("LockID")));
    return c;
}

int holderLockID()
{
    const SettingsFile ini(holderIniPath());
    if (!ini.valueExists(Section, QStringLiteral("LockID")))
        return NoLockID;
    return parseLockID(ini.readString(Section, QStringLiteral("LockID")));
}

QByteArray lockFileBytes(const QString& username, int lockID)
{
    const QString text = QStringLiteral("[Lock]\r\nSignature=") + SignatureText + QStringLiteral("\r\nVersion=")
                         + VersionText + QStringLiteral("\r\nUsername=") + username
                         + QStringLiteral("\r\nLockID=") + QString::number(lockID) + QStringLiteral("\r\n");
    return CodePage::fromUnicode(text, CodePage::Western);
}

} // namespace

QString LockFileName(const QString& databasePath)
{
    const qsizetype slash = databasePath.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = databasePath.lastIndexOf(QLatin1Char('.'));
    if (dot > slash)
        return databasePath.left(dot) + QStringLiteral(".lck");
    return databasePath + QStringLiteral(".lck");
}

int NewLockID()
{
    return static_cast<int>(QRandomGenerator::system()->bounded(2147483647u));
}

bool CreateLockFile(const QString& lockFile, const QString& username, int lockID)
{
    // The holder's copy is written first: should the lock file then not be ours, the copy
    // matches nothing, whereas a lock file without its holder's copy would lock everybody out.
    SettingsFile holder(holderIniPath());
    if (!holder.writeInteger(Section, QStringLiteral("LockID"), lockID)) {
        showLockError(holder.errorString());
        return false;
    }
    QString error;
    switch (SharedFile::createExclusive(lockFile, lockFileBytes(username, lockID), error)) {
    case SharedFile::CreateOutcome::Exists:
        return false;
    case SharedFile::CreateOutcome::Failed:
        showLockError(error);
        return false;
    case SharedFile::CreateOutcome::Created:
        break;
    }
    const LockContents c = readLockFile(lockFile);
    return c.ok && c.lockID == lockID && holderLockID() == lockID;
}

bool IsValidLockFile(const QString& lockFile)
{
    const LockContents c = readLockFile(lockFile);
    return c.ok && c.signature == SignatureText && c.lockID != NoLockID;
}

bool OwnsLock(const QString& lockFile)
{
    const LockContents c = readLockFile(lockFile);
    return c.ok && c.lockID != NoLockID && c.lockID == holderLockID();
}

QString GetLockUsername(const QString& lockFile)
{
    const LockContents c = readLockFile(lockFile);
    return c.ok ? c.username : QString();
}

TLockResult TryLockDatabase(const QString& lockFile, const QString& username)
{
    if (QFileInfo::exists(lockFile)) {
        const bool valid = IsValidLockFile(lockFile);
        if (valid)
            return OwnsLock(lockFile) ? lrOwned : lrInUse;
        // Released by its holder between the two looks: it is free, not corrupt.
        if (QFileInfo::exists(lockFile))
            return lrCorrupt;
    }
    return CreateLockFile(lockFile, username, NewLockID()) ? lrAcquired : lrInUse;
}

TReleaseResult ReleaseLock(const QString& lockFile, bool force)
{
    if (!force && !OwnsLock(lockFile))
        return rrNotOwner;
    if (!QFileInfo::exists(lockFile))
        return rrReleased;
    QFile::remove(lockFile);
    return QFileInfo::exists(lockFile) ? rrFailed : rrReleased;
}

QString LockErrorText()
{
    return Translate("Database Lock Error has occured.  Please ensure that the database location is correct.");
}

int LockErrorCount()
{
    return g_lockErrors;
}

void SetLockErrorsQuiet(bool quiet)
{
    g_quiet = quiet;
}
