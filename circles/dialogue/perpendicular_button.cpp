// cmd(2): the list of lines a perpendicular may be drawn to, or the pick of a midpoint.
#include <cmath>

#include "circles/dialogue/faces.h"
#include "circles/tecny_form.h"
#include "kernel/construction_tables.h"
#include "platform/numeric.h"

namespace circles {

namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;
using kernel::BoardPoint;
using kernel::ObjectTable;

// Read through a const view of the table.
const std::string& NameOf(int entry) {
  return std::as_const(ObjectTable)(entry).Name1;
}

// Both names joined, the key that list rows carry: names A and B give "AB".
std::string KeyOf(int entry) {
  const kernel::ConstructionObject& o = std::as_const(ObjectTable)(entry);
  return o.Name1 + o.Name2;
}

// The last registered object with this name and kind, 0 when there is none.
int FindLast(const std::string& name, const std::string& kind) {
  // The scan runs to the end, so the last match wins; it returns 0 when the table is empty.
  int found = 0;
  for (int i = 1; i <= kernel::ObjectCount; ++i) {
    if (NameOf(i) == name && std::as_const(ObjectTable)(i).Kind == kind) found = i;
  }
  return found;
}

// The first point of the last object with this name; (0, 0) when there is none.
BoardPoint PointNamed(const std::string& name) {
  BoardPoint p{0, 0};
  for (int i = 1; i <= kernel::ObjectCount; ++i) {
    if (NameOf(i) == name) p = {ObjectTable(i).X1, ObjectTable(i).Y1};
  }
  return p;
}

// The two points an entry stores; the midpoint branches below take them as the ends of a segment.
BoardPoint FirstPoint(int entry) {
  return {ObjectTable(entry).X1, ObjectTable(entry).Y1};
}
BoardPoint SecondPoint(int entry) {
  return {ObjectTable(entry).X2, ObjectTable(entry).Y2};
}

// A second row for the object found, with the caption made from its name.
void AddFound(Rows& rows, const std::string& name, const std::string& kind,
              const std::string& suffix = "") {
  // The row is added only when a matching object exists, so the list may keep a single row.
  if (const int i = FindLast(name, kind))
    rows.push_back({"k přímce " + NameOf(i) + suffix, NameOf(i)});
}

}  // namespace

// Switches to picking a midpoint. It locks the tools with the given first picture, sets the
// prompt, presets PickedPoints[0] to the midpoint of p and q, optionally describes AB, and arms
// the board.
void TecnyForm::ArmMidpoint(int firstFace, const BoardPoint* p, const BoardPoint* q,
                            bool describeAB) {
  LockTools(firstFace, face::kMidpoint, face::kParallel, face::kCircle);
  CurrentTool = "stred";
  lblText1.SetCaption("Zvol kliknutím na kreslící ploše střed úsečky.");
  // Without both points (code 9, steps 4 and 5), PickedPoints keeps its earlier value.
  if (p && q) {
    // The work is done in double so that the half is kept: X values 10 and 15 give 12.5 before
    // rounding.
    PickedPoints[0] = {platform::RoundHalfEven(p->X + (double(q->X) - p->X) / 2),
                       platform::RoundHalfEven(p->Y + (double(q->Y) - p->Y) / 2)};
  }
  if (describeAB) {
    lblText3.SetCaption("střed úsečky AB");
    lblText3.Show();
  }
  BoardArmed = true;
}

