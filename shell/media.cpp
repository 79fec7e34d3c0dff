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
  platform::PlaySound(platform::ResolvePath(MediaDir, "Sound\\enter.wav"));
}

}  // namespace shell
