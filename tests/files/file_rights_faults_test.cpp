// Each file and libacl call of a hand-over of rights failing in turn, once and from then on: the
// failure is told with its error, and the temporary, closed to others while it is made, never
// grants any account more than the finished file does.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "files/account_groups.h"
#include "files/system_calls.h"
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

constexpr int kInjected = EIO;
// More than a hand-over makes.
constexpr int kMostCalls = 200;

// A writer in none of the file's groups: it takes every step, the owner, the group, its list
// and the bits a list cannot carry.
const Account kOutsider{kWriter, kWriter, {}};
const std::vector<Account> kOthers{
    {kOwner, kOwner, {}},        {1103, 1103, {kGroup}},
    {1104, 1104, {kNamedGroup}}, {rights_cases::kNamedUser, 1106, {}},
    {1107, 1107, {kWriter}},     {rights_cases::kStranger, 1108, {}}};

struct Setting {
  const char* what;
  bool lists;
  mode_t mode;
  const char* list;  // where the file has one
};

// Fails the call numbered failAt (from 1) of each child, and from then on where always. The
// account database's calls are left alone: without their answers the old owner's groups are
// unknown, which the rule allows for (see GroupsOfAccount's own test).
void FailCall(int failAt, bool always) {
  files::sys::SetFaultHook([failAt, always, calls = 0](std::string_view call) mutable {
    if (call == "getpwuid_r" || call == "getgrouplist") return 0;
    ++calls;
    return calls == failAt || (always && calls > failAt) ? kInjected : 0;
  });
}

class HandOverFaults : public testing::Test {
 protected:
  void SetUp() override {
    if (!test_support::CanActAsOtherAccounts()) GTEST_SKIP() << "the accounts need the superuser";
    ASSERT_EQ(::chmod(disks_.Path().c_str(), 0755), 0);
    ASSERT_EQ(::mkdir((disks_ / "lists").c_str(), 0777), 0);
  }
  void TearDown() override { files::sys::SetFaultHook({}); }

  std::string OldFile(const Setting& setting) {
    if (!setting.lists && !disk_) disk_.emplace(disks_ / "no-lists");
    const std::string folder = disks_ / (setting.lists ? "lists" : "no-lists");
    EXPECT_EQ(::chmod(folder.c_str(), 0777), 0);
    const std::string path = folder + "/01.res";
    test_support::WriteBytes(path, "Petr|30|20|3\r\n");
    EXPECT_EQ(::chown(path.c_str(), kOwner, kGroup), 0);
    EXPECT_EQ(::chmod(path.c_str(), setting.mode), 0);
    if (setting.list) {
      EXPECT_TRUE(test_support::SetAccessList(path, setting.list));
    }
    return path;
  }

  static std::vector<unsigned> AccessOfOthers(const std::string& path) {
    std::vector<unsigned> access;
    for (const Account& account : kOthers) access.push_back(rights_cases::AccessOf(account, path));
    return access;
  }

 private:
  test_support::TempDir disks_;
  std::optional<test_support::DiskWithoutLists> disk_;
};

TEST_F(HandOverFaults, EachFailingCallIsToldAndTheTemporaryNeverGrantsMore) {
  const Setting settings[] = {
      {"a list with named entries and the setuid bit", true, 04664,
       "u::rw-,u:1106:rw-,g::rw-,g:2101:r--,m::rw-,o::r--"},
      {"a file system without lists", false, 0666, nullptr},
  };
  for (const Setting& setting : settings) {
    SCOPED_TRACE(setting.what);
    const std::string path = OldFile(setting);
    ASSERT_TRUE(rights_cases::ReplaceAs(kOutsider, path));
    const std::vector<unsigned> finished = AccessOfOthers(path);
    int failAt = 1;
    for (; failAt <= kMostCalls; ++failAt) {
      bool stored = false;
      for (const bool always : {false, true}) {
        SCOPED_TRACE("call " + std::to_string(failAt) + (always ? " and on" : " once"));
        OldFile(setting);
        FailCall(failAt, always);
        const files::WriteResult told = rights_cases::ReplaceAs(kOutsider, path);
        files::sys::SetFaultHook({});
        stored = static_cast<bool>(told);
        if (stored) break;
        EXPECT_EQ(told.error, kInjected);
        const std::vector<unsigned> temporary = AccessOfOthers(rights_cases::TemporaryOf(path));
        for (std::size_t i = 0; i < kOthers.size(); ++i) {
          EXPECT_EQ(temporary[i] & ~finished[i], 0u) << "account " << kOthers[i].uid;
        }
        ::unlink(rights_cases::TemporaryOf(path).c_str());
      }
      if (stored) break;
    }
    // Every call was made to fail once before one more found none left.
    EXPECT_GT(failAt, setting.lists ? 20 : 4);
    EXPECT_LT(failAt, kMostCalls);
  }
}

