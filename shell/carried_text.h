#pragma once
// Task files and Errors.dat carry their text in every third character of a stored line; the
// characters between are filler.
#include <string>
#include <string_view>

namespace shell {

inline constexpr int kCarriedStride = 3;

// The carried text of one stored line (already converted to UTF-8): characters 3, 6, 9 ...
std::string CarriedText(std::string_view storedLine);

}  // namespace shell
