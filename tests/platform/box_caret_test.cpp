// After any key or paste, at the scales of schools' screens, a single-line box shows its whole
// caret with the letter before it: the setup screen's name box and a value box alike, at the
// end of a text wider than the box, after Backspaces there, after a blank, and along random
// keys. A caret wider than a pixel leaves the letter after it whole; the caret stands between
// the letters as they are drawn, and inside the box's margins wherever the box stands.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/input_event.h"
#include "platform/test_driver.h"
#include "platform/text_box.h"
#include "tests/platform/box_inputs.h"
#include "tests/platform/seen_box.h"
#include "utf8/utf8.h"

namespace platform {
namespace {

// The box's letters and where its caret stands among them, as the inputs leave them.
struct Typing {
  std::vector<int> text;
  std::size_t caret = 0;

  void Apply(const Input& input) {
    if (input.kind != Input::Kind::Key) {
      const std::vector<int> added = utf8::DecodeUtf8(input.text);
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
      if (!utf8::IsBlank(text[k - 1])) return true;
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
    KindForm& form = ShowKindForm(kind);
    Typing typing;
    for (const Input& input : inputs) {
      Play(driver, input);
      typing.Apply(input);
      ASSERT_EQ(form.box->Text(), utf8::EncodeUtf8(typing.text));
      const std::string before = utf8::EncodeUtf8(std::vector<int>(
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
      KindForm& form = ShowKindForm(kNameBox);
      form.box->SetText(c.before);
      const SeenBox head = SeenAt(*form.box, *form.other, scale);
      form.box->SetText(std::string(c.before) + c.after);
      for (std::size_t k = utf8::DecodeUtf8(c.after).size(); k > 0; --k) driver.KeyDown(kKeyLeft);
      const SeenBox seen = SeenAt(*form.box, *form.other, scale);
      const auto hidden = std::count_if(seen.caret.begin(), seen.caret.end(),
                                        [&](int x) { return seen.Inked(x) && !head.Inked(x); });
      EXPECT_LE(hidden, 1) << "the caret hides columns of \"" << c.after << "\"";
    }
  }
}

// The pixels of a box drawn without the keyboard that its letters ink: right of its frame and
// below it.
std::vector<std::vector<bool>> InkOf(const SeenBox& seen, const TextBox& box) {
  const Scaling scaling{seen.scale};
  const int frame = scaling.Edge(box.Left + 1) - scaling.Edge(box.Left);
  std::vector<std::vector<bool>> ink(static_cast<std::size_t>(seen.letters.Width()),
                                     std::vector<bool>(seen.letters.Height(), false));
  for (int x = frame; x < seen.letters.Width(); ++x) {
    for (int y = scaling.Edge(kBoxPad); y < seen.letters.Height(); ++y) {
      ink[x][y] = seen.letters.Point(x, y) != kWhite;
    }
  }
  return ink;
}

// The caret stands between the letters as they are drawn, kerned, overhanging or apart: where
// the ink of the letters before it and of the letter after it leaves free columns, in them (its
// last column in the last of them where they are fewer than the caret is wide); where the two
// touch, no further right than the first column of the letter after it. Each letter's ink is
// what it adds to the box drawn with the letters before it.
TEST(BoxCaret, TheCaretStandsBetweenTheLettersAsTheyAreDrawn) {
  const struct {
    const char* before;
    const char* after;
  } cases[] = {{"Žof", "ie"}, {"ľ", "Wa"},    {"A", "VA"},       {"T", "ea"},   {"P", "."},
               {"r", ","},    {"Jiř", "ina"}, {"6.A,", " Zlín"}, {"Šárka", ""}, {"f", ""}};
  for (const double scale : SchoolScales()) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.before) + "|" + c.after + " at " + std::to_string(scale));
      TestDriver driver;
      const ShownAtScale shown(scale);
      KindForm& form = ShowKindForm(kNameBox);
      const auto ink = [&](const std::string& text) {
        form.box->SetText(text);
        return InkOf(SeenAt(*form.box, *form.other, scale), *form.box);
      };
      // The letters before the caret, and with them the first letter after it that inks.
      const std::vector<std::vector<bool>> head = ink(c.before);
      const std::string after = c.after;
      const std::size_t first = after.find_first_not_of(' ');
      const std::vector<std::vector<bool>> next =
          ink(c.before + after.substr(0, first == std::string::npos ? 0 : first + 1));
      int last_before = -1;
      int first_after = static_cast<int>(next.size());
      for (int x = 0; x < static_cast<int>(next.size()); ++x) {
        for (std::size_t y = 0; y < next[x].size(); ++y) {
          if (head[x][y]) last_before = x;
          if (next[x][y] && !head[x][y]) first_after = std::min(first_after, x);
        }
      }
      form.box->SetText(c.before + after);
      for (std::size_t k = utf8::DecodeUtf8(after).size(); k > 0; --k) driver.KeyDown(kKeyLeft);
      const SeenBox seen = SeenAt(*form.box, *form.other, scale);
      CaretInView(seen);
      ASSERT_FALSE(seen.caret.empty());
      const int free = first_after - last_before - 1;
      if (free >= static_cast<int>(seen.caret.size())) {
        EXPECT_GT(seen.caret.front(), last_before) << "on the letters before it";
        EXPECT_LT(seen.caret.back(), first_after) << "on the letter after it";
      } else if (free > 0) {
        EXPECT_EQ(seen.caret.back(), first_after - 1) << "not in the free columns";
      } else {
        EXPECT_LE(seen.caret.back(), first_after) << "past the first column of the letter after it";
      }
    }
  }
}

// At a scale that is not whole, the edges of a box's margins fall nearer or further apart with
// the box's place: its line gets the fewer pixels, so the caret never stands further right than
// the margin's first column (as at the design's scale after a line that fills the room), nor on
// the box's frame, wherever the box stands, typed on past its side.
TEST(BoxCaret, TheCaretKeepsInsideTheMarginsWhereverTheBoxStands) {
  const std::vector<Input> letters = Letters("Wil.1i,Žmj-W8ľfi.l|Iiii.WAV");
  for (const BoxKind* kind : {&kNameBox, &kValueBox}) {
    for (int shift = 0; shift < 5; ++shift) {
      BoxKind placed = *kind;
      placed.place.x += shift;
      for (const double scale : SchoolScales()) {
        SCOPED_TRACE(std::string(kind->what) + " at " + std::to_string(placed.place.x) + " at " +
                     std::to_string(scale));
        TestDriver driver;
        const ShownAtScale shown(scale);
        KindForm& form = ShowKindForm(placed);
        const Scaling scaling{scale};
        const int frame = scaling.Edge(placed.place.x + 1) - scaling.Edge(placed.place.x);
        for (const Input& input : letters) {
          Play(driver, input);
          const SeenBox seen = SeenAt(*form.box, *form.other, scale);
          CaretInView(seen);
          ASSERT_FALSE(seen.caret.empty()) << form.box->Text();
          ASSERT_LE(seen.caret.back(), MarginColumn(*form.box, scale))
              << "the caret stands in the margin after " << form.box->Text();
          ASSERT_GE(seen.caret.front(), frame) << "the caret stands on the frame";
        }
      }
    }
  }
}

}  // namespace
}  // namespace platform
