// A finished construction on the board, its names, the statement and the panel slid away: after the
// screen's scale changes, the window shows what a start at the new scale shows, pixel for pixel.
#include <gtest/gtest.h>

#include <memory>

#include "kernel/construction_tables.h"
#include "tests/support/shown_window.h"
#include "tests/triangles/triangle_fixture.h"

namespace triangles_test {
namespace {

using test_support::ScreenSize;

class ScaleChange : public TriangleTest {
 protected:
  // The window after a pupil works an example of type 2 on a screen of size `start` and the
  // screen then takes size `then`; each time in a program started anew.
  platform::Surface Worked(ScreenSize start, ScreenSize then) {
    driver_ = std::make_unique<platform::TestDriver>();
    shell::CurrentForm = nullptr;
    kernel::ViewOffset = {0, 0};
    FinishedExampleOn(start);
    EXPECT_TRUE(platform::App().OpenHeadlessDisplay(then.width, then.height));
    driver_->Advance(100);
    return platform::App().WindowPicture();
  }
};

TEST_F(ScaleChange, AFinishedConstructionIsShownAsAStartAtTheNewScaleShowsIt) {
  const struct {
    ScreenSize before, after;
  } changes[] = {
      {{1920, 1080}, {1366, 768}}, {{1366, 768}, {1920, 1080}}, {{640, 480}, {1920, 1080}}};
  for (const auto& [before, after] : changes) {
    SCOPED_TRACE(testing::Message() << before.width << " then " << after.width);
    const platform::Surface changed = Worked(before, after);
    const platform::Surface started = Worked(after, after);
    ASSERT_EQ(changed.Width(), started.Width());
    int differing = 0;
    for (std::size_t i = 0; i < changed.Pixels().size(); ++i) {
      differing += changed.Pixels()[i] != started.Pixels()[i];
    }
    EXPECT_EQ(differing, 0);
  }
}

}  // namespace
}  // namespace triangles_test
