#include "shell/player_name.h"

#include <algorithm>

#include "platform/text_file.h"
#include "platform/utf8.h"

namespace shell {

std::string WithoutLeadingBlanks(std::string_view name) {
  const std::vector<int> characters = platform::DecodeUtf8(name);
  const auto first = std::find_if_not(characters.begin(), characters.end(), platform::IsBlank);
  return platform::EncodeUtf8(std::vector<int>(first, characters.end()));
}

std::string SanitizePlayerName(std::string_view typed) {
  std::string name;
  std::size_t length = 0;
  for (int character : platform::ComposeAccentedLetters(platform::DecodeUtf8(typed))) {
    if (length == kMaxPlayerNameLength) break;
    if (character == '|' || platform::IsControlCharacter(character)) continue;
    // Blanks are leading until a kept character: one behind a dropped control is leading too.
    if (platform::IsBlank(character)) {
      if (name.empty()) continue;
      character = ' ';
    }
    const std::string text = platform::EncodeUtf8(character);
    name += platform::FitsWindows1250(text) ? text : "?";
    ++length;
  }
  return name;
}

}  // namespace shell
