// The encoder as a teacher runs it: a readable text in, the data file out; or a refusal that names
// the line and its fault, with the data file left as it was.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "files/text_file.h"
#include "tests/support/access_lists.h"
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
      {"CR line ends", first + "\r" + second + "\r", {first, second}, ""},
      {"an empty text", "", {}, "it holds no line (the data file would be empty)"},
      {"a byte order mark alone", bom, {}, "it holds no line (the data file would be empty)"},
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
      EXPECT_EQ(datafile::ReadDataFile(shipped), c.written);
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
  EXPECT_EQ(datafile::ReadDataFile(shipped), std::vector<std::string>(kNewLines, kTaskLine));
  EXPECT_EQ(ModeOf(shipped), 0664u);
  EXPECT_EQ(GroupOf(shipped), group);
  EXPECT_EQ(Listing(folder.Path()), (std::set<std::string>{"12.txt", "12.dat"}));
  std::string read(before.size() + 1, '\0');
  EXPECT_EQ(::pread(reader, read.data(), read.size(), 0), static_cast<ssize_t>(before.size()));
  read.resize(before.size());
  EXPECT_EQ(read, before);
  ::close(reader);
}

// The name the encoder gives a group: its name, else its number.
std::string GroupName(gid_t gid) {
  const group* named = ::getgrgid(gid);
  return named != nullptr ? named->gr_name : std::to_string(gid);
}

// A file that cannot be written anew is left byte for byte as it was, with its mode and group and
// no temporary file beside it, and the encoder says why in one line and ends with status 1. The
// conditions are real: a file-size limit, a full disk, a file marked read-only, a folder the
// account may not write or not even open, a group the account cannot keep.
TEST(EncodeDataTool, AFailedWriteLeavesTheFileAsItWasAndSaysWhy) {
  enum class Needs { Nothing, SmallDisk, PupilsAccount };
  constexpr test_support::Account kTeacher{1001, 1001, {}};
  constexpr gid_t kPupilsGroup = 2000;
  const auto asTeacher = [&] { return test_support::BecomeAccount(kTeacher); };
  const struct {
    const char* what;
    Needs needs;
    std::function<void(const std::string& shipped)> spoil;
    std::function<bool()> prepare;  // in the encoder's process, before it starts
    std::string cause;              // "{folder}" stands for the file's folder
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
       asTeacher, "its folder may not be written"},
      {"the folder another account's own", Needs::PupilsAccount,
       [](const std::string& shipped) {
         const std::string folder = std::filesystem::path(shipped).parent_path();
         ASSERT_EQ(::chown(folder.c_str(), 1002, 1002), 0);
         ASSERT_EQ(::chmod(folder.c_str(), 0700), 0);
         ASSERT_EQ(::chmod(shipped.c_str(), 0666), 0);
       },
       asTeacher, "the folder {folder} may not be opened by this account"},
      // The folder may be written, but its sticky bit keeps another account's file that account's.
      {"the sticky bit, the file another account's", Needs::PupilsAccount,
       [](const std::string& shipped) {
         const std::string folder = std::filesystem::path(shipped).parent_path();
         ASSERT_EQ(::chmod(folder.c_str(), 01777), 0);
         ASSERT_EQ(::chown(shipped.c_str(), 1002, 1002), 0);
         ASSERT_EQ(::chmod(shipped.c_str(), 0666), 0);
       },
       asTeacher, "it is read-only"},
      {"the folder a group's that the teacher is not in", Needs::PupilsAccount,
       [&](const std::string& shipped) {
         const std::string folder = std::filesystem::path(shipped).parent_path();
         ASSERT_EQ(::chown(folder.c_str(), 0, kPupilsGroup), 0);
         ASSERT_EQ(::chmod(folder.c_str(), 02770), 0);
         ASSERT_EQ(::chmod(shipped.c_str(), 0666), 0);
       },
       asTeacher, "the folder {folder} may not be opened by this account"},
  };
  std::vector<std::string> notTried;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const test_support::TempDir texts, sources, disks;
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
    const std::string source = texts / "12.txt";
    const std::string shipped = folder + "/12.dat";
    const std::string before = test_support::ReadBytes(tools_test::ShippedPath("12.dat"));
    WriteNewText(source);
    ASSERT_EQ(::chmod(texts.Path().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(source.c_str(), 0644), 0);
    test_support::WriteBytes(shipped, before);
    c.spoil(shipped);
    if (disk) disk->FillAllBut(0);
    const std::set<std::string> listing = Listing(folder);
    const mode_t mode = ModeOf(shipped);
    const gid_t group = GroupOf(shipped);
    std::string cause = c.cause;
    if (const std::size_t at = cause.find("{folder}"); at != std::string::npos) {
      cause.replace(at, std::string_view("{folder}").size(), folder);
    }

    const ToolRun run = Encode(source, shipped, c.prepare);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.said, shipped + ": not written: " + cause + "; the file is as it was\n");
    EXPECT_EQ(test_support::ReadBytes(shipped), before);
    EXPECT_EQ(ModeOf(shipped), mode);
    EXPECT_EQ(GroupOf(shipped), group);
    EXPECT_EQ(Listing(folder), listing);
  }
  if (!notTried.empty()) {
    GTEST_SKIP() << notTried.size() << " cases not tried without the superuser, the first "
                 << notTried[0];
  }
}

