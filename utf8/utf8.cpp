/*
 * Converts between UTF-8 bytes and code points held as ints, and moves a caret by whole characters
 * without decoding. DecodeUtf8At is the single decoder: DecodeUtf8 and IsUtf8 walk a text by
 * calling it until the end, so both share its rule that a broken sequence gives U+FFFD and
 * advances one byte. EncodeUtf8 writes one to four bytes per code point. ComposeAccentedLetters
 * works on decoded code points, replacing a letter and a following combining accent with a
 * precomposed one from a fixed table.
 */
#include "utf8/utf8.h"

#include <algorithm>
#include <iterator>

namespace utf8 {

// Requires pos < text.size(); every caller here loops only while that holds.
int DecodeUtf8At(std::string_view text, std::size_t& pos) {
  constexpr int kReplacement = 0xFFFD;
  // pos moves past the lead byte before any check, so each failure below leaves it one byte
  // further on.
  const auto lead = static_cast<unsigned char>(text[pos++]);
  if (lead < 0x80) return lead;
  int length = 0;
  int c = 0;
  int smallest = 0;
  // The lead's high bits give the count of continuation bytes; for example, lead 0xC3 gives length
  // 1, c = 3 and smallest 0x80. A continuation byte or a lead above 0xF7 falls to the else branch.
  if ((lead & 0xE0) == 0xC0) {
    length = 1;
    c = lead & 0x1F;
    smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 2;
    c = lead & 0x0F;
    smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 3;
    c = lead & 0x07;
    smallest = 0x10000;
  } else {
    return kReplacement;
  }
  // A sequence cut off by the end of the text counts as broken.
  if (pos + static_cast<std::size_t>(length) > text.size()) return kReplacement;
  for (int i = 0; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[pos + static_cast<std::size_t>(i)]);
    if ((next & 0xC0) != 0x80) return kReplacement;
    // Each continuation adds six bits: 0xC3 then 0xA9 gives (3 << 6) | 0x29 = 0xE9.
    c = (c << 6) | (next & 0x3F);
  }
  // smallest rejects overlong forms; for example, 0xC1 0x81 builds 0x41, which is below 0x80.
  if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kReplacement;
  // The continuation bytes are skipped only on success.
  pos += static_cast<std::size_t>(length);
  return c;
}

bool IsUtf8(std::string_view text) {
  constexpr int kReplacement = 0xFFFD;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t at = pos;
    // A broken sequence and a written-out replacement character both decode to kReplacement, so
    // the bytes at the start are checked to tell the two apart.
    if (DecodeUtf8At(text, pos) == kReplacement && text.substr(at, 3) != "\xEF\xBF\xBD") {
      return false;
    }
  }
  return true;
}

std::vector<int> DecodeUtf8(std::string_view text) {
  std::vector<int> out;
  // Each character or broken byte gives one int, so the result never has more entries than the
  // text has bytes.
  for (std::size_t pos = 0; pos < text.size();) out.push_back(DecodeUtf8At(text, pos));
  return out;
}

