// Labels drawn at a scale larger than the design's: a subscript stays by its letter, a label that
// goes on from another's line keeps one blank from it wherever that line ends at the scale, and a
// wider gap stays as wide, and a text keeps inside the room its design takes: each of its runs,
// a later run never nearer than a blank to the one before it, and a text box's caret where the
// letters drawn end. The lines of one text take one size, the one its most demanding line
// needs, down to a fifth smaller; a label fits its caption anew whenever it changes, and a line
// longer than its label is cut at its sides without making the rest of the text smaller.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas.h"
#include "platform/input_event.h"
#include "platform/label.h"
#include "platform/test_driver.h"
#include "platform/text_box.h"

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

// The inked columns of a surface, from left to right.
std::vector<bool> InkedColumns(const Surface& s, Color ground) {
  std::vector<bool> inked(static_cast<std::size_t>(s.Width()), false);
  for (int y = 0; y < s.Height(); ++y) {
    for (int x = 0; x < s.Width(); ++x) {
      if (s.Point(x, y) != ground) inked[static_cast<std::size_t>(x)] = true;
    }
  }
  return inked;
}

// The blank columns between the last two inked ones that are not side by side.
int LastGap(const std::vector<bool>& inked) {
  const auto last = std::find(inked.rbegin(), inked.rend(), true);
  const auto before = std::find(std::find(last, inked.rend(), false), inked.rend(), true);
  return static_cast<int>(before - std::find(last, inked.rend(), false));
}

// The scales the screens of schools give.
constexpr double kScales[] = {1.25, 1.6, 5.0 / 3, 1.875, 2.0, 2.5, 3.0};

// A line whose first run is drawn wider than the design's room for it in the line's size at some
// scales, placed with room to spare at the line's end: the first run keeps inside its own room.
TEST(ShownText, ARunThatIsNotTheLastKeepsInsideItsOwnRoom) {
  const Font plain{"MS Sans Serif", 10, false, false};
  const Font bold{"MS Sans Serif", 10, true, false};
  const std::pair<Font, std::string> cases[] = {
      {plain, "Během konstrukce byly provedeny tyto chybné kroky:     1."},
      {bold, "Sestroj trojúhelník     :"},
      {bold, "Postup konstrukce neodpovídá zadání.      -3 body"},
  };
  int wider = 0;
  for (const auto& [font, text] : cases) {
    for (double scale : kScales) {
      SCOPED_TRACE(text + " at " + std::to_string(scale));
      const Scaling scaling{scale};
      const ShownLine full = LayOutShown(font, text, scale);
      ASSERT_EQ(full.runs.size(), 2u);
      const ShownRun& first = full.runs.front();
      if (first.ink > first.design_width * scale) ++wider;
      constexpr int kLeft = 13;
      Surface s = Surface::SingleScale(scaling.Edge(640), scaling.Edge(40), kWhite);
      Canvas(s, scale).Text(font, text, true, TextPlace{kLeft, 7, 600}, kBlack);
      const std::vector<bool> inked = InkedColumns(s, kWhite);
      int last = -1;
      for (int x = 0; x < scaling.Edge(kLeft + full.runs.back().offset); ++x) {
        if (inked[static_cast<std::size_t>(x)]) last = x;
      }
      EXPECT_LT(last, scaling.Edge(kLeft + first.offset + first.design_width));
    }
  }
  EXPECT_GT(wider, 0) << "no first run is drawn wider than its room in the line's size";
}

