// A paste is one edit: the box ends as typing the pasted keys one by one would leave it (its
// filters, length limit and caret), with one change event, however long the paste.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/application.h"
#include "platform/input_event.h"
#include "platform/test_driver.h"
#include "platform/text_box.h"
#include "tests/support/long_paste.h"

namespace platform {
namespace {

using test_support::ChangeCount;
using test_support::Repeated;
using test_support::SameText;

// The rules a box can have: a length limit, a key filter, a rule on the text so far, lines,
// or no typing at all.
using BoxRule = std::function<void(TextBox&)>;

void NoRule(TextBox&) {}

void FiveAtMost(TextBox& box) {
  box.MaxLength = 5;
}

// 'x' cancelled and 'y' replaced, as the key-press event may do.
void KeyFilter(TextBox& box) {
  box.OnKeyPress = [](int& c) {
    if (c == 'x') c = 0;
    if (c == 'y') c = '7';
  };
}

// No two blanks side by side: the rule looks at the characters beside the caret.
void SingleBlanks(TextBox& box) {
  box.Accepts = [](int c, std::string_view before, std::string_view after) {
    return c != ' ' ||
           ((before.empty() || before.back() != ' ') && (after.empty() || after.front() != ' '));
  };
}

void Lines(TextBox& box) {
  box.MultiLine = true;
}

void LockedBox(TextBox& box) {
  box.Locked = true;
}

class TwoBoxes : public Form {
 public:
  TextBox* typed = nullptr;
  TextBox* pasted = nullptr;

 protected:
  void FormLoad() override {
    typed = &Add<TextBox>("Typed");
    typed->Move(10, 10, 200, 20);
    pasted = &Add<TextBox>("Pasted");
    pasted->Move(10, 40, 200, 20);
  }
};

struct Case {
  const char* what;
  BoxRule rule;
  const char* start;
  int lefts;  // the caret's steps back from the end before the keys
  std::string keys;
  const char* text;  // what the keys leave
};

const Case kCases[] = {
    {"Czech letters", NoRule, "", 0, "Příliš žluťoučký kůň", "Příliš žluťoučký kůň"},
    {"into the middle, up to the limit", FiveAtMost, "ab", 1, "12345", "a123b"},
    {"the limit already reached", FiveAtMost, "abcde", 2, "xyz", "abcde"},
    {"keys cancelled and replaced", KeyFilter, "", 0, "1x2y9xy", "12797"},
    {"a rule on the text so far, beside the caret", SingleBlanks, "a b", 2, "  c  d  ", "acd b"},
    {"control keys and broken bytes", NoRule, "", 0,
     "a\tb\x1b"
     "c\n\xff\xc3",
     "abc\uFFFD\uFFFD"},
    {"returns in a box of lines", Lines, "a", 0, "b\rc\nd\r", "ab\ncd\n"},
    {"a locked box", LockedBox, "fixed", 0, "abc", "fixed"},
    {"nothing accepted", KeyFilter, "12", 0, "xxx", "12"},
};

void Prepare(TestDriver& driver, TextBox& box, const Case& c) {
  c.rule(box);
  box.SetText(c.start);
  box.SetFocus();
  for (int i = 0; i < c.lefts; ++i) driver.KeyDown(kKeyLeft);
}

TEST(BoxPaste, LeavesWhatTypingTheKeysLeavesWithOneChange) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    TestDriver driver;
    TwoBoxes& form = App().FormOf<TwoBoxes>();
    form.Show();
    Prepare(driver, *form.typed, c);
    driver.Type(c.keys);
    Prepare(driver, *form.pasted, c);
    const std::string before = form.pasted->Text();
    const ChangeCount changes(*form.pasted);
    driver.Paste(c.keys);
    EXPECT_EQ(form.typed->Text(), c.text);
    EXPECT_EQ(form.pasted->Text(), c.text);
    EXPECT_EQ(changes(), form.pasted->Text() == before ? 0 : 1);
    // The caret stands where typing left it: the next key lands at the same place.
    driver.Type("#");
    form.typed->SetFocus();
    driver.Type("#");
    EXPECT_EQ(form.pasted->Text(), form.typed->Text());
  }
}

// A pasted text is letters, not keys: its Backspace, DEL and C1 codes are dropped, not obeyed,
// where typing Backspace takes letters back.
TEST(BoxPaste, ItsControlCharactersAreDroppedNotObeyed) {
  const struct {
    const char* what;
    const char* start;
    int lefts;
    std::string text;
    const char* pasted;
    const char* typed;
  } cases[] = {
      {"a backspace after a letter", "a b", 2, "\bX", "aX b", "X b"},
      {"backspaces", "abč", 1, "\b\bX\b\b\bY", "abXYč", "Yč"},
      {"DEL and C1 codes", "", 0,
       "\x7f Jan\xc2\x85"
       "a\xc2\x9f",
       " Jana", " Jana"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestDriver driver;
    TwoBoxes& form = App().FormOf<TwoBoxes>();
    form.Show();
    const Case setup{c.what, NoRule, c.start, c.lefts, c.text, ""};
    Prepare(driver, *form.pasted, setup);
    driver.Paste(c.text);
    EXPECT_EQ(form.pasted->Text(), c.pasted);
    Prepare(driver, *form.typed, setup);
    driver.Type(c.text);
    EXPECT_EQ(form.typed->Text(), c.typed);
  }
}

// 100,000 characters through a key filter and a rule on the text so far: one change, and the
// filtered text.
TEST(BoxPaste, AHundredThousandCharactersAreOneEdit) {
  const std::string mix = Repeated("ab  1x y\xc5\xa1");  // š is two bytes
  std::string filtered;
  for (char c : mix) {
    if (c == 'x' || (c == ' ' && !filtered.empty() && filtered.back() == ' ')) continue;
    filtered += c == 'y' ? '7' : c;
  }
  const struct {
    const char* what;
    std::string keys;
    std::string text;
  } cases[] = {
      {"digits", Repeated("0123456789"), Repeated("0123456789")},
      {"letters", Repeated("xyz"), Repeated("7z", 2 * (test_support::kLongPaste / 3))},
      {"a mix", mix, filtered},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestDriver driver;
    TwoBoxes& form = App().FormOf<TwoBoxes>();
    form.Show();
    TextBox& box = *form.pasted;
    KeyFilter(box);
    SingleBlanks(box);
    box.SetFocus();
    const ChangeCount changes(box);
    driver.Paste(c.keys);
    EXPECT_EQ(changes(), 1);
    EXPECT_TRUE(SameText(box.Text(), c.text));
  }
}

}  // namespace
}  // namespace platform
