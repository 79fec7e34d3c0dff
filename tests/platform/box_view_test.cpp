// A single-line box keeps its caret in view, and the letters before it: typed on past the box's
// side, moved back along the text and to its ends, at the design's scale and the larger ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/input_event.h"
#include "platform/test_driver.h"
#include "platform/text_box.h"
#include "platform/utf8.h"

namespace platform {
namespace {

constexpr Font kPlain{"MS Sans Serif", 10, false, false};
constexpr int kPad = 2;  // the room a box's text keeps from its sides
constexpr double kScales[] = {1.0, 1.25, 1.6, 2.0, 2.5, 3.0};

class BoxForm : public Form {
 public:
  TextBox* box = nullptr;
  TextBox* other = nullptr;  // takes the keyboard, so that the box is drawn without its caret

 protected:
  void FormLoad() override {
    box = &Add<TextBox>("Box");
    box->Move(20, 20, 100, 20);
    box->TextFont = kPlain;
    other = &Add<TextBox>("Other");
    other->Move(20, 60, 100, 20);
  }
};

Surface Drawn(const TextBox& box, double scale) {
  const Rect area = Scaling{scale}.Area(Rect{box.Left, box.Top, box.Width, box.Height});
  Surface s = Surface::SingleScale(area.w, area.h, kWhite);
  Canvas canvas(s, scale, area.x, area.y);
  box.Draw(canvas, 0, 0);
  return s;
}

bool InkedColumn(const Surface& s, int x) {
  for (int y = 0; y < s.Height(); ++y) {
    if (s.Point(x, y) != kWhite) return true;
  }
  return false;
}

// The first column where two pictures of one size differ, or their width.
int FirstDifferingColumn(const Surface& a, const Surface& b) {
  for (int x = 0; x < a.Width(); ++x) {
    for (int y = 0; y < a.Height(); ++y) {
      if (a.Point(x, y) != b.Point(x, y)) return x;
    }
  }
  return a.Width();
}

// The box as the pupil sees it at the scale: where its caret stands (the columns where the box
// with the keyboard differs from the box without it) and its letters.
struct Seen {
  std::vector<int> caret;
  Surface letters;
};

Seen SeenAt(BoxForm& form, double scale) {
  Seen seen{{}, Surface(1, 1, kWhite)};
  const Surface with = Drawn(*form.box, scale);
  form.other->SetFocus();
  seen.letters = Drawn(*form.box, scale);
  form.box->SetFocus();
  for (int x = 0; x < with.Width(); ++x) {
    for (int y = 0; y < with.Height(); ++y) {
      if (with.Point(x, y) == seen.letters.Point(x, y)) continue;
      seen.caret.push_back(x);
      break;
    }
  }
  return seen;
}

// The whole caret shows inside the box: its first column.
int CaretInView(const Seen& seen, double scale) {
  EXPECT_EQ(static_cast<int>(seen.caret.size()), Scaling{scale}.Pen(1))
      << "the caret is not all shown";
  return seen.caret.empty() ? -1 : seen.caret.front();
}

// Letters show within two letters' room before the caret, right of the box's frame and pad.
bool LettersBefore(const Seen& seen, int caret, double scale) {
  const Scaling scaling{scale};
  const int near = caret - scaling.Edge(2 * MeasureText(kPlain, "m"));
  for (int x = std::max(near, scaling.Edge(kPad)); x < caret; ++x) {
    if (InkedColumn(seen.letters, x)) return true;
  }
  return false;
}

// Typed on past the box's side, the caret shows at that side with the letters typed before it;
// stepped back past the box's other side, it comes in with letters before it (a third of the
// box, as a classic box scrolls), and it shows at either end of the text.
TEST(BoxView, TheCaretStaysInViewWithTheLettersBeforeIt) {
  const std::string name = "Kovaříková Nováková Šťastná, Jan Novák ml.";
  for (const double scale : kScales) {
    SCOPED_TRACE("at " + std::to_string(scale));
    TestDriver driver;
    BoxForm& form = App().FormOf<BoxForm>();
    form.Show();
    form.box->SetText("");
    form.box->SetFocus();
    ASSERT_GT(MeasureText(kPlain, name), 2 * form.box->Width);
    for (const int letter : DecodeUtf8(name)) {
      driver.Type(EncodeUtf8(letter));
      SCOPED_TRACE("typed up to " + form.box->Text());
      const Seen seen = SeenAt(form, scale);
      const int caret = CaretInView(seen, scale);
      EXPECT_TRUE(LettersBefore(seen, caret, scale));
      // A text wider than the box ends at its side: none of the box is left empty.
      if (MeasureText(kPlain, form.box->Text()) > form.box->Width - 2 * kPad) {
        const Scaling scaling{scale};
        EXPECT_GE(caret, scaling.Edge(form.box->Width - kPad - MeasureText(kPlain, "m")));
      }
    }
    ASSERT_EQ(form.box->Text(), name);
    int scrolled = 0;
    int caret = CaretInView(SeenAt(form, scale), scale);
    for (std::size_t left = 1; left < DecodeUtf8(name).size(); ++left) {
      driver.KeyDown(kKeyLeft);
      SCOPED_TRACE(std::to_string(left) + " to the left");
      const Seen seen = SeenAt(form, scale);
      const int before = std::exchange(caret, CaretInView(seen, scale));
      if (caret < before) continue;
      ++scrolled;
      EXPECT_TRUE(LettersBefore(seen, caret, scale));
    }
    EXPECT_GT(scrolled, 1);
    for (const int key : {kKeyEnd, kKeyHome, kKeyEnd}) {
      driver.KeyDown(key);
      SCOPED_TRACE(key == kKeyEnd ? "End" : "Home");
      CaretInView(SeenAt(form, scale), scale);
    }
  }
}

// Where the caret stands in a long pasted line, moved along it, is where the next letter goes:
// the letters before it stay and the new one is drawn from there. At the text's end, the text
// ends there.
TEST(BoxView, TheCaretStandsWhereTheNextLetterGoes) {
  std::string digits;
  for (std::uint32_t n = 1; digits.size() < 1000; n = n * 1664525 + 1013904223) {
    digits += static_cast<char>('0' + (n >> 16) % 10);
  }
  const struct {
    const char* what;
    int first;
    int then;
    int times;
  } cases[] = {
      {"the end", kKeyEnd, kKeyEnd, 0},
      {"back from the end", kKeyEnd, kKeyLeft, 5},
      {"a few on from the start", kKeyHome, kKeyRight, 3},
      {"on past the start's view", kKeyHome, kKeyRight, 30},
  };
  for (const double scale : {1.0, 2.0}) {
    const Scaling scaling{scale};
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(scale));
      TestDriver driver;
      BoxForm& form = App().FormOf<BoxForm>();
      form.Show();
      form.box->SetFocus();
      form.box->SetText("");
      driver.Paste(digits);
      driver.KeyDown(c.first);
      for (int k = 0; k < c.times; ++k) driver.KeyDown(c.then);
      const Seen before = SeenAt(form, scale);
      const int caret = CaretInView(before, scale);
      if (c.times == 0) {
        int ink = caret;
        while (ink > 0 && !InkedColumn(before.letters, ink - 1)) --ink;
        EXPECT_LE(caret - ink, scaling.Edge(1)) << "the text ends at column " << ink;
        continue;
      }
      driver.Type("W");
      const Seen after = SeenAt(form, scale);
      EXPECT_NEAR(FirstDifferingColumn(before.letters, after.letters), caret, scaling.Edge(1));
    }
  }
}

