/*
 * Tests the setup screen opened from the menu through topic 1, type 2. The continue button appears
 * only with both a name and a number and animates once; deletions trim the blanks they uncover;
 * the back button stops the animation and resets the next visit; help returns with the name kept;
 * and hovering lights the numbers. Exercise screens are registered with RegisterExerciseScreen as
 * DummyExercise, which records ExampleCount and PlayerName when it loads, so the tests see the
 * series that was handed over.
 */
#include "platform/application.h"
#include "platform/sound.h"
#include "shell/exercise_screens.h"
#include "shell/help_form.h"
#include "shell/media.h"
#include "shell/select_form.h"
#include "shell/setup_form.h"
#include "shell/state.h"
#include "tests/shell/screens_fixture.h"

namespace shell_test {
namespace {

using platform::App;

// Stands for an exercise screen: remembers what the series looked like when it was loaded.
class DummyExercise : public platform::Form {
 public:
  int examplesLeft = 0;
  std::string player;

 protected:
  void FormLoad() override {
    // These are read at load, so they hold what the setup screen put in the shell's state before
    // the exercise screen was shown.
    examplesLeft = shell::ExampleCount;
    player = shell::PlayerName;
  }
};

class SetupTest : public ScreensTest {
 protected:
  shell::SetupForm& OpenSetup() {
    StartToMenu();
    // Topic 1, type 2 is exercise type 2, so the task file asked about later is 02.dat.
    ChooseType(1, 2);
    shell::SetupForm* setup = App().FindForm<shell::SetupForm>();
    EXPECT_NE(setup, nullptr);
    return *setup;
  }
};

TEST_F(SetupTest, ContinueButtonNeedsANameAndANumberAndAnimatesOnce) {
  shell::SetupForm& setup = OpenSetup();
  // The name box has focus as soon as the screen opens, and the arrow shows butt_1 before any
  // number is chosen.
  EXPECT_TRUE(setup.TJmeno.HasFocus());
  EXPECT_EQ(setup.ISipka.Picture(), Shown("Bitmap\\Setup\\butt_1.bmp"));

  driver_.Click(setup.ICislo[3]);
  EXPECT_EQ(shell::ExampleCount, 3);
  EXPECT_EQ(setup.ISipka.Picture(), Shown("Bitmap\\Setup\\butt_3.bmp"));
  EXPECT_EQ(setup.ICislo[3].Picture(), Shown("Bitmap\\Setup\\3_1.bmp"));
  // Choosing a number alone is not enough; without a name the button stays hidden.
  EXPECT_FALSE(setup.picPokracuj.Visible());

  driver_.Type("  ");  // leading blanks are dropped at once
  EXPECT_EQ(setup.TJmeno.Text(), "");
  EXPECT_FALSE(setup.picPokracuj.Visible());

  const auto before = platform::TickCount();
  driver_.Type("J");
  EXPECT_TRUE(setup.picPokracuj.Visible());
  // The ticks that passed during Type show the animation ran: at least kContinueFrames times 20.
  EXPECT_GE(platform::TickCount() - before, shell::kContinueFrames * 20);

  // Further typing and another number do not animate again.
  const auto shown = platform::TickCount();
  driver_.Type("an|a");  // "|" would break the results table
  EXPECT_EQ(setup.TJmeno.Text(), "Jana");
  driver_.Click(setup.ICislo[5]);
  // Fewer than 150 ticks pass for the rest, so no second animation ran; choosing 5 also puts 3
  // out.
  EXPECT_LE(platform::TickCount() - shown, 150);
  EXPECT_EQ(setup.ICislo[3].Picture(), Shown("Bitmap\\Setup\\3_0.bmp"));

  // Emptying the name hides the button.
  for (int i = 0; i < 4; ++i) driver_.KeyDown(platform::kKeyBack);
  EXPECT_FALSE(setup.picPokracuj.Visible());
  EXPECT_EQ(setup.picPokracuj.Picture(), shell::PokracujBackground.get());
}

// A deletion that uncovers a blank at the name's start trims it ("a Jan", Home, Delete shows
// "Jan"); a name left of blanks only is no name, so the continue button goes and stays away.
TEST_F(SetupTest, ADeletionTrimsTheBlanksItUncoversAndBlanksAloneAreNoName) {
  shell::SetupForm& setup = OpenSetup();
  driver_.Click(setup.ICislo[2]);
  driver_.Type("a Jan");
  driver_.KeyDown(platform::kKeyHome);
  driver_.KeyDown(platform::kKeyDelete);
  EXPECT_EQ(setup.TJmeno.Text(), "Jan");
  EXPECT_TRUE(setup.picPokracuj.Visible());

  setup.TJmeno.SetText("");
  driver_.Type("b  ");
  // The trailing blanks stay while "b" leads the name; deleting "b" then leaves only blanks, which
  // are trimmed to nothing.
  EXPECT_TRUE(setup.picPokracuj.Visible());
  driver_.KeyDown(platform::kKeyHome);
  driver_.KeyDown(platform::kKeyDelete);
  EXPECT_EQ(setup.TJmeno.Text(), "");
  EXPECT_FALSE(setup.picPokracuj.Visible());
  // A blank typed into the empty name is dropped, so the button stays hidden.
  driver_.Type(" ");
  EXPECT_FALSE(setup.picPokracuj.Visible());
}

TEST_F(SetupTest, AnimationStopsWhenTheScreenGoesAway) {
  shell::SetupForm& setup = OpenSetup();
  driver_.Click(setup.ICislo[1]);
  int x = 0;
  int y = 0;
  platform::TestDriver::CentreOf(setup.picKonec, x, y);
  // The press is scheduled as a raw mouse-down, so it arrives while the animation started by
  // typing "Eva" at tick 0 is still running.
  platform::InputEvent press;
  press.kind = platform::InputEvent::Kind::MouseDown;
  press.x = x;
  press.y = y;
  press.button = platform::kLeftButton;
  platform::InputEvent typed;
  typed.kind = platform::InputEvent::Kind::Text;
  typed.text = "Eva";
  driver_.Schedule(0, typed);
  const auto start = platform::TickCount();
  driver_.Schedule(100, press);  // the back button, in the middle of the animation
  driver_.Advance(1);
  // The animation ended with its screen instead of playing its remaining frames.
  EXPECT_LT(platform::TickCount() - start, 100 + 2 * 20);
  EXPECT_EQ(App().FindForm<shell::SetupForm>(), nullptr);
  shell::SelectForm* menu = App().FindForm<shell::SelectForm>();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->Visible());
  EXPECT_EQ(shell::CurrentForm, menu);
  driver_.Release(x, y);
  driver_.Advance(1000);
}

TEST_F(SetupTest, ContinueOpensTheRegisteredExerciseScreen) {
  shell::RegisterExerciseScreen(1, 3,
                                []() -> platform::Form& { return App().FormOf<DummyExercise>(); });
  shell::SetupForm& setup = OpenSetup();
  driver_.Click(setup.ICislo[4]);
  driver_.Type("Jan Novák");
  driver_.Click(setup.picPokracuj);

  auto* exercise = App().FindForm<DummyExercise>();
  ASSERT_NE(exercise, nullptr);
  // The series handed over is the chosen number 4 and the typed name.
  EXPECT_EQ(exercise->examplesLeft, 4);
  EXPECT_EQ(exercise->player, "Jan Novák");
  EXPECT_TRUE(exercise->Visible());
  EXPECT_EQ(shell::CurrentForm, exercise);
  EXPECT_FALSE(setup.Visible());
  // The setup screen is hidden, not unloaded, so the way back can show it as it was.
  EXPECT_TRUE(setup.IsLoaded());

  // The exercise screen's back button: the setup screen as it was.
  setup.Show();
  shell::CurrentForm = &setup;
  exercise->Unload();
  driver_.Advance(10);
  // Name, focus and button all come back as they were before continue.
  EXPECT_EQ(setup.TJmeno.Text(), "Jan Novák");
  EXPECT_TRUE(setup.TJmeno.HasFocus());
  EXPECT_TRUE(setup.picPokracuj.Visible());
}

TEST_F(SetupTest, ContinueWithoutARegisteredScreenStaysOnSetup) {
  shell::RegisterExerciseScreen(4, 20,
                                []() -> platform::Form& { return App().FormOf<DummyExercise>(); });
  shell::SetupForm& setup = OpenSetup();  // type 2
  driver_.Click(setup.ICislo[1]);
  driver_.Type("Eva");
  driver_.Click(setup.picPokracuj);
  EXPECT_EQ(App().FindForm<DummyExercise>(), nullptr);
  EXPECT_TRUE(setup.Visible());
  EXPECT_EQ(shell::CurrentForm, &setup);
  // The pupil is told why nothing opens.
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].text, "Tento typ úlohy zatím v programu není.");
}

