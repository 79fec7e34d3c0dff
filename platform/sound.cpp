/*
 * Plays short WAV effects through SDL_mixer, which is loaded only when the first sound is asked
 * for. TheMixer holds the one shared Mixer. PlaySound records the request, has Ensure open the
 * library and device at most once per open cycle, and loads each path once into a cache. Close
 * frees everything and clears tried, so the next PlaySound tries again.
 */
#include "platform/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <type_traits>

#include "platform/wav_check.h"

namespace platform {
namespace {

// Sends stderr to /dev/null while it lives.
class QuietStderr {
 public:
  // The original stderr is duplicated first so the destructor can put it back.
  QuietStderr() : saved_(dup(STDERR_FILENO)) {
    // Pending output is flushed so it reaches the real stderr before the redirect.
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

// SDL_mixer and its decoders (fourteen libraries) are loaded at the first sound instead of with
// the program, so the start does not wait for them.
struct MixerLibrary {
  void* handle = nullptr;
  decltype(&Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
  decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
  decltype(&Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&Mix_CloseAudio) CloseAudio = nullptr;

  bool Load() {
    handle = SDL_LoadObject("libSDL2_mixer-2.0.so.0");
    if (!handle) return false;
    bool found = true;
    // Each symbol is cast to its pointer's type, and any missing symbol marks the whole load as
    // failed.
    auto bind = [&](auto& call, const char* name) {
      call =
          reinterpret_cast<std::remove_reference_t<decltype(call)>>(SDL_LoadFunction(handle, name));
      found = found && call != nullptr;
    };
    bind(OpenAudio, "Mix_OpenAudio");
    bind(AllocateChannels, "Mix_AllocateChannels");
    bind(LoadWAV_RW, "Mix_LoadWAV_RW");
    bind(PlayChannelTimed, "Mix_PlayChannelTimed");
    bind(HaltChannel, "Mix_HaltChannel");
    bind(FreeChunk, "Mix_FreeChunk");
    bind(CloseAudio, "Mix_CloseAudio");
    if (!found) {
      SDL_UnloadObject(handle);
      handle = nullptr;
    }
    return found;
  }
};

struct Mixer {
  MixerLibrary mix;
  bool open = false;
  bool tried = false;
  std::map<std::string, Mix_Chunk*> chunks;
  std::string last;
  int requests = 0;

  bool Ensure() {
    if (tried) return open;
    tried = true;
    // A library still loaded from an earlier cycle is reused rather than loaded again.
    if (!mix.handle && !mix.Load()) {
      std::fprintf(stderr, "Rýsenka: no sound library (%s); playing without sound.\n",
                   SDL_GetError());
      return false;
    }
    {
      // The sound libraries report every device they fail to open on stderr; a machine without
      // sound gets one line from us instead.
      QuietStderr quiet;
      open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
             mix.OpenAudio(22050, AUDIO_S16SYS, 1, 1024) == 0;
    }
    if (open) {
      // With a single channel, every effect plays on channel 0, and a new one replaces the one
      // playing.
      mix.AllocateChannels(1);
    } else {
      std::fprintf(stderr, "Rýsenka: no sound device (%s); playing without sound.\n",
                   SDL_GetError());
      SDL_QuitSubSystem(SDL_INIT_AUDIO);  // and its device-watching thread
    }
    return open;
  }
  Mix_Chunk* Load(const std::string& path) {
    // The second argument, 1, hands the file stream to the mixer, which closes it.
    return mix.LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
  }
  void Play(Mix_Chunk* chunk) { mix.PlayChannelTimed(0, chunk, 0, -1); }
  void Close() {
    if (open) {
      mix.HaltChannel(-1);
      for (auto& [path, chunk] : chunks) {
        if (chunk) mix.FreeChunk(chunk);
      }
      chunks.clear();
      mix.CloseAudio();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    open = false;
    // Clearing tried lets a later PlaySound open the device again.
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
  // The path and the count are recorded before Ensure, so they change even without a sound device.
  m.last = path;
  ++m.requests;
  if (!m.Ensure()) return;
  auto it = m.chunks.find(path);
  if (it == m.chunks.end()) {
    // A file that is no short effect is silence, as a missing one is.
    Mix_Chunk* chunk = IsShortWavFile(path) ? m.Load(path) : nullptr;
    // A rejected or failed file is cached as nullptr, so it is not checked or loaded again.
    it = m.chunks.emplace(path, chunk).first;
  }
  if (it->second) m.Play(it->second);
}

const std::string& LastSoundRequested() {
  return TheMixer().last;
}

int SoundsRequested() {
  return TheMixer().requests;
}

bool SoundOpen() {
  return TheMixer().open;
}

void CloseSound() {
  TheMixer().Close();
}

}  // namespace platform
