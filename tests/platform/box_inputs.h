#pragma once
// What a pupil does to a box: letters typed one by one, a paste, keys.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/test_driver.h"

namespace platform {

// A typed letter, a pasted text or a key.
struct Input {
  enum class Kind { Letter, Paste, Key } kind;
  std::string text;
  int key = 0;
};

std::vector<Input> Letters(std::string_view text);
std::vector<Input> Keys(int key, int times = 1);
Input Pasted(std::string text);
std::vector<Input> Joined(std::initializer_list<std::vector<Input>> parts);

// Gives the input to the control with the keyboard.
void Play(TestDriver& driver, const Input& input);

// A number of that many digits, the same each time.
std::string Digits(std::size_t count);

}  // namespace platform
