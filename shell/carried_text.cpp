/*
 * Extracts the carried text of a stored line by decoding it character by character, keeping every
 * kCarriedStride-th character and encoding those again as UTF-8.
 */
#include "shell/carried_text.h"

#include <vector>

#include "platform/utf8.h"

namespace shell {

std::vector<int> CarriedCharacters(std::string_view storedLine, std::size_t most) {
  std::vector<int> carried;
  std::size_t pos = 0;
  // i counts decoded characters from 1, so a stride of 3 keeps characters 3, 6, 9; the loop also
  // stops once most characters are kept.
  for (int i = 1; pos < storedLine.size() && carried.size() < most; ++i) {
    const int c = platform::DecodeUtf8At(storedLine, pos);
    if (i % kCarriedStride == 0) carried.push_back(c);
  }
  return carried;
}

std::string CarriedText(std::string_view storedLine) {
  return platform::EncodeUtf8(CarriedCharacters(storedLine));
}

}  // namespace shell
