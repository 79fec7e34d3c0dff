#include "tests/shell/screens_fixture.h"

#include <stdlib.h>

#include <filesystem>

#include "platform/application.h"
#include "shell/data_files.h"
#include "shell/exercise_screens.h"
#include "shell/media.h"
#include "shell/select_form.h"
#include "shell/state.h"
#include "tests/shell/shell_fixture.h"

namespace shell_test {

void ScreensTest::SetUp() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "rysenka-screens-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  root_ = pattern;
  windows_ = root_ + "/windows";
  media_ = root_ + "/media";
  data_ = root_ + "/data";
  for (const std::string& folder : {windows_, media_, data_}) {
    std::filesystem::create_directory(folder);
  }
  ::setenv("WINDIR", windows_.c_str(), 1);
  WriteIni("CD=" + media_ + "\r\nHD=" + data_ + "\r\n");
  for (int type = 1; type <= shell::kExerciseTypeCount; ++type) {
    WriteBytes(DataFile(shell::TaskFileName(type)), StrideLine("01#a#b") + "\r\n");
    WriteBytes(DataFile(shell::ResultsFileName(type)), "");
  }
  WriteBytes(DataFile(shell::kResultsLogFile), "");
  WriteDataFile(DataFile(shell::kMarksFile), kShippedMarks);
  WriteDataFile(DataFile(shell::kErrorsFile), {StrideLine("016 Chyba.x")});

  shell::CurrentForm = nullptr;
  shell::ExerciseType = 0;
  shell::ExampleCount = 0;
  shell::PlayerName.clear();
  shell::ClearExerciseScreens();
  platform::SetMessageBoxResponder([this](const platform::MsgBoxRequest& request) {
    messages_.push_back(request);
    return request.buttons == platform::MsgButtons::YesNo ? answer_ : platform::MsgResult::Ok;
  });
}

void ScreensTest::TearDown() {
  ::unsetenv("WINDIR");
  shell::ClearExerciseScreens();
  std::filesystem::remove_all(root_);
}

void ScreensTest::WriteIni(const std::string& body) const {
  WriteBytes(windows_ + "/Vortana.ini", "[RYSK1]\r\n" + body);
}

shell::SelectForm& ScreensTest::StartProgram() {
  return platform::App().FormOf<shell::SelectForm>();
}

shell::SelectForm& ScreensTest::StartToMenu() {
  shell::SelectForm& menu = StartProgram();
  driver_.Click(320, 240);
  driver_.Advance(1300);
  EXPECT_TRUE(menu.Visible());
  return menu;
}

void ScreensTest::ChooseType(int k, int j) {
  shell::SelectForm& menu = platform::App().FormOf<shell::SelectForm>();
  driver_.Click(menu.LI[k]);
  driver_.Click(menu.RI[j]);
}

const platform::Surface* ScreensTest::Shown(const std::string& relative) {
  return shell::MediaPicture(relative).get();
}

}  // namespace shell_test
