#include "shell/media.h"

#include "platform/media_path.h"
#include "platform/picture.h"
#include "platform/sound.h"
#include "shell/state.h"

namespace shell {

std::shared_ptr<const platform::Surface> MediaPicture(const std::string& relative) {
  return platform::LoadPicture(platform::ResolvePath(MediaDir, relative));
}

void PlayClick() {
  platform::PlaySound(platform::ResolvePath(MediaDir, "Sound\\click.wav"));
}

void PlayEnter() {
  // Looked up once per media folder: the pointer enters a button at every other move.
  static std::string folder;
  static std::string path;
  if (path.empty() || folder != MediaDir) {
    folder = MediaDir;
    path = platform::ResolvePath(MediaDir, "Sound\\enter.wav");
  }
  platform::PlaySound(path);
}

}  // namespace shell
