// The decoder as a teacher runs it: it prints the lines the program reads; a text it could not
// write whole is never told as success; a reader that closed its end ends it quietly. Both tools
// say why a file cannot be read.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "files/text_file.h"
#include "tests/support/accounts.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"
#include "tests/tools/shipped_data.h"
#include "tests/tools/tool_run.h"
#include "workspace/task_file_reader.h"

namespace {

using tools_test::ToolRun;

constexpr test_support::Account kTeacher{1001, 1001, {}};

// In the decoder's process: its standard output goes to the file, opened for writing.
std::function<bool()> OutputTo(const std::string& path) {
  return [path] {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    return fd >= 0 && ::dup2(fd, STDOUT_FILENO) == STDOUT_FILENO;
  };
}

// In the decoder's process: the close of its standard output fails with error, after a whole
// write. The preloaded library comes before the sanitizers' runtime, which then must not refuse.
std::function<bool()> CloseFailsWith(const std::string& path, int error) {
  return [path, error] {
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    const std::string options =
        std::string(sanitizer ? sanitizer : "") + ":verify_asan_link_order=0";
    return OutputTo(path)() && ::setenv("LD_PRELOAD", RYSENKA_FAILING_CLOSE, 1) == 0 &&
           ::setenv("FAILING_CLOSE_ERRNO", std::to_string(error).c_str(), 1) == 0 &&
           ::setenv("ASAN_OPTIONS", options.c_str(), 1) == 0;
  };
}

// The decoder's text goes to a file that cannot take it whole: status 1 and one line that says
// why, also where part of the text was written, or where all of it was and the close failed.
TEST(DecodeDataTool, AFailedWriteIsToldWithStatusOne) {
  const test_support::TempDir folder;
  const std::string shipped = tools_test::ShippedPath("09.dat");
  const std::string text = folder / "09.txt";
  ASSERT_GT(test_support::ReadBytes(shipped).size() / 3, 1024u) << "a text longer than the limit";
  const struct {
    const char* what;
    std::function<bool()> prepare;
    const char* cause;
  } cases[] = {
      {"the disk full", OutputTo("/dev/full"), "the disk is full"},
      {"past the file-size limit",
       [&] {
         const rlimit limit{1024, 1024};
         return OutputTo(text)() && ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
       },
       "it would pass this account's file-size limit"},
      {"its close failing, the quota reached", CloseFailsWith(text, EDQUOT),
       "it would pass this account's disk quota"},
      {"its close failing, an input/output error", CloseFailsWith(text, EIO), "Input/output error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ToolRun run = tools_test::RunTool({RYSENKA_DECODER, shipped}, c.prepare);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.said, shipped + ": the text was not written whole: " + c.cause + "\n");
  }
}

// A reader that closed its end (| head) wanted no more: no word, and never status 0, whether
// the decoder is ended by SIGPIPE or, where SIGPIPE is ignored, sees the write fail.
TEST(DecodeDataTool, AClosedPipeEndsItQuietly) {
  const std::string shipped = tools_test::ShippedPath("09.dat");
  for (const auto pipe_signal : {SIG_DFL, SIG_IGN}) {
    SCOPED_TRACE(pipe_signal == SIG_DFL ? "SIGPIPE ends it" : "SIGPIPE ignored");
    const ToolRun run = tools_test::RunTool({RYSENKA_DECODER, shipped}, [pipe_signal] {
      int closed[2];
      if (::pipe(closed) != 0 || ::dup2(closed[1], STDOUT_FILENO) != STDOUT_FILENO) return false;
      ::close(closed[0]);
      ::close(closed[1]);
      return std::signal(SIGPIPE, pipe_signal) != SIG_ERR;
    });
    EXPECT_EQ(run.said, "");
    if (pipe_signal == SIG_DFL) {
      EXPECT_EQ(run.signal, SIGPIPE);
    } else {
      EXPECT_EQ(run.status, 1);
    }
  }
}

// The lines of a task file as an exercise screen reads them, each joined again at its "#".
std::vector<std::string> ProgramReads(const std::string& path) {
  std::vector<std::string> lines;
  for (const workspace::TaskFields& fields : workspace::ReadTaskLines(path)) {
    std::string line = fields.front();
    for (std::size_t i = 1; i < fields.size(); ++i) line += "#" + fields[i];
    lines.push_back(line);
  }
  return lines;
}

// A task file as editors save it: the decoder prints the lines an exercise screen reads, and
// its text encoded again gives a file the screen reads alike.
TEST(DecodeDataTool, PrintsTheLinesTheProgramReads) {
  const std::vector<std::string> carried = {"1##alfa#b#c#°#cm#cm#úsečka#poloprimka#kruznice",
                                            "04#######b#kolmice#Č#průsečík"};
  std::vector<std::string> stored;  // UTF-8, a Czech letter in the filler of every character
  for (const std::string& line : carried) stored.push_back(test_support::StrideLine(line));
  const std::string bom = "\xEF\xBB\xBF";
  const auto joined = [&](const std::string& end, bool windows1250) {
    std::string bytes;
    for (const std::string& line : stored) {
      bytes += (windows1250 ? files::ToWindows1250(line) : line) + end;
    }
    return bytes;
  };
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"Windows-1250 with CR LF", joined("\r\n", true)},
      {"UTF-8 with a byte order mark", bom + joined("\r\n", false)},
      {"CR line ends", joined("\r", true)},
      {"UTF-8 with CR line ends, the last without", bom + stored[0] + "\r" + stored[1]},
      {"LF line ends", joined("\n", true)},
  };
  std::string text;
  for (const std::string& line : carried) text += line + "\n";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const test_support::TempDir folder, again;
    test_support::WriteBytes(folder / "09.dat", c.bytes);
    ASSERT_EQ(ProgramReads(folder / "09.dat"), carried);
    const ToolRun decoded = tools_test::RunTool({RYSENKA_DECODER, folder / "09.dat"});
    EXPECT_EQ(decoded.status, 0);
    EXPECT_EQ(decoded.said, text);
    test_support::WriteBytes(folder / "09.txt", decoded.said);
    const ToolRun encoded =
        tools_test::RunTool({RYSENKA_ENCODER, folder / "09.txt", again / "09.dat"});
    EXPECT_EQ(encoded.status, 0) << encoded.said;
    EXPECT_EQ(ProgramReads(again / "09.dat"), carried);
  }
}

