/*
 * Loads each picture path once into a cache kept for the program's life, records the paths that
 * failed, and cuts animation strips into cells.
 */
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

std::string FinerPicturePath(const std::string& path) {
  // With no slash, find_last_of gives npos and the +1 wraps to 0, so the name starts at the
  // beginning of the path.
  const std::size_t name = path.find_last_of('/') + 1;
  std::size_t dot = path.rfind('.');
  if (dot == std::string::npos || dot < name) dot = path.size();
  return path.substr(0, dot) + "@2x.png";
}

namespace {
std::map<std::string, std::shared_ptr<const Surface>>& Cache() {
  static std::map<std::string, std::shared_ptr<const Surface>> cache;
  return cache;
}
}  // namespace

std::shared_ptr<const Surface> LoadPicture(const std::string& path) {
  auto it = Cache().find(path);
  if (it != Cache().end()) return it->second;
  std::optional<Surface> loaded = LoadBmp(path);
  // Failures are cached as empty pictures too, so each missing path is recorded only once.
  if (!loaded) Missing().push_back(path);
  if (loaded) loaded->SetFinerFile(FinerPicturePath(path));
  // Kept in the cache for the program's life.
  auto picture = Surface::Loaded(loaded ? std::move(*loaded) : Surface());
  Cache().emplace(path, picture);
  return picture;
}

void ReleaseUnusedShownPictures() {
  for (const auto& [path, picture] : Cache()) {
    // A use count of 1 means that only the cache still holds the picture.
    if (picture.use_count() == 1) picture->ReleaseShown();
  }
}

const std::vector<std::string>& MissingPictures() {
  return Missing();
}

void PictureClip::SetPicture(std::shared_ptr<const Surface> strip, int cells) {
  cut_.clear();
  cells_ = cells;
  if (!strip || strip->Empty() || cells <= 0) return;
  // A strip at least as wide as it is tall is a row. Integer division sizes the cells, so leftover
  // pixels at the end are dropped.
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
  // Gives a fresh empty picture on each call; cells_ can be nonzero while cut_ is empty when the
  // strip was empty.
  if (i < 0 || i >= static_cast<int>(cut_.size())) return std::make_shared<const Surface>();
  return cut_[static_cast<std::size_t>(i)];
}

}  // namespace platform
