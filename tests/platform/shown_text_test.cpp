// Labels drawn at a scale larger than the design's: a subscript stays by its letter, a label that
// goes on from another's line keeps one blank from it wherever that line ends at the scale, and a
// wider gap stays as wide, and a text keeps inside the room its design takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/canvas.h"
#include "platform/label.h"
#include "platform/test_driver.h"

namespace platform {
namespace {

class LineForm : public Form {
 public:
  Label* letter = nullptr;
  Label* subscript = nullptr;
  Label* value = nullptr;
  Label* unit = nullptr;

 protected:
  void FormLoad() override {
    letter = &Add<Label>("Letter");
    subscript = &Add<Label>("Subscript");
    value = &Add<Label>("Value");
    unit = &Add<Label>("Unit");
    for (Label* l : {letter, subscript, value, unit}) {
      l->Back = BackStyle::Transparent;
      l->SetAutoSize(true);
      l->Top = 100;
    }
    letter->SetFont(Font{"MS Sans Serif", 10, false, true});
    letter->Left = 20;
    subscript->SetFont(Font{"MS Sans Serif", 8, false, false});
    subscript->Top = 104;
  }
};

// The first and last inked columns of a label drawn alone at the scale.
std::pair<int, int> InkColumns(const Label& label, double scale) {
  Surface s = Surface::SingleScale(Scaling{scale}.Edge(640), Scaling{scale}.Edge(480), kWhite);
  Canvas canvas(s, scale);
  label.Draw(canvas, 0, 0);
  int first = -1;
  int last = -1;
  for (int x = 0; x < s.Width(); ++x) {
    for (int y = 0; y < s.Height(); ++y) {
      if (s.Point(x, y) == kWhite) continue;
      if (first < 0) first = x;
      last = x;
      break;
    }
  }
  return {first, last};
}

TEST(ShownText, ASubscriptStaysByItsLetterAValueOneBlankFromItAWideGapAsWide) {
  TestDriver driver;
  LineForm& form = App().FormOf<LineForm>();
  for (const char* letter : {"v", "t", "W"}) {
    form.letter->SetCaption(letter);
    form.subscript->SetCaption("c");
    form.subscript->Attach(*form.letter, form.letter->Width);
    form.value->SetCaption("= 12");
    form.value->Follow(*form.subscript, 1);
    form.unit->SetCaption("cm");
    form.unit->Follow(*form.value, 12);
    for (double scale : {1.6, 2.0}) {
      SCOPED_TRACE(std::string(letter) + " at " + std::to_string(scale));
      const auto [letter_first, letter_last] = InkColumns(*form.letter, scale);
      const auto [sub_first, sub_last] = InkColumns(*form.subscript, scale);
      const auto [value_first, value_last] = InkColumns(*form.value, scale);
      const auto [unit_first, unit_last] = InkColumns(*form.unit, scale);
      // Set right after the letter in the design, the subscript keeps to it.
      EXPECT_LE(sub_first - letter_last, 2 * scale);
      // The value one blank of its font after the subscript's letter.
      const Font shown{"MS Sans Serif", 10 * scale, false, false};
      EXPECT_GE(value_first - sub_last, MeasureText(shown, " "));
      EXPECT_LE(value_first - sub_last, MeasureText(shown, " ") + 2 * scale);
      // A gap of more than two blanks the design keeps, scaled.
      EXPECT_GE(unit_first - value_last, 12 * scale);
      EXPECT_LE(unit_first - value_last, 12 * scale + 3 * scale);
    }
  }
}

// Texts whose letters are wider in the font of a scale than the average that sets its size: each
// is drawn inside the room its letters take in the design, scaled, where its place starts it.
TEST(ShownText, ATextAtScaleKeepsInsideTheRoomItsDesignTakes) {
  struct Case {
    Font font;
    std::string text;
    bool typed;
  };
  const Case cases[] = {
      {Font{"MS Sans Serif", 12, false, false}, "Kovaříková Nováková Šťastná", true},
      {Font{"MS Sans Serif", 8, false, false},
       "Označ strany (resp. úhly, výšky, těžnice), které jsou zadány:", false},
      {Font{"MS Sans Serif", 10, true, false}, "Sestroj trojúhelník ABC:      |AB| = 6,5 cm",
       false},
      {Font{"Symbol", 10, false, false}, "abgd", false},
  };
  for (const Case& c : cases) {
    for (double scale : {1.25, 1.6, 2.0, 4.0}) {
      SCOPED_TRACE(c.text + " at " + std::to_string(scale));
      const Scaling scaling{scale};
      const int width = MeasureText(c.font, c.text);
      const Rect room = scaling.Area(Rect{13, 7, width, LineHeight(c.font)});
      Surface s = Surface::SingleScale(scaling.Edge(640), scaling.Edge(40), kWhite);
      Canvas(s, scale).Text(c.font, c.text, true,
                            TextPlace{13, 7, width, Alignment::Left, 0, c.typed}, kBlack);
      int left = s.Width();
      int right = -1;
      for (int y = 0; y < s.Height(); ++y) {
        for (int x = 0; x < s.Width(); ++x) {
          if (s.Point(x, y) == kWhite) continue;
          left = std::min(left, x);
          right = std::max(right, x);
        }
      }
      EXPECT_GE(left, room.x);
      EXPECT_LT(right, room.x + room.w);
    }
  }
}

}  // namespace
}  // namespace platform