// A task file with nothing the screen can play: the pupil is told, and no series starts.
TEST_F(SetupTest, ContinueWithNoPlayableTaskTellsThePupilAndStays) {
  // Static, so the lambda without captures can still record the path it is given.
  static std::string askedPath;
  shell::RegisterExerciseScreen(
      1, 3, []() -> platform::Form& { return App().FormOf<DummyExercise>(); },
      [](const std::string& path, int) {
        askedPath = path;
        // A result of 0 is what makes the screen treat the file as having nothing to play.
        return 0;
      });
  shell::SetupForm& setup = OpenSetup();  // type 2
  driver_.Click(setup.ICislo[1]);
  driver_.Type("Eva");
  driver_.Click(setup.picPokracuj);
  // The file asked about is the type's task file: DataDir followed by the two-digit type.
  EXPECT_EQ(askedPath, shell::DataDir + "02.dat");
  EXPECT_EQ(App().FindForm<DummyExercise>(), nullptr);
  EXPECT_TRUE(setup.Visible());
  EXPECT_EQ(shell::CurrentForm, &setup);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].text, shell::NoPlayableTaskMessage(2));
  // The message names the file, so the pupil can tell which file to check.
  EXPECT_NE(messages_[0].text.find("02.dat"), std::string::npos);
}

