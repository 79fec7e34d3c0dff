#pragma once
// The pupil's name as the results table and the results log can store it.
#include <cstddef>
#include <string>
#include <string_view>

namespace shell {

// Longest name kept: the width of the name column of the results log.
inline constexpr std::size_t kMaxPlayerNameLength = 35;

// Drops "|" (the results table's field separator) and control characters, shows a character that
// Windows-1250 cannot hold as "?", and keeps the first kMaxPlayerNameLength characters.
std::string SanitizePlayerName(std::string_view typed);

}  // namespace shell
