// A pupil may make a FIFO, or a link of his own to a device, where a data file stands in a shared
// folder after the program has started: each reader answers at once as for a file it cannot read
// (the results screen an empty table, a row told as not stored, Errors.dat and Znamky.dat as
// unreadable), and the program never waits for a writer that does not come.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "shell/data_files.h"
#include "shell/marks.h"
#include "shell/penalty.h"
#include "shell/results_table.h"
#include "shell/state.h"
#include "tests/shell/shell_fixture.h"

namespace shell_test {
namespace {

// Runs work, which must answer at once, in a child: the status it ended with, or -1 where it still
// waited after half a minute (a machine busy with other builds answers well within that; a wait
// that never ends does not).
int WithinSeconds(const std::function<int()>& work) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::alarm(30);
    ::_exit(work());
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class SpecialDataFilesTest : public ShellTest {};

TEST_F(SpecialDataFilesTest, EveryReaderAnswersAtOnce) {
  shell::ExerciseType = 7;
  const struct {
    const char* what;
    std::function<void(const std::string&)> make;
  } kinds[] = {
      {"a FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0); }},
      {"a link to a device",
       [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); }},
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.what);
    for (const char* name : {"07.res", shell::kErrorsFile, shell::kMarksFile}) {
      std::filesystem::remove(DataPath(name));
      kind.make(DataPath(name));
    }
    EXPECT_EQ(WithinSeconds([] {
                shell::ResultsTable table;
                const bool read = table.LoadResults(shell::ResultsTablePath());
                return read || !table.Rows().empty() ? 1 : 0;
              }),
              0)
        << "the results screen shows an empty table";
    EXPECT_EQ(WithinSeconds([] {
                shell::ResultsTable table;
                return table.Record({"Jan", "40", "10", "2"}, shell::ResultsTablePath()) ==
                               shell::SaveOutcome::Failed
                           ? 0
                           : 1;
              }),
              0)
        << "the row is told as not stored";
    EXPECT_EQ(WithinSeconds([this] {
                return shell::LoadErrorsTable(DataPath(shell::kErrorsFile)) ||
                               shell::LoadMarks(DataPath(shell::kMarksFile))
                           ? 1
                           : 0;
              }),
              0)
        << "Errors.dat and Znamky.dat are unreadable";
  }
}

}  // namespace
}  // namespace shell_test
