// The value row of a step: however its description wraps, the input and the unit stand beside
// the description's last line (where its "=" is), inside the label and above the step-back
// button; the screen is saved for review.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "platform/caption_fit.h"
#include "platform/random.h"
#include "platform/text_render.h"
#include "tests/triangles/pupil.h"
#include "tests/triangles/triangle_fixture.h"

namespace triangles_test {
namespace {

struct ValueRowCase {
  const char* name;
  int type;
  std::function<void(Pupil&)> choose;
  bool wraps;  // whether the description needs two lines
};

void PrintTo(const ValueRowCase& c, std::ostream* os) {
  *os << c.name;
}

class ValueRow : public TriangleTest, public ::testing::WithParamInterface<ValueRowCase> {};

TEST_P(ValueRow, InputStandsBesideTheLastLineOfItsDescription) {
  const ValueRowCase& c = GetParam();
  platform::SeedRandom(11);
  triangles::TriangleForm& form = OpenScreen(c.type);
  Pupil pupil(form);
  c.choose(pupil);
  const platform::Label& description = form.lblText3;
  const platform::Label& unit = form.lblText4;
  const platform::TextBox& input = *form.txtVstup;
  ASSERT_TRUE(description.Visible());
  ASSERT_TRUE(input.Visible());
  SCOPED_TRACE(description.Caption());

  const auto lines = static_cast<int>(description.Lines().size());
  EXPECT_EQ(lines, c.wraps ? 2 : 1);
  EXPECT_TRUE(description.Lines().back().ends_with("= ") ||
              description.Lines().back().ends_with("="));
  const int lineHeight = platform::LineHeight(description.TextFont());
  const int lastLineTop = description.Top + (lines - 1) * lineHeight;
  const int inputMiddle = input.Top + input.Height / 2;
  EXPECT_GE(inputMiddle, lastLineTop);
  EXPECT_LE(inputMiddle, lastLineTop + lineHeight);
  EXPECT_EQ(unit.Top, lastLineTop);
  EXPECT_GE(input.Left, description.Left + description.Width);
  EXPECT_TRUE(platform::CaptionFits(description));
  EXPECT_TRUE(platform::CaptionFits(unit));
  // Nothing of the row reaches the step-back button below or the locus buttons above.
  EXPECT_LE(input.Top + input.Height, form.cmd[5].Top);
  EXPECT_GE(description.Top, form.cmd[3].Top + form.cmd[3].Height);

  const std::string path = std::string(TRIANGLES_TEST_OUTPUT_DIR) + "/value_row_" + c.name + ".png";
  EXPECT_TRUE(driver_->SavePng(path));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ValueRow,
    ::testing::Values(ValueRowCase{"side", 2, [](Pupil& p) { p.Choose(1, 1); }, false},
                      ValueRowCase{"ray", 2,
                                   [](Pupil& p) {
                                     p.DrawSide();
                                     p.Choose(1, 1);
                                   },
                                   true},
                      ValueRowCase{"circle", 5,
                                   [](Pupil& p) {
                                     p.DrawSide();
                                     p.Choose(4, 1);
                                   },
                                   false}),
    [](const ::testing::TestParamInfo<ValueRowCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace triangles_test
