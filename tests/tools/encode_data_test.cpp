// The encoder as a teacher runs it: a readable text in, the data file out; or a refusal that names
// the line and its fault, with the data file left as it was.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>

#include "platform/text_file.h"
#include "tests/support/accounts.h"
#include "tests/support/files.h"
#include "tests/support/small_disk.h"
#include "tests/support/temp_dir.h"
#include "tests/tools/shipped_data.h"
#include "tests/tools/tool_run.h"
#include "tools/datafile/datafile.h"

namespace {

using tools_test::ToolRun;

ToolRun Encode(const std::string& source, const std::string& shipped,
               const std::function<bool()>& prepare = {}) {
  return tools_test::RunTool({RYSENKA_ENCODER, source, shipped}, prepare);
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
    const ToolRun run = Encode(source, shipped);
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

// The names in a folder.
std::set<std::string> Listing(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

mode_t ModeOf(const std::string& path) {
  struct stat file {};
  EXPECT_EQ(::stat(path.c_str(), &file), 0) << path;
  return file.st_mode & 07777;
}

gid_t GroupOf(const std::string& path) {
  struct stat file {};
  EXPECT_EQ(::stat(path.c_str(), &file), 0) << path;
  return file.st_gid;
}

// A teacher's 12.txt of fifty lines: its data file takes two blocks of a disk, where the 12.dat
// it replaces takes one.
constexpr const char* kTaskLine = "04#######b#kolmice#B#prusecik#C#stred#k#kruznice";
constexpr int kNewLines = 50;

void WriteNewText(const std::string& source) {
  std::string text;
  for (int i = 0; i < kNewLines; ++i) text += std::string(kTaskLine) + "\n";
  test_support::WriteBytes(source, text);
}

// The file is replaced whole: a pupil's program that opened it before reads the old file to its
// end, and the new one keeps the mode and group the teacher gave the old one.
TEST(EncodeDataTool, ReplacesTheFileWholeKeepingItsModeAndGroup) {
  const test_support::TempDir folder;
  const std::string source = folder / "12.txt";
  const std::string shipped = folder / "12.dat";
  const std::string before = test_support::ReadBytes(tools_test::ShippedPath("12.dat"));
  WriteNewText(source);
  test_support::WriteBytes(shipped, before);
  // A group of pupils' accounts where the test may give the file one, else the test's own.
  const gid_t group = test_support::CanActAsOtherAccounts() ? 2000 : ::getgid();
  ASSERT_EQ(::chown(shipped.c_str(), static_cast<uid_t>(-1), group), 0);
  ASSERT_EQ(::chmod(shipped.c_str(), 0664), 0);
  const int reader = ::open(shipped.c_str(), O_RDONLY);
  ASSERT_GE(reader, 0);

  const ToolRun run = Encode(source, shipped);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.said, "");
  EXPECT_EQ(datafile::DecodeFile(test_support::ReadBytes(shipped), datafile::Layout::Strided),
            std::vector<std::string>(kNewLines, kTaskLine));
  EXPECT_EQ(ModeOf(shipped), 0664u);
  EXPECT_EQ(GroupOf(shipped), group);
  EXPECT_EQ(Listing(folder.Path()), (std::set<std::string>{"12.txt", "12.dat"}));
  std::string read(before.size() + 1, '\0');
  EXPECT_EQ(::pread(reader, read.data(), read.size(), 0), static_cast<ssize_t>(before.size()));
  read.resize(before.size());
  EXPECT_EQ(read, before);
  ::close(reader);
}

// A file that cannot be written anew is left byte for byte as it was, with no temporary file
// beside it, and the encoder says why in one line and ends with status 1. The conditions are
// real: a file-size limit, a full disk, a file marked read-only, a folder the account may not
// write.
TEST(EncodeDataTool, AFailedWriteLeavesTheFileAsItWasAndSaysWhy) {
  enum class Needs { Nothing, SmallDisk, PupilsAccount };
  constexpr test_support::Account kTeacher{1001, 1001, {}};
  const struct {
    const char* what;
    Needs needs;
    std::function<void(const std::string& shipped)> spoil;
    std::function<bool()> prepare;  // in the encoder's process, before it starts
    const char* cause;
  } cases[] = {
      {"past the file-size limit", Needs::Nothing, [](const std::string&) {},
       [] {
         const rlimit limit{4096, 4096};
         return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
       },
       "it would pass this account's file-size limit or disk quota"},
      {"the disk full", Needs::SmallDisk, [](const std::string&) {}, {}, "the disk is full"},
      {"the file read-only",
       Needs::Nothing,
       [](const std::string& shipped) { ASSERT_EQ(::chmod(shipped.c_str(), 0444), 0); },
       {},
       "it is read-only"},
      {"the folder closed to the teacher's account", Needs::PupilsAccount,
       [](const std::string& shipped) {
         // The account may read the folder and write the file, but not make a file beside it.
         ASSERT_EQ(::chmod(std::filesystem::path(shipped).parent_path().c_str(), 0755), 0);
         ASSERT_EQ(::chmod(shipped.c_str(), 0666), 0);
       },
       [&] { return test_support::BecomeAccount(kTeacher); }, "its folder may not be written"},
  };
  std::vector<std::string> notTried;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const test_support::TempDir sources, disks;
    std::optional<test_support::SmallDisk> disk;
    std::string folder = sources.Path().string();
    if (c.needs == Needs::SmallDisk) {
      if (!test_support::SmallDisk::CanMount()) {
        notTried.push_back(c.what);
        continue;
      }
      folder = disks / "disk";
      disk.emplace(folder);
    } else if (c.needs == Needs::PupilsAccount && !test_support::CanActAsOtherAccounts()) {
      notTried.push_back(c.what);
      continue;
    }
    const std::string source = sources / "12.txt";
    const std::string shipped = folder + "/12.dat";
    const std::string before = test_support::ReadBytes(tools_test::ShippedPath("12.dat"));
    WriteNewText(source);
    ASSERT_EQ(::chmod(source.c_str(), 0644), 0);
    test_support::WriteBytes(shipped, before);
    c.spoil(shipped);
    if (disk) disk->FillAllBut(0);
    const std::set<std::string> listing = Listing(folder);
    const mode_t mode = ModeOf(shipped);

    const ToolRun run = Encode(source, shipped, c.prepare);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.said, shipped + ": not written: " + c.cause + "; the file is as it was\n");
    EXPECT_EQ(test_support::ReadBytes(shipped), before);
    EXPECT_EQ(ModeOf(shipped), mode);
    EXPECT_EQ(Listing(folder), listing);
  }
  if (!notTried.empty()) {
    GTEST_SKIP() << notTried.size() << " cases not tried without the superuser, the first "
                 << notTried[0];
  }
}

}  // namespace
