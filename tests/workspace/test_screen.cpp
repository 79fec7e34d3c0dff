/*
 * Fills in the test screen's exercise hooks with bookkeeping only. Loading counts the task file's
 * lines, and each new example draws a fixed triangle in the sample, captions the first given value
 * and makes the first tool button available. A check logs one error only when MarkingWrong is set,
 * so tests set the public switches before the click that reads them.
 */
#include "tests/workspace/test_screen.h"

#include "files/text_file.h"
#include "platform/application.h"
#include "shell/penalty.h"

namespace workspace_test {

void TestScreenBase::LoadTaskFile(const std::string& path) {
  ++TasksRead;
  const auto lines = files::ReadTextLines(path);
  TaskCount = lines ? static_cast<std::int16_t>(lines->size()) : 0;
}

void TestScreenBase::NewExample() {
  ++NewExamples;
  Pic.Enabled = true;
  CurrentTask = 1;
  // The value grows with each example, 31 mm for the first and 32 mm for the second, so a new
  // example shows in the statement.
  if (lblZadani.Has(1)) lblZadani[1].SetCaption("= " + std::to_string(30 + NewExamples) + " mm, ");
  platform::Surface& sample = SamplePic.Image();
  sample.Cls();
  sample.Line(40, 150, 250, 150, platform::kBlack);
  sample.Line(250, 150, 120, 30, platform::kBlack);
  sample.Line(120, 30, 40, 150, platform::kBlack);
  // The marking is taken as done: the first tool button is available.
  int firstPicture = 3;
  for (const workspace::StartButton& start : Layout().StartButtons) {
    if (start.Index == 1 && start.Picture != 0) firstPicture = start.Picture;
  }
  SetToolButton(1, firstPicture, true);
  ConstructionFinished = FinishOnNewExample;
}

void TestScreenBase::EvaluateExample() {
  if (MarkingWrong) shell::LogError(16, "  -1 bod", 1);
}

void TestScreenBase::ToolButtonDown(int index, const platform::MouseArgs& press) {
  ToolPresses.push_back(index);
  // A press opens the drop-down list only while Candidates holds rows.
  if (!Candidates.empty()) OpenList(index, press, Candidates, workspace::kShortRowWidth);
}

void TestScreenBase::ShiftOwnPoints(int dx, int dy) {
  workspace::ShiftBoardPoint(OwnPoint, dx, dy);
  workspace::ShiftBoardPoint(OwnUnset, dx, dy);
}

void TestScreenBase::PaintPanelFrame(int d) {
  Frames.push_back({d, platform::TickCount(), SamplePic.Visible()});
  // Recorded first, then handed on, so the frame is still painted as the workspace paints it.
  ExerciseScreen::PaintPanelFrame(d);
}

}  // namespace workspace_test
