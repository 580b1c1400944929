// The ordinary user a test that runs as root becomes, to meet permissions as such a user does.
#pragma once

#include <sys/types.h>

#include <vector>

namespace zemta
{
namespace testing
{

constexpr uid_t OTHER_USER = 65534;
constexpr gid_t OTHER_GROUP = 65534;

// For a child process: leaves every supplementary group and becomes the user, with the group of
// the same number; false when that is refused.
bool becomeUser(uid_t user);
// As above, with the given supplementary groups in place of none.
bool becomeUser(uid_t user, const std::vector<gid_t>& groups);

} // namespace testing
} // namespace zemta
