/*
 * Cleans a typed name into text that the results table and the results log can store. It works on
 * decoded code points rather than bytes, so a multi-byte letter counts once towards the length
 * limit and is never cut in half.
 */
#include "shell/player_name.h"

#include <algorithm>

#include "files/text_file.h"
#include "utf8/utf8.h"

namespace shell {

std::string WithoutLeadingBlanks(std::string_view name) {
  const std::vector<int> characters = utf8::DecodeUtf8(name);
  const auto first = std::find_if_not(characters.begin(), characters.end(), utf8::IsBlank);
  // A name that is empty or all blanks comes back as an empty string.
  return utf8::EncodeUtf8(std::vector<int>(first, characters.end()));
}

std::string SanitizePlayerName(std::string_view typed) {
  std::string name;
  std::size_t length = 0;
  for (int character : utf8::ComposeAccentedLetters(utf8::DecodeUtf8(typed))) {
    // The limit is checked before the next character is handled, so only kept characters count.
    // Dropped ones do not, and each "?" counts as one.
    if (length == kMaxPlayerNameLength) break;
    if (character == '|' || utf8::IsControlCharacter(character)) continue;
    // Blanks are leading until a kept character: one behind a dropped control is leading too.
    if (utf8::IsBlank(character)) {
      if (name.empty()) continue;
      character = ' ';
    }
    const std::string text = utf8::EncodeUtf8(character);
    name += files::FitsWindows1250(text) ? text : "?";
    ++length;
  }
  return name;
}

}  // namespace shell
