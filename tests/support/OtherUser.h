#pragma once

// A second Unix user for the tests of files that several users share: runs a function in a child
// process that has given up root for another user id and group, as a colleague's program would
// run. Only root can become another user, so callers skip when otherUserAvailable() is false.

#include <functional>

#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace OtherUser {

// The colleague: "nobody" with the "nogroup" group and no other group.
inline constexpr uid_t Uid = 65534;
inline constexpr gid_t Gid = 65534;
// A group that neither the colleague nor a fresh file of the test has: a shared folder's group.
inline constexpr gid_t SharedGid = 100;

inline bool otherUserAvailable()
{
    return ::geteuid() == 0;
}

// Starts `body` as the colleague (umask `mask`) and returns the child's pid without waiting.
inline pid_t start(const std::function<int()>& body, gid_t group = Gid, mode_t mask = 022)
{
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    ::umask(mask);
    if (::setgroups(0, nullptr) != 0 || ::setgid(group) != 0 || ::setuid(Uid) != 0)
        ::_exit(120);
    ::_exit(body());
}

// The child's exit code, or 128 + the signal that ended it.
inline int wait(pid_t pid)
{
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Runs `body` as the colleague and returns its exit code.
inline int run(const std::function<int()>& body, gid_t group = Gid, mode_t mask = 022)
{
    return wait(start(body, group, mask));
}

} // namespace OtherUser
