#pragma once
// Small UTF-8 helpers: texts are UTF-8 in the program, counted in characters where a user sees
// characters (text box limits, caret).
#include <string>
#include <string_view>
#include <vector>

namespace utf8 {

// Decodes the character at text[pos] and moves past it. A broken sequence (stray or missing
// continuation byte, overlong form, surrogate, beyond U+10FFFF) gives U+FFFD and skips one byte.
int DecodeUtf8At(std::string_view text, std::size_t& pos);
std::vector<int> DecodeUtf8(std::string_view text);
// True when every byte belongs to a well-formed character (U+FFFD written out counts as one).
bool IsUtf8(std::string_view text);
std::string EncodeUtf8(int code_point);
std::string EncodeUtf8(const std::vector<int>& code_points);
// Where the character before pos, and the one after the character at pos, start in a text of
// whole characters as EncodeUtf8 writes them: the steps of a caret, decoding nothing.
std::size_t PreviousCharacterStart(std::string_view text, std::size_t pos);
std::size_t NextCharacterStart(std::string_view text, std::size_t pos);

// True for a character that shows as blank space: the space, the no-break and the other Unicode
// spaces, and the zero-width ones.
bool IsBlank(int code_point);
// True for a control character (C0, DEL, C1): a key's code, not a letter of a text.
bool IsControlCharacter(int code_point);

// A letter followed by a combining accent becomes the one precomposed letter, as Unicode
// composition (NFC) makes it, for the accented letters of Windows-1250, the code page the data
// files are written in; other characters stay as they are.
std::vector<int> ComposeAccentedLetters(const std::vector<int>& code_points);

}  // namespace utf8
