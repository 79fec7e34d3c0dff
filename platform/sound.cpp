#include "platform/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

#include "platform/wav_check.h"

namespace platform {
namespace {

struct Mixer {
  bool open = false;
  bool tried = false;
  std::map<std::string, Mix_Chunk*> chunks;
  std::string last;
  int requests = 0;

  bool Ensure() {
    if (tried) return open;
    tried = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    open = Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024) == 0;
    if (open) Mix_AllocateChannels(1);
    return open;
  }
  void Close() {
    if (open) {
      Mix_HaltChannel(-1);
      for (auto& [path, chunk] : chunks) {
        if (chunk) Mix_FreeChunk(chunk);
      }
      chunks.clear();
      Mix_CloseAudio();
    }
    if (tried) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open = false;
    tried = false;
  }
};

Mixer& TheMixer() {
  static Mixer mixer;
  return mixer;
}

}  // namespace

void PlaySound(const std::string& path) {
  Mixer& m = TheMixer();
  m.last = path;
  ++m.requests;
  if (!m.Ensure()) return;
  auto it = m.chunks.find(path);
  if (it == m.chunks.end()) {
    // A file that is no short effect is silence, as a missing one is.
    Mix_Chunk* chunk = IsShortWavFile(path) ? Mix_LoadWAV(path.c_str()) : nullptr;
    it = m.chunks.emplace(path, chunk).first;
  }
  if (it->second) Mix_PlayChannel(0, it->second, 0);
}

const std::string& LastSoundRequested() {
  return TheMixer().last;
}

int SoundsRequested() {
  return TheMixer().requests;
}

void CloseSound() {
  TheMixer().Close();
}

}  // namespace platform
