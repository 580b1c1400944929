#include "support/OtherUser.h"

#include <grp.h>
#include <unistd.h>

namespace zemta
{
namespace testing
{

bool becomeUser(uid_t user)
{
    return ::setgroups(0, nullptr) == 0 && ::setgid(static_cast<gid_t>(user)) == 0 && ::setuid(user) == 0;
}

} // namespace testing
} // namespace zemta
