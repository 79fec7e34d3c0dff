// The encoder as a teacher runs it: a readable text in, the data file out; or a refusal that names
// the line and its fault, with the data file left as it was.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include "tests/support/files.h"
#include "tests/support/temp_dir.h"
#include "tools/datafile/datafile.h"

extern char** environ;

namespace {

struct ToolRun {
  int status = -1;   // the exit status, or -1 when the tool did not end normally
  std::string said;  // what it wrote on its standard output and error
};

ToolRun Encode(const std::string& source, const std::string& shipped, const std::string& said) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, said.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  std::string tool = RYSENKA_ENCODER;
  char* argv[] = {tool.data(), const_cast<char*>(source.c_str()),
                  const_cast<char*>(shipped.c_str()), nullptr};
  pid_t child = 0;
  ToolRun run;
  if (posix_spawn(&child, tool.c_str(), &actions, nullptr, argv, environ) == 0) {
    int status = 0;
    if (waitpid(child, &status, 0) == child && WIFEXITED(status)) run.status = WEXITSTATUS(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  run.said = test_support::ReadBytes(said);
  return run;
}

TEST(EncodeDataTool, WritesUtf8TextAndNamesTheLineItRefuses) {
  const std::string bom = "\xEF\xBB\xBF";
  const std::string first = "001 Nesprávně zvolená strana BC.~";
  const std::string second = "002 Kružnice má špatný poloměr.~";
  // The same second line saved by an editor as Windows-1250: á, ž, š, ý and ě are single bytes.
  const std::string second1250 = "002 Kru\x9Enice m\xE1 \x9Apatn\xFD polom\xECr.~";
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> written;  // the lines the data file carries; none when refused
    std::string said;                  // after "SOURCE: "
  };
  const Case cases[] = {
      {"UTF-8 text", first + "\r\n" + second + "\n", {first, second}, ""},
      {"UTF-8 with a byte order mark", bom + first + "\r\n" + second + "\r\n", {first, second}, ""},
      {"Windows-1250 text", first + "\r\n" + second1250 + "\r\n", {}, "line 2: not UTF-8 text"},
      {"a byte order mark before Windows-1250 text",
       bom + second1250 + "\r\n",
       {},
       "line 1: not UTF-8 text"},
      {"a Greek letter", first + "\n010 Úhel α\n", {}, "line 2: character outside Windows-1250"},
      {"an empty line",
       first + "\n\n" + second + "\n",
       {},
       "line 2: empty line (it would read as an empty record)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const test_support::TempDir folder;
    const std::string source = folder / "Errors.txt";
    const std::string shipped = folder / "Errors.dat";
    const std::string before = "what the teacher had\r\n";
    test_support::WriteBytes(source, c.text);
    test_support::WriteBytes(shipped, before);
    const ToolRun run = Encode(source, shipped, folder / "said");
    const std::string bytes = test_support::ReadBytes(shipped);
    if (c.written.empty()) {
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.said, source + ": " + c.said + "\n");
      EXPECT_EQ(bytes, before);
    } else {
      EXPECT_EQ(run.status, 0);
      EXPECT_EQ(run.said, "");
      EXPECT_EQ(datafile::DecodeFile(bytes, datafile::Layout::Strided), c.written);
    }
  }
}

}  // namespace
