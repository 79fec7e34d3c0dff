// The general quadrilateral screen's rules.
#include "quadrilaterals/common/task_codes.h"
#include "quadrilaterals/general/given_values.h"
#include "quadrilaterals/general/screen_rules.h"

namespace quadrilaterals {

namespace {

using kernel::TaskRecord;

// The element numbers of the expected marks: sides a to f are 0 to 5 and the angles alpha to delta
// are 6 to 9. EvaluateExample uses each as an index into Example.GivenFlags.
enum : int { a, b, c, d, e, f, alpha, beta, gamma, delta };

// Codes 01 to 04 and 17 to 20; the other codes turn them.
std::vector<int> GeneralMarks(const std::string& code) {
  // The row is picked by the code's half and the column by its variant. Row 1 has e where row 0
  // has beta, so the second-half codes expect e in place of that angle.
  static const std::vector<int> kBase[2][4] = {
      {{a, b, beta, c, d},
       {a, b, beta, c, alpha},
       {a, b, beta, d, gamma},
       {a, b, beta, alpha, gamma}},
      {{a, b, e, c, d}, {a, b, e, c, alpha}, {a, b, e, d, gamma}, {a, b, e, alpha, gamma}}};
  const auto parsed = ParseTaskCode(code);
  // An unparsable code expects nothing. EvaluateExample's all_of then holds at once, so only the
  // count of marks is judged.
  if (!parsed) return {};
  return TurnElements(kBase[parsed->SecondHalf() ? 1 : 0][parsed->Variant()], parsed->Turn());
}

ScreenRules MakeGeneralRules() {
  ScreenRules r;
  r.Figure = &GeneralSampleFigure();
  r.Generate = GeneralGivenValues;
  // The last two rows give no member pointers, so WriteStatement must take their name and unit
  // from a task step.
  r.Statement = {{{0, &TaskRecord::Item3, &TaskRecord::Item6},
                  {1, &TaskRecord::Item4, &TaskRecord::Item7},
                  {2, &TaskRecord::Item5, &TaskRecord::Item8},
                  {3, nullptr, nullptr, 0},
                  {4, nullptr, nullptr, 1}}};
  // This must match the number of rows above. WriteStatement reads this many rows and labels 0 to
  // 2 * StatementPairs - 1.
  r.StatementPairs = 5;
  r.ExpectedMarks = GeneralMarks;
  r.GivenCount = 5;
  return r;
}

}  // namespace

// Built once, on the first call, and shared by every screen that passes it.
const ScreenRules& GeneralRules() {
  static const ScreenRules rules = MakeGeneralRules();
  return rules;
}

}  // namespace quadrilaterals
