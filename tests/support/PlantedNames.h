#pragma once

// Names that are no regular file, as anybody who may write a shared folder can plant them: a fifo,
// a link to a character device, a folder and a socket. A reader that opens a fifo with no writer
// waits in open() for good, and one that reads a terminal waits for a line; runWithin() gives the
// reader a time limit and, once it has passed, feeds the fifo or the terminal so that the reader
// returns and the test can fail instead of hanging. Every open of the fifo or of the device is
// counted (inotify), so a test sees that the reader never opened the name at all.

#include "platform/files/SharedFile.h"
#include "tests/support/OtherUser.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

enum class SpecialKind { Fifo, DeviceLink, Folder, Socket };

inline const char* specialKindName(SpecialKind kind)
{
    switch (kind) {
    case SpecialKind::Fifo:
        return "a fifo";
    case SpecialKind::DeviceLink:
        return "a link to a character device";
    case SpecialKind::Folder:
        return "a folder";
    case SpecialKind::Socket:
        return "a socket";
    }
    return "?";
}

inline constexpr SpecialKind AllSpecialKinds[] = {SpecialKind::Fifo, SpecialKind::DeviceLink, SpecialKind::Folder,
                                                   SpecialKind::Socket};

class SpecialName {
public:
    // Puts a name of `kind` at `path` (where nothing stands). The device is a terminal of the
    // test's own (a pseudo-terminal), so that nobody else's opens are counted.
    SpecialName(const QString& path, SpecialKind kind) : m_path(path), m_kind(kind)
    {
        const QByteArray name = QFile::encodeName(path);
        switch (kind) {
        case SpecialKind::Fifo:
            m_ok = ::mkfifo(name.constData(), 0666) == 0;
            m_watched = name;
            break;
        case SpecialKind::DeviceLink: {
            m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
            const char* slave = m_master >= 0 && ::grantpt(m_master) == 0 && ::unlockpt(m_master) == 0
                                    ? ::ptsname(m_master)
                                    : nullptr;
            m_ok = slave && ::symlink(slave, name.constData()) == 0;
            if (slave)
                m_watched = slave;
            break;
        }
        case SpecialKind::Folder:
            m_ok = QDir().mkpath(path);
            break;
        case SpecialKind::Socket: {
            m_socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            m_ok = m_socket >= 0 && static_cast<size_t>(name.size()) < sizeof address.sun_path;
            if (m_ok) {
                std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
                m_ok = ::bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0
                       && ::listen(m_socket, 1) == 0;
            }
            break;
        }
        }
        if (!m_watched.isEmpty()) {
            m_inotify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
            m_ok = m_ok && m_inotify >= 0 && ::inotify_add_watch(m_inotify, m_watched.constData(), IN_OPEN) >= 0;
        }
    }
    ~SpecialName()
    {
        remove();
        if (m_inotify >= 0)
            ::close(m_inotify);
        if (m_master >= 0)
            ::close(m_master);
        if (m_socket >= 0)
            ::close(m_socket);
    }
    SpecialName(const SpecialName&) = delete;
    SpecialName& operator=(const SpecialName&) = delete;

    bool made() const { return m_ok; }
    SpecialKind kind() const { return m_kind; }
    // Takes the name away (the folder with whatever a reader left in it).
    void remove()
    {
        if (m_kind == SpecialKind::Folder)
            QDir(m_path).removeRecursively();
        else
            ::unlink(QFile::encodeName(m_path).constData());
    }

    // Runs `reader`; false when it had not returned within `limitMs` (it was then fed until it did).
    bool runWithin(const std::function<void()>& reader, int limitMs = 5000)
    {
        std::mutex mutex;
        std::condition_variable doneChanged;
        bool done = false;
        std::atomic<bool> late{false};
        std::thread watchdog([&] {
            std::unique_lock<std::mutex> lock(mutex);
            if (doneChanged.wait_for(lock, std::chrono::milliseconds(limitMs), [&] { return done; }))
                return;
            late = true;
            while (!done) {
                lock.unlock();
                feed();
                lock.lock();
                doneChanged.wait_for(lock, std::chrono::milliseconds(50), [&] { return done; });
            }
        });
        reader();
        {
            const std::lock_guard<std::mutex> lock(mutex);
            done = true;
        }
        doneChanged.notify_all();
        watchdog.join();
        return !late;
    }

