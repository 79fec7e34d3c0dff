// The rights a replaced file gets, worked out without files: for every account that the lists
// name or might match, what it may ask of the new file is what it might ask of the old one.
#include "files/replaced_rights.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/files/rights_cases.h"

namespace {

using files::AccessRights;
using files::GrantsOf;
using files::Owners;
using files::ReplacedRights;
using files::Replacement;

using rights_cases::kGroup;
using rights_cases::kNamedGroup;
using rights_cases::kNamedUser;
using rights_cases::kOwner;
using rights_cases::kOwnersGroup;
using rights_cases::kStranger;
using rights_cases::kWriter;
using rights_cases::kWritersGroup;
using rights_cases::ListOf;
using rights_cases::OldRights;
using rights_cases::TextOf;

// Every set of the groups that the lists below name, the writer's and the owner's own.
std::vector<std::vector<gid_t>> GroupSets() {
  const gid_t named[] = {kGroup, kNamedGroup, kWritersGroup, kOwnersGroup};
  std::vector<std::vector<gid_t>> sets;
  for (unsigned pick = 0; pick < 16; ++pick) {
    std::vector<gid_t> set;
    for (unsigned i = 0; i < 4; ++i) {
      if ((pick & (1u << i)) != 0) set.push_back(named[i]);
    }
    sets.push_back(set);
  }
  return sets;
}

enum class Writer { Owner, Member, Outsider, Superuser };

// Who the new file belongs to when the writer stores it: the superuser gives it the old owner
// and group, any other writer becomes its owner and gives it the old group where it is in it.
Owners OwnersAfterStoreBy(Writer writer) {
  switch (writer) {
    case Writer::Owner:
      return {kOwner, kOwnersGroup};
    case Writer::Member:
      return {kWriter, kGroup};
    case Writer::Outsider:
      return {kWriter, kWritersGroup};
    case Writer::Superuser:
      break;
  }
  return {kOwner, kGroup};
}

TEST(ReplacedRights, EveryAccountMayAskWhatItMayAskNowOrTheStoreIsRefused) {
  const std::vector<std::vector<gid_t>> groupSets = GroupSets();
  for (const OldRights& old : rights_cases::OldRightsCases()) {
    for (const Writer writer :
         {Writer::Owner, Writer::Member, Writer::Outsider, Writer::Superuser}) {
      for (const bool lists : {true, false}) {
        const AccessRights rights = ListOf(old.list);
        if (!lists && rights != files::Effective(rights)) continue;
        const Owners after = OwnersAfterStoreBy(writer);
        const Owners before{kOwner, kGroup};
        // The old owner's groups, known in turn as each set, and unknown.
        for (std::size_t ownersSet = 0; ownersSet <= groupSets.size(); ++ownersSet) {
          const bool known = ownersSet < groupSets.size();
          const std::vector<gid_t> ownersGroups = known ? groupSets[ownersSet] : groupSets[0];
          Replacement replacement{rights, before, after, lists, std::nullopt};
          if (known) replacement.oldOwnerGroups = ownersGroups;
          SCOPED_TRACE(std::string(old.list) + " writer " + std::to_string(int(writer)) +
                       (lists ? " lists" : " no lists") + " owner's set " +
                       std::to_string(ownersSet));
          const std::optional<AccessRights> made = ReplacedRights(replacement);
          const bool groupKept = after.group == kGroup;
          const bool refused = !groupKept && (lists ? old.refused : rights.group != rights.other);
          ASSERT_EQ(!made, refused);
          if (!made) continue;
          for (const uid_t user : {kOwner, kWriter, kNamedUser, kStranger}) {
            if (user == after.user) continue;  // the writer, now the owner
            // Without lists the old owner is left to what the group or everyone gives it.
            if (user == kOwner && !lists) continue;
            for (const auto& groups : groupSets) {
              // Without its groups known, the old owner keeps its rights in any of them.
              if (user == kOwner && known && groups != ownersGroups) continue;
              EXPECT_EQ(GrantsOf(*made, after, user, groups),
                        GrantsOf(rights, before, user, groups))
                  << "user " << user << " in " << groups.size() << " groups";
            }
          }
        }
      }
    }
  }
}

// What a store makes of the old list, as a teacher reads it with getfacl.
struct MadeList {
  const char* what;
  const char* list;
  Owners before, after;
  std::vector<gid_t> oldOwnerGroups;
  const char* made;
};

void ExpectMade(const std::vector<MadeList>& cases) {
  for (const MadeList& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(TextOf(ReplacedRights({ListOf(c.list), c.before, c.after, true, c.oldOwnerGroups})),
              c.made);
  }
}

const Owners kTeachers{kOwner, kGroup};

// A list gets no entry and no mask that nothing needs: a table every account may write stays
// without a list, and a classroom's table does not gain an entry for each pupil who stored.
TEST(ReplacedRights, AddsNoEntryNobodyNeeds) {
  ExpectMade({
      {"a table every account may write, stored by an outsider",
       "u::rw-,g::rw-,o::rw-",
       kTeachers,
       {kWriter, kWritersGroup},
       {kOwnersGroup},
       "u::rw-,g::rw-,o::rw-"},
      {"the teacher's table stored by a pupil of the group",
       "u::rw-,g::rw-,o::---",
       kTeachers,
       {kWriter, kGroup},
       {kOwnersGroup},
       "u::rw-,u:1101:rw-,g::rw-,m::rw-,o::---"},
      {"then by the next pupil",
       "u::rw-,u:1101:rw-,g::rw-,m::rw-,o::---",
       {kWriter, kGroup},
       {1103, kGroup},
       {kWritersGroup, kGroup},
       "u::rw-,u:1101:rw-,g::rw-,m::rw-,o::---"},
      {"the old owner's shadowed entry set to what it had",
       "u::r--,u:1101:rw-,g::rw-,m::rw-,o::---",
       kTeachers,
       {kWriter, kGroup},
       {kOwnersGroup, kGroup},
       "u::r--,u:1101:r--,g::rw-,m::rw-,o::---"},
      {"what the mask holds back stays held back",
       "u::rw-,g::r--,g:2100:rwx,m::r--,o::---",
       kTeachers,
       {kOwner, kOwnersGroup},
       {kOwnersGroup},
       "u::rw-,g::---,g:2100:rwx,m::r--,o::---"},
      {"a group with everyone's rights needs no entry",
       "u::rw-,g::r--,o::r--",
       kTeachers,
       {kOwner, kOwnersGroup},
       {kOwnersGroup},
       "u::rw-,g::r--,o::r--"},
      {"everyone's rights go to the writer's group",
       "u::rw-,g::rw-,g:2101:rw-,m::rw-,o::r--",
       kTeachers,
       {kOwner, kOwnersGroup},
       {kOwnersGroup},
       "u::rw-,g::r--,g:2100:rw-,g:2101:rw-,m::rw-,o::r--"},
  });
}

// Where the mask is empty, the kernel judges by the mode alone: the old list's named entries
// count for nothing, and the new list, where it names an account, has a mask that is not empty,
// so that the kernel consults it.
TEST(ReplacedRights, JudgesAListWithAnEmptyMaskByTheModeAsTheKernelDoes) {
  ExpectMade({
      {"a class's table chmod 606: the class has everyone's rights, and keeps them",
       "u::rw-,g::rw-,g:2101:rw-,m::---,o::rw-",
       kTeachers,
       {kWriter, kGroup},
       {kOwnersGroup},
       "u::rw-,g::---,o::rw-"},
      {"the same, its teacher in its group",
       "u::rw-,g::rw-,g:2101:rw-,m::---,o::rw-",
       kTeachers,
       {kWriter, kGroup},
       {kOwnersGroup, kGroup},
       "u::rw-,u:1101:rw-,g::---,m::rw-,o::rw-"},
      {"a named user of a list chmod 606 has everyone's rights",
       "u::rw-,u:1106:r--,g::r--,m::---,o::rw-",
       kTeachers,
       {kWriter, kGroup},
       {kOwnersGroup},
       "u::rw-,g::---,o::rw-"},
      {"a file of mode 0006: the teacher who owned it keeps nothing, by an entry the kernel "
       "consults",
       "u::---,g::---,o::rw-",
       kTeachers,
       {kWriter, kGroup},
       {kOwnersGroup},
       "u::---,u:1101:---,g::---,m::--x,o::rw-"},
  });
}

}  // namespace
