// The task file, the given elements of each code, the value rules and the typed-value checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "files/text_file.h"
#include "kernel/construction_tables.h"
#include "platform/random.h"
#include "platform/surface.h"
#include "quadrilaterals/parallelogram/task_catalogue.h"
#include "quadrilaterals/parallelogram/task_file.h"
#include "quadrilaterals/parallelogram/typed_values.h"
#include "tests/support/files.h"
#include "tests/support/installation.h"
#include "tests/support/temp_dir.h"
#include "workspace/task_file_reader.h"

namespace parallelogram_test {
namespace {

using parallelogram::TaskGroup;

// The shipped task file with the carried text of some lines replaced, and then more lines.
std::string TaskFile(const test_support::TempDir& dir, const std::map<int, std::string>& replaced,
                     const std::vector<std::string>& appended = {}) {
  const auto shipped = files::ReadTextLines(test_support::ShippedDataFile("10.dat"));
  std::vector<std::string> lines = shipped.value_or(std::vector<std::string>{});
  for (const auto& [line, text] : replaced) {
    lines[static_cast<std::size_t>(line - 1)] = test_support::StrideLine(text);
  }
  for (const std::string& text : appended) lines.push_back(test_support::StrideLine(text));
  const std::string path = dir / "10.dat";
  test_support::WriteDataFile(path, lines);
  return path;
}

TEST(ParallelogramTaskFile, FillsTheSlotsOfEachField) {
  test_support::TempDir dir;
  kernel::TaskTable(61).TaskCode = "left over";
  ASSERT_EQ(parallelogram::LoadParallelogramTasks(TaskFile(dir, {})), 60);
  const kernel::TaskRecord& first = kernel::TaskTable(1);
  EXPECT_EQ(first.TaskCode, "01");
  EXPECT_EQ(first.Item2, "ABC");
  EXPECT_EQ(first.Item3 + first.Item4 + first.Item5, "abe");
  EXPECT_EQ(first.Item6 + first.Item7 + first.Item8, "cmcmcm");
  EXPECT_EQ(first.Item1, "sss");
  EXPECT_EQ(first.Steps[0].Item3, "bod");
  EXPECT_EQ(first.Steps[0].Item1, "AC");
  EXPECT_EQ(first.Steps[3].Item3, "");
  const kernel::TaskRecord& centre = kernel::TaskTable(17);
  EXPECT_EQ(centre.Item2, "ABS");
  EXPECT_EQ(centre.Steps[4].Item1, "BS");
  EXPECT_EQ(centre.Steps[5].Item3, "bod");
  EXPECT_EQ(centre.Steps[5].Item1, "D");
  EXPECT_EQ(kernel::TaskTable(61).TaskCode, "");
}

// Lines are found by their number, so a broken line leaves its entry empty and the others stay
// in place; a line past the 60 the screen knows is never played.
TEST(ParallelogramTaskFile, ABrokenLineLeavesAnEmptyEntryInItsPlace) {
  test_support::TempDir dir;
  const std::string path = TaskFile(dir, {{3, "03#ABC#c#d"}}, {"01#ABC", "61#ABC"});
  EXPECT_EQ(parallelogram::LoadParallelogramTasks(path), 60);
  EXPECT_EQ(kernel::TaskTable(2).TaskCode, "02");
  EXPECT_EQ(kernel::TaskTable(3).TaskCode, "");
  EXPECT_EQ(kernel::TaskTable(4).TaskCode, "04");
  EXPECT_EQ(kernel::TaskTable(61).TaskCode, "");
  // A draw of the empty entry plays the next task.
  EXPECT_EQ(workspace::PlayableTaskFrom(3, 60), 4);
}

// Line 7 is the partner that the choice of triangle CDA finds for line 3: when line 7 is not
// played (here a wrong last step), line 3 could not be finished by that rightful choice and is
// not played either.
TEST(ParallelogramTaskFile, ALineWhosePartnerIsBrokenIsNotPlayed) {
  test_support::TempDir dir;
  EXPECT_EQ(parallelogram::LoadParallelogramTasks(
                TaskFile(dir, {{7, "07#CDA#c#d#e#cm#cm#cm#sss#bod#CA#poloprimka#DS#bod#X"}})),
            60);
  EXPECT_EQ(kernel::TaskTable(7).TaskCode, "");
  EXPECT_EQ(kernel::TaskTable(3).TaskCode, "");
  EXPECT_EQ(kernel::TaskTable(4).TaskCode, "04");
}

TEST(ParallelogramTaskCodes, GroupsAndGivenElements) {
  EXPECT_EQ(parallelogram::GroupOf("01"), TaskGroup::Vertex);
  EXPECT_EQ(parallelogram::GroupOf("16"), TaskGroup::Vertex);
  EXPECT_EQ(parallelogram::GroupOf("17"), TaskGroup::Centre);
  EXPECT_EQ(parallelogram::GroupOf("24"), TaskGroup::Centre);
  EXPECT_EQ(parallelogram::GroupOf("56"), TaskGroup::Vertex);
  EXPECT_EQ(parallelogram::GroupOf("60"), TaskGroup::Centre);
  EXPECT_EQ(parallelogram::GroupOf("61"), TaskGroup::None);
  EXPECT_EQ(parallelogram::GroupOf("1"), TaskGroup::None);
  EXPECT_EQ(parallelogram::GivenElementsOf("05"), (std::array<int, 3>{1, 2, 5}));
  EXPECT_EQ(parallelogram::GivenElementsOf("20"), (std::array<int, 3>{3, 5, 6}));
  EXPECT_EQ(parallelogram::GivenElementsOf("56"), (std::array<int, 3>{1, 4, 10}));
  EXPECT_EQ(parallelogram::GivenElementsOf("60"), (std::array<int, 3>{5, 6, 12}));
  EXPECT_FALSE(parallelogram::GivenElementsOf("00").has_value());
}

TEST(ParallelogramValueRules, AcceptAndRefuseTheDocumentedTriples) {
  platform::Surface board(384, 335);
  EXPECT_FALSE(parallelogram::TriangleRule({10, 10, 21}));
  EXPECT_TRUE(parallelogram::TriangleRule({10, 10, 19}));
  // Each inequality is strict.
  EXPECT_FALSE(parallelogram::TriangleRule({10, 10, 20}));
  EXPECT_FALSE(parallelogram::TriangleRule({10, 20, 10}));
  EXPECT_FALSE(parallelogram::TriangleRule({20, 10, 10}));
  EXPECT_FALSE(parallelogram::HalfDiagonalRule({13, 12, 14}));
  EXPECT_TRUE(parallelogram::HalfDiagonalRule({12, 12, 14}));
  EXPECT_FALSE(parallelogram::HalfDiagonalRule({20, 12, 14}));
  EXPECT_TRUE(parallelogram::HalfDiagonalRule({12, 14, 20}));
  EXPECT_FALSE(parallelogram::HalfDiagonalRule({10, 13, 20}));
  EXPECT_FALSE(parallelogram::EvenDiagonalsRule({16, 16, 40}));
  EXPECT_TRUE(parallelogram::EvenDiagonalsRule({18, 16, 40}));
  EXPECT_FALSE(parallelogram::EvenDiagonalsRule({19, 16, 40}));
  EXPECT_FALSE(parallelogram::FourthVertexRule({21, 21, 21}, board));
  EXPECT_TRUE(parallelogram::FourthVertexRule({10, 10, 10}, board));
  EXPECT_FALSE(parallelogram::FourthVertexRule({10, 10, 21}, board));  // circles do not meet
}

TEST(ParallelogramValueRules, DrawnValuesKeepTheirRangesAndRules) {
  platform::SeedRandom(5);
  platform::Surface board(384, 335);
  // The smallest and largest values seen where no rule narrows them: both ends of each range
  // must come up.
  struct Seen {
    int low = 1000, high = -1000;
    void Take(int v) {
      low = std::min(low, v);
      high = std::max(high, v);
    }
  } lengths, acuteAngles, obtuseAngles;
  for (int code = 1; code <= 60; ++code) {
    const std::string name = (code < 10 ? "0" : "") + std::to_string(code);
    for (int draw = 0; draw < 60; ++draw) {
      const auto v = parallelogram::DrawGivenValues(name, board);
      ASSERT_TRUE(v.has_value()) << name;
      for (int k = 0; k < 2; ++k) {
        EXPECT_GE((*v)[k], 10) << name;
        EXPECT_LE((*v)[k], 21) << name;
      }
      const bool acute = (code >= 25 && code <= 40) || code == 58 || code == 60;
      const bool obtuse = (code >= 41 && code <= 57) || code == 59;
      const int angle = (*v)[2];
      EXPECT_TRUE(!acute || (angle >= 22 && angle <= 88)) << name;
      EXPECT_TRUE(!obtuse || (angle >= 91 && angle <= 160)) << name;
      EXPECT_TRUE(code > 8 || parallelogram::TriangleRule(*v)) << name;
      EXPECT_TRUE(code < 9 || code > 16 || parallelogram::FourthVertexRule(*v, board)) << name;
      EXPECT_TRUE(code < 17 || code > 24 || parallelogram::HalfDiagonalRule(*v)) << name;
      EXPECT_TRUE(code < 57 || parallelogram::EvenDiagonalsRule(*v)) << name;
      if (code >= 25 && code <= 56) {
        lengths.Take((*v)[0]);
        lengths.Take((*v)[1]);
      }
      if (acute) acuteAngles.Take(angle);
      if (obtuse) obtuseAngles.Take(angle);
    }
  }
  EXPECT_EQ(lengths.low, 10);
  EXPECT_EQ(lengths.high, 21);
  EXPECT_EQ(acuteAngles.low, 22);
  EXPECT_EQ(acuteAngles.high, 88);
  EXPECT_EQ(obtuseAngles.low, 91);
  EXPECT_EQ(obtuseAngles.high, 160);
  EXPECT_FALSE(parallelogram::DrawGivenValues("61", board).has_value());
}

// Codes 09 to 16: the fourth vertex D = B + (P - A) of A (150, 300), B 8 * value 1 to the right
// and P on the circles about A (8 * value 3) and B (8 * value 2) must stand more than 15 pixels
// inside the board's left and right edges (both meeting points share their x).
double FourthVertexX(const std::array<int, 3>& v) {
  const double d = 8.0 * v[0];
  const double ra = 8.0 * v[2];
  const double rb = 8.0 * v[1];
  return 150.0 + d + (ra * ra - rb * rb + d * d) / (2.0 * d);
}

TEST(ParallelogramValueRules, FourthVertexStandsMoreThanFifteenPixelsInsideTheBoard) {
  platform::Surface board(384, 335);
  struct Case {
    std::array<int, 3> Values;
    double X;
    bool Accepted;
  };
  const Case cases[] = {
      {{14, 15, 20}, 368, true},  {{20, 19, 16}, 369, false}, {{16, 12, 16}, 370, false},
      {{14, 13, 20}, 384, false}, {{2, 40, 39}, 16, true},    {{4, 32, 29}, 15, false},
  };
  for (const Case& c : cases) {
    ASSERT_DOUBLE_EQ(FourthVertexX(c.Values), c.X);
    EXPECT_EQ(parallelogram::FourthVertexRule(c.Values, board), c.Accepted) << c.X;
  }
  // The generator draws no task of these codes whose vertex comes that near the right edge, the
  // only one that lengths of 10 to 21 can reach.
  platform::SeedRandom(7);
  double rightmost = 0;
  for (int code = 9; code <= 16; ++code) {
    const std::string name = (code < 10 ? "0" : "") + std::to_string(code);
    for (int draw = 0; draw < 100; ++draw) {
      const auto v = parallelogram::DrawGivenValues(name, board);
      ASSERT_TRUE(v.has_value()) << name;
      const double x = FourthVertexX(*v);
      EXPECT_LT(x, board.Width() - 15)
          << name << ": " << (*v)[0] << ", " << (*v)[1] << ", " << (*v)[2];
      rightmost = std::max(rightmost, x);
    }
  }
  EXPECT_GT(rightmost, board.Width() - 30) << "no draw came near the edge";
}

TEST(ParallelogramTypedValues, RowsOfTheChecks) {
  struct Case {
    const char* theorem;
    const char* triangle;
    std::array<int, 3> codes;
    std::array<float, 3> expected;  // with the givens 20, 14, 60
  };
  const std::array<float, 3> given{20, 14, 60};
  const Case cases[] = {
      {"sss", "ABC", {113, 114, 127}, {20, 14, 60}},
      {"sss", "DAB", {116, 113, 128}, {14, 20, 60}},
      {"sus", "CDA", {115, 116, 120}, {20, 14, 60}},
      {"sss", "ABS", {113, 139, 138}, {20, 30, 7}},
      // CS and DS pair with the diagonals as in the other centre triangles.
      {"sss", "CDS", {115, 139, 138}, {20, 30, 7}},
      {"sus", "CDS", {138, 139, 120}, {10, 7, 60}},
      {"sus", "BCS", {139, 138, 119}, {7, 10, 60}},
  };
  for (const Case& c : cases) {
    const auto checks = parallelogram::TypedValueChecks(c.theorem, c.triangle);
    ASSERT_TRUE(checks.has_value()) << c.theorem << c.triangle;
    for (std::size_t k = 0; k < 3; ++k) {
      EXPECT_EQ((*checks)[k].Code, c.codes[k]) << c.theorem << c.triangle << k;
      EXPECT_EQ(parallelogram::ExpectedValue((*checks)[k], given), c.expected[k])
          << c.theorem << c.triangle << k;
    }
  }
  EXPECT_FALSE(parallelogram::TypedValueChecks("sss", "ABD").has_value());
}

}  // namespace
}  // namespace parallelogram_test
