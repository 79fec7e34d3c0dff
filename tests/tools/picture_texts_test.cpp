// Every text a picture carries fits the box it was laid out in, at its role's one size.
#include <gtest/gtest.h>

#include <functional>

#include "platform/text_render.h"
#include "tests/tools/finer_drawing.h"
#include "tools/mediagen/pictures.h"
#include "tools/mediagen/style.h"
#include "tools/mediagen/text_blocks.h"
#include "tools/mediagen/texts.h"

namespace {

using mediagen::Role;

std::string Joined(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& text : texts) joined += "\n  " + text;
  return joined;
}

TEST(PictureTexts, EveryPictureHoldsItsTexts) {
  mediagen::TakeCutTexts();
  for (const auto& [path, paint] : mediagen::AllPictures()) {
    paint();
    const std::vector<std::string> cut = mediagen::TakeCutTexts();
    EXPECT_TRUE(cut.empty()) << path << Joined(cut);
  }
}

// A text that is too long takes more lines at its size; only what no line can hold is cut.
TEST(PictureTexts, ALongTextIsBrokenIntoLinesNotShrunk) {
  const std::string name = mediagen::TypeName(14);  // the longest name, three words
  const platform::Font font = mediagen::RoleFont(Role::Name);
  const int whole = mediagen::MarkedTextWidth(name, font);
  const int widest_word = mediagen::MarkedTextWidth("rovnoběžné", font);
  const int line = mediagen::RoleLineHeight(Role::Name);
  struct Case {
    const char* what;
    int width, height;
    std::size_t lines;
    bool cut;
  };
  const Case cases[] = {
      {"one line where it fits", whole, line, 1, false},
      {"two lines a pixel narrower", whole - 1, 2 * line, 2, false},
      {"two lines, room for one", whole - 1, line, 2, true},
      {"a word wider than the box", widest_word - 1, 3 * line, 3, true},
  };
  for (const Case& c : cases) {
    platform::Surface s(300, 100);
    mediagen::TakeCutTexts();
    mediagen::Block(s, name, {0, 0, c.width, c.height}, Role::Name, mediagen::palette::kInk);
    EXPECT_EQ(mediagen::TakeCutTexts().empty(), !c.cut) << c.what;
    const auto lines = mediagen::BreakLines(name, c.width, font, true);
    EXPECT_EQ(lines.size(), c.lines) << c.what;
  }
  // Balanced lines: the widest of two is narrower than the first line greedy breaking takes.
  const auto greedy = mediagen::BreakLines(name, whole - 1, font, false);
  const auto even = mediagen::BreakLines(name, whole - 1, font, true);
  ASSERT_EQ(greedy.size(), 2u);
  EXPECT_LT(
      std::max(mediagen::MarkedTextWidth(even[0], font), mediagen::MarkedTextWidth(even[1], font)),
      mediagen::MarkedTextWidth(greedy[0], font));
}

// The widths of the blank columns between a picture's inked columns, left to right.
template <typename Inked>
std::vector<int> Gaps(int width, Inked inked) {
  std::vector<int> gaps;
  int blank = -1;  // no ink yet
  for (int x = 0; x < width; ++x) {
    if (!inked(x)) {
      if (blank >= 0) ++blank;
      continue;
    }
    if (blank > 0) gaps.push_back(blank);
    blank = 0;
  }
  return gaps;
}

// Drawn at the finer scale a line of the pictures keeps the font's own spaces and kerning: the
// gaps in its ink are those of the whole line set in the finer font.
TEST(PictureTexts, WordsDrawnFinerStandOneFontSpaceApart) {
  using mediagen::Align;
  using Draw = std::function<void(platform::Surface&, const std::string&)>;
  struct Case {
    std::string text;
    platform::Font font;
    Draw draw;
  };
  const auto block = [](Role role, Align align) {
    return [=](platform::Surface& s, const std::string& text) {
      mediagen::Block(s, text, {10, 10, 580, 40}, role, mediagen::palette::kInk, align);
    };
  };
  const Case cases[] = {
      {mediagen::TypeName(17), mediagen::RoleFont(Role::Name), block(Role::Name, Align::Left)},
      {mediagen::TypeName(16), mediagen::RoleFont(Role::Name), block(Role::Name, Align::Left)},
      {"Rýsování konstrukčních úloh z geometrie", mediagen::TextFont(15),
       [](platform::Surface& s, const std::string& text) {
         mediagen::Text(s, text, 10, 10, mediagen::TextFont(15), mediagen::palette::kInk);
       }},
      {"Klepnutím myši pokračuj", mediagen::TextFont(11),
       [](platform::Surface& s, const std::string& text) {
         mediagen::CentredText(s, text, 300, 10, mediagen::TextFont(11), mediagen::palette::kInk);
       }},
      {"Klepnutím nápovědu zavřeš.", mediagen::RoleFont(Role::Label),
       block(Role::Label, Align::Centre)},
      {"Obrázky, zvuky i úlohy vznikly přímo pro tento program.", mediagen::RoleFont(Role::Body),
       block(Role::Body, Align::Left)},
  };
  const tools_test::FinerDrawing finer;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    platform::Surface s(600, 60);
    c.draw(s, c.text);
    const platform::Surface& shown = s.Shown(mediagen::kFinerScale);
    const platform::TextMask own =
        platform::RenderText(mediagen::FinerFont(c.font, mediagen::kFinerScale), c.text, true);
    const std::vector<int> expected = Gaps(own.width, [&](int x) {
      for (int y = 0; y < own.height; ++y) {
        if (own.coverage[static_cast<std::size_t>(y * own.width + x)] != 0) return true;
      }
      return false;
    });
    ASSERT_GT(expected.size(), 2u);
    EXPECT_EQ(Gaps(shown.Width(),
                   [&](int x) {
                     for (int y = 0; y < shown.Height(); ++y) {
                       if (shown.Point(x, y) != platform::kWhite) return true;
                     }
                     return false;
                   }),
              expected);
  }
}

}  // namespace
