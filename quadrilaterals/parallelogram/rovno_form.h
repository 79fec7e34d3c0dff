#pragma once
// The parallelogram exercise screen (type 10). A parallelogram is built from a starting triangle
// (three vertices, or two vertices and the centre S) typed by the SSS or SUS theorem, then the
// centre of symmetry, then the missing vertices as images in the central symmetry about S.
#include <array>
#include <string>

#include "kernel/board_point.h"
#include "kernel/construction_records.h"
#include "quadrilaterals/parallelogram/sample_figure.h"
#include "quadrilaterals/parallelogram/task_catalogue.h"
#include "workspace/exercise_screen.h"

namespace parallelogram {

// What the dialogue has chosen and found so far in the example.
struct DialogueState {
  std::string ChosenTriangle;
  bool StartTriangleFailed = false;
  kernel::BoardPoint SymmetryCentre;
  std::int16_t ImagesChosen = 0;
  std::string ImageVertex;
  std::string SoughtPoint;
  kernel::BoardPoint FirstImagePoint = kernel::NoPoint;
  kernel::BoardPoint LastImagePoint = kernel::NoPoint;
  std::string FirstImageName;
  std::string LastImageName;
  bool ImagePointPending = false;
  // Whether the missing sides of this completion are already registered: a pan draws the
  // finished figure again without adding them once more.
  bool SidesRegistered = false;
};

// The example as a step began: a step back restores it.
struct StepStart {
  DialogueState Dialogue;
  int ObjectCount = 0;
  int PointCount = 0;
  std::array<kernel::StepLogEntry, 4> Log{};  // step-log entries 1 to 4
  // The board as it was, while no pan has moved the construction since: a redraw would turn
  // the marks of points drawn before a later unnamed ray.
  platform::Surface Board;
  kernel::BoardPoint Offset;
};

// Everything one example holds; a new example replaces it whole.
struct ExampleState {
  ElementMarks Marked{};
  DialogueState Dialogue;
  std::array<StepStart, 6> StepStarts{};  // by StepNumber 1 to 5
};

class RovnoForm final : public workspace::ExerciseScreen {
 public:
  RovnoForm();

  // Builds the chosen starting triangle from the typed values (thirdVertex names its third
  // vertex); on failure prints the notice, advances StepNumber and sets StartTriangleFailed.
  void BuildStartTriangle(const std::string& thirdVertex);
  // Finds the centre of symmetry: the midpoint of the segment named by two letters, or the
  // vertex named by one.
  void SetSymmetryCentre(const std::string& name);
  // Draws the missing sides and the wide outline, labels the last vertex, finishes the
  // construction and disables the board.
  void CompleteFigure();

  // The screen's own handlers, public so that tests can drive them directly.
  void LoadTaskFile(const std::string& path) override;
  void NewExample() override;
  // Starts an example of the task line `task` (NewExample draws it at random): a fresh example
  // state, the given values, the statement and the sample figure.
  void StartExample(std::int16_t task);
  void EvaluateExample() override;
  void ToolButtonDown(int index, const platform::MouseArgs& press) override;
  void ListRowChosen(int row) override;
  void SampleMouseDown(const platform::MouseArgs& press) override;
  void BoardMouseDown(const platform::MouseArgs& press) override;
  void BoardMouseMove(const platform::MouseArgs& move) override;
  void RedrawFinishedFigure() override { CompleteFigure(); }
  void ShiftOwnPoints(int dx, int dy) override;

  // The group of the current task line.
  TaskGroup Group() const;
  const kernel::TaskRecord& Task() const;

  // ---- State of the example. ----
  std::array<float, 3> GivenValue{};     // in the order of the statement
  kernel::TaskRecord CurrentTaskRecord;  // the task line as drawn, for the marking check
  ExampleState Example;
  DialogueState& Dialogue() { return Example.Dialogue; }
  const DialogueState& Dialogue() const { return Example.Dialogue; }

 private:
  int Step() const { return static_cast<int>(StepNumber); }

  void WriteStatement();

  // Step buttons.
  void OpenTriangleList(const platform::MouseArgs& press);
  void OpenCentreList(const platform::MouseArgs& press);
  void OpenImageList(const platform::MouseArgs& press);
  void OpenTheoremList(const platform::MouseArgs& press);
  void StepBack();
  void ConfirmValues();
  void SetListRowsEnabled(int last);

  // Choices.
  void ChooseTriangle(int row);
  void ChooseTheorem(int row);
  void ChooseCentre(int row);
  void ChooseImageVertex(int row);
  void ReselectTask();
  void LabelValueRows();
  void RegisterCentrePoint();

  // Image points.
  bool SoughtImage(kernel::BoardPoint& point, std::string& name, bool& first) const;

  // StepNumber + 1, keeping the example as the new step begins.
  void AdvanceStep();
  void SaveStepStart(int step);
  void RestoreStepStart();
  // The board of the restored step start, or the construction drawn anew after a pan.
  void RestoreBoard(const StepStart& start);
};

// A new entry at ObjectCount + 1 holding nothing of its earlier use, with the given names.
kernel::ConstructionObject& NewObjectEntry(const std::string& name1 = "",
                                           const std::string& name2 = "");

}  // namespace parallelogram
