// The statement and the prompts of every task of every type, and a name typed into the setup
// screen, at the scales of common screens: the words stand one font space apart, as the font of
// that scale sets them, every text keeps inside the room the design gives it and is shown in one
// size; at the other scales the screen sizes of schools give, the rooms and sizes hold too.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "circles/tecny_form.h"
#include "kernel/construction_tables.h"
#include "platform/application.h"
#include "platform/scaling.h"
#include "quadrilaterals/register_screens.h"
#include "shell/exercise_screens.h"
#include "shell/setup_form.h"
#include "shell/state.h"
#include "tests/support/exercise_fixture.h"
#include "tests/support/shown_window.h"
#include "tests/window/shown_program.h"
#include "tests/window/text_room.h"
#include "tests/window/text_size.h"
#include "tests/window/word_spacing.h"
#include "triangles/troj_forms.h"
#include "workspace/exercise_screen.h"

namespace window_test {
namespace {

using test_support::ScreenSize;

// The program with every exercise screen, in a window of a screen size.
class ScreensAtScale : public test_support::ExerciseTest {
 protected:
  void Open(ScreenSize size) {
    triangles::RegisterScreens();
    quadrilaterals::RegisterScreens();
    circles::RegisterScreens();
    ASSERT_TRUE(platform::App().OpenHeadlessDisplay(size.width, size.height));
  }
  void TearDown() override {
    ExerciseTest::TearDown();
    shell::ClearExerciseScreens();
  }
};

class EveryTypeAtScale : public ScreensAtScale, public testing::WithParamInterface<TypeAtScale> {
 protected:
  // Opens the type's screen in a window of the size and runs check with each of its tasks set.
  void ForEveryTask(const std::function<void(workspace::ExerciseScreen&)>& check) {
    const auto [type, size] = GetParam();
    Open(size);
    shell::ExerciseType = static_cast<std::uint8_t>(type);
    shell::ExampleCount = 1;
    auto* screen = dynamic_cast<workspace::ExerciseScreen*>(shell::OpenExerciseScreen(type));
    ASSERT_NE(screen, nullptr);
    screen->Show();
    shell::CurrentForm = screen;
    std::vector<kernel::TaskRecord> tasks;
    for (int i = 1; i <= screen->TaskCount; ++i) tasks.push_back(kernel::TaskTable(i));
    std::set<std::string> codes;
    for (const kernel::TaskRecord& task : tasks) {
      if (!codes.insert(task.TaskCode).second) continue;
      SCOPED_TRACE("task " + task.TaskCode);
      kernel::TaskTable(1) = task;
      screen->TaskCount = 1;
      screen->PicTop_Click(2);
      driver_->Advance(50);
      check(*screen);
    }
    screen->Unload();
    driver_->Advance(50);
  }
};
class EveryTypeAtAFittedScale : public EveryTypeAtScale {};
class SetupAtScale : public ScreensAtScale, public testing::WithParamInterface<ScreenSize> {};

// The marking prompt printed on its panel, as the panel's picture shows it at the scale.
void ExpectPrintedPromptKeepsTheFontsSpaces(const workspace::ExerciseScreen& screen, double scale) {
  platform::Surface panel(600, 20);
  panel.TextFont = screen.VPImage.Image().TextFont;
  panel.Print(screen.MarkingPrompt(), true);
  const platform::Surface& shown = panel.Shown(scale);
  // The prompt is a text of its own, in the room its letters take.
  const platform::Font& face = panel.TextFont;
  const std::string prompt = screen.MarkingPrompt();
  const int reach = platform::RenderText(face, prompt, false).width;
  const int smaller = platform::ShownFit({{face, prompt, reach}}, scale, false);
  const platform::Font font =
      platform::LayOutShown(face, prompt, scale, false, reach, smaller).font;
  const platform::TextMask own = platform::RenderText(font, screen.MarkingPrompt(), false);
  const auto gaps = [](int width, auto inked) {
    std::vector<int> out;
    int blank = -1;
    for (int x = 0; x < width; ++x) {
      if (!inked(x)) {
        if (blank >= 0) ++blank;
        continue;
      }
      if (blank > 0) out.push_back(blank);
      blank = 0;
    }
    return out;
  };
  EXPECT_EQ(gaps(shown.Width(),
                 [&](int x) {
                   for (int y = 0; y < shown.Height(); ++y) {
                     if (shown.Point(x, y) != platform::kWhite) return true;
                   }
                   return false;
                 }),
            gaps(own.width,
                 [&](int x) {
                   for (int y = 0; y < own.height; ++y) {
                     if (own.coverage[static_cast<std::size_t>(y * own.width + x)] != 0)
                       return true;
                   }
                   return false;
                 }))
      << screen.MarkingPrompt();
}

// The marking prompt printed on its panel at the scale keeps inside the room its letters take
// on the design's panel: past it lies the panel's border.
void ExpectPrintedPromptInsideItsRoom(const workspace::ExerciseScreen& screen, double scale) {
  platform::Surface panel(600, 20);
  panel.TextFont = screen.VPImage.Image().TextFont;
  panel.CurrentX = 28;  // where the panel prints it
  panel.Print(screen.MarkingPrompt(), true);
  const platform::Rect room = platform::Scaling{scale}.Area(
      platform::Rect{28, 0, platform::MeasureText(panel.TextFont, screen.MarkingPrompt()),
                     platform::LineHeight(panel.TextFont)});
  const platform::Surface& shown = panel.Shown(scale);
  int right = -1;
  for (int y = 0; y < shown.Height(); ++y) {
    for (int x = 0; x < shown.Width(); ++x) {
      if (shown.Point(x, y) != platform::kWhite) right = std::max(right, x);
    }
  }
  EXPECT_LT(right, room.x + room.w) << screen.MarkingPrompt();
}

TEST_P(EveryTypeAtScale, TheWordsOfEveryStatementAndPromptStandOneFontSpaceApart) {
  ForEveryTask([&](workspace::ExerciseScreen& screen) {
    const double scale = platform::ShownScale();
    ASSERT_GT(scale, 1.5);
    ExpectWordsOneFontSpaceApart(screen, scale);
    ExpectTextsInsideTheirRooms(screen, scale);
    ExpectOneSizePerText(screen, scale);
    ExpectPrintedPromptKeepsTheFontsSpaces(screen, scale);
    ExpectPrintedPromptInsideItsRoom(screen, scale);
  });
}

TEST_P(EveryTypeAtAFittedScale, EveryTextKeepsItsRoomInOneSize) {
  ForEveryTask([&](workspace::ExerciseScreen& screen) {
    const double scale = platform::ShownScale();
    ExpectTextsInsideTheirRooms(screen, scale);
    ExpectOneSizePerText(screen, scale);
    ExpectPrintedPromptInsideItsRoom(screen, scale);
  });
}

TEST_P(SetupAtScale, TheWordsOfATypedNameStandOneFontSpaceApart) {
  Open(GetParam());
  const double scale = platform::ShownScale();
  shell::ExerciseType = 1;
  shell::SetupForm& setup = platform::App().FormOf<shell::SetupForm>();
  setup.Show();
  // The last name nearly fills the box at 640 x 480.
  for (const char* name : {"Pavla Nováková", "Jan Novák", "Kovářík Jiří ml.", "Ema Šťastná 7.B",
                           "Kovaříková Nováková Šťastná"}) {
    SCOPED_TRACE(name);
    setup.TJmeno.SetFocus();
    setup.TJmeno.SetText("");
    driver_->Type(name);
    ASSERT_EQ(setup.TJmeno.Text(), name);
    ExpectWordsOneFontSpaceApart(setup, scale);
    ExpectTextsInsideTheirRooms(setup, scale);
    ExpectOneSizePerText(setup, scale);
  }
}

INSTANTIATE_TEST_SUITE_P(WordSpacing, EveryTypeAtScale,
                         testing::Combine(testing::Range(1, 21), testing::ValuesIn(kScaledScreens)),
                         TypeAtScaleName);
INSTANTIATE_TEST_SUITE_P(WordSpacing, SetupAtScale, testing::ValuesIn(kScaledScreens),
                         test_support::ScreenName);
INSTANTIATE_TEST_SUITE_P(TextRoom, EveryTypeAtAFittedScale,
                         testing::Combine(testing::Range(1, 21), testing::ValuesIn(kFittedScreens)),
                         TypeAtScaleName);

}  // namespace
}  // namespace window_test
