#pragma once

// Names that are no regular file, as anybody who may write a shared folder can plant them: a fifo,
// a link to a character device, a folder and a socket. A reader that opens a fifo with no writer
// waits in open() for good, and one that reads a terminal waits for a line; runWithin() gives the
// reader a time limit and, once it has passed, feeds the fifo or the terminal so that the reader
// returns and the test can fail instead of hanging. Every open of the fifo or of the device is
// counted (inotify), so a test sees that the reader never opened the name at all.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <functional>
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
