// The judge's verdicts carried out on the screen: the objects registered and drawn, the penalties
// charged, the step moved on, and the tools, the prompt and the descriptions set for what comes
// next. A ray, which no step draws, is registered where it was drawn and leaves only the step
// back.
#include "circles/dialogue/faces.h"
#include "circles/tecny_form.h"
#include "kernel/circles.h"
#include "kernel/construction_tables.h"
#include "kernel/lines.h"
#include "kernel/points.h"
#include "kernel/rays.h"
#include "kernel/redraw.h"
#include "shell/penalty.h"

namespace circles {

namespace {

// Set only by a Locked or Finished outcome that shows Prompt::Step; a Next outcome shows the next
// row's prompt instead.
constexpr const char* kCheckPrompt = "Proveď kontrolu hotové konstrukce.";

}  // namespace

// Reference is filled only when CurrentObject indexes a registered object, 1 to ObjectCount; with
// CurrentObject 0 it stays default-constructed.
StepContext TecnyForm::Context() const {
  StepContext context;
  context.Task = &Task();
  context.Step = Step();
  context.WrongChoice = WrongChoice;
  context.Centre = CurrentChoice;
  context.LineTo = Example.Step.LineTo;
  context.PickName = ChosenCaption;
  context.Candidates = IntersectionPoints;
  context.Midpoints = PickedPoints;
  const int i = kernel::CurrentObject;
  if (i >= 1 && i <= kernel::ObjectCount) context.Reference = std::as_const(kernel::ObjectTable)(i);
  return context;
}

// The tables are read into the Figure before CarryOut registers anything, so the verdict sees the
// board as it was before this drawing.
void TecnyForm::JudgeDrawing(const script::Rule& rule, const Drawing& drawing) {
  CarryOut(Judge(rule, Figure::OfTables(Pic.Image()), Context(), drawing));
}

// Each object takes the next ObjectTable index. A point's name goes into the DrawPoint call; a
// line or circle gets Name1 written first, and an empty name leaves the entry's names as they are.
// A circle passes only P2.X after its centre.
void TecnyForm::RegisterObject(const Placed& object) {
  ++kernel::ObjectCount;
  const int n = kernel::ObjectCount;
  kernel::ConstructionObject& entry = kernel::ObjectTable(n);
  platform::Surface& board = Pic.Image();
  if (object.Kind == kernel::ObjectKind::Point) {
    kernel::DrawPoint(board, object.Kind, object.Name, n, object.P1.X, object.P1.Y, object.Name,
                      object.OnLine, true);
    return;
  }
  if (!object.Name.empty()) {
    entry.Name1 = object.Name;
    entry.Name2.clear();
  }
  if (object.Kind == kernel::ObjectKind::Circle) {
    kernel::DrawCircle(board, object.Kind, n, object.P1.X, object.P1.Y, object.P2.X, true);
  } else {
    kernel::DrawLine(board, object.Kind, n, object.P1.X, object.P1.Y, object.P2.X, object.P2.Y, 0,
                     true);
  }
}

void TecnyForm::CarryOut(const Verdict& verdict) {
  // The tools of the step the object belongs to lock the tool bar.
  const script::Step* drawnAt = Row();
  for (const Placed& object : verdict.Registered) RegisterObject(object);
  for (const Charged& c : verdict.Charges) {
    if (c.Points != 0) {
      shell::ChargePoints(c.Code, c.Points);
    } else {
      shell::Charge(c.Code);
    }
  }
  kernel::TaskRecord& task = kernel::TaskTable(CurrentTask);
  // Each entry of Done indexes task.Steps directly.
  for (int j : verdict.Done) task.Steps[static_cast<std::size_t>(j)].Done = true;
  if (verdict.Candidates) IntersectionPoints = *verdict.Candidates;
  if (verdict.Midpoints) PickedPoints = *verdict.Midpoints;
  // StepNumber is set outright rather than advanced, so the verdict alone decides the step that
  // follows.
  StepNumber = static_cast<float>(verdict.StepAfter);
  CurrentTool.clear();
  // The board is redrawn only when something was registered; a verdict with only charges leaves it
  // untouched.
  if (!verdict.Registered.empty()) RedrawBoard();

  const script::Outcome& then = verdict.Then;
  switch (then.Goes) {
    case script::Then::Next:
      // The new row brings its own tools and prompt; a Says caption then replaces that prompt.
      if (const script::Step* next = Row()) ShowStep(*next);
      if (then.Says != nullptr) lblText1.SetCaption(then.Says);
      break;
    case script::Then::Locked:
    case script::Then::Finished:
      // cmd(1) to cmd(4) keep the faces of the drawing's step but are made unavailable, so only
      // the step back stays usable.
      if (drawnAt != nullptr) {
        for (int i = 1; i <= 4; ++i) {
          SetToolButton(i, drawnAt->Shows[static_cast<std::size_t>(i - 1)], false);
        }
      }
      SetToolButton(5, face::kStepBack, true);
      if (then.Goes == script::Then::Finished) HighlightResult();
      if (then.Shows == script::Prompt::Step) lblText1.SetCaption(kCheckPrompt);
      break;
  }
  // Applies to every outcome and runs after the switch, so it clears any prompt set above.
  if (then.Shows == script::Prompt::Emptied) lblText1.SetCaption("");
  switch (then.Descriptions) {
    case script::Description::Kept:
      break;
    case script::Description::Emptied:
      lblText3.SetCaption("");
      lblText4.SetCaption("");
      break;
    case script::Description::FirstEmptied:
      lblText3.SetCaption("");
      break;
    case script::Description::Hidden:
      lblText3.Hide();
      lblText4.Hide();
      break;
  }
}

void TecnyForm::ShowStep(const script::Step& row) {
  switch (row.Tools) {
    case script::Layout::Start:
    case script::Layout::Open:
      for (int i = 1; i <= 4; ++i) {
        SetToolButton(i, row.Shows[static_cast<std::size_t>(i - 1)], true);
        cmd[i].Show();
      }
      // A Start row shows the step back but leaves it unavailable; an Open row makes it available.
      SetToolButton(5, face::kStepBack, row.Tools == script::Layout::Open);
      cmd[5].Show();
      break;
    case script::Layout::Pick:
      for (int i = 2; i <= 4; ++i) cmd[i].Hide();
      SetToolButton(1, face::kIntersection, true);
      SetToolButton(5, face::kStepBack, true);
      cmd[5].Show();
      break;
    case script::Layout::Midpoint:
      for (int i = 1; i <= 4; ++i) {
        // Of the four faces, only cmd(2) is left available.
        SetToolButton(i, row.Shows[static_cast<std::size_t>(i - 1)], i == 2);
      }
      SetToolButton(5, face::kStepBack, true);
      break;
  }
  lblText1.SetCaption(row.Prompt);
}

// Not judged: Name2 is read after the count is raised, so the label is whatever the new slot
// already holds. The step advances by one, and only the step back is offered.
void TecnyForm::CheckRay(int x, int y) {
  if (Code() == 0) return;
  ++kernel::ObjectCount;
  const std::string label = std::as_const(kernel::ObjectTable)(kernel::ObjectCount).Name2;
  kernel::DrawRay(Pic.Image(), kernel::ObjectKind::Ray, kernel::ObjectCount, AnchorPoint.X,
                  AnchorPoint.Y, x, y, label, true);
  CurrentTool.clear();
  RedrawBoard();
  StepNumber += 1;
  SetToolButton(5, face::kStepBack, true);
  lblText1.SetCaption("");
  lblText3.SetCaption("");
  lblText4.SetCaption("");
}

void TecnyForm::RedrawBoard() {
  kernel::RedrawConstruction(HidenPic.Image(), Pic.Image());
}

}  // namespace circles
