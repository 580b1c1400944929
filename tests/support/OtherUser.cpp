/*
 * Switches a process to another user and probes file access from a forked child, whose exit status
 * carries the finding back, so the caller keeps its own identity.
 */
#include "support/OtherUser.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zemta
{
namespace testing
{

bool becomeUser(uid_t user)
{
    return becomeUser(user, {});
}

bool becomeUser(uid_t user, const std::vector<gid_t>& groups)
{
    // The user goes last: once root is given up, the groups can no longer be changed.
    return ::setgroups(groups.size(), groups.data()) == 0 && ::setgid(static_cast<gid_t>(user)) == 0 &&
           ::setuid(user) == 0;
}

std::string firstInaccessible(uid_t user, const std::vector<PathAccess>& needs)
{
    const pid_t pid = ::fork();
    if (pid == 0)
    {
        if (!becomeUser(user))
        {
            ::_exit(0);
        }
        // Index i travels as exit status i + 1, as 0 means nothing found; an exit status holds
        // only eight bits, hence the bound.
        for (std::size_t i = 0; i < needs.size() && i < 254; ++i)
        {
            if (::access(needs[i].path.c_str(), needs[i].mode) != 0)
            {
                ::_exit(static_cast<int>(i + 1));
            }
        }
        ::_exit(0);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) == 0)
    {
        return "";
    }
    return needs[static_cast<std::size_t>(WEXITSTATUS(status)) - 1].path;
}

} // namespace testing
} // namespace zemta