// Branches by code and step. List branches fall through to the end, which sets the perpendicular
// tool and opens list 2. Midpoint branches return through ArmMidpoint, and unknown combinations
// return with nothing changed.
void TecnyForm::PerpendicularButton(const platform::MouseArgs& press) {
  const int code = Code();
  const int s = Step();
  Rows rows;
  int width = workspace::kShortRowWidth;
  // Built from entry 1 up front, since code 5 step 2 and code 6 steps 2 and 3 all offer it.
  const std::string ab = "k úsečce " + KeyOf(1);
  if (code == 1 || code == 2) {
    rows = {{"k přímce " + NameOf(3), NameOf(3)}};
    // Code 2 adds the last parallel named b, when there is one.
    if (code == 2) AddFound(rows, "b", kernel::ObjectKind::Parallel);
  } else if (code == 3 && s == 1) {
    const BoardPoint sp = FirstPoint(1), ap = SecondPoint(1);
    return ArmMidpoint(face::kRay, &sp, &ap, false);
  } else if (code == 3 && (s == 2 || s == 5 || s == 6)) {
    rows = {{"k úsečce SA", "SA"}};
  } else if (code == 4 && (s == 1 || s == 4)) {
    rows = {{"k přímce " + NameOf(2), NameOf(2)}};
  } else if (code == 4 && s == 3) {
    // Code 4 step 3 takes the midpoint between entry 1's first point and the first point of the
    // last entry.
    const BoardPoint a = FirstPoint(1), last = FirstPoint(kernel::ObjectCount);
    return ArmMidpoint(face::kRay, &a, &last, false);
  } else if ((code == 5 || code == 6) && s == 1) {
    const BoardPoint a = FirstPoint(1), b = SecondPoint(1);
    return ArmMidpoint(face::kAxis, &a, &b, true);
  } else if ((code == 5 && s == 2) || (code == 6 && s == 2)) {
    rows = {{ab, KeyOf(1)}};
    AddFound(rows, "a", kernel::ObjectKind::Line);
  } else if (code == 5 && s == 4) {
    rows = {{"k úsečce AB", "AB"}};
  } else if (code == 6 && s == 3) {
    rows = {{ab, KeyOf(1)}};
    AddFound(rows, "a", kernel::ObjectKind::Line, ", průsečík v bodě B");
    // The long width is used only when the second row, with its longer suffix, was added.
    if (rows.size() > 1) width = workspace::kLongRowWidth;
  } else if (code == 6 && s == 5) {
    // The charge comes first and the midpoint pick still goes ahead; code 8 step 3 and code 9 step
    // 1 follow the same pattern.
    ChargeWrongChoice(19);
    const BoardPoint a = FirstPoint(1), b = SecondPoint(1);
    return ArmMidpoint(face::kRay, &a, &b, true);
  } else if ((code == 7 || code == 8) && s == 1) {
    rows = {{"k přímce " + NameOf(1) + ", průsečík v bodě A", NameOf(1)}};
    AddFound(rows, "b", kernel::ObjectKind::Line, ", průsečík v bodě A");
    width = workspace::kLongRowWidth;
  } else if (code == 7 && s == 3) {
    const BoardPoint a = PointNamed("A"), b = PointNamed("B");
    return ArmMidpoint(face::kRay, &a, &b, false);
  } else if (code == 7 && s == 4) {
    rows = {{"k přímce " + NameOf(2), NameOf(2)}};
  } else if (code == 8 && s == 3) {
    ChargeWrongChoice(218);
    const BoardPoint a = FirstPoint(3), b = PointNamed("B");
    return ArmMidpoint(face::kRay, &a, &b, true);
  } else if (code == 9 && s == 1) {
    ChargeWrongChoice(19);
    // Code 9 step 1 arms the board for a perpendicular directly, with no list.
    CurrentTool = kernel::ObjectKind::Perpendicular;
    LockTools(face::kLine, face::kPerpendicular, face::kParallel, face::kCircle);
    BoardArmed = true;
    return;
  } else if (code == 9 && (s == 4 || s == 5)) {
    return ArmMidpoint(face::kRay, nullptr, nullptr, false);
  } else if (code == 9 && (s == 6 || s == 7)) {
    rows = {{"k přímce AS", "AS"}};
  } else {
    // Any other code and step leaves the tool, the caption and the board as they were.
    return;
  }
  CurrentTool = kernel::ObjectKind::Perpendicular;
  // Cleared so that the list starts without an earlier caption.
  ChosenCaption.clear();
  OfferList(2, press, rows, width);
}

}  // namespace circles
