// Wrong actions per stage: each is charged with its own code and points, and nothing else is.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "kernel/construction_tables.h"
#include "platform/numeric.h"
#include "platform/random.h"
#include "shell/state.h"
#include "tests/quadrilaterals/parallelogram_pupil.h"
#include "tests/support/error_log.h"

namespace parallelogram_test {
namespace {

using parallelogram::RovnoForm;

// One row of the table: the task line to start, the pupil's actions on the form, and the error
// codes and point total the run must be charged with. An empty code list with zero points means
// the actions must cost nothing.
struct WrongAction {
  const char* name;
  const char* taskCode;
  // Runs after the fixture has opened the form, started the task line and marked the givens.
  std::function<void(Pupil&, RovnoForm&, platform::TestDriver&)> act;
  std::vector<int> codes;
  int points;
};

bool EndsWith(const std::string& text, const std::string& end) {
  // The size check comes first so that compare never starts before the text. For example, "  -1
  // bod" against " bod" compares from position 4.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string Plus(float value, int delta) {
  // The given is truncated toward zero before delta is added, so 13.7 with delta 1 gives "14". The
  // wrong answer is built from the given, not from the expected value.
  return std::to_string(static_cast<int>(value) + delta);
}

void TypeAndConfirm(Pupil& p, platform::TestDriver& d, RovnoForm& f,
                    const std::array<std::string, 3>& v) {
  p.Type(v[0], v[1], v[2]);
  // Confirms the three typed values with the form's cmd[4] button.
  d.Click(f.cmd[4]);
}

// The task line's triangle and theorem, then every typed value one more than it should be.
void TypeEveryValueWrong(Pupil& p, RovnoForm& f, platform::TestDriver& d) {
  p.Choose(1, p.TriangleRow());
  p.Choose(2, p.TheoremRow());
  std::array<std::string, 3> v = p.ExpectedValues();
  // Each expected value is parsed as an integer and raised by one, so every value is wrong by the
  // smallest step. std::stoi throws on an entry that does not begin with a number.
  for (std::string& value : v) value = std::to_string(std::stoi(value) + 1);
  TypeAndConfirm(p, d, f, v);
}

// Task 01: a, b, e from ABC (or CDA) by SSS; centre the midpoint of AC (row 2); the image of B.
// Task 17: a, e, f from ABS by SSS; centre S (row 6); the images of A, then of B.
// Each typed-value row names its task's triangle and theorem: 13 DAB SSS, 25 DAB SUS, 26 BCD
// SUS, 41 ABC SUS, 42 CDA SUS, 57 ABS SUS.
const std::vector<WrongAction>& Cases() {
  // A function-local static builds the table once, so the instantiation at the end and every test
  // see the same rows and size.
  static const std::vector<WrongAction> cases = {
      {"DAB by SSS typed wrong", "13", TypeEveryValueWrong, {116, 113, 128}, 3},
      {"DAB by SUS typed wrong", "25", TypeEveryValueWrong, {116, 113, 117}, 3},
      {"BCD by SUS typed wrong", "26", TypeEveryValueWrong, {114, 115, 119}, 3},
      {"ABC by SUS typed wrong", "41", TypeEveryValueWrong, {113, 114, 118}, 3},
      {"CDA by SUS typed wrong", "42", TypeEveryValueWrong, {115, 116, 120}, 3},
      {"ABS by SUS typed wrong", "57", TypeEveryValueWrong, {138, 139, 118}, 3},
      {"an image point on the board's left edge clicked exactly",
       "01",
       [](Pupil& p, RovnoForm& f, platform::TestDriver&) {
         // These givens put the image point on column zero, to test a click at the very edge of
         // the board.
         f.GivenValue = {13, 21, 11};  // D falls on the first column of the board
         p.BuildTriangle();
         p.ChooseCentre();
         p.Choose(1, p.ImageRow());
         const kernel::BoardPoint d = f.Dialogue().LastImagePoint;
         // ASSERT stops the case if the point is not on column zero, since the click below would
         // then test something else.
         ASSERT_EQ(d.X, 0);
         // Clicks the image point's exact board coordinates with the left button.
         f.BoardMouseDown({platform::kLeftButton, 0, d.X, d.Y});
         EXPECT_TRUE(f.ConstructionFinished);
       },
       {},
       0},
      {"a vertex panned onto the board's edge column still ends the side the centre halves",
       "01",
       [](Pupil& p, RovnoForm& f, platform::TestDriver& d) {
         f.GivenValue = {10, 15, 10};  // C at x = 140: seven pans bring it to x = 0
         p.BuildTriangle();
         // With C at x = 140, seven pans of picSipka[2] reach x = 0, so each pan moves 20 columns.
         for (int i = 0; i < 7; ++i) d.Click(f.picSipka[2]);
         const auto v = ConstructedVertices();
         ASSERT_EQ(v[2].X, 0);
         p.ChooseCentre();
         // The centre must be the half-even rounded midpoint of A and C after the pan. For
         // example, (0 + 5) / 2 = 2.5 rounds to 2.
         EXPECT_EQ(f.Dialogue().SymmetryCentre,
                   (kernel::BoardPoint{platform::RoundHalfEven((v[0].X + v[2].X) / 2.0),
                                       platform::RoundHalfEven((v[0].Y + v[2].Y) / 2.0)}));
         p.FindImage();
         EXPECT_TRUE(f.ConstructionFinished);
       },
       {},
       0},
      {"an earlier example's pan leaves this one's board unpanned",
       "01",
       [](Pupil& p, RovnoForm& f, platform::TestDriver& d) {
         // Pans the view in one example before a new example is drawn.
         for (int i = 0; i < 8; ++i) d.Click(f.picSipka[1]);
         d.Click(f.PicTop[2]);
         d.Advance(1000);
         while (kernel::TaskTable(f.CurrentTask).TaskCode != "01") f.NewExample();
         EXPECT_EQ(kernel::ViewOffset, (kernel::BoardPoint{0, 0}));
         // Givens are marked again, because the fixture's marking belonged to the earlier example.
         p.MarkGivens();
         f.GivenValue = {12, 21, 10};
         p.BuildTriangle();
         p.ChooseCentre();
         p.FindImage();  // D left of the board: a pan brings it into reach
         EXPECT_TRUE(f.ConstructionFinished);
       },
       {},
       0},
      {"starting triangle that no line of the givens names",
       "01",
       [](Pupil& p, RovnoForm&, platform::TestDriver&) { p.Choose(1, 2); },  // BCD
       {133},
       3},
      {"the other line's starting triangle",
       "01",
       [](Pupil& p, RovnoForm& f, platform::TestDriver&) {
         p.Choose(1, 3);  // CDA: task 05 has the same givens
         // Choosing CDA moves the form onto task 05, whose givens are the same, and nothing is
         // charged.
         EXPECT_EQ(kernel::TaskTable(f.CurrentTask).TaskCode, "05");
       },
       {},
       0},
      {"wrong theorem",
       "01",
       [](Pupil& p, RovnoForm& f, platform::TestDriver&) {
         p.Choose(1, p.TriangleRow());
         // Row 2 picks SUS where SSS is expected, so the next caption asks for an angle.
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
         // Only the first value is off by one. The step number still advances to 2, so a wrong
         // value does not hold the pupil back.
         EXPECT_EQ(f.StepNumber, 2.0f);
       },
       {113},
       1},
      {"all three values typed wrong",
       "01",
       [](Pupil& p, RovnoForm& f, platform::TestDriver& d) {
         p.Choose(1, p.TriangleRow());
         p.Choose(2, p.TheoremRow());
         // Two values are one too high and the third one too low, and each is charged with its own
         // code.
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
         // The integer part of the whole diagonal is typed where only half of it is asked for.
         v[1] = Plus(f.GivenValue[2], 0);  // BS typed as the whole of f
         TypeAndConfirm(p, d, f, v);
       },
       {139},
       1},
      {"centre at the midpoint of a side",
       "01",
       [](Pupil& p, RovnoForm&, platform::TestDriver&) {
         p.BuildTriangle();
         // Row 1 picks the midpoint of AB, where the centre must be the midpoint of AC.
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
         // After the wrong vertex is chosen, the dialogue still waits for its image point.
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
         // Five columns off the correct place. The construction still finishes through the
         // misplaced point.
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
         // The first image is found correctly, then the second is clicked five rows off.
         p.ClickImage(0, -5);
         EXPECT_TRUE(f.ConstructionFinished);
       },
       {111},
       1},
      {"check of an untouched example",
       "01",
       [](Pupil&, RovnoForm& f, platform::TestDriver& d) {
         d.Click(f.PicTop[1]);
         // ErrorLog is read from index 1, so at least two entries must exist before entries 1 and
         // 2 are checked.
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
         // Converts the sample picture's point 61,149 into screen coordinates, written to x and y.
         ScreenPoint(f.SamplePic, 61, 149, x, y);  // alpha as a fourth given
         // The click counts as a marking only while the panel is open. The panel is closed before
         // the construction starts.
         f.OpenMarkingPanel();
         d.Click(x, y);
         f.CloseMarkingPanel();
         p.BuildTriangle();
         p.ChooseCentre();
         p.FindImage();
         d.Click(f.PicTop[1]);
         // With no other penalty, ImgHodnoceni stays disabled, and the stray marking is charged
         // nothing.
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
         // The misplaced image point is the other penalty. After it, the marking is charged too,
         // for two points in all.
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
         // Row 3 picks the midpoint of BC. The construction goes on from the wrong centre and
         // finishes.
         p.Choose(1, 3);  // midpoint of BC
         p.Choose(1, p.ImageRow());
         p.ClickImage();
         ASSERT_TRUE(f.ConstructionFinished);
         d.Click(f.PicTop[1]);
         // At the check the wrong step is logged again with one point, so the row totals 4.
         EXPECT_TRUE(EndsWith(shell::ErrorLog[2].Message, "  -1 bod"));
       },
       {112, 301},
       4},
  };
  return cases;
}

// The test parameter is an index into Cases().
class WrongActions : public ParallelogramTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(WrongActions, AreChargedWithTheirCodes) {
  const WrongAction& c = Cases()[GetParam()];
  SCOPED_TRACE(c.name);
  // A fixed seed gives each case the same example and givens on every run.
  platform::SeedRandom(3);
  RovnoForm& form = OpenRovno();
  // ASSERT ends the case if the task line cannot be started, since the actions would then run on
  // the wrong task.
  ASSERT_TRUE(StartTask(form, c.taskCode));
  Pupil pupil(form, *driver_);
  pupil.MarkGivens();
  c.act(pupil, form, *driver_);
  // Compares the charges logged during the case with the row's codes and point total.
  test_support::ExpectCharged(c.codes, c.points);
}

// Instantiates one test per table row, indexed 0 to Cases().size() - 1.
INSTANTIATE_TEST_SUITE_P(Table, WrongActions, ::testing::Range<std::size_t>(0, Cases().size()));

}  // namespace
}  // namespace parallelogram_test
