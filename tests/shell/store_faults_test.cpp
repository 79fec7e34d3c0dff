// Every system call of a store failing in turn, as a full disk, a broken file system or a lost
// network share makes one fail: once, from then on, or (a write) cut short. After each, the table
// or the log stands whole, old or new, with its owner, group, mode, access list and link; no
// temporary is left beside it but where the failing call was the one that removes it (the next
// store removes it then); the lock is free; and what the pupil is told is what happened.
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "files/file_lock.h"
#include "files/system_calls.h"
#include "files/text_file.h"
#include "shell/results_log.h"
#include "shell/results_table.h"
#include "shell/save_outcome.h"
#include "shell/state.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/access_lists.h"

namespace shell_test {
namespace {

namespace fs = std::filesystem;

enum class Fault { Once, FromThenOn, ShortWrite };

// Fails the call numbered failing (from 0) of the store, as the fault says; counts every call.
class FailingCalls {
 public:
  FailingCalls(int failing, Fault fault) : failing_(failing), fault_(fault) {
    files::sys::SetFaultHook([this](std::string_view call) { return Answer(call); });
  }
  ~FailingCalls() { files::sys::SetFaultHook({}); }
  FailingCalls(const FailingCalls&) = delete;
  FailingCalls& operator=(const FailingCalls&) = delete;

  int Calls() const { return calls_; }
  // The names of the calls that failed.
  const std::set<std::string>& Failed() const { return failed_; }

 private:
  int Answer(std::string_view call) {
    const int number = calls_++;
    const bool writes = call == "write" || call == "pwrite";
    if (fault_ == Fault::ShortWrite) {
      return number == failing_ && writes ? files::sys::kShortWrite : 0;
    }
    if (number < failing_ || (fault_ == Fault::Once && number > failing_)) return 0;
    failed_.emplace(call);
    return EIO;
  }

  int failing_;
  Fault fault_;
  int calls_ = 0;
  std::set<std::string> failed_;
};

// What a file is, as every account sees it.
struct FileState {
  std::string bytes, owner, accessList, link;
  bool operator==(const FileState&) const = default;
};

class StoreFaultsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    shell::ExerciseType = 1;
    Prepare();
  }

  // The table and the log kept in a folder of their own behind links, with rights a classroom
  // gives them.
  void Prepare() {
    fs::remove_all(root_ + "tables");
    fs::create_directory(root_ + "tables");
    for (const char* name : {"01.res", "Vysledky.dat"}) {
      fs::remove(root_ + name);
      WriteBytes(root_ + "tables/" + name,
                 name == std::string_view("01.res") ? "Petr|30|20|3\r\n" : "");
      fs::create_symlink(std::string("tables/") + name, root_ + name);
      const std::string file = root_ + "tables/" + name;
      EXPECT_EQ(::chown(file.c_str(), 0, 2000), 0);
      EXPECT_EQ(::chmod(file.c_str(), 0640), 0);
      lists_ = test_support::SetAccessList(file, "u::rw-,u:1001:rw-,g::r--,m::rw-,o::---");
    }
  }

  FileState StateOf(const std::string& name) const {
    const std::string file = root_ + "tables/" + name;
    struct stat status {};
    EXPECT_EQ(::stat(file.c_str(), &status), 0);
    return {ReadBytes(file),
            std::to_string(status.st_uid) + ":" + std::to_string(status.st_gid) + " " +
                std::to_string(status.st_mode),
            lists_ ? test_support::AccessListOf(file) : "",
            fs::read_symlink(root_ + name).string()};
  }

  std::size_t Temporaries() const {
    return files::LeftoverTemporaries(files::FollowLinks(root_ + "01.res")).size() +
           files::LeftoverTemporaries(files::FollowLinks(root_ + "Vysledky.dat")).size();
  }

  bool lists_ = false;
};

TEST_F(StoreFaultsTest, EachCallOfAStoreFailingLeavesAWholeFileAndTellsWhatHappened) {
  for (const char* name : {"01.res", "Vysledky.dat"}) {
    const bool table = name == std::string_view("01.res");
    const auto store = [table] {
      shell::ResultsTable results;
      return table ? results.Record({"Jan", "40", "10", "2"}, shell::ResultsTablePath())
                   : shell::AppendResultLog({"Jméno: Jan"});
    };
    const FileState old = StateOf(name);
    int calls = 0;
    {
      const FailingCalls counted(-1, Fault::Once);
      ASSERT_EQ(store(), shell::SaveOutcome::Stored);
      calls = counted.Calls();
    }
    const FileState stored = StateOf(name);
    ASSERT_NE(stored.bytes, old.bytes);
    EXPECT_EQ(stored.owner, old.owner);
    EXPECT_EQ(stored.accessList, old.accessList);
    for (int failing = 0; failing < calls; ++failing) {
      for (const Fault fault : {Fault::Once, Fault::FromThenOn, Fault::ShortWrite}) {
        Prepare();
        shell::SaveOutcome outcome{};
        std::set<std::string> failed;
        {
          const FailingCalls calling(failing, fault);
          outcome = store();
          failed = calling.Failed();
        }
        std::string failedCalls;
        for (const std::string& call : failed) failedCalls += " " + call;
        SCOPED_TRACE(std::string(name) + ": call " + std::to_string(failing) + " failing " +
                     std::to_string(static_cast<int>(fault)) + ", failed:" + failedCalls);
        const FileState after = StateOf(name);
        EXPECT_TRUE(after == old || after == stored)
            << after.bytes << after.owner << after.accessList;
        // A record that cannot be taken back from the log is told as not stored all the same.
        const bool stays = after == stored && !failed.contains("ftruncate");
        EXPECT_EQ(outcome == shell::SaveOutcome::Stored, stays);
        if (!failed.contains("unlinkat")) {
          EXPECT_EQ(Temporaries(), 0u);
        }
        EXPECT_TRUE(files::FileLock(root_ + name).Locked()) << "the lock is free";
        // The next store mends what the failure left.
        EXPECT_EQ(store(), shell::SaveOutcome::Stored);
        EXPECT_EQ(Temporaries(), 0u);
      }
    }
  }
}

