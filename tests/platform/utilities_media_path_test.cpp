/*
 * Tests ResolvePath against a temporary media folder. Relative paths are written with backslashes
 * or slashes and in any case, and each should come back joined to the root with the spelling found
 * on disk. Among names that differ only in case, the choice should be fixed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/media_path.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace platform {
namespace {

using test_support::TempDir;
using test_support::WriteBytes;

TEST(ResolvePath, MatchesEachComponentWithoutRegardToCase) {
  TempDir media;
  std::filesystem::create_directories(media.Path() / "Bitmap/Games");
  std::filesystem::create_directories(media.Path() / "Sound");
  WriteBytes(media / "Bitmap/Games/X.BMP", "");
  WriteBytes(media / "Sound/click.wav", "");
  const std::string root = media.Path().string();
  const struct {
    const char* relative;
    const char* expected;  // below the root
  } cases[] = {
      {"Bitmap\\games\\x.bmp", "Bitmap/Games/X.BMP"},
      {"Bitmap\\Games\\X.BMP", "Bitmap/Games/X.BMP"},
      {"BITMAP/GAMES/x.Bmp", "Bitmap/Games/X.BMP"},
      {"\\Sound\\\\CLICK.wav", "Sound/click.wav"},
      {"Bitmap\\games\\missing.bmp", "Bitmap/Games/missing.bmp"},
      {"Bitmapp\\games\\x.bmp", "Bitmapp/games/x.bmp"},  // not found: as written
  };
  // Leading and doubled separators vanish from the result. A missing last component keeps its own
  // spelling after the folders that were found. Once a folder such as Bitmapp is not found, every
  // later component stays as written.
  for (const auto& c : cases) {
    EXPECT_EQ(ResolvePath(root, c.relative), root + "/" + c.expected) << c.relative;
  }
  // A trailing slash on the root is not doubled in the joined result.
  EXPECT_EQ(ResolvePath(root + "/", "sound\\click.wav"), root + "/Sound/click.wav");
}

TEST(ResolvePath, PrefersTheExactSpelling) {
  TempDir media;
  for (const char* name : {"a.bmp", "A.bmp", "A.BMP"}) WriteBytes(media / name, name);
  const std::string root = media.Path().string();
  // An exact spelling wins over the other case variants of the same name.
  EXPECT_EQ(ResolvePath(root, "A.bmp"), root + "/A.bmp");
  EXPECT_EQ(ResolvePath(root, "a.bmp"), root + "/a.bmp");
  // No exact match: the same choice every time, whatever order the folder lists them in.
  EXPECT_EQ(ResolvePath(root, "a.Bmp"), root + "/A.BMP");
}

}  // namespace
}  // namespace platform
