/*
 * Cuts a reference object's name out of a list row's caption.
 */
#include "circles/dialogue/captions.h"

namespace circles {

std::string KeepAfter(const std::string& caption, const std::string& prefix, std::size_t n) {
  if (caption.compare(0, prefix.size(), prefix) != 0) return caption;
  return caption.substr(prefix.size(), n);
}

}  // namespace circles
