#pragma once
// Task files and Errors.dat carry their text in every third character of a stored line; the
// characters between are filler. The program reads a stored line here, and the encoder writes one.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace datafile {

inline constexpr int kStride = 3;
// Every build writes the same filler, so shipped files only change when their text does.
inline constexpr std::uint32_t kFillerSeed = 20250305u;

// The carried text of one stored line (already converted to UTF-8): characters 3, 6, 9 ...
std::string CarriedText(std::string_view storedLine);
// The first `most` carried characters of a stored line, or all where it carries fewer.
std::vector<int> CarriedCharacters(std::string_view storedLine,
                                   std::size_t most = std::numeric_limits<std::size_t>::max());

// Printable letters and digits from a fixed seed: never CR, LF, NUL, Ctrl-Z or "#".
class Filler {
 public:
  explicit Filler(std::uint32_t seed = kFillerSeed) : state_(seed == 0 ? 1u : seed) {}
  char Next();

 private:
  std::uint32_t state_;
};

// One line of Windows-1250 bytes: each carried character after kStride - 1 filler characters.
std::string StrideLine(std::string_view carried, Filler& filler);

}  // namespace datafile