// A line whose start at the scale is pushed on by another text before it: its later run, pulled
// back into its room, stays at least a blank of the font from the run before it.
TEST(ShownText, ALaterRunNeverComesNearerThanOneBlankToTheRunBefore) {
  const Font bold{"MS Sans Serif", 10, true, false};
  const std::string text = "Sestroj trojúhelník     :";
  for (double scale : kScales) {
    SCOPED_TRACE(std::to_string(scale));
    const Scaling scaling{scale};
    constexpr int kLeft = 13;
    TextPlace place{kLeft, 7, MeasureText(bold, text)};
    place.shown_left = scaling.Edge(kLeft) + scaling.Edge(60);
    Surface s = Surface::SingleScale(scaling.Edge(640), scaling.Edge(40), kWhite);
    Canvas canvas(s, scale);
    canvas.Text(bold, text, true, place, kBlack);
    // The blank columns before the last run's ink, and before the same word one blank after the
    // word before it, in the size the line is drawn.
    const int gap = LastGap(InkedColumns(s, kWhite));
    const Font shown = LayOutShown(bold, text, scale, false, place.width,
                                   canvas.Fit({Canvas::Placing(bold, text, place)}, false))
                           .font;
    const TextMask together = RenderText(shown, "trojúhelník :", true);
    Surface words(together.width, together.height, kWhite);
    Canvas(words).Text(shown, "trojúhelník :", true, TextPlace{0, 0, together.width}, kBlack);
    EXPECT_GE(gap, LastGap(InkedColumns(words, kWhite)));
    // Pulled back: nearer than the design's blank run scaled.
    EXPECT_LT(gap, MeasureText(bold, "     ") * scale);
  }
}

// A typed text drawn smaller than its font at the scale to keep inside its box: the caret after
// each word takes the column where the letters before it end as drawn, in the size they are
// drawn, and none of their ink.
TEST(ShownText, TheCaretStandsWhereTheDrawnLettersEnd) {
  const std::pair<Font, std::string> cases[] = {
      {Font{"MS Sans Serif", 10, false, false}, "Kovaříková Nováková Šťastná"},
      {Font{"MS Sans Serif", 10, false, false}, "Během konstrukce byly provedeny tyto kroky"},
      {Font{"MS Sans Serif", 12, false, false}, "Jan Novák ml."},
  };
  int smaller = 0;
  for (const auto& [font, text] : cases) {
    for (double scale : kScales) {
      SCOPED_TRACE(text + " at " + std::to_string(scale));
      const Scaling scaling{scale};
      // A box as wide as the text and its margins.
      const TextPlace place{13, 7, MeasureText(font, text) + 4, Alignment::Left, 2, true};
      Surface letters = Surface::SingleScale(scaling.Edge(640), scaling.Edge(40), kWhite);
      Canvas canvas(letters, scale);
      canvas.Text(font, text, true, place, kBlack);
      // The size the letters are drawn in, and where the text starts: its mask in that size
      // inks the columns drawn.
      const PlacedLine placed = Canvas::Placing(font, text, place);
      const int fit = canvas.Fit({placed}, true);
      if (fit > 0) ++smaller;
      const Font drawn = LayOutShown(font, text, scale, true, placed.reach, fit).font;
      const std::vector<bool> inked = InkedColumns(letters, kWhite);
      const std::vector<bool> own = [&] {
        const TextMask mask = RenderText(drawn, text, true);
        Surface alone(mask.width, mask.height, kWhite);
        Canvas(alone).Text(drawn, text, true, TextPlace{0, 0, mask.width}, kBlack);
        return InkedColumns(alone, kWhite);
      }();
      const auto first = [](const std::vector<bool>& v) {
        return static_cast<int>(std::find(v.begin(), v.end(), true) - v.begin());
      };
      const auto last = [](const std::vector<bool>& v) {
        return static_cast<int>(v.rend() - std::find(v.rbegin(), v.rend(), true)) - 1;
      };
      const int start = first(inked) - first(own);
      ASSERT_EQ(last(inked), start + last(own)) << "the letters are drawn in another size";
      for (std::size_t before = 0; before <= text.size(); ++before) {
        if (before < text.size() && text[before] != ' ') continue;
        SCOPED_TRACE(text.substr(0, before) + "|");
        Surface bar = Surface::SingleScale(letters.Width(), letters.Height(), kWhite);
        Canvas(bar, scale).Caret(font, text, before, place, LineHeight(font), kBlack);
        const std::vector<bool> caret = InkedColumns(bar, kWhite);
        const int end = start + MeasureText(drawn, text.substr(0, before));
        EXPECT_LE(first(caret), end);
        EXPECT_GE(last(caret), end);
        for (int x = first(caret); x <= last(caret); ++x) {
          EXPECT_FALSE(inked[static_cast<std::size_t>(x)]) << "the caret covers ink at " << x;
        }
      }
    }
  }
  EXPECT_GT(smaller, 0) << "no text is drawn smaller";
}