// A teacher's file whose group lets the pupils read it, of a group the teacher is not in: the
// group keeps what it was allowed through an entry of the file's access control list, and no
// more (a mask that holds an entry back stays); where the file system keeps no lists, the encoder
// refuses and says why, the file as it was. The file is never closed to the pupils without a word.
TEST(EncodeDataTool, AGroupTheTeacherIsNotInKeepsItsRightOrTheWriteIsRefused) {
  if (!test_support::CanActAsOtherAccounts()) {
    GTEST_SKIP() << "a teacher's account needs the superuser";
  }
  constexpr test_support::Account kTeacher{1001, 1001, {}};
  constexpr gid_t kPupilsGroup = 2000;
  const struct {
    const char* what;
    bool lists;        // the file system keeps access control lists
    const char* list;  // the file's list before, where it has one
    const char* kept;  // its list after; nullptr where the write is refused
  } cases[] = {
      {"mode 640", true, nullptr, "user::rw-,group::---,group:2000:r--,mask::r--,other::---"},
      // As cp leaves a file in a folder with a default list, and chmod 640 after it.
      {"mode 640, its list held back by the mask", true, "u::rw-,g::r--,g:2000:rwx,m::r--,o::---",
       "user::rw-,group::---,group:2000:rwx,mask::r--,other::---"},
      {"mode 640 on a file system without lists", false, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const test_support::TempDir texts, disks;
    ASSERT_EQ(::chmod(disks.Path().c_str(), 0755), 0);
    std::optional<test_support::DiskWithoutLists> disk;
    if (!c.lists) disk.emplace(disks / "disk");
    const std::string folder = c.lists ? disks.Path().string() : disks / "disk";
    ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
    const std::string source = texts / "12.txt";
    const std::string shipped = folder + "/12.dat";
    const std::string before = test_support::ReadBytes(tools_test::ShippedPath("12.dat"));
    WriteNewText(source);
    ASSERT_EQ(::chmod(texts.Path().c_str(), 0755), 0);
    test_support::WriteBytes(shipped, before);
    ASSERT_EQ(::chown(shipped.c_str(), kTeacher.uid, kPupilsGroup), 0);
    ASSERT_EQ(::chmod(shipped.c_str(), 0640), 0);
    if (c.list && !test_support::SetAccessList(shipped, c.list)) {
      GTEST_SKIP() << "the file system keeps no access control lists";
    }

    const ToolRun run =
        Encode(source, shipped, [&] { return test_support::BecomeAccount(kTeacher); });
    if (c.kept) {
      EXPECT_EQ(run.status, 0);
      EXPECT_EQ(run.said, "");
      EXPECT_EQ(datafile::ReadDataFile(shipped), std::vector<std::string>(kNewLines, kTaskLine));
      EXPECT_EQ(test_support::AccessListOf(shipped), c.kept);
      EXPECT_EQ(ModeOf(shipped), 0640u);
    } else {
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.said, shipped + ": not written: its group " + GroupName(kPupilsGroup) +
                              " cannot be kept by this account; the file is as it was\n");
      EXPECT_EQ(test_support::ReadBytes(shipped), before);
      EXPECT_EQ(GroupOf(shipped), kPupilsGroup);
      EXPECT_EQ(Listing(folder), (std::set<std::string>{"12.dat"}));
    }
  }
}

