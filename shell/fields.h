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

}  // namespace shell
