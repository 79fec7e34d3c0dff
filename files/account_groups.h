#pragma once
// The groups of another account, as the system's account database (passwd, group, a school's
// directory) tells them.
#include <sys/types.h>

#include <optional>
#include <vector>

namespace files {

// Every group of the account, its own included; none where the database does not know it, fails,
// or asks for more room than any account needs.
std::optional<std::vector<gid_t>> GroupsOfAccount(uid_t user);

}  // namespace files
