#include "platform/sound.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temp_dir.h"

namespace platform {
namespace {

TEST(Sound, MissingOrBrokenWavIsSilenceNotAnError) {
  test_support::TempDir dir;
  const std::string broken = (dir.Path() / "broken.wav").string();
  std::ofstream(broken) << "RIFF....WAVEnot really";
  const int before = SoundsRequested();
  for (const std::string& path : {(dir.Path() / "missing.wav").string(), broken, broken}) {
    PlaySound(path);
    EXPECT_EQ(LastSoundRequested(), path);
  }
  EXPECT_EQ(SoundsRequested(), before + 3);
  CloseSound();
}

}  // namespace
}  // namespace platform
