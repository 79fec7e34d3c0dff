/*
 * Checks the shipped media against the manifest and the screens: each listed file appears once by
 * case-insensitive path, pictures have their control's size, sounds are short PCM waves, and
 * several bitmaps pass pixel checks on colours, contrast and layout. Paths resolve under the media
 * folder through platform::ResolvePath. A picture that cannot be loaded becomes an empty Surface,
 * so each test asserts on Empty() before reading pixels. Sounds are read as raw bytes, and their
 * header fields are decoded with Little.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>
#include <set>

#include "platform/image_file.h"
#include "platform/media_path.h"
#include "platform/wav_check.h"
#include "tools/datafile/datafile.h"
#include "tools/media_manifest/media_manifest.h"

namespace {

std::string MediaPath(const std::string& relative) {
  return platform::ResolvePath(RYSENKA_MEDIA_DIR, relative);
}

// A missing or unreadable file gives a default Surface, which callers detect with Empty() rather
// than through an optional.
platform::Surface LoadPicture(const std::string& relative) {
  std::optional<platform::Surface> picture = platform::LoadBmp(MediaPath(relative));
  return picture ? *picture : platform::Surface();
}

// Builds a little-endian unsigned number by taking the highest byte first and shifting it up:
// bytes 0x10 0x27 with size 2 give 0x2710, which is 10000. The caller must keep at + size within
// bytes.
std::uint32_t Little(const std::string& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) {
    value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  }
  return value;
}

TEST(Media, ManifestNamesEveryFileOnce) {
  const auto& files = media::MediaManifest();
  EXPECT_EQ(files.size(), 196u);
  std::set<std::string> paths;
  for (const media::MediaFile& file : files) {
    std::string lower = file.path;
    // Lower-casing before the insert makes two paths that differ only in letter case count as
    // duplicates.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_TRUE(paths.insert(lower).second) << file.path;
  }
}

TEST(Media, EveryPictureExistsAtTheSizeOfItsControl) {
  for (const media::MediaFile& file : media::MediaManifest()) {
    if (file.IsSound()) continue;
    platform::Surface picture = LoadPicture(file.path);
    ASSERT_FALSE(picture.Empty()) << file.path << " is missing or unreadable";
    EXPECT_EQ(picture.Width(), file.width) << file.path;
    EXPECT_EQ(picture.Height(), file.height) << file.path;
  }
  // Both spellings the screens use find the one folder.
  EXPECT_FALSE(LoadPicture("Bitmap\\games\\pokracbg.bmp").Empty());
}

TEST(Media, SoundsAreShortPcmWaves) {
  for (const media::MediaFile& file : media::MediaManifest()) {
    if (!file.IsSound()) continue;
    std::string bytes = datafile::ReadBytes(MediaPath(file.path));
    // A canonical header takes 44 bytes, so this check keeps every fixed offset read below inside
    // the string.
    ASSERT_GT(bytes.size(), 44u) << file.path;
    EXPECT_EQ(bytes.substr(0, 4), "RIFF") << file.path;
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ") << file.path;
    EXPECT_EQ(Little(bytes, 20, 2), 1u) << file.path << " is not PCM";
    std::uint32_t byte_rate = Little(bytes, 28, 4);
    EXPECT_EQ(bytes.substr(36, 4), "data") << file.path;
    std::uint32_t data_size = Little(bytes, 40, 4);
    // The data chunk must run exactly to the end of the file, with nothing after it.
    EXPECT_EQ(data_size + 44, bytes.size()) << file.path;
    // Duration is the data size divided by the byte rate: 8820 bytes at 44100 bytes per second is
    // 0.2 s, which is under the limit.
    EXPECT_LT(static_cast<double>(data_size) / byte_rate, 0.25) << file.path;
    EXPECT_TRUE(platform::IsShortWav(bytes)) << file.path << " would not be played";
  }
}

TEST(Media, HighlightedLooksDifferVisiblyFromPlainOnes) {
  for (const media::MediaFile& file : media::MediaManifest()) {
    std::string plain = file.path;
    if (!plain.ends_with("_0.bmp")) continue;
    // Removes the six characters of "_0.bmp" and appends "_1.bmp", so "new_0.bmp" pairs with
    // "new_1.bmp".
    std::string highlighted = plain.substr(0, plain.size() - 6) + "_1.bmp";
    platform::Surface a = LoadPicture(plain);
    platform::Surface b = LoadPicture(highlighted);
    ASSERT_EQ(a.Pixels().size(), b.Pixels().size()) << plain;
    std::size_t changed = 0;
    for (std::size_t i = 0; i < a.Pixels().size(); ++i) changed += a.Pixels()[i] != b.Pixels()[i];
    // More than a tenth of the pixels must differ: a 100-pixel picture needs at least 11 changed
    // pixels.
    EXPECT_GT(changed * 10, a.Pixels().size()) << plain << ": less than a tenth changes";
  }
}

// A tool-bar button that a check disables stands out from the desk far less than its plain look.
TEST(Media, UnavailableToolBarFacesAreDimmed) {
  auto contrast = [](const platform::Surface& face) {
    // The desk colour is sampled at x 1 on the middle row.
    const platform::Color desk = face.Point(1, face.Height() / 2);
    double sum = 0;
    for (platform::Color c : face.Pixels()) {
      sum += std::abs(platform::RedOf(c) - platform::RedOf(desk)) +
             std::abs(platform::GreenOf(c) - platform::GreenOf(desk)) +
             std::abs(platform::BlueOf(c) - platform::BlueOf(desk));
    }
    // The average over all pixels of the summed channel distance from the desk colour.
    return sum / static_cast<double>(face.Pixels().size());
  };
  for (const std::string button : {"new", "tab"}) {
    const platform::Surface plain = LoadPicture("Bitmap\\Games\\" + button + "_0.bmp");
    const platform::Surface unavailable = LoadPicture("Bitmap\\Games\\" + button + "_2.bmp");
    ASSERT_FALSE(unavailable.Empty()) << button;
    EXPECT_LT(contrast(unavailable), 0.5 * contrast(plain)) << button;
  }
}

TEST(Media, MarkingPanelKeyColourIsExact) {
  for (const char* name : {"Bitmap\\Games\\board1.bmp", "Bitmap\\Games\\board0.bmp"}) {
    platform::Surface board = LoadPicture(name);
    ASSERT_FALSE(board.Empty()) << name;
    std::size_t keyed = 0;
    for (platform::Color c : board.Pixels()) {
      // Exact key pixels are counted and skipped; a board needs at least one of them to be keyed
      // at all.
      if (c == platform::kMagenta) {
        ++keyed;
        continue;
      }
      // A pixel blended towards the key would show as a pink fringe on the board.
      bool near_key =
          platform::RedOf(c) > 160 && platform::BlueOf(c) > 160 && platform::GreenOf(c) < 100;
      EXPECT_FALSE(near_key) << name << " has a blended key pixel";
    }
    EXPECT_GT(keyed, 0u) << name;
  }
  // The close handle is drawn in the lower-left corner of the open panel.
  platform::Surface open = LoadPicture("Bitmap\\Games\\board1.bmp");
  std::size_t handle = 0;
  // Rows 178 to 202 and columns 0 to 18 form a 19 by 25 box of 475 pixels, and more than 158 of
  // them must be non-key.
  for (int y = 178; y < 203; ++y) {
    for (int x = 0; x < 19; ++x) handle += open.Point(x, y) != platform::kMagenta;
  }
  EXPECT_GT(handle, 19u * 25u / 3) << "close handle missing";
}

TEST(Media, ContinueAnimationStartsAtTheRestingLook) {
  platform::Surface rest = LoadPicture("Bitmap\\Games\\pokracbg.bmp");
  platform::Surface strip = LoadPicture("Bitmap\\Games\\pokracuj.bmp");
  ASSERT_FALSE(rest.Empty());
  ASSERT_FALSE(strip.Empty());
  // The strip's first cell, at its top-left, must match the resting picture pixel for pixel.
  for (int y = 0; y < media::kContinueCellHeight; ++y) {
    for (int x = 0; x < media::kContinueCellWidth; ++x) {
      ASSERT_EQ(strip.Point(x, y), rest.Point(x, y)) << x << "," << y;
    }
  }
}

// The results table's column headings stand right above its first row (labels from y 165): no
// empty band of a row's height lies between them.
TEST(Media, TableHeadingsStandRightAboveTheFirstRow) {
  const platform::Surface table = LoadPicture("Bitmap\\Tab\\bckg.bmp");
  ASSERT_FALSE(table.Empty());
  constexpr int kFirstRow = 165, kRowHeight = 30;
  int lowestHeadingInk = -1;
  // Scans rows 90 to 159, stopping 5 rows above the first row. Because y only grows, the last dark
  // pixel found gives the lowest row of heading ink.
  for (int y = 90; y < kFirstRow - 5; ++y) {
    for (int x = 91; x < 351; ++x) {  // the name column's heading
      const platform::Color c = table.Point(x, y);
      if (platform::RedOf(c) < 90 && platform::GreenOf(c) < 110 && platform::BlueOf(c) < 150) {
        lowestHeadingInk = y;
      }
    }
  }
  ASSERT_GE(lowestHeadingInk, 0) << "no heading";
  // For example, ink that ends at y 140 leaves a gap of 25, which is under one row height of 30.
  EXPECT_LT(kFirstRow - lowestHeadingInk, kRowHeight);
}

// The caption of the setup screen's name box ends clear of the box's frame (from x 401).
TEST(Media, NameCaptionEndsBeforeTheNameBox) {
  for (int type = 1; type <= 20; ++type) {
    // Types below 10 get a leading zero: type 7 gives bckg_07.bmp.
    const std::string name =
        "Bitmap\\Setup\\bckg_" + std::string(type < 10 ? "0" : "") + std::to_string(type) + ".bmp";
    const platform::Surface setup = LoadPicture(name);
    ASSERT_FALSE(setup.Empty()) << name;
    int rightmostCaptionInk = -1;
    for (int y = 408; y < 438; ++y) {
      for (int x = 300; x < 401; ++x) {
        const platform::Color c = setup.Point(x, y);
        // Near-white pixels count as caption ink. The rightmost of them must stay at or left of x
        // 395, a few pixels short of the frame at 401.
        if (platform::RedOf(c) > 180 && platform::GreenOf(c) > 180 && platform::BlueOf(c) > 180) {
          rightmostCaptionInk = std::max(rightmostCaptionInk, x);
        }
      }
    }
    ASSERT_GE(rightmostCaptionInk, 0) << name << ": no caption";
    EXPECT_LE(rightmostCaptionInk, 395) << name;
  }
}

}  // namespace
