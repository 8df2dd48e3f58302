#include "platform/files/SharedFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace SharedFile {
namespace {

const QString TempSuffix = QStringLiteral(".qvtmp");
const QString BackupSuffix = QStringLiteral(".qvbackup");
constexpr QChar Separator = QLatin1Char('~');
// A leftover of another computer is taken as abandoned once it is this old: no save takes minutes.
constexpr qint64 ForeignLeftoverSeconds = 10 * 60;

QString hostName()
{
    static const QString name = [] {
        QString host = QSysInfo::machineHostName();
        host.replace(Separator, QLatin1Char('-'));
        host.replace(QLatin1Char('/'), QLatin1Char('-'));
        return host.isEmpty() ? QStringLiteral("host") : host;
    }();
    return name;
}

// "<file>~<host>~<pid>": who is saving which file, so that a later start can tell a leftover
// of a process that has gone from a save that is still running.
QString ownerTag(const QString& path)
{
    return path + Separator + hostName() + Separator + QString::number(QCoreApplication::applicationPid());
}

QString tempName(const QString& path)
{
    return ownerTag(path) + Separator + QString::number(QRandomGenerator::global()->generate(), 36) + TempSuffix;
}

QString backupName(const QString& path)
{
    return ownerTag(path) + BackupSuffix;
}

struct LeftoverName {
    bool ok = false;
    QString target;  // the file the leftover belongs to (name only)
    QString host;
    qint64 pid = 0;
};

LeftoverName parseLeftover(const QString& fileName)
{
    LeftoverName n;
    QString stem;
    bool temp = false;
    if (fileName.endsWith(TempSuffix)) {
        stem = fileName.chopped(TempSuffix.size());
        temp = true;
    } else if (fileName.endsWith(BackupSuffix)) {
        stem = fileName.chopped(BackupSuffix.size());
    } else {
        return n;
    }
    QStringList parts = stem.split(Separator);
    if (parts.size() < (temp ? 4 : 3))
        return n;
    if (temp)
        parts.removeLast();  // the random part
    bool pidOk = false;
    n.pid = parts.takeLast().toLongLong(&pidOk);
    n.host = parts.takeLast();
    n.target = parts.join(Separator);
    n.ok = pidOk && !n.target.isEmpty();
    return n;
}

#ifdef Q_OS_UNIX

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

bool processRunning(qint64 pid)
{
    if (pid <= 0)
        return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

// Makes the rename or unlink in `folder` itself durable.
void syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Writes `bytes` into a new file `name` with `mode`; false with `error` (and nothing left) on failure.
bool writeNew(const QString& name, const QByteArray& bytes, mode_t mode, int& fdOut, QString& error)
{
    const QByteArray native = QFile::encodeName(name);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) {
        error = errnoText(errno);
        return false;
    }
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) {
        error = errnoText(errno);
        ::close(fd);
        ::unlink(native.constData());
        return false;
    }
    fdOut = fd;
    return true;
}

// Rewrites an existing file in place (its owner, group and mode stay as they are).
bool rewriteInPlace(const QString& path, const QByteArray& bytes, QString& error)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        error = errnoText(errno);
        return false;
    }
    const bool ok = writeAll(fd, bytes) && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0
                    && ::fsync(fd) == 0;
    if (!ok)
        error = errnoText(errno);
    ::close(fd);
    return ok;
}

// Where the new file cannot take the old one's group: a complete copy of the old content first
// (renamed into its backup name only once whole), then the rewrite, then the copy goes.
bool writeThroughBackup(const QString& path, const QByteArray& bytes, QString& error)
{
    QFile old(path);
    if (!old.open(QIODevice::ReadOnly)) {
        error = old.errorString();
        return false;
    }
    const QByteArray oldBytes = old.readAll();
    old.close();
    const QString temp = tempName(path);
    int fd = -1;
    if (!writeNew(temp, oldBytes, S_IRUSR | S_IWUSR, fd, error))
        return false;
    ::close(fd);
    const QString backup = backupName(path);
    if (::rename(QFile::encodeName(temp).constData(), QFile::encodeName(backup).constData()) != 0) {
        error = errnoText(errno);
        ::unlink(QFile::encodeName(temp).constData());
        return false;
    }
    syncFolder(QFileInfo(path).absolutePath());
    if (!rewriteInPlace(path, bytes, error)) {
        QString ignored;
        rewriteInPlace(path, oldBytes, ignored);
        ::unlink(QFile::encodeName(backup).constData());
        return false;
    }
    ::unlink(QFile::encodeName(backup).constData());
    return true;
}

