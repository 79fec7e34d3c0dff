// A file replaced by a store, on real files as the accounts meet it: every account but the
// writer may read and write the new file as it could the old one, or the store is refused and
// the old file stays as it was; on a file system with lists and on one without. The rule decides
// each account's requests as the kernel does, and the temporary grants no account anything
// before it has its finished rights.
#include "files/file_rights.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "files/system_calls.h"
#include "files/text_file.h"
#include "tests/files/rights_cases.h"
#include "tests/files/stored_rights.h"
#include "tests/support/access_lists.h"
#include "tests/support/accounts.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace {

using rights_cases::kGroup;
using rights_cases::kNamedGroup;
using rights_cases::kOwner;
using rights_cases::kWriter;
using test_support::Account;

const Account kOwnerAccount{kOwner, kOwner, {}};
const struct {
  const char* what;
  Account account;
  bool keepsGroup;  // may give the new file the old one's group
} kWriters[] = {
    {"its owner, not in its group", kOwnerAccount, false},
    {"a member of its group", {kWriter, kWriter, {kGroup}}, true},
    {"an account in none of its groups", {kWriter, kWriter, {}}, false},
    {"the superuser", {0, 0, {}}, true},
};

// The accounts whose rights are compared: the old owner (where it may keep them), the lists'
// named user and groups, the writer's group beside the others, and one in none of them.
std::vector<Account> AccountsBeside(const Account& writer, bool withOldOwner) {
  std::vector<Account> accounts{kOwnerAccount,
                                {kWriter, kWriter, {}},
                                {1103, 1103, {kGroup}},
                                {1104, 1104, {kNamedGroup}},
                                {1105, 1105, {kGroup, kNamedGroup}},
                                {rights_cases::kNamedUser, 1106, {}},
                                {1107, 1107, {writer.gid}},
                                {1109, 1109, {kGroup, writer.gid}},
                                {1110, 1110, {kNamedGroup, writer.gid}},
                                {rights_cases::kStranger, 1108, {}}};
  std::erase_if(accounts, [&](const Account& a) {
    return a.uid == writer.uid || (!withOldOwner && a.uid == kOwner && writer.uid != 0);
  });
  return accounts;
}

struct FileState {
  uid_t owner;
  gid_t group;
  mode_t mode;
  std::string list;  // as getfacl shows it; empty on a file system without lists
  bool operator==(const FileState&) const = default;
};

void PrintTo(const FileState& file, std::ostream* out) {
  *out << file.owner << ":" << file.group << " " << std::oct << file.mode << std::dec << " "
       << file.list;
}

FileState StateOf(const std::string& path, bool lists) {
  struct stat status {};
  EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
  return {status.st_uid, status.st_gid, status.st_mode & 07777,
          lists ? test_support::AccessListOf(path) : ""};
}

std::vector<unsigned> AccessOfEach(const std::vector<Account>& accounts, const std::string& path) {
  std::vector<unsigned> access;
  for (const Account& account : accounts) access.push_back(rights_cases::AccessOf(account, path));
  return access;
}

TEST(HandOverRights, EveryAccountKeepsWhatItMayDoOrTheStoreIsRefused) {
  if (!test_support::CanActAsOtherAccounts()) GTEST_SKIP() << "the accounts need the superuser";
  const test_support::TempDir disks;
  ASSERT_EQ(::chmod(disks.Path().c_str(), 0755), 0);
  const test_support::DiskWithoutLists disk(disks / "no-lists");
  ASSERT_EQ(::mkdir((disks / "lists").c_str(), 0777), 0);
  for (const bool lists : {true, false}) {
    const std::string folder = disks / (lists ? "lists" : "no-lists");
    ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
    for (const rights_cases::OldRights& old : rights_cases::OldRightsCases()) {
      const files::AccessRights rights = rights_cases::ListOf(old.list);
      const bool named = rights.mask.has_value();
      if (!lists && named) continue;
      for (const auto& writer : kWriters) {
        SCOPED_TRACE(std::string(old.list) + ", stored by " + writer.what +
                     (lists ? "" : ", on a file system without lists"));
        const std::string path = folder + "/01.res";
        test_support::WriteBytes(path, "Petr|30|20|3\r\n");
        ASSERT_EQ(::chown(path.c_str(), kOwner, kGroup), 0);
        ASSERT_EQ(::chmod(path.c_str(), files::ModeOf(rights)), 0);
        if (named) {
          ASSERT_TRUE(test_support::SetAccessList(path, old.list));
        }
        // Without lists the old owner is left to what the group or everyone gives it.
        const std::vector<Account> accounts = AccountsBeside(writer.account, lists);
        const std::vector<unsigned> before = AccessOfEach(accounts, path);
        const FileState was = StateOf(path, lists);

        const files::WriteResult told = rights_cases::ReplaceAs(writer.account, path);

        const bool refused =
            !writer.keepsGroup && (lists ? old.refused : rights.group != rights.other);
        if (refused) {
          EXPECT_EQ(told.fault, files::WriteFault::GroupNotKept);
          EXPECT_EQ(StateOf(path, lists), was);
          ::unlink(rights_cases::TemporaryOf(path).c_str());
        } else {
          ASSERT_TRUE(told) << static_cast<int>(told.fault) << " " << told.error;
          EXPECT_EQ(AccessOfEach(accounts, path), before);
          if (writer.account.uid == 0) {
            EXPECT_EQ(StateOf(path, lists), was);
          }
        }
        ::unlink(path.c_str());
      }
    }
  }
}

