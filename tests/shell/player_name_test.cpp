#include "shell/player_name.h"

#include <gtest/gtest.h>

namespace {

TEST(PlayerNameTest, NameIsMadeSafeForTheResultFiles) {
  struct Case {
    std::string typed;
    std::string kept;
  } const cases[] = {
      {"Jiří Šťastný", "Jiří Šťastný"},
      {"Petr|40|10|1", "Petr40101"},
      {"Eva\tNová\r\n", "EvaNová"},
      {"A\x7f"
       "B\xc2\x85"
       "C",
       "ABC"},                     // DEL and a C1 control
      {"Zoë Ünal", "Zoë Ünal"},    // both fit the code page
      {"Ola 😀 Øst", "Ola ? ?st"},  // characters the code page lacks stay visible as "?"
      {"bad\xff"
       "byte",
       "bad?byte"},
      {std::string(45, 'x'), std::string(40, 'x')},
      {"\u00a0\u2003 \u3000Jan\u00a0Nov\u2009", "Jan Nov "},  // Unicode blanks are blanks
      {"\u00a0\u00a0\u200b", ""},                             // so this name is empty
      {"Pe\u0301t\u030Cr U\u030Ale", "Péťr Ůle"},             // accents composed, not "?"
      {"x\u0301", "x?"},                                      // no such letter to compose
      {std::string(20, 'x') + std::string(20, '|') + "yz", std::string(20, 'x') + "yz"},
      // A blank behind what is dropped still stands first.
      {"\x7f Jan", "Jan"},
      {"\u0085\u00a0Jan", "Jan"},
      {"\u009f\t|\u2003Jan Nov", "Jan Nov"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shell::SanitizePlayerName(c.typed), c.kept) << c.typed;
  }
}

TEST(PlayerNameTest, LengthIsCountedInCharacters) {
  std::string typed;
  for (int i = 0; i < 40; ++i) typed += "ř";
  const std::string kept = shell::SanitizePlayerName(typed);
  EXPECT_EQ(kept.size(), 2 * shell::kMaxPlayerNameLength);
  EXPECT_TRUE(typed.starts_with(kept));
}

}  // namespace
