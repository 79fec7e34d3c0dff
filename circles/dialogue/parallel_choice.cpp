// A row of the parallel list: the new line described with "||" and named, its reference found,
// and the tools locked.
#include "circles/dialogue/captions.h"
#include "circles/dialogue/faces.h"
#include "circles/tecny_form.h"
#include "kernel/construction_tables.h"

namespace circles {

namespace {

// The caption prefixes handed to KeepAfter together with the list captions.
const std::string kWithLine = "s přímkou ";
const std::string kWithSegment = "s úsečkou ";

// The name of the parallel drawn at a step of codes "02" and "04" to "09"; "" at other steps.
std::string ParallelName(int step) {
  // Index 0 and steps outside 1 to 7 give "". For example, step 4 gives "b3".
  static const char* const kNames[] = {"", "b1", "b2", "b5", "b3", "b4", "b5", "b6"};
  return step >= 1 && step <= 7 ? kNames[step] : "";
}

}  // namespace

void TecnyForm::ChooseParallel(int row) {
  const int code = Code();
  const int s = Step();
  // The parallel list has only rows 1 and 2.
  if (row != 1 && row != 2) return;
  auto describe = [this](const std::string& name, const std::string& tail) {
    // The description reads "přímka name, name||tail".
    DescribeNewLine(name, "přímka " + name + ", " + name + "||" + tail);
  };
  // The pictures of the step's tools, all disabled; row 2 does not show the midpoint of the
  // steps that follow an intersection.
  auto pictureRule = [&](bool rowTwo) {
    // The first picture is the axis at step 1 of codes 5 and 6 and the ray elsewhere. For example,
    // code 4 step 3 shows the midpoint on row 1 but the perpendicular on row 2.
    const bool axisStep = (code == 5 || code == 6) && s == 1;
    const bool midpoint = axisStep || ((code == 4 || code == 7 || code == 8) && s == 3) ||
                          (code == 6 && s == 5) || (code == 9 && s == 4);
    const bool midpointRowTwo = midpoint && !(code == 4 && s == 3) && !(code == 9 && s == 4);
    LockAllTools(axisStep ? face::kAxis : face::kRay,
                 (rowTwo ? midpointRowTwo : midpoint) ? face::kMidpoint : face::kPerpendicular,
                 face::kParallel, face::kCircle);
  };
  auto closingBlock = [this] {
    lblText3.Show();
    for (int i = 1; i <= 4; ++i) cmd[i].Enabled = false;
  };

  if (row == 1) {
    // Code 9 passes 2 to KeepAfter; every other code passes 1.
    ChosenCaption = KeepAfter(ComboLabel[1].Caption(), kWithLine, code == 9 ? 2 : 1);
    // Code 0 only keeps the caption.
    if (code == 0) return;
    if (code == 1) {
      if (s == 4 || s == 5) {
        describe(s == 4 ? "t1" : "t2", ChosenCaption);
        lblText3.Show();
      }
      LookUpTag(row);
      LockAllTools(face::kRay, face::kPerpendicular, face::kParallel, face::kCircle);
      return;
    }
    // Code 3 names the parallel only at steps 1, 2, 5 and 6. Steps 3 and 4 look up the tag and
    // return without showing the label or locking the tools.
    if (code == 3) {
      static const char* const kNames[] = {"", "b", "c", "", "", "d", "e"};
      const bool named = s == 1 || s == 2 || s == 5 || s == 6;
      if (named) describe(kNames[s], "SA");
      LookUpTag(row);
      if (!named) return;
      lblText3.Show();
      // Steps 5 and 6 of code 3 show the line as the fourth picture instead of the circle.
      LockAllTools(face::kRay, s == 1 ? face::kMidpoint : face::kPerpendicular, face::kParallel,
                   s == 5 || s == 6 ? face::kLine : face::kCircle);
      return;
    }
    // Without a name for the step, the new line takes the name of the next free table entry.
    if (const std::string name = ParallelName(s); !name.empty()) {
      describe(name, ChosenCaption);
    } else {
      NameNext(kernel::ObjectTable(kernel::ObjectCount + 1).Name1);
    }
    if (code == 9) {
      // Code 9 looks up the label by the first two characters of the tag of row 1.
      LookUpLabel(rowTags_[1].substr(0, 2));
    } else {
      LookUpTag(row);
    }
    lblText3.Show();
    pictureRule(false);
    return;
  }

  // Row 2.
  if (code == 1) {
    // Code 1's row 2 is described and looked up like row 1, then charged 134.
    ChosenCaption = KeepAfter(ComboLabel[2].Caption(), kWithLine, 1);
    if (s == 4 || s == 5) describe(s == 4 ? "t1" : "t2", ChosenCaption);
    LookUpTag(row);
    ChargeWrongChoice(134);
  } else if (code != 0 && code != 3) {
    // Both prefixes are passed in turn, so a caption built from either a line or a segment yields
    // its name.
    ChosenCaption = KeepAfter(ComboLabel[2].Caption(), kWithLine, 1);
    ChosenCaption = KeepAfter(ChosenCaption, kWithSegment, 2);
    // Row 2 names the line only up to step 5; steps 6 and 7 fall back to the next entry's name.
    if (const std::string name = ParallelName(s); !name.empty() && s <= 5) {
      describe(name, ChosenCaption);
    } else {
      NameNext(kernel::ObjectTable(kernel::ObjectCount + 1).Name1);
    }
    LookUpTag(row);
    lblText3.Show();
    pictureRule(true);
  }
  // Every row-2 path, including codes 0 and 3, ends with the label shown and cmd(1) to cmd(4)
  // disabled.
  closingBlock();
}

}  // namespace circles
