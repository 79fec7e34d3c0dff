#pragma once
// Files' old rights for the tests of what a replaced file gets: a teacher's file (owner 1101,
// group 2100) with modes and lists as schools set them.
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "files/access_rights.h"

namespace rights_cases {

constexpr uid_t kOwner = 1101, kWriter = 1102, kNamedUser = 1106, kStranger = 1108;
constexpr gid_t kGroup = 2100, kNamedGroup = 2101, kOwnersGroup = 1101, kWritersGroup = 1102;

// A list as setfacl writes it short: "u::rw-,u:1106:r--,g::r--,m::rw-,o::---".
files::AccessRights ListOf(const std::string& text);
// The list in that form, its entries in the order getfacl shows them; "refused" for none.
std::string TextOf(const std::optional<files::AccessRights>& list);

struct OldRights {
  const char* list;
  // Where the group cannot be kept: no list can keep every account's rights.
  bool refused;
};
const std::vector<OldRights>& OldRightsCases();

}  // namespace rights_cases