// Where the old file's list cannot be read as one the file system does not keep (EOPNOTSUPP),
// the temporary may still have taken a list from the folder's default one: it is then refused,
// never given the old file's mode, which would grant that list's named group the group's rights.
// Where it took none, it gets the old mode.
TEST(HandOverRights, ANewFileThatTookAListWhereTheOldHasNoneIsRefused) {
  if (!test_support::CanActAsOtherAccounts()) GTEST_SKIP() << "the accounts need the superuser";
  const struct {
    const char* what;
    const char* folderDefault;  // none where null
    bool stored;
  } cases[] = {
      {"the folder's default list names a group", "u::rwx,g::rwx,g:2101:rwx,m::rwx,o::---", false},
      {"the folder has no default list", nullptr, true},
  };
  const Account namedGroupMember{1104, 1104, {kNamedGroup}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const test_support::TempDir folder;
    ASSERT_EQ(::chmod(folder.Path().c_str(), 0777), 0);
    const std::string path = folder / "01.res";
    test_support::WriteBytes(path, "Petr|30|20|3\r\n");
    ASSERT_EQ(::chown(path.c_str(), kOwner, kGroup), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0660), 0);
    if (c.folderDefault) {
      ASSERT_TRUE(test_support::SetAccessList(folder.Path(), c.folderDefault, true));
    }
    files::sys::SetFaultHook([first = true](std::string_view call) mutable {
      if (call != "acl_get_file" || !first) return 0;
      first = false;
      return EOPNOTSUPP;
    });

    const files::WriteResult told = rights_cases::ReplaceAs({kWriter, kWriter, {kGroup}}, path);

    files::sys::SetFaultHook({});
    if (c.stored) {
      EXPECT_TRUE(told) << static_cast<int>(told.fault) << " " << told.error;
      struct stat status {};
      ASSERT_EQ(::stat(path.c_str(), &status), 0);
      EXPECT_EQ(status.st_mode & 07777, 0660u);
    } else {
      EXPECT_EQ(told.fault, files::WriteFault::Other);
      EXPECT_EQ(rights_cases::AccessOf(namedGroupMember, rights_cases::TemporaryOf(path)), 0u);
    }
    EXPECT_EQ(rights_cases::AccessOf(namedGroupMember, path), 0u);
  }
}

// An account database that asks for more room for ever (getpwuid_r answering ERANGE, or
// getgrouplist -1, at every size) leaves the groups unknown, and soon: the look-up never grows
// without end.
TEST(GroupsOfAccount, ADatabaseThatAlwaysAsksForMoreLeavesTheGroupsUnknown) {
  // The superuser, whom every system's database knows, in its own group.
  const std::optional<std::vector<gid_t>> known = files::GroupsOfAccount(0);
  ASSERT_TRUE(known);
  EXPECT_NE(std::find(known->begin(), known->end(), gid_t{0}), known->end());
  for (const char* failing : {"getpwuid_r", "getgrouplist"}) {
    SCOPED_TRACE(failing);
    files::sys::SetFaultHook(
        [failing](std::string_view call) { return call == failing ? ERANGE : 0; });
    EXPECT_EQ(files::GroupsOfAccount(0), std::nullopt);
    files::sys::SetFaultHook({});
  }
}

}  // namespace
