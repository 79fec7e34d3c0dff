#include "platform/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <unistd.h>

#include <cstdio>
#include <map>

#include "platform/wav_check.h"

namespace platform {
namespace {

// Sends stderr to /dev/null while it lives.
class QuietStderr {
 public:
  QuietStderr() : saved_(dup(STDERR_FILENO)) {
    std::fflush(stderr);
    if (std::FILE* null = std::fopen("/dev/null", "w")) {
      dup2(fileno(null), STDERR_FILENO);
      std::fclose(null);
    }
  }
  ~QuietStderr() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_;
};

struct Mixer {
  bool open = false;
  bool tried = false;
  std::map<std::string, Mix_Chunk*> chunks;
  std::string last;
  int requests = 0;

  bool Ensure() {
    if (tried) return open;
    tried = true;
    {
      // The sound libraries report every device they fail to open on stderr; a machine without
      // sound gets one line from us instead.
      QuietStderr quiet;
      open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
             Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024) == 0;
    }
    if (open) {
      Mix_AllocateChannels(1);
    } else {
      std::fprintf(stderr, "Rýsenka: no sound device (%s); playing without sound.\n",
                   SDL_GetError());
      SDL_QuitSubSystem(SDL_INIT_AUDIO);  // and its device-watching thread
    }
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
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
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
