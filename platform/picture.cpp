#include "platform/picture.h"

#include <map>

#include "platform/image_file.h"

namespace platform {
namespace {
std::vector<std::string>& Missing() {
  static std::vector<std::string> missing;
  return missing;
}
}  // namespace

std::shared_ptr<const Surface> LoadPicture(const std::string& path) {
  static std::map<std::string, std::shared_ptr<const Surface>> cache;
  auto it = cache.find(path);
  if (it != cache.end()) return it->second;
  std::optional<Surface> loaded = LoadBmp(path);
  if (!loaded) Missing().push_back(path);
  auto picture = std::make_shared<const Surface>(loaded ? std::move(*loaded) : Surface());
  cache.emplace(path, picture);
  return picture;
}

const std::vector<std::string>& MissingPictures() {
  return Missing();
}

void PictureClip::SetPicture(std::shared_ptr<const Surface> strip, int cells) {
  cut_.clear();
  cells_ = cells;
  if (!strip || strip->Empty() || cells <= 0) return;
  const bool row = strip->Width() >= strip->Height();
  const int w = row ? strip->Width() / cells : strip->Width();
  const int h = row ? strip->Height() : strip->Height() / cells;
  for (int i = 0; i < cells; ++i) {
    auto cell = std::make_shared<Surface>(w, h);
    cell->BitBlt(0, 0, w, h, *strip, row ? i * w : 0, row ? 0 : i * h);
    cut_.push_back(std::move(cell));
  }
}

std::shared_ptr<const Surface> PictureClip::Cell(int i) const {
  if (i < 0 || i >= static_cast<int>(cut_.size())) return std::make_shared<const Surface>();
  return cut_[static_cast<std::size_t>(i)];
}

}  // namespace platform
