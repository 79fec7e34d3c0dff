// A classroom on one shared data folder: pupils with accounts of their own finish series of the
// same type one after another, and each pupil's row and record are stored.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "files/text_file.h"
#include "shell/results_log.h"
#include "shell/results_table.h"
#include "shell/state.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/access_lists.h"
#include "tests/support/accounts.h"

namespace shell_test {
namespace {

using test_support::Account;

constexpr gid_t kPupilsGroup = 2000;
constexpr gid_t kTeachersGroup = 2001;
const Account kFirstPupil{1001, 1001, {kPupilsGroup}};
const Account kSecondPupil{1002, 1002, {kPupilsGroup}};
const Account kTeacher{1003, 1003, {kTeachersGroup}};
// An account in no group of the school's.
const Account kStranger{1004, 1004, {}};

struct FileState {
  mode_t mode = 0;
  gid_t group = 0;
};

FileState StateOf(const std::string& path) {
  struct stat file {};
  EXPECT_EQ(::stat(path.c_str(), &file), 0) << path;
  return {file.st_mode & 07777, file.st_gid};
}

// A data folder of its own with one row in the table and an empty log.
struct DataFolder {
  test_support::TempDir dir;
  std::string table, log;
  DataFolder() {
    shell::DataDir = dir.Folder();
    table = shell::ResultsTablePath();
    log = shell::DataDir + "Vysledky.dat";
    WriteDataFile(table, {"Petr|30|20|3"});
    WriteBytes(log, "");
  }
};

class SharedFolderTest : public AccountsTest {
 protected:
  // The pupil's program at the end of a series: one try at the row, one at the record, as an
  // unhurried classroom gives them. 0 when both were stored.
  static int FinishSeries(const Account& pupil, const std::string& name) {
    return test_support::RunAsAccount(pupil, [&name] {
      shell::ResultsTable table;
      const bool row = table.Record({name, "40", "10", "2"}, shell::ResultsTablePath()) ==
                       shell::SaveOutcome::Stored;
      const bool record =
          shell::AppendResultLog(shell::ResultLogRecord(name, "Trojúhelníky", "sss", "40", "10",
                                                        "2")) == shell::SaveOutcome::Stored;
      return (row ? 0 : 1) + (record ? 0 : 2);
    });
  }
};

// How a school may set the folder up; in each, the table and the log keep the mode the teacher
// set, and the group where the pupils' rights come from it.
// The lock files an earlier version left, made by the first pupil and writable by nobody else,
// are in the folder too and change nothing.
TEST_F(SharedFolderTest, EveryAccountStoresItsRowAndRecord) {
  const struct {
    const char* what;
    mode_t folder;
    mode_t files;
    gid_t group;
  } setups[] = {
      {"everyone may write", 0777, 0666, 0},
      {"the pupils' group, new files get the folder's group", 02770, 0660, kPupilsGroup},
      {"the pupils' group alone", 0770, 0660, kPupilsGroup},
  };
  for (const auto& setup : setups) {
    SCOPED_TRACE(setup.what);
    const DataFolder folder;
    const std::string& table = folder.table;
    const std::string& log = folder.log;
    for (const std::string& path : {table, log}) {
      ASSERT_EQ(::chown(path.c_str(), 0, setup.group), 0);
      ASSERT_EQ(::chmod(path.c_str(), setup.files), 0);
    }
    for (const std::string& stale : {table + ".lock", log + ".lock"}) {
      WriteBytes(stale, "");
      ASSERT_EQ(::chown(stale.c_str(), kFirstPupil.uid, kFirstPupil.gid), 0);
      ASSERT_EQ(::chmod(stale.c_str(), 0644), 0);
    }
    ASSERT_EQ(::chown(shell::DataDir.c_str(), 0, setup.group), 0);
    ASSERT_EQ(::chmod(shell::DataDir.c_str(), setup.folder), 0);

    EXPECT_EQ(FinishSeries(kFirstPupil, "Anna"), 0);
    EXPECT_EQ(FinishSeries(kSecondPupil, "Bořek"), 0);
    EXPECT_EQ(FinishSeries(kFirstPupil, "Anna"), 0);

    const auto rows = files::ReadTextLines(table);
    EXPECT_EQ(rows, (std::vector<std::string>{"Anna|40|10|2", "Bořek|40|10|2", "Anna|40|10|2",
                                              "Petr|30|20|3"}));
    const auto records = files::ReadTextLines(log);
    ASSERT_TRUE(records);
    EXPECT_EQ(records->size(), 12u);
    for (const std::string& path : {table, log}) {
      const FileState state = StateOf(path);
      EXPECT_EQ(state.mode, setup.files) << path;
      if (setup.group != 0) {
        EXPECT_EQ(state.group, setup.group) << path;
      }
    }
    EXPECT_TRUE(files::LeftoverTemporaries(files::FollowLinks(table)).empty());
  }
}

// A folder or table that keeps the pupil's row out says why; the record still goes in, and the
// table stays as it was.
TEST_F(SharedFolderTest, TableThatCannotBeReplacedSaysWhy) {
  const struct {
    const char* what;
    mode_t folder;
    uid_t tableOwner;
    gid_t tableGroup;
    mode_t table;
    shell::SaveOutcome row;
  } setups[] = {
      {"the folder may not be written", 0755, 0, 0, 0666, shell::SaveOutcome::FolderClosed},
      // The folder may be written, but the sticky bit keeps another pupil's table his own.
      {"the sticky bit, the table another pupil's", 01777, kFirstPupil.uid, 0, 0666,
       shell::SaveOutcome::ReadOnly},
      {"the table read-only", 0777, 0, 0, 0444, shell::SaveOutcome::ReadOnly},
  };
  for (const auto& setup : setups) {
    SCOPED_TRACE(setup.what);
    const DataFolder folder;
    const std::string& table = folder.table;
    const std::string& log = folder.log;
    ASSERT_EQ(::chown(table.c_str(), setup.tableOwner, setup.tableGroup), 0);
    ASSERT_EQ(::chmod(table.c_str(), setup.table), 0);
    ASSERT_EQ(::chmod(log.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(shell::DataDir.c_str(), setup.folder), 0);

    const int outcome = test_support::RunAsAccount(kSecondPupil, [] {
      shell::ResultsTable pupilsTable;
      return static_cast<int>(
          pupilsTable.Record({"Bořek", "40", "10", "2"}, shell::ResultsTablePath()));
    });
    EXPECT_EQ(outcome, static_cast<int>(setup.row));
    EXPECT_EQ(FinishSeries(kSecondPupil, "Bořek"), 1) << "the record alone is stored";
    EXPECT_EQ(ReadBytes(table), "Petr|30|20|3\r\n");
    EXPECT_EQ(StateOf(table).group, setup.tableGroup);
    EXPECT_TRUE(files::LeftoverTemporaries(files::FollowLinks(table)).empty());
  }
}

// Whether the account may read and write the file.
bool MayUse(const Account& account, const std::string& path) {
  return test_support::RunAsAccount(
             account, [&path] { return ::access(path.c_str(), R_OK | W_OK) == 0 ? 0 : 1; }) == 0;
}

// A folder whose rights come from access control lists, as on many school servers: the teacher's
// folder and files, and an entry of the lists for the pupils' group. Every pupil's row and record
// are stored, and each saved table keeps its own list, with the teachers' group's rights in an
// entry of its own where the pupil cannot give the table that group. A table without a list of its
// own does not take the folder's default list.
TEST_F(SharedFolderTest, AFolderWhoseRightsComeFromAccessListsStoresEveryRow) {
  const struct {
    const char* what;
    std::string folderList;  // the folder's list, which is its default list too
    std::string fileList;    // the table's and the log's list before; empty for none
    // The table's list after the pupils saved it; its earlier owners keep their rights through
    // entries, as the system's account database does not know these accounts' groups.
    std::string tableList;
    std::vector<Account> users;  // accounts that may read and write the table and the log
    Account outsider;            // an account that may use neither
  } setups[] = {
      {"a list of the teacher's folder and files for the pupils' group",
       "u::rwx,g::rwx,g:2000:rwx,m::rwx,o::---",
       "u::rw-,g::rw-,g:2000:rw-,m::rw-,o::---",
       "user::rw-,user:1001:rw-,user:1003:rw-,group::---,group:2000:rw-,group:2001:rw-,mask::rw-,"
       "other::---",
       {kTeacher, kFirstPupil, kSecondPupil},
       kStranger},
      {"the folder's default list for the teachers, none on the files",
       "u::rwx,g::rwx,g:2001:rwx,m::rwx,o::---",
       "",
       "user::rw-,user:1001:rw-,user:1003:rw-,group::rw-,mask::rw-,other::---",
       {kFirstPupil, kSecondPupil},
       Account{1004, 1004, {kTeachersGroup}}},
  };
  for (const auto& setup : setups) {
    SCOPED_TRACE(setup.what);
    const DataFolder folder;
    const std::string& table = folder.table;
    const std::string& log = folder.log;
    const gid_t group = setup.fileList.empty() ? kPupilsGroup : kTeachersGroup;
    for (const std::string& path : {table, log}) {
      ASSERT_EQ(::chown(path.c_str(), kTeacher.uid, group), 0);
      ASSERT_EQ(::chmod(path.c_str(), 0660), 0);
      if (!setup.fileList.empty() && !test_support::SetAccessList(path, setup.fileList)) {
        GTEST_SKIP() << "the file system keeps no access control lists";
      }
    }
    ASSERT_EQ(::chown(shell::DataDir.c_str(), kTeacher.uid, group), 0);
    ASSERT_EQ(::chmod(shell::DataDir.c_str(), setup.fileList.empty() ? 02770 : 0770), 0);
    if (!test_support::SetAccessList(shell::DataDir, setup.folderList) ||
        !test_support::SetAccessList(shell::DataDir, setup.folderList, true)) {
      GTEST_SKIP() << "the file system keeps no access control lists";
    }

    EXPECT_EQ(FinishSeries(kFirstPupil, "Anna"), 0);
    EXPECT_EQ(FinishSeries(kSecondPupil, "Bořek"), 0);

    EXPECT_EQ(files::ReadTextLines(table),
              (std::vector<std::string>{"Anna|40|10|2", "Bořek|40|10|2", "Petr|30|20|3"}));
    const auto records = files::ReadTextLines(log);
    ASSERT_TRUE(records);
    EXPECT_EQ(records->size(), 8u);
    EXPECT_EQ(test_support::AccessListOf(table), setup.tableList);
    EXPECT_EQ(StateOf(table).mode, 0660u);
    for (const std::string& path : {table, log}) {
      for (const Account& user : setup.users) EXPECT_TRUE(MayUse(user, path)) << path << user.uid;
      EXPECT_FALSE(MayUse(setup.outsider, path)) << path;
    }
    EXPECT_TRUE(files::LeftoverTemporaries(files::FollowLinks(table)).empty());
  }
}

// A table whose group the saving pupil is not in: the group keeps its rights through an entry of
// the table's list; where the file system keeps no lists, the row is refused as for a read-only
// table, never stored in a table closed to that group.
TEST_F(SharedFolderTest, AGroupThePupilIsNotInKeepsItsRightsOrTheRowIsRefused) {
  for (const bool lists : {true, false}) {
    SCOPED_TRACE(lists ? "a file system with lists" : "a file system without lists");
    const test_support::TempDir disks;
    std::optional<test_support::DiskWithoutLists> disk;
    ASSERT_EQ(::chmod(disks.Path().c_str(), 0755), 0);
    if (!lists) disk.emplace(disks / "disk");
    const std::string folder = lists ? disks.Folder() : disks / "disk/";
    shell::DataDir = folder;
    const std::string table = shell::ResultsTablePath();
    WriteDataFile(table, {"Petr|30|20|3"});
    ASSERT_EQ(::chown(table.c_str(), kSecondPupil.uid, kTeachersGroup), 0);
    ASSERT_EQ(::chmod(table.c_str(), 0660), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);

    const int outcome = test_support::RunAsAccount(kSecondPupil, [] {
      shell::ResultsTable pupilsTable;
      return static_cast<int>(
          pupilsTable.Record({"Bořek", "40", "10", "2"}, shell::ResultsTablePath()));
    });
    if (lists) {
      EXPECT_EQ(outcome, static_cast<int>(shell::SaveOutcome::Stored));
      EXPECT_EQ(ReadBytes(table),
                "Bo\xF8"
                "ek|40|10|2\r\nPetr|30|20|3\r\n");
      EXPECT_EQ(test_support::AccessListOf(table),
                "user::rw-,group::---,group:2001:rw-,mask::rw-,other::---");
      EXPECT_TRUE(MayUse(kTeacher, table));
    } else {
      EXPECT_EQ(outcome, static_cast<int>(shell::SaveOutcome::ReadOnly));
      EXPECT_EQ(ReadBytes(table), "Petr|30|20|3\r\n");
      EXPECT_EQ(StateOf(table).group, kTeachersGroup);
    }
    EXPECT_TRUE(files::LeftoverTemporaries(files::FollowLinks(table)).empty());
  }
}

// A teacher's chmod 606 on a table whose list names a class sets the list aside: the system reads
// the mode alone, and the class's pupils, not in the table's group, may read and write it as
// everyone may. A pupil's store keeps it so: the next pupil of the class stores a row too.
TEST_F(SharedFolderTest, AListAChmodSetAsideStaysAsideAfterAStore) {
  constexpr gid_t kClassGroup = 2002;
  const Account classPupils[] = {{1005, 1005, {kClassGroup}}, {1006, 1006, {kClassGroup}}};
  const DataFolder folder;
  const std::string& table = folder.table;
  ASSERT_EQ(::chown(table.c_str(), kTeacher.uid, kPupilsGroup), 0);
  if (!test_support::SetAccessList(table, "u::rw-,g::rw-,g:2002:rw-,m::rw-,o::rw-")) {
    GTEST_SKIP() << "the file system keeps no access control lists";
  }
  ASSERT_EQ(::chmod(table.c_str(), 0606), 0);
  ASSERT_EQ(::chown(shell::DataDir.c_str(), kTeacher.uid, kPupilsGroup), 0);
  ASSERT_EQ(::chmod(shell::DataDir.c_str(), 02770), 0);
  ASSERT_TRUE(
      test_support::SetAccessList(shell::DataDir, "u::rwx,g::rwx,g:2002:rwx,m::rwx,o::---"));

  for (const Account& pupil : classPupils) {
    SCOPED_TRACE(pupil.uid);
    const int outcome = test_support::RunAsAccount(pupil, [] {
      shell::ResultsTable pupilsTable;
      return static_cast<int>(
          pupilsTable.Record({"Cyril", "40", "10", "2"}, shell::ResultsTablePath()));
    });
    EXPECT_EQ(outcome, static_cast<int>(shell::SaveOutcome::Stored));
  }

  EXPECT_EQ(files::ReadTextLines(table),
            (std::vector<std::string>{"Cyril|40|10|2", "Cyril|40|10|2", "Petr|30|20|3"}));
  for (const Account& account : {kTeacher, classPupils[0], classPupils[1]}) {
    EXPECT_TRUE(MayUse(account, table)) << account.uid << " " << test_support::AccessListOf(table);
  }
  EXPECT_FALSE(MayUse(kFirstPupil, table)) << "the table's group had nothing";
}

// In the shared folder any pupil may make files: a link one pupil made there never lets another
// pupil's store write elsewhere (a file in the other pupil's home, say); the row and the record
// are refused as for a read-only file, and the link and what it leads to stay as they were. The
// teacher's own link, made by the folder's owner, is written through.
TEST_F(SharedFolderTest, APupilsLinkIsNotWrittenThroughTheTeachersIs) {
  const test_support::TempDir root;
  const std::filesystem::path shared = root.Path() / "shared", home = root.Path() / "home",
                              master = root.Path() / "master";
  for (const auto& folder : {shared, home, master}) std::filesystem::create_directory(folder);
  ASSERT_EQ(::chmod(root.Path().c_str(), 0755), 0);
  for (const auto& folder : {shared, master}) {
    ASSERT_EQ(::chown(folder.c_str(), kTeacher.uid, kPupilsGroup), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 02770), 0);
  }
  ASSERT_EQ(::chown(home.c_str(), kSecondPupil.uid, kSecondPupil.gid), 0);
  ASSERT_EQ(::chmod(home.c_str(), 0700), 0);
  const std::string notes = home / "notes";
  WriteBytes(notes, "a pupil's own notes\r\n");
  ASSERT_EQ(::chown(notes.c_str(), kSecondPupil.uid, kSecondPupil.gid), 0);
  shell::DataDir = shared.string() + "/";
  const std::string table = shell::ResultsTablePath();
  const std::string log = shell::DataDir + "Vysledky.dat";
  ASSERT_EQ(test_support::RunAsAccount(kFirstPupil,
                                       [&] {
                                         std::error_code error;
                                         std::filesystem::create_symlink(notes, table, error);
                                         std::filesystem::create_symlink(notes, log, error);
                                         return error ? 1 : 0;
                                       }),
            0);

  EXPECT_EQ(FinishSeries(kSecondPupil, "Bořek"), 3) << "neither the row nor the record is stored";
  EXPECT_EQ(ReadBytes(notes), "a pupil's own notes\r\n");
  EXPECT_EQ(std::filesystem::read_symlink(table), notes);
  EXPECT_EQ(std::filesystem::read_symlink(log), notes);

  // The teacher keeps the tables in a folder of their own.
  for (const std::string& path : {table, log}) {
    const std::string kept = master / std::filesystem::path(path).filename();
    WriteBytes(kept, path == table ? "Petr|30|20|3\r\n" : "");
    ASSERT_EQ(::chown(kept.c_str(), kTeacher.uid, kPupilsGroup), 0);
    ASSERT_EQ(::chmod(kept.c_str(), 0660), 0);
    std::filesystem::remove(path);
    std::filesystem::create_symlink(kept, path);
    ASSERT_EQ(::lchown(path.c_str(), kTeacher.uid, kPupilsGroup), 0);
  }
  EXPECT_EQ(FinishSeries(kSecondPupil, "Bořek"), 0);
  EXPECT_EQ(ReadBytes(master / "01.res"),
            "Bo\xF8"
            "ek|40|10|2\r\nPetr|30|20|3\r\n");
  EXPECT_EQ(std::filesystem::read_symlink(table), master / "01.res");
}

}  // namespace
}  // namespace shell_test
