// Hover feedback: the enter sound once per control entered, highlighted tool-bar buttons and
// arrows, and the plain pictures again over the screen's background.
#include "shell/media.h"
#include "workspace/exercise_screen.h"

namespace workspace {

void ExerciseScreen::EnterHot(std::uint8_t id) {
  if (HoverId == id) return;
  shell::PlayEnter();
  HoverId = id;
}

void ExerciseScreen::HighlightToolBar(int index) {
  if (index < 1 || index > 4 || HoverId == index) return;
  shell::PlayEnter();
  PlainToolBar();
  // A disabled button keeps the face it has (the check's "checked"): it cannot be pressed.
  if (PicTop[index].Enabled) {
    PicTop[index].SetPicture(pictures_.ToolBar[static_cast<std::size_t>(index)].Highlighted);
  }
  HoverId = static_cast<std::uint8_t>(index);
}

void ExerciseScreen::HighlightArrow(int index) {
  if (index < 1 || index > 4 || HoverId == kHoverArrowBase + index) return;
  shell::PlayEnter();
  for (int i = 1; i <= 4; ++i) {
    const PicturePair& pair = pictures_.Arrows[static_cast<std::size_t>(i)];
    picSipka[i].SetPicture(i == index ? pair.Highlighted : pair.Plain);
  }
  HoverId = static_cast<std::uint8_t>(kHoverArrowBase + index);
}

void ExerciseScreen::PlainArrows() {
  for (int i = 1; i <= 4; ++i)
    picSipka[i].SetPicture(pictures_.Arrows[static_cast<std::size_t>(i)].Plain);
}

void ExerciseScreen::PlainToolBar() {
  for (int i = 1; i <= 4; ++i) {
    if (PicTop.Has(i) && PicTop[i].Enabled) {
      PicTop[i].SetPicture(pictures_.ToolBar[static_cast<std::size_t>(i)].Plain);
    }
  }
}

void ExerciseScreen::ResetHover() {
  if (HoverId == kHoverNone) return;
  PlainArrows();
  PlainToolBar();
  HoverId = kHoverNone;
}

void ExerciseScreen::BoardHover() {
  if (HoverId == kHoverBoard) return;
  PlainArrows();
  HoverId = kHoverBoard;
}

}  // namespace workspace
