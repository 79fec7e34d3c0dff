// The program's icon for the desktop's menus: the logo of the banners on a transparent ground,
// in the sizes of the hicolor icon theme.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/image_file.h"
#include "tools/mediagen/pictures.h"
#include "tools/mediagen/style.h"

namespace mediagen {

namespace {

constexpr int kSizes[] = {32, 48, 64, 128, 256};

Surface LogoOn(Color ground, int size) {
  Surface s(size, size, ground);
  const double margin = size / 32.0;
  Logo(s, margin, margin, size - 2 * margin);
  return s;
}

// The logo drawn on black and on white gives each pixel's coverage and its own colour.
bool WriteIcon(int size, const std::filesystem::path& path) {
  const Surface onBlack = LogoOn(platform::kBlack, size);
  const Surface onWhite = LogoOn(platform::kWhite, size);
  Surface colours(size, size);
  std::vector<std::uint8_t> alpha;
  alpha.reserve(static_cast<std::size_t>(size * size));
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const Color b = onBlack.Point(x, y);
      const Color w = onWhite.Point(x, y);
      const int shown = 255 - (platform::RedOf(w) - platform::RedOf(b) + platform::GreenOf(w) -
                               platform::GreenOf(b) + platform::BlueOf(w) - platform::BlueOf(b)) /
                                  3;
      const int a = std::clamp(shown, 0, 255);
      alpha.push_back(static_cast<std::uint8_t>(a));
      auto unblend = [a](int channel) { return a == 0 ? 0 : std::min(255, channel * 255 / a); };
      colours.PSet(x, y,
                   platform::Rgb(unblend(platform::RedOf(b)), unblend(platform::GreenOf(b)),
                                 unblend(platform::BlueOf(b))));
    }
  }
  std::filesystem::create_directories(path.parent_path());
  return platform::SavePng(colours, alpha, path.string());
}

}  // namespace

bool WriteAppIcons(const std::filesystem::path& root) {
  bool written = true;
  for (const int size : kSizes) {
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    written = WriteIcon(size, root / "hicolor" / folder / "apps" / "rysenka.png") && written;
  }
  return written;
}

}  // namespace mediagen
