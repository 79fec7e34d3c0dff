/*
 * Tests the program's startup as the pupil sees it: each spoiled installation ends the program
 * with one critical message and no screens, while a sound one shows the background and title
 * screens and then the menu. StartProgram from the ScreensTest fixture runs the startup, messages_
 * collects the message boxes shown, and driver_ moves the virtual clock and delivers clicks and
 * scheduled input, so every timing is checked in milliseconds on that clock. A lambda set on the
 * menu's OnActivate records the tick at which the menu comes up.
 */
#include <cstdint>
#include <filesystem>

#include "platform/application.h"
#include "platform/sound.h"
#include "shell/configuration.h"
#include "shell/intro_form.h"
#include "shell/pozadi_form.h"
#include "shell/select_form.h"
#include "shell/state.h"
#include "tests/shell/screens_fixture.h"

namespace shell_test {
namespace {

using platform::App;

// Each value is one way the fixture's installation is damaged before the program starts.
enum class Spoil {
  NoConfigurationFile,
  EmptyMediaValue,
  NoMediaFolder,
  NoResultsTableOfType7,
  DamagedToolBarPicture,
};

class StartupFailureTest : public ScreensTest, public ::testing::WithParamInterface<Spoil> {};

TEST_P(StartupFailureTest, ShowsOneMessageAndEndsTheProgram) {
  // Kept for the media folder and results table cases; the others set their own expected result.
  shell::StartupResult expected = shell::StartupResult::DataFilesMissing;
  switch (GetParam()) {
    case Spoil::NoConfigurationFile:
      std::filesystem::remove(install_.WindowsFolder() + "/Vortana.ini");
      expected = shell::StartupResult::ConfigurationMissing;
      break;
    case Spoil::EmptyMediaValue:
      // The HD value stays valid, so only the empty CD value can count as the configuration
      // missing.
      install_.WriteIni("CD=\r\nHD=" + install_.DataFolder() + "\r\n");
      expected = shell::StartupResult::ConfigurationMissing;
      break;
    case Spoil::NoMediaFolder:
      std::filesystem::remove_all(install_.MediaFolder());
      break;
    case Spoil::NoResultsTableOfType7:
      std::filesystem::remove(install_.DataFile("07.res"));
      break;
    case Spoil::DamagedToolBarPicture:
      // Not a button without its picture, still taking clicks: no start at all.
      std::filesystem::resize_file(install_.OwnMediaFolder("Bitmap/Games") + "/check_0.bmp", 60);
      expected = shell::StartupResult::PicturesUnreadable;
      break;
  }
  StartProgram();
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].text, shell::StartupMessage(expected));
  EXPECT_EQ(messages_[0].title, "Chyba");
  EXPECT_EQ(messages_[0].icon, platform::MsgIcon::Critical);
  // After the failure no screen is left behind: neither the title nor the background form exists.
  EXPECT_FALSE(App().Running());
  EXPECT_EQ(App().FindForm<shell::IntroForm>(), nullptr);
  EXPECT_EQ(App().FindForm<shell::PozadiForm>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Screens, StartupFailureTest,
                         ::testing::Values(Spoil::NoConfigurationFile, Spoil::EmptyMediaValue,
                                           Spoil::NoMediaFolder, Spoil::NoResultsTableOfType7,
                                           Spoil::DamagedToolBarPicture));

TEST_F(ScreensTest, TitleGivesWayToTheMenuAfterTenSeconds) {
  shell::SelectForm& menu = StartProgram();
  ASSERT_TRUE(messages_.empty());
  shell::IntroForm* intro = App().FindForm<shell::IntroForm>();
  ASSERT_NE(intro, nullptr);
  ASSERT_NE(App().FindForm<shell::PozadiForm>(), nullptr);
  EXPECT_TRUE(App().FindForm<shell::PozadiForm>()->Visible());
  EXPECT_TRUE(intro->Visible());
  EXPECT_FALSE(menu.Visible());
  EXPECT_EQ(shell::CurrentForm, intro);

  std::int64_t menuShownAt = -1;
  menu.OnActivate = [&menuShownAt] { menuShownAt = platform::TickCount(); };
  // Half a second in, the title is still up, so it does not end at the first timer tick.
  driver_.Advance(500);
  EXPECT_TRUE(intro->Visible());
  driver_.Advance(10000);
  // The title stays ten seconds, not what a constant of the code says: loaded 100 ms after the
  // start, the menu follows 20 ms after its end.
  EXPECT_EQ(menuShownAt, 100 + 10000 + 20);
  EXPECT_TRUE(menu.Visible());
  EXPECT_EQ(shell::CurrentForm, &menu);
  EXPECT_EQ(App().FindForm<shell::IntroForm>(), nullptr);
}

TEST_F(ScreensTest, PressOnTheTitleEndsItAtTheFirstTimerTickWithAClick) {
  shell::SelectForm& menu = StartProgram();
  const int sounds = platform::SoundsRequested();
  driver_.Click(320, 240);
  driver_.Click(100, 100);
  // Each of the two clicks, on the title and elsewhere, requests one click sound.
  EXPECT_EQ(platform::SoundsRequested(), sounds + 2);
  EXPECT_EQ(platform::LastSoundRequested(), install_.MediaFolder() + "/Sound/click.wav");
  std::int64_t menuShownAt = -1;
  menu.OnActivate = [&menuShownAt] { menuShownAt = platform::TickCount(); };
  driver_.Advance(1100);
  // The timer was enabled 200 ms after the start; its first tick ends the title.
  EXPECT_EQ(menuShownAt, 200 + 1000 + 20);
  EXPECT_TRUE(menu.Visible());
  EXPECT_EQ(shell::CurrentForm, &menu);

  // The background screen, when activated, brings the current screen back to the front.
  App().FormOf<shell::PozadiForm>().Show();
  EXPECT_EQ(App().ActiveForm(), &menu);
}

TEST_F(ScreensTest, PressWhileTheTitleWaitsEndsItAtOnce) {
  shell::SelectForm& menu = StartProgram();
  std::int64_t menuShownAt = -1;
  menu.OnActivate = [&menuShownAt] { menuShownAt = platform::TickCount(); };
  // The first tick (1,200 ms) is waiting for the end of the title when the pupil presses.
  platform::InputEvent press;
  press.kind = platform::InputEvent::Kind::MouseDown;
  press.x = 320;
  press.y = 240;
  press.button = platform::kLeftButton;
  // The press is delivered 3000 ms from now; the menu must follow it within 20 to 25 ms rather
  // than wait for another tick.
  const std::int64_t pressedAt = platform::TickCount() + 3000;
  driver_.Schedule(3000, press);
  driver_.Advance(4000);
  EXPECT_GE(menuShownAt, pressedAt + 20);
  EXPECT_LE(menuShownAt, pressedAt + 25);
}

TEST_F(ScreensTest, RefusedDisplaySwitchOnlyWarns) {
  // With the display switch refused, startup shows a warning instead of an error and goes on.
  App().SetHeadlessFullScreenWorks(false);
  shell::SelectForm& menu = StartProgram();
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].title, "Upozornění");
  EXPECT_TRUE(App().Running());
  // Past the title's duration plus the 100 ms before it is loaded, the menu must be shown.
  driver_.Advance(shell::kTitleDurationMs + 100);
  EXPECT_TRUE(menu.Visible());
  // The setting belongs to the shared application, so it is restored for the tests that follow.
  App().SetHeadlessFullScreenWorks(true);
}

}  // namespace
}  // namespace shell_test
