#pragma once
// The sounds are short effects; a WAV file that claims more is refused before it is decoded, so a
// damaged header cannot make the sound library allocate gigabytes.
#include <string>
#include <string_view>

namespace platform {

inline constexpr double kMaxSoundSeconds = 5.0;

// True when the bytes are a RIFF WAVE whose format and data chunks describe at most
// kMaxSoundSeconds of audio, the data lying within the file.
bool IsShortWav(std::string_view bytes);

// The same for a file; false when it cannot be read.
bool IsShortWavFile(const std::string& path);

}  // namespace platform