// What the links in a folder lead to.
std::map<std::string, std::string> Links(const std::filesystem::path& folder) {
  std::map<std::string, std::string> links;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_symlink()) {
      links[entry.path().filename()] = std::filesystem::read_symlink(entry.path());
    }
  }
  return links;
}

// Through a symbolic link, or a chain of them, the encoder writes the file the last one leads to,
// as the teacher's cp writes it: its temporary beside that file, and every link stays. A file
// there that cannot be written is left as it was, and the encoder says why.
TEST(EncodeDataTool, ThroughALinkWritesTheFileItLeadsTo) {
  namespace fs = std::filesystem;
  constexpr test_support::Account kTeacher{1001, 1001, {}};
  const struct {
    const char* what;
    std::function<void(const fs::path& root)> link;  // makes root/here/12.dat lead to target
    const char* target;                              // under root
    mode_t mode;                                     // the target's; 0 where there is none
    bool asTeacher;     // run by a teacher's account, the target's folder not the teacher's
    const char* cause;  // why it is not written ("{root}" stands for root); nullptr where it is
  } cases[] = {
      {"a link beside it",
       [](const fs::path& root) { fs::create_symlink("12.master", root / "here/12.dat"); },
       "here/12.master", 0640, false, nullptr},
      {"a chain of links into another folder",
       [](const fs::path& root) {
         fs::create_symlink(root / "master/12.dat", root / "here/chain");
         fs::create_symlink("chain", root / "here/12.dat");
       },
       "master/12.dat", 0664, false, nullptr},
      {"a link to where no file is yet",
       [](const fs::path& root) { fs::create_symlink("../master/12.dat", root / "here/12.dat"); },
       "master/12.dat", 0, false, nullptr},
      {"a link into a missing folder",
       [](const fs::path& root) { fs::create_symlink("../gone/12.dat", root / "here/12.dat"); },
       "gone/12.dat", 0, false, "No such file or directory"},
      {"a link to a read-only file",
       [](const fs::path& root) { fs::create_symlink("../master/12.dat", root / "here/12.dat"); },
       "master/12.dat", 0444, false, "it is read-only"},
      {"a link into a folder the teacher may not write",
       [](const fs::path& root) { fs::create_symlink("../master/12.dat", root / "here/12.dat"); },
       "master/12.dat", 0666, true, "its folder may not be written"},
      // The first folder on the way that the teacher may not open is named, not the last.
      {"a link into an open folder inside a closed one",
       [](const fs::path& root) {
         fs::create_directories(root / "closed/open");
         ASSERT_EQ(::chmod((root / "closed/open").c_str(), 0777), 0);
         ASSERT_EQ(::chown((root / "closed").c_str(), 1002, 1002), 0);
         ASSERT_EQ(::chmod((root / "closed").c_str(), 0700), 0);
         fs::create_symlink(root / "closed/open/12.dat", root / "here/12.dat");
       },
       "closed/open/12.dat", 0, true, "the folder {root}/closed may not be opened by this account"},
      // More links than the system follows, or a loop: no file is made in a link's place.
      {"a chain of 41 links",
       [](const fs::path& root) {
         for (int i = 1; i <= 40; ++i) {
           const std::string to = i == 1 ? "../master/12.dat" : "link" + std::to_string(i - 1);
           fs::create_symlink(to, root / ("here/link" + std::to_string(i)));
         }
         fs::create_symlink("link40", root / "here/12.dat");
       },
       "master/12.dat", 0664, false,
       "it is reached through more than 40 links, or a loop of links"},
      {"a loop of links",
       [](const fs::path& root) {
         fs::create_symlink("loop", root / "here/12.dat");
         fs::create_symlink("12.dat", root / "here/loop");
       },
       "here/12.dat", 0, false, "it is reached through more than 40 links, or a loop of links"},
      // In a folder where others may make files, a link another account made is not followed.
      {"a link another account made",
       [](const fs::path& root) {
         fs::create_symlink("../master/12.dat", root / "here/12.dat");
         ASSERT_EQ(::lchown((root / "here/12.dat").c_str(), 1002, 1002), 0);
       },
       "master/12.dat", 0666, true,
       "it is reached through another account's link, which is not followed"},
  };
  const std::vector<std::string> written(kNewLines, kTaskLine);
  std::vector<std::string> notTried;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.asTeacher && !test_support::CanActAsOtherAccounts()) {
      notTried.push_back(c.what);
      continue;
    }
    const test_support::TempDir root;
    const fs::path here = root.Path() / "here", master = root.Path() / "master";
    fs::create_directories(here);
    fs::create_directories(master);
    // The teacher may write here/, where the link is, but not master/.
    for (const fs::path& folder : {root.Path(), master})
      ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(here.c_str(), 0777), 0);
    const std::string source = here / "12.txt";
    const std::string shipped = here / "12.dat";
    const std::string target = root / c.target;
    const std::string before = test_support::ReadBytes(tools_test::ShippedPath("12.dat"));
    WriteNewText(source);
    ASSERT_EQ(::chmod(source.c_str(), 0644), 0);
    const gid_t group = test_support::CanActAsOtherAccounts() ? 2000 : ::getgid();
    if (c.mode != 0) {
      test_support::WriteBytes(target, before);
      ASSERT_EQ(::chown(target.c_str(), static_cast<uid_t>(-1), group), 0);
      ASSERT_EQ(::chmod(target.c_str(), c.mode), 0);
    }
    c.link(root.Path());
    const auto links = Links(here);
    std::set<std::string> hereListing = Listing(here), masterListing = Listing(master);
    if (!c.cause && c.mode == 0) masterListing.insert(fs::path(target).filename());

    const ToolRun run = Encode(
        source, shipped, [&] { return !c.asTeacher || test_support::BecomeAccount(kTeacher); });
    EXPECT_EQ(Links(here), links);
    EXPECT_EQ(Listing(here), hereListing);
    EXPECT_EQ(Listing(master), masterListing);
    if (c.cause) {
      std::string cause = c.cause;
      if (const std::size_t at = cause.find("{root}"); at != std::string::npos) {
        cause.replace(at, std::string_view("{root}").size(), root.Path().string());
      }
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.said, shipped + ": not written: " + cause + "; the file is as it was\n");
      EXPECT_EQ(test_support::ReadBytes(target), c.mode != 0 ? before : "");
      continue;
    }
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.said, "");
    EXPECT_EQ(datafile::ReadDataFile(shipped), written);
    if (c.mode != 0) {
      EXPECT_EQ(ModeOf(target), c.mode);
      EXPECT_EQ(GroupOf(target), group);
    }
  }
  if (!notTried.empty()) {
    GTEST_SKIP() << notTried.size() << " cases not tried without the superuser, the first "
                 << notTried[0];
  }
}