TEST_F(SetupTest, BackToTheMenuStartsTheNextVisitAfresh) {
  shell::SetupForm& first = OpenSetup();
  driver_.Click(first.ICislo[2]);
  driver_.Type("Eva");
  // Back to the menu unloads the setup screen, so the next choice loads it anew.
  driver_.Click(first.picKonec);
  EXPECT_EQ(App().FindForm<shell::SetupForm>(), nullptr);

  ChooseType(3, 3);
  shell::SetupForm* setup = App().FindForm<shell::SetupForm>();
  ASSERT_NE(setup, nullptr);
  EXPECT_EQ(setup->TJmeno.Text(), "");
  EXPECT_FALSE(setup->picPokracuj.Visible());
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(setup->ICislo[k].Tag, "0");
  EXPECT_EQ(setup->ISipka.Picture(), Shown("Bitmap\\Setup\\butt_1.bmp"));
  // Topic 3, type 3 is exercise type 11, hence bckg_11.
  EXPECT_EQ(setup->Picture(), Shown("Bitmap\\Setup\\bckg_11.bmp"));
}

TEST_F(SetupTest, HelpReturnsToTheSetupScreenWithItsName) {
  shell::SetupForm& setup = OpenSetup();
  driver_.Type("Eva");
  // Image1 on the setup screen opens its help.
  driver_.Click(setup.Image1);
  auto* help = App().FindForm<shell::HelpForm>();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->Picture(), Shown("Bitmap\\Help\\setup.bmp"));
  EXPECT_EQ(shell::CurrentForm, help);
  driver_.Click(320, 240);
  EXPECT_TRUE(setup.Visible());
  EXPECT_EQ(shell::CurrentForm, &setup);
  EXPECT_EQ(setup.TJmeno.Text(), "Eva");
}

TEST_F(SetupTest, HoverSoundsOncePerEntry) {
  shell::SetupForm& setup = OpenSetup();
  const int start = platform::SoundsRequested();
  driver_.MoveTo(setup.picKonec);
  driver_.MoveTo(setup.picKonec.Left + 2, setup.picKonec.Top + 2);
  EXPECT_EQ(platform::SoundsRequested() - start, 1);
  EXPECT_EQ(setup.picKonec.Picture(), Shown("Bitmap\\Setup\\back_1.bmp"));
  driver_.MoveTo(setup.ICislo[2]);  // numbers light up without a sound
  EXPECT_EQ(platform::SoundsRequested() - start, 1);
  EXPECT_EQ(setup.ICislo[2].Picture(), Shown("Bitmap\\Setup\\2_1.bmp"));
  // Moving onto a number puts the back button out.
  EXPECT_EQ(setup.picKonec.Picture(), Shown("Bitmap\\Setup\\back_0.bmp"));
  driver_.MoveTo(320, 200);
  EXPECT_EQ(setup.ICislo[2].Picture(), Shown("Bitmap\\Setup\\2_0.bmp"));
  driver_.MoveTo(setup.Image1);
  // Image1 plays a sound like the back button does; the numbers never do, so the count is 2.
  EXPECT_EQ(platform::SoundsRequested() - start, 2);
}

// The chosen number stays lit while the pointer passes over the others and leaves them.
TEST_F(SetupTest, HoverKeepsTheChosenNumberLit) {
  shell::SetupForm& setup = OpenSetup();
  driver_.Click(setup.ICislo[3]);
  auto picture = [&setup](int k, bool lit) {
    return Shown("Bitmap\\Setup\\" + std::to_string(k) + (lit ? "_1.bmp" : "_0.bmp"));
  };
  const struct {
    const char* where;
    int number;  // 0: the background
    int lit;     // the number lit besides the chosen 3
  } moves[] = {{"over 2", 2, 2}, {"over the chosen 3", 3, 0},
               {"over 5", 5, 5}, {"background", 0, 0},
               {"over 1", 1, 1}, {"background again", 0, 0}};
  for (const auto& move : moves) {
    SCOPED_TRACE(move.where);
    if (move.number > 0) {
      driver_.MoveTo(setup.ICislo[move.number]);
    } else {
      driver_.MoveTo(320, 200);
    }
    for (int k = 1; k <= 5; ++k) {
      // Each move checks all five: the chosen 3 stays lit throughout, and only the number under
      // the pointer is lit besides it.
      EXPECT_EQ(setup.ICislo[k].Picture(), picture(k, k == 3 || k == move.lit)) << k;
    }
  }
  // Hovering never changes the arrow, which still shows the chosen 3.
  EXPECT_EQ(setup.ISipka.Picture(), Shown("Bitmap\\Setup\\butt_3.bmp"));
}

}  // namespace
}  // namespace shell_test