// What the rule grants the account, in AccessOf's bits: 0 read, 1 write, 2 both at once.
unsigned GrantedByTheRule(const files::AccessRights& rights, const Account& account) {
  std::vector<gid_t> groups = account.groups;
  groups.push_back(account.gid);
  const files::Grants grants = files::GrantsOf(rights, {kOwner, kGroup}, account.uid, groups);
  constexpr unsigned kRead = 1u << 4, kWrite = 1u << 2, kBoth = 1u << 6;
  return ((grants & kRead) != 0 ? 1u : 0u) | ((grants & kWrite) != 0 ? 2u : 0u) |
         ((grants & kBoth) != 0 ? 4u : 0u);
}

// For every list of the cases and every account, the rule answers each request as the kernel
// answers it on a real file: an empty mask, and a named group's entry below everyone's, too.
TEST(GrantsOf, DecidesEachRequestAsTheKernelDoes) {
  if (!test_support::CanActAsOtherAccounts()) GTEST_SKIP() << "the accounts need the superuser";
  const test_support::TempDir folder;
  ASSERT_EQ(::chmod(folder.Path().c_str(), 0755), 0);
  const std::string path = folder / "01.res";
  // Every account, the superuser aside.
  const std::vector<Account> accounts = AccountsBeside({0, 0, {}}, true);
  for (const rights_cases::OldRights& old : rights_cases::OldRightsCases()) {
    SCOPED_TRACE(old.list);
    const files::AccessRights rights = rights_cases::ListOf(old.list);
    test_support::WriteBytes(path, "");
    ASSERT_EQ(::chown(path.c_str(), kOwner, kGroup), 0);
    ASSERT_EQ(::chmod(path.c_str(), files::ModeOf(rights)), 0);
    if (rights.mask) {
      ASSERT_TRUE(test_support::SetAccessList(path, old.list));
    }
    for (const Account& account : accounts) {
      EXPECT_EQ(GrantedByTheRule(rights, account), rights_cases::AccessOf(account, path))
          << "account " << account.uid;
    }
  }
}

// An account that the system's database knows, other than the superuser, as it logs in: its
// user and its own group.
std::optional<Account> KnownAccount() {
  std::optional<Account> known;
  ::setpwent();
  while (const passwd* entry = ::getpwent()) {
    if (entry->pw_uid != 0 && entry->pw_gid != 0) {
      known = Account{entry->pw_uid, entry->pw_gid, {}};
      break;
    }
  }
  ::endpwent();
  return known;
}

// The old owner's groups, where the database knows them, include its own group: an owner who
// could do nothing with a file of its own group keeps nothing when a pupil of that group
// stores it, where the group's rights would otherwise be its.
TEST(HandOverRights, AnOldOwnerTheSystemKnowsIsInItsOwnGroup) {
  if (!test_support::CanActAsOtherAccounts()) GTEST_SKIP() << "the accounts need the superuser";
  const std::optional<Account> owner = KnownAccount();
  if (!owner) GTEST_SKIP() << "the system knows no account but the superuser";
  const test_support::TempDir folder;
  ASSERT_EQ(::chmod(folder.Path().c_str(), 0777), 0);
  const std::string path = folder / "01.res";
  test_support::WriteBytes(path, "Petr|30|20|3\r\n");
  ASSERT_EQ(::chown(path.c_str(), owner->uid, owner->gid), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0060), 0);
  ASSERT_EQ(rights_cases::AccessOf(*owner, path), 0u);

  const files::WriteResult told = rights_cases::ReplaceAs({kWriter, kWriter, {owner->gid}}, path);

  ASSERT_TRUE(told) << static_cast<int>(told.fault) << " " << told.error;
  EXPECT_EQ(rights_cases::AccessOf(*owner, path), 0u) << test_support::AccessListOf(path);
}