// Run on a file in a folder inside one the account may not open, the encoder names the closed
// folder, where the teacher can mend it, not the data folder.
TEST(EncodeDataTool, AClosedFolderOnTheWayIsNamed) {
  if (!test_support::CanActAsOtherAccounts()) {
    GTEST_SKIP() << "a teacher's account needs the superuser";
  }
  constexpr test_support::Account kTeacher{1001, 1001, {}};
  const test_support::TempDir root;
  ASSERT_EQ(::chmod(root.Path().c_str(), 0755), 0);
  const std::string closed = root / "closed", data = closed + "/data";
  const std::string source = root / "12.txt", shipped = data + "/12.dat";
  ASSERT_EQ(::mkdir(closed.c_str(), 0700), 0);
  ASSERT_EQ(::mkdir(data.c_str(), 0777), 0);
  ASSERT_EQ(::chown(closed.c_str(), 1002, 1002), 0);
  WriteNewText(source);
  ASSERT_EQ(::chmod(source.c_str(), 0644), 0);
  test_support::WriteBytes(shipped, "before\r\n");
  ASSERT_EQ(::chmod(shipped.c_str(), 0666), 0);
  const ToolRun run =
      Encode(source, shipped, [&] { return test_support::BecomeAccount(kTeacher); });
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.said, shipped + ": not written: the folder " + closed +
                          " may not be opened by this account; the file is as it was\n");
  EXPECT_EQ(test_support::ReadBytes(shipped), "before\r\n");
}