// A pupil who swaps the table for his link while a store runs gives the new table nothing of
// what the link leads to: its rights come from the very file that was judged.
TEST_F(StoreFaultsTest, TheRightsComeFromTheFileJudgedWhateverItsNameMeansMeanwhile) {
  const std::string table = root_ + "tables/01.res";
  const FileState old = StateOf("01.res");
  WriteBytes(root_ + "his", "");
  ASSERT_EQ(::chmod((root_ + "his").c_str(), 0606), 0);
  bool swapped = false;
  files::sys::SetFaultHook([&](std::string_view call) {
    if (call == "pread" && !swapped) {
      swapped = true;
      fs::create_symlink(root_ + "his", table + ".link");
      fs::rename(table + ".link", table);
    }
    return 0;
  });
  shell::ResultsTable results;
  EXPECT_EQ(results.Record({"Jan", "40", "10", "2"}, shell::ResultsTablePath()),
            shell::SaveOutcome::Stored);
  files::sys::SetFaultHook({});
  ASSERT_TRUE(swapped);
  const FileState after = StateOf("01.res");
  EXPECT_EQ(after.owner, old.owner);
  EXPECT_EQ(after.accessList, old.accessList);
  EXPECT_EQ(ReadBytes(root_ + "his"), "");
}

// A failure is told with its own cause: "the folder" only where a file could not be made,
// renamed or removed there, "read-only" only where the file's own rights refuse, and nothing in
// their place where the system gave another cause.
TEST_F(StoreFaultsTest, EachFailureIsToldWithItsOwnCause) {
  const struct {
    const char* call;
    int error;
    shell::SaveOutcome told;
    bool encoder = false;  // the teacher's encoder's store, else a pupil's row
  } cases[] = {
      {"faccessat", EIO, shell::SaveOutcome::Failed, true},
      {"faccessat", EACCES, shell::SaveOutcome::ReadOnly, true},
      {"openat", EIO, shell::SaveOutcome::Failed, true},  // the temporary
      {"openat", EROFS, shell::SaveOutcome::FolderClosed, true},
      {"openat", EACCES, shell::SaveOutcome::FolderClosed},  // the temporary
      {"renameat", EPERM, shell::SaveOutcome::FolderClosed},
      {"acl_set_fd", EPERM, shell::SaveOutcome::Failed},
      {"write", EACCES, shell::SaveOutcome::Failed},
      {"write", ENOSPC, shell::SaveOutcome::DiskFull},
      {"write", EDQUOT, shell::SaveOutcome::OverLimit},
      {"fsync", EPERM, shell::SaveOutcome::Failed},
      {"close", EACCES, shell::SaveOutcome::Failed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.call) + " " + std::strerror(c.error) +
                 (c.encoder ? ", the encoder" : ""));
    const auto store = [&c] {
      if (c.encoder) {
        return shell::WriteOutcome(
            files::WriteTextLinesAtomic(shell::ResultsTablePath(), {"Jan|40|10|2"}));
      }
      shell::ResultsTable results;
      return results.Record({"Jan", "40", "10", "2"}, shell::ResultsTablePath());
    };
    Prepare();
    // The call's last use in a store that goes through.
    int uses = 0;
    files::sys::SetFaultHook([&](std::string_view call) {
      uses += call == c.call ? 1 : 0;
      return 0;
    });
    ASSERT_EQ(store(), shell::SaveOutcome::Stored);
    ASSERT_GT(uses, 0);
    Prepare();
    int use = 0;
    files::sys::SetFaultHook(
        [&](std::string_view call) { return call == c.call && ++use == uses ? c.error : 0; });
    EXPECT_EQ(store(), c.told);
    files::sys::SetFaultHook({});
    EXPECT_EQ(StateOf("01.res").bytes, "Petr|30|20|3\r\n");
  }
}

}  // namespace
}  // namespace shell_test
