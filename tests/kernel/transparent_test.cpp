/*
 * Checks DrawTransparent, which copies the top-left width-by-height part of a sprite onto a
 * destination. Wherever the sprite's pixel equals the key colour exactly, the background's pixel
 * shows instead. It also checks MakeMask, which paints key pixels white and all others black.
 * DrawTransparent returns false and writes nothing when given a zero width. MakeMask returns false
 * when the mask is smaller than the requested size.
 */
#include <gtest/gtest.h>

#include "kernel/transparent.h"

namespace {

using platform::Color;
using platform::Rgb;
using platform::Surface;

constexpr Color kKey = platform::kMagenta;
const Color kBack = Rgb(0, 128, 0);

TEST(DrawTransparent, KeyPixelsShowTheBackgroundAndOthersTheSprite) {
  Surface sprite(4, 2, kKey);
  sprite.PSet(0, 0, platform::kBlack);
  sprite.PSet(1, 0, Rgb(254, 0, 255));  // one component off the key: opaque
  sprite.PSet(2, 0, platform::kWhite);
  const Surface background(4, 2, kBack);
  Surface destination(6, 3, platform::kRed);

  // The destination is 6 by 3 while the size passed is 4 by 2, so column 4 keeps its red.
  ASSERT_TRUE(kernel::DrawTransparent(sprite, 4, 2, kKey, background, destination));
  EXPECT_EQ(destination.Point(0, 0), platform::kBlack);
  EXPECT_EQ(destination.Point(1, 0), Rgb(254, 0, 255));
  EXPECT_EQ(destination.Point(2, 0), platform::kWhite);
  EXPECT_EQ(destination.Point(3, 0), kBack);
  EXPECT_EQ(destination.Point(3, 1), kBack);
  EXPECT_EQ(destination.Point(4, 0), platform::kRed) << "only width x height is written";
}

TEST(DrawTransparent, SolidAndFullyKeyedSprites) {
  const Surface solid(3, 3, platform::kBlack);
  const Surface keyed(3, 3, kKey);
  const Surface background(3, 3, kBack);
  Surface destination(3, 3);
  // A sprite with no key pixel copies whole, and an all-key sprite leaves exactly the background.
  ASSERT_TRUE(kernel::DrawTransparent(solid, 3, 3, kKey, background, destination));
  EXPECT_EQ(destination.Pixels(), solid.Pixels());
  ASSERT_TRUE(kernel::DrawTransparent(keyed, 3, 3, kKey, background, destination));
  EXPECT_EQ(destination.Pixels(), background.Pixels());
}

TEST(DrawTransparent, TheBackgroundMayBeTheDestination) {
  Surface sprite(2, 1, kKey);
  sprite.PSet(1, 0, platform::kBlack);
  Surface picture(2, 1, kBack);
  // With the background as destination, each key pixel is copied onto itself and only the opaque
  // pixel changes.
  ASSERT_TRUE(kernel::DrawTransparent(sprite, 2, 1, kKey, picture, picture));
  EXPECT_EQ(picture.Point(0, 0), kBack);
  EXPECT_EQ(picture.Point(1, 0), platform::kBlack);
}

TEST(DrawTransparent, AnEmptySizeComposesNothing) {
  const Surface sprite(2, 2, platform::kBlack);
  Surface destination(2, 2, kBack);
  EXPECT_FALSE(kernel::DrawTransparent(sprite, 0, 2, kKey, destination, destination));
  EXPECT_EQ(destination.Point(0, 0), kBack);
}

TEST(MakeMask, MarksKeyPixelsWhite) {
  Surface sprite(2, 1, kKey);
  // (255, 0, 254) is one component off the key, so it is opaque and marked black.
  sprite.PSet(1, 0, Rgb(255, 0, 254));
  Surface mask(3, 3, kBack);
  ASSERT_TRUE(kernel::MakeMask(sprite, 2, 1, mask, kKey));
  EXPECT_EQ(mask.Point(0, 0), platform::kWhite);
  EXPECT_EQ(mask.Point(1, 0), platform::kBlack);
  Surface small(1, 1);
  // A 1-by-1 mask cannot hold the 2-by-1 sprite, so the call is refused.
  EXPECT_FALSE(kernel::MakeMask(sprite, 2, 1, small, kKey));
}

}  // namespace