// Run inside the data folder on a bare name that is the teacher's own link: the link's folder is
// the one the tool runs in, and the file the link leads to is written.
TEST(EncodeDataTool, ABareNameThatIsTheTeachersLinkIsFollowedFromTheFolderItRunsIn) {
  namespace fs = std::filesystem;
  const test_support::TempDir root;
  const fs::path here = root.Path() / "here", master = root.Path() / "master";
  fs::create_directories(here);
  fs::create_directories(master);
  WriteNewText(here / "12.txt");
  test_support::WriteBytes(master / "12.dat", "");
  fs::create_symlink("../master/12.dat", here / "12.dat");
  const ToolRun run = Encode("12.txt", "12.dat", [&] { return ::chdir(here.c_str()) == 0; });
  EXPECT_EQ(run.status, 0) << run.said;
  EXPECT_EQ(fs::read_symlink(here / "12.dat"), "../master/12.dat");
  EXPECT_EQ(datafile::ReadDataFile(master / "12.dat"),
            std::vector<std::string>(kNewLines, kTaskLine));
}

// A folder where the file should be is told in the tools' words, and stays as it was.
TEST(EncodeDataTool, AFolderInThePlaceOfTheFileIsToldSo) {
  const test_support::TempDir folder;
  const std::string source = folder / "12.txt";
  const std::string shipped = folder / "12.dat";
  WriteNewText(source);
  ASSERT_EQ(::mkdir(shipped.c_str(), 0755), 0);
  const ToolRun run = Encode(source, shipped);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.said, shipped + ": not written: it is a folder; the file is as it was\n");
  EXPECT_EQ(Listing(folder.Path()), (std::set<std::string>{"12.txt", "12.dat"}));
  EXPECT_EQ(Listing(shipped), std::set<std::string>{});
}

// A file that was not there is made with the mode the teacher's umask leaves, as an editor or
// cp would make it: a teacher who shares a folder with colleagues sets 002.
TEST(EncodeDataTool, ANewFileTakesTheUmask) {
  for (const mode_t mask : {0022, 0002, 0077, 0027}) {
    SCOPED_TRACE(mask);
    const test_support::TempDir folder;
    const std::string source = folder / "12.txt";
    const std::string shipped = folder / "12.dat";
    WriteNewText(source);
    const ToolRun run = Encode(source, shipped, [mask] {
      ::umask(mask);
      return true;
    });
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(ModeOf(shipped), 0666 & ~mask);
  }
}

// Starts the encoder in a child process, its output thrown away, with the signals a teacher's
// terminal sends doing what they do there (whatever the shell that started the tests ignored or
// held off); SIGHUP ignored where asked, as nohup leaves it.
pid_t StartEncoder(const std::string& source, const std::string& shipped, bool ignoreHangUp) {
  const pid_t child = ::fork();
  if (child == 0) {
    sigset_t terminal;
    ::sigemptyset(&terminal);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
      ::signal(signal, SIG_DFL);
      ::sigaddset(&terminal, signal);
    }
    ::sigprocmask(SIG_UNBLOCK, &terminal, nullptr);
    if (ignoreHangUp) ::signal(SIGHUP, SIG_IGN);
    const int nowhere = ::open("/dev/null", O_WRONLY);
    if (nowhere >= 0 && ::dup2(nowhere, 1) == 1 && ::dup2(nowhere, 2) == 2) {
      ::execl(RYSENKA_ENCODER, RYSENKA_ENCODER, source.c_str(), shipped.c_str(), nullptr);
    }
    ::_exit(127);
  }
  return child;
}

