#include "files/replaced_rights.h"

namespace files {
namespace {

constexpr Rights kExecute = 01;

bool Covers(Rights rights, Rights request) {
  return (rights & request) == request;
}

// True where every entry that may match a group grants at least everyone's rights: only then
// does the new file's group, which nobody chose, lose nothing by taking everyone's rights and
// give its members nothing more.
bool EveryGroupHasEveryonesRights(const AccessRights& effective) {
  if (!Covers(effective.group, effective.other)) return false;
  for (const auto& [group, entry] : effective.groups) {
    if (!Covers(entry, effective.other)) return false;
  }
  return true;
}

// The old group's rights move to a named entry, merged with the one it may have had: a member
// matched both, and one entry can stand for two only where one covers the other. The new file's
// group gets everyone's rights. False where no entry can.
bool MoveGroupToEntry(AccessRights& effective, gid_t oldGroup) {
  Rights rights = effective.group;
  if (const auto named = effective.groups.find(oldGroup); named != effective.groups.end()) {
    if (!Covers(named->second, rights) && !Covers(rights, named->second)) return false;
    rights |= named->second;
  }
  effective.group = effective.other;
  // Everyone's rights need no entry: a member gets them from any other entry it matches, as
  // each grants at least those, or from everyone's.
  if (rights == effective.other) {
    effective.groups.erase(oldGroup);
  } else {
    effective.groups[oldGroup] = rights;
  }
  return true;
}

// What the old owner may ask of the new file without an entry of its own; with its groups
// unknown, none where the groups it might be in would differ.
std::optional<Grants> OwnerGrantsWithoutEntry(const AccessRights& effective, const Replacement& r) {
  if (r.oldOwnerGroups) return GrantsOf(effective, r.after, r.before.user, *r.oldOwnerGroups);
  bool alike = effective.group == effective.other;
  for (const auto& [group, entry] : effective.groups) alike = alike && entry == effective.other;
  if (!alike) return std::nullopt;
  return GrantsOf(effective.other);
}

// The old owner, no longer the owner, keeps what it had: through the entry it had already (which
// its ownership shadowed), or a new one where the list would give it other rights.
void KeepOldOwner(AccessRights& effective, const Replacement& r) {
  const Rights had = r.old.owner;
  if (const auto named = effective.users.find(r.before.user); named != effective.users.end()) {
    named->second = had;
    return;
  }
  if (OwnerGrantsWithoutEntry(effective, r) != GrantsOf(had)) effective.users[r.before.user] = had;
}

// Back from entries cut to what they grant to a list with a mask where one is needed: the old
// mask and an entry's old rights behind it where they still grant the same, so that what the
// teacher held back stays held back. An empty mask is never kept: the kernel would not consult
// the list, and its named entries would count for nothing.
AccessRights WithFittingMask(const AccessRights& effective, const Replacement& r) {
  const bool named = !effective.users.empty() || !effective.groups.empty();
  const Rights oldMask = r.old.mask.value_or(0);
  if (!named && oldMask == 0) return effective;
  Rights used = effective.group;
  for (const auto& [user, entry] : effective.users) used |= entry;
  for (const auto& [group, entry] : effective.groups) used |= entry;
  AccessRights fitted = effective;
  if (oldMask == 0 || !Covers(oldMask, used)) {
    // Named entries that all grant nothing still need a mask that is not empty: execute, a right
    // no entry holds and a data file never uses.
    fitted.mask = used != 0 ? used : kExecute;
    return fitted;
  }
  fitted.mask = oldMask;
  const auto keepHeldBack = [oldMask](auto& entries, const auto& oldEntries) {
    for (auto& [id, entry] : entries) {
      const auto old = oldEntries.find(id);
      if (old != oldEntries.end() && (old->second & oldMask) == entry) entry = old->second;
    }
  };
  keepHeldBack(fitted.users, r.old.users);
  keepHeldBack(fitted.groups, r.old.groups);
  if (r.after.group == r.before.group && (r.old.group & oldMask) == effective.group) {
    fitted.group = r.old.group;
  }
  return fitted;
}

}  // namespace

std::optional<AccessRights> ReplacedRights(const Replacement& r) {
  const bool groupKept = r.after.group == r.before.group;
  if (r.after == r.before) return r.old;
  // The mode alone: the old owner is left to what the group or everyone gives it.
  if (!r.lists) {
    if (groupKept || r.old.group == r.old.other) return r.old;
    return std::nullopt;
  }
  AccessRights effective = Effective(r.old);
  if (!groupKept &&
      (!EveryGroupHasEveryonesRights(effective) || !MoveGroupToEntry(effective, r.before.group))) {
    return std::nullopt;
  }
  if (r.after.user != r.before.user) KeepOldOwner(effective, r);
  return WithFittingMask(effective, r);
}

}  // namespace files
