#pragma once
#include <string>

namespace platform {

// Plays a WAV file without waiting; a new sound replaces the one playing. Without an audio
// device, or with a missing or broken file, nothing is heard and nothing fails.
void PlaySound(const std::string& path);
// The last sound asked for (tests check which sound a handler played).
const std::string& LastSoundRequested();
int SoundsRequested();
// True while the sound library and an audio device are open (tests).
bool SoundOpen();
// Releases the audio device.
void CloseSound();

}  // namespace platform
