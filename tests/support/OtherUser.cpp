#include "support/OtherUser.h"

#include <grp.h>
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
    return ::setgroups(groups.size(), groups.data()) == 0 && ::setgid(static_cast<gid_t>(user)) == 0 &&
           ::setuid(user) == 0;
}

} // namespace testing
} // namespace zemta
