/*
 * The main menu screen. A column of topic images LI sits on the left, a column of exercise-type
 * images RI on the right, with a quit button picKonec and a banner Image1. A Tag of "1" marks the
 * selected topic. Clicking a topic fills RI from Topic(k), and clicking a type sets ExerciseType,
 * TopicName and ExerciseTypeName before switching to SetupForm. Every picture comes as a pair:
 * index 0 is drawn normally and index 1 when the item is hovered or selected. hover_ tracks which
 * item the pointer entered, so most highlights are redrawn only when that item changes.
 */
#include "shell/select_form.h"

#include <string>

#include "platform/application.h"
#include "platform/message_box.h"
#include "platform/numeric.h"
#include "shell/configuration.h"
#include "shell/display_mode.h"
#include "shell/help_form.h"
#include "shell/intro_form.h"
#include "shell/media.h"
#include "shell/navigation.h"
#include "shell/screen_scaling.h"
#include "shell/setup_form.h"
#include "shell/state.h"

namespace shell {
namespace {

// A type's hover id is this plus its index, so RI(1) gets 6.
constexpr std::uint8_t kHoverFirstType = 5;  // + j for RI(j)
constexpr std::uint8_t kHoverBanner = 12;
constexpr std::uint8_t kHoverQuit = 20;

bool IsSelected(const platform::Control& c) {
  // Val reads the Tag text, so only a Tag whose value is 1 counts as selected; "0" gives 0.
  return platform::Val(c.Tag) == 1;
}

std::array<std::shared_ptr<const platform::Surface>, 2> PicturePairOf(const std::string& stem) {
  // Index 0 is loaded from stem_0.bmp and index 1 from stem_1.bmp.
  return {MediaPicture(stem + "_0.bmp"), MediaPicture(stem + "_1.bmp")};
}

void DesignBuffer(platform::PictureBox& buffer, int left, int top) {
  // Each buffer is a hidden 94 by 23 picture box; SetUpMenu sets the font size of three of them.
  buffer.Move(left, top, 94, 23);
  buffer.Hide();
}

}  // namespace

SelectForm::SelectForm()
    : Image1(Add<platform::ImageBox>("Image1")),
      picKonec(Add<platform::PictureBox>("picKonec")),
      Pozadi(Add<platform::PictureBox>("Pozadi")),
      Kopie(Add<platform::PictureBox>("Kopie")),
      Vysledek(Add<platform::PictureBox>("Vysledek")),
      Kopie2(Add<platform::PictureBox>("Kopie2")) {
  MousePointer = platform::Cursor::Standard;
  Image1.Move(5, 6, 539, 75);
  Image1.MousePointer = platform::Cursor::Banner;
  picKonec.Move(546, 5, 91, 75);
  picKonec.MousePointer = platform::Cursor::Action;
  for (int k = 1; k <= kTopicCount; ++k) {
    platform::ImageBox& topic = LI.Add(k);
    // Topics are stacked 61 apart from a top of 140, each 53 high: topic 2 sits at 201, leaving an
    // 8-pixel gap.
    topic.Move(8, 140 + 61 * (k - 1), 300, 53);
    topic.MousePointer = platform::Cursor::Action;
    topic.Tag = "0";
  }
  for (int j = 1; j <= kMaxTypesPerTopic; ++j) {
    platform::ImageBox& type = RI.Add(j);
    // All types start at top 140 with height 0. LI_MouseDown gives them their real heights and
    // tops.
    type.Move(333, 140, 300, 0);
    type.MousePointer = platform::Cursor::Action;
    type.Tag = "0";
    type.Hide();
  }
  DesignBuffer(Pozadi, 8, 464);
  DesignBuffer(Kopie, 108, 464);
  DesignBuffer(Vysledek, 208, 464);
  DesignBuffer(Kopie2, 108, 492);

  On.MouseMove = [this](const platform::MouseArgs&) { Form_MouseMove(); };
  LI.On.MouseDown = [this](int k, const platform::MouseArgs&) { LI_MouseDown(k); };
  LI.On.MouseMove = [this](int k, const platform::MouseArgs&) { LI_MouseMove(k); };
  RI.On.MouseDown = [this](int j, const platform::MouseArgs&) { RI_MouseDown(j); };
  RI.On.MouseMove = [this](int j, const platform::MouseArgs&) { RI_MouseMove(j); };
  picKonec.On.MouseDown = [this](const platform::MouseArgs&) { picKonec_MouseDown(); };
  picKonec.On.MouseMove = [this](const platform::MouseArgs&) { picKonec_MouseMove(); };
  Image1.On.MouseMove = [this](const platform::MouseArgs&) { Image1_MouseMove(); };
  Image1.On.Click = [this] { Image1_Click(); };
}

void SelectForm::FormLoad() {
  auto& app = platform::App();
  const StartupResult started = LoadConfiguration();
  // If the configuration fails, the pupil sees the startup message, the program quits with code 1,
  // and nothing else on the screen is set up.
  if (started != StartupResult::Ok) {
    platform::MsgBox(StartupMessage(started), kStartupMessageTitle, platform::MsgButtons::Ok,
                     platform::MsgIcon::Critical);
    app.Quit(1);
    return;
  }
  app.SetCloseRequestHandler([] {
    // A close request from the window is routed to the quit question. The menu is looked up on
    // every request, not captured when the handler is set.
    if (SelectForm* menu = platform::App().FindForm<SelectForm>()) menu->picKonec_MouseDown();
  });
  platform::Wait(100);
  EnterFullScreenMode();
  IntroForm& intro = app.FormOf<IntroForm>();
  intro.Show();
  platform::Wait(100);
  // The intro's timer starts only after the intro has been shown and the short wait has passed.
  intro.Timer1.SetEnabled(true);
  SetUpMenu();
  // The menu is prepared while hidden, behind the intro.
  Hide();
}

void SelectForm::SetUpMenu() {
  SizeScreen(*this);
  ScaleFormToScreen(*this);
  const double f = ScaleFactor();
  // ScaleFormToScreen sets every font to 10 x f, so these three buffers must be set to 8 x f
  // afterwards or that size would be lost. Kopie2 keeps 10 x f.
  for (platform::PictureBox* buffer : {&Pozadi, &Kopie, &Vysledek}) buffer->SetFontSize(8 * f);
  SetPicture(MediaPicture("Bitmap\\Select\\bckg.bmp"));
  quit_ = PicturePairOf("Bitmap\\Select\\end");
  for (int k = 1; k <= kTopicCount; ++k) {
    topics_[static_cast<std::size_t>(k)] =
        PicturePairOf("Bitmap\\Select\\l_" + platform::Format00(k));
  }
  // A fresh HoverState, so that no item counts as under the pointer.
  hover_ = HoverState();
  picKonec.SetPicture(quit_[0]);
  for (int k = 1; k <= kTopicCount; ++k) LI[k].SetPicture(topics_[static_cast<std::size_t>(k)][0]);
  PicClip.SetPicture(MediaPicture("Bitmap\\Games\\pokracuj.bmp"), kContinueFrames);
}

int SelectForm::SelectedTopic() const {
  for (int k = 1; k <= kTopicCount; ++k) {
    if (IsSelected(LI[k])) return k;
  }
  // 0 means no topic is selected. LI_MouseDown leaves at most one topic with Tag "1".
  return 0;
}

void SelectForm::ShowUnselectedTopicsPlain() {
  for (int k = 1; k <= kTopicCount; ++k) {
    if (!IsSelected(LI[k])) LI[k].SetPicture(topics_[static_cast<std::size_t>(k)][0]);
  }
}

void SelectForm::LI_MouseDown(int k) {
  PlayClick();
  // Type tags are cleared even when the selected topic is clicked again. In that case the type
  // pictures are not reloaded, and the topic stays selected.
  for (int j = 1; j <= kMaxTypesPerTopic; ++j) RI[j].Tag = "0";
  if (!IsSelected(LI[k])) {
    const MenuTopic& topic = Topic(k);
    const int count = static_cast<int>(topic.Types.size());
    for (int j = 1; j <= count; ++j) {
      // A topic's types use the bitmaps numbered Offset + 1 to Offset + count: with Offset 4 and
      // three types, r_ with Format00 of 5, 6 and 7.
      types_[static_cast<std::size_t>(j)] =
          PicturePairOf("Bitmap\\Select\\r_" + platform::Format00(topic.Offset + j));
    }
    for (int j = 1; j <= kMaxTypesPerTopic; ++j) {
      platform::ImageBox& type = RI[j];
      if (j > count) {
        type.Hide();
        continue;
      }
      type.SetPicture(types_[static_cast<std::size_t>(j)][0]);
      type.Height = topic.Types[static_cast<std::size_t>(j - 1)].Height;
      // Each type is placed just below the one before, overlapping it by one pixel. With heights
      // 60 and 80, type 2's top is 140 + 60 - 1 = 199, and type 3's is 199 + 80 - 1 = 278.
      if (j > 1) type.Top = RI[j - 1].Top + RI[j - 1].Height - 1;
      type.Show();
    }
  }
  // Every topic is cleared first and then k is marked, so exactly one topic ends up selected.
  for (int i = 1; i <= kTopicCount; ++i) {
    LI[i].Tag = "0";
    LI[i].SetPicture(topics_[static_cast<std::size_t>(i)][0]);
  }
  LI[k].Tag = "1";
  LI[k].SetPicture(topics_[static_cast<std::size_t>(k)][1]);
}

void SelectForm::RI_MouseDown(int j) {
  PlayClick();
  const int k = SelectedTopic();
  // A type click with no topic selected, or with an index past the topic's types, changes nothing.
  if (k == 0) return;
  const MenuTopic& topic = Topic(k);
  if (j < 1 || j > static_cast<int>(topic.Types.size())) return;
  // The exercise type number is the topic's Offset plus j, the same number as the type's bitmap:
  // Offset 4, j = 2 gives 6.
  ExerciseType = static_cast<std::uint8_t>(topic.Offset + j);
  TopicName = std::string(topic.Name);
  ExerciseTypeName = std::string(topic.Types[static_cast<std::size_t>(j - 1)].Name);
  for (int i = 1; i <= kMaxTypesPerTopic; ++i) {
    RI[i].Tag = "0";
    RI[i].SetPicture(types_[static_cast<std::size_t>(i)][0]);
  }
  RI[j].SetPicture(types_[static_cast<std::size_t>(j)][1]);
  // The clicked type keeps its highlighted picture while SetupForm takes the menu's place.
  ShowInstead(*this, platform::App().FormOf<SetupForm>());
}

void SelectForm::Form_MouseMove() {
  // Pictures are redrawn only when hover_.Leave returns true. Type pictures are left as they are
  // here.
  if (!hover_.Leave()) return;
  picKonec.SetPicture(quit_[0]);
  ShowUnselectedTopicsPlain();
}

void SelectForm::LI_MouseMove(int k) {
  // Unlike the other hover handlers, this one ignores Enter's result and redraws the topic
  // pictures on every move over a topic.
  hover_.Enter(static_cast<std::uint8_t>(k));
  for (int i = 1; i <= kTopicCount; ++i) {
    if (i != k && !IsSelected(LI[i])) LI[i].SetPicture(topics_[static_cast<std::size_t>(i)][0]);
  }
  LI[k].SetPicture(topics_[static_cast<std::size_t>(k)][1]);
  picKonec.SetPicture(quit_[0]);
}

void SelectForm::RI_MouseMove(int j) {
  hover_.Enter(static_cast<std::uint8_t>(kHoverFirstType + j));
  picKonec.SetPicture(quit_[0]);
  ShowUnselectedTopicsPlain();
  for (int i = 1; i <= kMaxTypesPerTopic; ++i) {
    if (!IsSelected(RI[i])) RI[i].SetPicture(types_[static_cast<std::size_t>(i)][0]);
  }
  // A selected type keeps its picture. Any other type under the pointer gets its highlighted one.
  if (!IsSelected(RI[j])) RI[j].SetPicture(types_[static_cast<std::size_t>(j)][1]);
}

void SelectForm::picKonec_MouseMove() {
  if (!hover_.Enter(kHoverQuit)) return;
  picKonec.SetPicture(quit_[1]);
  ShowUnselectedTopicsPlain();
}

void SelectForm::Image1_MouseMove() {
  if (!hover_.Enter(kHoverBanner)) return;
  picKonec.SetPicture(quit_[0]);
  ShowUnselectedTopicsPlain();
}

void SelectForm::Image1_Click() {
  PlayClick();
  // The pointer comes back from the credits wherever the pupil left them.
  Form_MouseMove();
  OpenHelp(*this, "Bitmap\\Help\\credits.bmp");
}

void SelectForm::picKonec_MouseDown() {
  // The close-request handler from FormLoad also calls this method, so both the button and the
  // window's close ask the same question.
  PlayClick();
  // A second close request while the question is open must not stack another question.
  if (asking_) return;
  asking_ = true;
  const platform::MsgResult answer =
      platform::MsgBox("Opravdu chcete ukončit tento program?", "Ukončení aplikace",
                       platform::MsgButtons::YesNo, platform::MsgIcon::Question);
  asking_ = false;
  if (answer != platform::MsgResult::Yes) {
    // The pointer left the button to answer the question.
    Form_MouseMove();
    return;
  }
  // Undoes the full-screen mode that FormLoad entered, before the program quits.
  RestoreScreenMode();
  platform::App().Quit();
}

}  // namespace shell
