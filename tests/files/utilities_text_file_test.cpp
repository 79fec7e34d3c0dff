#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "files/system_calls.h"
#include "files/text_file.h"
#include "platform/test_driver.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"
#include "utf8/utf8.h"

namespace files {
namespace {

using test_support::FileSizeLimit;
using test_support::ReadBytes;
using test_support::TempDir;
using test_support::WriteBytes;
using Lines = std::vector<std::string>;

// Appends as the program does: under the file's own lock.
WriteResult Append(const std::string& path, const Lines& lines) {
  const FileLock lock(path);
  return AppendTextLines(lock, lines);
}

TEST(Windows1250, CzechLettersHaveTheirCodesAndComeBack) {
  const struct {
    const char* utf8;
    unsigned char code;
  } letters[] = {
      {"á", 0xE1}, {"č", 0xE8}, {"ď", 0xEF}, {"é", 0xE9}, {"ě", 0xEC}, {"í", 0xED},
      {"ň", 0xF2}, {"ó", 0xF3}, {"ř", 0xF8}, {"š", 0x9A}, {"ť", 0x9D}, {"ú", 0xFA},
      {"ů", 0xF9}, {"ý", 0xFD}, {"ž", 0x9E}, {"Á", 0xC1}, {"Č", 0xC8}, {"Ď", 0xCF},
      {"É", 0xC9}, {"Ě", 0xCC}, {"Í", 0xCD}, {"Ň", 0xD2}, {"Ó", 0xD3}, {"Ř", 0xD8},
      {"Š", 0x8A}, {"Ť", 0x8D}, {"Ú", 0xDA}, {"Ů", 0xD9}, {"Ý", 0xDD}, {"Ž", 0x8E},
  };
  for (const auto& letter : letters) {
    const std::string encoded = ToWindows1250(letter.utf8);
    ASSERT_EQ(encoded.size(), 1u) << letter.utf8;
    EXPECT_EQ(static_cast<unsigned char>(encoded[0]), letter.code) << letter.utf8;
    EXPECT_EQ(FromWindows1250(encoded), letter.utf8);
    EXPECT_TRUE(FitsWindows1250(letter.utf8));
  }
  const std::string sentence = "Příliš žluťoučký kůň úpěl ďábelské ódy. PŘÍLIŠ ŽLUŤOUČKÝ KŮŇ";
  EXPECT_EQ(FromWindows1250(ToWindows1250(sentence)), sentence);
}

// A teacher's file may hold any byte; what it held comes back when the program writes it again.
TEST(Windows1250, EveryByteSurvivesTheRoundTrip) {
  for (int byte = 1; byte < 256; ++byte) {
    const std::string one(1, static_cast<char>(byte));
    const std::string utf8 = FromWindows1250(one);
    EXPECT_EQ(ToWindows1250(utf8), one) << byte;
    if (byte == 0x81 || byte == 0x83 || byte == 0x88 || byte == 0x90 || byte == 0x98) {
      // No character in the code page: the control character of that number, as Windows reads it.
      EXPECT_EQ(utf8::DecodeUtf8(utf8), std::vector<int>{byte}) << byte;
    }
  }
}

TEST(Windows1250, WhatCannotBeEncodedBecomesAQuestionMarkInItsPlace) {
  const struct {
    std::string utf8;
    std::string expected;
  } cases[] = {
      {"Jan Łukasz", "Jan \xA3ukasz"},  // Polish Ł is in the code page
      {"Zoë", "Zo\xEB"},
      {"Grøn", "Gr?n"},
      {"Ana €5 ☺ x",
       "Ana \x80"
       "5 ? x"},
      {"a😀b", "a?b"},           // four-byte sequence, one character
      {"a\xC3(b", "a?(b"},      // broken sequence: only the bad byte goes
      {"a\xE8\xB5", "a??"},     // cut short at the end
      {"\xC0\xAF", "??"},       // overlong '/'
      {"\xED\xA0\x80", "???"},  // surrogate
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToWindows1250(c.utf8), c.expected) << c.utf8;
    EXPECT_EQ(FitsWindows1250(c.utf8), c.expected.find('?') == std::string::npos) << c.utf8;
  }
}

TEST(TextFile, ReadsAnyLineEnd) {
  TempDir dir;
  const struct {
    std::string bytes;
    Lines expected;
  } cases[] = {
      {"", {}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\rb", {"a", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"last without end", {"last without end"}},
      {"\r\n", {""}},
      {"\xE8\x61s\r\n", {"čas"}},
      // An editor's byte order mark: the text after it is UTF-8, the mark no character.
      {"\xEF\xBB\xBF"
       "0|29|5\r\n30|49|4",
       {"0|29|5", "30|49|4"}},
      {"\xEF\xBB\xBF\xC4\x8D\x61s\rb", {"čas", "b"}},
      {"\xEF\xBB\xBF", {}},
      // After a mark, bytes that are no UTF-8 are still Windows-1250 text; a mark further on is.
      {"\xEF\xBB\xBF\xE8\x61s", {"čas"}},
      {"a\r\xEF\xBB\xBF", {"a", "ď»ż"}},
  };
  for (const auto& c : cases) {
    WriteBytes(dir / "t.dat", c.bytes);
    EXPECT_EQ(ReadTextLines(dir / "t.dat"), c.expected) << c.bytes;
  }
  EXPECT_FALSE(ReadTextLines(dir / "missing.dat"));
  EXPECT_FALSE(ReadTextLines(dir.Path().string()));  // a folder is not a text file
}

TEST(TextFile, ExistsOnlyAsAFile) {
  TempDir dir;
  WriteBytes(dir / "01.dat", "");
  std::filesystem::create_directory(dir / "02.dat");
  EXPECT_TRUE(FileExists(dir / "01.dat"));
  EXPECT_FALSE(FileExists(dir / "02.dat"));
  EXPECT_FALSE(FileExists(dir / "03.dat"));
}

TEST(TextFile, WritesWindows1250WithCrLf) {
  TempDir dir;
  ASSERT_TRUE(WriteTextLinesAtomic(dir / "01.res", {"Jana|30|20|2", "Řehoř|1|2|5", ""}));
  EXPECT_EQ(ReadBytes(dir / "01.res"),
            "Jana|30|20|2\r\n\xD8"
            "eho\xF8|1|2|5\r\n\r\n");
  ASSERT_TRUE(WriteTextLinesAtomic(dir / "01.res", {"Eva|1|1|3"}));
  EXPECT_EQ(ReadBytes(dir / "01.res"), "Eva|1|1|3\r\n");
  ASSERT_TRUE(WriteTextLinesAtomic(dir / "01.res", {}));
  EXPECT_EQ(ReadBytes(dir / "01.res"), "");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1)
      << "no temporary file is left behind";
}

TEST(TextFile, AtomicWriteKeepsItsPermissions) {
  TempDir dir;
  WriteBytes(dir / "01.res", "old\r\n");
  std::filesystem::permissions(dir / "01.res", std::filesystem::perms(0640));
  ASSERT_TRUE(WriteTextLinesAtomic(dir / "01.res", {"new"}));
  EXPECT_EQ(std::filesystem::status(dir / "01.res").permissions(), std::filesystem::perms(0640));
}

// The table a teacher made writable for a group of pupils stays so, whoever saved it: the new
// file gets the old one's group (and, for the superuser, its owner).
TEST(TextFile, AtomicWriteKeepsItsGroupAndOwner) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give a file away";
  TempDir dir;
  WriteBytes(dir / "01.res", "old\r\n");
  ASSERT_EQ(::chown((dir / "01.res").c_str(), 1234, 4321), 0);
  ASSERT_EQ(::chmod((dir / "01.res").c_str(), 0664), 0);
  ASSERT_TRUE(WriteTextLinesAtomic(dir / "01.res", {"new"}));
  struct stat file {};
  ASSERT_EQ(::stat((dir / "01.res").c_str(), &file), 0);
  EXPECT_EQ(file.st_uid, 1234u);
  EXPECT_EQ(file.st_gid, 4321u);
  EXPECT_EQ(file.st_mode & 07777, 0664u);
}

