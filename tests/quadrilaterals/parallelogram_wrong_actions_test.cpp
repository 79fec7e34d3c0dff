// Wrong actions per stage: each is charged with its own code and points, and nothing else is.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "kernel/construction_tables.h"
#include "platform/random.h"
#include "shell/state.h"
#include "tests/quadrilaterals/parallelogram_pupil.h"
#include "tests/support/error_log.h"

namespace parallelogram_test {
namespace {

using parallelogram::RovnoForm;

struct WrongAction {
  const char* name;
  const char* taskCode;
  std::function<void(Pupil&, RovnoForm&, platform::TestDriver&)> act;
  std::vector<int> codes;
  int points;
};

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string Plus(float value, int delta) {
  return std::to_string(static_cast<int>(value) + delta);
}

void TypeAndConfirm(Pupil& p, platform::TestDriver& d, RovnoForm& f,
                    const std::array<std::string, 3>& v) {
  p.Type(v[0], v[1], v[2]);
  d.Click(f.cmd[4]);
}

// Task 01: a, b, e from ABC (or CDA) by SSS; centre the midpoint of AC (row 2); the image of B.
// Task 17: a, e, f from ABS by SSS; centre S (row 6); the images of A, then of B.
const std::vector<WrongAction>& Cases() {
  static const std::vector<WrongAction> cases = {
      {"starting triangle that no line of the givens names",
       "01",
       [](Pupil& p, RovnoForm&, platform::TestDriver&) { p.Choose(1, 2); },  // BCD
       {133},
       3},
      {"the other line's starting triangle",
       "01",
       [](Pupil& p, RovnoForm& f, platform::TestDriver&) {
         p.Choose(1, 3);  // CDA: task 05 has the same givens
         EXPECT_EQ(kernel::TaskTable(f.CurrentTask).TaskCode, "05");
       },
       {},
       0},
      {"wrong theorem",
       "01",
       [](Pupil& p, RovnoForm& f, platform::TestDriver&) {
         p.Choose(1, p.TriangleRow());
         p.Choose(2, 2);
         EXPECT_EQ(f.ChosenTheorem, "sus");
         EXPECT_EQ(f.lblText7->Caption(), "vel. úhlu ABC = ");
       },
       {101},
       3},
      {"first side typed wrong",
       "01",
       [](Pupil& p, RovnoForm& f, platform::TestDriver& d) {
         p.Choose(1, p.TriangleRow());
         p.Choose(2, p.TheoremRow());
         auto v = p.ExpectedValues();
         v[0] = Plus(f.GivenValue[0], 1);
         TypeAndConfirm(p, d, f, v);
         EXPECT_EQ(f.StepNumber, 2.0f);
       },
       {113},
       1},
      {"all three values typed wrong",
       "01",
       [](Pupil& p, RovnoForm& f, platform::TestDriver& d) {
         p.Choose(1, p.TriangleRow());
         p.Choose(2, p.TheoremRow());
         TypeAndConfirm(
             p, d, f,
             {Plus(f.GivenValue[0], 1), Plus(f.GivenValue[1], 1), Plus(f.GivenValue[2], -1)});
       },
       {113, 114, 127},
       3},
      {"half diagonal typed as the whole diagonal",
       "17",
       [](Pupil& p, RovnoForm& f, platform::TestDriver& d) {
         p.Choose(1, p.TriangleRow());
         p.Choose(2, p.TheoremRow());
         auto v = p.ExpectedValues();
         v[1] = Plus(f.GivenValue[2], 0);  // BS typed as the whole of f
         TypeAndConfirm(p, d, f, v);
       },
       {139},
       1},
      {"centre at the midpoint of a side",
       "01",
       [](Pupil& p, RovnoForm&, platform::TestDriver&) {
         p.BuildTriangle();
         p.Choose(1, 1);  // midpoint of AB
       },
       {112},
       3},
      {"image of the wrong vertex",
       "01",
       [](Pupil& p, RovnoForm& f, platform::TestDriver&) {
         p.BuildTriangle();
         p.ChooseCentre();
         p.Choose(1, 1);  // A instead of B
         EXPECT_EQ(f.Dialogue().ImageVertex, "A");
         EXPECT_TRUE(f.Dialogue().ImagePointPending);
       },
       {137},
       3},
      {"image point clicked off its place",
       "01",
       [](Pupil& p, RovnoForm& f, platform::TestDriver&) {
         p.BuildTriangle();
         p.ChooseCentre();
         p.Choose(1, p.ImageRow());
         p.ClickImage(5, 0);
         EXPECT_TRUE(f.ConstructionFinished);  // completed through the misplaced point
       },
       {111},
       1},
      {"second image of a centre triangle clicked off its place",
       "17",
       [](Pupil& p, RovnoForm& f, platform::TestDriver&) {
         p.BuildTriangle();
         p.ChooseCentre();
         p.FindImage();
         p.Choose(1, p.ImageRow());
         p.ClickImage(0, -5);
         EXPECT_TRUE(f.ConstructionFinished);
       },
       {111},
       1},
      {"check of an untouched example",
       "01",
       [](Pupil&, RovnoForm& f, platform::TestDriver& d) {
         d.Click(f.PicTop[1]);
         ASSERT_GE(shell::ErrorCount, 2);
         EXPECT_TRUE(EndsWith(shell::ErrorLog[1].Message, "  - 4 body"));
         EXPECT_TRUE(EndsWith(shell::ErrorLog[2].Message, "    - 6 bodů"));
       },
       {301, 300},
       14},
      {"a wrong marking costs nothing in a faultless example",
       "01",
       [](Pupil& p, RovnoForm& f, platform::TestDriver& d) {
         int x = 0;
         int y = 0;
         ScreenPoint(f.SamplePic, 61, 149, x, y);  // alpha as a fourth given
         f.OpenMarkingPanel();
         d.Click(x, y);
         f.CloseMarkingPanel();
         p.BuildTriangle();
         p.ChooseCentre();
         p.FindImage();
         d.Click(f.PicTop[1]);
         EXPECT_FALSE(f.ImgHodnoceni.Enabled);
       },
       {},
       0},
      {"a wrong marking costs a point after another penalty",
       "01",
       [](Pupil& p, RovnoForm& f, platform::TestDriver& d) {
         int x = 0;
         int y = 0;
         ScreenPoint(f.SamplePic, 61, 149, x, y);
         f.OpenMarkingPanel();
         d.Click(x, y);
         f.CloseMarkingPanel();
         p.BuildTriangle();
         p.ChooseCentre();
         p.Choose(1, p.ImageRow());
         p.ClickImage(8, 8);
         d.Click(f.PicTop[1]);
         EXPECT_TRUE(f.ImgHodnoceni.Enabled);
       },
       {111, 16},
       2},
      {"the wrong centre is also a wrong step at the check",
       "01",
       [](Pupil& p, RovnoForm& f, platform::TestDriver& d) {
         p.BuildTriangle();
         p.Choose(1, 3);  // midpoint of BC
         p.Choose(1, p.ImageRow());
         p.ClickImage();
         ASSERT_TRUE(f.ConstructionFinished);
         d.Click(f.PicTop[1]);
         EXPECT_TRUE(EndsWith(shell::ErrorLog[2].Message, "  -1 bod"));
       },
       {112, 301},
       4},
  };
  return cases;
}

class WrongActions : public ParallelogramTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(WrongActions, AreChargedWithTheirCodes) {
  const WrongAction& c = Cases()[GetParam()];
  SCOPED_TRACE(c.name);
  platform::SeedRandom(3);
  RovnoForm& form = OpenRovno();
  ASSERT_TRUE(StartTask(form, c.taskCode));
  Pupil pupil(form, *driver_);
  pupil.MarkGivens();
  c.act(pupil, form, *driver_);
  test_support::ExpectCharged(c.codes, c.points);
}

INSTANTIATE_TEST_SUITE_P(Table, WrongActions, ::testing::Range<std::size_t>(0, 14));

}  // namespace
}  // namespace parallelogram_test
