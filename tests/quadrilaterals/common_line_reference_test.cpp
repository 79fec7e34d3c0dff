// The line a perpendicular or a parallel refers to, on both screens: the reference chosen last
// stays through a step back, so a parallel chosen then by a row that names no line of its own
// copies it; and a reference with no direction to copy (none chosen yet, or a ray released where
// it was pressed) draws nothing, neither a preview nor a line.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "kernel/construction_tables.h"
#include "kernel/lines.h"
#include "tests/quadrilaterals/common_board_fixture.h"

namespace quadrilaterals_test {
namespace {

using kernel::BoardPoint;

// The whole-pixel vector a line was drawn along.
BoardPoint DrawnAlong(const kernel::ConstructionObject& line) {
  const kernel::Vector2 d = kernel::DrawnDirection(line);
  return {static_cast<int>(d.X), static_cast<int>(d.Y)};
}

std::string Text(BoardPoint p) {
  return std::to_string(p.X) + "," + std::to_string(p.Y);
}

class LineReference : public Board, public ::testing::WithParamInterface<int> {
 protected:
  // The starting triangle ABC of code 01, the marking panel closed so that the whole board takes
  // the mouse.
  Pupil& StartTriangle() {
    Pupil& pupil = Start(GetParam(), "01");
    form_->CloseMarkingPanel();
    return pupil;
  }
  // The ray AX of the first locus, from A to `end`.
  void DrawRayAX(BoardPoint end) {
    pupil_->Choose(1, 1);
    ASSERT_EQ(form_->CurrentChoice, "AXAB");
    pupil_->Drag(pupil_->PointOf("A"), end);
    ASSERT_EQ(LastObject().Kind, kernel::ObjectKind::Ray);
    ASSERT_EQ(form_->StepNumber, 3);
  }
  // Chooses row 4 of the perpendicular (button 2) or parallel (button 3) list: the ray on the
  // board.
  void ChooseTheRay(int button, const std::string& caption) {
    pupil_->Choose(button, 4);
    ASSERT_EQ(form_->ComboLabel[4].Caption(), caption);
  }
  void Move(BoardPoint p) { form_->BoardMouseMove({platform::kLeftButton, 0, p.X, p.Y}); }
  void StepBack() { form_->ToolButtonDown(5, {platform::kLeftButton, 0, 5, 5}); }
  BoardPoint PreviewStart() const { return {form_->Line1.X1, form_->Line1.Y1}; }
  BoardPoint PreviewVector() const {
    return {form_->Line1.X2 - form_->Line1.X1, form_->Line1.Y2 - form_->Line1.Y1};
  }
};

// Ray AX, the perpendicular to it ("k přímce AX") drawn, a step back, then the parallel "s přímkou
// A", whose row names no line of its own: it copies AX, the reference chosen last. Its preview is
// AX moved to the pointer and the released line runs through the release point along AX.
TEST_P(LineReference, AStepBackKeepsTheReferenceChosenLast) {
  StartTriangle();
  const BoardPoint a = pupil_->PointOf("A");
  DrawRayAX({a.X + 120, a.Y - 50});
  const kernel::ConstructionObject ray = LastObject();
  const BoardPoint along = DrawnAlong(ray);
  ASSERT_NE(along, (BoardPoint{0, 0}));

  ChooseTheRay(2, "k přímce AX");
  pupil_->Drag({200, 200}, {210, 190});
  ASSERT_EQ(form_->StepNumber, 4);
  StepBack();
  ASSERT_EQ(form_->StepNumber, 3);
  ASSERT_EQ(kernel::ObjectTable(kernel::ObjectCount).Kind, kernel::ObjectKind::Ray);

  ChooseTheRay(3, "s přímkou A");
  const BoardPoint pressed{a.X - 40, a.Y + 90};
  const BoardPoint moved{pressed.X + 15, pressed.Y + 5};
  Press(pressed);
  for (const BoardPoint pointer : {pressed, moved}) {
    SCOPED_TRACE("the pointer at " + Text(pointer));
    // The press places the preview; the move shows it.
    if (pointer == moved) {
      Move(pointer);
      EXPECT_TRUE(form_->Line1.Visible());
    }
    EXPECT_EQ(Text(PreviewStart()), Text(pointer));
    EXPECT_EQ(Text(PreviewVector()), Text(along)) << "the preview does not run along AX";
  }
  const int entry = kernel::ObjectCount + 1;
  Release(moved);
  const kernel::ConstructionObject& copy = kernel::ObjectTable(entry);
  ASSERT_GE(kernel::ObjectCount, entry) << "nothing was drawn";
  EXPECT_EQ(copy.Kind, kernel::ObjectKind::Parallel);
  EXPECT_EQ(Text(kernel::FirstPoint(copy)), Text(moved));
  EXPECT_EQ(Text(DrawnAlong(copy)), Text(along)) << "the line is not drawn along AX";
}

// Every road to a reference with no direction: the press, the move and the release leave the
// board, the construction and the stage as they were, and a line with a reference is drawn next.
TEST_P(LineReference, NoLineIsDrawnFromAReferenceOfNoLength) {
  struct Road {
    const char* Name;
    bool RayOfNoLength;
    std::vector<std::pair<int, const char*>> Rows;  // the rows chosen, the last one pressed
  };
  const Road roads[] = {
      {"the parallel to a ray, no reference chosen yet", false, {{3, "s přímkou A"}}},
      {"the perpendicular to a ray of no length", true, {{2, "k přímce AX"}}},
      {"the parallel to a ray of no length, chosen last",
       true,
       {{2, "k přímce AX"}, {3, "s přímkou A"}}},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.Name);
    StartTriangle();
    const BoardPoint a = pupil_->PointOf("A");
    DrawRayAX(road.RayOfNoLength ? a : BoardPoint{a.X + 120, a.Y - 50});
    for (const auto& [button, caption] : road.Rows) ChooseTheRay(button, caption);
    const std::vector<platform::Color> board = form_->Pic.Image().Pixels();
    const int objects = kernel::ObjectCount;
    const int points = kernel::PointCount;

    const BoardPoint pressed{a.X - 40, a.Y + 90};
    const BoardPoint moved{pressed.X + 15, pressed.Y + 5};
    Press(pressed);
    Move(moved);
    EXPECT_FALSE(form_->Line1.Visible())
        << "a preview from " << Text(PreviewStart()) << " along " << Text(PreviewVector());
    Release(moved);
    EXPECT_EQ(kernel::ObjectCount, objects)
        << "drawn: " << LastObject().Kind << " along " << Text(DrawnAlong(LastObject()));
    EXPECT_EQ(kernel::PointCount, points);
    EXPECT_EQ(form_->StepNumber, 3);
    EXPECT_TRUE(form_->Pic.Image().Pixels() == board) << "the board changed";

    pupil_->Choose(3, 1);
    pupil_->Drag(pressed, moved);
    EXPECT_EQ(LastObject().Kind, kernel::ObjectKind::Parallel);
    EXPECT_EQ(form_->StepNumber, 4);
  }
}

INSTANTIATE_TEST_SUITE_P(BothScreens, LineReference, ::testing::Values(9, 11),
                         [](const auto& type) { return "type" + std::to_string(type.param); });

}  // namespace
}  // namespace quadrilaterals_test
