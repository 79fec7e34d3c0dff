// The tool bar as a board step leaves it.
#include "circles/dialogue/faces.h"
#include "circles/tecny_form.h"

namespace circles {

// Only the face and its availability change: cmd(index) keeps the Enabled state it had before,
// whatever SetToolButton does to it.
void TecnyForm::SetToolFace(int index, int number, bool available) {
  const bool enabled = cmd[index].Enabled;
  SetToolButton(index, number, available);
  cmd[index].Enabled = enabled;
}

void TecnyForm::LockToolButtons() {
  LockTools(face::kRay, face::kPerpendicular, face::kParallel, face::kCircle);
  OfferStepBack();
}

// Buttons count from 1, so face i-1 goes on cmd(i), and cmd(5) always gets the step back.
void TecnyForm::OpenToolButtons() {
  const int faces[] = {face::kRay, face::kPerpendicular, face::kParallel, face::kCircle,
                       face::kStepBack};
  for (int i = 1; i <= 5; ++i) SetToolButton(i, faces[i - 1], true);
}

// Only cmd(1) keeps a tool, the intersection pick; cmd(2) to cmd(4) are hidden until a later call
// shows them again.
void TecnyForm::OfferIntersectionTool() {
  for (int i = 2; i <= 4; ++i) cmd[i].Hide();
  SetToolButton(1, face::kIntersection, true);
  OfferStepBack();
}

// Unlike OpenToolButtons, each button is also shown, which brings back those hidden by
// OfferIntersectionTool.
void TecnyForm::GiveTools(int first, int second, int third, int fourth) {
  const int faces[] = {first, second, third, fourth, face::kStepBack};
  for (int i = 1; i <= 5; ++i) {
    SetToolButton(i, faces[i - 1], true);
    cmd[i].Show();
  }
}

}  // namespace circles
