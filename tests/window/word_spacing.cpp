#include "tests/window/word_spacing.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/label.h"
#include "platform/text_box.h"
#include "platform/text_render.h"
#include "tests/window/drawn_text.h"

namespace window_test {
namespace {

using platform::Color;
using platform::Font;

// The ink of one line as drawn: its first and last inked columns and the widths of the blank
// columns between its inked ones, left to right.
struct LineInk {
  int first = -1, last = -1;
  std::vector<int> gaps;
};

template <class Inked>
LineInk InkOf(int width, Inked inked) {
  LineInk ink;
  int blank = 0;
  for (int x = 0; x < width; ++x) {
    if (!inked(x)) {
      ++blank;
      continue;
    }
    if (ink.first < 0) {
      ink.first = x;
    } else if (blank > 0) {
      ink.gaps.push_back(blank);
    }
    ink.last = x;
    blank = 0;
  }
  return ink;
}

LineInk InkOf(const platform::TextMask& mask) {
  return InkOf(mask.width, [&](int x) {
    for (int y = 0; y < mask.height; ++y) {
      if (mask.coverage[static_cast<std::size_t>(y * mask.width + x)] != 0) return true;
    }
    return false;
  });
}

// The runs of a line: its text cut at every blank run of two blanks or more.
std::vector<std::string> Runs(const std::string& line) {
  std::vector<std::string> runs;
  std::size_t start = line.find_first_not_of(' ');
  while (start != std::string::npos) {
    std::size_t end = line.find("  ", start);
    if (end == std::string::npos) end = line.size();
    std::string run = line.substr(start, end - start);
    runs.push_back(run.substr(0, run.find_last_not_of(' ') + 1));
    start = line.find_first_not_of(' ', end);
  }
  return runs;
}

// The ink of the line drawn alone at the scale, its columns counted on the frame.
LineInk DrawnInk(const ShownText& line, double scale) {
  const InkedColumns drawn = DrawnColumns(line, scale);
  LineInk ink = InkOf(static_cast<int>(drawn.inked.size()), [&](int x) { return drawn.inked[x]; });
  ink.first += drawn.from;
  ink.last += drawn.from;
  return ink;
}

// The lines whose words are looked at: those of labels on their container's ground and of
// one-line text boxes.
std::vector<ShownText> LinesLookedAt(const platform::Control& c) {
  const auto* label = dynamic_cast<const platform::Label*>(&c);
  const auto* box = dynamic_cast<const platform::TextBox*>(&c);
  if ((label && label->Back == platform::BackStyle::Opaque) || (box && box->MultiLine)) return {};
  return LinesOf(c);
}

Font ShownFont(const Font& font, double scale) {
  return platform::LayOutShown(font, "x", scale).font;
}

// The font the runs of the line are drawn in at the scale: the size whose letters make the drawn
// ink, or where none does, the font at the scale.
Font RunFont(const ShownText& line, double scale) {
  const std::vector<int> sizes = SizesDrawn(line, scale);
  return platform::LayOutShown(line.font, line.text, scale, line.typed, 0,
                               sizes.empty() ? 0 : sizes.front())
      .font;
}

// The text of a run as the font of the scale draws it.
std::string ShownRun(const Font& font, const std::string& run, double scale) {
  return font.Name == "Symbol" && ShownFont(font, scale).Name != "Symbol"
             ? platform::MapSymbolText(run)
             : run;
}

void ExpectLineKeepsTheFontsSpaces(const ShownText& line, double scale) {
  const std::vector<std::string> runs = Runs(line.text);
  if (runs.empty()) return;
  const LineInk drawn = DrawnInk(line, scale);
  std::vector<int> expected;
  std::vector<bool> checked;
  for (std::size_t k = 0; k < runs.size(); ++k) {
    if (k > 0) {
      expected.push_back(0);  // a blank run the design keeps
      checked.push_back(false);
    }
    const Font font = RunFont(line, scale);
    for (int gap :
         InkOf(platform::RenderText(font, ShownRun(line.font, runs[k], scale), true)).gaps) {
      expected.push_back(gap);
      checked.push_back(true);
    }
  }
  SCOPED_TRACE(line.control->Name() + ": \"" + line.text + "\"");
  const auto list = [](const std::vector<int>& v) {
    std::string out;
    for (int g : v) out += std::to_string(g) + " ";
    return out;
  };
  SCOPED_TRACE("drawn " + list(drawn.gaps) + "/ the font's " + list(expected));
  ASSERT_EQ(drawn.gaps.size(), expected.size()) << "letters or words run together or apart";
  for (std::size_t i = 0; i < expected.size(); ++i) {
    if (checked[i]) {
      EXPECT_EQ(drawn.gaps[i], expected[i]) << "gap " << i;
    }
  }
}

// The labels of one line of text: the next one starts less than two blanks after the one
// before it, on the same top.
bool GoesOn(const platform::Label& before, const platform::Label& next) {
  if (before.Parent() != next.Parent() || before.Top != next.Top) return false;
  if (before.Lines().size() != 1 || next.Lines().size() != 1) return false;
  const int distance = next.Left - (before.Left + before.Width);
  return distance >= 0 && distance < 2 * platform::MeasureText(next.TextFont(), " ");
}

void ExpectOneBlankBetween(const platform::Label& before, const platform::Label& next,
                           double scale) {
  const ShownText a = LinesOf(before).back();
  const ShownText b = LinesOf(next).front();
  const std::vector<std::string> left = Runs(a.text);
  const std::vector<std::string> right = Runs(b.text);
  if (left.empty() || right.empty()) return;
  const std::string last = left.back().substr(left.back().rfind(' ') + 1);
  const std::string first = right.front().substr(0, right.front().find(' '));
  const Font left_font = RunFont(a, scale);
  const Font right_font = RunFont(b, scale);
  const std::string last_drawn = ShownRun(a.font, last, scale);
  const std::string first_drawn = ShownRun(b.font, first, scale);
  const LineInk last_ink = InkOf(platform::RenderText(left_font, last_drawn, true));
  const LineInk first_ink = InkOf(platform::RenderText(right_font, first_drawn, true));
  const int expected = platform::MeasureText(left_font, last_drawn) - 1 - last_ink.last +
                       platform::MeasureText(ShownFont(b.font, scale), " ") + first_ink.first;
  SCOPED_TRACE(before.Name() + " \"" + a.text + "\" then " + next.Name() + " \"" + b.text + "\"");
  EXPECT_NEAR(DrawnInk(b, scale).first - DrawnInk(a, scale).last - 1, expected, 1);
}

}  // namespace

void ExpectWordsOneFontSpaceApart(const platform::Form& screen, double scale) {
  // The caret is no letter: the screen is looked at without it.
  platform::Control* focus = platform::App().FocusedControl();
  platform::App().SetFocus(nullptr);
  std::vector<const platform::Label*> labels;
  for (const auto& c : screen.Controls()) {
    if (!c->ReallyVisible()) continue;
    for (const ShownText& line : LinesLookedAt(*c)) ExpectLineKeepsTheFontsSpaces(line, scale);
    const auto* label = dynamic_cast<const platform::Label*>(c.get());
    if (label && label->Back == platform::BackStyle::Transparent && !label->Caption().empty()) {
      labels.push_back(label);
    }
  }
  for (const platform::Label* before : labels) {
    for (const platform::Label* next : labels) {
      if (next != before && GoesOn(*before, *next)) ExpectOneBlankBetween(*before, *next, scale);
    }
  }
  platform::App().SetFocus(focus);
}

}  // namespace window_test
