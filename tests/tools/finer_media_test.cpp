// Every picture is also drawn at twice its size, for larger screens: the finer copy must be the
// same picture, in the same place, only with more detail.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "platform/image_file.h"
#include "platform/media_path.h"
#include "platform/picture.h"
#include "tools/media_manifest/media_manifest.h"

namespace {

// How blocks of size x size design pixels of a picture compare with their finer copy: the sum of
// each block's largest difference of a colour's mean, and the blocks where it is far off.
struct Blocks {
  long count = 0;
  long off = 0;
  long far_off = 0;
};

Blocks CompareBlocks(const platform::Surface& picture, const platform::Surface& finer, int size) {
  Blocks blocks;
  for (int by = 0; by + size <= picture.Height(); by += size) {
    for (int bx = 0; bx + size <= picture.Width(); bx += size) {
      int worst = 0;
      for (int shift = 0; shift < 24; shift += 8) {
        int design = 0;
        int shown = 0;
        for (int y = 0; y < 2 * size; ++y) {
          for (int x = 0; x < 2 * size; ++x) {
            shown += (finer.Point(2 * bx + x, 2 * by + y) >> shift) & 0xFF;
            design += (picture.Point(bx + x / 2, by + y / 2) >> shift) & 0xFF;
          }
        }
        worst = std::max(worst, std::abs(shown - design) / (4 * size * size));
      }
      ++blocks.count;
      blocks.off += worst;
      blocks.far_off += worst > 96;
    }
  }
  return blocks;
}

TEST(FinerMedia, EveryPictureHasAFinerCopyThatAgreesWithIt) {
  for (const media::MediaFile& file : media::MediaManifest()) {
    if (file.IsSound()) continue;
    SCOPED_TRACE(file.path);
    const std::string path = platform::ResolvePath(RYSENKA_MEDIA_DIR, file.path);
    const std::optional<platform::Surface> picture = platform::LoadBmp(path);
    const std::optional<platform::Surface> finer =
        platform::LoadFinerPng(platform::FinerPicturePath(path));
    ASSERT_TRUE(picture && finer);
    ASSERT_EQ(finer->Width(), 2 * picture->Width());
    ASSERT_EQ(finer->Height(), 2 * picture->Height());
    // Blocks look the same in both. Small blocks of 4 x 4 pixels differ little on average, and
    // blocks of 8 x 8, as large as a letter, are never far off: a shape drawn out of place, or at
    // another size, shows as such a block. (Letters drawn finer are a pixel or two narrower and
    // lighter, which the larger blocks hide.)
    const Blocks small = CompareBlocks(*picture, *finer, 4);
    const Blocks letters = CompareBlocks(*picture, *finer, 8);
    if (small.count == 0) continue;
    EXPECT_LT(small.off / small.count, 12) << "the finer copy differs on average";
    EXPECT_LT(letters.far_off * 100, letters.count) << "blocks of the finer copy are far off";
  }
}

TEST(FinerMedia, ShapesCutPixelByPixelAreCutFinerToo) {
  // Edges that a picture cuts pixel by pixel (the see-through corners of the marking panel)
  // follow the shape in the finer pixels, not in doubled ones.
  const struct {
    const char* path;
    platform::Rect corner;  // in the finer copy's pixels
  } cases[] = {
      {"Bitmap/Games/board0.bmp", {38, 0, 18, 18}},
      {"Bitmap/Games/board1.bmp", {38, 390, 18, 18}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const std::optional<platform::Surface> finer = platform::LoadFinerPng(
        platform::FinerPicturePath(platform::ResolvePath(RYSENKA_MEDIA_DIR, c.path)));
    ASSERT_TRUE(finer);
    int mixed = 0;  // blocks of 2 x 2 finer pixels that are not one design pixel doubled
    for (int y = c.corner.y; y < c.corner.y + c.corner.h; y += 2) {
      for (int x = c.corner.x; x < c.corner.x + c.corner.w; x += 2) {
        const platform::Color p = finer->Point(x, y);
        mixed += finer->Point(x + 1, y) != p || finer->Point(x, y + 1) != p ||
                 finer->Point(x + 1, y + 1) != p;
      }
    }
    EXPECT_GE(mixed, 3);
  }
}

}  // namespace
