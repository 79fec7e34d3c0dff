#pragma once
// What belongs to one step of a circle and tangent construction, and the screen as it stood when
// a step began: the step back puts that back whole.
#include <array>
#include <string>

#include "circles/board/free_line.h"
#include "circles/script/script.h"
#include "kernel/board_point.h"
#include "kernel/construction_records.h"

namespace circles {

// The board's and the list's values of the step in progress.
struct StepValues {
  bool BoardArmed = false;
  std::string ChosenCaption;
  kernel::BoardPoint AnchorPoint = kernel::NoPoint;
  kernel::ConstructionObject DraftObject;
  std::array<kernel::BoardPoint, 2> IntersectionPoints{kernel::NoPoint, kernel::NoPoint};
  std::array<kernel::BoardPoint, 2> PickedPoints{kernel::NoPoint, kernel::NoPoint};
  // The rubber band's line with its fractions, as Line1 shows it rounded; the checks of the
  // perpendicular and the parallel read the released line from it.
  FreeLine RubberLine;
  std::array<const script::Row*, 4> ListRows{};  // the script's rows of the open list, 1..3
  std::string LineTo;                            // the point the chosen line is to reach from A
};

// A tool button as the pupil sees it.
struct ToolState {
  int Face = 0;  // the tool picture's number, 0 when it shows none of them
  bool AvailableLook = false;
  bool Enabled = false;
  bool Visible = false;
};

// A label of the left column.
struct RowState {
  std::string Caption;
  bool Visible = false;
  int Left = 0;
};

struct SavedStep {
  StepValues Values;
  float StepNumber = 1;
  bool ConstructionFinished = false;
  std::string CurrentTool;
  std::string CurrentChoice;
  int ObjectCount = 0;
  int PointCount = 0;
  int CurrentObject = 0;
  std::array<bool, 8> Done{};
  std::array<ToolState, 6> Tools;  // cmd(1) to cmd(5)
  std::array<RowState, 4> Rows;    // lblText1 to lblText4
};

}  // namespace circles
