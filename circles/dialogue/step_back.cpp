// cmd(5): the last step of the construction taken back, with the prompt and the tools of the step
// that becomes current again. It costs nothing.
#include <algorithm>
#include <array>

#include "circles/dialogue/faces.h"
#include "circles/tasks/task_code.h"
#include "circles/tecny_form.h"
#include "kernel/construction_tables.h"

namespace circles {

namespace {

enum class Layout { NoBack, Open, Pick, Midpoint };
enum class Descriptions { Kept, Emptied, FirstOnly };
enum class Also { Nothing, ResetView, Unfinish };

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

struct BackRow {
  std::array<int, 2> Codes;  // the codes the row serves; 0 for none
  int Current;               // the step that becomes current
  Layout Tools;
  ToolFaces Faces;
  const char* Prompt;
  Descriptions Rows;
  Also Last;
};

using enum Layout;
using enum Descriptions;
using enum Also;

constexpr BackRow kRows[] = {
    {{1, 2}, 1, NoBack, kUsual, kFirst, Kept, ResetView},
    {{1, 2}, 2, Pick, kNone, kPickTwo, Emptied, Nothing},
    {{1, 2}, 3, Pick, kNone, kPickTwo, Emptied, Nothing},
    {{1, 2}, 4, Open, kUsual, kParallels, Kept, Unfinish},
    {{1, 2}, 5, Open, kUsual, kParallels, Kept, Unfinish},
    {{3, 0}, 1, NoBack, kWithMidpoint, kFirst, Kept, ResetView},
    {{3, 0}, 2, Open, kUsual, kContinue, Emptied, Nothing},
    {{3, 0}, 3, Pick, kNone, kPickTwo, Kept, Nothing},
    {{3, 0}, 4, Pick, kNone, kPickTwo, Kept, Nothing},
    {{3, 0}, 5, Open, kWithLine, kTangents, Emptied, Unfinish},
    {{3, 0}, 6, Open, kWithLine, kTangents, Emptied, Unfinish},
    {{4, 0}, 1, NoBack, kUsual, kFirst, Kept, ResetView},
    {{4, 0}, 2, Pick, kNone, kPickLines, Emptied, Nothing},
    {{4, 0}, 3, Open, kWithMidpoint, kDraw, Kept, Nothing},
    {{4, 0}, 4, Open, kUsual, kDraw, Kept, Unfinish},
    {{5, 6}, 1, NoBack, kWithAxis, kFirst, Kept, ResetView},
    {{5, 6}, 2, Open, kUsual, kContinueAB, Emptied, Nothing},
    {{5, 0}, 3, Pick, kNone, kPickLines, Emptied, Nothing},
    {{5, 0}, 4, Open, kUsual, kDraw, Kept, Unfinish},
    {{6, 0}, 3, Open, kUsual, kGivenContinue, Emptied, Nothing},
    {{6, 0}, 4, Pick, kNone, kPickLines, Emptied, Nothing},
    {{6, 0}, 5, Open, kWithMidpoint, kDraw, Emptied, Unfinish},
    {{7, 8}, 1, NoBack, kUsual, kFirst, Kept, ResetView},
    {{7, 8}, 2, Pick, kNone, kPickOne, Emptied, Nothing},
    {{7, 8}, 3, Open, kWithMidpoint, kDraw, Emptied, Unfinish},
    {{7, 8}, 4, NoBack, kUsual, kContinue, FirstOnly, Unfinish},
    {{9, 0}, 1, NoBack, kLineFirst, kFirst, Kept, ResetView},
    {{9, 0}, 2, Pick, kNone, kPickOnK2, Kept, Nothing},
    {{9, 0}, 3, Pick, kNone, kPickOnK2, Kept, Nothing},
    {{9, 0}, 4, Open, kWithMidpoint, kDraw, Emptied, Nothing},
    {{9, 0}, 5, Midpoint, kNone, kDraw, Emptied, Nothing},
    {{9, 0}, 6, NoBack, kUsual, kContinue, FirstOnly, Unfinish},
    {{9, 0}, 7, NoBack, kUsual, kContinue, FirstOnly, Unfinish},
};

// The axis of AB drawn at once stands for steps 1 and 2.
constexpr BackRow kAxisBack{{5, 6}, 1, NoBack, kWithAxis, kFirst, Kept, Nothing};

const BackRow* RowOf(int code, int current) {
  for (const BackRow& row : kRows) {
    if (row.Current != current) continue;
    if (std::ranges::find(row.Codes, code) != row.Codes.end()) return &row;
  }
  return nullptr;
}

}  // namespace

void TecnyForm::StepBack() {
  Pic.Image().DrawWidth = 1;
  Pic.Enabled = true;
  const int code = Code();
  if (code == 0) return;
  StepNumber -= 1;
  const BackRow* row = RowOf(code, Step());
  if (row == nullptr) return;
  int removed = 1;
  if ((code == 5 || code == 6) && Step() == 2 &&
      kernel::ObjectTable(3).Kind == kernel::ObjectKind::Perpendicular) {
    row = &kAxisBack;
    StepNumber -= 1;
    removed = 2;
  }
  kernel::ObjectCount -= removed;
  kernel::PointCount -= removed;
  kernel::TaskTable(CurrentTask).Steps[std::size_t(Step() - 1)].Done = false;
  RedrawBoard();

  switch (row->Tools) {
    case Layout::NoBack:
      for (int i = 1; i <= 4; ++i) {
        SetToolButton(i, row->Faces[i - 1], true);
        cmd[i].Show();
      }
      SetToolButton(5, kStepBack, false);
      break;
    case Layout::Open:
      GiveTools(row->Faces[0], row->Faces[1], row->Faces[2], row->Faces[3]);
      break;
    case Layout::Pick:
      OfferIntersectionTool();
      break;
    case Layout::Midpoint:
      LockTools(kRay, kMidpoint, kParallel, kCircle);
      SetToolButton(2, kMidpoint, true);
      SetToolButton(5, kStepBack, true);
      break;
  }
  lblText1.SetCaption(row->Prompt);
  if (row->Rows != Descriptions::Kept) lblText3.SetCaption("");
  if (row->Rows == Descriptions::Emptied) lblText4.SetCaption("");
  if (row->Last == Also::ResetView) kernel::ViewOffset = {0, 0};
  if (row->Last == Also::Unfinish) ConstructionFinished = false;
}

}  // namespace circles
