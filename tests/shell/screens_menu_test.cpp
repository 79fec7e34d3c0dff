/*
 * Tests the menu screen reached through StartToMenu. Clicking a topic lights it, plays the click
 * sound and stacks its types; clicking a type sets the exercise series and opens the setup screen.
 * Hovering plays a sound once per entry and lights only the image under the pointer plus the
 * selected topic. The credits and the quit question both return to the menu as it was. Pictures
 * are compared by identity with what Shown loads, so a screen that loaded a different file fails
 * the check.
 */
#include <vector>

#include "platform/application.h"
#include "platform/numeric.h"
#include "platform/sound.h"
#include "shell/help_form.h"
#include "shell/select_form.h"
#include "shell/setup_form.h"
#include "shell/state.h"
#include "tests/shell/screens_fixture.h"

namespace shell_test {
namespace {

using platform::App;

TEST_F(ScreensTest, TopicShowsItsTypesStackedWithOnePixelOverlap) {
  struct Case {
    int topic;
    std::vector<int> heights;
    int firstType;
  };
  // Each case gives a topic, the heights its type images must have and the number of its first
  // type in the r_NN names, so topic 2 shows r_04 to r_08 and topic 4 shows r_12 to r_17.
  const Case cases[] = {
      {1, {102, 93, 105}, 1},
      {2, {66, 56, 56, 56, 68}, 4},
      {4, {57, 46, 47, 47, 46, 60}, 12},
      {5, {102, 93, 105}, 18},
  };
  shell::SelectForm& menu = StartToMenu();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.topic);
    driver_.Click(menu.LI[c.topic]);
    EXPECT_EQ(platform::LastSoundRequested(), install_.MediaFolder() + "/Sound/click.wav");
    // Tag "1" marks the selected topic; across cases this also checks that the previously selected
    // topic was reset to "0".
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(menu.LI[k].Tag, k == c.topic ? "1" : "0");
    EXPECT_EQ(menu.LI[c.topic].Picture(),
              Shown("Bitmap\\Select\\l_0" + std::to_string(c.topic) + "_1.bmp"));
    int top = 140;
    for (int j = 1; j <= 6; ++j) {
      const platform::ImageBox& type = menu.RI[j];
      // Slots beyond the topic's count must be hidden even when an earlier case showed more, e.g.
      // topic 5 after topic 4 must hide slots 4 to 6.
      if (j > static_cast<int>(c.heights.size())) {
        EXPECT_FALSE(type.Visible()) << j;
        continue;
      }
      EXPECT_TRUE(type.Visible()) << j;
      EXPECT_EQ(type.Top, top) << j;
      EXPECT_EQ(type.Height, c.heights[static_cast<std::size_t>(j - 1)]) << j;
      EXPECT_EQ(type.Picture(),
                Shown("Bitmap\\Select\\r_" + platform::Format00(c.firstType + j - 1) + "_0.bmp"));
      // Each type starts one pixel above the previous one's bottom: for topic 1 the tops are 140,
      // 140+102-1=241 and 241+93-1=333.
      top += type.Height - 1;
    }
  }
}

TEST_F(ScreensTest, TypeSetsTheSeriesAndOpensTheSetupScreen) {
  struct Case {
    int topic, type;
    int exerciseType;
    const char* topicName;
    const char* typeName;
  };
  // Exercise types are numbered across topics: topic 1 holds 1 to 3, topic 2 holds 4 to 8 (so its
  // fifth type is 8), topic 3 holds 9 to 11, topic 4 holds 12 to 17 and topic 5 holds 18 to 20.
  const Case cases[] = {
      {1, 1, 1, "Trojúhelník 1", "podle věty SSS"},
      {2, 5, 8, "Trojúhelník 2", "strana-výška-těžnice"},
      {3, 2, 10, "Čtyřúhelník", "rovnoběžník"},
      {4, 6, 17, "Kružnice", "dvě soustředné kružnice"},
      {5, 3, 20, "Tečny", "procházející bodem"},
  };
  shell::SelectForm& menu = StartToMenu();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exerciseType);
    ChooseType(c.topic, c.type);
    EXPECT_EQ(shell::ExerciseType, c.exerciseType);
    EXPECT_EQ(shell::TopicName, c.topicName);
    EXPECT_EQ(shell::ExerciseTypeName, c.typeName);
    auto* setup = App().FindForm<shell::SetupForm>();
    ASSERT_NE(setup, nullptr);
    EXPECT_TRUE(setup->Visible());
    EXPECT_EQ(shell::CurrentForm, setup);
    EXPECT_FALSE(menu.Visible());
    EXPECT_EQ(setup->Picture(),
              Shown("Bitmap\\Setup\\bckg_" + platform::Format00(c.exerciseType) + ".bmp"));
    // Back to the menu: the topic stays selected and the pressed type stays lit.
    driver_.Click(setup->picKonec);
    EXPECT_TRUE(menu.Visible());
    EXPECT_EQ(menu.LI[c.topic].Tag, "1");
    // The pressed type keeps its lit _1 picture after the return, where the stacked types in the
    // first test show _0.
    EXPECT_EQ(menu.RI[c.type].Picture(),
              Shown("Bitmap\\Select\\r_" + platform::Format00(c.exerciseType) + "_1.bmp"));
  }
}

