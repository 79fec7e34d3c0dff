#include "shell/player_name.h"

#include "platform/text_file.h"
#include "platform/utf8.h"

namespace shell {
namespace {

bool IsControl(int character) {
  return character < 0x20 || (character >= 0x7F && character <= 0x9F);
}

}  // namespace

std::string SanitizePlayerName(std::string_view typed) {
  std::string name;
  std::size_t length = 0;
  for (const int character : platform::DecodeUtf8(typed)) {
    if (length == kMaxPlayerNameLength) break;
    if (character == '|' || IsControl(character)) continue;
    const std::string text = platform::EncodeUtf8(character);
    name += platform::FitsWindows1250(text) ? text : "?";
    ++length;
  }
  return name;
}

}  // namespace shell
