#pragma once
// The circle and tangent exercise screen (types 12 to 20). What an example asks is chosen by its
// task code, "01" to "09": the statement, the sketch on which the givens are marked, the random
// given figure and the construction script of the tool buttons and the board.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "circles/board/free_line.h"
#include "circles/board/judge.h"
#include "circles/dialogue/saved_step.h"
#include "circles/script/script.h"
#include "circles/sketch/sample_marking.h"
#include "kernel/board_point.h"
#include "kernel/construction_records.h"
#include "workspace/exercise_screen.h"

namespace circles {

class TecnyForm final : public workspace::ExerciseScreen {
 public:
  TecnyForm();

  // The task code of the current example as a number, 1 to 9, or 0 for any other code.
  int Code() const;

  // Places the random given figure of the example on the board and registers it.
  void PlaceGivens();
  // Draws the result of a finished construction again with a 2-pixel pen, without labels, marks
  // the construction finished and disables the board.
  void HighlightResult();

  // The screen's own handlers, public so that scripts and tests can drive them directly.
  void LoadTaskFile(const std::string& path) override;
  void NewExample() override;
  void EvaluateExample() override;
  void ShowFirstPrompt() override;
  void SampleMouseDown(const platform::MouseArgs& press) override;
  void MarkingPanelClosed() override;
  void RedrawFinishedFigure() override { HighlightResult(); }
  void ShiftOwnPoints(int dx, int dy) override;
  void ToolButtonDown(int index, const platform::MouseArgs& press) override;
  void ListRowChosen(int row) override;
  void BoardMouseDown(const platform::MouseArgs& press) override;
  void BoardMouseMove(const platform::MouseArgs& move) override;
  void BoardMouseUp(const platform::MouseArgs& release) override;

  // ---- State of the example: a new example replaces it whole. ----
  struct ExampleValues {
    ElementMarks ElementMarked{};
    // 0: tools not yet released in this example, 1: released and the givens still to be placed,
    // 2: the givens placed.
    std::uint8_t GivensPending = 0;
    StepValues Step;  // the step in progress; the step back puts back a saved one
    // The screen as it stood when each step began, oldest first (the step in progress last).
    std::vector<SavedStep> StepStarts;
  };
  ExampleValues Example;

  // The names the dialogue and the board work with, bound to the values above.
  ElementMarks& ElementMarked = Example.ElementMarked;
  std::uint8_t& GivensPending = Example.GivensPending;
  bool& BoardArmed = Example.Step.BoardArmed;
  std::string& ChosenCaption = Example.Step.ChosenCaption;
  kernel::BoardPoint& AnchorPoint = Example.Step.AnchorPoint;
  kernel::ConstructionObject& DraftObject = Example.Step.DraftObject;
  std::array<kernel::BoardPoint, 2>& IntersectionPoints = Example.Step.IntersectionPoints;
  std::array<kernel::BoardPoint, 2>& PickedPoints = Example.Step.PickedPoints;

 private:
  int Step() const { return static_cast<int>(StepNumber); }
  const kernel::TaskRecord& Task() const;
  // The script's row of the current code and step; null where the script has none.
  const script::Step* Row() const;
  // Gives cmd(1) to cmd(4) the faces of the first step, available or not.
  void SetStartTools(bool available);

  // ---- The construction-step dialogue: a press offers the button's part of the script. ----
  void DispatchButton(int index, const script::Button& button, const platform::MouseArgs& press);
  void ArmRay(const script::Button& button);
  void ArmMidpoint(const script::Button& button);
  void ArmWrongCircle(const script::Button& button);
  void OfferList(int index, const script::Button& button, const platform::MouseArgs& press);
  void Choose(const script::Row& row, int index);
  void ShowPerpendicularSign(int offset);
  // Logs a wrong press or row; the step goes on as chosen.
  void ChargeWrongChoice(std::int16_t code);
  // Names the object about to be drawn, in the first free entry of the object table.
  static void NameNext(const std::string& name1, const std::string& name2 = "");
  // cmd(1) to cmd(4) plain and unavailable with the faces of the step, or the button's own.
  void LockTools(const script::Button* pressed = nullptr);

  // ---- The step back, cmd(5). ----
  // A press of cmd(1) to cmd(4): the screen as it stands is saved when a new step begins.
  void BeginStep();
  SavedStep SaveStep() const;
  void RestoreStep(const SavedStep& saved);
  // True when a step has registered, picked or counted something since `saved`.
  bool StepTakenSince(const SavedStep& saved) const;
  void StepBack();
  // The check's tool bar: every tool plain and unavailable.
  void ShowCheckedTools();

  // ---- The drawing board: the judge's verdicts carried out. ----
  FreeLine& RubberLine = Example.Step.RubberLine;
  void SetRubberLine(const FreeLine& line);
  // The preview of the armed tool for the pointer at (x, y); false when the tool shows none.
  bool PlaceRubberBand(int x, int y);
  void ShowTooltip(const std::string& caption, int x, int y);
  void ShowMidpointTooltips(int x, int y);
  // The step's rule for the armed tool; null when the step has none.
  const script::Rule* RuleOf(const std::string& tool) const;
  // Presses that fix where the object starts.
  void AnchorCircle(int x, int y);
  void AnchorLine(int x, int y);
  void AnchorRay(int x, int y);
  void AnchorPerpendicular(int x, int y);
  void AnchorParallel(int x, int y);
  // What the step holds for the judge.
  StepContext Context() const;
  // The press or release judged by the step's rule for the tool, the verdict carried out.
  void JudgeDrawing(const script::Rule& rule, const Drawing& drawing);
  void CarryOut(const Verdict& verdict);
  void CheckRay(int x, int y);
  void RegisterObject(const Placed& object);
  // The tools and the prompt as the step begins.
  void ShowStep(const script::Step& row);
  void RedrawBoard();
};

// Tells the setup screen to open TecnyForm for types 12 to 20.
void RegisterScreens();

}  // namespace circles
