#include "shell/player_name.h"

#include <algorithm>

#include "platform/text_file.h"
#include "platform/utf8.h"

namespace shell {
namespace {

bool IsControl(int character) {
  return character < 0x20 || (character >= 0x7F && character <= 0x9F);
}

}  // namespace

std::string WithoutLeadingBlanks(std::string_view name) {
  const std::vector<int> characters = platform::DecodeUtf8(name);
  const auto first = std::find_if_not(characters.begin(), characters.end(), platform::IsBlank);
  return platform::EncodeUtf8(std::vector<int>(first, characters.end()));
}

std::string SanitizePlayerName(std::string_view typed) {
  std::string name;
  std::size_t length = 0;
  const std::string trimmed = WithoutLeadingBlanks(typed);
  for (int character : platform::ComposeAccentedLetters(platform::DecodeUtf8(trimmed))) {
    if (length == kMaxPlayerNameLength) break;
    if (character == '|' || IsControl(character)) continue;
    if (platform::IsBlank(character)) character = ' ';
    const std::string text = platform::EncodeUtf8(character);
    name += platform::FitsWindows1250(text) ? text : "?";
    ++length;
  }
  return name;
}

}  // namespace shell
