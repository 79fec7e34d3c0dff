// The trapezoid screen's differences from the general quadrilateral screen.
#include "quadrilaterals/common/task_codes.h"
#include "quadrilaterals/general/screen_rules.h"
#include "quadrilaterals/trapezoid/given_values.h"

namespace quadrilaterals {

namespace {

using kernel::TaskRecord;

// The element numbers run from 0 for a to 9 for delta, and the mark lists use these values.
enum : int { a, b, c, d, e, f, alpha, beta, gamma, delta };

// Codes 01 to 04 and 17 to 20; the other codes turn them.
std::vector<int> TrapezoidMarks(const std::string& code) {
  // The row is chosen by the code's half and the column by its variant; each list ends with the
  // element that value 5 gives.
  static const std::vector<int> kBase[2][4] = {
      {{a, b, beta, c}, {a, b, beta, d}, {a, b, beta, alpha}, {a, b, beta, f}},
      {{a, b, e, c}, {a, b, e, d}, {a, b, e, alpha}, {a, b, e, f}}};
  const auto parsed = ParseTaskCode(code);
  // An unparsable code expects no marks.
  if (!parsed) return {};
  return TurnElements(kBase[parsed->SecondHalf() ? 1 : 0][parsed->Variant()], parsed->Turn());
}

ScreenRules MakeTrapezoidRules() {
  ScreenRules r;
  r.Figure = &TrapezoidSampleFigure();
  r.Generate = TrapezoidGivenValues;
  // The height (value 4) is not shown; the fourth pair is value 5.
  r.Statement = {{{0, &TaskRecord::Item3, &TaskRecord::Item6},
                  {1, &TaskRecord::Item4, &TaskRecord::Item7},
                  {2, &TaskRecord::Item5, &TaskRecord::Item8},
                  {4, nullptr, nullptr, 1}}};
  // The statement has four pairs because the hidden height at value index 3 is skipped, so the
  // fourth pair shows value 5.
  r.StatementPairs = 4;
  r.ExpectedMarks = TrapezoidMarks;
  // Four values are given rather than five because the height is derived and never shown.
  r.GivenCount = 4;
  r.SegmentNames = NamePlacement::Table;
  r.ToolButtonEndsDrag = false;
  r.ParallelNamesLine = true;
  r.ChargesMisplacedValues = true;
  r.RepaintsPanelAfterTriangle = false;
  r.ParallelIsLocus = true;
  r.CircleUnit = ")";
  r.PlacesUnitLabel = false;
  r.RayAlternativeOnBoard = false;
  r.TrapezoidBoard = true;
  r.RedrawLabelWidth = 12;
  r.ParallelMeetsCircleOnBoard = true;
  r.FirstLocusName = &kernel::TaskStep::Item1;
  return r;
}

}  // namespace

const ScreenRules& TrapezoidRules() {
  // The rules are built once, on the first call, and every LichoForm shares them.
  static const ScreenRules rules = MakeTrapezoidRules();
  return rules;
}

}  // namespace quadrilaterals
