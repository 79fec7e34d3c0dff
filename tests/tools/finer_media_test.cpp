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
    // Blocks of 4 x 4 pixels look the same in both: a shape drawn out of place, or at another
    // size, shows as blocks far off. (Letters drawn finer are narrower by a pixel or two, which a
    // block mostly hides.)
    constexpr int kBlock = 4;
    long blocks = 0;
    long far_off = 0;
    long off = 0;
    for (int by = 0; by + kBlock <= picture->Height(); by += kBlock) {
      for (int bx = 0; bx + kBlock <= picture->Width(); bx += kBlock) {
        int worst = 0;
        for (int shift = 0; shift < 24; shift += 8) {
          int design = 0;
          int shown = 0;
          for (int y = 0; y < 2 * kBlock; ++y) {
            for (int x = 0; x < 2 * kBlock; ++x) {
              shown += (finer->Point(2 * bx + x, 2 * by + y) >> shift) & 0xFF;
              design += (picture->Point(bx + x / 2, by + y / 2) >> shift) & 0xFF;
            }
          }
          worst = std::max(worst, std::abs(shown - design) / (4 * kBlock * kBlock));
        }
        ++blocks;
        off += worst;
        far_off += worst > 96;
      }
    }
    if (blocks == 0) continue;
    EXPECT_LT(off / blocks, 12) << "the finer copy differs on average";
    EXPECT_LT(far_off * 50, blocks) << "blocks of the finer copy are far off";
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
