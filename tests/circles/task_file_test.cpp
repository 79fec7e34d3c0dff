// Task lines of the circle and tangent screen: fields to slots, and the codes' catalogue.
#include <gtest/gtest.h>

#include "circles/tasks/task_code.h"
#include "circles/tasks/task_file.h"
#include "kernel/construction_tables.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace circles_test {
namespace {

constexpr const char* kType17Line =
    "09#######AS#primka#B1#prusecik#B2#prusecik#S1#stred#S2#stred#l1#kruznice#l2#kruznice";

// Reads a task file of type 17 whose lines carry `texts`; returns the number of tasks read.
int LoadLines(const std::vector<std::string>& texts) {
  test_support::TempDir dir;
  const std::string path = dir / "17.dat";
  std::vector<std::string> lines;
  for (const std::string& text : texts) lines.push_back(test_support::StrideLine(text));
  test_support::WriteDataFile(path, lines);
  return circles::LoadTaskFile(path, 17);
}

TEST(TaskLine, StepGroupsTakeNameAndKindAndOldSlotsAreCleared) {
  kernel::TaskTable(1).Steps[2].Done = true;
  kernel::TaskTable(1).Item5 = "old";
  ASSERT_EQ(LoadLines({kType17Line}), 1);
  const kernel::TaskRecord& task = kernel::TaskTable(1);
  EXPECT_EQ(task.TaskCode, "09");
  EXPECT_EQ(task.Item5, "");
  const char* names[] = {"AS", "B1", "B2", "S1", "S2", "l1", "l2", ""};
  const char* kinds[] = {"primka", "prusecik", "prusecik", "stred",
                         "stred",  "kruznice", "kruznice", ""};
  for (std::size_t j = 0; j < 8; ++j) {
    EXPECT_EQ(task.Steps[j].Item1, names[j]) << j;
    EXPECT_EQ(task.Steps[j].Item3, kinds[j]) << j;
  }
  EXPECT_FALSE(task.Steps[2].Done);
}

// A teacher's broken line is skipped and the good lines close up behind it.
TEST(TaskLine, LinesTheScreenCannotPlayAreSkipped) {
  const std::vector<std::string> broken = {
      "",                                                              // empty
      "garbage",                                                       // no fields
      "04#######b#kolmice#B#prusecik#C#stred",                         // the code of another type
      "09#######AS#primka#B1#prusecik#B2#prusecik#S1#stred#S2#stred",  // steps 6 and 7 missing
      "09#######AS#primka#B1#prusecik#B2#prusecik#S1#stred#S2#stred#l1#kruh",  // unknown kind
      "09#######AS#primka#B1",                                         // a name without its kind
      "09#######AS#primka#B1#prusecik#B2#prusecik#S2#stred#S1#stred",  // centres swapped
  };
  for (const std::string& line : broken) {
    EXPECT_EQ(LoadLines({line}), 0) << line;
    EXPECT_EQ(LoadLines({line, kType17Line, line}), 1) << line;
    EXPECT_EQ(kernel::TaskTable(1).TaskCode, "09") << line;
  }
}

TEST(TaskCode, OnlyTheNineCodesAreKnown) {
  for (int n = 1; n <= 9; ++n) EXPECT_EQ(circles::TaskCodeNumber("0" + std::to_string(n)), n);
  for (const char* other : {"", "10", "00", "1", "01 ", "x1"}) {
    EXPECT_EQ(circles::TaskCodeNumber(other), 0) << other;
  }
}

TEST(TaskCode, PairsOfCodesShareTheirGivens) {
  using circles::TextsOf;
  for (auto [a, b] : {std::pair{1, 2}, std::pair{5, 6}, std::pair{7, 8}}) {
    EXPECT_STREQ(TextsOf(a).Givens, TextsOf(b).Givens);
    EXPECT_STRNE(TextsOf(a).Statement, TextsOf(b).Statement);
  }
  EXPECT_STREQ(TextsOf(1).Givens, "kružnice k, přímka a");
}

}  // namespace
}  // namespace circles_test