// Labels and a text box in plain boxes of the design, for texts of several lines.
class TextForm : public Form {
 public:
  Label* changing = nullptr;
  Label* fresh = nullptr;
  Label* cut = nullptr;
  Label* own = nullptr;
  TextBox* box = nullptr;
  TextBox* line = nullptr;

 protected:
  void FormLoad() override {
    changing = &Add<Label>("Changing");
    fresh = &Add<Label>("Fresh");
    cut = &Add<Label>("Cut");
    own = &Add<Label>("Own");
    for (Label* l : {changing, fresh, cut, own}) l->Back = BackStyle::Transparent;
    box = &Add<TextBox>("Box");
    box->MultiLine = true;
    line = &Add<TextBox>("Line");
  }
};

constexpr Font kPlain{"MS Sans Serif", 10, false, false};

// A control drawn alone at the scale, over the shown area of the design area around.
Surface DrawnAlone(const Control& c, double scale, const Rect& around) {
  const Rect area = Scaling{scale}.Area(around);
  Surface s = Surface::SingleScale(area.w, area.h, kWhite);
  Canvas canvas(s, scale, area.x, area.y);
  c.Draw(canvas, 0, 0);
  return s;
}

// How many pixels differ in the rows [0, rows) of two pictures of one size.
int Differing(const Surface& a, const Surface& b, int rows) {
  int n = 0;
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < a.Width(); ++x) n += a.Point(x, y) != b.Point(x, y);
  }
  return n;
}

// Lines as wide as the boxes they are set in: at some scales their letters need a smaller size.
const std::string kFull[] = {"Kovaříková Nováková Šťastná",
                             "Během konstrukce byly provedeny tyto kroky"};

// A short first line and a later one as wide as the box: every line takes the size the later
// one needs, not the one the first would take alone.
TEST(ShownText, ALaterLineThatNeedsASmallerSizeGivesItToEveryLineOfItsTextBox) {
  TestDriver driver;
  TextBox& box = *App().FormOf<TextForm>().box;
  const std::string first = "Ano";
  const Rect area{0, 90, 640, 50};
  int smaller = 0;
  for (const std::string& full : kFull) {
    box.Move(20, 100, MeasureText(kPlain, full) + 4, 2 * LineHeight(kPlain) + 4);
    box.SetText(first + "\r\n" + full);
    for (double scale : kScales) {
      SCOPED_TRACE(full + " at " + std::to_string(scale));
      const Rect shown = Scaling{scale}.Area(area);
      Surface drawn = Surface::SingleScale(shown.w, shown.h, kWhite);
      {
        Canvas canvas(drawn, scale, shown.x, shown.y);
        box.DrawText(canvas, 0, 0);
      }
      // Each line in its place in the box, in the size the longer line takes alone.
      TextPlace place{box.Left, box.Top + 2, box.Width, Alignment::Left, 2, true};
      const auto lines = [&](int size) {
        Surface s = Surface::SingleScale(shown.w, shown.h, kWhite);
        Canvas canvas(s, scale, shown.x, shown.y);
        TextPlace at = place;
        at.smaller = size;
        canvas.Text(kPlain, first, true, at, kBlack);
        at.top += LineHeight(kPlain);
        canvas.Text(kPlain, full, true, at, kBlack);
        return s;
      };
      const int own = ShownFit({Canvas::Placing(kPlain, first, place)}, scale, true);
      const int longest = ShownFit({Canvas::Placing(kPlain, full, place)}, scale, true);
      if (longest > own) ++smaller;
      EXPECT_EQ(Differing(drawn, lines(longest), drawn.Height()), 0)
          << "the box's lines are not drawn in the size its later line needs";
    }
  }
  EXPECT_GT(smaller, 0) << "no later line needs a smaller size than the first";
}

