// The confirmation of the starting triangle's three typed values.
#include <array>

#include "platform/numeric.h"
#include "quadrilaterals/common/start_triangle.h"
#include "quadrilaterals/general/prompts.h"
#include "quadrilaterals/general/quadrilateral_form.h"
#include "shell/penalty.h"

namespace quadrilaterals {

namespace {

// One element a box may hold: its name as the task line writes it, and the penalty code charged
// when that box is wrong.
struct ExpectedValue {
  const char* Element;
  std::int16_t Code;
};

using ValueRow = std::array<ExpectedValue, 3>;

constexpr ExpectedValue kA{"a", 113}, kB{"b", 114}, kC{"c", 115}, kD{"d", 116};
constexpr ExpectedValue kAlpha{"alfa", 117}, kBeta{"beta", 118}, kGamma{"gama", 119},
    kDelta{"delta", 120};
constexpr ExpectedValue kE{"e", 127}, kF{"f", 128};

// The elements that the three boxes hold for a triangle and theorem: for a triangle PQR the sides
// PQ and QR, then the side PR (SSS) or the angle at Q (SUS).
ValueRow ExpectedValues(const std::string& theorem, const std::string& triangle) {
  const bool sss = theorem == "sss";
  // Example: "CDA" with theorem "sus" gives c, d and delta. Any triangle other than BCD, CDA and
  // DAB, ABC included, gets a, b and then e or beta.
  if (triangle == "BCD") return {kB, kC, sss ? kF : kGamma};
  if (triangle == "CDA") return {kC, kD, sss ? kE : kDelta};
  if (triangle == "DAB") return {kD, kA, sss ? kF : kAlpha};
  return {kA, kB, sss ? kE : kBeta};
}

}  // namespace

void QuadrilateralForm::ChargeTypedValues() {
  const kernel::TaskRecord& task = Task();
  // Box k is compared with task slot Item3 + k and with GivenValue[k].
  const std::array<const std::string*, 3> givens = {&task.Item3, &task.Item4, &task.Item5};
  const std::array<platform::TextBox*, 3> boxes = {txtVstup, txtVstup2, txtVstup3};
  const ValueRow row = ExpectedValues(ChosenTheorem, Example.ChosenTriangle);
  for (std::size_t k = 0; k < 3; ++k) {
    const bool sameElement = *givens[k] == row[k].Element;
    const bool valueDiffers = platform::Val(boxes[k]->Text()) != Example.GivenValue[k];
    // Two policies. Without ChargesMisplacedValues, a box is charged only when the task slot holds
    // the expected element and the typed value differs. With it, a slot holding another element is
    // charged even when the value matches. Example: expected "b", task slot "beta", equal value:
    // charged only under the second policy.
    const bool wrong =
        rules_.ChargesMisplacedValues ? !sameElement || valueDiffers : sameElement && valueDiffers;
    if (wrong) shell::Charge(row[k].Code);
  }
}

void QuadrilateralForm::ConfirmTypedValues() {
  ChargeTypedValues();
  // Charging comes first, while the boxes still hold the texts that are read here and cleared
  // further down.
  const StartTriangle values{ChosenTheorem, Example.ChosenTriangle, platform::Val(txtVstup->Text()),
                             platform::Val(txtVstup2->Text()), platform::Val(txtVstup3->Text())};
  Stage.BoardArmed = false;
  const bool built = BuildStartTriangle(Pic.Image(), HidenPic.Image(), values,
                                        VertexOf(Example.ChosenTriangle, 2), rules_.SegmentNames);
  // The step counts up whether or not the triangle was built. On failure StepRejected is set and
  // only the back button is switched on, so StepBack leads to stage 1 again.
  StepNumber += 1;
  Stage.StepRejected = !built;
  if (!built) {
    SetToolButton(5, 12, true);
    return;
  }
  // BeginStage runs after the increment, so the saved start is that of stage 2, with the triangle
  // already on the board.
  BeginStage();
  cmd[2].Hide();
  cmd[6].Hide();
  HideStepRows();
  for (platform::TextBox* box : {txtVstup, txtVstup2, txtVstup3}) box->SetText("");
  lblText1.SetCaption(kFourthVertexPrompt);
  lblText2.SetCaption(kFirstLocusHeading);
  SetLocusTools(true);
  for (int i : {2, 3, 4}) cmd[i].Show();
  SetToolButton(5, 12, true);
  if (rules_.RepaintsPanelAfterTriangle && MarkingPanelOpen()) PaintMarkingPanel();
}

}  // namespace quadrilaterals
