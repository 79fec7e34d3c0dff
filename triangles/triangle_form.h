#pragma once
// The triangle exercise screen. Troj1Form (types 1 to 3) and Troj2Form (types 4 to 8) are this
// one screen told apart by TriangleScreen; a triangle is built in three board steps: the first
// side, then two loci of the third vertex, which CompleteFigure intersects.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "kernel/board_point.h"
#include "kernel/construction_records.h"
#include "triangles/screen_kind.h"
#include "workspace/exercise_screen.h"

namespace triangles {

class TriangleForm : public workspace::ExerciseScreen {
 public:
  explicit TriangleForm(TriangleScreen screen);

  TriangleScreen Screen() const { return screen_; }

  // Finds the third vertex where the two loci meet, marks it and draws the triangle over the
  // board; register is false when a pan only draws a finished figure again.
  void CompleteFigure(bool registerVertex);

  // The screen's own handlers, public so that scripts and tests can drive them directly.
  void LoadTaskFile(const std::string& path) override;
  void NewExample() override;
  void EvaluateExample() override;
  void ToolButtonDown(int index, const platform::MouseArgs& press) override;
  void ListRowChosen(int row) override;
  void SampleMouseDown(const platform::MouseArgs& press) override;
  void BoardMouseDown(const platform::MouseArgs& press) override;
  void BoardMouseMove(const platform::MouseArgs& move) override;
  void BoardMouseUp(const platform::MouseArgs& release) override;
  void RedrawFinishedFigure() override { CompleteFigure(false); }

  // Where a step began: what a step back to it restores.
  struct StepStart {
    int ObjectCount = 0;
    int PointCount = 0;
    std::array<kernel::StepLogEntry, 3> Log;  // step log entries 1 to 3
    std::array<bool, 3> Done{};               // the task's steps carried out
  };

  // What belongs to one example; a new example replaces it whole.
  struct ExampleState {
    std::array<float, 3> GivenValue{};  // in the order of the task's names Item3 to Item5
    GivenMarks Marked{};
    std::array<StepStart, 3> Starts;  // of steps 1 to 3
  };

  // What belongs to one step; the step's start replaces it whole (with the shared CurrentTool,
  // CurrentChoice and WrongChoice).
  struct StepState {
    // A circle's radius element, or the reference of a parallel or perpendicular.
    std::string ChoiceName;
    bool ToolArmed = false;  // a choice was made; the board may draw its object
    kernel::BoardPoint AnchorPoint;
    kernel::BoardPoint DragEnd;
    kernel::ConstructionObject PreviewLine;  // the perpendicular across the board
    std::vector<std::string> RowTags;        // names of the object each list row refers to
  };

  ExampleState Example;
  StepState ThisStep;
  // Counts examples, so that a step whose pause outlived its example is dropped.
  int ExampleSerial = 0;

 private:
  int Step() const { return static_cast<int>(StepNumber); }
  const kernel::TaskRecord& Task() const;
  kernel::TaskRecord& Task();
  const std::string& GivenName(int k) const;  // Item3, Item4, Item5
  bool IsGiven(const std::string& name) const;

  // Which given value an element's value is compared with: by letter on the first screen, by
  // the task's names on the second; none when the element is not given.
  std::optional<int> GivenIndexOf(const std::string& element) const;
  bool ValueDiffers(const std::string& element, double value) const;

  void WriteStatement(const std::array<int, 3>& values);

  // Tool buttons.
  void OpenSideOrRayList(const platform::MouseArgs& press);
  void OpenCircleList(const platform::MouseArgs& press);
  void OpenParallelList(const platform::MouseArgs& press);
  void OpenPerpendicularList(const platform::MouseArgs& press);
  // Starts a step afresh and keeps where it began; a step back to it restores that.
  void BeginStep(int step);
  void StepBack();
  bool VertexOffered(const std::string& vertex) const;
  bool MidpointOffered(const std::string& midpoint) const;

  // Step choices.
  void ChooseSide(int row);
  void ChooseRay(int row);
  void ChooseParallel(int row);
  void ChooseCircle(int row);
  void ChoosePerpendicular(int row);
  // The ray, perpendicular, parallel and circle buttons.
  void SetLocusTools(bool available);
  void DisableToolsForLocus();
  void ShowValueInput(const std::string& description, const std::string& unit, int unitOffset);
  void WriteStepLog(const std::string& kind, const std::string& name);
  void MarkLocusStepTaken(const std::string& tool);
  void PenaliseChoice(int code, bool wrong);
  void PenaliseDrawing(int code, bool wrong);

  // Board.
  void SnapToNamedPoint(double x, double y, bool checkRayVertex, bool angleLogged);
  void FindCircleCentre(double x, double y);
  void PlaceOnReference(double x, double y);
  void ComputePreviewLine();
  void ShowRubberBand(const std::string& tool, int x, int y);
  void ShowMidpointHint(int x, int y);
  void CheckDrawnObject(const std::string& tool, const std::string& choice, double readout);
  void CheckStartPoint(const std::string& tool, const std::string& choice, int step);
  void RegisterDrawnObject(const std::string& tool, int x, int y);
  void MarkDrawnStepDone(const std::string& tool);
  void FinishStep(int finishedStep);

  // Completion.
  bool FindThirdVertex(kernel::BoardPoint& a, kernel::BoardPoint& b) const;
  void DrawTriangle() const;

  TriangleScreen screen_;
};

}  // namespace triangles