std::string EncodeUtf8(int cp) {
  std::string out;
  // The thresholds pick the shortest form; for example, 0xE9 becomes 0xC3 (0xC0 | 3) and 0xA9
  // (0x80 | 0x29).
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    // Every value from 0x10000 up takes four bytes; this function checks no upper bound.
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

std::string EncodeUtf8(const std::vector<int>& code_points) {
  std::string out;
  for (int cp : code_points) out += EncodeUtf8(cp);
  return out;
}

namespace {
bool IsContinuation(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}
}  // namespace

std::size_t PreviousCharacterStart(std::string_view text, std::size_t pos) {
  if (pos == 0) return 0;
  // Steps back at least one byte, then over continuation bytes. In the bytes 61 C3 A9, pos 3 goes
  // to 2 and then stops at 1, on C3.
  do --pos;
  while (pos > 0 && IsContinuation(text[pos]));
  return pos;
}

std::size_t NextCharacterStart(std::string_view text, std::size_t pos) {
  // A pos at or past the end gives text.size().
  if (pos >= text.size()) return text.size();
  do ++pos;
  while (pos < text.size() && IsContinuation(text[pos]));
  return pos;
}

bool IsBlank(int code_point) {
  return code_point == ' ' || code_point == 0xA0 || code_point == 0x1680 ||
         (code_point >= 0x2000 && code_point <= 0x200B) || code_point == 0x202F ||
         code_point == 0x205F || code_point == 0x3000 || code_point == 0xFEFF;
}

bool IsControlCharacter(int code_point) {
  // Negative values also count, since they are below 0x20.
  return code_point < 0x20 || (code_point >= 0x7F && code_point <= 0x9F);
}

std::vector<int> ComposeAccentedLetters(const std::vector<int>& code_points) {
  struct Composition {
    int Letter, Accent, Composed;
  };
  // Generated from the canonical decompositions of the Windows-1250 letters.
  static constexpr Composition kCompositions[] = {
      {0x0041, 0x0301, 0x00C1}, {0x0041, 0x0302, 0x00C2}, {0x0041, 0x0306, 0x0102},
      {0x0041, 0x0308, 0x00C4}, {0x0041, 0x0328, 0x0104}, {0x0043, 0x0301, 0x0106},
      {0x0043, 0x030C, 0x010C}, {0x0043, 0x0327, 0x00C7}, {0x0044, 0x030C, 0x010E},
      {0x0045, 0x0301, 0x00C9}, {0x0045, 0x0308, 0x00CB}, {0x0045, 0x030C, 0x011A},
      {0x0045, 0x0328, 0x0118}, {0x0049, 0x0301, 0x00CD}, {0x0049, 0x0302, 0x00CE},
      {0x004C, 0x0301, 0x0139}, {0x004C, 0x030C, 0x013D}, {0x004E, 0x0301, 0x0143},
      {0x004E, 0x030C, 0x0147}, {0x004F, 0x0301, 0x00D3}, {0x004F, 0x0302, 0x00D4},
      {0x004F, 0x0308, 0x00D6}, {0x004F, 0x030B, 0x0150}, {0x0052, 0x0301, 0x0154},
      {0x0052, 0x030C, 0x0158}, {0x0053, 0x0301, 0x015A}, {0x0053, 0x030C, 0x0160},
      {0x0053, 0x0327, 0x015E}, {0x0054, 0x030C, 0x0164}, {0x0054, 0x0327, 0x0162},
      {0x0055, 0x0301, 0x00DA}, {0x0055, 0x0308, 0x00DC}, {0x0055, 0x030A, 0x016E},
      {0x0055, 0x030B, 0x0170}, {0x0059, 0x0301, 0x00DD}, {0x005A, 0x0301, 0x0179},
      {0x005A, 0x0307, 0x017B}, {0x005A, 0x030C, 0x017D}, {0x0061, 0x0301, 0x00E1},
      {0x0061, 0x0302, 0x00E2}, {0x0061, 0x0306, 0x0103}, {0x0061, 0x0308, 0x00E4},
      {0x0061, 0x0328, 0x0105}, {0x0063, 0x0301, 0x0107}, {0x0063, 0x030C, 0x010D},
      {0x0063, 0x0327, 0x00E7}, {0x0064, 0x030C, 0x010F}, {0x0065, 0x0301, 0x00E9},
      {0x0065, 0x0308, 0x00EB}, {0x0065, 0x030C, 0x011B}, {0x0065, 0x0328, 0x0119},
      {0x0069, 0x0301, 0x00ED}, {0x0069, 0x0302, 0x00EE}, {0x006C, 0x0301, 0x013A},
      {0x006C, 0x030C, 0x013E}, {0x006E, 0x0301, 0x0144}, {0x006E, 0x030C, 0x0148},
      {0x006F, 0x0301, 0x00F3}, {0x006F, 0x0302, 0x00F4}, {0x006F, 0x0308, 0x00F6},
      {0x006F, 0x030B, 0x0151}, {0x0072, 0x0301, 0x0155}, {0x0072, 0x030C, 0x0159},
      {0x0073, 0x0301, 0x015B}, {0x0073, 0x030C, 0x0161}, {0x0073, 0x0327, 0x015F},
      {0x0074, 0x030C, 0x0165}, {0x0074, 0x0327, 0x0163}, {0x0075, 0x0301, 0x00FA},
      {0x0075, 0x0308, 0x00FC}, {0x0075, 0x030A, 0x016F}, {0x0075, 0x030B, 0x0171},
      {0x0079, 0x0301, 0x00FD}, {0x007A, 0x0301, 0x017A}, {0x007A, 0x0307, 0x017C},
      {0x007A, 0x030C, 0x017E}};
  // Each incoming accent is matched against the last output code point with a linear search of the
  // table. Every Letter in the table is below 0x80, so a second accent after a composed letter
  // stays as its own code point.
  std::vector<int> composed;
  for (const int c : code_points) {
    if (!composed.empty()) {
      const auto found = std::find_if(
          std::begin(kCompositions), std::end(kCompositions),
          [&](const Composition& k) { return k.Letter == composed.back() && k.Accent == c; });
      if (found != std::end(kCompositions)) {
        composed.back() = found->Composed;
        continue;
      }
    }
    composed.push_back(c);
  }
  return composed;
}

}  // namespace utf8