// A table kept elsewhere behind a symbolic link: the file the link leads to is written, beside
// itself, and the link stays; the leftovers of an interrupted save are looked for there too.
TEST(TextFile, ThroughALinkTheFileItLeadsToIsWritten) {
  TempDir dir;
  const std::filesystem::path shared = dir.Path() / "shared";
  std::filesystem::create_directory(shared);
  WriteBytes(shared / "01.res", "old\r\n");
  std::filesystem::create_symlink("shared/01.res", dir / "01.res");
  WriteBytes(shared / "01.res.~x1Y2z3", "cut");
  EXPECT_EQ(LeftoverTemporaries(FollowLinks(dir / "01.res")), Lines{"01.res.~x1Y2z3"});
  RemoveLeftoverTemporaries(FollowLinks(dir / "01.res"));

  ASSERT_TRUE(WriteTextLinesAtomic(dir / "01.res", {"new"}));
  EXPECT_EQ(std::filesystem::read_symlink(dir / "01.res"), "shared/01.res");
  EXPECT_EQ(ReadBytes(shared / "01.res"), "new\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(shared), {}), 1)
      << "no temporary file is left behind";
}

TEST(TextFile, FailedAtomicWriteLeavesTheOldContent) {
  TempDir dir;
  // The target is a folder with a file in it: the rename over it must fail.
  std::filesystem::create_directory(dir / "01.res");
  WriteBytes(dir / "01.res/keep", "kept");
  EXPECT_FALSE(WriteTextLinesAtomic(dir / "01.res", {"new"}));
  EXPECT_EQ(ReadBytes(dir / "01.res/keep"), "kept");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1)
      << "the temporary file is removed";

  EXPECT_FALSE(WriteTextLinesAtomic(dir / "no-such-folder/01.res", {"new"}));
}

