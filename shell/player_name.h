#pragma once
// The pupil's name as the results table and the results log can store it.
#include <cstddef>
#include <string>
#include <string_view>

namespace shell {

// Longest name kept. The results log writes a name whole; the results screen fits or clips it.
inline constexpr std::size_t kMaxPlayerNameLength = 40;

// The name without its leading blanks, Unicode spaces counted as blanks.
std::string WithoutLeadingBlanks(std::string_view name);

// Drops leading blanks, "|" (the results table's field separator) and control characters, turns
// every other blank into a space, composes a letter and its combining accent into one character,
// shows a character that Windows-1250 cannot hold as "?", and keeps the first
// kMaxPlayerNameLength characters.
std::string SanitizePlayerName(std::string_view typed);

}  // namespace shell