// A box narrower than its margins shows no letter, and takes typing, pasting and the caret's
// keys as any box (as the message boxes' unseen box that takes their keys).
TEST(BoxView, ABoxWithNoRoomForALetterTakesTheKeys) {
  TestDriver driver;
  BoxForm& form = App().FormOf<BoxForm>();
  form.Show();
  for (const int width : {0, 3}) {
    SCOPED_TRACE("a box " + std::to_string(width) + " wide");
    form.box->Width = width;
    form.box->SetText("");
    form.box->SetFocus();
    driver.Type("ab");
    driver.Paste(std::string(1000, '7'));
    for (const int key : {kKeyLeft, kKeyHome, kKeyRight, kKeyEnd}) driver.KeyDown(key);
    driver.Type("č");
    EXPECT_EQ(form.box->Text(), "ab" + std::string(1000, '7') + "č");
    Drawn(*form.box, 1);
  }
}

// End puts the caret after the last byte of a text with Czech letters: a letter typed there goes
// last, and the caret is drawn where the text ends.
TEST(BoxView, EndPutsTheCaretAfterTheLastCzechLetter) {
  TestDriver driver;
  BoxForm& form = App().FormOf<BoxForm>();
  form.Show();
  form.box->SetText("");
  form.box->SetFocus();
  driver.Type("Šárka");
  driver.KeyDown(kKeyHome);
  driver.KeyDown(kKeyEnd);
  EXPECT_EQ(SeenAt(form, 1).caret.front(), kPad + MeasureText(kPlain, "Šárka"));
  driver.Type("x");
  EXPECT_EQ(form.box->Text(), "Šárkax");
}

}  // namespace
}  // namespace platform
