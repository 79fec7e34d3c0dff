/*
 * Checks the lines WrongStepsLines makes from ErrorLog and ErrorCount: a heading and an empty line
 * come first, then entries 1 to ErrorCount, each numbered as " n. ", but no more than ten of them.
 * Entries beyond ErrorCount are left out even when they still hold text.
 */
#include "shell/wrong_steps.h"

#include "shell/state.h"
#include "tests/shell/shell_fixture.h"

namespace shell_test {
namespace {

const char* const kHeading = "Během konstrukce byly provedeny tyto chybné kroky:";

class WrongStepsTest : public ShellTest {};

TEST_F(WrongStepsTest, EmptyLogShowsTheHeadingAlone) {
  EXPECT_EQ(shell::WrongStepsLines(), (std::vector<std::string>{kHeading, ""}));
}

TEST_F(WrongStepsTest, ListsTheFirstTenEntriesNumbered) {
  for (int i = 1; i <= 12; ++i) shell::ErrorLog[i].Message = "Chyba " + std::to_string(i);
  shell::ErrorLog[2].Message = "  -1 bod";  // an empty table message leaves the penalty text
  shell::ErrorCount = 12;
  const auto lines = shell::WrongStepsLines();
  // Twelve entries give twelve lines: the heading, the empty line and the first ten.
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[2], " 1. Chyba 1");
  // The message is kept as stored, its leading spaces included.
  EXPECT_EQ(lines[3], " 2.   -1 bod");
  EXPECT_EQ(lines[11], " 10. Chyba 10");
}

TEST_F(WrongStepsTest, OnlyEntriesInUseAreListed) {
  shell::ErrorLog[1].Message = "Nová";
  shell::ErrorLog[2].Message = "Stará z minulého příkladu";
  shell::ErrorCount = 1;
  EXPECT_EQ(shell::WrongStepsLines(), (std::vector<std::string>{kHeading, "", " 1. Nová"}));
}

}  // namespace
}  // namespace shell_test
