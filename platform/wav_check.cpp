/*
 * Reads a WAV file of bounded size and walks its RIFF chunks, taking the byte rate from the format
 * chunk and the length from the data chunk, to refuse audio longer than the limit.
 */
#include "platform/wav_check.h"

#include <cstdint>
#include <fstream>
#include <optional>

namespace platform {
namespace {

// More than any short effect needs: 5 s of 48 kHz 16-bit stereo is under 1 MB.
constexpr std::streamoff kMaxFileSize = 2 << 20;

std::uint32_t U32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  }
  return value;
}

}  // namespace

bool IsShortWav(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
    return false;
  }
  std::optional<std::uint32_t> byteRate;
  std::optional<std::uint64_t> dataSize;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string_view id = bytes.substr(at, 4);
    const std::uint64_t size = U32(bytes, at + 4);
    const std::size_t body = at + 8;
    if (id == "fmt " && size >= 16 && body + 16 <= bytes.size()) byteRate = U32(bytes, body + 8);
    if (id == "data") {
      dataSize = size;
      if (body + size > bytes.size()) return false;
    }
    // Chunks are padded to even sizes; a size past the file's end pushes at beyond the bytes and
    // ends the walk.
    at = body + static_cast<std::size_t>(std::min<std::uint64_t>(size + size % 2, bytes.size()));
  }
  // Duration is data bytes over bytes per second: 960000 data bytes at 192000 per second is
  // exactly 5 s and passes.
  return byteRate && *byteRate > 0 && dataSize &&
         static_cast<double>(*dataSize) / *byteRate <= kMaxSoundSeconds;
}

bool IsShortWavFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) return false;
  const std::streamoff size = file.tellg();
  // Opened at the end, tellg gives the file's size; files over 2 MiB are refused unread.
  if (size < 0 || size > kMaxFileSize) return false;
  std::string bytes(static_cast<std::size_t>(size), '\0');
  file.seekg(0);
  return file.read(bytes.data(), size) && IsShortWav(bytes);
}

}  // namespace platform
