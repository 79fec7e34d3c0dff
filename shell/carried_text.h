#pragma once
// Task files and Errors.dat carry their text in every third character of a stored line; the
// characters between are filler.
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

inline constexpr int kCarriedStride = 3;

// The carried text of one stored line (already converted to UTF-8): characters 3, 6, 9 ...
std::string CarriedText(std::string_view storedLine);
// The first `most` carried characters of a stored line, or all where it carries fewer.
std::vector<int> CarriedCharacters(std::string_view storedLine,
                                   std::size_t most = std::numeric_limits<std::size_t>::max());

}  // namespace shell
