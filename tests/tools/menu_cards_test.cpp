// The menu's type cards: each shows its name and what the type gives in the room it has.
#include <gtest/gtest.h>

#include <algorithm>

#include "tools/mediagen/menu_cards.h"
#include "tools/mediagen/style.h"
#include "tools/mediagen/texts.h"

namespace {

// Pixels of the card in the givens' own colour, where their letters are inked through: nothing
// else on a highlighted card has it.
int GivensInk(const platform::Surface& card) {
  int ink = 0;
  for (const platform::Color c : card.Pixels()) ink += c == mediagen::palette::kSoftInk;
  return ink;
}

TEST(MenuCards, EveryTypeCardShowsWhatTheTypeGives) {
  for (int type = 1; type <= 20; ++type) {
    SCOPED_TRACE(type);
    mediagen::TakeCutTexts();
    // Highlighted, the icon is drawn in another colour than the givens.
    const platform::Surface card =
        mediagen::TypeCard(type, mediagen::TypeName(type), mediagen::GivensOfType(type), true);
    const std::vector<std::string> cut = mediagen::TakeCutTexts();
    EXPECT_TRUE(cut.empty()) << cut.front();
    EXPECT_GT(GivensInk(card), 4);
  }
}

// Givens that fit neither under the name nor after its last line are noted as cut, never
// silently left out.
TEST(MenuCards, GivensThatDoNotFitTheirCardAreNotedAsCut) {
  const struct {
    int type;
    std::string givens;
    bool fits;
  } cases[] = {
      {12, mediagen::GivensOfType(12), true},  // under the name
      {14, mediagen::GivensOfType(14), true},  // after the name's last line
      {14, "bod A, rovnoběžky a, b a jejich vzdálenost v", false},
      {13,
       "úsečka AB, přímka a, bod C na přímce a, kružnice k se středem S a poloměrem r, "
       "její tečna t v bodě T",
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.givens);
    mediagen::TakeCutTexts();
    mediagen::TypeCard(c.type, mediagen::TypeName(c.type), c.givens, false);
    EXPECT_EQ(mediagen::TakeCutTexts().empty(), c.fits);
  }
}

// Where the givens stand after the name's last line, they stand on its line: in the picture the
// program reads, the bottom of their ink is the bottom of the line's ink.
TEST(MenuCards, GivensAfterTheNameStandOnItsLastLine) {
  constexpr int type = 14;
  const platform::Surface card =
      mediagen::TypeCard(type, mediagen::TypeName(type), mediagen::GivensOfType(type), true);
  const platform::Surface bare = mediagen::TypeCard(type, "", "", true);
  // The givens begin where their colour does; the name's last line ends well left of it.
  int givens_left = card.Width();
  for (int y = 0; y < card.Height(); ++y) {
    for (int x = 0; x < card.Width(); ++x) {
      if (card.Point(x, y) == mediagen::palette::kSoftInk) givens_left = std::min(givens_left, x);
    }
  }
  ASSERT_LT(givens_left, card.Width());
  givens_left -= 2;
  int name_bottom = -1, givens_bottom = -1, givens_top = card.Height();
  for (int y = 0; y < card.Height(); ++y) {
    for (int x = 0; x < card.Width(); ++x) {
      if (card.Point(x, y) == bare.Point(x, y)) continue;
      if (x < givens_left) {
        name_bottom = y;
      } else {
        givens_bottom = y;
        givens_top = std::min(givens_top, y);
      }
    }
  }
  // Beside the name's last line, not under it.
  EXPECT_LT(givens_top, name_bottom);
  EXPECT_EQ(givens_bottom, name_bottom);
}

}  // namespace
