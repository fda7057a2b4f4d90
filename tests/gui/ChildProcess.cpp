#include "ChildProcess.h"

#include <chrono>
#include <csignal>
#include <thread>

#include <cstdlib>

#include <dirent.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace childprocess
{
namespace
{
// Gives the child sockets of its own in place of those it shares with the parent (the framework's
// message queue, a connection to an X server): a message the child posts, or a request it sends,
// can then never reach the parent's queue or connection and leave them out of step.
void replaceSharedSockets()
{
    DIR* const descriptors = ::opendir("/proc/self/fd");
    if (descriptors == nullptr)
        return;
    while (const dirent* const entry = ::readdir(descriptors))
    {
        const int descriptor = std::atoi(entry->d_name);
        struct stat status = {};
        int own[2] = {-1, -1};
        if (descriptor <= 2 || descriptor == ::dirfd(descriptors) ||
            ::fstat(descriptor, &status) != 0 || !S_ISSOCK(status.st_mode) ||
            ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, own) != 0)
            continue;
        // The other end stays open: a write into a socket without a reader would end the child.
        ::dup2(own[0], descriptor);
        ::close(own[0]);
    }
    ::closedir(descriptors);
}
} // namespace

Ending run(const std::function<int()>& body)
{
    const pid_t child = ::fork();
    if (child < 0)
        return {};
    if (child == 0)
    {
        replaceSharedSockets();
        ::_exit(body());
    }

    // A safety net for a child that hangs, not a measure of anything: the parent never waits for
    // a time to pass otherwise.
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    for (;;)
    {
        int status = 0;
        const pid_t ended = ::waitpid(child, &status, WNOHANG);
        if (ended == child)
            return WIFEXITED(status) ? Ending{Ending::exited, WEXITSTATUS(status)}
                                     : Ending{Ending::killed, WTERMSIG(status)};
        if (ended < 0)
            return {};
        if (std::chrono::steady_clock::now() > deadline)
        {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return {Ending::timedOut, 0};
        }
        std::this_thread::sleep_for(5ms);
    }
}

int statusOf(const Ending& ending)
{
    switch (ending.kind)
    {
    case Ending::exited:
        return ending.code;
    case Ending::timedOut:
        return timedOut;
    case Ending::killed:
    case Ending::notStarted:
        break;
    }
    return crashed;
}
} // namespace childprocess