struct Interrupted {
  bool whileTemporary = false;  // the signal came while the temporary file was there
  int status = 0;               // how the encoder ended (waitpid)
};

// Runs the encoder and sends it the signal while its temporary file is there: the making of a
// file in the folder wakes the test, which stops the encoder, looks, signals it and lets it go on.
// Waiting on the folder rather than looking again and again leaves the machine to the encoder,
// so that it is caught at its write also where other work keeps every core busy.
Interrupted Interrupt(const std::string& source, const std::string& shipped, int signal,
                      bool ignoreHangUp) {
  Interrupted run;
  const int watch = ::inotify_init1(IN_CLOEXEC);
  if (watch < 0 || ::inotify_add_watch(watch, std::filesystem::path(shipped).parent_path().c_str(),
                                       IN_CREATE) < 0) {
    ADD_FAILURE() << "the folder cannot be watched: " << std::strerror(errno);
    return run;
  }
  const pid_t encoder = StartEncoder(source, shipped, ignoreHangUp);
  pollfd made{watch, POLLIN, 0};
  while (::waitpid(encoder, &run.status, WNOHANG) == 0) {
    // A wake-up now and then sees whether the encoder ended without making its file.
    if (::poll(&made, 1, 100) <= 0) continue;
    ::kill(encoder, SIGSTOP);
    if (::waitpid(encoder, &run.status, WUNTRACED) != encoder || !WIFSTOPPED(run.status)) break;
    run.whileTemporary = !files::LeftoverTemporaries(files::FollowLinks(shipped)).empty();
    if (run.whileTemporary) ::kill(encoder, signal);
    ::kill(encoder, SIGCONT);
    ::waitpid(encoder, &run.status, 0);
    break;
  }
  ::close(watch);
  return run;
}

// A teacher's Ctrl-C, a kill or a closed terminal while the encoder writes a large file leaves
// no temporary file beside it: the file is as it was, and the encoder ends as the signal ends a
// program. Under nohup a hang-up stays ignored, and the file is written.
TEST(EncodeDataTool, ASignalWhileWritingLeavesNoTemporary) {
  const struct {
    const char* what;
    int signal;
    bool ignored;
  } cases[] = {
      {"Ctrl-C", SIGINT, false},
      {"kill", SIGTERM, false},
      {"a closed terminal", SIGHUP, false},
      {"a closed terminal under nohup", SIGHUP, true},
  };
  // About 10 MB of text: 30 MB of data file, written long enough to be caught at it.
  constexpr int kLines = 200000;
  const test_support::TempDir folder;
  const std::string source = folder / "12.txt";
  const std::string shipped = folder / "12.dat";
  std::string text;
  for (int i = 0; i < kLines; ++i) text += std::string(kTaskLine) + "\n";
  test_support::WriteBytes(source, text);
  const std::string before = test_support::ReadBytes(tools_test::ShippedPath("12.dat"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Interrupted run;
    // An encoder that renamed its file before the test could stop it is started again.
    for (int tries = 0; tries < 50 && !run.whileTemporary; ++tries) {
      test_support::WriteBytes(shipped, before);
      run = Interrupt(source, shipped, c.signal, c.ignored);
    }
    ASSERT_TRUE(run.whileTemporary);
    EXPECT_EQ(files::LeftoverTemporaries(files::FollowLinks(shipped)), std::vector<std::string>{});
    if (c.ignored) {
      EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.status;
      // Larger than any data file the program reads: compared as the bytes the encoder writes.
      EXPECT_EQ(test_support::ReadBytes(shipped),
                datafile::EncodeFile(std::vector<std::string>(kLines, kTaskLine),
                                     datafile::Layout::Strided));
    } else {
      EXPECT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == c.signal) << run.status;
      EXPECT_EQ(test_support::ReadBytes(shipped), before);
    }
  }
}

}  // namespace
