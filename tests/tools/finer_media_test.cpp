// Every picture is also drawn at twice its size, for larger screens: the finer copy must be the
// same picture, in the same place, only with more detail.
#include <gtest/gtest.h>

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
        platform::LoadFinerBmp(platform::FinerPicturePath(path));
    ASSERT_TRUE(picture && finer);
    ASSERT_EQ(finer->Width(), 2 * picture->Width());
    ASSERT_EQ(finer->Height(), 2 * picture->Height());
    // Each block of four finer pixels averages to about its pixel: a shape drawn out of place,
    // or at another size, shows as whole pixels far off.
    long far_off = 0;
    long off = 0;
    for (int y = 0; y < picture->Height(); ++y) {
      for (int x = 0; x < picture->Width(); ++x) {
        const platform::Color p = picture->Point(x, y);
        int worst = 0;
        for (int channel = 0; channel < 3; ++channel) {
          const int shift = 8 * channel;
          int sum = 0;
          for (int v = 0; v < 2; ++v) {
            for (int u = 0; u < 2; ++u) sum += (finer->Point(2 * x + u, 2 * y + v) >> shift) & 0xFF;
          }
          worst = std::max(worst, std::abs(sum / 4 - static_cast<int>((p >> shift) & 0xFF)));
        }
        off += worst;
        far_off += worst > 128;
      }
    }
    const long pixels = static_cast<long>(picture->Width()) * picture->Height();
    EXPECT_LT(off / pixels, 8) << "the finer copy differs on average";
    EXPECT_LT(far_off * 100, pixels) << "whole pixels of the finer copy are far off";
  }
}

}  // namespace
