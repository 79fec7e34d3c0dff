// Links in a classroom's shared folder, met as the accounts meet them: every pupil may make,
// rename and delete entries there, so a link is followed only where it is the writer's own or the
// superuser's, or leads into a folder of the link's own account. The teacher's links into the
// teacher's folders keep working; no store or read follows a pupil's link anywhere else, and
// whatever is refused leaves every file and link as it was.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "files/system_calls.h"
#include "files/text_file.h"
#include "shell/results_log.h"
#include "shell/results_table.h"
#include "shell/state.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/accounts.h"

namespace shell_test {
namespace {

namespace fs = std::filesystem;
using test_support::Account;

constexpr gid_t kPupils = 2000;
const Account kRoot{0, 0, {}};
const Account kAnna{1001, 1001, {kPupils}};
const Account kBorek{1002, 1002, {kPupils}};
const Account kTeacher{1003, 1003, {}};  // not in the pupils' group
const Account kCyril{1004, 1004, {kPupils}};

// A school's folders under one root: the shared data folder as the README sets it up (the
// teacher's, the pupils' group, 2770) in a folder only the superuser may change; Anna's private
// file in her closed home; the teacher's own tables; a folder of the superuser's.
class Classroom {
 public:
  Classroom() {
    Folder(root_.Path(), kRoot, 0755);
    Folder(school_, kRoot, 0755);
    Folder(shared_, kTeacher, 02770, kPupils);
    Folder(root_.Path() / "anna", kAnna, 0700);
    File(root_.Path() / "anna/private", "Anna's own notes\r\n", kAnna, 0600);
    Folder(root_.Path() / "teacher", kTeacher, 0711);
    Folder(teachers_, kTeacher, 02770, kPupils);
    Folder(root_.Path() / "system", kRoot, 0755);
    File(root_.Path() / "system/table", "Root|1|1|1\r\n", kRoot, 0666);
    for (const fs::path& folder : {shared_, teachers_}) {
      File(folder / "01.res", "Petr|30|20|3\r\n", kTeacher, 0660, kPupils);
      File(folder / "Vysledky.dat", "", kTeacher, 0660, kPupils);
    }
    shell::DataDir = shared_.string() + "/";
  }

  const fs::path& Root() const { return root_.Path(); }
  fs::path Shared() const { return shared_; }
  fs::path Teachers() const { return teachers_; }

  static void Folder(const fs::path& path, const Account& owner, mode_t mode, gid_t group = 0) {
    fs::create_directories(path);
    Own(path, owner, group);
    ASSERT_EQ(::chmod(path.c_str(), mode), 0) << path;
  }
  static void File(const fs::path& path, std::string_view bytes, const Account& owner, mode_t mode,
                   gid_t group = 0) {
    WriteBytes(path, bytes);
    Own(path, owner, group);
    ASSERT_EQ(::chmod(path.c_str(), mode), 0) << path;
  }
  // A link at path, made by the account.
  static void Link(const fs::path& to, const fs::path& path, const Account& owner) {
    fs::remove(path);
    fs::create_symlink(to, path);
    Own(path, owner, 0);
  }

  // Every entry under the root as it stands: kind, owner, group, mode, and what a link leads to
  // or a file holds.
  std::map<std::string, std::string> Snapshot() const {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(root_.Path())) {
      struct stat status {};
      EXPECT_EQ(::lstat(entry.path().c_str(), &status), 0);
      std::string state = std::to_string(status.st_uid) + ":" + std::to_string(status.st_gid) +
                          " " + std::to_string(status.st_mode) + " " +
                          std::to_string(status.st_nlink);
      if (S_ISLNK(status.st_mode)) state += " -> " + fs::read_symlink(entry.path()).string();
      if (S_ISREG(status.st_mode)) state += " " + ReadBytes(entry.path());
      entries[entry.path().lexically_relative(root_.Path()).string()] = state;
    }
    return entries;
  }

 private:
  static void Own(const fs::path& path, const Account& owner, gid_t group) {
    ASSERT_EQ(::lchown(path.c_str(), owner.uid, group != 0 ? group : owner.gid), 0) << path;
  }

