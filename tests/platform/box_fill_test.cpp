// A single-line box shows a text that fits it whole, in the box's own alignment, wherever its
// caret stands and whether or not it has the keyboard; a text wider than the box fills it to its
// right margin after any key, Backspaces included. At the scales of schools' screens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input_event.h"
#include "platform/test_driver.h"
#include "platform/text_box.h"
#include "platform/text_render.h"
#include "tests/platform/box_inputs.h"
#include "tests/platform/seen_box.h"
#include "utf8/utf8.h"

namespace platform {
namespace {

// Lines that the design's box holds, some of them to a pixel or two (at scales whose font is a
// little wider than the design's scaled, they are drawn smaller), however they came into the box:
// the box shows the same letters wherever its caret stands, whether or not it has the keyboard,
// with its whole caret at the end inside the margins; the value box's digits centred.
TEST(BoxFill, ALineTheDesignsBoxHoldsIsDrawnWholeWhereverItsCaretStands) {
  const struct {
    const BoxKind& kind;
    const char* text;
  } cases[] = {
      {kNameBox, "Eliška Procházková, 6.A, Zlín."},
      {kNameBox, "WWWWWWWWWWWWWWl."},
      {kNameBox, "WWWWWWWWWWWWWWl,"},
      {kNameBox, "WWWWWWWWWWWWWWi."},
      {kValueBox, "-12"},
      {kValueBox, "307"},
  };
  const std::string cut = " " + Digits(40);
  for (const auto& c : cases) {
    ASSERT_LE(MeasureText(c.kind.font, c.text), c.kind.place.w - 2 * kBoxPad) << c.text;
    const struct {
      const char* how;
      std::vector<Input> inputs;
    } ways[] = {
        {"pasted", {Pasted(c.text)}},
        {"typed", Letters(c.text)},
        {"Backspaced from a long paste",
         Joined({{Pasted(c.text + cut)}, Keys(kKeyBack, static_cast<int>(cut.size()))})},
    };
    for (const double scale : SchoolScales()) {
      TestDriver driver;
      const ShownAtScale shown(scale);
      KindForm& form = ShowKindForm(c.kind);
      form.box->SetText(c.text);
      const Surface anew = SeenAt(*form.box, *form.other, scale).letters;
      for (const auto& [how, inputs] : ways) {
        SCOPED_TRACE(std::string(c.text) + " " + how + " in " + c.kind.what + " at " +
                     std::to_string(scale));
        form.box->SetText("");
        for (const Input& input : inputs) Play(driver, input);
        ASSERT_EQ(form.box->Text(), c.text);
        for (std::size_t left = 0; left <= utf8::DecodeUtf8(c.text).size(); ++left) {
          const SeenBox seen = SeenAt(*form.box, *form.other, scale);
          CaretInView(seen);
          ASSERT_TRUE(SamePixels(seen.letters, anew))
              << "not drawn whole, the caret " << left << " letters from the end";
          if (left == 0) {
            EXPECT_LE(seen.caret.back(), MarginColumn(*form.box, scale)) << "caret in the margin";
          }
          driver.KeyDown(kKeyLeft);
        }
      }
    }
  }
}

// Whether letters ink the box within a letter's room before its right margin, or past it.
bool FullToItsMargin(const SeenBox& seen, const TextBox& box) {
  const int from =
      MarginColumn(box, seen.scale) - Scaling{seen.scale}.Edge(MeasureText(box.TextFont, "W")) - 1;
  for (int x = from; x < seen.letters.Width(); ++x) {
    if (seen.Inked(x)) return true;
  }
  return false;
}

// A text wider than the room between the box's margins, typed on, Backspaced from the end, or
// walked through with the caret's keys: after every key the letters reach the box's right
// margin, so no room is left empty while letters are hidden. A caret that leaves the view to the
// left still brings it back in; where that would empty the box's end, the box stays full.
TEST(BoxFill, AScrolledBoxStaysFullAfterEveryKey) {
  const std::string name = "Žaneta Řeháčková-Ďurčíková, 8.B, ZŠ Ústí nad Labem";
  const struct {
    const BoxKind& kind;
    const char* what;
    std::vector<Input> inputs;
  } cases[] = {
      {kValueBox, "3074 Backspaced from 200 digits",
       Joined({{Pasted("3074" + Digits(196))}, Keys(kKeyBack, 196)})},
      {kNameBox, "22 W and an x Backspaced from 40 W",
       Joined({{Pasted(std::string(40, 'W'))}, Keys(kKeyBack, 18), Letters("x")})},
      {kNameBox, "a name Backspaced from its end", Joined({Letters(name), Keys(kKeyBack, 20)})},
      {kNameBox, "a name walked through",
       Joined({{Pasted(name)},
               Keys(kKeyLeft, 45),
               Keys(kKeyRight, 45),
               Keys(kKeyHome),
               Keys(kKeyRight, 12),
               Keys(kKeyEnd),
               Keys(kKeyLeft, 12),
               Keys(kKeyBack, 6)})},
  };
  for (const auto& c : cases) {
    for (const double scale : SchoolScales()) {
      SCOPED_TRACE(std::string(c.what) + " in " + c.kind.what + " at " + std::to_string(scale));
      TestDriver driver;
      const ShownAtScale shown(scale);
      KindForm& form = ShowKindForm(c.kind);
      for (std::size_t k = 0; k < c.inputs.size(); ++k) {
        Play(driver, c.inputs[k]);
        if (MeasureText(c.kind.font, form.box->Text()) <= c.kind.place.w - 2 * kBoxPad) continue;
        const SeenBox seen = SeenAt(*form.box, *form.other, scale);
        CaretInView(seen);
        ASSERT_TRUE(FullToItsMargin(seen, *form.box))
            << "room left empty after input " << k << ", the text " << form.box->Text();
      }
    }
  }
}

}  // namespace
}  // namespace platform