// A store drops setuid, and setgid where the group may execute, as any write by another account
// drops them; the sticky bit, and setgid where the group may not execute, stay.
TEST(HandOverRights, AStoreDropsTheBitsAWriteDrops) {
  if (!test_support::CanActAsOtherAccounts()) GTEST_SKIP() << "the accounts need the superuser";
  const test_support::TempDir folder;
  ASSERT_EQ(::chmod(folder.Path().c_str(), 0777), 0);
  const std::string path = folder / "01.res";
  const struct {
    mode_t old, kept;
  } modes[] = {{04666, 0},     {02676, 0},     {06666, 02000},
               {02666, 02000}, {01666, 01000}, {07676, 01000}};
  for (const auto& mode : modes) {
    for (const auto& writer : kWriters) {
      SCOPED_TRACE(testing::Message() << std::oct << mode.old << " stored by " << writer.what);
      test_support::WriteBytes(path, "Petr|30|20|3\r\n");
      ASSERT_EQ(::chown(path.c_str(), kOwner, kGroup), 0);
      ASSERT_EQ(::chmod(path.c_str(), mode.old), 0);

      const int stored = test_support::RunAsAccount(writer.account, [&path] {
        return files::WriteFileBytesAtomic(path, "Jan|40|10|2\r\n") ? 0 : 1;
      });

      ASSERT_EQ(stored, 0);
      struct stat status {};
      ASSERT_EQ(::stat(path.c_str(), &status), 0);
      EXPECT_EQ(status.st_mode & 07000, mode.kept) << std::oct << (status.st_mode & 07777);
    }
  }
}

// Until the finished file's rights are set on it, the temporary of a store grants no account but
// its writer anything: before each call of the store, every other account is refused the
// temporary, unless it has the finished file's owner, group and list already.
TEST(HandOverRights, TheTemporaryGrantsNothingBeforeItHasTheFinishedRights) {
  if (!test_support::CanActAsOtherAccounts()) GTEST_SKIP() << "the accounts need the superuser";
  const test_support::TempDir folder;
  ASSERT_EQ(::chmod(folder.Path().c_str(), 0777), 0);
  const std::string path = folder / "01.res";
  struct Seen {
    FileState temporary;
    std::vector<unsigned> access;
  };
  for (const char* list : {"u::rw-,g::rw-,o::rw-", "u::rw-,u:1106:r--,g::rw-,m::rw-,o::rw-",
                           "u::rw-,g::rw-,g:2101:r--,m::rw-,o::rw-"}) {
    const files::AccessRights rights = rights_cases::ListOf(list);
    for (const auto& writer : kWriters) {
      SCOPED_TRACE(std::string(list) + ", stored by " + writer.what);
      test_support::WriteBytes(path, "Petr|30|20|3\r\n");
      ASSERT_EQ(::chown(path.c_str(), kOwner, kGroup), 0);
      ASSERT_EQ(::chmod(path.c_str(), files::ModeOf(rights)), 0);
      if (rights.mask) {
        ASSERT_TRUE(test_support::SetAccessList(path, list));
      }
      const std::vector<Account> accounts = AccountsBeside(writer.account, true);
      std::vector<Seen> seen;
      test_support::RunAsAccount(
          writer.account,
          [&path] {
            files::sys::SetFaultHook([](std::string_view) {
              ::raise(SIGSTOP);
              return 0;
            });
            return files::WriteFileBytesAtomic(path, "Jan|40|10|2\r\n") ? 0 : 1;
          },
          [&] {
            for (const std::string& name : files::LeftoverTemporaries(files::FollowLinks(path))) {
              const std::string temporary = folder / name;
              seen.push_back({StateOf(temporary, true), AccessOfEach(accounts, temporary)});
            }
          });
      ASSERT_FALSE(seen.empty());
      const FileState finished = StateOf(path, true);
      for (const Seen& moment : seen) {
        if (moment.temporary.owner == finished.owner && moment.temporary.group == finished.group &&
            moment.temporary.list == finished.list) {
          continue;
        }
        EXPECT_EQ(moment.access, std::vector<unsigned>(accounts.size(), 0u))
            << testing::PrintToString(moment.temporary);
      }
    }
  }
}

}  // namespace