TEST(ShownText, ALabelWhoseCaptionChangesIsFittedAsAFreshLabelWithThatCaption) {
  TestDriver driver;
  TextForm& form = App().FormOf<TextForm>();
  const Rect area{0, 90, 640, 40};
  int refitted = 0;
  for (const std::string& full : kFull) {
    for (Label* l : {form.changing, form.fresh}) {
      l->Move(20, 100, MeasureText(kPlain, full), LineHeight(kPlain));
    }
    for (double scale : kScales) {
      if (ShownFit({{kPlain, full, form.changing->Width}}, scale, false) > 0) ++refitted;
      for (const auto& [before, after] :
           {std::pair<std::string, std::string>{"Ano", full}, {full, "Ano"}}) {
        SCOPED_TRACE(before + " then " + after + " at " + std::to_string(scale));
        form.changing->SetCaption(before);
        DrawnAlone(*form.changing, scale, area);
        form.changing->SetCaption(after);
        form.fresh->SetCaption(after);
        const Surface changed = DrawnAlone(*form.changing, scale, area);
        EXPECT_EQ(Differing(changed, DrawnAlone(*form.fresh, scale, area), changed.Height()), 0);
      }
    }
  }
  EXPECT_GT(refitted, 0) << "no caption needs a smaller size";
}

// A box shows of a pasted line of any length what the part of as many letters as the design's
// width has pixels shows alone: by the caret at the start, at the end and moved in from either,
// however the box aligns a text that fits, with the caret at its letter. No part repeats another:
// each shows its own digits.
TEST(ShownText, ABoxShowsOfAVeryLongLineWhatThePartItShowsShowsAlone) {
  TestDriver driver;
  TextForm& form = App().FormOf<TextForm>();
  form.Show();
  std::string digits;
  for (std::uint32_t n = 1; digits.size() < 100000; n = n * 1664525 + 1013904223) {
    digits += static_cast<char>('0' + (n >> 16) % 10);
  }
  constexpr std::size_t kPart = 640;
  const std::string start = digits.substr(0, kPart);
  const std::string end = digits.substr(digits.size() - kPart);
  // A key, then another one as many times.
  const auto keys = [](int first, int then, int times) {
    std::vector<int> pressed(static_cast<std::size_t>(times) + 1, then);
    pressed.front() = first;
    return pressed;
  };
  const struct {
    const char* name;
    Alignment align;
    std::vector<int> keys;
    const std::string& part;
  } cases[] = {
      {"the start", Alignment::Left, keys(kKeyHome, kKeyHome, 0), start},
      {"the end", Alignment::Right, keys(kKeyEnd, kKeyEnd, 0), end},
      {"the end, centred", Alignment::Center, keys(kKeyEnd, kKeyEnd, 0), end},
      {"a letter on from the start", Alignment::Center, keys(kKeyHome, kKeyRight, 1), start},
      {"past the start's view", Alignment::Left, keys(kKeyHome, kKeyRight, 40), start},
      {"back from the end", Alignment::Right, keys(kKeyEnd, kKeyLeft, 9), end},
  };
  TextBox& box = *form.line;
  box.TextFont = kPlain;
  box.Move(200, 100, 28, 19);
  box.SetFocus();
  const Rect area{190, 90, 60, 40};
  for (const auto& c : cases) {
    box.Align = c.align;
    for (double scale : {1.0, 1.6, 2.0}) {
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(scale));
      const auto shown = [&](const std::string& text) {
        box.SetText(text);
        for (const int key : c.keys) driver.KeyDown(key);
        return DrawnAlone(box, scale, area);
      };
      const Surface whole = shown(digits);
      EXPECT_EQ(Differing(whole, shown(c.part), whole.Height()), 0);
    }
  }
}

