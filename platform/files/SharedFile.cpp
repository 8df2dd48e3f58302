#include "platform/files/SharedFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSet>

#include <algorithm>
#include <limits>
#include <utility>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <csignal>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace SharedFile {
namespace {

const QString TempSuffix = QStringLiteral(".qvtmp");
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

struct LeftoverName {
    bool ok = false;
    QString target;  // the file the leftover belongs to (name only)
    QString host;
    qint64 pid = 0;
};

// "<file>~<host>~<pid>~<random>.qvtmp", the only name a save here gives its temporary file.
LeftoverName parseLeftover(const QString& fileName)
{
    LeftoverName n;
    if (!fileName.endsWith(TempSuffix))
        return n;
    QStringList parts = fileName.chopped(TempSuffix.size()).split(Separator);
    if (parts.size() < 4)
        return n;
    parts.removeLast();  // the random part
    bool pidOk = false;
    n.pid = parts.takeLast().toLongLong(&pidOk);
    n.host = parts.takeLast();
    n.target = parts.join(Separator);
    n.ok = pidOk && !n.target.isEmpty();
    return n;
}

// The translation of the error texts below, set by the program's translation module.
QString (*translateText)(const char*) = nullptr;

QString text(const char* source)
{
    return translateText ? translateText(source) : QString::fromUtf8(source);
}

#ifdef Q_OS_UNIX

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

// Any other failure of a save in `folder`, with the system's own words for it.
QString failedIn(const QString& folder, int error)
{
    return text(QT_TRID_NOOP("Writing in the folder %1 failed: %2")).arg(folder, errnoText(error));
}

// The folder refused to take a new file, or to let one be renamed over the old.
QString refusedBy(const QString& folder, int error)
{
    if (error == EROFS)
        return text(QT_TRID_NOOP("The folder %1 is on a drive that is read only.")).arg(folder);
    if (error == EACCES || error == EPERM)
        return text(QT_TRID_NOOP("The folder %1 does not let this user create or replace files in it.")).arg(folder);
    return failedIn(folder, error);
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
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A new file `name` with `mode`, never through a link nor over a file that exists; -1 with errno.
int createNew(const QString& name, mode_t mode)
{
    return ::open(native(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
}

// Writes `bytes` into a new file `name` with `mode`; false with errno set (and nothing left) on failure.
bool writeNew(const QString& name, const QByteArray& bytes, mode_t mode, int& fdOut)
{
    const int fd = createNew(name, mode);
    if (fd < 0)
        return false;
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(native(name).constData());
        errno = error;
        return false;
    }
    fdOut = fd;
    return true;
}

// The file a save replaces: `path` in its real folder, after the links at its name that this user
// owns. A link of anybody else is refused: it may name any file that this user can write.
struct Target {
    QString folder;
    QString path;
    bool exists = false;
    struct stat old {};
};

// The cause of refusing `st` at `path` as no regular file.
QString refusalOf(const QString& path, const struct stat& st)
{
    return S_ISDIR(st.st_mode) ? folderText(path) : notRegularText(path);
}

QString foreignLinkText(const QString& path)
{
    return text(QT_TRID_NOOP("The file %1 is a link that belongs to another user.")).arg(path);
}

// How a walk of the links at a name ends: at the name they lead to (`Reached`), at a link of
// another user, which is not followed (`ForeignLink`), or on a failure of the system's.
enum class Walk { Reached, ForeignLink, Failed };

// Follows `requested` to `path` in its real folder, after the links at its name that this user
// owns; a link of anybody else may name any file that this user can write or read. Reached:
// `t.exists` says whether anything stands at `t.path` (its lstat in `t.old`). ForeignLink:
// `t.path` is that link. Failed: `failure` is the errno, `t.folder` the folder it failed in.
Walk walkOwnLinks(const QString& requested, Target& t, int& failure)
{
    QString current = QFileInfo(requested).absoluteFilePath();
    for (int hop = 0; hop < 40; ++hop) {
        const QFileInfo info(current);
        // Buffers of a known size, so the hardened build checks these calls too.
        char real[PATH_MAX];
        if (!::realpath(native(info.absolutePath()).constData(), real)) {
            failure = errno;
            t.folder = info.absolutePath();
            return Walk::Failed;
        }
        t.folder = QFile::decodeName(real);
        t.path = (t.folder.endsWith(QLatin1Char('/')) ? t.folder : t.folder + QLatin1Char('/')) + info.fileName();
        if (::lstat(native(t.path).constData(), &t.old) != 0) {
            if (errno != ENOENT) {
                failure = errno;
                return Walk::Failed;
            }
            t.exists = false;
            return Walk::Reached;
        }
        if (!S_ISLNK(t.old.st_mode)) {
            t.exists = true;
            return Walk::Reached;
        }
        if (t.old.st_uid != ::geteuid())
            return Walk::ForeignLink;
        char link[PATH_MAX];
        const ssize_t n = ::readlink(native(t.path).constData(), link, sizeof link);
        if (n < 0 || n >= static_cast<ssize_t>(sizeof link)) {
            failure = n < 0 ? errno : ENAMETOOLONG;
            return Walk::Failed;
        }
        const QString to = QFile::decodeName(QByteArray(link, n));
        current = QDir::isAbsolutePath(to) ? to : t.folder + QLatin1Char('/') + to;
    }
    failure = ELOOP;
    return Walk::Failed;
}

bool resolveTarget(const QString& requested, Target& t, QString& error)
{
    int failure = 0;
    switch (walkOwnLinks(requested, t, failure)) {
    case Walk::Reached:
        break;
    case Walk::ForeignLink:
        error = foreignLinkText(t.path);
        return false;
    case Walk::Failed:
        error = failedIn(t.folder, failure);
        return false;
    }
    // A fifo, socket, device or folder at the name is nothing a save may replace: another user may
    // have planted it, and renaming over it would hide what stood there.
    if (t.exists && !S_ISREG(t.old.st_mode)) {
        error = refusalOf(t.path, t.old);
        return false;
    }
    return true;
}

// Removes, of the leftovers in `folder`, those that this user's saves left and that no save is
// still writing.
QStringList removeLeftovers(const QString& folder)
{
    QStringList removed;
    const QDir dir(folder);
    const QStringList names =
        dir.entryList({QLatin1Char('*') + TempSuffix}, QDir::Files | QDir::Hidden | QDir::System);
    const uid_t me = ::geteuid();
    const time_t now = ::time(nullptr);
    for (const QString& name : names) {
        const LeftoverName n = parseLeftover(name);
        if (!n.ok)
            continue;
        const QString full = dir.filePath(name);
        struct stat s {};
        if (::lstat(native(full).constData(), &s) != 0 || !S_ISREG(s.st_mode) || s.st_uid != me)
            continue;
        if (n.host == hostName() ? processRunning(n.pid) : now - s.st_mtime < ForeignLeftoverSeconds)
            continue;
        if (::unlink(native(full).constData()) == 0)
            removed << full;
    }
    return removed;
}

// Replacing a file that is read only for this user would take it from those who may write it.
bool mayReplace(const Target& t, QString& error)
{
    if (!t.exists || ::faccessat(AT_FDCWD, native(t.path).constData(), W_OK, AT_EACCESS) == 0)
        return true;
    const int e = errno;
    error = e == EACCES ? text(QT_TRID_NOOP("The file %1 is read only for this user.")).arg(t.path)
                        : refusedBy(t.folder, e);
    return false;
}

// The permission bits a file put in place gets: a replaced file's own unless `mode` is given for
// every file; a new file `mode`, or `newMode`, or those it was made with.
struct Bits {
    int newMode = -1;
    int mode = -1;
};

// Makes the temporary file `temp` (open as `fd`, its content written unless `writeError` says why
// not) the file `t`: the old file's owner and group, the bits `bits` gives; flushed, closed and
// renamed over the old. The temporary file is gone on every failure.
bool putInPlace(int fd, const QString& temp, const Target& t, int writeError, Bits bits, QString& error)
{
    const QByteArray nativeTemp = native(temp);
    bool ok = writeError == 0;
    int e = writeError;
    if (ok && t.exists) {
        struct stat made {};
        ::fstat(fd, &made);
        // The old owner where this user may give the file away, else at least the old group; when
        // neither can be given, the folder's or this user's group, as for any new file.
        if ((made.st_uid != t.old.st_uid || made.st_gid != t.old.st_gid)
            && ::fchown(fd, t.old.st_uid, t.old.st_gid) != 0 && made.st_gid != t.old.st_gid) {
            // Refused where this user is no member of the old group: the file keeps the one it got.
            if (::fchown(fd, static_cast<uid_t>(-1), t.old.st_gid) != 0)
                errno = 0;
        }
        // Set after the owner, which may clear bits; a data file never carries set-id or sticky bits.
        ok = ::fchmod(fd, (bits.mode >= 0 ? static_cast<mode_t>(bits.mode) : t.old.st_mode) & 0777) == 0;
    } else if (ok && (bits.mode >= 0 || bits.newMode >= 0)) {
        ok = ::fchmod(fd, static_cast<mode_t>(bits.mode >= 0 ? bits.mode : bits.newMode) & 0777) == 0;
    }
    ok = ok && ::fsync(fd) == 0;
    if (!ok && e == 0)
        e = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        e = errno;
    }
    if (!ok) {
        ::unlink(nativeTemp.constData());
        error = failedIn(t.folder, e);
        return false;
    }
    if (::rename(nativeTemp.constData(), native(t.path).constData()) != 0) {
        e = errno;
        ::unlink(nativeTemp.constData());
        struct stat folder {};
        if ((e == EPERM || e == EACCES) && t.exists && t.old.st_uid != ::geteuid()
            && ::stat(native(t.folder).constData(), &folder) == 0 && (folder.st_mode & S_ISVTX))
            error = text(QT_TRID_NOOP("In the folder %1 only the owner of a file may replace it, and %2 "
                                      "belongs to another user."))
                        .arg(t.folder, QFileInfo(t.path).fileName());
        else
            error = refusedBy(t.folder, e);
        return false;
    }
    syncFolder(t.folder);
    return true;
}

bool replaceTarget(const Target& t, const QByteArray& bytes, Bits bits, QString& error)
{
    if (!mayReplace(t, error))
        return false;
    const QString temp = tempName(t.path);
    // Private while it is written; the old file's bits are given once it is whole.
    const int fd = createNew(temp, t.exists || bits.mode >= 0 ? S_IRUSR | S_IWUSR : 0666);
    if (fd < 0) {
        error = refusedBy(t.folder, errno);
        return false;
    }
    const int writeError = writeAll(fd, bytes) ? 0 : errno;
    return putInPlace(fd, temp, t, writeError, bits, error);
}

// The folders whose leftovers this run has cleared already (by their real path): listing a folder
// costs in proportion to its files, so it is done once per folder, not at every save.
QMutex clearedMutex;
QSet<QString> clearedFolders;

QString realFolder(const QString& folder)
{
    char real[PATH_MAX];
    return ::realpath(native(folder).constData(), real) ? QFile::decodeName(real) : QDir::cleanPath(folder);
}

// True the first time `folder` is asked about in this run.
bool firstVisit(const QString& realPath)
{
    const QMutexLocker lock(&clearedMutex);
    if (clearedFolders.contains(realPath))
        return false;
    clearedFolders.insert(realPath);
    return true;
}

bool writeUnix(const QString& requested, const QByteArray& bytes, Bits bits, QString& error)
{
    Target t;
    if (!resolveTarget(requested, t, error))
        return false;
    // What this user's earlier, interrupted saves left in a folder that no start-up cleared.
    if (firstVisit(t.folder))
        removeLeftovers(t.folder);
    return replaceTarget(t, bytes, bits, error);
}

#endif

} // namespace

unsigned readWriteBitsOf(const QString& path)
{
    const QFileDevice::Permissions p = QFileInfo(path).permissions();
    const std::pair<QFileDevice::Permission, unsigned> bits[] = {
        {QFileDevice::ReadOwner, 0400}, {QFileDevice::WriteOwner, 0200}, {QFileDevice::ReadGroup, 040},
        {QFileDevice::WriteGroup, 020}, {QFileDevice::ReadOther, 04},    {QFileDevice::WriteOther, 02}};
    unsigned mode = 0;
    for (const auto& [permission, bit] : bits)
        if (p.testFlag(permission))
            mode |= bit;
    return mode;
}

CreateOutcome createExclusive(const QString& path, const QByteArray& bytes, QString& error, unsigned mode)
{
#ifdef Q_OS_UNIX
    const QString temp = tempName(path);
    int fd = -1;
    if (!writeNew(temp, bytes, static_cast<mode_t>(mode & 0666u), fd)) {
        // Mostly a folder that does not let this user create files: said in the program's words.
        error = refusedBy(QFileInfo(path).absolutePath(), errno);
        return QFileInfo::exists(path) ? CreateOutcome::Exists : CreateOutcome::Failed;
    }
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
#else
    Q_UNUSED(mode);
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

QString replacedFile(const QString& path, QString& error)
{
#ifdef Q_OS_UNIX
    Target t;
    return resolveTarget(path, t, error) ? t.path : QString();
#else
    Q_UNUSED(error);
    return path;
#endif
}

bool write(const QString& path, const QByteArray& bytes, QString& error)
{
#ifdef Q_OS_UNIX
    return writeUnix(path, bytes, Bits{}, error);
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

bool writeCopy(const QString& path, const QByteArray& bytes, unsigned mode, QString& error)
{
#ifdef Q_OS_UNIX
    return writeUnix(path, bytes, Bits{-1, static_cast<int>(mode & 0666u & creationMode())}, error);
#else
    Q_UNUSED(mode);
    return write(path, bytes, error);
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

bool nameTaken(const QString& path)
{
#ifdef Q_OS_UNIX
    struct stat st;
    return ::lstat(native(path).constData(), &st) == 0;
#else
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
#endif
}

bool renameToFreeName(const QString& from, const QString& to)
{
#ifdef Q_OS_UNIX
    const QByteArray source = native(from);
    const QByteArray target = native(to);
    // In one step and never over anything: a plain rename would replace what stands at the name,
    // and a copy would be written through a link there.
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return false;
    // A file system without that rename: a second name for the file, which is never made through
    // a link or over anything either, and then the old name goes.
    if (::link(source.constData(), target.constData()) != 0)
        return false;
    if (::unlink(source.constData()) != 0) {
        ::unlink(target.constData());
        return false;
    }
    return true;
#else
    return !nameTaken(to) && QFile::rename(from, to);
#endif
}

QString folderText(const QString& path)
{
    return QDir::toNativeSeparators(path) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(EISDIR));
}

QString notRegularText(const QString& path)
{
    return text(QT_TRID_NOOP("%1 is not a regular file.")).arg(QDir::toNativeSeparators(path));
}

namespace {

// The descriptor of `path` opened for reading, only when it is a regular file; -1 with `error`.
// Without `followLink` a link at the name is not followed but refused, even one swapped in between
// the look and the open.
int openRegular(const QString& path, QString& error, ReadOutcome* outcome, unsigned* owner, bool followLink = true)
{
    ReadOutcome dummy;
    ReadOutcome& result = outcome ? *outcome : dummy;
#ifdef Q_OS_UNIX
    const QByteArray name = native(path);
    struct stat st {};
    if (path.isEmpty() || (followLink ? ::stat(name.constData(), &st) : ::lstat(name.constData(), &st)) != 0) {
        const int e = path.isEmpty() ? ENOENT : errno;
        error = errnoText(e);
        result = e == ENOENT || e == ENOTDIR ? ReadOutcome::Missing : ReadOutcome::Failed;
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        error = refusalOf(path, st);
        result = ReadOutcome::NotRegular;
        return -1;
    }
    // Non-blocking and no controlling terminal, should a special file be swapped in after the look.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW));
    if (fd < 0) {
        const int e = errno;
        error = errnoText(e);
        result = e == ENOENT ? ReadOutcome::Missing : ReadOutcome::Failed;
        return -1;
    }
    const auto failed = [&](ReadOutcome why, const QString& cause) {
        ::close(fd);
        error = cause;
        result = why;
        return -1;
    };
    if (::fstat(fd, &st) != 0)
        return failed(ReadOutcome::Failed, errnoText(errno));
    if (!S_ISREG(st.st_mode))
        return failed(ReadOutcome::NotRegular, refusalOf(path, st));
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return failed(ReadOutcome::Failed, errnoText(errno));
    if (owner)
        *owner = st.st_uid;
    result = ReadOutcome::Read;
    return fd;
#else
    Q_UNUSED(owner);
    Q_UNUSED(followLink);
    error = QStringLiteral("Not supported");
    result = ReadOutcome::Failed;
    return -1;
#endif
}

#ifdef Q_OS_UNIX
// read(), and without `followLink` (see openRegular()) the read of a name at which no link may
// stand.
ReadOutcome readRegular(const QString& path, QByteArray& bytes, QString& error, qint64 maxBytes, unsigned* owner,
                        bool followLink)
{
    bytes.clear();
    ReadOutcome outcome = ReadOutcome::Failed;
    const int fd = openRegular(path, error, &outcome, owner, followLink);
    if (fd < 0)
        return outcome;
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    const qint64 limit = maxBytes < 0 ? std::numeric_limits<qint64>::max() : maxBytes;
    if (::fstat(fd, &st) == 0 && st.st_size > 0)
        bytes.reserve(static_cast<qsizetype>(std::min<qint64>(st.st_size, limit)));
    char buffer[65536];
    while (bytes.size() < limit) {
        const size_t want = static_cast<size_t>(std::min<qint64>(sizeof buffer, limit - bytes.size()));
        const ssize_t n = ::read(fd, buffer, want);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = errnoText(errno);
            bytes.clear();
            return ReadOutcome::Failed;
        }
        if (n == 0)
            break;
        bytes.append(buffer, n);
    }
    return ReadOutcome::Read;
}
#endif

} // namespace

ReadOutcome read(const QString& path, QByteArray& bytes, QString& error, qint64 maxBytes, unsigned* owner)
{
#ifdef Q_OS_UNIX
    return readRegular(path, bytes, error, maxBytes, owner, true);
#else
    bytes.clear();
    const QFileInfo info(path);
    if (!info.exists()) {
        error = QString::fromLocal8Bit(std::strerror(ENOENT));
        return ReadOutcome::Missing;
    }
    if (!info.isFile()) {
        error = info.isDir() ? folderText(path) : notRegularText(path);
        return ReadOutcome::NotRegular;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        error = f.errorString();
        return ReadOutcome::Failed;
    }
    bytes = maxBytes < 0 ? f.readAll() : f.read(maxBytes);
    if (f.error() != QFileDevice::NoError) {
        error = f.errorString();
        bytes.clear();
        return ReadOutcome::Failed;
    }
    if (owner)
        *owner = 0;
    return ReadOutcome::Read;
#endif
}

bool openForReading(QFile& file, QString& error, ReadOutcome* outcome)
{
#ifdef Q_OS_UNIX
    const int fd = openRegular(file.fileName(), error, outcome, nullptr);
    if (fd < 0)
        return false;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        error = file.errorString();
        if (outcome)
            *outcome = ReadOutcome::Failed;
        return false;
    }
    return true;
#else
    const QFileInfo info(file.fileName());
    if (info.exists() && !info.isFile()) {
        error = info.isDir() ? folderText(file.fileName()) : notRegularText(file.fileName());
        if (outcome)
            *outcome = ReadOutcome::NotRegular;
        return false;
    }
    const bool ok = file.open(QIODevice::ReadOnly);
    if (outcome)
        *outcome = ok ? ReadOutcome::Read : info.exists() ? ReadOutcome::Failed : ReadOutcome::Missing;
    if (!ok)
        error = file.errorString();
    return ok;
#endif
}

QByteArray readBytes(const QString& path)
{
    QByteArray bytes;
    QString error;
    return read(path, bytes, error) == ReadOutcome::Read ? bytes : QByteArray();
}

bool removeWrittenFile(const QString& path, const QByteArray& bytes)
{
#ifdef Q_OS_UNIX
    // Nothing but a regular file is opened, not even to look, and a link there is not followed;
    // a longer file is read no further than it takes to tell.
    QByteArray held;
    QString error;
    unsigned owner = 0;
    return readRegular(path, held, error, bytes.size() + 1, &owner, false) == ReadOutcome::Read
           && owner == ::geteuid() && held == bytes && ::unlink(native(path).constData()) == 0;
#else
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink() && readBytes(path) == bytes && QFile::remove(path);
#endif
}

ReadOutcome readFollowingOwnLinks(const QString& path, QByteArray& bytes, QString& error, bool& foreignLink)
{
    foreignLink = false;
    bytes.clear();
#ifdef Q_OS_UNIX
    if (path.isEmpty()) {
        error = errnoText(ENOENT);
        return ReadOutcome::Missing;
    }
    // The links are followed as a save follows them.
    Target t;
    int failure = 0;
    switch (walkOwnLinks(path, t, failure)) {
    case Walk::Reached:
        break;
    case Walk::ForeignLink:
        foreignLink = true;
        error = foreignLinkText(t.path);
        return ReadOutcome::Failed;
    case Walk::Failed:
        error = errnoText(failure);
        return failure == ENOENT || failure == ENOTDIR ? ReadOutcome::Missing : ReadOutcome::Failed;
    }
    // What the links lead to is read where it stands: a link swapped in there since is refused.
    return readRegular(t.path, bytes, error, -1, nullptr, false);
#else
    return read(path, bytes, error);
#endif
}

bool isLeftoverName(const QString& fileName)
{
    return parseLeftover(fileName).ok;
}

QStringList clearLeftovers(const QString& folder)
{
#ifdef Q_OS_UNIX
    if (!folder.isEmpty()) {
        firstVisit(realFolder(folder));
        return removeLeftovers(folder);
    }
#else
    Q_UNUSED(folder);
#endif
    return {};
}

void forgetClearedFolders()
{
#ifdef Q_OS_UNIX
    const QMutexLocker lock(&clearedMutex);
    clearedFolders.clear();
#endif
}

void setTextTranslator(QString (*translate)(const char* text))
{
    translateText = translate;
}

// ---- A file written in parts ----------------------------------------------------------------------

struct StreamedFile::Private {
    QString requested;
    QString temp;
    QString folder;  // the real folder the temporary file is in
    QFile file;
    int fd = -1;
};

StreamedFile::StreamedFile() : d(std::make_unique<Private>()) {}

StreamedFile::~StreamedFile()
{
    discard();
}

void StreamedFile::discard()
{
    d->file.close();
#ifdef Q_OS_UNIX
    if (d->fd >= 0) {
        ::close(d->fd);
        d->fd = -1;
        ::unlink(native(d->temp).constData());
    }
#else
    if (!d->temp.isEmpty())
        QFile::remove(d->temp);
#endif
    d->temp.clear();
}

bool StreamedFile::open(const QString& path, const QString& pattern, QString& error)
{
    discard();
    d->requested = path;
#ifdef Q_OS_UNIX
    Target t;
    if (!resolveTarget(path, t, error) || !mayReplace(t, error))
        return false;
    static const char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const qsizetype marks = pattern.indexOf(QStringLiteral("XXXXXX"));
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString name = pattern;
        if (marks >= 0) {
            for (qsizetype i = 0; i < 6; ++i)
                name[marks + i] = QLatin1Char(Letters[QRandomGenerator::global()->bounded(static_cast<int>(sizeof Letters - 1))]);
        }
        const QString temp = QDir(t.folder).filePath(name);
        // Private while it arrives: only this user reads a file that is not whole yet.
        const int fd = createNew(temp, S_IRUSR | S_IWUSR);
        if (fd < 0) {
            if (errno == EEXIST && marks >= 0)
                continue;
            error = refusedBy(t.folder, errno);
            return false;
        }
        if (!d->file.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
            ::close(fd);
            ::unlink(native(temp).constData());
            error = failedIn(t.folder, EIO);
            return false;
        }
        d->fd = fd;
        d->temp = temp;
        d->folder = t.folder;
        return true;
    }
    error = failedIn(t.folder, EEXIST);
    return false;
#else
    d->temp = QFileInfo(path).absoluteDir().filePath(QString(pattern).replace(QStringLiteral("XXXXXX"),
                                                                                 QStringLiteral("000000")));
    d->file.setFileName(d->temp);
    if (!d->file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        error = d->file.errorString();
        d->temp.clear();
        return false;
    }
    return true;
#endif
}

