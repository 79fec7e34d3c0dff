#pragma once
// Long pastes into value boxes: texts of 100,000 characters, their comparison told briefly, and
// a count of a box's change events that leaves its own handler running.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/text_box.h"

namespace test_support {

inline constexpr std::size_t kLongPaste = 100000;

// pattern repeated up to length bytes.
inline std::string Repeated(std::string_view pattern, std::size_t length = kLongPaste) {
  std::string text;
  text.reserve(length);
  while (text.size() < length) text.append(pattern.substr(0, length - text.size()));
  return text;
}

// The keys a pasted text types: its letters, and a carriage return as Enter; its other control
// characters (C0, DEL and the two-byte C1 codes) are dropped.
inline std::string KeysOfPastedText(std::string_view text) {
  std::string keys;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) {
      ++i;
    } else if (byte == '\r' || (byte >= 0x20 && byte != 0x7F)) {
      keys += text[i];
    }
  }
  return keys;
}

// Equal texts, or where they part, without printing them whole.
inline ::testing::AssertionResult SameText(const std::string& text, const std::string& expected) {
  if (text == expected) return ::testing::AssertionSuccess();
  const auto parted = std::mismatch(text.begin(), text.end(), expected.begin(), expected.end());
  const auto at = static_cast<std::size_t>(parted.first - text.begin());
  return ::testing::AssertionFailure()
         << "the text of " << text.size() << " bytes parts from the expected one of "
         << expected.size() << " at byte " << at << ": \"" << text.substr(at, 20) << "\" for \""
         << expected.substr(at, 20) << "\"";
}

class ChangeCount {
 public:
  explicit ChangeCount(platform::TextBox& box) {
    box.OnChange = [count = count_, own = box.OnChange] {
      ++*count;
      if (own) own();
    };
  }
  int operator()() const { return *count_; }

 private:
  std::shared_ptr<int> count_ = std::make_shared<int>(0);
};

}  // namespace test_support
