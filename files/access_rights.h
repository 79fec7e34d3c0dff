#pragma once
// Who may do what with a file, as its mode or its access control list says, and what the kernel
// grants an account by them.
#include <sys/types.h>

#include <map>
#include <optional>
#include <vector>

namespace files {

// The rights of one entry, as a class of the mode holds them: 4 read, 2 write, 1 execute.
using Rights = unsigned;

// A file's access list; one that its mode alone stands for has no named entries and no mask.
struct AccessRights {
  Rights owner = 0;
  std::map<uid_t, Rights> users;   // named users
  Rights group = 0;                // the file's own group
  std::map<gid_t, Rights> groups;  // named groups
  std::optional<Rights> mask;      // bounds every entry but the owner's and everyone's
  Rights other = 0;
  bool operator==(const AccessRights&) const = default;
};

struct Owners {
  uid_t user = 0;
  gid_t group = 0;
  bool operator==(const Owners&) const = default;
};

// The list that the mode's permission bits stand for.
AccessRights RightsOfMode(mode_t mode);
// The permission bits that the list comes to (the group's are the mask's where there is one).
mode_t ModeOf(const AccessRights& rights);
// What each entry of the list grants as the kernel judges by it, with no mask: the entries the
// mask bounds cut to it; where the mask is empty (the mode's group bits all zero), the kernel
// does not consult the list and judges by the mode alone, so the named entries go and the owning
// group has nothing.
AccessRights Effective(const AccessRights& rights);

// Which requests the kernel grants: bit r is set where asking for the rights r at once (read and
// write for an open to update, say) is allowed.
using Grants = unsigned;

// What an account that is not the superuser may ask of a file with these rights and owners;
// groups are all of the account's groups.
Grants GrantsOf(const AccessRights& rights, Owners owners, uid_t user,
                const std::vector<gid_t>& groups);
// What an entry with the rights grants where it is the one that decides.
Grants GrantsOf(Rights rights);

}  // namespace files
