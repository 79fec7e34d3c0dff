#pragma once
// The setup screen: the pupil's name and the number of examples, then the exercise screen.
#include <array>
#include <cstdint>
#include <memory>

#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/image_box.h"
#include "platform/picture_box.h"
#include "platform/text_box.h"
#include "shell/hover.h"

namespace shell {

inline constexpr int kMaxExampleCount = 5;

class SetupForm : public platform::Form {
 public:
  SetupForm();

  platform::ImageBox& Image1;      // banner: help
  platform::PictureBox& picKonec;  // back to the menu
  platform::ImageBox& ISipka;      // arrow towards the chosen number
  platform::ControlArray<platform::ImageBox> ICislo{*this, "ICislo"};  // numbers 1..5
  platform::TextBox& TJmeno;
  platform::PictureBox& picPokracuj;  // continue

 protected:
  void FormLoad() override;

 private:
  using SharedPicture = std::shared_ptr<const platform::Surface>;

  void Form_Activate();
  void ICislo_MouseDown(int k);
  void TJmeno_Change();
  void picPokracuj_Click();
  void picKonec_MouseDown();
  void Image1_Click();
  void Form_MouseMove();
  void ICislo_MouseMove(int k);
  void picKonec_MouseMove();
  void Image1_MouseMove();
  void picPokracuj_MouseMove();
  void UpdateContinueButton();
  // Plays the continue button's frames; stops when the button is hidden again or the screen goes.
  void AnimateContinueButton();

  HoverState hover_;
  bool continueShown_ = false;
  // Counts the showings and hidings of the continue button, so an animation knows it is stale.
  int continueChanges_ = 0;
  std::array<SharedPicture, 2> back_;  // plain, lit
  std::array<SharedPicture, kMaxExampleCount + 1> arrows_;
  std::array<SharedPicture, kMaxExampleCount + 1> numbersPlain_;
  std::array<SharedPicture, kMaxExampleCount + 1> numbersLit_;
};

}  // namespace shell
