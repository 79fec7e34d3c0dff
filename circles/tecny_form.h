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
#include "circles/dialogue/saved_step.h"
#include "circles/sketch/sample_marking.h"
#include "kernel/board_point.h"
#include "kernel/construction_records.h"
#include "workspace/exercise_screen.h"

namespace circles {

struct BackRow;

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
  // Gives cmd(1) to cmd(4) the tool pictures of the marking, available or not.
  void SetStartTools(bool available);

  // ---- The construction-step dialogue. ----
  void RayLineAxisButton(const platform::MouseArgs& press);
  void PerpendicularButton(const platform::MouseArgs& press);
  void ParallelButton(const platform::MouseArgs& press);
  void CircleButton(const platform::MouseArgs& press);
  void ArmRay(const std::string& from);
  void ArmIntersection(const std::string& name);
  // The board awaits the pick of a midpoint; the expected one lies between the ends when given.
  void ArmMidpoint(int firstFace, const kernel::BoardPoint* p, const kernel::BoardPoint* q,
                   bool describeAB);
  void ArmWrongCircle();
  void ChooseAxis(int row);
  void ChooseLine(int row);
  void ChooseCircle(int row);
  void ChoosePerpendicular(int row);
  void ChooseParallel(int row);
  void ShowPerpendicularSign(int offset);
  // CurrentObject := the last object whose two names make the row's tag.
  void LookUpTag(int row);
  // CurrentObject := the last object whose label is the text.
  void LookUpLabel(const std::string& label);
  // Describes the new line and names it in the first free entry.
  void DescribeNewLine(const std::string& name, const std::string& description);
  // Opens the list under cmd(button) with rows of (caption, tag).
  void OfferList(int button, const platform::MouseArgs& press,
                 const std::vector<std::pair<std::string, std::string>>& rows, int rowWidth);
  // Logs a wrong press or row with its 3 points; the step goes on as chosen.
  void ChargeWrongChoice(std::int16_t code);
  // Names the object about to be drawn, in the first free entry of the object table.
  static void NameNext(const std::string& name1, const std::string& name2 = "");
  // cmd(1) to cmd(4) disabled with these pictures; cmd(5) left alone.
  void LockTools(int first, int second, int third, int fourth);
  // ... and cmd(5) too, with the step-back picture.
  void LockAllTools(int first, int second, int third, int fourth);
  // cmd(5) available: a finished step can be taken back.
  void OfferStepBack();

  // ---- The step back, cmd(5). ----
  // A press of cmd(1) to cmd(4): the screen as it stands is saved when a new step begins.
  void BeginStep();
  SavedStep SaveStep() const;
  void RestoreStep(const SavedStep& saved);
  // True when a step has registered, picked or counted something since `saved`.
  bool StepTakenSince(const SavedStep& saved) const;
  void StepBack();
  void ShowBackRow(const BackRow& row);
  // The check's tool bar: every tool plain and unavailable.
  void ShowCheckedTools();

  // ---- The drawing board. ----
  FreeLine& RubberLine = Example.Step.RubberLine;
  void SetRubberLine(const FreeLine& line);
  // The preview of the armed tool for the pointer at (x, y); false when the tool shows none.
  bool PlaceRubberBand(int x, int y);
  void ShowTooltip(const std::string& caption, int x, int y);
  void ShowMidpointTooltips(int x, int y);
  // Press branches.
  void PickMidpoint(int x, int y);
  void PickCentre(int x, int y);
  void AnchorCircle(int x, int y);
  void AnchorLine(int x, int y);
  void AnchorRay(int x, int y);
  void AnchorPerpendicular(int x, int y);
  void PlaceAxis(int x, int y);
  void AnchorParallel(int x, int y);
  void PickIntersection(int x, int y);
  void PickPair(int x, int y);
  void PickOne(int x, int y);
  // Release branches.
  void CheckPerpendicular();
  void PerpendicularOfTangents(int step);
  void CheckTangentPerpendicular(int step, bool snapped);
  void PerpendicularToSA(int step);
  void PerpendicularThroughPoint(int code, int step);
  void PerpendicularTouchingAtB(int step);
  void PerpendicularThroughA(int code, int step);
  // IntersectionPoints := where the rubber line meets the line of entry; false for none.
  bool IntersectRubberLineWith(int entry);
  void ClearDescriptions();  // lblText3 and lblText4
  void CheckParallel();
  void CheckTangentParallel(int step, bool snapped);
  void CheckLine(int x, int y);
  void CheckRay(int x, int y);
  void CheckCircle(int x);
  // Registers the rubber line as the next object, of this kind and (when given) name.
  void RegisterRubberLine(const char* kind, const std::string& name);
  void RedrawBoard();
  // The tool bar at the end of a board step.
  void LockToolButtons();
  void OpenToolButtons();
  void OfferIntersectionTool();
  // cmd(1) to cmd(4) with these available faces and the step back, all enabled and shown.
  void GiveTools(int first, int second, int third, int fourth);
  // A face without a change of the enabled state.
  void SetToolFace(int index, int number, bool available);

  std::array<std::string, 4>& rowTags_ = Example.Step.RowTags;
};

// Tells the setup screen to open TecnyForm for types 12 to 20.
void RegisterScreens();

}  // namespace circles
