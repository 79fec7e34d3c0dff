// Draws every picture and synthesizes every sound of the media manifest into a directory, and
// the program's icon for the desktop's menus into another. Each picture is drawn at twice its
// size as well, beside it as a PNG, for screens that show it larger.
// Usage: rysenka_mediagen MEDIA_DIR ICON_DIR
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "platform/image_file.h"
#include "platform/picture.h"
#include "tools/media_manifest/media_manifest.h"
#include "tools/mediagen/paint.h"
#include "tools/mediagen/pictures.h"

namespace {

std::filesystem::path OutputPath(const std::filesystem::path& root, std::string relative) {
  std::replace(relative.begin(), relative.end(), '\\', '/');
  return root / relative;
}

bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: rysenka_mediagen MEDIA_DIR ICON_DIR\n";
    return 2;
  }
  const std::filesystem::path root = argv[1];
  platform::SetShownScale(mediagen::kFinerScale);
  const mediagen::PictureSet pictures = mediagen::AllPictures();

  int failures = 0;
  for (const media::MediaFile& file : media::MediaManifest()) {
    const std::filesystem::path out = OutputPath(root, file.path);
    std::filesystem::create_directories(out.parent_path());
    bool written = false;
    if (file.IsSound()) {
      std::string wav = mediagen::SynthesizeSound(file.path);
      written = !wav.empty() && WriteFile(out, wav);
    } else if (auto painter = pictures.find(file.path); painter != pictures.end()) {
      platform::Surface picture = painter->second();
      if (picture.Width() != file.width || picture.Height() != file.height) {
        std::cerr << file.path << ": drawn " << picture.Width() << " x " << picture.Height()
                  << ", the control is " << file.width << " x " << file.height << "\n";
      } else {
        written = platform::SaveBmp(picture, out.string()) &&
                  platform::SavePng(picture.Shown(mediagen::kFinerScale),
                                    platform::FinerPicturePath(out.string()));
      }
    }
    if (!written) {
      std::cerr << "cannot make " << file.path << "\n";
      ++failures;
    }
  }
  if (!mediagen::WriteAppIcons(argv[2])) {
    std::cerr << "cannot make the program's icon\n";
    ++failures;
  }
  return failures == 0 ? 0 : 1;
}
