/*
 * Converts between UTF-8 bytes and code points: decoding never fails but turns each malformed,
 * overlong, surrogate or out-of-range sequence into U+FFFD, and encoding writes one to four bytes
 * chosen by the code point's range.
 */
#include "platform/utf8.h"

namespace platform {

// Reads one code point at pos and advances pos past it; pos must be below the text's size. On a
// bad lead byte only that byte is consumed, and on a bad or short continuation only the lead, so
// decoding resumes at the next byte.
int DecodeUtf8At(std::string_view text, std::size_t& pos) {
  constexpr int kReplacement = 0xFFFD;
  const auto lead = static_cast<unsigned char>(text[pos++]);
  if (lead < 0x80) return lead;
  int length = 0;
  int c = 0;
  int smallest = 0;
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
  if (pos + static_cast<std::size_t>(length) > text.size()) return kReplacement;
  for (int i = 0; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[pos + static_cast<std::size_t>(i)]);
    if ((next & 0xC0) != 0x80) return kReplacement;
    c = (c << 6) | (next & 0x3F);
  }
  // Rejects overlong forms, such as C0 80 decoding to 0 below the two-byte minimum 0x80, as well
  // as values past U+10FFFF and surrogates.
  if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kReplacement;
  pos += static_cast<std::size_t>(length);
  return c;
}

std::vector<int> DecodeUtf8(std::string_view text) {
  std::vector<int> out;
  for (std::size_t pos = 0; pos < text.size();) out.push_back(DecodeUtf8At(text, pos));
  return out;
}

std::string EncodeUtf8(int cp) {
  std::string out;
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

}  // namespace platform
