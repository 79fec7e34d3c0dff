#include "platform/sound.h"

#include <cstdint>

#include <gtest/gtest.h>

#include <fstream>

#include "platform/wav_check.h"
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

std::string Le32(std::uint32_t value) {
  std::string bytes;
  for (int i = 0; i < 4; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
  return bytes;
}

// A mono 16-bit WAV at 22050 Hz whose data chunk claims claimedBytes and holds heldBytes.
std::string Wav(std::uint32_t claimedBytes, std::uint32_t heldBytes, std::uint32_t byteRate = 44100,
                const char* fmtId = "fmt ") {
  const std::string fmt = std::string("\x01\x00\x01\x00", 4) + Le32(22050) + Le32(byteRate) +
                          std::string("\x02\x00\x10\x00", 4);
  std::string body = "WAVE" + std::string(fmtId) + Le32(16) + fmt + "LIST" + Le32(3) + "abc" +
                     std::string(1, '\0') + "data" + Le32(claimedBytes) +
                     std::string(heldBytes, '\0');
  return "RIFF" + Le32(static_cast<std::uint32_t>(body.size())) + body;
}

// Before the sound library decodes a file, its header must describe a short effect.
TEST(Sound, OnlyAShortWaveIsDecoded) {
  const struct {
    const char* what;
    std::string bytes;
    bool plays;
  } cases[] = {
      {"half a second", Wav(22050, 22050), true},
      {"five seconds", Wav(5 * 44100, 5 * 44100), true},
      {"header claims 4 GiB", Wav(0xFFFFFFF0u, 1000), false},
      {"six seconds of audio", Wav(6 * 44100, 6 * 44100), false},
      {"no byte rate", Wav(100, 100, 0), false},
      {"no format chunk", Wav(100, 100, 44100, "junk"), false},
      {"not a WAVE", "RIFF" + Le32(4) + "AVI ", false},
      {"empty", "", false},
  };
  test_support::TempDir dir;
  for (const auto& c : cases) {
    EXPECT_EQ(IsShortWav(c.bytes), c.plays) << c.what;
    const std::string path = (dir.Path() / "sound.wav").string();
    std::ofstream(path, std::ios::binary) << c.bytes;
    EXPECT_EQ(IsShortWavFile(path), c.plays) << c.what;
  }
  EXPECT_FALSE(IsShortWavFile((dir.Path() / "missing.wav").string()));
}

// The sound library is loaded at the first sound; a real effect must reach an open device (the
// tests run on SDL's dummy audio driver).
TEST(Sound, AShortWaveOpensTheSoundLibraryAndPlays) {
  test_support::TempDir dir;
  const std::string path = (dir.Path() / "click.wav").string();
  std::ofstream(path, std::ios::binary) << Wav(2205, 2205);
  PlaySound(path);
  EXPECT_TRUE(SoundOpen());
  PlaySound(path);  // the second time from the loaded chunk
  EXPECT_TRUE(SoundOpen());
  CloseSound();
  EXPECT_FALSE(SoundOpen());
}

}  // namespace
}  // namespace platform
