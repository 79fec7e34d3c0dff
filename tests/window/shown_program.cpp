#include "tests/window/shown_program.h"

#include <stdlib.h>

#include <filesystem>

#include "circles/tecny_form.h"
#include "platform/application.h"
#include "platform/message_box.h"
#include "quadrilaterals/register_screens.h"
#include "shell/exercise_screens.h"
#include "shell/menu_topics.h"
#include "shell/select_form.h"
#include "shell/state.h"
#include "triangles/troj_forms.h"

namespace window_test {

std::string TypeAtScaleName(const testing::TestParamInfo<TypeAtScale>& info) {
  const auto [type, size] = info.param;
  return "type" + std::to_string(type) + "_" + std::to_string(size.width) + "x" +
         std::to_string(size.height);
}

void ShownProgram::SetUp() {
  ::setenv(platform::Application::kCheckFramesVariable, "1", 1);
  std::filesystem::copy(
      RYSENKA_DATA_DIR, install_.DataFolder(),
      std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  install_.WriteIni("CD=" + std::string(RYSENKA_MEDIA_DIR) + "/\r\nHD=" + install_.DataFolder() +
                    "/\r\n");
  StartProgram();
}

void ShownProgram::StartProgram() {
  driver_ = std::make_unique<platform::TestDriver>();
  shell::CurrentForm = nullptr;
  shell::ExerciseType = 0;
  shell::ExampleCount = 0;
  shell::PlayerName.clear();
  triangles::RegisterScreens();
  quadrilaterals::RegisterScreens();
  circles::RegisterScreens();
  // The pupil never quits.
  platform::SetMessageBoxResponder([](const platform::MsgBoxRequest& request) {
    return request.buttons == platform::MsgButtons::YesNo ? platform::MsgResult::No
                                                          : platform::MsgResult::Ok;
  });
}

void ShownProgram::ExpectFramesDrawnAnew() {
  EXPECT_EQ(platform::App().FramesDiffering(), 0)
      << "frames shown unlike the whole frame drawn anew (the standard error tells where)";
}

void ShownProgram::TearDown() {
  ExpectFramesDrawnAnew();
  driver_.reset();
  shell::ClearExerciseScreens();
  ::unsetenv(platform::Application::kCheckFramesVariable);
}

void ShownProgram::Restart() {
  ExpectFramesDrawnAnew();
  driver_.reset();
  shell::ClearExerciseScreens();
  StartProgram();
}

void ShownProgram::StartToMenu(test_support::ScreenSize size) {
  ASSERT_TRUE(platform::App().OpenHeadlessDisplay(size.width, size.height));
  platform::App().FormOf<shell::SelectForm>();
  driver_->Click(320, 240);
  driver_->Advance(1300);
  ASSERT_TRUE(platform::App().FormOf<shell::SelectForm>().Visible());
}

void ShownProgram::ChooseType(int exerciseType) {
  shell::SelectForm& menu = platform::App().FormOf<shell::SelectForm>();
  for (int k = 1; k <= shell::kTopicCount; ++k) {
    const shell::MenuTopic& topic = shell::Topic(k);
    const int j = exerciseType - topic.Offset;
    if (j < 1 || j > static_cast<int>(topic.Types.size())) continue;
    driver_->Click(menu.LI[k]);
    driver_->Click(menu.RI[j]);
    return;
  }
  FAIL() << "no menu entry for type " << exerciseType;
}

platform::Form& ShownProgram::Front() {
  return *platform::App().ShownForms().back();
}

}  // namespace window_test
