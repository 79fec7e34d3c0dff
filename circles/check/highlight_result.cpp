// The result of a finished construction drawn again with a 2-pixel pen.
#include "circles/tecny_form.h"
#include "kernel/construction_tables.h"
#include "kernel/redraw.h"

namespace circles {

namespace {

// The names of the result objects of a code.
bool IsResult(int code, const std::string& name) {
  if (code >= 1 && code <= 3) return name == "t1" || name == "t2";
  if (code >= 4 && code <= 8) return name == "k";
  if (code == 9) return name == "l1" || name == "l2";
  return false;
}

}  // namespace

void TecnyForm::HighlightResult() {
  platform::Surface& board = Pic.Image();
  board.Style = platform::DrawStyle::Solid;
  board.DrawWidth = 2;
  const int code = Code();
  for (int i = 1; i <= kernel::ObjectCount; ++i) {
    kernel::ConstructionObject object = kernel::ObjectTable(i);
    if (!IsResult(code, object.Name1)) continue;
    // Drawn whole, as a line or a circle, and without a second label.
    object.Kind = code <= 3 ? kernel::ObjectKind::Line : kernel::ObjectKind::Circle;
    object.Name1.clear();
    kernel::DrawObjectOnly(board, object);
  }
  ConstructionFinished = true;
  Pic.Enabled = false;
}

}  // namespace circles
