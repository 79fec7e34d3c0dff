#pragma once
// What tells the trapezoid screen from the general quadrilateral screen: the two are one screen
// (QuadrilateralForm) whose differences are these data and small policies.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "kernel/construction_records.h"
#include "quadrilaterals/common/registration.h"
#include "quadrilaterals/common/sample_figure.h"

namespace quadrilaterals {

// The five given values of a task code: lengths in centimetres, angles in degrees; none for a
// code outside "01" to "32".
using GivenValues = std::array<float, 5>;
using ValueGenerator = std::optional<GivenValues> (*)(const std::string& code);

// One name/value pair of the statement: which value it shows and the task slots of its name and
// its unit text.
struct StatementPair {
  int Value = 0;  // 0 to 4
  std::string kernel::TaskRecord::*Name = nullptr;
  std::string kernel::TaskRecord::*Unit = nullptr;
  int Step = -1;  // >= 0: the name and unit come from Steps(Step).Item1 and Item2 instead
};

struct ScreenRules {
  const SampleFigure* Figure = nullptr;
  ValueGenerator Generate = nullptr;
  std::array<StatementPair, 5> Statement{};
  int StatementPairs = 5;
  // The marked elements that a task code expects (indices into GivenMarks); empty for a code
  // outside "01" to "32".
  std::vector<int> (*ExpectedMarks)(const std::string& code) = nullptr;
  int GivenCount = 5;

  // How segment end names are placed.
  NamePlacement SegmentNames = NamePlacement::FreeSpot;
  // Tool buttons: whether a press ends a drag on the board, and whether the parallel button
  // presets the new line's name ("p" at step 2, "q" at step 3).
  bool ToolButtonEndsDrag = true;
  bool ParallelNamesLine = false;
  // Typed values: whether a box whose position holds another element than the theorem row names
  // is charged too, and whether a built triangle repaints the open marking panel.
  bool ChargesMisplacedValues = false;
  bool RepaintsPanelAfterTriangle = true;
  // Choice list: the parallel is a locus of the figure (not charged), the circle's unit text,
  // and whether the unit label is put back to its font and place before a unit is shown.
  bool ParallelIsLocus = false;
  std::string CircleUnit = ") cm";
  bool PlacesUnitLabel = true;
  // Board: whether the angle of a ray is also checked against the task step that names the same
  // ray by the other side at its vertex.
  bool RayAlternativeOnBoard = true;
  // Board: the trapezoid's rules for rays, circles, perpendiculars and parallels.
  bool TrapezoidBoard = false;
  // Completion: the label width of the redraw after a pan, and the rows of a parallel with a
  // circle.
  int RedrawLabelWidth = 15;
  bool ParallelMeetsCircleOnBoard = false;
  // Check: the slot of the first expected locus that a step record's name is compared with.
  std::string kernel::TaskStep::*FirstLocusName = &kernel::TaskStep::Item4;
};

const ScreenRules& GeneralRules();
const ScreenRules& TrapezoidRules();

}  // namespace quadrilaterals
