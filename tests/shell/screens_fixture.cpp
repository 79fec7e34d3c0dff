/*
 * Implements the shared fixture for the screen tests. SetUp resets the shell's global state and
 * sends every message box to a responder that records the request in messages_, answering Yes/No
 * questions with answer_ and anything else with Ok. TearDown audits captions through the driver
 * and fails the test once for each cut caption. The helpers bring the program to the menu, pick a
 * topic and a type, or point the shell at the test installation without going through the menu.
 */
#include "tests/shell/screens_fixture.h"

#include "platform/application.h"
#include "shell/exercise_screens.h"
#include "shell/media.h"
#include "shell/select_form.h"
#include "shell/state.h"

namespace shell_test {

void ScreensTest::SetUp() {
  // The shell's state is global and outlives a test, so each test starts with no current form,
  // type 0, no examples and no name; without this, one test's choices would carry into the next.
  shell::CurrentForm = nullptr;
  shell::ExerciseType = 0;
  shell::ExampleCount = 0;
  shell::PlayerName.clear();
  shell::ClearExerciseScreens();
  // The responder captures this, so a test can change answer_ partway through and the next
  // question gets the new answer.
  platform::SetMessageBoxResponder([this](const platform::MsgBoxRequest& request) {
    messages_.push_back(request);
    return request.buttons == platform::MsgButtons::YesNo ? answer_ : platform::MsgResult::Ok;
  });
}

void ScreensTest::TearDown() {
  // This runs after every test body, so a caption cut anywhere in the test is reported even when
  // the test's own checks passed.
  driver_.AuditCaptions();
  for (const std::string& cut : driver_.CutCaptions()) ADD_FAILURE() << "Caption cut: " << cut;
  shell::ClearExerciseScreens();
}

shell::SelectForm& ScreensTest::StartProgram() {
  return platform::App().FormOf<shell::SelectForm>();
}

shell::SelectForm& ScreensTest::StartToMenu() {
  shell::SelectForm& menu = StartProgram();
  // The click at the centre presses the title; advancing 1300 lets the switch to the menu finish
  // before visibility is checked.
  driver_.Click(320, 240);
  driver_.Advance(1300);
  EXPECT_TRUE(menu.Visible());
  return menu;
}

void ScreensTest::ChooseType(int k, int j) {
  shell::SelectForm& menu = platform::App().FormOf<shell::SelectForm>();
  // LI and RI are indexed from 1; the second click finds its type image only because the first
  // click has shown that topic's types.
  driver_.Click(menu.LI[k]);
  driver_.Click(menu.RI[j]);
}

void ScreensTest::UseInstallation(int exerciseType) {
  // The trailing slash matters because file names are joined straight onto these folders, as Shown
  // does with MediaDir.
  shell::DataDir = install_.DataFolder() + "/";
  shell::MediaDir = install_.MediaFolder() + "/";
  shell::ExerciseType = exerciseType;
}

const platform::Surface* ScreensTest::Shown(const std::string& relative) {
  return shell::MediaPicture(relative).get();
}

}  // namespace shell_test
