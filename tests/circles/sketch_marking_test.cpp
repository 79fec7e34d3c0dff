// Marking the given elements on the sketches: which element a click toggles, how it looks, and
// which markings the check counts as right.
#include <gtest/gtest.h>

#include "circles/sketch/sample_marking.h"
#include "circles/sketch/sketch_tables.h"
#include "circles/tasks/task_code.h"
#include "platform/color.h"
#include "shell/penalty.h"
#include "tests/circles/circle_fixture.h"
#include "tests/support/error_log.h"

namespace circles_test {
namespace {

using circles::ElementMarks;

struct Click {
  int Code;
  double X, Y;
  std::vector<int> Toggled;  // flags that one click on a plain sketch toggles
};

void PrintTo(const Click& c, std::ostream* os) {
  *os << "code " << c.Code << " at (" << c.X << ", " << c.Y << ")";
}

class SketchClick : public ::testing::TestWithParam<Click> {};

TEST_P(SketchClick, TogglesExactlyTheseElements) {
  const Click& c = GetParam();
  platform::Surface sample(289, 177);
  ElementMarks marks{};
  circles::DrawSampleFigure(sample, c.Code, marks);
  EXPECT_EQ(circles::ToggleMarks(sample, c.Code, marks, c.X, c.Y), int(c.Toggled.size()));
  for (int flag = 1; flag <= 9; ++flag) {
    const bool expected = std::find(c.Toggled.begin(), c.Toggled.end(), flag) != c.Toggled.end();
    EXPECT_EQ(marks[std::size_t(flag)], expected) << "flag " << flag;
  }
  // The same click again takes the marks back.
  circles::ToggleMarks(sample, c.Code, marks, c.X, c.Y);
  EXPECT_EQ(marks, ElementMarks{});
}

INSTANTIATE_TEST_SUITE_P(
    Sketches, SketchClick,
    ::testing::Values(Click{1, 205, 86, {5}}, Click{1, 205, 90, {}}, Click{1, 205, 89.9, {5}},
                      Click{1, 136, 78, {6}}, Click{1, 41, 100, {}}, Click{1, 91, 53, {1}},
                      Click{2, 100, 54, {6}}, Click{2, 0, 101, {6}}, Click{2, 213, 3.9, {6}},
                      Click{3, 30, 90, {}}, Click{3, 50, 24, {}}, Click{3, 250, 78, {6}},
                      Click{3, 150, 92, {}}, Click{3, 150, 91, {5}}, Click{4, 150, 50, {8}},
                      Click{4, 150, 150, {5}}, Click{4, 100, 152, {}}, Click{4, 155, 55, {8}},
                      Click{5, 136, 12, {9}}, Click{6, 150, 145, {5}}, Click{7, 150, 150, {8}},
                      Click{7, 150, 50, {5}}, Click{7, 150, 53, {1}}, Click{7, 100, 100, {}},
                      Click{8, 200, 100, {}}, Click{8, 100, 131, {6}}, Click{8, 150, 150, {8}},
                      Click{9, 214, 88, {8}}, Click{9, 130, 42, {1}}, Click{9, 86, 75, {1, 4}},
                      Click{9, 212, 105, {2, 4}}, Click{0, 205, 86, {}}));

TEST(Sketch, MarkedElementTurnsRedAndAWipedLabelLeavesNoInk) {
  platform::Surface sample(289, 177);
  ElementMarks marks{};
  circles::DrawSampleFigure(sample, 1, marks);
  const platform::Color red = platform::Rgb(255, 0, 0);
  // The middle of line a, between (170, 12) and (240, 160).
  EXPECT_EQ(sample.Point(205, 86), platform::kBlack);
  circles::ToggleMarks(sample, 1, marks, 205, 86);
  EXPECT_EQ(sample.Point(205, 86), red);
  // t1's label appears in red while marked and is wiped when unmarked.
  auto inkAroundT1Label = [&](platform::Color c) {
    int n = 0;
    for (int x = 120; x < 135; ++x) {
      for (int y = 25; y < 40; ++y) n += sample.Point(x, y) == c;
    }
    return n;
  };
  const int blackBefore = inkAroundT1Label(platform::kBlack);
  circles::ToggleMarks(sample, 1, marks, 136, 78);
  EXPECT_GT(inkAroundT1Label(red), 0);
  circles::ToggleMarks(sample, 1, marks, 136, 78);
  EXPECT_EQ(inkAroundT1Label(red), 0);
  EXPECT_LE(inkAroundT1Label(platform::kBlack), blackBefore + 1);
}

// A circle of a sketch is seen whole, its pen included: the sample cuts none.
TEST(Sketch, EveryCircleFitsTheSample) {
  constexpr int kWidth = 289, kHeight = 177, kPenHalf = 1;
  for (int code = 1; code <= 9; ++code) {
    const circles::Sketch& sketch = circles::SketchOf(code);
    std::vector<circles::Stroke> strokes = sketch.Decoration;
    for (const circles::SketchElement& e : sketch.Elements) {
      strokes.insert(strokes.end(), e.Strokes.begin(), e.Strokes.end());
    }
    for (const circles::Stroke& c : strokes) {
      if (!c.IsCircle) continue;
      const int reach = c.R + kPenHalf;
      EXPECT_TRUE(c.X1 - reach >= 0 && c.X1 + reach < kWidth && c.Y1 - reach >= 0 &&
                  c.Y1 + reach < kHeight)
          << "code " << code << ": circle about (" << c.X1 << ", " << c.Y1 << ") radius " << c.R;
    }
  }
}

TEST(Sketch, EveryCodeDrawsInk) {
  for (int code = 1; code <= 9; ++code) {
    platform::Surface sample(289, 177);
    ElementMarks marks{};
    marks.fill(true);
    circles::DrawSampleFigure(sample, code, marks);
    int ink = 0;
    for (int x = 0; x < 289; ++x) {
      for (int y = 0; y < 177; ++y) ink += sample.Point(x, y) != platform::kWhite;
    }
    EXPECT_GT(ink, 300) << code;
    for (const circles::SketchElement& e : circles::SketchOf(code).Elements) {
      EXPECT_FALSE(marks[std::size_t(e.Flag)]) << code;
    }
  }
}

}  // namespace
}  // namespace circles_test

