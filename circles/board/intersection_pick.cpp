// The pick of an intersection that the check of the drawn step left as candidates: registered
// right or wrong, its task step marked done.
#include <utility>

#include "circles/board/named_points.h"
#include "circles/dialogue/faces.h"
#include "circles/tecny_form.h"
#include "kernel/construction_tables.h"
#include "kernel/points.h"
#include "platform/numeric.h"
#include "shell/penalty.h"

namespace circles {

namespace {

using kernel::BoardPoint;

// NoPoint marks an empty candidate slot.
bool Present(const BoardPoint& p) {
  return p != kernel::NoPoint;
}

// A click hits a candidate when it is strictly less than 8 pixels from it on both axes.
bool Hits(const BoardPoint& p, int x, int y) {
  return Present(p) && Within(p, x, y, 8);
}

struct PairScript {
  std::size_t First, Second;  // task steps of the two picks
  bool NeedsCandidates;
  const char* LineName;
  std::int16_t WrongCode;
  int WrongPoints;
};

// Code 3 picks at steps 2 and 3 even with no candidates. Code 9 leaves the point's line name empty
// and charges 214. Any other code (1 and 2 here) charges 219, passing 3 as the points to
// ChargePoints.
PairScript PairOf(int code) {
  if (code == 3) return {2, 3, false, "b", 219, 1};
  if (code == 9) return {1, 2, true, "", 214, 1};
  return {1, 2, true, "b", 219, 3};
}

struct OneScript {
  std::size_t Step;
  const char* Name;
  const char* LineName;
  std::int16_t WrongCode;
  int SecondFace;
};

// Only codes 4 to 8 reach this function, so the default serves code 8.
OneScript OneOf(int code) {
  switch (code) {
    case 4:
      return {1, "B", "b", 214, face::kMidpoint};
    case 5:
      return {2, "D", "a", 214, face::kPerpendicular};
    case 6:
      return {3, "D", "b", 219, face::kMidpoint};
    case 7:
      return {1, "B", "a", 214, face::kMidpoint};
    default:
      return {1, "B", "b", 219, face::kMidpoint};
  }
}

// The count is raised first, so the point takes the next index; the name serves as both of the
// point's names.
void RegisterPoint(platform::Surface& board, const std::string& name, const BoardPoint& p,
                   const std::string& lineName) {
  ++kernel::ObjectCount;
  kernel::DrawPoint(board, kernel::ObjectKind::Point, name, kernel::ObjectCount, p.X, p.Y, name,
                    lineName, true);
}

// Each coordinate is halved in double and rounded halves to even. For example, x 1 and x 4 give
// 2.5, which becomes 2.
BoardPoint MidpointOf(const BoardPoint& a, const BoardPoint& b) {
  return {platform::RoundHalfEven(a.X + (double(b.X) - a.X) / 2),
          platform::RoundHalfEven(a.Y + (double(b.Y) - a.Y) / 2)};
}

}  // namespace

void TecnyForm::PickIntersection(int x, int y) {
  const int code = Code();
  // For any other code nothing is picked, but the board is still disarmed below.
  if (code == 1 || code == 2 || code == 3 || code == 9) {
    PickPair(x, y);
  } else if (code >= 4 && code <= 8) {
    PickOne(x, y);
  }
  // Every pick, right or wrong, disarms the board and clears the tool.
  BoardArmed = false;
  CurrentTool.clear();
}

void TecnyForm::PickPair(int x, int y) {
  const int code = Code();
  const PairScript script = PairOf(code);
  kernel::TaskRecord& task = kernel::TaskTable(CurrentTask);
  kernel::TaskStep& first = task.Steps[script.First];
  kernel::TaskStep& second = task.Steps[script.Second];
  // The pick registers the candidate hit, else the click itself, and tells which it was.
  auto pick = [&](kernel::TaskStep& step) {
    const BoardPoint* hit = nullptr;
    if (Hits(IntersectionPoints[0], x, y)) {
      hit = &IntersectionPoints[0];
    } else if (Hits(IntersectionPoints[1], x, y)) {
      hit = &IntersectionPoints[1];
    }
    RegisterPoint(Pic.Image(), ChosenCaption, hit ? *hit : BoardPoint{x, y},
                  hit ? script.LineName : "");
    step.Done = true;
    RedrawBoard();
    return hit != nullptr;
  };
  // The first pick goes only to an undone first step. Where candidates are needed, a missing
  // candidate 0 means this click registers nothing.
  if (!first.Done && (!script.NeedsCandidates || Present(IntersectionPoints[0]))) {
    const bool right = pick(first);
    SetToolButton(1, face::kIntersection, true);
    if (!right) shell::ChargePoints(script.WrongCode, script.WrongPoints);
    StepNumber += 1;
  } else if (!second.Done && (!script.NeedsCandidates || Present(IntersectionPoints[1]))) {
    const bool right = pick(second);
    if (!right) shell::ChargePoints(script.WrongCode, script.WrongPoints);
    const kernel::ConstructionObject& last =
        std::as_const(kernel::ObjectTable)(kernel::ObjectCount);
    const kernel::ConstructionObject& before =
        std::as_const(kernel::ObjectTable)(kernel::ObjectCount - 1);
    // If a right second pick lands where the object before it lies, both picks took the same
    // intersection, and the student is charged 217.
    if (right && last.X1 == before.X1 && last.Y1 == before.Y1) shell::Charge(217);
    StepNumber += 1;
  }
  // Until both steps are done, command 1 and the step back are offered again and the function
  // returns.
  if (!(first.Done && second.Done)) {
    if (code == 9) SetToolButton(1, face::kIntersection, true);
    cmd[1].Enabled = true;
    OfferStepBack();
    return;
  }
  if (code == 9) {
    const BoardPoint a = FirstPointNamed("A");
    // Code 9 keeps the midpoints of A with B1 and with B2 for the steps that follow.
    PickedPoints[0] = MidpointOf(a, FirstPointNamed("B1"));
    PickedPoints[1] = MidpointOf(a, FirstPointNamed("B2"));
    GiveTools(face::kRay, face::kMidpoint, face::kParallel, face::kCircle);
    lblText1.SetCaption("Zvol další křivku, kterou narýsuješ.");
  } else if (code == 3) {
    GiveTools(face::kRay, face::kPerpendicular, face::kParallel, face::kLine);
    lblText1.SetCaption("Narýsuj všechny tečny, procházející bodem A.");
  } else {
    GiveTools(face::kRay, face::kPerpendicular, face::kParallel, face::kCircle);
    lblText1.SetCaption("Narýsuj všechny přímky, rovnoběžné se zadanou přímkou.");
  }
}

void TecnyForm::PickOne(int x, int y) {
  const OneScript script = OneOf(Code());
  kernel::TaskStep& step = kernel::TaskTable(CurrentTask).Steps[script.Step];
  // With no candidate, nothing is registered and the step keeps its state.
  if (Present(IntersectionPoints[0])) {
    // A pick is right only on a hit at a step that expects this point's name and is not yet done.
    const bool right = Hits(IntersectionPoints[0], x, y) && step.Item1 == script.Name && !step.Done;
    RegisterPoint(Pic.Image(), script.Name, right ? IntersectionPoints[0] : BoardPoint{x, y},
                  right ? script.LineName : "");
    step.Done = true;
    RedrawBoard();
    if (!right) shell::Charge(script.WrongCode);
  }
  // Until the step is done, command 1 is re-enabled and the tools stay as they are.
  if (!step.Done) {
    cmd[1].Enabled = true;
    return;
  }
  StepNumber += 1;
  GiveTools(face::kRay, script.SecondFace, face::kParallel, face::kCircle);
  lblText1.SetCaption("Zvol další křivku, kterou narýsuješ.");
}

}  // namespace circles