    // How often the fifo or the device has been opened since the last call (0 for the others).
    int opens()
    {
        int count = 0;
        if (m_inotify < 0)
            return count;
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(m_inotify, buffer, sizeof buffer);
            if (n <= 0)
                break;
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->mask & IN_OPEN)
                    ++count;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return count;
    }

private:
    // Lets a reader that waits on the name go on: a writer that comes and goes for a fifo (the
    // reader's open returns, its read finds the end), a line for a terminal.
    void feed()
    {
        if (m_kind == SpecialKind::Fifo) {
            const int fd = ::open(QFile::encodeName(m_path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
        } else if (m_kind == SpecialKind::DeviceLink && m_master >= 0) {
            if (::write(m_master, "\n", 1) < 0)
                return;
            // A reader that reads on after the line gets the end of the terminal.
            ::close(m_master);
            m_master = -1;
        }
    }

    QString m_path;
    SpecialKind m_kind;
    bool m_ok = false;
    QByteArray m_watched;
    int m_inotify = -1;
    int m_master = -1;
    int m_socket = -1;
};

// ---- Names a writer finds ----------------------------------------------------------------------

// What a writer may find at the name it is about to write: nothing, this user's own links (which it
// follows), or what another user of the folder planted (which it refuses).
enum class WriteName {
    Plain,               // nothing: the file is made
    OwnLink,             // this user's link to a file of this user's: that file is replaced
    OwnDanglingLink,     // this user's link to a name where nothing is: the file is made there
    OthersLinkToFile,    // another user's link to a victim file this user may write
    OthersDanglingLink,  // another user's link into a folder of that user's own, where nothing is
    OthersLinkToFolder,  // another user's link to a folder
    OwnLinkToFolder,     // this user's link to a folder
    Fifo,
    DeviceLink,  // this user's link to a terminal
    Socket,
    Folder,
};

// Plain first: a table takes the bytes its writer made there as the bytes every other written
// kind must read back.
inline constexpr WriteName AllWriteNames[] = {
    WriteName::Plain,         WriteName::OwnLink,    WriteName::OwnDanglingLink, WriteName::OthersLinkToFile,
    WriteName::OthersDanglingLink, WriteName::OthersLinkToFolder, WriteName::OwnLinkToFolder, WriteName::Fifo,
    WriteName::DeviceLink,    WriteName::Socket,     WriteName::Folder};

inline const char* writeNameText(WriteName kind)
{
    switch (kind) {
    case WriteName::Plain: return "nothing";
    case WriteName::OwnLink: return "this user's link to a file";
    case WriteName::OwnDanglingLink: return "this user's dangling link";
    case WriteName::OthersLinkToFile: return "another user's link to a file";
    case WriteName::OthersDanglingLink: return "another user's dangling link into a folder of theirs";
    case WriteName::OthersLinkToFolder: return "another user's link to a folder";
    case WriteName::OwnLinkToFolder: return "this user's link to a folder";
    case WriteName::Fifo: return "a fifo";
    case WriteName::DeviceLink: return "a link to a character device";
    case WriteName::Socket: return "a socket";
    case WriteName::Folder: return "a folder";
    }
    return "?";
}

// Whether a writer writes at a name of this kind (else it refuses it).
inline bool isWrittenAt(WriteName kind)
{
    return kind == WriteName::Plain || kind == WriteName::OwnLink || kind == WriteName::OwnDanglingLink;
}

// Puts a name of `kind` at `path` (where nothing stands), with whatever its links lead to in
// `scratch` (a folder of the test's, outside the name's folder), and tells afterwards what a writer
// changed: the name itself, the files and folders its links lead to, the name's folder.
class PlantedWriteName {
public:
    PlantedWriteName(const QString& path, WriteName kind, const QString& scratch)
        : m_path(path), m_kind(kind), m_scratch(scratch)
    {
        QDir(scratch).removeRecursively();
        QDir().mkpath(scratch + "/mine");
        QDir().mkpath(QFileInfo(path).absolutePath());
        const QString mine = scratch + "/mine/";
        const QString theirs = scratch + "/theirs";
        switch (kind) {
        case WriteName::Plain:
            m_ok = true;
            m_destination = real(path);
            break;
        case WriteName::OwnLink:
            m_ok = put(mine + "old.txt", "this user's older file") && link(mine + "old.txt");
            m_destination = real(mine + "old.txt");
            break;
        case WriteName::OwnDanglingLink:
            m_ok = link(mine + "new.txt");
            m_destination = real(mine + "new.txt");
            break;
        case WriteName::OthersLinkToFile:
            m_ok = put(scratch + "/victim.txt", Victim) && link(scratch + "/victim.txt") && giveAway(path);
            m_refusal = linkSentence();
            break;
        case WriteName::OthersDanglingLink:
            m_ok = QDir().mkpath(theirs) && giveAway(theirs)
                   && ::chmod(QFile::encodeName(theirs).constData(), 0700) == 0 && link(theirs + "/planted.txt")
                   && giveAway(path);
            m_refusal = linkSentence();
            break;
        case WriteName::OthersLinkToFolder:
            m_ok = QDir().mkpath(theirs) && giveAway(theirs) && link(theirs) && giveAway(path);
            m_refusal = linkSentence();
            break;
        case WriteName::OwnLinkToFolder:
            m_ok = QDir().mkpath(mine + "folder") && link(mine + "folder");
            m_refusal = SharedFile::folderText(real(mine + "folder"));
            break;
        case WriteName::Fifo:
        case WriteName::DeviceLink:
        case WriteName::Socket:
        case WriteName::Folder: {
            const SpecialKind special = kind == WriteName::Fifo         ? SpecialKind::Fifo
                                        : kind == WriteName::DeviceLink ? SpecialKind::DeviceLink
                                        : kind == WriteName::Socket     ? SpecialKind::Socket
                                                                        : SpecialKind::Folder;
            m_special = std::make_unique<SpecialName>(path, special);
            m_ok = m_special->made();
            if (kind == WriteName::Folder)
                m_refusal = SharedFile::folderText(real(path));
            else if (kind == WriteName::DeviceLink)
                m_refusal = SharedFile::notRegularText(QFileInfo(path).symLinkTarget());
            else
                m_refusal = SharedFile::notRegularText(real(path));
            break;
        }
        }
        m_linkTarget = QFileInfo(path).isSymLink() ? QFile::symLinkTarget(path) : QString();
        m_planted = lstatOf(path);
        m_before = entriesOf(folder());
        m_scratchBefore = treeOf(scratch);
    }
    ~PlantedWriteName() { remove(); }
    PlantedWriteName(const PlantedWriteName&) = delete;
    PlantedWriteName& operator=(const PlantedWriteName&) = delete;

    bool made() const { return m_ok; }
    WriteName kind() const { return m_kind; }
    // Where the bytes of a writer that writes at the name go.
    QString destination() const { return m_destination; }
    // The sentence a writer that refuses the name tells.
    QString refusal() const { return m_refusal; }

    // Runs `writer`; false when it had not returned within `limitMs` (it was then let go on).
    bool runWithin(const std::function<void()>& writer, int limitMs = 5000)
    {
        if (m_special)
            return m_special->runWithin(writer, limitMs);
        writer();
        return true;
    }

    // What a writer changed that it must not: empty when the name, everything its links lead to
    // and the name's folder are as they were (a written kind may add the name itself, for Plain,
    // and change only the file it was to write).
    QString changes()
    {
        QStringList found;
        const struct stat now = lstatOf(m_path);
        if (m_kind == WriteName::Plain) {
            if (!S_ISREG(now.st_mode))
                found << "no regular file was made at the name";
        } else if ((now.st_mode & S_IFMT) != (m_planted.st_mode & S_IFMT) || now.st_uid != m_planted.st_uid
                   || now.st_ino != m_planted.st_ino) {
            found << "the name itself was replaced or changed owner";
        }
        if (!m_linkTarget.isEmpty() && QFile::symLinkTarget(m_path) != m_linkTarget)
            found << "the link leads elsewhere";
        QStringList expected = m_before;
        if (m_kind == WriteName::Plain)
            expected << QFileInfo(m_path).fileName();
        expected.sort();
        if (entriesOf(folder()) != expected)
            found << "the name's folder holds " + entriesOf(folder()).join(", ") + " instead of "
                         + expected.join(", ");
        QStringList scratchNow = treeOf(m_scratch);
        QStringList scratchExpected = m_scratchBefore;
        if (isWrittenAt(m_kind)) {
            // The file written may change; nothing beside it may appear.
            const QString written = "mine/" + QFileInfo(m_destination).fileName() + "=";
            const auto isWritten = [&written](const QString& entry) { return entry.startsWith(written); };
            scratchNow.removeIf(isWritten);
            scratchExpected.removeIf(isWritten);
        }
        if (m_kind == WriteName::Folder && !entriesOf(m_path).isEmpty())
            found << "the folder at the name holds " + entriesOf(m_path).join(", ");
        if (scratchNow != scratchExpected)
            found << "where the links lead holds " + scratchNow.join(", ") + " instead of " + scratchExpected.join(", ");
        if (m_kind == WriteName::OthersLinkToFile && readAll(m_scratch + "/victim.txt") != Victim)
            found << "the victim's bytes changed";
        if (m_special && m_special->opens() != 0)
            found << "the name was opened";
        return found.join("; ");
    }

    // Takes the name away, and whatever a writer left there.
    void remove()
    {
        if (m_special)
            m_special->remove();
        m_special.reset();
        if (QFileInfo(m_path).isDir() && !QFileInfo(m_path).isSymLink())
            QDir(m_path).removeRecursively();
        else
            ::unlink(QFile::encodeName(m_path).constData());
    }

private:
    static constexpr const char* Victim = "the victim's own bytes";

    QString folder() const { return QFileInfo(m_path).absolutePath(); }
    QString linkSentence() const
    {
        return QStringLiteral("The file %1 is a link that belongs to another user.").arg(real(m_path));
    }
    // `path` in the real folder it is in, as the writer names it.
    static QString real(const QString& path)
    {
        const QFileInfo info(path);
        return QFileInfo(info.absolutePath()).canonicalFilePath() + "/" + info.fileName();
    }
    static struct stat lstatOf(const QString& path)
    {
        struct stat st {};
        ::lstat(QFile::encodeName(path).constData(), &st);
        return st;
    }
    static bool put(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }
    static QByteArray readAll(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    bool link(const QString& to) const
    {
        return ::symlink(QFile::encodeName(to).constData(), QFile::encodeName(m_path).constData()) == 0;
    }
    static bool giveAway(const QString& path)
    {
        return ::lchown(QFile::encodeName(path).constData(), OtherUser::Uid, OtherUser::Gid) == 0;
    }
    static QStringList entriesOf(const QString& folder)
    {
        QStringList names =
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        names.sort();
        return names;
    }
    // Every name below `folder` with the size of each regular file.
    static QStringList treeOf(const QString& folder)
    {
        QStringList tree;
        const std::function<void(const QString&, const QString&)> walk = [&](const QString& dir, const QString& prefix) {
            for (const QString& name : entriesOf(dir)) {
                const QString full = dir + "/" + name;
                const struct stat st = lstatOf(full);
                if (S_ISDIR(st.st_mode)) {
                    tree << prefix + name + "/";
                    walk(full, prefix + name + "/");
                } else if (S_ISREG(st.st_mode)) {
                    tree << prefix + name + "=" + QString::number(st.st_size);
                } else {
                    tree << prefix + name;
                }
            }
        };
        walk(folder, QString());
        tree.sort();
        return tree;
    }

    QString m_path;
    WriteName m_kind;
    QString m_scratch;
    bool m_ok = false;
    QString m_destination;
    QString m_refusal;
    QString m_linkTarget;
    struct stat m_planted {};
    QStringList m_before;
    QStringList m_scratchBefore;
    std::unique_ptr<SpecialName> m_special;
};