TEST(TextFile, AtomicWriteIntoAReadOnlyFolderFails) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser may write into any folder";
  TempDir dir;
  WriteBytes(dir / "01.res", "old\r\n");
  std::filesystem::permissions(dir.Path(), std::filesystem::perms(0500));
  EXPECT_FALSE(WriteTextLinesAtomic(dir / "01.res", {"new"}));
  EXPECT_EQ(ReadBytes(dir / "01.res"), "old\r\n");
}

TEST(TextFile, AppendAddsWholeRecords) {
  TempDir dir;
  WriteBytes(dir / "Vysledky.dat", "first\r\n");
  ASSERT_TRUE(Append(dir / "Vysledky.dat", {"Žák: Eva", "  -1 bod"}));
  ASSERT_TRUE(Append(dir / "Vysledky.dat", {"x"}));
  EXPECT_EQ(ReadBytes(dir / "Vysledky.dat"), "first\r\n\x8E\xE1k: Eva\r\n  -1 bod\r\nx\r\n");
  // The log is there from the installation on: a missing one is not made anew.
  EXPECT_FALSE(Append(dir / "new.dat", {"a"}));
  EXPECT_FALSE(std::filesystem::exists(dir / "new.dat"));
}

// Whatever ended the file, the appended lines begin on a line of their own, and a file that ends
// its last line gets nothing added before them.
TEST(TextFile, AppendStartsOnALineOfItsOwn) {
  const struct {
    const char* what;
    std::string old;
    std::string added;  // between the old content and the record
  } cases[] = {
      {"empty file", "", ""},
      {"CR LF at the end", "Jm\xE9no: Eva\r\n", ""},
      {"LF at the end", "Jm\xE9no: Eva\n", ""},
      {"no line end", "Jm\xE9no: Eva", "\r\n"},
      {"a CR without its LF", "Jm\xE9no: Eva\r", "\n"},
      {"a single character", "=", "\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    WriteBytes(dir / "Vysledky.dat", c.old);
    ASSERT_TRUE(Append(dir / "Vysledky.dat", {"Jméno: Jan", "==="}));
    EXPECT_EQ(ReadBytes(dir / "Vysledky.dat"), c.old + c.added + "Jm\xE9no: Jan\r\n===\r\n");
  }
}

// A disk that fills up halfway through a record: what was written of it is taken back, with the
// line end that was to go before it, so the file keeps its old size.
TEST(TextFile, AppendCutShortIsTakenBack) {
  const platform::TestDriver program;  // started: a write past the limit fails
  for (const std::string& old : {std::string("last line without an end"), std::string("x\r\n")}) {
    SCOPED_TRACE(old);
    TempDir dir;
    WriteBytes(dir / "Vysledky.dat", old);
    {
      const FileSizeLimit limit(old.size() + 5);
      EXPECT_FALSE(Append(dir / "Vysledky.dat", {"Jméno: Jan", std::string(75, '=')}));
    }
    EXPECT_EQ(ReadBytes(dir / "Vysledky.dat"), old);
    ASSERT_TRUE(Append(dir / "Vysledky.dat", {"a"}));
    EXPECT_TRUE(ReadBytes(dir / "Vysledky.dat").ends_with("\na\r\n"));
  }
}

// A file a teacher marked read-only is written neither way, even by the superuser, and stays as
// it was.
TEST(TextFile, ReadOnlyFileIsNotWritten) {
  TempDir dir;
  for (const char* name : {"01.res", "Vysledky.dat"}) {
    WriteBytes(dir / name, "old\r\n");
    std::filesystem::permissions(dir / name, std::filesystem::perms(0444));
  }
  EXPECT_FALSE(WriteTextLinesAtomic(dir / "01.res", {"new"}));
  EXPECT_FALSE(Append(dir / "Vysledky.dat", {"new"}));
  for (const char* name : {"01.res", "Vysledky.dat"}) {
    EXPECT_EQ(ReadBytes(dir / name), "old\r\n") << name;
    EXPECT_EQ(std::filesystem::status(dir / name).permissions(), std::filesystem::perms(0444));
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 2)
      << "no temporary file is left behind";
  // Writable by its owner alone is not read-only.
  std::filesystem::permissions(dir / "01.res", std::filesystem::perms(0600));
  EXPECT_TRUE(WriteTextLinesAtomic(dir / "01.res", {"new"}));
}

TEST(TextFile, AppendFailureIsReported) {
  TempDir dir;
  EXPECT_FALSE(Append(dir / "no-such-folder/Vysledky.dat", {"a"}));
  EXPECT_FALSE(Append(dir.Path().string(), {"a"}));  // a folder
  if (std::filesystem::exists("/dev/full")) {
    EXPECT_FALSE(Append("/dev/full", {"a"}));  // a device, not a file
  }
}

// A failed write says what a teacher would have to mend: a file past the account's size limit
// is not a full disk.
TEST(TextFile, FailedWriteSaysWhy) {
  const platform::TestDriver program;  // started: a write past the limit fails
  TempDir dir;
  WriteBytes(dir / "01.res", "old\r\n");
  WriteBytes(dir / "Vysledky.dat", "old\r\n");
  {
    const FileSizeLimit limit(4);
    EXPECT_EQ(WriteTextLinesAtomic(dir / "01.res", {"new line"}).fault, WriteFault::OverLimit);
    EXPECT_EQ(Append(dir / "Vysledky.dat", {"new line"}).fault, WriteFault::OverLimit);
  }
  EXPECT_EQ(WriteTextLinesAtomic(dir / "no-such-folder/01.res", {"new"}).fault, WriteFault::Other);
  EXPECT_EQ(Append(dir / "missing.dat", {"new"}).fault, WriteFault::Other);
  std::filesystem::permissions(dir / "01.res", std::filesystem::perms(0444));
  EXPECT_EQ(WriteTextLinesAtomic(dir / "01.res", {"new"}).fault, WriteFault::ReadOnly);
  for (const char* name : {"01.res", "Vysledky.dat"}) {
    EXPECT_EQ(ReadBytes(dir / name), "old\r\n") << name;
  }
}

// While it lives, the first `call` from the walk's look-up of the file's name on runs `then`
// first and answers as it does (0 runs the call, an errno fails it).
class AfterTheLookUp {
 public:
  AfterTheLookUp(std::string call, std::function<int()> then) {
    sys::SetFaultHook([call, then, looked = false, done = false](std::string_view made) mutable {
      looked = looked || made == "fstatat";
      if (!looked || done || made != call) return 0;
      done = true;
      return then();
    });
  }
  ~AfterTheLookUp() { sys::SetFaultHook({}); }
  AfterTheLookUp(const AfterTheLookUp&) = delete;
  AfterTheLookUp& operator=(const AfterTheLookUp&) = delete;
};

// A look-up of the file's name, or an open of the old file at a store, that fails otherwise than
// "not there" is a failure told: the file is never taken as absent, nor made anew.
TEST(TextFile, ALookUpThatFailsIsNoMissingFile) {
  const TempDir dir;
  const std::string table = dir / "01.res";
  for (const char* call : {"fstatat", "openat"}) {
    SCOPED_TRACE(call);
    WriteBytes(table, "old\r\n");
    const AfterTheLookUp failing(call, [] { return EIO; });
    const WriteResult written = WriteTextLinesAtomic(table, {"new"});
    EXPECT_EQ(written.fault, WriteFault::Other);
    EXPECT_EQ(written.error, EIO);
    EXPECT_EQ(ReadBytes(table), "old\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1)
        << "no temporary file is left behind";
  }
  const AfterTheLookUp failing("fstatat", [] { return EIO; });
  errno = 0;
  EXPECT_EQ(ReadFileBytes(table), std::nullopt);
  EXPECT_EQ(errno, EIO);
}

// A link put in the file's place after the walk looked at its name is not followed: a read and a
// store are refused as for a link not followed, not told as a loop, and what it leads to stays.
TEST(TextFile, ALinkSwappedInAfterTheWalkIsRefused) {
  const TempDir dir;
  const std::string table = dir / "01.res";
  WriteBytes(dir / "notes", "notes\r\n");
  const auto swap = [&] {
    std::filesystem::remove(table);
    std::filesystem::create_symlink("notes", table);
    return 0;
  };
  WriteBytes(table, "old\r\n");
  {
    const AfterTheLookUp swapping("openat", swap);
    errno = 0;
    EXPECT_EQ(ReadFileBytes(table), std::nullopt);
    EXPECT_EQ(errno, EPERM);
  }
  std::filesystem::remove(table);
  WriteBytes(table, "old\r\n");
  {
    const AfterTheLookUp swapping("openat", swap);
    EXPECT_EQ(WriteTextLinesAtomic(table, {"new"}).fault, WriteFault::LinkNotFollowed);
  }
  EXPECT_EQ(ReadBytes(dir / "notes"), "notes\r\n");
  EXPECT_TRUE(std::filesystem::is_symlink(table));
}

}  // namespace
}  // namespace files
