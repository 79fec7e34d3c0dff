// The tool bar: check the example, a new example, the results table, back to the setup screen.
#include "kernel/construction_tables.h"
#include "platform/application.h"
#include "shell/media.h"
#include "shell/navigation.h"
#include "shell/penalty.h"
#include "shell/setup_form.h"
#include "shell/state.h"
#include "shell/tabulka_form.h"
#include "workspace/exercise_screen.h"
#include "workspace/scoring.h"

namespace workspace {

namespace {

// The penalty code that ChargeUnfinished logs when a construction is left unfinished.
constexpr std::int16_t kUnfinishedCode = 300;

}  // namespace

// Every click plays the click sound and hides the list before the busy test, so even a refused
// click gives feedback.
void ExerciseScreen::PicTop_Click(int index) {
  shell::PlayClick();
  HideList();
  // While a new example is being set up only the way back works; the rest would act on an
  // example that is half reset.
  if (ToolbarBusy && index != 4) return;
  switch (index) {
    case 1:
      Check();
      break;
    case 2:
      StartNewExample();
      break;
    case 3:
      ShowResultsTable();
      break;
    case 4:
      BackToSetup();
      break;
    default:
      break;
  }
}

std::string ExerciseScreen::UnfinishedPenaltyText() const {
  return UnfinishedText(shell::PenaltyPoints);
}

// Code 300 is logged only for an unfinished construction. Its text comes from UnfinishedText and
// its points from shell::PointsOf.
void ExerciseScreen::ChargeUnfinished() {
  if (!ConstructionFinished) {
    shell::LogError(kUnfinishedCode, UnfinishedPenaltyText(), shell::PointsOf(kUnfinishedCode));
  }
}

// Locks the screen's controls, charges and evaluates the example, scores it into the series
// totals, and prepares the continue button, in that order.
void ExerciseScreen::Check() {
  // Checked, and until the next example the new-example and results-table buttons look as
  // unavailable as they are.
  PicTop[1].SetPicture(pictures_.CheckPressed);
  for (int i = 2; i <= 3; ++i) {
    PicTop[i].SetPicture(pictures_.ToolBarUnavailable[static_cast<std::size_t>(i)]);
  }
  for (int i = 1; i <= 3; ++i) PicTop[i].Enabled = false;
  Pic.Enabled = false;
  SamplePic.Enabled = false;
  // Every cmd button is disabled. Where SetToolButton recorded a picture number, the button also
  // shows that picture's unavailable face.
  for (const auto& [i, button] : cmd.Elements()) {
    button->Enabled = false;
    const int number = toolPictureOf_[static_cast<std::size_t>(i)];
    if (number != 0) button->SetPicture(ToolPicture(number, false));
  }
  if (layout_.ConfirmButton != 0) cmd[layout_.ConfirmButton].Hide();
  for (int i = 1; i <= 4; ++i) picSipka[i].Enabled = false;
  for (int row = 0; row < 3; ++row) {
    if (platform::TextBox* box = Input(row)) box->Enabled = false;
  }

  // The layout decides whether the unfinished charge is logged before or after EvaluateExample.
  // The score below is read only after both have run.
  if (layout_.UnfinishedBeforeEvaluation) ChargeUnfinished();
  EvaluateExample();
  if (!layout_.UnfinishedBeforeEvaluation) ChargeUnfinished();

  // A finished example with 3 penalty points adds 7 good and 3 bad points. An unfinished one adds
  // 0 good and 10 bad.
  const ExampleScore score = ScoreExample(ConstructionFinished, shell::PenaltyPoints);
  const bool faultless = ConstructionFinished && shell::PenaltyPoints == 0;
  ImgHodnoceni.SetPicture(faultless ? pictures_.CheckRight : pictures_.CheckWrong);
  ImgHodnoceni.Show();
  // The result picture stays clickable only after a faulty example.
  ImgHodnoceni.Enabled = !faultless;
  shell::PositivePoints = static_cast<std::uint8_t>(shell::PositivePoints + score.Good);
  shell::NegativePoints = static_cast<std::uint8_t>(shell::NegativePoints + score.Bad);

  MakeContinueReady();
}

void ExerciseScreen::HideStepRows() {
  for (platform::Label* label : StepRowLabels()) label->Hide();
  for (int row = 0; row < 3; ++row) {
    if (platform::TextBox* box = Input(row)) box->Hide();
  }
}

// Restores each tool button's visibility from the layout, disables the start buttons again, shows
// and enables the combo labels, hides the step rows, and clears and enables the inputs before
// ResetStepControls runs.
void ExerciseScreen::ResetExampleControls() {
  for (const ToolButtonSpec& design : layout_.ToolButtons)
    cmd[design.Index].SetVisible(design.Visible);
  for (const StartButton& start : layout_.StartButtons) {
    if (start.Picture != 0) SetToolButton(start.Index, start.Picture, false);
    cmd[start.Index].Enabled = false;
  }
  for (const auto& [k, row] : ComboLabel.Elements()) {
    row->Show();
    row->Enabled = true;
  }
  HideStepRows();
  for (int row = 0; row < 3; ++row) {
    if (platform::TextBox* box = Input(row)) {
      box->SetText("");
      box->Enabled = true;
    }
  }
  ResetStepControls();
}

void ExerciseScreen::StartNewExample() {
  // This is set first so that clicks during the waits below reach only the back button. It is
  // cleared only after NewExample has run.
  ToolbarBusy = true;
  for (int i = 1; i <= 4; ++i) PicTop[i].Enabled = true;
  PicTop[1].SetPicture(pictures_.ToolBar[1].Plain);
  for (int i = 2; i <= 3; ++i) {
    const auto at = static_cast<std::size_t>(i);
    // Only faces that Check replaced with the unavailable picture are restored, found by comparing
    // the shown picture with the stored one.
    if (PicTop[i].Picture() == pictures_.ToolBarUnavailable[at].get()) {
      PicTop[i].SetPicture(pictures_.ToolBar[at].Plain);
    }
  }
  SamplePic.Enabled = true;
  Pic.Cls();
  HidenPic.Cls();
  kernel::ObjectCount = 0;
  kernel::PointCount = 0;
  // The new figure stands unpanned, with the arrows' whole range both ways.
  kernel::ViewOffset = {0, 0};
  shell::ResetExamplePenalty();
  kernel::CurrentObject = 0;
  ConstructionFinished = false;
  ImgHodnoceni.Hide();
  kernel::ConstructionStarted = false;
  StepNumber = 1;
  ShowFirstPrompt();
  ResetExampleControls();
  platform::Wait(100);
  // The wait can let the form be unloaded, for example by the back button, so each wait is
  // followed by a check before the screen is touched again.
  if (!IsLoaded()) return;
  // The marking panel is opened only when it is closed.
  if (!MarkingPanelOpen()) OpenMarkingPanel();
  platform::Wait(50);
  if (!IsLoaded()) return;
  NewExample();
  ToolbarBusy = false;
}

void ExerciseScreen::ShowResultsTable() {
  shell::TabulkaForm::Open(*this);
  platform::Wait(20);
}

void ExerciseScreen::BackToSetup() {
  // An open results table is unloaded before the screen leaves for the setup form.
  if (shell::TabulkaForm* table = platform::App().FindForm<shell::TabulkaForm>()) table->Unload();
  shell::LeaveFor(*this, platform::App().FormOf<shell::SetupForm>());
  platform::Wait(100);
}

}  // namespace workspace
