/*
 * Reads and writes stored lines that carry their text in every kStride-th character. The reader
 * decodes UTF-8 characters in turn and keeps positions 3, 6, 9 and so on. The writer puts kStride
 * - 1 Filler characters before each carried byte.
 */
#include "datafile/stride.h"

#include <vector>

#include "utf8/utf8.h"

namespace datafile {

std::vector<int> CarriedCharacters(std::string_view storedLine, std::size_t most) {
  std::vector<int> carried;
  std::size_t pos = 0;
  // i counts characters from 1, so a seven-character line with kStride 3 yields its 3rd and 6th
  // characters. The loop stops once `most` characters are kept.
  for (int i = 1; pos < storedLine.size() && carried.size() < most; ++i) {
    const int c = utf8::DecodeUtf8At(storedLine, pos);
    if (i % kStride == 0) carried.push_back(c);
  }
  return carried;
}

std::string CarriedText(std::string_view storedLine) {
  return utf8::EncodeUtf8(CarriedCharacters(storedLine));
}

char Filler::Next() {
  static constexpr std::string_view kAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  // xorshift32: tiny, and the same sequence on every compiler and library.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // The constructor never stores a zero seed, and xorshift keeps a nonzero state nonzero. The
  // modulo picks one of the 62 letters and digits.
  return kAlphabet[state_ % kAlphabet.size()];
}

std::string StrideLine(std::string_view carried, Filler& filler) {
  std::string stored;
  // This is the exact final size: each carried byte takes kStride bytes.
  stored.reserve(carried.size() * kStride);
  for (char c : carried) {
    for (int i = 1; i < kStride; ++i) stored += filler.Next();
    stored += c;
  }
  return stored;
}

}  // namespace datafile
