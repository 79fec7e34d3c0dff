/*
 * Drives the mouse over an exercise screen: maps control points to screen points, picks a row from
 * a tool button's list, checks and continues an example, and checks a faultless series's points
 * and results table.
 */
#include "tests/support/screen_gestures.h"

#include <gtest/gtest.h>

#include "platform/application.h"
#include "shell/state.h"
#include "shell/tabulka_form.h"

namespace test_support {

void ScreenPoint(const platform::Control& c, int x, int y, int& sx, int& sy) {
  c.ScreenOrigin(sx, sy);
  sx += c.Owner().Left + x;
  sy += c.Owner().Top + y;
}

void ChooseFromList(platform::TestDriver& driver, workspace::ExerciseScreen& screen, int button,
                    int row) {
  driver.Click(screen.cmd[button]);
  // The row is clicked only once the list shows; otherwise this helper stops, not the test.
  ASSERT_TRUE(screen.Combo.Visible()) << "the list of tool button " << button << " did not open";
  driver.Click(screen.ComboLabel[row]);
}

void CheckAndContinue(platform::TestDriver& driver, workspace::ExerciseScreen& screen) {
  driver.Click(screen.PicTop[1]);
  // If the check leaves continue disabled, the assertion ends this helper before the click, not
  // the calling test.
  ASSERT_TRUE(screen.picPokracuj.Enabled);
  driver.Click(screen.picPokracuj);
}

void ExpectFaultlessSeries(int examples) {
  EXPECT_EQ(shell::PositivePoints, 10 * examples);
  EXPECT_EQ(shell::NegativePoints, 0);
  EXPECT_NE(platform::App().FindForm<shell::TabulkaForm>(), nullptr);
}

}  // namespace test_support
