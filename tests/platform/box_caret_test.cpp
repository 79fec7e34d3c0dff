// After any key or paste, at the scales of schools' screens, a single-line box shows its whole
// caret with the letter before it: the setup screen's name box and a value box alike, at the
// end of a text wider than the box, after Backspaces there, after a blank, and along random
// keys. A caret wider than a pixel leaves the letter after it whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/input_event.h"
#include "platform/test_driver.h"
#include "platform/text_box.h"
#include "platform/utf8.h"
#include "tests/platform/screen_sizes.h"
#include "tests/platform/seen_box.h"

namespace platform {
namespace {

// 640 x 480, 800 x 600, 1024 x 768, 1280 x 800, 1920 x 1080 and 2560 x 1440: the scales 1, 1.25,
// 1.6, 1.667, 2 and 3.
std::vector<double> SchoolScales() {
  std::vector<double> scales;
  for (const auto [width, height] :
       {ScreenSize{640, 480}, ScreenSize{800, 600}, ScreenSize{1024, 768}, ScreenSize{1280, 800},
        ScreenSize{1920, 1080}, ScreenSize{2560, 1440}}) {
    scales.push_back(ScaleOf(width, height));
  }
  return scales;
}

// A box as a screen has it: the setup screen's name box, or a value box of an exercise screen,
// which centres a value that fits and takes any number of digits.
struct BoxKind {
  const char* what;
  Rect place;
  Font font;
  Alignment align;
};
const BoxKind kNameBox{"the name box", {406, 413, 195, 20}, {"MS Sans Serif", 12}, Alignment::Left};
const BoxKind kValueBox{"a value box", {127, 120, 28, 19}, {}, Alignment::Center};

class KindForm : public Form {
 public:
  TextBox* box = nullptr;
  TextBox* other = nullptr;  // takes the keyboard, so that the box is drawn without its caret

  void Set(const BoxKind& kind) {
    box->Move(kind.place.x, kind.place.y, kind.place.w, kind.place.h);
    box->TextFont = kind.font;
    box->Align = kind.align;
    box->SetFocus();
  }

 protected:
  void FormLoad() override {
    box = &Add<TextBox>("Box");
    other = &Add<TextBox>("Other");
    other->Move(20, 20, 100, 20);
  }
};

// A typed letter, a pasted text or a key.
struct Input {
  enum class Kind { Letter, Paste, Key } kind;
  std::string text;
  int key = 0;
};

std::vector<Input> Letters(std::string_view text) {
  std::vector<Input> inputs;
  for (const int letter : DecodeUtf8(text)) {
    inputs.push_back({Input::Kind::Letter, EncodeUtf8(letter)});
  }
  return inputs;
}

std::vector<Input> Keys(int key, int times = 1) {
  return std::vector<Input>(static_cast<std::size_t>(times), Input{Input::Kind::Key, "", key});
}

Input Pasted(std::string text) {
  return {Input::Kind::Paste, std::move(text)};
}

// The box's letters and where its caret stands among them, as the inputs leave them.
struct Typing {
  std::vector<int> text;
  std::size_t caret = 0;

