// The sample parallelogram: which element a press toggles, how a marked element looks, and the
// first tool button that the marking makes available.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "kernel/construction_tables.h"
#include "platform/random.h"
#include "platform/surface.h"
#include "quadrilaterals/parallelogram/sample_figure.h"
#include "shell/penalty.h"
#include "shell/state.h"
#include "tests/quadrilaterals/parallelogram_pupil.h"
#include "tests/support/error_log.h"

namespace parallelogram_test {
namespace {

TEST(ParallelogramSample, APressTogglesTheFirstElementItHits) {
  struct Case {
    int x, y, element;
  };
  const Case cases[] = {
      {100, 160, 1},  // side a
      {30, 159, 1},   // a, d and e meet near A: a comes first
      {230, 86, 2},   {170, 14, 3},  {60, 86, 4},   {145, 86, 5},  // e before f at the crossing
      {173, 123, 6},  {61, 149, 7},  {65, 149, 0},  {175, 148, 8}, {223, 22, 9}, {113, 20, 10},
      {143, 102, 11}, {165, 90, 12}, {175, 100, 0}, {230, 88, 0},  // 2 pixels below BC: side b's
                                                                   // band is narrower
  };
  for (const Case& c : cases) {
    platform::Surface sample(289, 177);
    parallelogram::ElementMarks marks{};
    EXPECT_EQ(parallelogram::ToggleElement(sample, marks, c.x, c.y), c.element)
        << c.x << ", " << c.y;
    for (int k = 1; k <= parallelogram::kElementCount; ++k) {
      EXPECT_EQ(marks[static_cast<std::size_t>(k)], k == c.element) << c.x << ", " << c.y;
    }
  }
  for (int k = 1; k <= parallelogram::kElementCount; ++k) {
    platform::Surface sample(289, 177);
    parallelogram::ElementMarks marks{};
    const parallelogram::SamplePoint p = parallelogram::PointOnElement(k);
    EXPECT_EQ(parallelogram::ToggleElement(sample, marks, p.X, p.Y), k);
  }
}

// Side d runs from D (90, 12) to A (30, 160): a press marks it within its columns 30 to 90 and
// less than 3 pixels above or below the stroke, y(x) = 12 + (x - 90) * 148 / -60. Where other
// elements share the place (side c at D's columns from 90 on, side a's box at A), they come
// first.
TEST(ParallelogramSample, SideDaIsMarkedUpToTheEdgeOfItsBand) {
  struct Case {
    int x, y, element;
  };
  const Case cases[] = {
      {60, 83, 0},  {60, 84, 4},  {60, 88, 4},  {60, 89, 0},   // y(60) = 86
      {45, 120, 0}, {45, 121, 4}, {45, 125, 4}, {45, 126, 0},  // y(45) = 123
      {75, 46, 0},  {75, 47, 4},  {75, 51, 4},  {75, 52, 0},   // y(75) = 49
      {50, 107, 0}, {50, 108, 4}, {50, 113, 4}, {50, 114, 0},  // y(50) = 110.67
      {89, 11, 0},  {89, 12, 4},  {89, 17, 4},  {89, 18, 0},   // y(89) = 14.47
      {90, 12, 3},  {90, 14, 3},  {90, 15, 0},                 // side c from x = 90 on
      {31, 154, 0}, {31, 155, 4}, {31, 157, 4}, {31, 158, 1},  // y(31) = 157.53; a's box
      {29, 162, 0},                                            // left of A: no element
  };
  for (const Case& c : cases) {
    platform::Surface sample(289, 177);
    parallelogram::ElementMarks marks{};
    EXPECT_EQ(parallelogram::ToggleElement(sample, marks, c.x, c.y), c.element)
        << c.x << ", " << c.y;
  }
}

TEST(ParallelogramSample, MarkingDrawsRedAndUnmarkingRestoresBlack) {
  platform::Surface sample(289, 177);
  parallelogram::DrawSampleFigure(sample);
  parallelogram::ElementMarks marks{};
  EXPECT_EQ(sample.Point(100, 160), platform::kBlack);
  parallelogram::ToggleElement(sample, marks, 100, 160);
  EXPECT_TRUE(marks[1]);
  EXPECT_EQ(sample.Point(100, 160), platform::kRed);
  bool redLetter = false;
  for (int y = 162; y < 177; ++y) {
    for (int x = 110; x < 120; ++x) redLetter = redLetter || sample.Point(x, y) == platform::kRed;
  }
  EXPECT_TRUE(redLetter);
  parallelogram::ToggleElement(sample, marks, 100, 160);
  EXPECT_FALSE(marks[1]);
  EXPECT_EQ(sample.Point(100, 160), platform::kBlack);
  bool anyRed = false;
  for (int y = 0; y < 177; ++y) {
    for (int x = 0; x < 289; ++x) anyRed = anyRed || sample.Point(x, y) == platform::kRed;
  }
  EXPECT_FALSE(anyRed);
}

TEST_F(ParallelogramTest, MarkingMakesTheFirstButtonAvailableUntilTheConstructionStarts) {
  parallelogram::RovnoForm& form = OpenRovno();
  EXPECT_FALSE(form.cmd[1].Enabled);
  const auto press = [&](int x, int y) {
    int sx = 0;
    int sy = 0;
    ScreenPoint(form.SamplePic, x, y, sx, sy);
    driver_->Click(sx, sy);
    driver_->Advance(1000);  // a second quick press would be a double-click
  };
  press(100, 160);
  EXPECT_TRUE(form.cmd[1].Enabled);
  press(100, 160);
  EXPECT_FALSE(form.cmd[1].Enabled);
  press(61, 149);
  ASSERT_TRUE(form.cmd[1].Enabled);
  driver_->Click(form.cmd[1]);
  EXPECT_TRUE(kernel::ConstructionStarted);
  press(61, 149);  // still toggles, but the button stays
  EXPECT_FALSE(form.Example.Marked[7]);
  EXPECT_TRUE(form.cmd[1].Enabled);
}

}  // namespace
}  // namespace parallelogram_test

