// The drop-down list of candidates: rows of labels in a cream picture box, opened by the tool
// buttons at the pressed point.
#include "workspace/exercise_screen.h"

namespace workspace {

namespace {

constexpr int kRowHeight = 20;

}  // namespace

void ExerciseScreen::OpenList(int button, const platform::MouseArgs& press,
                              const std::vector<ListRow>& rows, int rowWidth) {
  HideList();
  const int shown = std::min(static_cast<int>(rows.size()), layout_.ListRows);
  for (int k = 1; k <= shown; ++k) {
    platform::Label& row = ComboLabel[k];
    const ListRow& candidate = rows[static_cast<std::size_t>(k - 1)];
    row.SetCaption(candidate.Caption);
    row.Show();
    row.Enabled = candidate.Enabled;
    row.Move(row.Left, row.Top, rowWidth, row.Height);
  }
  // A row beyond the candidates would peep out below the list's last row.
  for (const auto& [k, row] : ComboLabel.Elements()) {
    if (k > shown) row->Hide();
  }
  const platform::PictureBox& pressed = cmd[button];
  Combo.Move(pressed.Left + press.X, pressed.Top + press.Y, rowWidth + 4, kRowHeight * shown + 4);
  Combo.ZOrder(true);
  Combo.Show();
}

void ExerciseScreen::HideList() {
  if (Combo.Visible()) Combo.Hide();
}

void ExerciseScreen::PaintListRows(int lit) {
  for (const auto& [k, row] : ComboLabel.Elements()) {
    row->BackColor = k == lit ? platform::kBlack : kCream;
    row->ForeColor = k == lit ? kCream : platform::kBlack;
  }
}

}  // namespace workspace
