#pragma once
// The menu: topics on the left, the topic's exercise types on the right, credits and quit. Its
// load drives the program's start. It also holds the buffers and the continue-button frames that
// the exercise screens use.
#include <array>
#include <cstdint>
#include <memory>

#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/image_box.h"
#include "platform/picture.h"
#include "platform/picture_box.h"
#include "shell/hover.h"
#include "shell/menu_topics.h"

namespace shell {

// Frames of the continue-button animation in "Bitmap\Games\pokracuj.bmp".
inline constexpr int kContinueFrames = 23;

class SelectForm : public platform::Form {
 public:
  SelectForm();

  platform::ImageBox& Image1;                                  // banner: credits
  platform::PictureBox& picKonec;                              // quit
  platform::ControlArray<platform::ImageBox> LI{*this, "LI"};  // topics 1..5
  platform::ControlArray<platform::ImageBox> RI{*this, "RI"};  // types of the topic, 1..6
  // Hidden work buffers of the exercise screens' prompt and marking panel.
  platform::PictureBox& Pozadi;
  platform::PictureBox& Kopie;
  platform::PictureBox& Vysledek;
  platform::PictureBox& Kopie2;
  // Cells 0..22 animate the continue buttons.
  platform::PictureClip PicClip;

  // The quit question; Yes restores the display and ends the program. Also asked when the
  // window is closed; No keeps everything as it is.
  void picKonec_MouseDown();

 protected:
  void FormLoad() override;

 private:
  using PicturePair = std::array<std::shared_ptr<const platform::Surface>, 2>;  // plain, lit

  void SetUpMenu();
  void LI_MouseDown(int k);
  void RI_MouseDown(int j);
  void Form_MouseMove();
  void LI_MouseMove(int k);
  void RI_MouseMove(int j);
  void picKonec_MouseMove();
  void Image1_MouseMove();
  void Image1_Click();
  // Plain pictures for every topic that is not selected.
  void ShowUnselectedTopicsPlain();
  // The selected topic, 0 before the first choice.
  int SelectedTopic() const;

  HoverState hover_;
  PicturePair quit_;
  std::array<PicturePair, kTopicCount + 1> topics_;       // index 1..5
  std::array<PicturePair, kMaxTypesPerTopic + 1> types_;  // index 1..6
  bool asking_ = false;
};

}  // namespace shell
