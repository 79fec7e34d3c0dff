// The screen's scale changing while the program runs, as when a full-screen window follows a change
// of the desktop's size: afterwards the window shows, pixel for pixel, what a start at the new
// scale shows after the same input, the marking panel's sample figure with its marks and names and
// the panel's prompt included.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/application.h"
#include "platform/image_file.h"
#include "shell/setup_form.h"
#include "tests/support/screen_gestures.h"
#include "tests/window/random_pupil.h"
#include "tests/window/shown_program.h"
#include "workspace/exercise_screen.h"

namespace window_test {
namespace {

using test_support::ScreenSize;

struct ScaleChange {
  ScreenSize before, after;
};

// 2 to 1.6, 1.6 to 2, and 1 to 2.
constexpr ScaleChange kChanges[] = {
    {{1920, 1080}, {1366, 768}}, {{1366, 768}, {1920, 1080}}, {{640, 480}, {1920, 1080}}};

// The screen kinds with a sample figure: both triangle screens, the general quadrilateral, the
// parallelogram, the trapezoid and the circles.
constexpr int kTypes[] = {1, 4, 9, 10, 11, 12};

using TypeAndChange = std::tuple<int, ScaleChange>;

std::string Name(const testing::TestParamInfo<TypeAndChange>& info) {
  const auto [type, change] = info.param;
  return "type" + std::to_string(type) + "_" + std::to_string(change.before.width) + "_to_" +
         std::to_string(change.after.width);
}

// Saves a picture beside the test's other output, to look at a difference.
void Save(const platform::Surface& picture, const std::string& name) {
  platform::SavePng(picture,
                    std::string(WINDOW_TEST_OUTPUT_DIR) + "/scale_change_" + name + ".png");
}

class ScaleChangeTest : public ShownProgram, public testing::WithParamInterface<TypeAndChange> {
 protected:
  // From the menu, what the pupil does on the exercise type's screen.
  using Pupil = std::function<void()>;

  // The pupil's part played at the scale before the change and then the scale changed, and played
  // in a program started at the new scale: the window shows the same.
  void ExpectAsAStartAtTheNewScale(const Pupil& pupil) {
    const auto [type, change] = GetParam();
    const platform::Surface changed = ShownAfter(change.before, type, pupil, change.after);
    if (HasFatalFailure()) return;
    Restart();
    const platform::Surface started = ShownAfter(change.after, type, pupil, change.after);
    if (HasFatalFailure()) return;
    ASSERT_EQ(changed.Width(), started.Width());
    ASSERT_EQ(changed.Height(), started.Height());
    int differing = 0;
    int x0 = changed.Width(), y0 = changed.Height(), x1 = -1, y1 = -1;
    for (int y = 0; y < changed.Height(); ++y) {
      for (int x = 0; x < changed.Width(); ++x) {
        if (changed.Point(x, y) == started.Point(x, y)) continue;
        ++differing;
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
    }
    EXPECT_EQ(differing, 0) << "pixels differ within " << x0 << "," << y0 << " to " << x1 << ","
                            << y1;
    if (differing > 0) {
      const std::string name = Name({GetParam(), 0}) + "_" +
                               testing::UnitTest::GetInstance()->current_test_info()->name();
      Save(changed, name.substr(0, name.find('/')) + "_changed");
      Save(started, name.substr(0, name.find('/')) + "_started");
    }
  }

  // Opens the exercise type's screen from its setup.
  workspace::ExerciseScreen* EnterExercise() {
    shell::SetupForm& setup = platform::App().FormOf<shell::SetupForm>();
    EXPECT_TRUE(setup.Visible());
    driver_->Type("Eva");
    driver_->Click(setup.ICislo[2]);
    driver_->Advance(700);
    driver_->Click(setup.picPokracuj);
    driver_->Advance(300);
    auto* screen = dynamic_cast<workspace::ExerciseScreen*>(&Front());
    EXPECT_NE(screen, nullptr) << "in front: " << typeid(Front()).name();
    return screen;
  }

  // Presses on the sample figure's black pixels until one marks an element in red.
  void MarkAnElement(workspace::ExerciseScreen& screen) {
    ASSERT_TRUE(screen.SamplePic.Visible()) << "the marking panel is open";
    const platform::Surface& sample = screen.SamplePic.Image();
    std::vector<std::pair<int, int>> ink;
    for (int y = 0; y < sample.Height(); ++y) {
      for (int x = 0; x < sample.Width(); ++x) {
        if (sample.Point(x, y) == platform::kBlack) ink.emplace_back(x, y);
      }
    }
    for (std::size_t k = 1; k < 8 && !ink.empty(); ++k) {
      const auto [x, y] = ink[ink.size() * k / 8];
      int sx = 0;
      int sy = 0;
      test_support::ScreenPoint(screen.SamplePic, x, y, sx, sy);
      driver_->Click(sx, sy);
      if (std::ranges::count(sample.Pixels(), platform::kRed) > 0) return;
    }
    FAIL() << "no press on the sample figure marked an element";
  }

 private:
  // What the window shows after the pupil's part on a screen of the size, and a change to the
  // size `then`.
  platform::Surface ShownAfter(ScreenSize size, int type, const Pupil& pupil, ScreenSize then) {
    StartToMenu(size);
    ChooseType(type);
    pupil();
    if (HasFatalFailure()) return {};
    EXPECT_TRUE(platform::App().OpenHeadlessDisplay(then.width, then.height));
    driver_->Advance(100);
    return platform::App().WindowPicture();
  }
};

TEST_P(ScaleChangeTest, TheMarkingPanelIsAsAStartAtTheNewScaleShowsIt) {
  ExpectAsAStartAtTheNewScale([this] {
    workspace::ExerciseScreen* screen = EnterExercise();
    ASSERT_NE(screen, nullptr);
    MarkAnElement(*screen);
  });
}

TEST_P(ScaleChangeTest, AfterAPupilsActionsTheScreenIsAsAStartAtTheNewScaleShowsIt) {
  const int type = std::get<0>(GetParam());
  ExpectAsAStartAtTheNewScale([this, type] {
    ASSERT_NE(EnterExercise(), nullptr);
    RandomPupil pupil(*driver_, static_cast<std::uint32_t>(type * 7 + 3));
    for (int i = 0; i < 60; ++i) pupil.Act();
  });
}

INSTANTIATE_TEST_SUITE_P(SampleFigureScreens, ScaleChangeTest,
                         testing::Combine(testing::ValuesIn(kTypes), testing::ValuesIn(kChanges)),
                         Name);

}  // namespace
}  // namespace window_test
