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