bool writeUnix(const QString& requested, const QByteArray& bytes, QString& error)
{
    // A link to the shared file stays a link: the file it names is the one replaced.
    const QFileInfo info(requested);
    const QString path = info.isSymLink() && info.exists() ? info.canonicalFilePath() : requested;
    struct stat old {};
    const bool exists = ::stat(QFile::encodeName(path).constData(), &old) == 0;
    const QString temp = tempName(path);
    int fd = -1;
    QString tempError;
    if (!writeNew(temp, bytes, exists ? (old.st_mode & 07777) : 0666, fd, tempError)) {
        // A folder this user may not create files in, holding a file they may write.
        if (exists && ::access(QFile::encodeName(path).constData(), W_OK) == 0)
            return rewriteInPlace(path, bytes, error) || (error = tempError + QLatin1String("; ") + error, false);
        error = tempError;
        return false;
    }
    bool sameGroup = true;
    if (exists) {
        struct stat made {};
        ::fstat(fd, &made);
        if (made.st_uid != old.st_uid || made.st_gid != old.st_gid) {
            if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0)
                sameGroup = false;
        }
        // Set after the owner: a change of owner may clear the set-id bits.
        ::fchmod(fd, old.st_mode & 07777);
    }
    ::close(fd);
    const QByteArray nativeTemp = QFile::encodeName(temp);
    if (!sameGroup) {
        ::unlink(nativeTemp.constData());
        return writeThroughBackup(path, bytes, error);
    }
    if (::rename(nativeTemp.constData(), QFile::encodeName(path).constData()) != 0) {
        error = errnoText(errno);
        ::unlink(nativeTemp.constData());
        return false;
    }
    syncFolder(QFileInfo(path).absolutePath());
    return true;
}

#endif

} // namespace

CreateOutcome createExclusive(const QString& path, const QByteArray& bytes, QString& error)
{
#ifdef Q_OS_UNIX
    const QString temp = tempName(path);
    int fd = -1;
    if (!writeNew(temp, bytes, 0666, fd, error))
        return QFileInfo::exists(path) ? CreateOutcome::Exists : CreateOutcome::Failed;
    ::close(fd);
    const QByteArray from = QFile::encodeName(temp);
    const QByteArray to = QFile::encodeName(path);
    const int linked = ::link(from.constData(), to.constData());
    const int linkError = errno;
    ::unlink(from.constData());
    if (linked == 0)
        return CreateOutcome::Created;
    if (linkError == EEXIST)
        return CreateOutcome::Exists;
    if (linkError != EPERM && linkError != ENOTSUP && linkError != EOPNOTSUPP && linkError != EXDEV
        && linkError != ENOSYS) {
        error = errnoText(linkError);
        return CreateOutcome::Failed;
    }
#endif
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return QFile::exists(path) ? CreateOutcome::Exists : (error = f.errorString(), CreateOutcome::Failed);
    if (f.write(bytes) != bytes.size() || !f.flush()) {
        error = f.errorString();
        f.close();
        f.remove();
        return CreateOutcome::Failed;
    }
    return CreateOutcome::Created;
}

bool write(const QString& path, const QByteArray& bytes, QString& error)
{
#ifdef Q_OS_UNIX
    return writeUnix(path, bytes, error);
#else
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
#endif
}

unsigned creationMode()
{
#ifdef Q_OS_UNIX
    // The umask can only be read by setting it; set it straight back.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return 0666u & ~static_cast<unsigned>(mask);
#else
    return 0666u;
#endif
}

bool isLeftoverName(const QString& fileName)
{
    return parseLeftover(fileName).ok;
}

QStringList clearLeftovers(const QString& folder)
{
    QStringList restored;
    if (folder.isEmpty())
        return restored;
    const QDir dir(folder);
    const QStringList names =
        dir.entryList({QLatin1Char('*') + TempSuffix, QLatin1Char('*') + BackupSuffix}, QDir::Files | QDir::Hidden);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const QString& name : names) {
        const LeftoverName n = parseLeftover(name);
        if (!n.ok)
            continue;
        const QString full = dir.filePath(name);
#ifdef Q_OS_UNIX
        if (n.host == hostName() ? processRunning(n.pid)
                                 : QFileInfo(full).lastModified().secsTo(now) < ForeignLeftoverSeconds)
            continue;
#endif
        if (name.endsWith(BackupSuffix)) {
            // The rewrite it guarded may have been cut short: the copy is whole, the file maybe not.
            const QString target = dir.filePath(n.target);
            QFile copy(full);
            if (!copy.open(QIODevice::ReadOnly))
                continue;
            const QByteArray bytes = copy.readAll();
            copy.close();
            QString error;
            bool ok = false;
#ifdef Q_OS_UNIX
            ok = QFileInfo::exists(target) ? rewriteInPlace(target, bytes, error) : QFile::rename(full, target);
#endif
            if (!ok)
                continue;
            restored << target;
        }
        QFile::remove(full);
    }
    return restored;
}

} // namespace SharedFile
