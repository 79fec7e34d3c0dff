// A data folder shared by a classroom, where every pupil may make files: a link there is followed
// only where it is this account's or the superuser's, or leads into its own account's folder, so
// that no pupil's link turns another pupil's store into a write elsewhere, while a teacher's
// links into the teacher's folders keep working.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string>

#include "files/file_lock.h"
#include "files/followed_links.h"
#include "files/text_file.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace files {
namespace {

namespace fs = std::filesystem;
using test_support::ReadBytes;
using test_support::TempDir;
using test_support::WriteBytes;

constexpr uid_t kFirstPupil = 1001;
constexpr uid_t kSecondPupil = 1002;

// A link at `link` that leads to `to`, made by the account.
void MakeLink(const fs::path& to, const fs::path& link, uid_t owner) {
  fs::create_symlink(to, link);
  ASSERT_EQ(::lchown(link.c_str(), owner, static_cast<gid_t>(-1)), 0) << link;
}

std::set<std::string> Listing(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

// Run as the superuser: its own links lead anywhere; any other account's link only into a folder
// of that account's, however the way there runs.
TEST(FollowedLinks, ALinkLeadsOnlyIntoItsOwnersFolders) {
  if (::geteuid() != 0) GTEST_SKIP() << "links of other accounts need the superuser";
  const struct {
    const char* what;
    uid_t linkOwner;
    uid_t targetOwner;
    const char* to;  // from the folder "shared"
    bool followed;
  } cases[] = {
      {"this account's own link", 0, kSecondPupil, "../second/notes", true},
      {"a pupil's link into his own folder", kFirstPupil, kFirstPupil, "../first/notes", true},
      {"a pupil's link into another pupil's folder", kFirstPupil, kSecondPupil, "../second/notes",
       false},
      {"a pupil's link into this account's folder", kFirstPupil, 0, "../second/notes", false},
      {"a pupil's link through another pupil's link into that pupil's folder", kFirstPupil,
       kSecondPupil, "his", false},
      {"a pupil's link whose way leaves his folder and comes back", kFirstPupil, kFirstPupil,
       "../second/../first/./notes", true},
      // A link to a folder on the way is judged as any link: into its owner's folder only.
      {"this account's own link through a pupil's link into another's folder", 0, kSecondPupil,
       "hers/notes", false},
      {"this account's own link through a pupil's link into his own folder", 0, kSecondPupil,
       "his folder/notes", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TempDir dir;
    for (const char* folder : {"shared", "first", "second"}) fs::create_directory(dir / folder);
    ASSERT_EQ(::chown((dir / "first").c_str(), kFirstPupil, static_cast<gid_t>(-1)), 0);
    ASSERT_EQ(::chown((dir / "second").c_str(), c.targetOwner == kFirstPupil ? 0 : c.targetOwner,
                      static_cast<gid_t>(-1)),
              0);
    WriteBytes(dir / "first/notes", "");
    WriteBytes(dir / "second/notes", "");
    MakeLink("../second/notes", dir / "shared/his", kSecondPupil);
    MakeLink("../first", dir / "shared/hers", kSecondPupil);
    MakeLink("../second", dir / "shared/his folder", kSecondPupil);
    MakeLink(c.to, dir / "shared/01.res", c.linkOwner);
    const FollowedName followed = FollowLinks(dir / "shared/01.res");
    EXPECT_EQ(followed.error, c.followed ? 0 : EPERM);
    EXPECT_EQ(followed.name, c.followed ? "notes" : "");
  }
}

// Forty links lead to their file, as the system follows them; one more, or a loop, is no file.
TEST(FollowedLinks, ALoopOrALongerChainThanTheSystemFollowsLeadsNowhere) {
  const TempDir dir;
  WriteBytes(dir / "file", "");
  for (int i = 1; i <= 41; ++i) {
    fs::create_symlink(i == 1 ? "file" : "link" + std::to_string(i - 1),
                       dir / ("link" + std::to_string(i)));
  }
  fs::create_symlink("b", dir / "a");
  fs::create_symlink("a", dir / "b");
  EXPECT_EQ(FollowLinks(dir / "link40").path, dir / "file");
  EXPECT_EQ(FollowLinks(dir / "link40").error, 0);
  EXPECT_EQ(FollowLinks(dir / "link41").error, ELOOP);
  EXPECT_EQ(FollowLinks(dir / "a").error, ELOOP);
}

// A link of this account's own whose target ends in a folder ("..", "/", ".") is a folder on the
// way: the file past it is read and written where the link leads.
TEST(FollowedLinks, ALinkToAFolderIsAFolderOnTheWay) {
  const TempDir dir;
  const fs::path data = dir.Path() / "data";
  fs::create_directory(data);
  const struct {
    const char* folder;  // the link to a folder, in data
    std::string to;      // where it leads
    std::string file;    // where data/07.dat leads, through it
  } cases[] = {
      {"up", "..", "up/07.dat"},
      {"root", "/", "root" + (dir.Path() / "07.dat").string()},
      {"same", ".", "same/../07.dat"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    WriteBytes(dir / "07.dat", "old\r\n");
    fs::create_symlink(c.to, data / c.folder);
    fs::create_symlink(c.file, data / "07.dat");
    EXPECT_EQ(FollowLinks(data / "07.dat").path, dir / "07.dat");
    EXPECT_EQ(ReadFileBytes(data / "07.dat"), "old\r\n");
    EXPECT_TRUE(WriteTextLinesAtomic(data / "07.dat", {"new"}));
    EXPECT_EQ(ReadBytes(dir / "07.dat"), "new\r\n");
    EXPECT_EQ(fs::read_symlink(data / "07.dat"), c.file);
    fs::remove(data / "07.dat");
    fs::remove(data / c.folder);
  }
}

// Another pupil's link is written through neither way, nor is a loop of links: the write fails
// as refused, and the links and what they lead to stay as they were.
// A leftover beside the file another pupil's link leads to is none of the program's.
TEST(FollowedLinks, NoWriteGoesThroughAnotherAccountsLinkOrALoop) {
  if (::geteuid() != 0) GTEST_SKIP() << "links of other accounts need the superuser";
  const TempDir dir;
  const fs::path shared = dir.Path() / "shared", home = dir.Path() / "home";
  fs::create_directories(shared);
  fs::create_directories(home);
  ASSERT_EQ(::chown(shared.c_str(), kFirstPupil, static_cast<gid_t>(-1)), 0);
  WriteBytes(home / "notes", "a pupil's own notes\r\n");
  WriteBytes(home / "notes.~abc123", "a pupil's own file");
  MakeLink(home / "notes", shared / "01.res", kSecondPupil);
  MakeLink(home / "notes", shared / "Vysledky.dat", kSecondPupil);
  fs::create_symlink("02.res", shared / "03.res");
  fs::create_symlink("03.res", shared / "02.res");
  const std::set<std::string> sharedBefore = Listing(shared), homeBefore = Listing(home);

  EXPECT_EQ(WriteTextLinesAtomic(shared / "01.res", {"Eva|1|1|3"}).fault,
            WriteFault::LinkNotFollowed);
  EXPECT_EQ(WriteTextLinesAtomic(shared / "02.res", {"Eva|1|1|3"}).error, ELOOP);
  EXPECT_EQ(FileLock(shared / "01.res").Failure().fault, WriteFault::LinkNotFollowed);
  const FileLock log(shared / "Vysledky.dat");
  EXPECT_EQ(log.State(), LockState::Failed);
  EXPECT_FALSE(AppendTextLines(log, {"Jméno: Eva"}));
  EXPECT_EQ(LeftoverTemporaries(FollowLinks(shared / "01.res")), std::vector<std::string>{});
  RemoveLeftoverTemporaries(FollowLinks(shared / "01.res"));

  EXPECT_EQ(ReadBytes(home / "notes"), "a pupil's own notes\r\n");
  EXPECT_EQ(Listing(home), homeBefore);
  EXPECT_EQ(Listing(shared), sharedBefore);
  EXPECT_EQ(fs::read_symlink(shared / "01.res"), home / "notes");
  EXPECT_EQ(fs::read_symlink(shared / "02.res"), "03.res");
  EXPECT_EQ(fs::read_symlink(shared / "03.res"), "02.res");
}

}  // namespace
}  // namespace files