TEST_F(ScreensTest, HoverSoundPlaysOncePerEntry) {
  shell::SelectForm& menu = StartToMenu();
  driver_.Click(menu.LI[1]);
  // The count starts after the click on topic 1, so that click's sound is excluded and sounds()
  // gives hover sounds only.
  const int start = platform::SoundsRequested();
  const auto sounds = [start] { return platform::SoundsRequested() - start; };

  driver_.MoveTo(menu.LI[2]);
  EXPECT_EQ(sounds(), 1);
  EXPECT_EQ(platform::LastSoundRequested(), install_.MediaFolder() + "/Sound/enter.wav");
  driver_.MoveTo(menu.LI[2].Left + 5, menu.LI[2].Top + 5);  // within the same image
  // A move that stays inside the image entered last is not a new entry, so the count does not
  // change.
  EXPECT_EQ(sounds(), 1);
  driver_.MoveTo(menu.LI[3]);
  EXPECT_EQ(sounds(), 2);
  // Only the entered topic and the selected one are lit.
  for (int k = 1; k <= 5; ++k) {
    const bool lit = k == 1 || k == 3;
    EXPECT_EQ(menu.LI[k].Picture(),
              Shown("Bitmap\\Select\\l_0" + std::to_string(k) + (lit ? "_1.bmp" : "_0.bmp")))
        << k;
  }
  driver_.MoveTo(menu.picKonec);
  EXPECT_EQ(sounds(), 3);
  EXPECT_EQ(menu.picKonec.Picture(), Shown("Bitmap\\Select\\end_1.bmp"));
  // Entering the quit button puts topic 3 out again, while the selected topic 1 stays lit.
  EXPECT_EQ(menu.LI[3].Picture(), Shown("Bitmap\\Select\\l_03_0.bmp"));
  driver_.MoveTo(menu.picKonec.Left + 3, menu.picKonec.Top + 3);
  EXPECT_EQ(sounds(), 3);
  driver_.MoveTo(320, 110);  // the background: no sound, plain pictures
  EXPECT_EQ(sounds(), 3);
  // Leaving onto the background puts the quit button out without a sound.
  EXPECT_EQ(menu.picKonec.Picture(), Shown("Bitmap\\Select\\end_0.bmp"));
  driver_.MoveTo(menu.RI[2]);
  EXPECT_EQ(sounds(), 4);
  EXPECT_EQ(menu.RI[2].Picture(), Shown("Bitmap\\Select\\r_02_1.bmp"));
  // Image1 is also a hover target with its own sound; the credits test shows that clicking it
  // opens the help screen.
  driver_.MoveTo(menu.Image1);
  EXPECT_EQ(sounds(), 5);
}

