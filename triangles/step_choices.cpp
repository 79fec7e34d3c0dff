// The choice of a list row: what the step will draw, checked against the task (3 points when
// wrong), written to the step log, with the value input shown and the board armed.
#include <map>

#include "kernel/construction_tables.h"
#include "shell/penalty.h"
#include "shell/state.h"
#include "triangles/prompts.h"
#include "triangles/triangle_form.h"

namespace triangles {
namespace {

using kernel::ObjectTable;

const char* const kVertices[] = {"A", "B", "C"};
const char* const kAngles[] = {"alfa", "beta", "gama"};

// The height whose length is the distance of a parallel to a side; "" for any other reference.
std::string HeightOnSide(const std::string& side) {
  if (side == "AB") return "vc";
  if (side == "AC") return "vb";
  if (side == "BC") return "va";
  return "";
}

// A first side as the choice of a side names it: its ends in alphabetical order.
bool IsSidePair(const kernel::ConstructionObject& side) {
  const std::string ends = side.Name1 + side.Name2;
  return ends == "AB" || ends == "AC" || ends == "BC";
}

// The first side: at step 2 the last object, at step 3 the one before it.
const kernel::ConstructionObject& BaseSide(int step) {
  return ObjectTable(step == 2 ? kernel::ObjectCount : kernel::ObjectCount - 1);
}

}  // namespace

void TriangleForm::ListRowChosen(int row) {
  if (CurrentTool == kernel::ObjectKind::Segment) {
    ChooseSide(row);
  } else if (CurrentTool == kernel::ObjectKind::Ray) {
    ChooseRay(row);
  } else if (CurrentTool == kernel::ObjectKind::Parallel) {
    ChooseParallel(row);
  } else if (CurrentTool == kernel::ObjectKind::Circle) {
    ChooseCircle(row);
  } else if (CurrentTool == kernel::ObjectKind::Perpendicular) {
    ChoosePerpendicular(row);
  } else {
    return;
  }
  ThisStep.ToolArmed = true;
}

// A wrong choice costs 3 points; while it stands, the board charges nothing more for the step.
void TriangleForm::PenaliseChoice(int code, bool wrong) {
  WrongChoice = wrong;
  if (wrong) shell::Charge(static_cast<std::int16_t>(code));
}

void TriangleForm::WriteStepLog(const std::string& kind, const std::string& name) {
  kernel::StepLogEntry& entry = kernel::StepLog(Step());
  entry.Step = static_cast<std::int16_t>(Step());
  entry.Kind1 = kind;
  entry.Name1 = name;
}

void TriangleForm::SetLocusTools(bool available) {
  SetToolButton(1, kRayPicture, available);
  SetToolButton(2, kPerpendicularPicture, available);
  SetToolButton(3, kParallelPicture, available);
  SetToolButton(4, kCirclePicture, available);
}

void TriangleForm::DisableToolsForLocus() {
  SetLocusTools(false);
  SetToolButton(5, kStepBackPicture, false);
}

void TriangleForm::ShowValueInput(const std::string& description, const std::string& unit,
                                  int unitOffset) {
  lblText3.SetCaption(description);
  platform::Font font = lblText4.TextFont();
  font.Name = "MS Sans Serif";
  lblText4.SetFont(font);
  lblText4.SetCaption(unit);
  lblText4.Left = lblText3.Left + unitOffset;
  PlaceFirstRowBesideDescription();
  lblText3.Show();
  lblText4.Show();
  txtVstup->SetText("");
  txtVstup->TextFont.Bold = false;
  txtVstup->Show();
  txtVstup->SetFocus();
}

void TriangleForm::MarkLocusStepTaken(const std::string& tool) {
  for (int j : {1, 2}) {
    kernel::TaskStep& step = Task().Steps[static_cast<std::size_t>(j)];
    if (step.Item3 == tool && !step.Done) {
      step.Done = true;
      return;
    }
  }
}

void TriangleForm::ChooseSide(int row) {
  static const char* const kChoices[] = {"c", "b", "a"};
  static const char* const kEnds[][2] = {{"A", "B"}, {"A", "C"}, {"B", "C"}};
  if (row < 1 || row > 3) return;
  const auto r = static_cast<std::size_t>(row - 1);
  CurrentChoice = kChoices[r];
  kernel::ConstructionObject& next = ObjectTable(kernel::ObjectCount + 1);
  next.Name1 = kEnds[r][0];
  next.Name2 = kEnds[r][1];
  // The first screen starts from a given side; the second from the side on which the given
  // height or median stands.
  bool right = IsGiven(CurrentChoice);
  if (screen_ == TriangleScreen::Second) {
    const bool onFourth =
        shell::ExerciseType == 4 || shell::ExerciseType == 6 || shell::ExerciseType == 8;
    const std::string& carrier = onFourth ? Task().Item4 : Task().Item5;
    right = carrier.size() > 1 && CurrentChoice == carrier.substr(1, 1);
  }
  PenaliseChoice(CurrentChoice[0] - 'a' + 1 /* a 1, b 2, c 3 */, !right);
  WriteStepLog(kernel::ObjectKind::Segment, CurrentChoice);
  SetToolButton(1, kSidePicture, false);
  const std::string ends = next.Name1 + next.Name2;
  ShowValueInput("úsečka " + ends + ", |" + ends + "| = ", " cm", 142);
}

void TriangleForm::ChooseRay(int row) {
  if (row < 1 || row > 3 || (Step() != 2 && Step() != 3)) return;
  DisableToolsForLocus();
  const std::string vertex = kVertices[row - 1];
  const std::string angle = kAngles[row - 1];
  CurrentChoice = vertex + angle;
  const kernel::ConstructionObject& side = BaseSide(Step());
  const std::string other = side.Name1 == vertex ? side.Name2 : side.Name1;
  const std::string through = Step() == 2 ? "X" : "Y";
  kernel::ConstructionObject& next = ObjectTable(kernel::ObjectCount + 1);
  next.Name1 = vertex;
  next.Name2 = through;
  // The ray belongs to a locus step of the task not yet taken, and its angle must be given.
  const kernel::TaskRecord& task = Task();
  const bool expected = (task.Steps[1].Item3 == CurrentTool && !task.Steps[1].Done) ||
                        (task.Steps[2].Item3 == CurrentTool && !task.Steps[2].Done);
  if (!expected) {
    PenaliseChoice(18, true);
  } else {
    MarkLocusStepTaken(CurrentTool);
    static const int kAngleCodes[][2] = {{38, 39}, {40, 41}, {42, 43}};
    PenaliseChoice(kAngleCodes[row - 1][Step() - 2], !IsGiven(angle));
  }
  WriteStepLog(kernel::ObjectKind::Ray, angle);
  ShowValueInput("polopřímka " + vertex + through + ", |<" + other + vertex + through + "| = ", "°",
                 142);
}

void TriangleForm::ChooseParallel(int row) {
  if (row < 1 || row > static_cast<int>(ThisStep.RowTags.size()) || (Step() != 2 && Step() != 3))
    return;
  DisableToolsForLocus();
  const std::string reference = ThisStep.RowTags[static_cast<std::size_t>(row - 1)];
  ThisStep.ChoiceName = reference;
  const std::string line = Step() == 2 ? "p" : "q";
  kernel::ConstructionObject& next = ObjectTable(kernel::ObjectCount + 1);
  next.Name1 = line;
  next.Name2 = "";
  for (int i = 1; i <= kernel::ObjectCount; ++i) {
    const kernel::ConstructionObject& o = ObjectTable(i);
    if (o.Name1 == reference.substr(0, 1) &&
        o.Name2 == reference.substr(std::min<std::size_t>(1, reference.size()))) {
      kernel::CurrentObject = i;
    }
  }
  // The distance of a parallel to a side is the height on that side.
  const std::string height = HeightOnSide(reference);
  WriteStepLog(kernel::ObjectKind::Parallel, height);
  if (screen_ == TriangleScreen::Second) {
    CurrentChoice = height;
    static const std::map<std::string, int> kCodes = {{"va", 24}, {"vb", 25}, {"vc", 26}};
    const auto code = kCodes.find(height);
    const bool typeWithAngle =
        shell::ExerciseType == 4 || shell::ExerciseType == 7 || shell::ExerciseType == 8;
    PenaliseChoice(code != kCodes.end() ? code->second : (typeWithAngle ? 44 : 20),
                   !IsGiven(height));
  }
  ShowValueInput(
      "přímka " + line + ", " + line + "||" + reference + ", |" + line + "," + reference + "| = ",
      " cm", 142);
}

void TriangleForm::ChooseCircle(int row) {
  if (row < 1 || row > Layout().ListRows || (Step() != 2 && Step() != 3)) return;
  MarkLocusStepTaken(CurrentTool);
  DisableToolsForLocus();
  static const char* const kCentres[] = {"A", "B", "C", "Sa", "Sb", "Sc"};
  const std::string centre = kCentres[row - 1];
  const std::string name = ObjectTable(kernel::ObjectCount + 1).Name1;
  if (row > 3) {
    // A circle around a side's midpoint has the median to that side as its radius.
    CurrentChoice = centre + "k";
    ThisStep.ChoiceName = "t" + centre.substr(1);
  } else {
    // Around an end of the first side, the radius is the side from it to the third vertex,
    // named by the letter of the other end.
    const kernel::ConstructionObject& side = BaseSide(Step());
    const std::string other = side.Name1 == centre ? side.Name2 : side.Name1;
    if (IsSidePair(side) && (side.Name1 == centre || side.Name2 == centre)) {
      CurrentChoice = centre + "k" + other;
      ThisStep.ChoiceName = other == "A" ? "a" : (other == "B" ? "b" : "c");
    }
  }
  // The first screen wants a given side as radius (and no circle at all in type 3); the second
  // a radius that one of the task's steps names (and no circle at all in type 4).
  const kernel::TaskRecord& task = Task();
  const bool first = screen_ == TriangleScreen::First;
  const int noCircleType = first ? 3 : 4;
  const bool radiusRight =
      first ? IsGiven(ThisStep.ChoiceName)
            : !ThisStep.ChoiceName.empty() && (ThisStep.ChoiceName == task.Steps[0].Item4 ||
                                               ThisStep.ChoiceName == task.Steps[1].Item4 ||
                                               ThisStep.ChoiceName == task.Steps[2].Item4);
  const bool typeRight = first ? (shell::ExerciseType == 1 || shell::ExerciseType == 2)
                               : shell::ExerciseType != noCircleType;
  PenaliseChoice(shell::ExerciseType == noCircleType ? 21 : 31 + row /* A 32 ... Sc 37 */,
                 !(typeRight && radiusRight));
  WriteStepLog(kernel::ObjectKind::Circle, ThisStep.ChoiceName);
  ShowValueInput("kružnice " + name + "(" + centre + ", r = ", ") cm", 142);
}

void TriangleForm::ChoosePerpendicular(int row) {
  if (row < 1 || row > static_cast<int>(ThisStep.RowTags.size()) || (Step() != 2 && Step() != 3))
    return;
  DisableToolsForLocus();
  const std::string reference = ThisStep.RowTags[static_cast<std::size_t>(row - 1)];
  kernel::ConstructionObject& next = ObjectTable(kernel::ObjectCount + 1);
  next.Name2 = "";
  const std::string reference2 = reference.substr(std::min<std::size_t>(1, reference.size()));
  for (int i = 1; i <= kernel::ObjectCount; ++i) {
    const kernel::ConstructionObject& o = ObjectTable(i);
    if (o.Name1 == reference.substr(0, 1) && o.Name2 == reference2) kernel::CurrentObject = i;
  }
  WriteStepLog(kernel::ObjectKind::Perpendicular, "");
  if (screen_ == TriangleScreen::Second) {
    next.Name1 = Step() == 2 ? "r" : "s";
    return;
  }
  // "k přímce p" names a line by its whole caption; a side or ray by its two letters.
  const std::string caption = ComboLabel[row].Caption();
  ThisStep.ChoiceName = caption.rfind("k přímce ", 0) == 0 ? caption : reference;
  next.Name1 = Step() == 2 ? "b" : "c";
  lblText3.SetCaption("přímka " + next.Name1 + ", " + next.Name1 + "      " + ThisStep.ChoiceName);
  platform::Font symbol = lblText4.TextFont();
  symbol.Name = "Symbol";
  lblText4.SetFont(symbol);
  lblText4.SetCaption("^");
  lblText4.Left = lblText3.Left + 66;
  lblText3.Show();
  lblText4.Show();
}

}  // namespace triangles