  void Apply(const Input& input) {
    if (input.kind != Input::Kind::Key) {
      const std::vector<int> added = DecodeUtf8(input.text);
      text.insert(text.begin() + static_cast<std::ptrdiff_t>(caret), added.begin(), added.end());
      caret += added.size();
      return;
    }
    const auto at = [&](std::size_t k) { return text.begin() + static_cast<std::ptrdiff_t>(k); };
    switch (input.key) {
      case kKeyLeft:
        if (caret > 0) --caret;
        break;
      case kKeyRight:
        if (caret < text.size()) ++caret;
        break;
      case kKeyHome:
        caret = 0;
        break;
      case kKeyEnd:
        caret = text.size();
        break;
      case kKeyBack:
        if (caret > 0) text.erase(at(--caret));
        break;
      case kKeyDelete:
        if (caret < text.size()) text.erase(at(caret));
        break;
      default:
        break;
    }
  }
  // A letter, not a blank, stands among the two before the caret: the box must show it.
  bool LetterJustBefore() const {
    for (std::size_t k = caret; k > 0 && caret - k < 2; --k) {
      if (!IsBlank(text[k - 1])) return true;
    }
    return false;
  }
};

// Plays the inputs into the box at each scale, and looks at the box after each.
void ExpectCaretAndLetterBeforeIt(const BoxKind& kind, const std::vector<Input>& inputs) {
  for (const double scale : SchoolScales()) {
    SCOPED_TRACE(std::string(kind.what) + " at " + std::to_string(scale));
    TestDriver driver;
    const ShownAtScale shown(scale);
    KindForm& form = App().FormOf<KindForm>();
    form.Show();
    form.Set(kind);
    Typing typing;
    for (const Input& input : inputs) {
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
      typing.Apply(input);
      ASSERT_EQ(form.box->Text(), EncodeUtf8(typing.text));
      const std::string before = EncodeUtf8(std::vector<int>(
          typing.text.begin(), typing.text.begin() + static_cast<std::ptrdiff_t>(typing.caret)));
      SCOPED_TRACE("\"" + before + "|\"");
      const SeenBox seen = SeenAt(*form.box, *form.other, scale);
      const int caret = CaretInView(seen);
      const bool letter = !typing.LetterJustBefore() || LettersBefore(seen, caret, kind.font);
      EXPECT_TRUE(letter) << "no letter shows before the caret";
      // The first failure at a scale tells enough.
      if (seen.caret.size() != static_cast<std::size_t>(Scaling{scale}.Pen(1)) || !letter) break;
    }
  }
}

std::vector<Input> Joined(std::initializer_list<std::vector<Input>> parts) {
  std::vector<Input> inputs;
  for (const std::vector<Input>& part : parts)
    inputs.insert(inputs.end(), part.begin(), part.end());
  return inputs;
}

std::string Digits(std::size_t count) {
  std::string digits;
  for (std::uint32_t n = 7; digits.size() < count; n = n * 1664525 + 1013904223) {
    digits += static_cast<char>('0' + (n >> 16) % 10);
  }
  return digits;
}

// Backspace at the end of a line wider than the box brings the caret to the view's start: the
// view comes back in, and End or a letter typed then shows the letters before the caret.
TEST(BoxCaret, BackspacesAtTheEndOfALongLineKeepLettersBeforeTheCaret) {
  ExpectCaretAndLetterBeforeIt(kNameBox, Joined({Letters(std::string(30, 'W') + "ABCDEFGHIJ"),
                                                 Keys(kKeyBack, 18), Keys(kKeyEnd), Letters("x")}));
  ExpectCaretAndLetterBeforeIt(kValueBox,
                               Joined({{Pasted(Digits(200))}, Keys(kKeyBack, 6), Letters("5")}));
}

// A blank typed at the end of a long line: the caret after it stays in the box, where the
// letters drawn at the scale leave it.
TEST(BoxCaret, ABlankTypedAtTheEndOfALongLineKeepsTheCaretInTheBox) {
  for (const std::string& name :
       {std::string(20, 'W') + " ", std::string("Žaneta Řeháčková-Ďurčíková, 8.B, ZŠ Úst ")}) {
    ExpectCaretAndLetterBeforeIt(kNameBox, Letters(name));
  }
}

// Random letters, blanks, pastes and the caret's keys, in either box.
TEST(BoxCaret, AnyKeyKeepsTheCaretInTheBoxWithTheLetterBeforeIt) {
  const struct {
    const BoxKind& kind;
    std::vector<std::string> letters;
  } boxes[] = {{kNameBox, {"W", "i", "ž", "a", "M", " "}}, {kValueBox, {"8", "1", "-", "4"}}};
  const int keys[] = {kKeyLeft, kKeyRight, kKeyHome, kKeyEnd, kKeyBack, kKeyDelete};
  for (const auto& [kind, letters] : boxes) {
    std::minstd_rand random(52);
    const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    std::vector<Input> inputs;
    while (inputs.size() < 150) {
      const std::size_t what = pick(10);
      if (what < 5) {
        inputs.push_back(Letters(letters[pick(letters.size())]).front());
      } else if (what < 9) {
        inputs.push_back(Keys(keys[pick(std::size(keys))]).front());
      } else {
        std::string pasted;
        for (std::size_t k = pick(25); k > 0; --k) pasted += letters[pick(letters.size())];
        inputs.push_back(Pasted(pasted));
      }
    }
    ExpectCaretAndLetterBeforeIt(kind, inputs);
  }
}

// "Žof|ie": a caret two or three pixels wide hides no more of the "i" after it than the caret of
// the design's scale, one pixel wide on the column after the letters before it, does.
TEST(BoxCaret, ACaretWiderThanAPixelLeavesTheLetterAfterItWhole) {
  const struct {
    const char* before;
    const char* after;
  } cases[] = {{"Žof", "ie"}, {"Kl", "ára"}, {"Jiř", "ina"}};
  for (const double scale : SchoolScales()) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.before) + "|" + c.after + " at " + std::to_string(scale));
      TestDriver driver;
      const ShownAtScale shown(scale);
      KindForm& form = App().FormOf<KindForm>();
      form.Show();
      form.Set(kNameBox);
      form.box->SetText(c.before);
      const SeenBox head = SeenAt(*form.box, *form.other, scale);
      form.box->SetText(std::string(c.before) + c.after);
      for (std::size_t k = DecodeUtf8(c.after).size(); k > 0; --k) driver.KeyDown(kKeyLeft);
      const SeenBox seen = SeenAt(*form.box, *form.other, scale);
      const auto hidden = std::count_if(seen.caret.begin(), seen.caret.end(),
                                        [&](int x) { return seen.Inked(x) && !head.Inked(x); });
      EXPECT_LE(hidden, 1) << "the caret hides columns of \"" << c.after << "\"";
    }
  }
}

}  // namespace
}  // namespace platform