// "cannot be read" names the cause, for the decoder's file and the encoder's source alike: as the
// teacher's account where the tests may take one, since the superuser reads every file.
TEST(DataTools, AFileThatCannotBeReadIsToldWithItsCause) {
  const bool asTeacher = test_support::CanActAsOtherAccounts();
  const test_support::TempDir folder;
  ASSERT_EQ(::chmod(folder.Path().c_str(), 0755), 0);
  const std::string closedFolder = folder / "closed";
  ASSERT_EQ(::mkdir(closedFolder.c_str(), 0755), 0);
  ASSERT_EQ(::mkdir((folder / "a folder.dat").c_str(), 0755), 0);
  for (const std::string& name : {folder / "closed.dat", closedFolder + "/09.dat"}) {
    test_support::WriteBytes(name, "abc\r\n");
    ASSERT_EQ(::chmod(name.c_str(), asTeacher ? 0600 : 0), 0);
  }
  ASSERT_EQ(::chmod(closedFolder.c_str(), asTeacher ? 0700 : 0), 0);
  const struct {
    std::string file;
    const char* cause;
  } cases[] = {
      {folder / "missing.dat", "it does not exist"},
      {folder / "a folder.dat", "it is a folder"},
      {folder / "closed.dat", "this account may not read it"},
      {closedFolder + "/09.dat", "a folder on its way is closed to this account"},
  };
  const std::string shipped = folder / "12.dat";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::function<bool()> prepare = [asTeacher] {
      return !asTeacher || test_support::BecomeAccount(kTeacher);
    };
    const std::string said = c.file + ": cannot be read: " + c.cause + "\n";
    const ToolRun decoded = tools_test::RunTool({RYSENKA_DECODER, c.file}, prepare);
    EXPECT_EQ(decoded.status, 1);
    EXPECT_EQ(decoded.said, said);
    const ToolRun encoded = tools_test::RunTool({RYSENKA_ENCODER, c.file, shipped}, prepare);
    EXPECT_EQ(encoded.status, 1);
    EXPECT_EQ(encoded.said, said);
  }
  ASSERT_EQ(::chmod(closedFolder.c_str(), 0755), 0);
}

// A FIFO or a link to a device where a task file stands, or another account's link that is not
// followed: both tools say what it is, in the same words, and leave it as it is.
TEST(DataTools, AFileThatIsNoDataFileIsToldWhatItIs) {
  const test_support::TempDir folder;
  const std::string source = folder / "09.txt";
  test_support::WriteBytes(source, "1##alfa\n");
  test_support::WriteBytes(folder / "notes", "notes\r\n");
  const struct {
    const char* what;
    std::function<void(const std::string& file)> make;
    const char* cause;
  } cases[] = {
      {"a FIFO", [](const std::string& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0666), 0); },
       "it is not a regular file"},
      {"a link to a device",
       [](const std::string& file) { std::filesystem::create_symlink("/dev/null", file); },
       "it is not a regular file"},
      {"another account's link",
       [](const std::string& file) {
         std::filesystem::create_symlink("notes", file);
         ASSERT_EQ(::lchown(file.c_str(), 1002, 1002), 0);
       },
       "it is reached through another account's link, which is not followed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.what == std::string_view("another account's link") && ::geteuid() != 0) {
      GTEST_SKIP() << "a link of another account needs the superuser";
    }
    const std::string file = folder / "09.dat";
    std::filesystem::remove(file);
    c.make(file);
    const auto kind = std::filesystem::symlink_status(file).type();
    const ToolRun decoded = tools_test::RunTool({RYSENKA_DECODER, file});
    EXPECT_EQ(decoded.status, 1);
    EXPECT_EQ(decoded.said, file + ": cannot be read: " + c.cause + "\n");
    const ToolRun encoded = tools_test::RunTool({RYSENKA_ENCODER, source, file});
    EXPECT_EQ(encoded.status, 1);
    EXPECT_EQ(encoded.said, file + ": not written: " + c.cause + "; the file is as it was\n");
    EXPECT_EQ(std::filesystem::symlink_status(file).type(), kind);
    EXPECT_EQ(test_support::ReadBytes(folder / "notes"), "notes\r\n");
  }
}

}  // namespace
