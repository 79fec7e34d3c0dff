#include "shell/media.h"

#include <unordered_map>

#include "platform/media_path.h"
#include "platform/picture.h"
#include "platform/sound.h"
#include "shell/state.h"

namespace shell {

namespace {

// The file of the media folder a classic relative path names, looked up on the disk once per
// media folder: the screens ask for the same pictures at every step and for the same sound at
// every other move of the pointer.
const std::string& MediaPath(const std::string& relative) {
  static std::string folder;
  static std::unordered_map<std::string, std::string> found;
  if (folder != MediaDir) {
    folder = MediaDir;
    found.clear();
  }
  auto it = found.find(relative);
  if (it == found.end()) {
    it = found.emplace(relative, platform::ResolvePath(MediaDir, relative)).first;
  }
  return it->second;
}

}  // namespace

std::shared_ptr<const platform::Surface> MediaPicture(const std::string& relative) {
  return platform::LoadPicture(MediaPath(relative));
}

void PlayClick() {
  platform::PlaySound(MediaPath("Sound\\click.wav"));
}

void PlayEnter() {
  platform::PlaySound(MediaPath("Sound\\enter.wav"));
}

}  // namespace shell
