#pragma once
// The name of a reference object cut from a list row's caption.
#include <cstddef>
#include <string>

namespace circles {

// The n characters after the prefix when the caption begins with it; else the whole caption.
std::string KeepAfter(const std::string& caption, const std::string& prefix, std::size_t n);

}  // namespace circles
