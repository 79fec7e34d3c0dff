/*
 * Turns a readout caption into its number. It drops the degree sign, blanks, 'c' and 'm', then
 * reads the rest with platform::Val, so "26 cm" gives 26.
 */
#include "workspace/readout.h"

#include "platform/numeric.h"

namespace workspace {

double ReadoutValue(const std::string& caption) {
  std::string kept;
  std::size_t i = 0;
  while (i < caption.size()) {
    if (caption.compare(i, 2, "°") == 0) {
      i += 2;
      continue;
    }
    const char ch = caption[i++];
    if (ch != ' ' && ch != 'c' && ch != 'm') kept.push_back(ch);
  }
  return platform::Val(kept);
}

}  // namespace workspace
