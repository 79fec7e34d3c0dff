// Task lines of the circle and tangent screen: fields to slots, and the codes' catalogue.
#include <gtest/gtest.h>

#include "circles/tasks/task_code.h"
#include "circles/tasks/task_file.h"
#include "kernel/construction_tables.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace circles_test {
namespace {

// Reads a task file of one line carrying `text`; the task is entry 1.
kernel::TaskRecord& LoadLine(const std::string& text) {
  test_support::TempDir dir;
  const std::string path = dir / "12.dat";
  test_support::WriteDataFile(path, {test_support::StrideLine(text)});
  EXPECT_EQ(circles::LoadTaskFile(path), 1);
  return kernel::TaskTable(1);
}

TEST(TaskLine, FieldsGoToTheirSlots) {
  kernel::TaskTable(1).Steps[2].Done = true;
  const kernel::TaskRecord& task = LoadLine("05#f2#f3#f4#f5#sixth field#seventh");
  EXPECT_EQ(task.TaskCode, "05");
  EXPECT_EQ(task.Item3, "f2");
  EXPECT_EQ(task.Item9, "f3");
  EXPECT_EQ(task.Item4, "f4");
  EXPECT_EQ(task.Item10, "f5");
  EXPECT_EQ(task.Item5, "sixth field");
  EXPECT_EQ(task.Item11, "seventh");
  EXPECT_EQ(task.Steps[0].Item1, "");
  EXPECT_FALSE(task.Steps[2].Done);
}

TEST(TaskLine, StepGroupsTakeNameAndKindAndFieldsPast23AreDropped) {
  std::string line = "01#######";
  for (int j = 0; j < 8; ++j) line += "n" + std::to_string(j) + "#k" + std::to_string(j) + "#";
  line += "extra24#extra25";
  const kernel::TaskRecord& task = LoadLine(line);
  for (std::size_t j = 0; j < 8; ++j) {
    EXPECT_EQ(task.Steps[j].Item1, "n" + std::to_string(j));
    EXPECT_EQ(task.Steps[j].Item3, "k" + std::to_string(j));
    EXPECT_EQ(task.Steps[j].Item2, "");
  }
  // The 23rd field is the last kind; what follows it is dropped.
  EXPECT_EQ(task.Steps[7].Item3, "k7");
}

TEST(TaskLine, AShortLineLeavesTheRestEmptyAndClearsOldSlots) {
  kernel::TaskTable(1).Item5 = "old";
  kernel::TaskTable(1).Steps[4].Item1 = "old";
  const kernel::TaskRecord& task = LoadLine("04###");
  EXPECT_EQ(task.TaskCode, "04");
  EXPECT_EQ(task.Item5, "");
  EXPECT_EQ(task.Steps[4].Item1, "");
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