namespace parallelogram_test {
namespace {

// Every line of the shipped task file gives the elements its names say: the codes' table of
// given elements agrees with the statement the pupil reads.
TEST_F(ParallelogramTest, EachTaskGivesTheElementsItsStatementNames) {
  const std::pair<const char*, int> elements[] = {
      {"a", 1},    {"b", 2},    {"c", 3},    {"d", 4},     {"e", 5},     {"f", 6},
      {"alfa", 7}, {"beta", 8}, {"gama", 9}, {"delt", 10}, {"epsi", 11}, {"omeg", 12}};
  auto number = [&elements](const std::string& name) {
    for (const auto& [n, k] : elements) {
      if (name == n) return k;
    }
    return 0;
  };
  parallelogram::RovnoForm& form = OpenRovno();
  ASSERT_EQ(form.TaskCount, 60);
  for (int line = 1; line <= form.TaskCount; ++line) {
    const kernel::TaskRecord& t = kernel::TaskTable(line);
    const auto given = parallelogram::GivenElementsOf(t.TaskCode);
    ASSERT_TRUE(given.has_value()) << t.TaskCode;
    std::array<int, 3> named{number(t.Item3), number(t.Item4), number(t.Item5)};
    std::array<int, 3> listed = *given;
    std::sort(named.begin(), named.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, named) << "task " << t.TaskCode;
  }
}

// The check's marking rule: exactly the three given elements, charged only after another
// penalty.
TEST_F(ParallelogramTest, TheMarkingMustBeExactlyTheThreeGivens) {
  struct Case {
    const char* code;
    std::vector<int> marked;
    bool wrong;
  };
  const Case cases[] = {
      {"01", {1, 2, 5}, false}, {"05", {1, 2, 5}, false},   {"01", {1, 2, 6}, true},
      {"01", {1, 2}, true},     {"01", {1, 2, 5, 7}, true}, {"57", {5, 6, 11}, false},
      {"57", {5, 6, 12}, true}, {"60", {5, 6, 12}, false},  {"26", {1, 2, 9}, false},
      {"26", {1, 2, 7}, true},
  };
  platform::SeedRandom(17);
  parallelogram::RovnoForm& form = OpenRovno();
  for (const Case& c : cases) {
    for (const int earlier : {0, 1}) {
      SCOPED_TRACE(std::string("task ") + c.code + ", earlier penalty " + std::to_string(earlier));
      ASSERT_TRUE(StartTask(form, c.code));
      shell::ResetExamplePenalty();
      if (earlier != 0) shell::LogError(111, "  -1 bod", 1);
      form.Example.Marked = {};
      for (int k : c.marked) form.Example.Marked[static_cast<std::size_t>(k)] = true;
      form.EvaluateExample();
      const std::vector<int> codes = test_support::LoggedCodes();
      const bool charged = std::find(codes.begin(), codes.end(), 16) != codes.end();
      EXPECT_EQ(charged, c.wrong && earlier != 0);
    }
  }
}

}  // namespace
}  // namespace parallelogram_test
