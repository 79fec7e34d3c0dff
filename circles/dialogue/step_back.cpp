// cmd(5): the last step of the construction taken back. The screen is put back as it stood when
// that step began (the objects, the step number, the done flags, the step's values and the tools),
// so that the figure and the step count never fall out of step; the step that becomes current
// again then shows its own prompt and tools. It costs nothing.
#include <algorithm>
#include <array>
#include <cstddef>

#include "circles/dialogue/faces.h"
#include "circles/tasks/task_code.h"
#include "circles/tecny_form.h"
#include "kernel/construction_tables.h"

namespace circles {

// The prompt and the tools of the step that becomes current again, by code and step.
enum class Layout { NoBack, Open, Pick, Midpoint };
enum class Descriptions { Kept, Emptied, FirstOnly };

constexpr const char* kFirst = kFirstPrompt;
constexpr const char* kPickTwo = "Označ na kreslící ploše průsečíky.";
constexpr const char* kPickOne = "Označ na kreslící ploše průsečík.";
constexpr const char* kPickLines = "Označ na kreslící ploše průsečík přímek.";
constexpr const char* kPickOnK2 = "Označ na kreslící ploše průsečíky přímky a kružnice k2.";
constexpr const char* kParallels = "Narýsuj všechny přímky, rovnoběžné se zadanou přímkou.";
constexpr const char* kTangents = "Narýsuj všechny tečny, procházející bodem A.";
constexpr const char* kContinue = "Zvol další křivku, kterou budeš pokračovat.";
constexpr const char* kContinueAB = "Zvol další krřivku, kterou budeš pokračovat.";
constexpr const char* kGivenContinue = "Zvol ze zadaných křivek tu, kterou budeš pokračovat.";
constexpr const char* kDraw = "Zvol další křivku, kterou narýsuješ.";

using namespace face;

constexpr ToolFaces kNone = {};

struct BackRow final {
  std::array<int, 2> Codes;  // the codes the row serves; 0 for none
  int Current;               // the step that becomes current again
  Layout Tools;
  ToolFaces Faces;
  const char* Prompt;
  Descriptions Rows;
};

using enum Layout;
using enum Descriptions;

constexpr BackRow kRows[] = {
    {{1, 2}, 1, NoBack, kUsual, kFirst, Kept},
    {{1, 2}, 2, Pick, kNone, kPickTwo, Emptied},
    {{1, 2}, 3, Pick, kNone, kPickTwo, Emptied},
    {{1, 2}, 4, Open, kUsual, kParallels, Kept},
    {{1, 2}, 5, Open, kUsual, kParallels, Kept},
    {{3, 0}, 1, NoBack, kWithMidpoint, kFirst, Kept},
    {{3, 0}, 2, Open, kUsual, kContinue, Emptied},
    {{3, 0}, 3, Pick, kNone, kPickTwo, Kept},
    {{3, 0}, 4, Pick, kNone, kPickTwo, Kept},
    {{3, 0}, 5, Open, kWithLine, kTangents, Emptied},
    {{3, 0}, 6, Open, kWithLine, kTangents, Emptied},
    {{4, 0}, 1, NoBack, kUsual, kFirst, Kept},
    {{4, 0}, 2, Pick, kNone, kPickLines, Emptied},
    {{4, 0}, 3, Open, kWithMidpoint, kDraw, Kept},
    {{4, 0}, 4, Open, kUsual, kDraw, Kept},
    {{5, 6}, 1, NoBack, kWithAxis, kFirst, Kept},
    {{5, 6}, 2, Open, kUsual, kContinueAB, Emptied},
    {{5, 0}, 3, Pick, kNone, kPickLines, Emptied},
    {{5, 0}, 4, Open, kUsual, kDraw, Kept},
    {{6, 0}, 3, Open, kUsual, kGivenContinue, Emptied},
    {{6, 0}, 4, Pick, kNone, kPickLines, Emptied},
    {{6, 0}, 5, Open, kWithMidpoint, kDraw, Emptied},
    {{7, 8}, 1, NoBack, kUsual, kFirst, Kept},
    {{7, 8}, 2, Pick, kNone, kPickOne, Emptied},
    {{7, 8}, 3, Open, kWithMidpoint, kDraw, Emptied},
    {{7, 8}, 4, NoBack, kUsual, kContinue, FirstOnly},
    {{9, 0}, 1, NoBack, kLineFirst, kFirst, Kept},
    {{9, 0}, 2, Pick, kNone, kPickOnK2, Kept},
    {{9, 0}, 3, Pick, kNone, kPickOnK2, Kept},
    {{9, 0}, 4, Open, kWithMidpoint, kDraw, Emptied},
    {{9, 0}, 5, Midpoint, kNone, kDraw, Emptied},
    {{9, 0}, 6, NoBack, kUsual, kContinue, FirstOnly},
    {{9, 0}, 7, NoBack, kUsual, kContinue, FirstOnly},
};

namespace {

constexpr std::size_t kSteps = 8;

const BackRow* RowOf(int code, int current) {
  for (const BackRow& row : kRows) {
    if (row.Current != current) continue;
    if (std::ranges::find(row.Codes, code) != row.Codes.end()) return &row;
  }
  return nullptr;
}

std::array<bool, kSteps> DoneFlags(const kernel::TaskRecord& task) {
  std::array<bool, kSteps> done{};
  for (std::size_t j = 0; j < kSteps; ++j) done[j] = task.Steps[j].Done;
  return done;
}

RowState StateOf(const platform::Label& label) {
  return {label.Caption(), label.Visible(), label.Left};
}

void PutBack(platform::Label& label, const RowState& row) {
  label.SetCaption(row.Caption);
  label.Left = row.Left;
  label.SetVisible(row.Visible);
}

}  // namespace

SavedStep TecnyForm::SaveStep() const {
  SavedStep saved;
  saved.Values = Example.Step;
  saved.StepNumber = StepNumber;
  saved.ConstructionFinished = ConstructionFinished;
  saved.CurrentTool = CurrentTool;
  saved.CurrentChoice = CurrentChoice;
  saved.ObjectCount = kernel::ObjectCount;
  saved.PointCount = kernel::PointCount;
  saved.CurrentObject = kernel::CurrentObject;
  saved.Done = DoneFlags(Task());
  for (int i = 1; i <= 5; ++i) {
    const face::Shown shown = face::ShownOn(cmd[i]);
    saved.Tools[std::size_t(i)] = {shown.Number, shown.Available, cmd[i].Enabled, cmd[i].Visible()};
  }
  saved.Rows = {StateOf(lblText1), StateOf(lblText2), StateOf(lblText3), StateOf(lblText4)};
  return saved;
}

bool TecnyForm::StepTakenSince(const SavedStep& saved) const {
  return kernel::ObjectCount != saved.ObjectCount || kernel::PointCount != saved.PointCount ||
         StepNumber != saved.StepNumber || DoneFlags(Task()) != saved.Done;
}

// Several presses may come before the board finishes a step (a list closed unused, another tool
// chosen): the step began at the first of them.
void TecnyForm::BeginStep() {
  std::vector<SavedStep>& starts = Example.StepStarts;
  if (starts.empty() || StepTakenSince(starts.back())) starts.push_back(SaveStep());
}

void TecnyForm::RestoreStep(const SavedStep& saved) {
  Example.Step = saved.Values;
  StepNumber = saved.StepNumber;
  ConstructionFinished = saved.ConstructionFinished;
  CurrentTool = saved.CurrentTool;
  CurrentChoice = saved.CurrentChoice;
  kernel::ObjectCount = saved.ObjectCount;
  kernel::PointCount = saved.PointCount;
  kernel::CurrentObject = saved.CurrentObject;
  // The names of the objects taken back must not label what is drawn next in their entries.
  for (int i = saved.ObjectCount + 1; i <= kernel::ObjectTable.kLastIndex; ++i) {
    kernel::ObjectTable(i) = {};
  }
  kernel::TaskRecord& task = kernel::TaskTable(CurrentTask);
  for (std::size_t j = 0; j < kSteps; ++j) task.Steps[j].Done = saved.Done[j];

  RedrawBoard();
  for (int i = 1; i <= 5; ++i) {
    const ToolState& tool = saved.Tools[std::size_t(i)];
    if (tool.Face != 0) SetToolButton(i, tool.Face, tool.AvailableLook);
    cmd[i].Enabled = tool.Enabled;
    cmd[i].SetVisible(tool.Visible);
  }
  PutBack(lblText1, saved.Rows[0]);
  PutBack(lblText2, saved.Rows[1]);
  PutBack(lblText3, saved.Rows[2]);
  PutBack(lblText4, saved.Rows[3]);
}

void TecnyForm::ShowBackRow(const BackRow& row) {
  switch (row.Tools) {
    case Layout::NoBack:
      for (int i = 1; i <= 4; ++i) {
        SetToolButton(i, row.Faces[std::size_t(i - 1)], true);
        cmd[i].Show();
      }
      SetToolButton(5, face::kStepBack, false);
      break;
    case Layout::Open:
      GiveTools(row.Faces[0], row.Faces[1], row.Faces[2], row.Faces[3]);
      break;
    case Layout::Pick:
      OfferIntersectionTool();
      break;
    case Layout::Midpoint:
      LockTools(face::kRay, face::kMidpoint, face::kParallel, face::kCircle);
      SetToolButton(2, face::kMidpoint, true);
      OfferStepBack();
      break;
  }
  lblText1.SetCaption(row.Prompt);
  if (row.Rows != Descriptions::Kept) lblText3.SetCaption("");
  if (row.Rows == Descriptions::Emptied) lblText4.SetCaption("");
}

void TecnyForm::StepBack() {
  // A finished construction is highlighted with a wider pen on a disabled board.
  Pic.Image().DrawWidth = 1;
  Pic.Enabled = true;
  std::vector<SavedStep>& starts = Example.StepStarts;
  // A step begun but not carried out has nothing to take back: the step before it goes.
  if (!starts.empty() && !StepTakenSince(starts.back())) starts.pop_back();
  if (starts.empty()) return;
  RestoreStep(starts.back());
  starts.pop_back();
  WrongChoice = false;
  if (const BackRow* row = RowOf(Code(), Step())) ShowBackRow(*row);
}

void TecnyForm::ShowCheckedTools() {
  const int faces[] = {face::kRay, face::kPerpendicular, face::kParallel,
                       Code() == 3 ? face::kLine : face::kCircle, face::kStepBack};
  for (int i = 1; i <= 5; ++i) SetToolButton(i, faces[i - 1], false);
}

}  // namespace circles
