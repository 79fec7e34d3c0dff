// A classroom on one shared data folder: pupils with accounts of their own finish series of the
// same type one after another, and each pupil's row and record are stored.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/text_file.h"
#include "shell/results_log.h"
#include "shell/results_table.h"
#include "shell/state.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/accounts.h"

namespace shell_test {
namespace {

using test_support::Account;

constexpr gid_t kPupilsGroup = 2000;
constexpr gid_t kTeachersGroup = 2001;
const Account kFirstPupil{1001, 1001, {kPupilsGroup}};
const Account kSecondPupil{1002, 1002, {kPupilsGroup}};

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

class SharedFolderTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    if (!test_support::CanActAsOtherAccounts()) {
      GTEST_SKIP() << "acting as the pupils' accounts needs the superuser";
    }
    shell::ExerciseType = 1;
  }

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

    const auto rows = platform::ReadTextLines(table);
    EXPECT_EQ(rows, (std::vector<std::string>{"Anna|40|10|2", "Bořek|40|10|2", "Anna|40|10|2",
                                              "Petr|30|20|3"}));
    const auto records = platform::ReadTextLines(log);
    ASSERT_TRUE(records);
    EXPECT_EQ(records->size(), 12u);
    for (const std::string& path : {table, log}) {
      const FileState state = StateOf(path);
      EXPECT_EQ(state.mode, setup.files) << path;
      if (setup.group != 0) {
        EXPECT_EQ(state.group, setup.group) << path;
      }
    }
    EXPECT_TRUE(platform::LeftoverTemporaries(table).empty());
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
      {"the sticky bit, the table another pupil's", 01777, kFirstPupil.uid, 0, 0666,
       shell::SaveOutcome::FolderClosed},
      {"the table read-only", 0777, 0, 0, 0444, shell::SaveOutcome::ReadOnly},
      // Saved anew with the pupil's own group, the table would be closed to the teacher's group.
      {"the table the pupil's, its group one the pupil is not in", 0777, kSecondPupil.uid,
       kTeachersGroup, 0660, shell::SaveOutcome::ReadOnly},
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
    EXPECT_TRUE(platform::LeftoverTemporaries(table).empty());
  }
}

}  // namespace
}  // namespace shell_test
