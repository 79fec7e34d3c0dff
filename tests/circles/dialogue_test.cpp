// The construction-step dialogue: what each tool button and list row arms, names and charges.
#include <gtest/gtest.h>

#include "kernel/construction_tables.h"
#include "shell/penalty.h"
#include "shell/state.h"
#include "tests/circles/circle_fixture.h"
#include "tests/support/error_log.h"

namespace circles_test {
namespace {

using test_support::LoggedCodes;

const platform::MouseArgs kPress{platform::kLeftButton, 0, 5, 5};

class Dialogue : public CircleTest {
 protected:
  circles::TecnyForm& Ready(int code, int step) {
    circles::TecnyForm& form = OpenScreen(12);
    StartExample(form, code);
    MarkGivensAndClose(form);
    form.StepNumber = static_cast<float>(step);
    shell::ResetExamplePenalty();
    return form;
  }
};

struct Press {
  int Code, Step, Button;
  int Row;  // 0: no row chosen
  std::string Tool;
  std::vector<int> Logged;  // the codes logged
  bool Armed;
  std::string NextName;         // Name1 of the first free entry, "-" not looked at
  const char* Drawn = nullptr;  // the kind of a line b drawn before, which some lists offer
};

void PrintTo(const Press& p, std::ostream* os) {
  *os << "code " << p.Code << " step " << p.Step << " cmd(" << p.Button << ") row " << p.Row;
}

class DialoguePress : public Dialogue, public ::testing::WithParamInterface<Press> {};

TEST_P(DialoguePress, ArmsNamesAndCharges) {
  const Press& p = GetParam();
  circles::TecnyForm& form = Ready(p.Code, p.Step);
  if (p.Drawn != nullptr) {
    kernel::ConstructionObject& b = kernel::ObjectTable(++kernel::ObjectCount);
    b.Kind = p.Drawn;
    b.Name1 = "b";
  }
  form.ToolButtonDown(p.Button, kPress);
  EXPECT_FALSE(form.cmd[5].Enabled);
  if (p.Row != 0) {
    ASSERT_TRUE(form.Combo.Visible());
    form.ListRowChosen(p.Row);
  }
  EXPECT_EQ(form.CurrentTool, p.Tool);
  EXPECT_EQ(LoggedCodes(), p.Logged);
  EXPECT_EQ(form.WrongChoice, !p.Logged.empty());
  EXPECT_EQ(form.BoardArmed, p.Armed);
  if (p.NextName != "-") {
    EXPECT_EQ(kernel::ObjectTable(kernel::ObjectCount + 1).Name1, p.NextName);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, DialoguePress,
    ::testing::Values(
        // The intended first steps of every code.
        Press{1, 1, 2, 1, "kolmice", {}, true, "b"},
        Press{2, 1, 3, 1, "rovnobezka", {}, true, "b1"}, Press{3, 1, 2, 0, "stred", {}, true, "-"},
        Press{4, 1, 2, 1, "kolmice", {}, true, "b"}, Press{5, 1, 1, 1, "kolmice", {}, true, "b"},
        Press{6, 1, 1, 1, "kolmice", {}, true, "b"}, Press{7, 1, 2, 1, "kolmice", {}, true, "c"},
        Press{8, 1, 2, 1, "kolmice", {}, true, "c"}, Press{9, 1, 1, 1, "primka", {}, true, "AS"},
        // Intersections and rays arm at once.
        Press{1, 2, 1, 0, "prusecik", {}, true, "-"},
        Press{4, 3, 1, 0, "poloprimka", {}, true, "A"},
        // Wrong buttons: charged, and armed all the same.
        Press{1, 1, 4, 0, "kruznice", {21}, true, "k1"},
        Press{9, 3, 4, 0, "kruznice", {21}, true, "m"}, Press{6, 5, 2, 0, "stred", {19}, true, "-"},
        Press{8, 3, 2, 0, "stred", {218}, true, "-"}, Press{9, 1, 2, 0, "kolmice", {19}, true, "-"},
        // Wrong rows.
        Press{8, 1, 2, 2, "kolmice", {135}, true, "c"}, Press{7, 1, 2, 2, "kolmice", {}, true, "c"},
        Press{6, 3, 2, 1, "kolmice", {135}, true, "c"}, Press{6, 3, 2, 2, "kolmice", {}, true, "c"},
        Press{3, 2, 4, 1, "kruznice", {124}, true, "l"},
        Press{3, 2, 4, 3, "kruznice", {}, true, "l"},
        Press{1, 4, 3, 2, "rovnobezka", {134}, true, "t1", kernel::ObjectKind::Perpendicular},
        // A step where the button means nothing.
        Press{3, 3, 2, 0, "", {}, false, "-"}));

TEST_F(Dialogue, CircleCentreIsJudgedAgainstTheTask) {
  circles::TecnyForm& form = Ready(4, 4);
  form.ToolButtonDown(4, kPress);
  form.ListRowChosen(3);  // centre C, free
  EXPECT_EQ(form.CurrentChoice, "C");
  EXPECT_TRUE(LoggedCodes().empty()) << test_support::LoggedErrors();
  form.ToolButtonDown(4, kPress);
  EXPECT_TRUE(form.ComboLabel[3].Enabled);  // the next press brings the row back
  form.ListRowChosen(1);                    // centre A against "C" of the task line
  EXPECT_EQ(LoggedCodes(), std::vector<int>{124});
}

TEST_F(Dialogue, AxisChoiceFindsTheSegmentAndDrawsTheSign) {
  circles::TecnyForm& form = Ready(5, 1);
  form.ToolButtonDown(1, kPress);
  EXPECT_EQ(form.ComboLabel[1].Caption(), "úsečky AB");
  form.ListRowChosen(1);
  EXPECT_EQ(form.ChosenCaption, "AB");
  EXPECT_EQ(kernel::CurrentObject, 1);
  EXPECT_EQ(form.lblText3.Caption(), "přímka b, b      AB");
  EXPECT_TRUE(form.lblText4.Visible());
  EXPECT_EQ(form.lblText4.Left, form.lblText3.Left + 66);
  for (int i = 1; i <= 5; ++i) EXPECT_FALSE(form.cmd[i].Enabled);
}

// A ray armed after a perpendicular was described takes the perpendicular's sign away in the
// tangent codes 01 to 03 only.
TEST_F(Dialogue, RayHidesThePerpendicularSignInTheTangentCodes) {
  struct Case {
    int Code, Step;
    bool Hidden;
  };
  for (const Case& c : {Case{1, 1, true}, Case{3, 2, true}, Case{4, 1, false}, Case{7, 1, false}}) {
    SCOPED_TRACE("code " + std::to_string(c.Code));
    circles::TecnyForm& form = Ready(c.Code, c.Step);
    form.ToolButtonDown(2, kPress);
    form.ListRowChosen(1);
    ASSERT_TRUE(form.lblText4.Visible());
    form.ToolButtonDown(1, kPress);
    ASSERT_EQ(form.CurrentTool, kernel::ObjectKind::Ray);
    EXPECT_EQ(form.lblText4.Visible(), !c.Hidden);
  }
}

// While a midpoint is awaited, the pointer over it names the segment; code 09 names both.
// While a midpoint is awaited, the pointer less than 5 pixels from it in both axes names the
// segment beside the pointer; code 09 names both of its segments.
TEST_F(Dialogue, MidpointHintsNameTheirSegmentsWithinFivePixels) {
  struct Hint {
    int Code, Step;
    std::vector<std::pair<int, std::string>> Expected;  // PickedPoints index and its hint
  };
  struct Offset {
    int X, Y;
    bool Shown;
  };
  const Offset offsets[] = {{4, -4, true}, {-4, 4, true}, {5, 0, false}, {0, -5, false}};
  for (const Hint& hint : {Hint{9, 4, {{0, "Střed úsečky AB1"}, {1, "Střed úsečky AB2"}}},
                           Hint{4, 3, {{0, "Střed úsečky"}}}}) {
    SCOPED_TRACE("code " + std::to_string(hint.Code));
    circles::TecnyForm& form = Ready(hint.Code, hint.Step);
    form.PickedPoints = {kernel::BoardPoint{100, 100}, kernel::BoardPoint{200, 150}};
    form.ToolButtonDown(2, kPress);
    ASSERT_EQ(form.CurrentTool, "stred");
    for (const auto& [index, caption] : hint.Expected) {
      const kernel::BoardPoint p = form.PickedPoints[std::size_t(index)];
      for (const Offset& o : offsets) {
        SCOPED_TRACE(std::to_string(o.X) + ", " + std::to_string(o.Y));
        form.BoardMouseMove({0, 0, p.X + o.X, p.Y + o.Y});
        EXPECT_EQ(form.Text.Visible(), o.Shown);
        if (!o.Shown) continue;
        EXPECT_EQ(form.Text.Caption(), caption);
        EXPECT_EQ(form.Text.Left, p.X + o.X + 15);
        EXPECT_EQ(form.Text.Top, p.Y + o.Y + 10);
      }
    }
  }
}

// While the axis of AB is awaited, the pointer near the midpoint of AB, fractions kept, names it.
TEST_F(Dialogue, MidpointOfABHintWhileItsAxisIsAwaited) {
  circles::TecnyForm& form = Ready(5, 1);
  kernel::ConstructionObject& ab = kernel::ObjectTable(1);
  ab.X1 = 100, ab.Y1 = 100, ab.X2 = 201, ab.Y2 = 100;  // the midpoint at 150.5
  form.ToolButtonDown(1, kPress);
  form.ListRowChosen(1);
  for (const auto& [x, shown] :
       {std::pair{146, true}, std::pair{155, true}, std::pair{145, false}, std::pair{156, false}}) {
    SCOPED_TRACE(x);
    form.BoardMouseMove({0, 0, x, 102});
    EXPECT_EQ(form.Text.Visible(), shown);
    if (shown) {
      EXPECT_EQ(form.Text.Caption(), "Střed úsečky");
    }
  }
}

TEST_F(Dialogue, ParallelListOffersThePerpendicularOnceDrawn) {
  circles::TecnyForm& form = Ready(1, 4);
  form.ToolButtonDown(3, kPress);
  EXPECT_EQ(form.Combo.Height, 24);
  kernel::ConstructionObject& b = kernel::ObjectTable(++kernel::ObjectCount);
  b.Kind = kernel::ObjectKind::Perpendicular;
  b.Name1 = "b";
  form.ToolButtonDown(3, kPress);
  EXPECT_EQ(form.Combo.Height, 44);
  EXPECT_EQ(form.ComboLabel[2].Caption(), "s přímkou b");
}

}  // namespace
}  // namespace circles_test
