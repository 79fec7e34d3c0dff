// Marking the given elements on the sample figure of each screen, and the check's judgement of
// the marking.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "kernel/construction_tables.h"
#include "platform/color.h"
#include "platform/random.h"
#include "shell/penalty.h"
#include "tests/quadrilaterals/common_pupil.h"
#include "tests/support/error_log.h"
#include "tests/support/screen_gestures.h"

namespace quadrilaterals_test {
namespace {

using kernel::BoardPoint;

struct ElementPlace {
  BoardPoint Press;  // on the element's line or in its box
  BoardPoint Label;  // where its red letter is printed
};

// Elements a, b, c, d, e, f, alpha, beta, gamma, delta of each sketch.
const ElementPlace kGeneral[] = {{{150, 160}, {140, 162}}, {{205, 86}, {215, 80}},
                                 {{100, 56}, {90, 40}},    {{35, 130}, {18, 128}},
                                 {{105, 86}, {120, 70}},   {{135, 130}, {130, 110}},
                                 {{67, 147}, {63, 140}},   {{214, 136}, {210, 130}},
                                 {{167, 33}, {163, 25}},   {{45, 116}, {42, 110}}};
const ElementPlace kTrapezoid[] = {{{150, 160}, {140, 162}}, {{205, 86}, {215, 80}},
                                   {{110, 12}, {110, -2}},   {{50, 86}, {30, 80}},
                                   {{105, 86}, {100, 90}},   {{150, 86}, {100, 30}},
                                   {{63, 147}, {60, 140}},   {{204, 146}, {200, 140}},
                                   {{169, 38}, {165, 30}},   {{70, 35}, {67, 30}}};

bool RedLetterAt(const platform::Surface& picture, BoardPoint at) {
  for (int y = at.Y; y < at.Y + 14; ++y) {
    for (int x = at.X; x < at.X + 10; ++x) {
      if (picture.Point(x, y) == platform::kRed) return true;
    }
  }
  return false;
}

class Marking : public QuadrilateralTest, public ::testing::WithParamInterface<int> {};

TEST_P(Marking, APressTogglesItsOneElementAndItsRedLetter) {
  quadrilaterals::QuadrilateralForm& form = Open(GetParam());
  const ElementPlace* places = GetParam() == 9 ? kGeneral : kTrapezoid;
  const platform::Surface& sketch = form.SamplePic.Image();
  for (int element = 0; element < quadrilaterals::kElementCount; ++element) {
    SCOPED_TRACE("element " + std::to_string(element));
    const ElementPlace& place = places[element];
    form.SampleMouseDown({platform::kLeftButton, 0, place.Press.X, place.Press.Y});
    quadrilaterals::GivenMarks expected{};
    expected[static_cast<std::size_t>(element)] = true;
    EXPECT_EQ(form.Example.GivenFlags, expected);
    EXPECT_TRUE(RedLetterAt(sketch, place.Label));
    EXPECT_TRUE(form.cmd[1].Enabled);
    form.SampleMouseDown({platform::kLeftButton, 0, place.Press.X, place.Press.Y});
    EXPECT_EQ(form.Example.GivenFlags, quadrilaterals::GivenMarks{});
    EXPECT_FALSE(RedLetterAt(sketch, place.Label));
    EXPECT_FALSE(form.cmd[1].Enabled);
  }
}

// The check takes the marking as right only with exactly the task's elements marked; a wrong
// marking costs a point in an example that already lost some.
TEST_P(Marking, CheckChargesAnyOtherSetOfMarkedElements) {
  quadrilaterals::QuadrilateralForm& form = Open(GetParam());
  const kernel::TaskRecord task = LoadedTasks(form)[0];
  const std::vector<int> given = form.Rules().ExpectedMarks(task.TaskCode);
  const auto without = [&](std::size_t k) {
    std::vector<int> marks = given;
    marks.erase(marks.begin() + static_cast<long>(k));
    return marks;
  };
  const auto with = [&](int element) {
    std::vector<int> marks = given;
    marks.push_back(element);
    return marks;
  };
  int unmarked = 0;
  while (std::count(given.begin(), given.end(), unmarked) > 0) ++unmarked;
  std::vector<int> swapped = without(0);
  swapped.push_back(unmarked);
  const std::pair<std::vector<int>, bool> cases[] = {{given, true},
                                                     {without(0), false},
                                                     {without(given.size() - 1), false},
                                                     {with(unmarked), false},
                                                     {swapped, false}};
  for (const auto& [marks, right] : cases) {
    platform::SeedRandom(3);
    StartTask(form, task);
    Pupil(form).WorkExample();
    form.Example.GivenFlags = {};
    for (int element : marks) form.Example.GivenFlags[static_cast<std::size_t>(element)] = true;
    shell::LogError(30, "  -1 bod", 1);
    form.EvaluateExample();
    const std::vector<int> charged = right ? std::vector<int>{30} : std::vector<int>{30, 16};
    EXPECT_EQ(test_support::LoggedCodes(), charged) << marks.size() << " marked";
  }
}

// The elements each code gives, as the check's tables list them: four codes share their first
// three elements and add one pair (the general quadrilateral) or one element (the trapezoid)
// each.
enum Element { a, b, c, d, e, f, alfa, beta, gama, delta };
struct CodeRow {
  std::vector<int> Shared;
  std::array<std::vector<int>, 4> Added;
};
const CodeRow kGeneralRows[] = {
    {{a, b, beta}, {{{c, d}, {c, alfa}, {d, gama}, {alfa, gama}}}},
    {{b, c, gama}, {{{d, a}, {d, beta}, {a, delta}, {beta, delta}}}},
    {{c, d, delta}, {{{a, b}, {a, gama}, {b, alfa}, {alfa, gama}}}},
    {{d, a, alfa}, {{{b, c}, {b, delta}, {c, beta}, {beta, delta}}}},
    {{a, b, e}, {{{c, d}, {c, alfa}, {d, gama}, {alfa, gama}}}},
    {{b, c, f}, {{{d, a}, {d, beta}, {a, delta}, {beta, delta}}}},
    {{c, d, e}, {{{a, b}, {a, gama}, {b, alfa}, {alfa, gama}}}},
    {{d, a, f}, {{{b, c}, {b, delta}, {c, beta}, {beta, delta}}}},
};
const CodeRow kTrapezoidRows[] = {
    {{a, b, beta}, {{{c}, {d}, {alfa}, {f}}}},  {{b, c, gama}, {{{d}, {a}, {beta}, {e}}}},
    {{c, d, delta}, {{{a}, {b}, {gama}, {f}}}}, {{d, a, alfa}, {{{b}, {c}, {delta}, {e}}}},
    {{a, b, e}, {{{c}, {d}, {alfa}, {f}}}},     {{b, c, f}, {{{d}, {a}, {beta}, {e}}}},
    {{c, d, e}, {{{a}, {b}, {gama}, {f}}}},     {{d, a, f}, {{{b}, {c}, {delta}, {e}}}},
};

// Whether the check charges the marking (code 16) of the task code with these elements marked.
bool ChargesMarking(quadrilaterals::QuadrilateralForm& form, const std::string& code,
                    const std::vector<int>& marks, bool earlierPenalty) {
  kernel::TaskTable(form.CurrentTask).TaskCode = code;
  shell::ResetExamplePenalty();
  if (earlierPenalty) shell::LogError(30, "  -1 bod", 1);
  form.Example.GivenFlags = {};
  for (int element : marks) form.Example.GivenFlags[static_cast<std::size_t>(element)] = true;
  form.EvaluateExample();
  const std::vector<int> codes = test_support::LoggedCodes();
  return std::count(codes.begin(), codes.end(), 16) > 0;
}

// Every code takes exactly its elements: marked right the marking costs nothing; with one of
// them swapped for another element it costs a point, but only beside an earlier penalty.
TEST_P(Marking, EveryCodeTakesExactlyItsElements) {
  quadrilaterals::QuadrilateralForm& form = Open(GetParam());
  for (int number = 1; number <= 32; ++number) {
    const std::string code = (number < 10 ? "0" : "") + std::to_string(number);
    SCOPED_TRACE("code " + code);
    const CodeRow* rows = GetParam() == 9 ? kGeneralRows : kTrapezoidRows;
    const CodeRow& row = rows[(number - 1) / 4];
    std::vector<int> given = row.Shared;
    for (int element : row.Added[static_cast<std::size_t>((number - 1) % 4)]) {
      given.push_back(element);
    }
    EXPECT_FALSE(ChargesMarking(form, code, given, true));
    EXPECT_FALSE(ChargesMarking(form, code, given, false));
    std::vector<int> others;
    for (int element = a; element <= delta; ++element) {
      if (std::count(given.begin(), given.end(), element) == 0) others.push_back(element);
    }
    // Each of the code's elements swapped for another one in turn.
    for (std::size_t k = 0; k < given.size(); ++k) {
      std::vector<int> swapped = given;
      swapped[k] = others[k % others.size()];
      EXPECT_TRUE(ChargesMarking(form, code, swapped, true)) << given[k] << " for " << swapped[k];
      EXPECT_FALSE(ChargesMarking(form, code, swapped, false)) << given[k] << " for " << swapped[k];
    }
  }
}

// A side or diagonal takes the presses strictly within its half-width above or below its line.
// The steep side DA has the widest, 8 pixels, which across the line is about one pixel.
struct Band {
  const char* Name;
  int Element;
  BoardPoint OnLine;
  int HalfWidth;
};
const Band kGeneralBands[] = {{"BC", b, {205, 86}, 5},
                              {"CD", c, {100, 56}, 3},
                              {"DA", d, {35, 130}, 8},
                              {"AC", e, {105, 86}, 5},
                              {"BD", f, {135, 130}, 5}};
const Band kTrapezoidBands[] = {{"BC", b, {205, 86}, 5},
                                {"CD", c, {110, 12}, 3},
                                {"DA", d, {50, 86}, 8},
                                {"AC", e, {105, 86}, 5},
                                {"BD", f, {150, 86}, 5}};

// The pupil clicks a pixel above or below a line on the sketch: a pixel short of the half-width it
// marks the element and a second click there unmarks it; at the half-width it marks nothing.
TEST_P(Marking, ASideOrDiagonalTakesClicksWithinItsBand) {
  quadrilaterals::QuadrilateralForm& form = Open(GetParam());
  const auto click = [&](BoardPoint p) {
    int x = 0, y = 0;
    test_support::ScreenPoint(form.SamplePic, p.X, p.Y, x, y);
    driver_->Advance(1000);  // a click at once after another would be a double-click
    driver_->Click(x, y);
  };
  for (const Band& band : GetParam() == 9 ? std::span(kGeneralBands) : std::span(kTrapezoidBands)) {
    for (const int side : {-1, 1}) {
      const BoardPoint on = band.OnLine;
      const BoardPoint within{on.X, on.Y + side * (band.HalfWidth - 1)};
      const BoardPoint beyond{on.X, on.Y + side * band.HalfWidth};
      SCOPED_TRACE(std::string(band.Name) + ", clicked at " + std::to_string(within.X) + "," +
                   std::to_string(within.Y));
      quadrilaterals::GivenMarks marked{};
      marked[static_cast<std::size_t>(band.Element)] = true;
      click(within);
      EXPECT_EQ(form.Example.GivenFlags, marked);
      click(within);
      EXPECT_EQ(form.Example.GivenFlags, quadrilaterals::GivenMarks{});
      click(beyond);
      EXPECT_EQ(form.Example.GivenFlags, quadrilaterals::GivenMarks{})
          << "marked by a click at " << beyond.X << "," << beyond.Y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothScreens, Marking, ::testing::Values(9, 11));

}  // namespace
}  // namespace quadrilaterals_test