namespace circles_test {
namespace {

// A point of the sketch on an element that is not given, and the code's given elements as
// GivenClicks hits them.
std::pair<int, int> NotGivenClick(int code) {
  static const std::pair<int, int> kClicks[] = {{0, 0},     {136, 78}, {100, 54},  {250, 78},
                                                {110, 130}, {60, 143}, {110, 130}, {150, 53},
                                                {120, 140}, {200, 70}};
  return kClicks[code];
}

class MarkingCheck : public CircleTest, public ::testing::WithParamInterface<int> {
 protected:
  // The check of a finished example that has cost a point, with the sketch clicked at these
  // points: true when it charged the marking (16).
  bool ChargesTheMarking(circles::TecnyForm& form, const std::vector<std::pair<int, int>>& clicks) {
    StartExample(form, GetParam());
    for (auto [x, y] : clicks) form.SampleMouseDown(At(x, y));
    shell::LogError(217, "  -1 bod", 1);
    form.ConstructionFinished = true;
    form.PicTop_Click(1);
    const std::vector<int> logged = test_support::LoggedCodes();
    EXPECT_EQ(logged.front(), 217);
    return logged.size() == 2 && logged.back() == 16;
  }
};

// The marking is right when every given element is marked, whatever else is; one given element
// left out makes it wrong.
TEST_P(MarkingCheck, WantsEveryGivenElement) {
  const int code = GetParam();
  circles::TecnyForm& form = OpenScreen(12);
  const std::vector<std::pair<int, int>> given = GivenClicks(code);
  {
    // The extra click marks one element that the check does not ask for.
    platform::Surface sample(289, 177);
    ElementMarks marks{};
    circles::DrawSampleFigure(sample, code, marks);
    const auto [x, y] = NotGivenClick(code);
    ASSERT_EQ(circles::ToggleMarks(sample, code, marks, x, y), 1);
    for (int flag : circles::RequiredFlags(code)) EXPECT_FALSE(marks[std::size_t(flag)]) << flag;
  }
  EXPECT_FALSE(ChargesTheMarking(form, given)) << test_support::LoggedErrors();
  std::vector<std::pair<int, int>> more = given;
  more.push_back(NotGivenClick(code));
  EXPECT_FALSE(ChargesTheMarking(form, more)) << test_support::LoggedErrors();
  for (std::size_t left = 0; left < given.size(); ++left) {
    std::vector<std::pair<int, int>> fewer = given;
    fewer.erase(fewer.begin() + std::ptrdiff_t(left));
    fewer.push_back(NotGivenClick(code));
    EXPECT_TRUE(ChargesTheMarking(form, fewer)) << "without given element " << left;
  }
  EXPECT_TRUE(ChargesTheMarking(form, {})) << "nothing marked";
}

INSTANTIATE_TEST_SUITE_P(EveryCode, MarkingCheck, ::testing::Range(1, 10));

}  // namespace
}  // namespace circles_test
