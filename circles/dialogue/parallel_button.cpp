// cmd(3): the list of lines and segments a parallel may be drawn to.
#include "circles/dialogue/faces.h"
#include "circles/tecny_form.h"
#include "kernel/construction_tables.h"

namespace circles {

// Builds list 3 as pairs of a caption shown and the key kept, then opens it at the press. Code 9
// step 1 skips the list and arms the board at once.
void TecnyForm::ParallelButton(const platform::MouseArgs& press) {
  const int code = Code();
  CurrentTool = kernel::ObjectKind::Parallel;
  if (code == 9 && Step() == 1) {
    LockTools(face::kLine, face::kPerpendicular, face::kParallel, face::kCircle);
    BoardArmed = true;
    return;
  }
  std::vector<std::pair<std::string, std::string>> rows;
  const auto& table = std::as_const(kernel::ObjectTable);
  // Codes 1 and 2 offer the line of entry 3; code 1 also adds the last perpendicular named b, when
  // there is one.
  if (code == 1 || code == 2) {
    rows = {{"s přímkou " + table(3).Name1, table(3).Name1}};
    if (code == 1) {
      int found = 0;
      // The scan runs to the end, so the last matching entry wins.
      for (int i = 1; i <= kernel::ObjectCount; ++i) {
        if (table(i).Name1 == "b" && table(i).Kind == kernel::ObjectKind::Perpendicular) found = i;
      }
      if (found) rows.push_back({"s přímkou " + table(found).Name1, table(found).Name1});
    }
  } else if (code == 3) {
    rows = {{"s úsečkou SA", "SA"}};
  } else if (code == 9) {
    rows = {{"s přímkou AS", "AS"}};
  } else {
    rows = {{"s přímkou a", "a"}};
    // Other codes offer line a plus one more row: whichever comes first in table order, the first
    // segment or the first line not named a.
    for (int i = 1; i <= kernel::ObjectCount; ++i) {
      const kernel::ConstructionObject& o = table(i);
      if (o.Kind == kernel::ObjectKind::Segment) {
        rows.push_back({"s úsečkou " + o.Name1 + o.Name2, o.Name1 + o.Name2});
        break;
      }
      if (o.Kind == kernel::ObjectKind::Line && o.Name1 != "a") {
        rows.push_back({"s přímkou " + o.Name1, o.Name1});
        break;
      }
    }
  }
  // Cleared so that a caption from an earlier choice does not carry into this list.
  ChosenCaption.clear();
  OfferList(3, press, rows, workspace::kShortRowWidth);
}

}  // namespace circles
