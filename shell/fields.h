#pragma once
// Data-file lines made of fields with a separator between them.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace shell {

// The first N fields of line, split at separator; fields the line lacks are empty and fields
// past the Nth are dropped.
template <std::size_t N>
std::array<std::string, N> SplitFields(std::string_view line, char separator) {
  std::array<std::string, N> fields;
  std::size_t field = 0;
  for (const char c : line) {
    if (c == separator) {
      ++field;
    } else if (field < N) {
      fields[field] += c;
    }
  }
  return fields;
}

// True when the text, blanks around it aside, is a decimal number: an optional sign, digits and
// an optional fraction ("30", " 2.5", "-1"); false for an empty text, "5a" or "1e3".
inline bool IsDecimalNumber(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return false;
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  if (text.front() == '+' || text.front() == '-') text.remove_prefix(1);
  std::size_t digits = 0;
  bool point = false;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      ++digits;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digits > 0;
}

}  // namespace shell