  test_support::TempDir root_;
  fs::path school_ = root_.Path() / "school";
  fs::path shared_ = school_ / "shared";
  fs::path teachers_ = root_.Path() / "teacher/tables";
};

enum class Use { StoreRow, AppendRecord, ReadTable };

// What the account's program did with the name: 0 stored or read, 1 refused.
int UseAs(const Account& account, Use use, bool lookUpsFail = false) {
  return test_support::RunAsAccount(account, [use, lookUpsFail] {
    // A file system that fails every look-up of a name, as a broken disk or network share does.
    if (lookUpsFail) {
      files::sys::SetFaultHook([](std::string_view call) { return call == "fstatat" ? EIO : 0; });
    }
    shell::ResultsTable table;
    switch (use) {
      case Use::StoreRow:
        return table.Record({"Bořek", "40", "10", "2"}, shell::ResultsTablePath()) ==
                       shell::SaveOutcome::Stored
                   ? 0
                   : 1;
      case Use::AppendRecord:
        return shell::AppendResultLog(shell::ResultLogRecord(
                   "Bořek", "Trojúhelníky", "sss", "40", "10", "2")) == shell::SaveOutcome::Stored
                   ? 0
                   : 1;
      case Use::ReadTable:
        return table.LoadResults(shell::ResultsTablePath()) ? 0 : 1;
    }
    return 2;
  });
}

using SharedFolderLinksTest = AccountsTest;

TEST_F(SharedFolderLinksTest, ALinkIsFollowedOnlyWhereItsAccountMayLeadTheWriter) {
  const struct Case {
    const char* what;
    std::function<void(Classroom&)> setUp;
    Account writer;
    Use use;
    // The file that gets the row or record where the name is followed; empty where refused.
    std::string written;
    bool lookUpsFail = false;
  } cases[] = {
      // The set-ups that keep working.
      {"the teacher's link into a subfolder of the shared folder",
       [](Classroom& c) {
         Classroom::Folder(c.Shared() / "archiv", kTeacher, 02770, kPupils);
         fs::rename(c.Shared() / "01.res", c.Shared() / "archiv/01.res");
         Classroom::Link("archiv/01.res", c.Shared() / "01.res", kTeacher);
       },
       kAnna, Use::StoreRow, "school/shared/archiv/01.res"},
      {"the teacher's link into the teacher's home",
       [](Classroom& c) {
         Classroom::Link(c.Teachers() / "01.res", c.Shared() / "01.res", kTeacher);
       },
       kAnna, Use::StoreRow, "teacher/tables/01.res"},
      {"the teacher's log in the teacher's home",
       [](Classroom& c) {
         Classroom::Link(c.Teachers() / "Vysledky.dat", c.Shared() / "Vysledky.dat", kTeacher);
       },
       kAnna, Use::AppendRecord, "teacher/tables/Vysledky.dat"},
      {"a data folder of the superuser's with the teacher's link to the teacher's folder",
       [](Classroom& c) {
         ASSERT_EQ(::chown(c.Shared().c_str(), 0, kPupils), 0);
         ASSERT_EQ(::chmod(c.Shared().c_str(), 02770), 0);
         Classroom::Link(c.Teachers() / "01.res", c.Shared() / "01.res", kTeacher);
       },
       kAnna, Use::StoreRow, "teacher/tables/01.res"},
      {"the superuser's link to the teacher's folder",
       [](Classroom& c) { Classroom::Link(c.Teachers() / "01.res", c.Shared() / "01.res", kRoot); },
       kAnna, Use::StoreRow, "teacher/tables/01.res"},
      {"the superuser's link to a table of the superuser's, read by a pupil",
       [](Classroom& c) {
         Classroom::Link(c.Root() / "system/table", c.Shared() / "01.res", kRoot);
       },
       kAnna, Use::ReadTable, "-"},
      {"the writer's own link",
       [](Classroom& c) {
         Classroom::Folder(c.Root() / "anna/tables", kAnna, 0700);
         Classroom::File(c.Root() / "anna/tables/01.res", "", kAnna, 0600);
         Classroom::Link(c.Root() / "anna/tables/01.res", c.Shared() / "01.res", kAnna);
       },
       kAnna, Use::StoreRow, "anna/tables/01.res"},
      {"the teacher's link read by a pupil",
       [](Classroom& c) {
         Classroom::Link(c.Teachers() / "01.res", c.Shared() / "01.res", kTeacher);
       },
       kAnna, Use::ReadTable, "-"},

      // The attacks.
      {"the teacher's subfolder swapped for a pupil's, with his link to Anna's private file",
       [](Classroom& c) {
         Classroom::Folder(c.Shared() / "archiv", kTeacher, 02770, kPupils);
         fs::rename(c.Shared() / "01.res", c.Shared() / "archiv/01.res");
         Classroom::Link("archiv/01.res", c.Shared() / "01.res", kTeacher);
         fs::rename(c.Shared() / "archiv", c.Shared() / "archiv.old");
         Classroom::Folder(c.Shared() / "archiv", kBorek, 02770, kPupils);
         Classroom::Link(c.Root() / "anna/private", c.Shared() / "archiv/01.res", kBorek);
       },
       kAnna, Use::StoreRow, ""},
      {"the data folder swapped for a pupil's, its log his link to Anna's private file",
       [](Classroom& c) {
         ASSERT_EQ(::chmod(c.Shared().parent_path().c_str(), 0777), 0);
         fs::rename(c.Shared(), c.Shared().string() + ".old");
         Classroom::Folder(c.Shared(), kBorek, 0777);
         Classroom::Link(c.Root() / "anna/private", c.Shared() / "Vysledky.dat", kBorek);
       },
       kAnna, Use::AppendRecord, ""},
      {"a pupil's link to Anna's private file, read by Anna's results screen",
       [](Classroom& c) {
         Classroom::Link(c.Root() / "anna/private", c.Shared() / "01.res", kBorek);
       },
       kAnna, Use::ReadTable, ""},
      {"a pupil's link to Anna's private file, stored by Anna",
       [](Classroom& c) {
         Classroom::Link(c.Root() / "anna/private", c.Shared() / "01.res", kBorek);
       },
       kAnna, Use::StoreRow, ""},
      {"a hard link to Anna's private file as the log",
       [](Classroom& c) {
         fs::remove(c.Shared() / "Vysledky.dat");
         fs::create_hard_link(c.Root() / "anna/private", c.Shared() / "Vysledky.dat");
       },
       kAnna, Use::AppendRecord, ""},
      {"a pupil's link into the superuser's folder, under a program run as the superuser",
       [](Classroom& c) {
         Classroom::Link(c.Root() / "system/table", c.Shared() / "01.res", kBorek);
       },
       kRoot, Use::StoreRow, ""},
      {"a pupil's link through the teacher's link",
       [](Classroom& c) {
         Classroom::Link(c.Root() / "anna/private", c.Shared() / "his", kBorek);
         Classroom::Link("his", c.Shared() / "01.res", kTeacher);
       },
       kAnna, Use::StoreRow, ""},
      // Every link on the way is judged, also on the way of a link that needs no judging.
      {"Anna's own link through a pupil's link to her home",
       [](Classroom& c) {
         Classroom::Link(c.Root() / "anna", c.Shared() / "his", kBorek);
         Classroom::Link("his/private", c.Shared() / "01.res", kAnna);
       },
       kAnna, Use::StoreRow, ""},
      {"the superuser's link through a pupil's link to Anna's home",
       [](Classroom& c) {
         Classroom::Link(c.Root() / "anna", c.Shared() / "his", kBorek);
         Classroom::Link("his/private", c.Shared() / "01.res", kRoot);
       },
       kAnna, Use::StoreRow, ""},
      {"a look-up that fails on the teacher's link",
       [](Classroom& c) {
         Classroom::Link(c.Teachers() / "01.res", c.Shared() / "01.res", kTeacher);
       },
       kAnna, Use::StoreRow, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Classroom classroom;
    c.setUp(classroom);
    const auto before = classroom.Snapshot();
    const bool followed = !c.written.empty();
    EXPECT_EQ(UseAs(c.writer, c.use, c.lookUpsFail), followed ? 0 : 1);
    auto after = classroom.Snapshot();
    if (followed && c.written != "-") {
      const std::string& written = after[c.written];
      const std::string_view row = c.use == Use::StoreRow ? "Bo\xF8"
                                                            "ek|40|10|2\r\n"
                                                          : "Jm\xE9no: Bo\xF8"
                                                            "ek";
      EXPECT_NE(written.find(row), std::string::npos) << written;
      // Its new content, and its new owner where it was written anew.
      after[c.written] = before.at(c.written);
    }
    EXPECT_EQ(after, before) << "nothing but the file written changed";
  }
}

// The clean-up of interrupted saves goes exactly where a store would: a leftover beside a file
// that a refused link leads to is another account's, and stays.
TEST_F(SharedFolderLinksTest, TheCleanUpGoesNoFurtherThanAStore) {
  Classroom classroom;
  shell::ExerciseType = 5;
  const fs::path out = classroom.Root() / "out";
  Classroom::Folder(out, kRoot, 0777);
  Classroom::Link(classroom.Root() / "system/y", out / "x", kCyril);
  Classroom::File(out / "x.~Ab12Cd", "Cyril's own file", kCyril, 0666);
  Classroom::Link(out / "x", classroom.Shared() / "05.res", kAnna);
  const auto before = classroom.Snapshot();

  EXPECT_EQ(UseAs(kAnna, Use::StoreRow), 1);
  EXPECT_EQ(test_support::RunAsAccount(kAnna,
                                       [] {
                                         shell::RemoveInterruptedSaves();
                                         return 0;
                                       }),
            0);
  EXPECT_EQ(classroom.Snapshot(), before);
}

}  // namespace
}  // namespace shell_test
