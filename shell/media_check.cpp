#include "shell/media_check.h"

#include "platform/image_file.h"
#include "platform/media_path.h"
#include "shell/state.h"
#include "tools/media_manifest/media_manifest.h"

namespace shell {
namespace {

// Up to this many pictures are named; of more, the first few and how many others, so that a
// whole folder does not fill the screen.
constexpr std::size_t kNamedPictures = 4;

// "a další 3", "a dalších 5": the others, in the form the number asks for.
std::string Others(std::size_t count) {
  return (count <= 4 ? " a další " : " a dalších ") + std::to_string(count);
}

}  // namespace

std::vector<std::string> UnreadablePictures() {
  std::vector<std::string> unreadable;
  for (const media::MediaFile& file : media::MediaManifest()) {
    if (file.IsSound()) continue;
    if (!platform::BmpReadable(platform::ResolvePath(MediaDir, file.path))) {
      unreadable.push_back(file.path);
    }
  }
  return unreadable;
}

std::string UnreadablePicturesMessage(const std::vector<std::string>& pictures) {
  std::string text = pictures.size() == 1 ? "Nelze načíst obrázek " : "Nelze načíst tyto obrázky: ";
  const std::size_t named =
      pictures.size() <= kNamedPictures ? pictures.size() : kNamedPictures - 1;
  for (std::size_t i = 0; i < named; ++i) text += (i > 0 ? ", " : "") + pictures[i];
  if (named < pictures.size()) text += Others(pictures.size() - named);
  return text + ". Nainstalujte aplikaci znovu.";
}

}  // namespace shell
