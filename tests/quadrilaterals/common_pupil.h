#pragma once
// The general quadrilateral and trapezoid screens loaded as the setup screen loads them, and a
// pupil who works an example as the task line intends: marks the givens, builds the task's
// starting triangle with the given values, then draws the two expected loci with the given
// values, pressing only on the board and panning with the arrows where the figure needs it. Each
// action can also be taken alone, to make one of them wrong.
#include <string>
#include <vector>

#include "kernel/board_point.h"
#include "kernel/construction_records.h"
#include "quadrilaterals/common/figure_trial.h"
#include "quadrilaterals/general/quadrilateral_form.h"
#include "tests/support/exercise_fixture.h"

namespace quadrilaterals_test {

class QuadrilateralTest : public test_support::ExerciseTest {
 protected:
  // CtyrUForm for type 9, LichoForm for type 11, loaded and shown.
  quadrilaterals::QuadrilateralForm& Open(int exerciseType, int examples = 1);
  // Makes the task the only one of the loaded file and starts a new example with it.
  static void StartTask(quadrilaterals::QuadrilateralForm& form, const kernel::TaskRecord& task);
  static std::vector<kernel::TaskRecord> LoadedTasks(const quadrilaterals::QuadrilateralForm& form);
};

class Pupil {
 public:
  explicit Pupil(quadrilaterals::QuadrilateralForm& form) : form_(form) {}

  void WorkExample();
  // Draws the two loci as the generator's plan says: each from its vertex on the board, the
  // board panned where the figure needs it.
  void DrawLoci();
  // The n-th locus of the plan (0 drawn first, 1 last): the pan it is drawn at, and the drawing.
  void PanForLocus(int n);
  void DrawPlannedLocus(int n);
  void MarkGivens();
  void ChooseTriangle(const std::string& triangle);
  void ChooseTheorem(const std::string& theorem);
  void TypeValues(const std::string& v1, const std::string& v2, const std::string& v3);
  // The task's triangle and theorem with the given values, confirmed.
  void BuildTriangle();
  // Chooses and draws the locus of task step j (0 or 1) with its given value.
  void DrawLocus(int j);
  void ChooseLocus(int j);
  void DrawChosenLocus(int j, int value);

  void Choose(int button, int row);
  // Presses on the board (a pupil can press nowhere else), moves and releases.
  void Drag(kernel::BoardPoint from, kernel::BoardPoint to);
  // Clicks the arrows until the construction stands at the offset from the unpanned board.
  void PanTo(quadrilaterals::PanOffset offset);
  // The arrow clicks so far.
  int PanClicks() const { return panClicks_; }
  // Where a named point of the construction stands.
  kernel::BoardPoint PointOf(const std::string& name) const;
  // A press point on an element of the sample figure (0 a .. 9 delta).
  kernel::BoardPoint PointOnElement(int element) const;
  // The given value of task step j's locus.
  int LocusValue(int j) const;
  bool OnBoard(kernel::BoardPoint p) const;

 private:
  quadrilaterals::FinishingPlan Plan() const;

  quadrilaterals::QuadrilateralForm& form_;
  int panClicks_ = 0;
};

}  // namespace quadrilaterals_test
