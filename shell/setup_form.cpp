/*
 * Collects the pupil's name and the number of examples, then opens the exercise screen for
 * ExerciseType. The constructor places the controls at design coordinates and wires their events,
 * and FormLoad scales the screen and loads the pictures. Each number stores its chosen state in
 * its Tag. A number click and a name change both lead to UpdateContinueButton, which shows and
 * animates the continue button only while the name is non-empty and a number is chosen. Continue
 * stores the sanitized name in PlayerName, shows the exercise screen and hides this one.
 */
#include "shell/setup_form.h"

#include <string>
#include <string_view>

#include "platform/application.h"
#include "platform/message_box.h"
#include "platform/numeric.h"
#include "shell/exercise_screens.h"
#include "shell/help_form.h"
#include "shell/media.h"
#include "shell/navigation.h"
#include "shell/player_name.h"
#include "shell/screen_scaling.h"
#include "shell/select_form.h"
#include "shell/state.h"
#include "utf8/utf8.h"

namespace shell {
namespace {

// Hover ids for the single controls. The numbers use their own indexes 1..5 as hover ids, so these
// values stay outside that range.
constexpr std::uint8_t kHoverContinue = 6;
constexpr std::uint8_t kHoverBanner = 7;
constexpr std::uint8_t kHoverBack = 20;

// A number counts as chosen when its Tag reads 1. ICislo_MouseDown sets the clicked number's Tag
// to "1" and every other number's Tag to "0".
bool IsSelected(const platform::Control& c) {
  return platform::Val(c.Tag) == 1;
}

// The picture arrays have kMaxExampleCount + 1 slots with slot 0 unused, so a 1-based control
// index maps straight to its slot.
std::size_t At(int k) {
  return static_cast<std::size_t>(k);
}

}  // namespace

SetupForm::SetupForm()
    : Image1(Add<platform::ImageBox>("Image1")),
      picKonec(Add<platform::PictureBox>("picKonec")),
      ISipka(Add<platform::ImageBox>("ISipka")),
      TJmeno(Add<platform::TextBox>("TJmeno")),
      picPokracuj(Add<platform::PictureBox>("picPokracuj")) {
  MousePointer = platform::Cursor::Standard;
  Image1.Move(5, 6, 539, 75);
  Image1.MousePointer = platform::Cursor::Banner;
  picKonec.Move(546, 5, 91, 75);
  picKonec.MousePointer = platform::Cursor::Action;
  ISipka.Move(101, 293, 95, 100);
  ISipka.MousePointer = platform::Cursor::Standard;
  // Row k-1 holds the position of number k around the arrow; for example, number 3 sits at left
  // 198, top 370.
  constexpr std::array<std::array<int, 2>, kMaxExampleCount> kNumberPlaces{
      {{128, 253}, {198, 293}, {198, 370}, {128, 409}, {60, 370}}};
  for (int k = 1; k <= kMaxExampleCount; ++k) {
    platform::ImageBox& number = ICislo.Add(k);
    number.Move(kNumberPlaces[At(k - 1)][0], kNumberPlaces[At(k - 1)][1], 35, 29);
    number.MousePointer = platform::Cursor::Action;
    // Every number starts unchosen, so the continue button cannot appear until a number is
    // clicked.
    number.Tag = "0";
  }
  TJmeno.Move(406, 413, 195, 20);
  TJmeno.MaxLength = static_cast<int>(kMaxPlayerNameLength);
  picPokracuj.Move(526, 457, 94, 23);
  picPokracuj.MousePointer = platform::Cursor::Action;
  picPokracuj.Hide();

  OnActivate = [this] { Form_Activate(); };
  On.MouseMove = [this](const platform::MouseArgs&) { Form_MouseMove(); };
  ICislo.On.MouseDown = [this](int k, const platform::MouseArgs&) { ICislo_MouseDown(k); };
  ICislo.On.MouseMove = [this](int k, const platform::MouseArgs&) { ICislo_MouseMove(k); };
  // "|" separates the fields of the results table, so it is refused as it is typed.
  TJmeno.OnKeyPress = [](int& key) {
    if (key == '|') key = 0;
  };
  // A name never starts with a blank (the change trims one that a deletion uncovers).
  TJmeno.Accepts = [](int key, std::string_view before, std::string_view) {
    return !before.empty() || !utf8::IsBlank(key);
  };
  TJmeno.OnChange = [this] { TJmeno_Change(); };
  picPokracuj.On.Click = [this] { picPokracuj_Click(); };
  picPokracuj.On.MouseMove = [this](const platform::MouseArgs&) { picPokracuj_MouseMove(); };
  picKonec.On.MouseDown = [this](const platform::MouseArgs&) { picKonec_MouseDown(); };
  picKonec.On.MouseMove = [this](const platform::MouseArgs&) { picKonec_MouseMove(); };
  Image1.On.Click = [this] { Image1_Click(); };
  Image1.On.MouseMove = [this](const platform::MouseArgs&) { Image1_MouseMove(); };
}

// The name box is sized by hand from its design size. With a factor of 1.5 it becomes 30 high and
// 292 wide, with an 18-point font.
void SetupForm::FormLoad() {
  SizeScreen(*this);
  ScaleFormToScreen(*this);
  const double f = ScaleFactor();
  TJmeno.Height = static_cast<int>(20 * f);
  TJmeno.Width = static_cast<int>(195 * f);
  TJmeno.SetFontSize(12 * f);
  SetPicture(MediaPicture("Bitmap\\Setup\\bckg_" + platform::Format00(ExerciseType) + ".bmp"));
  PokracujBackground = MediaPicture("Bitmap\\games\\pokracbg.bmp");
  picPokracuj.SetPicture(PokracujBackground);
  back_ = {MediaPicture("Bitmap\\Setup\\back_0.bmp"), MediaPicture("Bitmap\\Setup\\back_1.bmp")};
  for (int k = 1; k <= kMaxExampleCount; ++k) {
    const std::string digit = std::to_string(k);
    arrows_[At(k)] = MediaPicture("Bitmap\\Setup\\butt_" + digit + ".bmp");
    numbersPlain_[At(k)] = MediaPicture("Bitmap\\Setup\\" + digit + "_0.bmp");
    numbersLit_[At(k)] = MediaPicture("Bitmap\\Setup\\" + digit + "_1.bmp");
  }
  // Hover state and all pictures return to their plain form, so a screen loaded again starts with
  // nothing lit.
  hover_ = HoverState();
  picKonec.SetPicture(back_[0]);
  ISipka.SetPicture(arrows_[1]);
  for (int k = 1; k <= kMaxExampleCount; ++k) ICislo[k].SetPicture(numbersPlain_[At(k)]);
  continueShown_ = false;
}

void SetupForm::Form_Activate() {
  TJmeno.SetFocus();
}

// The click sound plays even for an index outside 1..5; such a click changes nothing, but the wait
// and the button update still run.
void SetupForm::ICislo_MouseDown(int k) {
  PlayClick();
  if (k >= 1 && k <= kMaxExampleCount) {
    for (int j = 1; j <= kMaxExampleCount; ++j) {
      ICislo[j].Tag = j == k ? "1" : "0";
      ICislo[j].SetPicture(j == k ? numbersLit_[At(j)] : numbersPlain_[At(j)]);
    }
    ISipka.SetPicture(arrows_[At(k)]);
    // The chosen count, 1 to 5, is left in the shared state for the exercise screen.
    ExampleCount = static_cast<std::uint8_t>(k);
  }
  // Events run during the wait and may unload this screen, so no control is touched after that.
  platform::Wait(100);
  if (!IsLoaded()) return;
  UpdateContinueButton();
}

// Trimming for example " Jan" to "Jan" raises a second change. That nested call finds the text
// already trimmed and updates the button, so returning here avoids a second update.
void SetupForm::TJmeno_Change() {
  const std::string trimmed = WithoutLeadingBlanks(TJmeno.Text());
  if (trimmed != TJmeno.Text()) {
    // The change this raises updates the continue button.
    TJmeno.SetText(trimmed);
    return;
  }
  UpdateContinueButton();
}

// When the button is already shown, a keystroke does not restart its animation. Every hide
// increases continueChanges_, so a running animation sees a changed count and stops. The hide also
// puts back the background picture, so the next showing starts from it.
void SetupForm::UpdateContinueButton() {
  bool numberChosen = false;
  for (int j = 1; j <= kMaxExampleCount; ++j) numberChosen |= IsSelected(ICislo[j]);
  if (!TJmeno.Text().empty() && numberChosen) {
    if (continueShown_) return;
    continueShown_ = true;
    ++continueChanges_;
    picPokracuj.Show();
    AnimateContinueButton();
    return;
  }
  ++continueChanges_;
  picPokracuj.SetPicture(PokracujBackground);
  picPokracuj.Hide();
  continueShown_ = false;
}

// The frames come from the menu screen's PicClip. Without a loaded menu, nothing plays and the
// button keeps its background picture. The 23 frames, each held 20 ms, take about 460 ms.
void SetupForm::AnimateContinueButton() {
  const SelectForm* menu = platform::App().FindForm<SelectForm>();
  if (!menu) return;
  const int showing = continueChanges_;
  for (int cell = 0; cell < kContinueFrames; ++cell) {
    picPokracuj.SetPicture(menu->PicClip.Cell(cell));
    platform::Wait(20);
    if (!IsLoaded() || continueChanges_ != showing) return;
    if (!Visible()) {
      // Hidden behind another screen: the button is ready as it would be after the animation.
      picPokracuj.SetPicture(menu->PicClip.Cell(kContinueFrames - 1));
      return;
    }
  }
}

// The task check and the screen lookup both leave the pupil on this screen with a message. The
// exercise screen is shown before this one hides. If this screen is unloaded during the wait,
// CurrentForm is left unchanged.
void SetupForm::picPokracuj_Click() {
  PlayClick();
  PlayerName = SanitizePlayerName(TJmeno.Text());
  if (!HasPlayableTask(ExerciseType)) {
    platform::MsgBox(NoPlayableTaskMessage(ExerciseType), "Vortana Rysenka 1",
                     platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
    return;
  }
  platform::Form* exercise = OpenExerciseScreen(ExerciseType);
  if (!exercise) {
    platform::MsgBox("Tento typ úlohy zatím v programu není.", "Vortana Rysenka 1",
                     platform::MsgButtons::Ok, platform::MsgIcon::Information);
    return;
  }
  exercise->Show();
  platform::Wait(100);
  if (!IsLoaded()) return;
  Hide();
  CurrentForm = exercise;
}

void SetupForm::picKonec_MouseDown() {
  PlayClick();
  LeaveFor(*this, platform::App().FormOf<SelectForm>());
}

void SetupForm::Image1_Click() {
  PlayClick();
  OpenHelp(*this, "Bitmap\\Help\\setup.bmp");
}

// Pictures reset only when hover_.Leave reports that a control was being hovered. A chosen number
// keeps its lit picture.
void SetupForm::Form_MouseMove() {
  if (!hover_.Leave()) return;
  picKonec.SetPicture(back_[0]);
  for (int j = 1; j <= kMaxExampleCount; ++j) {
    if (!IsSelected(ICislo[j])) ICislo[j].SetPicture(numbersPlain_[At(j)]);
  }
}

// The hovered number lights and the others go plain unless chosen. The back button is made plain
// on every move over a number, because a number taking the hover ends any earlier hover of the
// back button.
void SetupForm::ICislo_MouseMove(int k) {
  if (hover_.Take(static_cast<std::uint8_t>(k))) {
    // Numbers light up without a sound.
    for (int j = 1; j <= kMaxExampleCount; ++j) {
      if (j == k) {
        ICislo[j].SetPicture(numbersLit_[At(j)]);
      } else if (!IsSelected(ICislo[j])) {
        ICislo[j].SetPicture(numbersPlain_[At(j)]);
      }
    }
  }
  picKonec.SetPicture(back_[0]);
}

// Enter reports true only when the hover moves to this id, so the lit picture is set once per
// entry. The banner and the continue button take the hover without changing any picture, so the
// next Leave still resets the pictures.
void SetupForm::picKonec_MouseMove() {
  if (hover_.Enter(kHoverBack)) picKonec.SetPicture(back_[1]);
}

void SetupForm::Image1_MouseMove() {
  hover_.Enter(kHoverBanner);
}

void SetupForm::picPokracuj_MouseMove() {
  hover_.Enter(kHoverContinue);
}

}  // namespace shell
