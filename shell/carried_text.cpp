#include "shell/carried_text.h"

#include <vector>

#include "platform/utf8.h"

namespace shell {

std::string CarriedText(std::string_view storedLine) {
  const std::vector<int> characters = platform::DecodeUtf8(storedLine);
  std::vector<int> carried;
  for (std::size_t i = kCarriedStride - 1; i < characters.size(); i += kCarriedStride) {
    carried.push_back(characters[i]);
  }
  return platform::EncodeUtf8(carried);
}

}  // namespace shell
