// Pictures of the screen with the marked sketch and the placed givens of every code: the givens
// drawn where they lie, the marked ones red in the sketch.
#include <gtest/gtest.h>

#include "kernel/construction_tables.h"
#include "platform/random.h"
#include "tests/circles/circle_fixture.h"

namespace circles_test {
namespace {

TEST_F(CircleTest, SavesTheScreenOfEveryCode) {
  circles::TecnyForm& form = OpenScreen(12);
  for (int code = 1; code <= 9; ++code) {
    platform::SeedRandom(static_cast<std::uint32_t>(code));
    StartExample(form, code);
    MarkGivensAndClose(form);
    form.OpenMarkingPanel();
    const std::string path =
        std::string(CIRCLES_TEST_OUTPUT_DIR) + "/tecny_" + std::to_string(code) + ".png";
    EXPECT_TRUE(driver_->SavePng(path));
    ASSERT_GT(kernel::ObjectCount, 0);
    ExpectObjectsOnTheBoard(form);
    // The marked givens are red in the sketch.
    int red = 0;
    for (platform::Color c : form.SamplePic.Image().Pixels()) red += c == platform::Rgb(255, 0, 0);
    EXPECT_GT(red, 50);
  }
}

}  // namespace
}  // namespace circles_test