QIODevice& StreamedFile::device()
{
    return d->file;
}

QString StreamedFile::temporaryPath() const
{
    return d->temp;
}

bool StreamedFile::commit(QString& error, QString* placed)
{
    if (d->temp.isEmpty()) {
        error = QString::fromLocal8Bit(std::strerror(EBADF));
        return false;
    }
#ifdef Q_OS_UNIX
    const bool flushed = d->file.flush();
    d->file.close();
    const int fd = std::exchange(d->fd, -1);
    const QString temp = std::exchange(d->temp, QString());
    // The name is looked at again: what stands there now is what is replaced.
    Target t;
    if (!resolveTarget(d->requested, t, error) || !mayReplace(t, error)) {
        ::close(fd);
        ::unlink(native(temp).constData());
        return false;
    }
    if (t.folder != d->folder) {
        // This user's link at the name now leads to another folder: the file is no longer beside it.
        ::close(fd);
        ::unlink(native(temp).constData());
        error = failedIn(t.folder, EXDEV);
        return false;
    }
    if (!putInPlace(fd, temp, t, flushed ? 0 : EIO, Bits{static_cast<int>(creationMode()), -1}, error))
        return false;
    if (placed)
        *placed = t.path;
    return true;
#else
    d->file.close();
    const QString temp = std::exchange(d->temp, QString());
    const QByteArray bytes = readBytes(temp);
    QFile::remove(temp);
    if (!write(d->requested, bytes, error))
        return false;
    if (placed)
        *placed = d->requested;
    return true;
#endif
}

} // namespace SharedFile
