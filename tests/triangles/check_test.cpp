// The check of an example: the marking (16) costs a point only where something else already did,
// an unfinished construction (300) names the points it takes, and a penalty above 10 scores 0.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "kernel/construction_tables.h"
#include "platform/random.h"
#include "shell/state.h"
#include "tests/support/error_log.h"
#include "tests/triangles/pupil.h"
#include "tests/triangles/triangle_fixture.h"
#include "triangles/marking_rules.h"

namespace triangles_test {
namespace {

using test_support::LoggedCodes;
using triangles::GivenElement;

// One row of the marking table: the given marks flipped after the pupil marked the right ones, the
// penalty earned before the check, and whether the check then logs code 16 and adds one point.
struct MarkingCase {
  const char* name;
  int exerciseType;
  std::vector<GivenElement> toggled;  // after the givens were marked
  int earlierPenalty;
  bool charged;
};

// Gives gtest the row's name to print for this parameter instead of a dump of its bytes.
void PrintTo(const MarkingCase& c, std::ostream* os) {
  *os << c.name;
}

class Marking : public TriangleTest, public ::testing::WithParamInterface<MarkingCase> {};

// Task "2" of type 2 gives alfa, b, c; task "19" of type 7 gives a, b, va.
TEST_P(Marking, CostsAPointOnlyBesideAnotherPenalty) {
  const MarkingCase& c = GetParam();
  SCOPED_TRACE(c.name);
  // A fixed seed makes the screen draw the same tasks and figure on every run.
  platform::SeedRandom(6);
  triangles::TriangleForm& form = OpenScreen(c.exerciseType);
  // Type 2 uses the first-screen code "2"; any other type, here 7, uses the second-screen code
  // "19".
  const char* code = c.exerciseType == 2 ? "2" : "19";
  for (const kernel::TaskRecord& task : LoadedTasks(form)) {
    if (task.TaskCode == code) KeepOnlyTask(form, task);
  }
  form.PicTop_Click(2);
  Pupil pupil(form);
  pupil.WorkExample();
  // Flipping rather than setting: for code "2", flipping kAlpha unmarks a given (a mark missing),
  // and flipping kAlpha with kBeta also marks an element not given, so one mark has moved.
  for (GivenElement e : c.toggled) {
    form.Example.Marked[e] = !form.Example.Marked[e];
  }
  // Set just before the check, so this is the penalty the marking rule sees as already earned;
  // with 0 a wrong marking alone logs nothing.
  shell::PenaltyPoints = c.earlierPenalty;
  form.PicTop_Click(1);
  EXPECT_EQ(LoggedCodes(), c.charged ? std::vector<int>{16} : std::vector<int>{});
  // The total rises by one only when charged: an earlier 1 becomes 2.
  EXPECT_EQ(shell::PenaltyPoints, c.earlierPenalty + (c.charged ? 1 : 0));
}

// Rows pair each fault with and without an earlier penalty. On the first screen an extra, missing
// or moved mark is charged only beside an earlier penalty. On the second screen extra marks are
// never charged, and a missing one is charged only beside an earlier penalty.
INSTANTIATE_TEST_SUITE_P(
    Table, Marking,
    ::testing::Values(
        MarkingCase{
            "first screen, an extra mark, no other penalty", 2, {triangles::kSideA}, 0, false},
        MarkingCase{"first screen, an extra mark", 2, {triangles::kSideA}, 1, true},
        MarkingCase{"first screen, a mark missing", 2, {triangles::kAlpha}, 1, true},
        MarkingCase{
            "first screen, one mark moved", 2, {triangles::kAlpha, triangles::kBeta}, 2, true},
        MarkingCase{"first screen, right", 2, {}, 1, false},
        MarkingCase{
            "second screen, every other element marked too",
            7,
            {triangles::kSideC, triangles::kAlpha, triangles::kBeta, triangles::kGamma,
             triangles::kVb, triangles::kVc, triangles::kTa, triangles::kTb, triangles::kTc},
            1,
            false},
        MarkingCase{"second screen, a mark missing", 7, {triangles::kVa}, 1, true},
        MarkingCase{
            "second screen, a mark missing, no other penalty", 7, {triangles::kVa}, 0, false}));

// Per task code the elements the marking must hold: on the first screen exactly these, on the
// second these and any others.
TEST(MarkingRules, EveryTaskCode) {
  using namespace triangles;
  // The three elements a task code gives, and the screen whose rule applies to that code.
  struct Rule {
    TriangleScreen screen;
    const char* code;
    std::array<GivenElement, 3> marked;
  };
  const TriangleScreen first = TriangleScreen::First;
  const TriangleScreen second = TriangleScreen::Second;
  const Rule rules[] = {
      {first, "1", {kSideA, kSideB, kSideC}}, {first, "2", {kSideB, kSideC, kAlpha}},
      {first, "3", {kSideA, kSideC, kBeta}},  {first, "4", {kSideA, kSideB, kGamma}},
      {first, "5", {kSideA, kBeta, kGamma}},  {first, "6", {kSideB, kAlpha, kGamma}},
      {first, "7", {kSideC, kAlpha, kBeta}},  {second, "01", {kSideA, kVa, kBeta}},
      {second, "02", {kSideA, kVa, kGamma}},  {second, "03", {kSideB, kVb, kAlpha}},
      {second, "04", {kSideB, kVb, kGamma}},  {second, "05", {kSideC, kVc, kAlpha}},
      {second, "06", {kSideC, kVc, kBeta}},   {second, "07", {kSideA, kSideB, kTa}},
      {second, "08", {kSideA, kSideC, kTa}},  {second, "09", {kSideA, kSideB, kTb}},
      {second, "10", {kSideB, kSideC, kTb}},  {second, "11", {kSideA, kSideC, kTc}},
      {second, "12", {kSideB, kSideC, kTc}},  {second, "13", {kSideA, kTa, kBeta}},
      {second, "14", {kSideA, kTa, kGamma}},  {second, "15", {kSideB, kTb, kAlpha}},
      {second, "16", {kSideB, kTb, kGamma}},  {second, "17", {kSideC, kTc, kAlpha}},
      {second, "18", {kSideC, kTc, kBeta}},   {second, "19", {kSideA, kSideB, kVa}},
      {second, "20", {kSideA, kSideB, kVb}},  {second, "21", {kSideA, kSideC, kVa}},
      {second, "22", {kSideA, kSideC, kVc}},  {second, "23", {kSideB, kSideC, kVb}},
      {second, "24", {kSideB, kSideC, kVc}},  {second, "25", {kSideA, kVa, kTa}},
      {second, "26", {kSideB, kVb, kTb}},     {second, "27", {kSideC, kVc, kTc}}};
  for (const Rule& rule : rules) {
    SCOPED_TRACE(std::string("code ") + rule.code);
    // The first screen tries only the six lowest element indices as extras, while the second
    // screen tries every element.
    const int elements = rule.screen == first ? 6 : kGivenElementCount;
    GivenMarks marks{};
    for (GivenElement e : rule.marked) marks[e] = true;
    // Three checks for each code: the exact set passes, dropping any one of its elements fails,
    // and adding any other element fails only on the first screen.
    EXPECT_FALSE(MarkingIsWrong(rule.screen, rule.code, marks));
    for (GivenElement e : rule.marked) {
      GivenMarks missing = marks;
      missing[e] = false;
      EXPECT_TRUE(MarkingIsWrong(rule.screen, rule.code, missing)) << "without " << e;
    }
    for (int e = 0; e < elements; ++e) {
      if (marks[static_cast<std::size_t>(e)]) continue;
      GivenMarks extra = marks;
      extra[static_cast<std::size_t>(e)] = true;
      EXPECT_EQ(MarkingIsWrong(rule.screen, rule.code, extra), rule.screen == first)
          << "with " << e;
    }
  }
  // A code in no table never makes the marking wrong.
  EXPECT_FALSE(MarkingIsWrong(first, "8", GivenMarks{}));
  // "8" lies beyond the first screen's codes 1 to 7, and "28" beyond the second's 01 to 27.
  EXPECT_FALSE(MarkingIsWrong(second, "28", GivenMarks{}));
}

// One earlier penalty and the tail that the message of code 300 should then show.
struct UnfinishedCase {
  int earlierPenalty;
  const char* pointsText;  // what the message of code 300 ends with
};

void PrintTo(const UnfinishedCase& c, std::ostream* os) {
  *os << "earlier penalty " << c.earlierPenalty;
}

class Unfinished : public TriangleTest, public ::testing::WithParamInterface<UnfinishedCase> {};

// Only the side drawn: the two missing loci cost 2 points (301), then code 300 names what the
// rest of the example's 10 points were.
TEST_P(Unfinished, NamesThePointsLeft) {
  const UnfinishedCase& c = GetParam();
  platform::SeedRandom(3);
  triangles::TriangleForm& form = OpenScreen(1);
  Pupil pupil(form);
  pupil.MarkGivens();
  pupil.DrawSide();
  shell::PenaltyPoints = c.earlierPenalty;
  form.PicTop_Click(1);
  // Code 301 for the two missing loci comes before code 300.
  ASSERT_EQ(LoggedCodes(), (std::vector<int>{301, 300}));
  const std::string& message = shell::ErrorLog[2].Message;
  const std::string text = c.pointsText;
  // An empty tail means no points are left to name, so the message ends in no form of the word.
  if (text.empty()) {
    EXPECT_FALSE(message.ends_with("bod") || message.ends_with("body") || message.ends_with("bodů"))
        << message;
  } else {
    EXPECT_TRUE(message.ends_with(text)) << message;
  }
  // Whatever the earlier penalty, the example ends at 10 negative and 0 positive points.
  EXPECT_EQ(shell::NegativePoints, 10);
  EXPECT_EQ(shell::PositivePoints, 0);
}

// The named points are 10 minus the earlier penalty and the 2 points of code 301. With 4 earlier,
// 4 + 2 = 6 and 10 − 6 = 4 remain ("4 body"). With 8 earlier, 8 + 2 = 10 and nothing is left, as
// also with 11. Each count takes its own word form: bodů, body, bod.
INSTANTIATE_TEST_SUITE_P(Table, Unfinished,
                         ::testing::Values(UnfinishedCase{1, "    - 7 bodů"},
                                           UnfinishedCase{4, "    - 4 body"},
                                           UnfinishedCase{6, "    - 2 body"},
                                           UnfinishedCase{7, "    - 1 bod"}, UnfinishedCase{8, ""},
                                           UnfinishedCase{11, ""}));

// A finished figure whose penalty exceeds 10 scores nothing and takes no more than 10.
TEST_F(TriangleTest, PenaltyAboveTenScoresNothing) {
  platform::SeedRandom(9);
  triangles::TriangleForm& form = OpenScreen(6, 2);
  Pupil pupil(form);
  pupil.WorkExample();
  ASSERT_TRUE(form.ConstructionFinished);
  // 12 is above 10: the negative points are capped at 10, and no positive points are given.
  shell::PenaltyPoints = 12;
  form.PicTop_Click(1);
  EXPECT_EQ(shell::NegativePoints, 10);
  EXPECT_EQ(shell::PositivePoints, 0);
  EXPECT_TRUE(form.ImgHodnoceni.Visible());
  EXPECT_TRUE(form.ImgHodnoceni.Enabled);  // the wrong picture, which lists the wrong steps
}

}  // namespace
}  // namespace triangles_test