// A label narrower than its second line, which it cuts: at the scale the line is cut at the
// label's sides, whatever its alignment, and the first line is drawn as in a label of its own.
TEST(ShownText, ALineLongerThanItsLabelIsCutAtItsSidesAndLeavesTheRestItsSize) {
  TestDriver driver;
  TextForm& form = App().FormOf<TextForm>();
  const std::string first = "Během konstrukce";
  const std::string longer = kFull[1];
  const int width = MeasureText(kPlain, first);
  const int line = LineHeight(kPlain);
  form.cut->SetFont(kPlain);
  form.own->SetFont(kPlain);
  form.cut->Move(200, 100, width, 2 * line);
  form.own->Move(200, 100, width, 2 * line);
  form.cut->SetCaption(first + "\n" + longer);
  form.own->SetCaption(first);
  const Rect area{0, 90, 640, 50};
  int would_shrink = 0;
  for (const auto& [align, name] : {std::pair{Alignment::Left, "left"},
                                    {Alignment::Right, "right"},
                                    {Alignment::Center, "centred"}}) {
    form.cut->Align = align;
    form.own->Align = align;
    for (double scale : kScales) {
      SCOPED_TRACE(std::string(name) + " at " + std::to_string(scale));
      const Scaling scaling{scale};
      const Rect shown = scaling.Area(area);
      const Surface drawn = DrawnAlone(*form.cut, scale, area);
      const Rect sides = scaling.Area(Rect{200, 100, width, 2 * line});
      int outside = 0;
      for (int y = 0; y < drawn.Height(); ++y) {
        for (int x = 0; x < drawn.Width(); ++x) {
          const int column = shown.x + x;
          outside +=
              drawn.Point(x, y) != kWhite && (column < sides.x || column >= sides.x + sides.w);
        }
      }
      EXPECT_EQ(outside, 0) << "ink past the label's sides";
      const int first_end = scaling.Edge(100 + line) - shown.y;
      EXPECT_EQ(Differing(drawn, DrawnAlone(*form.own, scale, area), first_end), 0)
          << "the first line is drawn otherwise than in a label of its own";
      // In a place as long as itself, the longer line would take a smaller size than the first.
      if (ShownFit({{kPlain, longer, MeasureText(kPlain, longer)}}, scale, false) >
          ShownFit({Canvas::Placing(kPlain, first, TextPlace{200, 100, width, align})}, scale,
                   false)) {
        ++would_shrink;
      }
    }
  }
  EXPECT_GT(would_shrink, 0) << "the longer line would need no smaller size in a box of its own";
}

// Lines whose letters keep inside their room at no size down to a fifth smaller (letters of
// sizes so small that a column more of ink is more than a fifth of them): they are drawn at the
// smallest size, a fifth below their size at the scale to the quarter point, never less.
TEST(ShownText, ALineThatFitsAtNoSizeIsDrawnExactlyAFifthSmaller) {
  const std::pair<Font, std::string> cases[] = {
      {Font{"MS Sans Serif", 4, false, false}, "|"}, {Font{"MS Sans Serif", 4, false, false}, "."},
      {Font{"MS Sans Serif", 5, false, false}, "i"}, {Font{"MS Sans Serif", 6, false, false}, "f"},
      {Font{"MS Sans Serif", 7, false, true}, "j"},
  };
  int fits_nowhere = 0;
  for (const auto& [font, text] : cases) {
    for (double scale : kScales) {
      SCOPED_TRACE(text + " at " + std::to_string(scale));
      const int reach = MeasureText(font, text);
      const auto laid = [&](int smaller) {
        return LayOutShown(font, text, scale, false, reach, smaller);
      };
      const double size = laid(0).font.Size;
      const double quarter = size - laid(1).font.Size;
      const auto inside = [&](const ShownLine& line) {
        for (const ShownRun& run : line.runs) {
          if (run.ink > static_cast<int>(std::floor(run.room * scale + 1e-9))) return false;
        }
        return true;
      };
      bool fits = false;
      for (int smaller = 0; laid(smaller).font.Size >= size * 4 / 5 - 1e-9 && !fits; ++smaller) {
        fits = inside(laid(smaller));
      }
      if (fits) continue;
      ++fits_nowhere;
      const double drawn = laid(ShownFit({{font, text, reach}}, scale, false)).font.Size;
      EXPECT_GE(drawn, size * 4 / 5 - 1e-9) << "smaller than a fifth below " << size;
      EXPECT_LT(drawn, size * 4 / 5 + quarter - 1e-9) << "not as small as a fifth below " << size;
    }
  }
  EXPECT_GT(fits_nowhere, 0) << "every line keeps inside its room at some size";
}

}  // namespace
}  // namespace platform
