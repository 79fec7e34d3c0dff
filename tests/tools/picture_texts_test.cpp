// Every text a picture carries fits the box it was laid out in, at its role's one size.
#include <gtest/gtest.h>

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

}  // namespace
