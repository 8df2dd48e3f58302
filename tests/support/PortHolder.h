#pragma once

// Another program on the computer that holds a serial device open: a child process opens the
// device as any serial program does (its lock file and an exclusive open) and keeps it until the
// holder ends, so that this program's open finds the device busy.

#include "platform/serial/QtSerialBackend.h"

#include <QString>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

class PortHolder {
public:
    explicit PortHolder(const QString& device)
    {
        int ready[2];
        int release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            QtSerialBackend port(device);
            const char opened = port.open(9600) == ISerialBackend::OpenResult::Ok ? 1 : 0;
            [[maybe_unused]] const ssize_t told = ::write(ready[1], &opened, 1);
            char end = 0;
            [[maybe_unused]] const ssize_t ended = ::read(release[0], &end, 1);  // when the holder ends
            port.close();                       // gives the lock file back
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        m_release = release[1];
        char opened = 0;
        if (m_pid > 0 && ::read(ready[0], &opened, 1) == 1)
            m_held = opened == 1;
        ::close(ready[0]);
    }
    ~PortHolder()
    {
        if (m_release >= 0)
            ::close(m_release);
        if (m_pid > 0)
            ::waitpid(m_pid, nullptr, 0);
    }
    PortHolder(const PortHolder&) = delete;
    PortHolder& operator=(const PortHolder&) = delete;

    // Whether the other process holds the device open.
    bool held() const { return m_held; }

private:
    pid_t m_pid = -1;
    int m_release = -1;
    bool m_held = false;
};
