#pragma once
// The quadrilateral exercise screen: CtyrUForm (type 9, a general quadrilateral) and LichoForm
// (type 11, a trapezoid) are this one screen with their ScreenRules. The pupil builds a starting
// triangle from three typed values, then draws two loci of the fourth vertex; CompleteFigure
// intersects them and closes the quadrilateral.
#include <array>
#include <string>
#include <vector>

#include "kernel/board_point.h"
#include "kernel/construction_records.h"
#include "kernel/vector2.h"
#include "quadrilaterals/common/sample_figure.h"
#include "quadrilaterals/general/screen_rules.h"
#include "workspace/exercise_screen.h"

namespace quadrilaterals {

class QuadrilateralForm : public workspace::ExerciseScreen {
 public:
  QuadrilateralForm(const workspace::ScreenLayout& layout, const ScreenRules& rules);

  const ScreenRules& Rules() const { return rules_; }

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
  void RedrawFinishedFigure() override { CompleteFigure(); }
  void ShiftOwnPoints(int dx, int dy) override;

  // Builds the fourth vertex from the two loci and closes the figure; after a pan it only draws
  // the finished figure again.
  void CompleteFigure();

  // What one example decides; a new example replaces it whole. (CurrentTask is the task line,
  // ConstructionFinished says that the figure is complete.)
  struct ExampleState {
    GivenValues GivenValue{};
    GivenMarks GivenFlags{};
    std::string ChosenTriangle;
    std::string FourthVertexName;
    std::string AlternativeVertexName;
    kernel::BoardPoint IntersectionA = kernel::NoPoint;
    kernel::BoardPoint IntersectionB = kernel::NoPoint;
  };
  // What one stage of the construction decides: the choice in the list, its verdict and the drag
  // on the board. Each stage begins with a fresh value.
  struct StageState {
    bool StepRejected = false;
    bool BoardArmed = false;
    bool BoardDragging = false;
    kernel::BoardPoint BoardAnchor;
    kernel::ConstructionObject PreviewObject;
    std::string ReferenceLineName;
    std::string ChosenRay;
    std::string ChosenRayAlternative;
  };
  ExampleState Example;
  StageState Stage;

 private:
  // What a stage began with, saved when it begins and restored by the step back to it. The line a
  // perpendicular or parallel refers to is not part of it: the one chosen last stays, and a row
  // that names no line of its own copies it.
  struct StageStart {
    StageState Stage;
    std::string Tool, Choice, Theorem, Triangle;
    std::array<bool, 2> Done{};
    std::array<kernel::StepLogEntry, 4> Log{};  // step records 1 to 3
    int Objects = 0, Points = 0;
  };
  // Stage StepNumber begins: a fresh stage value, no tool and no choice, and what the stage
  // begins with is kept for the step back to it.
  void BeginStage();
  // A fresh example value and empty step records, then stage 1 begins.
  void BeginExample();
  // The step back: the stage StepNumber as it began.
  void RestoreStage();

  int Step() const { return static_cast<int>(StepNumber); }
  kernel::TaskRecord& Task();
  float GivenOfStep(int j) const { return Example.GivenValue[static_cast<std::size_t>(3 + j)]; }

  // New example.
  void WriteStatement();

  // Tool buttons.
  void OpenTriangleOrRayList(const platform::MouseArgs& press);
  void OpenTheoremOrPerpendicularList(const platform::MouseArgs& press);
  void OpenParallelList(const platform::MouseArgs& press);
  void OpenCircleList(const platform::MouseArgs& press);
  void OpenLineList(int button, const platform::MouseArgs& press, const std::string& segmentPrefix,
                    bool perpendicular);
  void StepBack();
  void ConfirmTypedValues();
  void ChargeTypedValues();
  void SetLocusTools(bool available);

  // Choice list.
  void ChooseTriangle(int row);
  void ChooseTheorem(int row);
  void ChooseCircle(int row);
  void ChooseRay(int row);
  void ChoosePerpendicular(int row);
  void ChooseParallel(int row);
  void ChooseParallelLocus(int row);
  bool TakeLocusTool(int code);
  void StepBackOff();
  void ShowUnit(const std::string& unit);
  void ShowValuePrompt();
  void WriteStepLog(const std::string& kind, const std::string& name);
  void FindReferenceObject(const std::string& tag);

  // Board.
  void CheckTypedLocusValue(const std::string& choice, int code);
  void SnapRayAnchor(double x, double y);
  void SnapCircleAnchor(double x, double y);
  const kernel::ConstructionObject* ReferenceLine() const;
  void ComputePerpendicular();
  const kernel::ConstructionObject& CopiedLine() const;
  kernel::Vector2 CopiedDirection() const;
  void PlaceLinePreview(int x, int y);
  std::string LiveAngle(double x, double y) const;
  bool StartsAtNamedPoint(const std::string& letter) const;
  void ReleaseRay(double readout, int x, int y);
  void ReleaseCircle(double readout, int x);
  void ReleaseLine();
  kernel::BoardPoint VertexOffReference() const;
  void PullParallelOntoVertex(int& x1, int& y1, int& x2, int& y2) const;
  bool PassesVertex(int x1, int y1, int x2, int y2) const;
  void AdvanceStep();
  void AdvanceTrapezoidStep();

  // Completion.
  bool FindFourthVertex();
  void KeepFarSide();
  void DrawFinishedFigure();
  void PrintVertexLabel(kernel::BoardPoint at, const std::string& name, int width);

  const ScreenRules& rules_;
  // Per list row: the object it names (Name1 & Name2, or a ray choice such as "AXAB") and, for a
  // perpendicular or parallel row, the segment or line the pupil reads in it.
  std::array<std::string, 7> rowTags_{};
  std::array<std::string, 7> rowReferences_{};
  std::array<kernel::BoardPoint, 8> vertices_{};  // A, B, C, D, A', B', C', D' of the lookup
  std::array<StageStart, 5> stageStarts_{};       // stages 1 to 4
};

}  // namespace quadrilaterals
