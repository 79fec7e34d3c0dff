// The numeric inputs: digits and minus signs only (typed or pasted), Enter walks through
// the three inputs, and the confirm button is available while all three hold text.
#include "platform/input_event.h"
#include "workspace/exercise_screen.h"

namespace workspace {

namespace {

constexpr int kConfirmPicture = 14;

// Digits, the minus sign and Backspace, each judged alone: where a minus stands and how many
// there are is not looked at, as the value read is the text's leading number.
bool NumericKey(int keyAscii) {
  return (keyAscii >= '0' && keyAscii <= '9') || keyAscii == '-' || keyAscii == platform::kKeyBack;
}

}  // namespace

void ExerciseScreen::ConnectInputs() {
  const int rows = static_cast<int>(layout_.Rows.size());
  for (int row = 0; row < 3; ++row) {
    platform::TextBox* box = Input(row);
    if (!box) continue;
    box->OnKeyPress = [this](int& keyAscii) { InputKeyPress(keyAscii); };
    box->OnChange = [this] { InputChanged(); };
    if (rows == 3) box->OnKeyDown = [this, row](int& keyCode, int) { InputKeyDown(row, keyCode); };
  }
}

void ExerciseScreen::InputKeyPress(int& keyAscii) {
  if (!NumericKey(keyAscii)) keyAscii = 0;
}

void ExerciseScreen::InputChanged() {
  if (layout_.ConfirmButton == 0) return;
  bool allFilled = true;
  for (int r = 0; r < 3; ++r) {
    if (!Input(r) || Input(r)->Text().empty()) allFilled = false;
  }
  SetToolButton(layout_.ConfirmButton, kConfirmPicture, allFilled);
}

void ExerciseScreen::InputKeyDown(int row, int keyCode) {
  if (keyCode != platform::kKeyReturn) return;
  platform::TextBox* next = Input((row + 1) % 3);
  if (next && next->Visible()) next->SetFocus();
}

}  // namespace workspace
