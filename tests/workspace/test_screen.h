#pragma once
// A minimal exercise screen for the workspace's tests: its exercise part only counts what the
// workspace asks of it. Never registered for a pupil.
#include <cstdint>
#include <string>
#include <vector>

#include "kernel/board_point.h"
#include "workspace/exercise_screen.h"

namespace workspace_test {

struct PanelFrame {
  int D = 0;
  std::int64_t Time = 0;
  bool SampleShown = false;
};

class TestScreenBase : public workspace::ExerciseScreen {
 public:
  explicit TestScreenBase(const workspace::ScreenLayout& layout) : ExerciseScreen(layout) {}

  // What the next check finds.
  bool MarkingWrong = false;
  // Each new example comes with a finished construction when set.
  bool FinishOnNewExample = true;
  // Rows the tool buttons offer in the drop-down list; with none a press opens no list.
  std::vector<workspace::ListRow> Candidates = {{"AB"}, {"AC"}};

  int TasksRead = 0;
  int NewExamples = 0;
  int FinishedRedraws = 0;
  std::vector<int> ToolPresses;  // the tool button of each press, in order
  std::vector<int> RowsChosen;
  std::vector<PanelFrame> Frames;
  kernel::BoardPoint OwnPoint{100, 100};
  kernel::BoardPoint OwnUnset = kernel::NoPoint;

 protected:
  void LoadTaskFile(const std::string& path) override;
  void NewExample() override;
  void EvaluateExample() override;
  void ToolButtonDown(int index, const platform::MouseArgs& press) override;
  void ListRowChosen(int row) override { RowsChosen.push_back(row); }
  void RedrawFinishedFigure() override { ++FinishedRedraws; }
  void ShiftOwnPoints(int dx, int dy) override;
  void PaintPanelFrame(int d) override;
};

// One test screen type per layout, so that App().FormOf can make it.
template <const workspace::ScreenLayout& (*LayoutOf)()>
class TestScreen : public TestScreenBase {
 public:
  TestScreen() : TestScreenBase(LayoutOf()) {}
};

using Troj1Screen = TestScreen<workspace::Troj1FormLayout>;
using Troj2Screen = TestScreen<workspace::Troj2FormLayout>;
using CtyrUScreen = TestScreen<workspace::CtyrUFormLayout>;
using LichoScreen = TestScreen<workspace::LichoFormLayout>;
using RovnoScreen = TestScreen<workspace::RovnoFormLayout>;
using TecnyScreen = TestScreen<workspace::TecnyFormLayout>;

}  // namespace workspace_test