TEST_F(ScreensTest, CreditsReturnToTheMenuAsItWas) {
  shell::SelectForm& menu = StartToMenu();
  // Topic 4 is selected first, so the checks after the return can see that the selection survived
  // the visit.
  driver_.Click(menu.LI[4]);
  driver_.Click(menu.Image1);
  auto* help = App().FindForm<shell::HelpForm>();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->Visible());
  EXPECT_FALSE(menu.Visible());
  EXPECT_EQ(shell::CurrentForm, help);
  EXPECT_EQ(help->Picture(), Shown("Bitmap\\Help\\credits.bmp"));

  driver_.Click(320, 240);
  // A null result means the help form was unloaded on the click, not just hidden.
  EXPECT_EQ(App().FindForm<shell::HelpForm>(), nullptr);
  EXPECT_TRUE(menu.Visible());
  EXPECT_EQ(shell::CurrentForm, &menu);
  EXPECT_EQ(menu.LI[4].Tag, "1");
  // RI[6] is visible only because topic 4 has six types, so this shows the type column was kept
  // too.
  EXPECT_TRUE(menu.RI[6].Visible());
}

// Konec is put out however the pointer leaves it: onto the banner, to answer the quit question
// with No, or to the credits and back.
TEST_F(ScreensTest, QuitButtonIsPutOutHoweverThePointerLeavesIt) {
  shell::SelectForm& menu = StartToMenu();
  const platform::Surface* lit = Shown("Bitmap\\Select\\end_1.bmp");
  const platform::Surface* plain = Shown("Bitmap\\Select\\end_0.bmp");
  driver_.MoveTo(menu.picKonec);
  ASSERT_EQ(menu.picKonec.Picture(), lit);
  // This point lies inside the banner near its right edge, at the quit button's height, so the
  // pointer goes from the button straight onto the banner with no background in between.
  driver_.MoveTo(menu.Image1.Left + menu.Image1.Width - 2, menu.picKonec.Top + 10);
  EXPECT_EQ(menu.picKonec.Picture(), plain) << "straight onto the banner";

  // Answering No keeps the program running, so the menu is still there to check after the
  // question.
  answer_ = platform::MsgResult::No;
  driver_.MoveTo(menu.picKonec);
  driver_.Click(menu.picKonec);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(menu.picKonec.Picture(), plain) << "after the quit question";
  // The question put the button out, so moving back onto it counts as a new entry.
  const int sounds = platform::SoundsRequested();
  driver_.MoveTo(menu.picKonec);
  EXPECT_EQ(platform::SoundsRequested(), sounds + 1) << "coming back is a new entry";
  EXPECT_EQ(menu.picKonec.Picture(), lit);

  driver_.MoveTo(menu.Image1.Left + menu.Image1.Width - 2, menu.picKonec.Top + 10);
  // The click on the banner opens the credits and the click at the centre closes them; the quit
  // button must come back plain although the pointer left it for the banner.
  driver_.Click(menu.Image1.Left + menu.Image1.Width - 2, menu.picKonec.Top + 10);
  driver_.Click(320, 240);
  ASSERT_TRUE(menu.Visible());
  EXPECT_EQ(menu.picKonec.Picture(), plain) << "after the credits";
}

// One case of the quit question: which route asks it and the answer the fixture gives.
struct QuitCase {
  bool closeRequest;  // the window's close button instead of the quit button
  platform::MsgResult answer;
};

class QuitTest : public ScreensTest, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(QuitTest, QuestionEndsTheProgramOnlyOnYes) {
  answer_ = GetParam().answer;
  shell::SelectForm& menu = StartToMenu();
  if (GetParam().closeRequest) {
    driver_.Close();
  } else {
    driver_.Click(menu.picKonec);
  }
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].text, "Opravdu chcete ukončit tento program?");
  EXPECT_EQ(messages_[0].title, "Ukončení aplikace");
  EXPECT_EQ(messages_[0].buttons, platform::MsgButtons::YesNo);
  EXPECT_EQ(messages_[0].icon, platform::MsgIcon::Question);
  // Both routes must ask the same question; the program keeps running only on No, and the menu
  // stays visible and current in all four cases.
  EXPECT_EQ(App().Running(), GetParam().answer == platform::MsgResult::No);
  EXPECT_TRUE(menu.Visible());
  EXPECT_EQ(shell::CurrentForm, &menu);
}

// Each combination of route and answer runs once.
INSTANTIATE_TEST_SUITE_P(Screens, QuitTest,
                         ::testing::Values(QuitCase{false, platform::MsgResult::No},
                                           QuitCase{true, platform::MsgResult::No},
                                           QuitCase{false, platform::MsgResult::Yes},
                                           QuitCase{true, platform::MsgResult::Yes}));

}  // namespace
}  // namespace shell_test
