// Type 4's side box has no length limit: a paste of 100,000 digits into it is one edit, its
// letters left out and its minus signs kept wherever they stand.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/long_paste.h"
#include "tests/triangles/pupil.h"
#include "tests/triangles/triangle_fixture.h"

namespace triangles_test {
namespace {

TEST_F(TriangleTest, AHundredThousandDigitsPastedForTheSideAreOneEdit) {
  triangles::TriangleForm& form = OpenScreen(4);
  Pupil pupil(form);
  pupil.Choose(1, 1);
  platform::TextBox& box = *form.txtVstup;
  ASSERT_TRUE(box.Visible());
  ASSERT_EQ(box.MaxLength, 0);
  driver_->Click(box);
  const test_support::ChangeCount changes(box);
  const std::string digits = test_support::Repeated("0123456789");
  driver_->Paste("x-" + digits + "-");
  EXPECT_TRUE(test_support::SameText(box.Text(), "-" + digits + "-"));
  EXPECT_EQ(changes(), 1);
}

}  // namespace
}  // namespace triangles_test
