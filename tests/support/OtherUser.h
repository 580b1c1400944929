// The ordinary user a test that runs as root becomes, to meet permissions as such a user does.
#pragma once

#include <sys/types.h>

#include <string>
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

// A path and the access a program run as another user needs to it (R_OK, W_OK, X_OK of access(2)).
struct PathAccess
{
    std::string path;
    int mode;
};

// For a test that runs as root: the first path the user may not access as asked, checked in a child
// process that has become the user; "" when the user may access them all (or cannot be become,
// which the test's own run of the program then reports).
std::string firstInaccessible(uid_t user, const std::vector<PathAccess>& needs);

} // namespace testing
} // namespace zemta
