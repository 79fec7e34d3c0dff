// cmd(5): the last step of the construction taken back, with the prompt and the tools of the step
// that becomes current again. It costs nothing.
#include <initializer_list>

#include "circles/dialogue/faces.h"
#include "circles/tecny_form.h"
#include "kernel/construction_tables.h"

namespace circles {

namespace {

enum class Layout { NoBack, Open, Pick, Midpoint };
enum class Descriptions { Kept, Emptied, FirstOnly };
enum class Also { Nothing, ResetView, Unfinish };

constexpr const char* kFirst = "Zvol ze zadaných křivek tu, kterou začneš.";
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

struct BackRow {
  std::initializer_list<int> Codes;
  int Current;  // the step that becomes current
  Layout Tools;
  int Faces[4];
  const char* Prompt;
  Descriptions Rows;
  Also Last;
};

const BackRow kRows[] = {
    {{1, 2},
     1,
     Layout::NoBack,
     {kRay, kPerpendicular, kParallel, kCircle},
     kFirst,
     Descriptions::Kept,
     Also::ResetView},
    {{1, 2}, 2, Layout::Pick, {}, kPickTwo, Descriptions::Emptied, Also::Nothing},
    {{1, 2}, 3, Layout::Pick, {}, kPickTwo, Descriptions::Emptied, Also::Nothing},
    {{1, 2},
     4,
     Layout::Open,
     {kRay, kPerpendicular, kParallel, kCircle},
     kParallels,
     Descriptions::Kept,
     Also::Unfinish},
    {{1, 2},
     5,
     Layout::Open,
     {kRay, kPerpendicular, kParallel, kCircle},
     kParallels,
     Descriptions::Kept,
     Also::Unfinish},
    {{3},
     1,
     Layout::NoBack,
     {kRay, kMidpoint, kParallel, kCircle},
     kFirst,
     Descriptions::Kept,
     Also::ResetView},
    {{3},
     2,
     Layout::Open,
     {kRay, kPerpendicular, kParallel, kCircle},
     kContinue,
     Descriptions::Emptied,
     Also::Nothing},
    {{3}, 3, Layout::Pick, {}, kPickTwo, Descriptions::Kept, Also::Nothing},
    {{3}, 4, Layout::Pick, {}, kPickTwo, Descriptions::Kept, Also::Nothing},
    {{3},
     5,
     Layout::Open,
     {kRay, kPerpendicular, kParallel, kLine},
     kTangents,
     Descriptions::Emptied,
     Also::Unfinish},
    {{3},
     6,
     Layout::Open,
     {kRay, kPerpendicular, kParallel, kLine},
     kTangents,
     Descriptions::Emptied,
     Also::Unfinish},
    {{4},
     1,
     Layout::NoBack,
     {kRay, kPerpendicular, kParallel, kCircle},
     kFirst,
     Descriptions::Kept,
     Also::ResetView},
    {{4}, 2, Layout::Pick, {}, kPickLines, Descriptions::Emptied, Also::Nothing},
    {{4},
     3,
     Layout::Open,
     {kRay, kMidpoint, kParallel, kCircle},
     kDraw,
     Descriptions::Kept,
     Also::Nothing},
    {{4},
     4,
     Layout::Open,
     {kRay, kPerpendicular, kParallel, kCircle},
     kDraw,
     Descriptions::Kept,
     Also::Unfinish},
    {{5, 6},
     1,
     Layout::NoBack,
     {kAxis, kMidpoint, kParallel, kCircle},
     kFirst,
     Descriptions::Kept,
     Also::ResetView},
    {{5, 6},
     2,
     Layout::Open,
     {kRay, kPerpendicular, kParallel, kCircle},
     kContinueAB,
     Descriptions::Emptied,
     Also::Nothing},
    {{5}, 3, Layout::Pick, {}, kPickLines, Descriptions::Emptied, Also::Nothing},
    {{5},
     4,
     Layout::Open,
     {kRay, kPerpendicular, kParallel, kCircle},
     kDraw,
     Descriptions::Kept,
     Also::Unfinish},
    {{6},
     3,
     Layout::Open,
     {kRay, kPerpendicular, kParallel, kCircle},
     kGivenContinue,
     Descriptions::Emptied,
     Also::Nothing},
    {{6}, 4, Layout::Pick, {}, kPickLines, Descriptions::Emptied, Also::Nothing},
    {{6},
     5,
     Layout::Open,
     {kRay, kMidpoint, kParallel, kCircle},
     kDraw,
     Descriptions::Emptied,
     Also::Unfinish},
    {{7, 8},
     1,
     Layout::NoBack,
     {kRay, kPerpendicular, kParallel, kCircle},
     kFirst,
     Descriptions::Kept,
     Also::ResetView},
    {{7, 8}, 2, Layout::Pick, {}, kPickOne, Descriptions::Emptied, Also::Nothing},
    {{7, 8},
     3,
     Layout::Open,
     {kRay, kMidpoint, kParallel, kCircle},
     kDraw,
     Descriptions::Emptied,
     Also::Unfinish},
    {{7, 8},
     4,
     Layout::NoBack,
     {kRay, kPerpendicular, kParallel, kCircle},
     kContinue,
     Descriptions::FirstOnly,
     Also::Unfinish},
    {{9},
     1,
     Layout::NoBack,
     {kLine, kPerpendicular, kParallel, kCircle},
     kFirst,
     Descriptions::Kept,
     Also::ResetView},
    {{9}, 2, Layout::Pick, {}, kPickOnK2, Descriptions::Kept, Also::Nothing},
    {{9}, 3, Layout::Pick, {}, kPickOnK2, Descriptions::Kept, Also::Nothing},
    {{9},
     4,
     Layout::Open,
     {kRay, kMidpoint, kParallel, kCircle},
     kDraw,
     Descriptions::Emptied,
     Also::Nothing},
    {{9}, 5, Layout::Midpoint, {}, kDraw, Descriptions::Emptied, Also::Nothing},
    {{9},
     6,
     Layout::NoBack,
     {kRay, kPerpendicular, kParallel, kCircle},
     kContinue,
     Descriptions::FirstOnly,
     Also::Unfinish},
    {{9},
     7,
     Layout::NoBack,
     {kRay, kPerpendicular, kParallel, kCircle},
     kContinue,
     Descriptions::FirstOnly,
     Also::Unfinish},
};

// The axis of AB drawn at once stands for steps 1 and 2.
const BackRow kAxisBack{{5, 6},         1,
                        Layout::NoBack, {kAxis, kMidpoint, kParallel, kCircle},
                        kFirst,         Descriptions::Kept,
                        Also::Nothing};

const BackRow* RowOf(int code, int current) {
  for (const BackRow& row : kRows) {
    if (row.Current != current) continue;
    for (int c : row.Codes) {
      if (c == code) return &row;
    }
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
