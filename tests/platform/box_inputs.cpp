/*
 * Builds lists of Input records for tests: single UTF-8 letters, a key repeated, a paste, or
 * several lists joined in order. Play replays one record on a TestDriver by its kind, and Digits
 * gives a digit string that is the same on every run.
 */
#include "tests/platform/box_inputs.h"

#include <cstdint>

#include "utf8/utf8.h"

namespace platform {

std::vector<Input> Letters(std::string_view text) {
  std::vector<Input> inputs;
  // Each decoded letter is encoded again on its own, so a two-byte letter becomes one Letter
  // input, not one per byte.
  for (const int letter : utf8::DecodeUtf8(text)) {
    inputs.push_back({Input::Kind::Letter, utf8::EncodeUtf8(letter)});
  }
  return inputs;
}

std::vector<Input> Keys(int key, int times) {
  return std::vector<Input>(static_cast<std::size_t>(times), Input{Input::Kind::Key, "", key});
}

Input Pasted(std::string text) {
  return {Input::Kind::Paste, std::move(text)};
}

std::vector<Input> Joined(std::initializer_list<std::vector<Input>> parts) {
  std::vector<Input> inputs;
  for (const std::vector<Input>& part : parts) {
    inputs.insert(inputs.end(), part.begin(), part.end());
  }
  return inputs;
}

void Play(TestDriver& driver, const Input& input) {
  switch (input.kind) {
    case Input::Kind::Letter:
      driver.Type(input.text);
      break;
    case Input::Kind::Paste:
      driver.Paste(input.text);
      break;
    case Input::Kind::Key:
      driver.KeyDown(input.key);
      break;
  }
}

std::string Digits(std::size_t count) {
  std::string digits;
  // Unsigned 32-bit arithmetic wraps, so the steps from seed 7 repeat exactly; bits 16 and up,
  // taken modulo 10, give each digit, and a count of 0 gives an empty string.
  for (std::uint32_t n = 7; digits.size() < count; n = n * 1664525 + 1013904223) {
    digits += static_cast<char>('0' + (n >> 16) % 10);
  }
  return digits;
}

}  // namespace platform
