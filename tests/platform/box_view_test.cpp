// A single-line box keeps its caret in view, and the letters before it: typed on past the box's
// side, moved back along the text and to its ends, at the design's scale and the larger ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/input_event.h"
#include "platform/test_driver.h"
#include "platform/text_box.h"
#include "tests/platform/seen_box.h"
#include "utf8/utf8.h"

namespace platform {
namespace {

constexpr Font kPlain{"MS Sans Serif", 10, false, false};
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

// The first column where two pictures of one size differ, or their width.
int FirstDifferingColumn(const Surface& a, const Surface& b) {
  for (int x = 0; x < a.Width(); ++x) {
    for (int y = 0; y < a.Height(); ++y) {
      if (a.Point(x, y) != b.Point(x, y)) return x;
    }
  }
  return a.Width();
}

SeenBox SeenAt(BoxForm& form, double scale) {
  return SeenAt(*form.box, *form.other, scale);
}

// Typed on past the box's side, the caret shows at that side with the letters typed before it;
// stepped back onto the box's other side, it comes in with letters before it (a third of the
// box, as a classic box scrolls), and it shows at either end of the text.
TEST(BoxView, TheCaretStaysInViewWithTheLettersBeforeIt) {
  const std::string name = "Kovaříková Nováková Šťastná, Jan Novák ml.";
  for (const double scale : kScales) {
    SCOPED_TRACE("at " + std::to_string(scale));
    TestDriver driver;
    const ShownAtScale shown(scale);
    BoxForm& form = App().FormOf<BoxForm>();
    form.Show();
    form.box->SetText("");
    form.box->SetFocus();
    ASSERT_GT(MeasureText(kPlain, name), 2 * form.box->Width);
    for (const int letter : utf8::DecodeUtf8(name)) {
      driver.Type(utf8::EncodeUtf8(letter));
      SCOPED_TRACE("typed up to " + form.box->Text());
      const SeenBox seen = SeenAt(form, scale);
      const int caret = CaretInView(seen);
      EXPECT_TRUE(LettersBefore(seen, caret, kPlain));
      // A text wider than the box ends at its side: none of the box is left empty.
      if (MeasureText(kPlain, form.box->Text()) > form.box->Width - 2 * kBoxPad) {
        const Scaling scaling{scale};
        EXPECT_GE(caret, scaling.Edge(form.box->Width - kBoxPad - MeasureText(kPlain, "m")));
      }
    }
    ASSERT_EQ(form.box->Text(), name);
    int scrolled = 0;
    int caret = CaretInView(SeenAt(form, scale));
    for (std::size_t left = 1; left < utf8::DecodeUtf8(name).size(); ++left) {
      driver.KeyDown(kKeyLeft);
      SCOPED_TRACE(std::to_string(left) + " to the left");
      const SeenBox seen = SeenAt(form, scale);
      const int before = std::exchange(caret, CaretInView(seen));
      if (caret < before) continue;
      ++scrolled;
      EXPECT_TRUE(LettersBefore(seen, caret, kPlain));
      // A third of the room in, as a classic box comes back, not half of it: at the first
      // letter start at or past that mark, where the letters before the caret reach it.
      const Scaling scaling{scale};
      const int third = static_cast<int>(std::floor((form.box->Width - 2 * kBoxPad) * scale)) / 3;
      const int letter = scaling.Edge(MeasureText(kPlain, "W"));
      const int in = seen.caret.back() -
                     (scaling.Edge(form.box->Left + kBoxPad) - scaling.Edge(form.box->Left));
      EXPECT_LE(in, third + letter);
      const std::vector<int> letters = utf8::DecodeUtf8(name);
      const std::string typed = utf8::EncodeUtf8(
          std::vector<int>(letters.begin(), letters.end() - static_cast<std::ptrdiff_t>(left)));
      if (scaling.Edge(MeasureText(kPlain, typed)) > third + letter) {
        EXPECT_GE(in, third);
      }
    }
    EXPECT_GT(scrolled, 1);
    for (const int key : {kKeyEnd, kKeyHome, kKeyEnd}) {
      driver.KeyDown(key);
      SCOPED_TRACE(key == kKeyEnd ? "End" : "Home");
      CaretInView(SeenAt(form, scale));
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
      const ShownAtScale shown(scale);
      BoxForm& form = App().FormOf<BoxForm>();
      form.Show();
      form.box->SetFocus();
      form.box->SetText("");
      driver.Paste(digits);
      driver.KeyDown(c.first);
      for (int k = 0; k < c.times; ++k) driver.KeyDown(c.then);
      const SeenBox before = SeenAt(form, scale);
      const int caret = CaretInView(before);
      if (c.times == 0) {
        int ink = caret;
        while (ink > 0 && !before.Inked(ink - 1)) --ink;
        EXPECT_LE(caret - ink, scaling.Edge(1)) << "the text ends at column " << ink;
        continue;
      }
      driver.Type("W");
      const SeenBox after = SeenAt(form, scale);
      EXPECT_NEAR(FirstDifferingColumn(before.letters, after.letters), caret, scaling.Edge(1));
    }
  }
}

// A value box centres a value that fits, at every scale. A value wider than the box (a box with
// no length limit takes any), brought back to its start, shows its first digits from the box's
// left margin, as any scrolled line does, not centred with its start cut off.
TEST(BoxView, ACentredBoxCentresAValueThatFitsAndStartsALongOneAtItsMargin) {
  for (const double scale : kScales) {
    SCOPED_TRACE("at " + std::to_string(scale));
    TestDriver driver;
    const ShownAtScale shown(scale);
    BoxForm& form = App().FormOf<BoxForm>();
    form.Show();
    TextBox& box = *form.box;
    box.Move(127, 120, 28, 19);
    box.Align = Alignment::Center;
    box.SetFocus();
    const Scaling scaling{scale};
    const int frame = scaling.Edge(box.Left + 1) - scaling.Edge(box.Left);
    // The inked columns right of the box's frame.
    const auto ink = [&] {
      const SeenBox seen = SeenAt(form, scale);
      std::vector<int> columns;
      for (int x = frame; x < seen.letters.Width(); ++x) {
        if (seen.Inked(x)) columns.push_back(x);
      }
      return columns;
    };
    for (const char* value : {"7", "12", "-35"}) {
      SCOPED_TRACE(value);
      box.SetText(value);
      const std::vector<int> columns = ink();
      ASSERT_FALSE(columns.empty());
      const int width = scaling.Edge(box.Left + box.Width) - scaling.Edge(box.Left);
      EXPECT_NEAR(columns.front(), width - 1 - columns.back(), scaling.Edge(2));
    }
    box.SetText("");
    driver.Paste("9081726354908172635490817263549081726354");
    driver.KeyDown(kKeyHome);
    const std::vector<int> columns = ink();
    ASSERT_FALSE(columns.empty());
    const int margin = scaling.Edge(box.Left + kBoxPad) - scaling.Edge(box.Left);
    EXPECT_GE(columns.front(), margin);
    EXPECT_LE(columns.front(), margin + scaling.Edge(1));
  }
}

// A box narrower than its margins shows no letter, and takes typing, pasting and the caret's
// keys as any box (as the message boxes' unseen box that takes their keys), a caret before a
// letter that inks left of its place ("j") among them.
TEST(BoxView, ABoxWithNoRoomForALetterTakesTheKeys) {
  TestDriver driver;
  BoxForm& form = App().FormOf<BoxForm>();
  form.Show();
  for (const int width : {0, 3}) {
    SCOPED_TRACE("a box " + std::to_string(width) + " wide");
    form.box->Width = width;
    form.box->SetText("");
    form.box->SetFocus();
    driver.Type("ajb");
    driver.Paste(std::string(1000, '7'));
    for (const int key : {kKeyLeft, kKeyHome, kKeyRight, kKeyLeft, kKeyRight, kKeyEnd}) {
      driver.KeyDown(key);
      DrawnBox(*form.box, 1);
    }
    driver.Type("č");
    EXPECT_EQ(form.box->Text(), "ajb" + std::string(1000, '7') + "č");
    DrawnBox(*form.box, 1);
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
  EXPECT_EQ(SeenAt(form, 1).caret.front(), kBoxPad + MeasureText(kPlain, "Šárka"));
  driver.Type("x");
  EXPECT_EQ(form.box->Text(), "Šárkax");
}

}  // namespace
}  // namespace platform
