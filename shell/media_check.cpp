#include "shell/media_check.h"

#include "platform/image_file.h"
#include "platform/media_path.h"
#include "shell/state.h"
#include "tools/media_manifest/media_manifest.h"

namespace shell {
namespace {

// Pictures named in the message; a whole folder would fill the screen.
constexpr std::size_t kNamedPictures = 4;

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
  for (std::size_t i = 0; i < pictures.size() && i < kNamedPictures; ++i) {
    text += (i > 0 ? ", " : "") + pictures[i];
  }
  if (pictures.size() > kNamedPictures) {
    text += " a dalších " + std::to_string(pictures.size() - kNamedPictures);
  }
  return text + ". Nainstalujte aplikaci znovu.";
}

}  // namespace shell
