// What a pupil reads as one text is shown in one size at the scales of common screens: on the
// title, the menu with each topic, the setup screen, the results table, the program's message
// boxes and the wrong-steps list of every type with every line it can hold; and each keeps inside
// the room its design gives it, at the other scales the screen sizes of schools give too.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

#include "files/text_file.h"
#include "platform/application.h"
#include "platform/message_box.h"
#include "platform/scaling.h"
#include "shell/chybovy_form.h"
#include "shell/exercise_screens.h"
#include "shell/menu_topics.h"
#include "shell/penalty.h"
#include "shell/save_failure.h"
#include "shell/select_form.h"
#include "shell/state.h"
#include "shell/tabulka_form.h"
#include "shell/wrong_steps.h"
#include "tests/window/shown_program.h"
#include "tests/window/text_room.h"
#include "tests/window/text_size.h"

namespace window_test {
namespace {

using test_support::ScreenSize;

class TextSizes : public ShownProgram, public testing::WithParamInterface<ScreenSize> {
 protected:
  void ExpectFront(const std::string& what) {
    SCOPED_TRACE(what);
    ExpectOneSizePerText(Front(), platform::ShownScale());
    ExpectTextsInsideTheirRooms(Front(), platform::ShownScale());
  }
};

class WrongStepsList : public ShownProgram, public testing::WithParamInterface<TypeAtScale> {};

TEST_P(TextSizes, EveryScreenShowsEachTextInOneSize) {
  ASSERT_TRUE(platform::App().OpenHeadlessDisplay(GetParam().width, GetParam().height));
  platform::App().FormOf<shell::SelectForm>();
  driver_->Advance(300);
  ExpectFront("the title");
  driver_->Click(320, 240);
  driver_->Advance(1300);
  shell::SelectForm& menu = platform::App().FormOf<shell::SelectForm>();
  ASSERT_TRUE(menu.Visible());
  for (int k = 1; k <= shell::kTopicCount; ++k) {
    driver_->Click(menu.LI[k]);
    ExpectFront("the menu with topic " + std::to_string(k));
  }
  ChooseType(3);
  driver_->Type("Kovaříková Nováková Šťastná");
  ExpectFront("the setup screen");

  // A table of ten rows, the first with a name longer than its column.
  std::ofstream table(install_.DataFile("03.res"), std::ios::binary);
  table << files::ToWindows1250("Maximilián Přemysl Hohenzollern-Šternber|40|10|1\r\n");
  for (int i = 2; i <= 10; ++i) {
    table << files::ToWindows1250("Žák " + std::to_string(i) + "|" + std::to_string(50 - i) + "|" +
                                  std::to_string(i) + "|2\r\n");
  }
  table.close();
  shell::TabulkaForm::Open(Front());
  driver_->Advance(300);
  ExpectFront("the results table");

  for (shell::ResultFile file : {shell::ResultFile::Table, shell::ResultFile::Log}) {
    for (shell::SaveOutcome failure : {shell::SaveOutcome::Failed, shell::SaveOutcome::FolderClosed,
                                       shell::SaveOutcome::ReadOnly, shell::SaveOutcome::DiskFull,
                                       shell::SaveOutcome::TableFull}) {
      std::optional<platform::MsgResult> answer;
      platform::Form& box =
          platform::ShowMessageBox({shell::NotStoredText(file, failure), "Chyba",
                                    platform::MsgButtons::Ok, platform::MsgIcon::Exclamation},
                                   answer);
      driver_->Advance(50);
      ExpectFront("a message box: " + shell::NotStoredText(file, failure));
      box.Unload();
      driver_->Advance(50);
    }
  }
}

// Every message of the errors table, ten at a time with the points in each of their forms,
// in the list held up over the type's screen.
TEST_P(WrongStepsList, EveryLineItCanHoldIsShownInOneSize) {
  const auto [type, size] = GetParam();
  StartToMenu(size);
  shell::ExerciseType = static_cast<std::uint8_t>(type);
  shell::ExampleCount = 1;
  platform::Form* screen = shell::OpenExerciseScreen(type);
  ASSERT_NE(screen, nullptr);
  screen->Show();
  shell::CurrentForm = screen;
  driver_->Advance(300);
  const shell::PointsForm forms[] = {shell::PointsForm::Usual, shell::PointsForm::Spaced,
                                     shell::PointsForm::Classic};
  int lists = 0;
  for (int code = 1; code < 1000;) {
    shell::ClearErrorLog();
    shell::ErrorCount = 0;
    for (; code < 1000 && shell::ErrorCount < shell::kWrongStepsShown; ++code) {
      shell::Charge(static_cast<std::int16_t>(code), forms[code % 3]);
    }
    if (shell::ErrorCount == 0) break;
    ++lists;
    shell::ChybovyForm& list = platform::App().FormOf<shell::ChybovyForm>();
    list.Show();
    driver_->Advance(50);
    SCOPED_TRACE("the list of " + list.Text1.Text());
    ExpectOneSizePerText(list, platform::ShownScale());
    ExpectTextsInsideTheirRooms(list, platform::ShownScale());
    list.Unload();
    driver_->Advance(50);
  }
  EXPECT_GE(lists, 9) << "the errors table holds more than 80 messages";
}

INSTANTIATE_TEST_SUITE_P(OneSize, TextSizes, testing::ValuesIn(kScaledScreens),
                         test_support::ScreenName);
INSTANTIATE_TEST_SUITE_P(TextRoom, TextSizes, testing::ValuesIn(kFittedScreens),
                         test_support::ScreenName);
INSTANTIATE_TEST_SUITE_P(OneSize, WrongStepsList,
                         testing::Combine(testing::Range(1, 21), testing::ValuesIn(kScaledScreens)),
                         TypeAtScaleName);

}  // namespace
}  // namespace window_test
