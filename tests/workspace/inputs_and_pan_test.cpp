// Numeric inputs and pan arrows.
#include <gtest/gtest.h>

#include "kernel/construction_tables.h"
#include "platform/input_event.h"
#include "tests/workspace/workspace_fixture.h"

namespace workspace_test {
namespace {

// Each key is judged alone: a minus goes in wherever the caret stands, also twice.
TEST_F(WorkspaceTest, InputsTakeDigitsAndMinusSignsAnywhere) {
  RovnoScreen& screen = OpenScreen<RovnoScreen>(10);
  platform::TextBox& box = *screen.txtVstup;
  box.Show();
  struct Case {
    const char* typed;
    const char* text;
  };
  // Letters, commas, dots and spaces are dropped, and minus signs stay wherever they are typed.
  // "1234" stops at "123", the three-character limit of this input.
  for (const Case c : {Case{"12", "12"}, Case{"1a2", "12"}, Case{"3,5", "35"}, Case{"4.5 ", "45"},
                       Case{"-12", "-12"}, Case{"5-", "5-"}, Case{"--1", "--1"}, Case{"1-2", "1-2"},
                       Case{"1234", "123"}, Case{"-", "-"}}) {
    // Cleared and refocused for each case, so that no case types onto the text of the one before.
    box.SetText("");
    box.SetFocus();
    driver_->Type(c.typed);
    EXPECT_EQ(box.Text(), c.text) << c.typed;
  }
  // Nor does the caret decide: a minus goes in before a digit.
  box.SetText("5");
  // Home puts the caret before the 5, and both minus signs land there.
  driver_->KeyDown(platform::kKeyHome);
  driver_->Type("--");
  EXPECT_EQ(box.Text(), "--5");
  // Backspace passes; Enter types nothing.
  box.SetText("");
  box.SetFocus();
  driver_->Type("78");
  driver_->KeyDown(platform::kKeyBack);
  EXPECT_EQ(box.Text(), "7");
}

TEST_F(WorkspaceTest, EnterWalksTheVisibleInputsAndAllThreeMakeConfirmAvailable) {
  RovnoScreen& screen = OpenScreen<RovnoScreen>(10);
  platform::TextBox* boxes[] = {screen.txtVstup, screen.txtVstup2, screen.txtVstup3};
  EXPECT_FALSE(screen.cmd[4].Enabled);
  boxes[0]->Show();
  boxes[0]->SetFocus();
  driver_->KeyDown(platform::kKeyReturn);
  // With the second input hidden, Enter leaves the focus where it is and adds nothing to the text.
  EXPECT_TRUE(boxes[0]->HasFocus());  // the next one is hidden
  EXPECT_EQ(boxes[0]->Text(), "");
  for (platform::TextBox* b : boxes) b->Show();
  driver_->Type("5");
  driver_->KeyDown(platform::kKeyReturn);
  EXPECT_TRUE(boxes[1]->HasFocus());
  driver_->Type("6");
  EXPECT_FALSE(screen.cmd[4].Enabled);
  driver_->KeyDown(platform::kKeyReturn);
  EXPECT_TRUE(boxes[2]->HasFocus());
  driver_->Type("7");
  // Confirming becomes available only once all three inputs hold text, and its picture switches
  // with it.
  EXPECT_TRUE(screen.cmd[4].Enabled);
  EXPECT_EQ(screen.cmd[4].Picture(), workspace::ToolPicture(14, true).get());
  // Shift+Enter from the third input goes back to the first.
  driver_->KeyDown(platform::kKeyReturn, platform::kShiftMask);
  EXPECT_TRUE(boxes[0]->HasFocus());
  boxes[1]->SetText("");
  // Emptying any one input withdraws confirming again.
  EXPECT_FALSE(screen.cmd[4].Enabled);
  EXPECT_EQ(screen.cmd[4].Picture(), workspace::ToolPicture(14, false).get());
}

TEST_F(WorkspaceTest, TriangleInputHasNoEnterWalkAndTheCircleScreenNoInputs) {
  Troj1Screen& triangle = OpenScreen<Troj1Screen>(1);
  ASSERT_NE(triangle.txtVstup, nullptr);
  EXPECT_EQ(triangle.txtVstup2, nullptr);
  EXPECT_EQ(triangle.txtVstup->MaxLength, 3);
  // A MaxLength of 0 means no limit on the second triangle screen's input.
  EXPECT_EQ(platform::App().FormOf<Troj2Screen>().txtVstup->MaxLength, 0);
  EXPECT_EQ(platform::App().FormOf<TecnyScreen>().txtVstup, nullptr);
}

TEST_F(WorkspaceTest, ArrowsPanWithinTheScreensLimit) {
  Troj1Screen& screen = OpenScreen<Troj1Screen>(1);
  kernel::ConstructionObject point;
  point.Kind = "bod";
  point.X1 = 100;
  point.Y1 = 100;
  point.Name1 = "A";
  // A single point in table slot 1, so the pan is seen moving a stored object as well as the
  // offset.
  kernel::ObjectTable(1) = point;
  kernel::ObjectCount = 1;
  screen.ConstructionFinished = false;
  for (int i = 0; i < 8; ++i) driver_->Click(screen.picSipka[2]);
  // Steps are 20 (see the quadrilateral test). Eight would reach -160, but the triangle screen
  // stops at -140.
  EXPECT_EQ(kernel::ViewOffset.X, -140);
  EXPECT_EQ(kernel::ObjectTable(1).X1, 100 - 140);
  // OwnPoint moves with the object by the same 140, but an unset point is not shifted.
  EXPECT_EQ(screen.OwnPoint.X, 100 - 140);
  EXPECT_EQ(screen.OwnUnset, kernel::NoPoint);  // an unset point stays unset
  // Nothing is redrawn as finished while ConstructionFinished is false.
  EXPECT_EQ(screen.FinishedRedraws, 0);

  // A double-click pans twice and draws the finished figure after each step.
  screen.ConstructionFinished = true;
  driver_->DoubleClick(screen.picSipka[1].Left + 5, screen.picSipka[1].Top + 4);
  // Two steps back, from -140 to -100, with one finished-figure redraw after each.
  EXPECT_EQ(kernel::ViewOffset.X, -100);
  EXPECT_EQ(screen.FinishedRedraws, 2);
}

TEST_F(WorkspaceTest, QuadrilateralArrowsStopAt200) {
  CtyrUScreen& screen = OpenScreen<CtyrUScreen>(9);
  for (int i = 0; i < 11; ++i) driver_->Click(screen.picSipka[3]);
  // Eleven clicks of 20 would give 220, but the offset stops at 200. One click the other way gives
  // 180.
  EXPECT_EQ(kernel::ViewOffset.Y, 200);
  driver_->Click(screen.picSipka[4]);
  EXPECT_EQ(kernel::ViewOffset.Y, 180);
}

}  // namespace
}  // namespace workspace_test
