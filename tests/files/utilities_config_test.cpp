/*
 * Checks where the program looks for its settings and how it reads one key of one section from an
 * ini file. WindowsDirectory is tried against WINDIR, XDG_CONFIG_HOME and HOME; ReadIniValue
 * against a well-formed file and against broken ones.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "files/config.h"
#include "tests/support/files.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace files {
namespace {

using namespace std::string_literals;
using test_support::ScopedEnv;
using test_support::TempDir;
using test_support::WriteBytes;

// A non-empty WINDIR wins, its trailing slash dropped, and an empty one counts as absent.
// XDG_CONFIG_HOME is used only when it is absolute, so "relative" falls back to
// /home/eva/.config/rysenka.
TEST(WindowsDirectory, FollowsTheEnvironment) {
  const struct {
    const char* windir;
    const char* config_home;
    const char* home;
    const char* expected;
  } cases[] = {
      {"/opt/win/", "/cfg", "/home/eva", "/opt/win"},
      {nullptr, "/cfg/", "/home/eva", "/cfg/rysenka"},
      {"", "/cfg", "/home/eva", "/cfg/rysenka"},
      {nullptr, nullptr, "/home/eva", "/home/eva/.config/rysenka"},
      {nullptr, "", "/home/eva", "/home/eva/.config/rysenka"},
      {nullptr, "relative", "/home/eva", "/home/eva/.config/rysenka"},
  };
  for (const auto& c : cases) {
    const ScopedEnv windir("WINDIR", c.windir);
    const ScopedEnv config_home("XDG_CONFIG_HOME", c.config_home);
    const ScopedEnv home("HOME", c.home);
    EXPECT_EQ(WindowsDirectory(), c.expected);
  }
}

TEST(ReadIniValue, FindsKeysWithoutRegardToCase) {
  TempDir dir;
  WriteBytes(dir / "Vortana.ini",
             "; written by the installer\r\n"
             "[Other]\r\n"
             "CD=/wrong\r\n"
             "[ rysk1 ]\r\n"
             "  cd  =  /media/rysenka  \r\n"
             "HD=/data/\r\n"
             "Empty=\r\n"
             "Quoted=\"/with blank/\"\r\n"
             "Spaced = a = b\r\n"
             "[Third]\n"
             "HD=/third\n");
  const std::string ini = dir / "Vortana.ini";
  // Section and key names match without regard to case or surrounding blanks: "[ rysk1 ]" is found
  // as RYSK1, and the value is trimmed too.
  EXPECT_EQ(ReadIniValue(ini, "RYSK1", "CD"), "/media/rysenka");
  EXPECT_EQ(ReadIniValue(ini, "RYSK1", "hd"), "/data/");
  EXPECT_EQ(ReadIniValue(ini, "RYSK1", "EMPTY"), "");
  EXPECT_EQ(ReadIniValue(ini, "RYSK1", "Quoted"), "/with blank/");
  // Quotes around a value are stripped, and only the first '=' splits key from value.
  EXPECT_EQ(ReadIniValue(ini, "RYSK1", "Spaced"), "a = b");
  EXPECT_EQ(ReadIniValue(ini, "Other", "CD"), "/wrong");
  // The LF-ended [Third] section after CRLF lines is still read.
  EXPECT_EQ(ReadIniValue(ini, "third", "HD"), "/third");
  EXPECT_EQ(ReadIniValue(ini, "RYSK1", "Missing"), std::nullopt);
  // A missing section or file, or a path naming a directory, gives no value.
  EXPECT_EQ(ReadIniValue(ini, "RYSK2", "CD"), std::nullopt);
  EXPECT_EQ(ReadIniValue(dir / "missing.ini", "RYSK1", "CD"), std::nullopt);
  EXPECT_EQ(ReadIniValue(dir.Path().string(), "RYSK1", "CD"), std::nullopt);
}

// Not found: a key before any header, under an unclosed header, without '=', after ';', or after
// the next header. Of two CD lines the first wins; an embedded NUL is kept.
TEST(ReadIniValue, SurvivesMalformedFiles) {
  TempDir dir;
  const struct {
    std::string content;
    std::optional<std::string> cd;
  } cases[] = {
      {"", std::nullopt},
      {"CD=/before-any-section\r\n", std::nullopt},
      {"\xEF\xBB\xBF[RYSK1]\r\nCD=/bom\r\n", "/bom"},
      {"[RYSK1\r\nCD=/x\r\n", std::nullopt},  // unclosed header: still no section
      {"[RYSK1]\r\ngarbage line\r\n=no key\r\n;CD=/comment\r\nCD=/ok", "/ok"},
      {"[RYSK1]\r\nCD\r\n", std::nullopt},  // a key without '='
      {"[RYSK1]\r\nCD=/first\r\nCD=/second\r\n", "/first"},
      {"[RYSK1]\r\n[Next]\r\nCD=/next\r\n", std::nullopt},
      {"[RYSK1]\r\nCD=/a\0b\r\n"s, "/a\0b"s},
      // Line ends of every kind of editor, alone or with a byte order mark.
      {"[RYSK1]\rHD=/data\rCD=/cr-only\r", "/cr-only"},
      {"\xEF\xBB\xBF[RYSK1]\rCD=/bom-cr\r", "/bom-cr"},
      {"[RYSK1]\nCD=/lf\n", "/lf"},
      {"[Other]\rCD=/wrong\r[RYSK1]\rCD=/second-section", "/second-section"},
  };
  for (const auto& c : cases) {
    WriteBytes(dir / "Vortana.ini", c.content);
    EXPECT_EQ(ReadIniValue(dir / "Vortana.ini", "RYSK1", "CD"), c.cd) << c.content;
  }
}

}  // namespace
}  // namespace files
