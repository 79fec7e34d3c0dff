// Releasing the button on the board finishes a step: the drawn object is checked (1 point a
// failed check), registered and drawn, and the screen moves on to the next step.
#include <cmath>
#include <map>

#include "kernel/construction_tables.h"
#include "kernel/kernel.h"
#include "platform/application.h"
#include "platform/numeric.h"
#include "triangles/prompts.h"
#include "triangles/readouts.h"
#include "triangles/triangle_form.h"
#include "workspace/readout.h"

namespace triangles {
namespace {

// A segment is drawn only as step 1, and the locus tools only in steps 2 and 3. Any other release,
// such as a segment in step 2, is ignored and leaves the tool armed.
bool Handles(const std::string& tool, int step) {
  if (tool == kernel::ObjectKind::Segment) return step == 1;
  return (tool == kernel::ObjectKind::Ray || tool == kernel::ObjectKind::Circle ||
          tool == kernel::ObjectKind::Perpendicular || tool == kernel::ObjectKind::Parallel) &&
         (step == 2 || step == 3);
}

}  // namespace

void TriangleForm::BoardMouseUp(const platform::MouseArgs& release) {
  if (!ThisStep.ToolArmed || release.Button != platform::kLeftButton) return;
  const std::string tool = CurrentTool;
  const int step = Step();
  if (!Handles(tool, step)) return;
  // The object is judged where the button came up, also when the pointer never moved.
  ShowRubberBand(tool, release.X, release.Y);
  // The caption that ShowRubberBand has just written is the value checked below, so the check uses
  // the same number the user saw.
  const double readout = workspace::ReadoutValue(Text.Caption());
  const std::string choice = CurrentChoice;
  // Disarmed before the pause, so that no second release can register a second object.
  ThisStep.ToolArmed = false;
  Line1.Hide();
  Text.Hide();
  if (tool == kernel::ObjectKind::Circle) Circle1.Hide();
  // Other events can run during the pause. If the form was unloaded or ExampleSerial moved on to
  // another example meanwhile, the release is dropped.
  const int serial = ExampleSerial;
  platform::Wait(tool == kernel::ObjectKind::Segment ? 10 : 100);
  if (!IsLoaded() || serial != ExampleSerial) return;

  // The checks run before the count grows, so CheckStartPoint scans only the objects that existed
  // before. RegisterDrawnObject then draws into the new slot.
  CheckDrawnObject(tool, choice, readout);
  CheckStartPoint(tool, choice, step);
  ++kernel::ObjectCount;
  RegisterDrawnObject(tool, release.X, release.Y);
  MarkDrawnStepDone(tool);
  StepNumber += 1;
  CurrentTool.clear();
  kernel::RedrawConstruction(HidenPic.Image(), Pic.Image());
  FinishStep(step);
  // Steps 1 and 2 open the next step; after step 3, FinishStep has already completed the figure.
  if (step < 3) BeginStep(step + 1);
}

void TriangleForm::CheckDrawnObject(const std::string& tool, const std::string& choice,
                                    double readout) {
  if (tool == kernel::ObjectKind::Segment) {
    if (const auto k = GivenIndexOf(choice)) {
      // The stored given value must equal the readout exactly, with no tolerance.
      PenaliseDrawing(13 + *k, Example.GivenValue[static_cast<std::size_t>(*k)] != readout);
    }
  } else if (tool == kernel::ObjectKind::Ray) {
    // For "Aalfa" the value is looked up under "alfa", the choice without its vertex letter. A
    // one-letter choice is never penalised.
    PenaliseDrawing(30, choice.size() > 1 && ValueDiffers(choice.substr(1), readout));
  } else if (tool == kernel::ObjectKind::Circle) {
    // These are the same choices as at the press but with their own codes. The press (codes 7 to 9
    // and 55 to 57) judges the typed value; this judges the drawn radius.
    static const std::map<std::string, std::pair<const char*, int>> kRadius = {
        {"CkA", {"a", 27}},  {"BkA", {"a", 27}},  {"CkB", {"b", 28}},
        {"AkB", {"b", 28}},  {"BkC", {"c", 29}},  {"AkC", {"c", 29}},
        {"Sak", {"ta", 52}}, {"Sbk", {"tb", 53}}, {"Sck", {"tc", 54}}};
    const auto radius = kRadius.find(choice);
    if (radius != kRadius.end()) {
      PenaliseDrawing(radius->second.second, ValueDiffers(radius->second.first, readout));
    }
  } else if (tool == kernel::ObjectKind::Parallel && screen_ == TriangleScreen::Second) {
    static const std::map<std::string, int> kCodes = {{"va", 58}, {"vb", 59}, {"vc", 60}};
    const auto code = kCodes.find(choice);
    if (code != kCodes.end()) PenaliseDrawing(code->second, ValueDiffers(choice, readout));
  }
}

// A ray must start at its vertex and a circle be centred at its point: some object of the
// construction has that point under that name.
void TriangleForm::CheckStartPoint(const std::string& tool, const std::string& choice, int step) {
  const bool ray = tool == kernel::ObjectKind::Ray;
  if (!ray && tool != kernel::ObjectKind::Circle) return;
  // For "CkA" the centre must be point C. For "Sak", a second-screen circle may instead sit on the
  // point named "Sa", held as an object's third point.
  const std::string vertex = choice.substr(0, 1);
  const std::string midpoint = choice.substr(0, 2);
  const kernel::BoardPoint a = ThisStep.AnchorPoint;
  for (int i = 1; i <= kernel::ObjectCount; ++i) {
    const kernel::ConstructionObject& o = kernel::ObjectTable(i);
    if (kernel::BoardPoint{o.X1, o.Y1} == a && o.Name1 == vertex) return;
    if (kernel::BoardPoint{o.X2, o.Y2} == a && o.Name2 == vertex) return;
    if (!ray && screen_ == TriangleScreen::Second && kernel::BoardPoint{o.X3, o.Y3} == a &&
        o.Name3 == midpoint) {
      return;
    }
  }
  // A ray that misses its vertex costs code 31. A circle costs code 22 in step 2 and code 45 in
  // step 3.
  PenaliseDrawing(ray ? 31 : (step == 2 ? 22 : 45), true);
}

void TriangleForm::RegisterDrawnObject(const std::string& tool, int x, int y) {
  platform::Surface& board = Pic.Image();
  // ObjectCount has already been raised, so this is the new object's slot, and its point names
  // come from that table entry.
  const int index = kernel::ObjectCount;
  const kernel::ConstructionObject& entry = kernel::ObjectTable(index);
  const kernel::BoardPoint a = ThisStep.AnchorPoint;
  if (tool == kernel::ObjectKind::Segment) {
    const double length = std::hypot(x - a.X, y - a.Y);
    // A 200-pixel segment gives 200 / 80 * 100 = 250, which is stored as 25 after the division by
    // 10.
    const auto value = static_cast<float>(platform::Int(length / 80 * 100) / 10.0);
    kernel::DrawSegment(board, tool, index, a.X, a.Y, x, y, value, entry.Name1, entry.Name2, true,
                        true, true);
  } else if (tool == kernel::ObjectKind::Ray) {
    kernel::DrawRay(board, tool, index, a.X, a.Y, x, y, entry.Name2, true);
  } else if (tool == kernel::ObjectKind::Circle) {
    kernel::DrawCircle(board, tool, index, a.X, a.Y, x, true);
  } else if (tool == kernel::ObjectKind::Perpendicular) {
    // Perpendiculars and parallels take the ends that Line1 got from the last ShowRubberBand call,
    // the one made at the release point.
    kernel::DrawPerpendicular(board, tool, index, Line1.X1, Line1.Y1, Line1.X2, Line1.Y2, true);
  } else {
    kernel::DrawLine(board, tool, index, Line1.X1, Line1.Y1, Line1.X2, Line1.Y2, 0, true);
  }
}

// The second screen records the side and the parallels as steps of the task carried out.
void TriangleForm::MarkDrawnStepDone(const std::string& tool) {
  if (screen_ != TriangleScreen::Second) return;
  kernel::TaskRecord& task = Task();
  if (tool == kernel::ObjectKind::Segment) {
    for (auto& s : task.Steps) {
      // Only the first task step that names the segment tool is marked.
      if (s.Item3 == tool) {
        s.Done = true;
        break;
      }
    }
  } else if (tool == kernel::ObjectKind::Parallel) {
    MarkLocusStepTaken(tool);
  }
}

void TriangleForm::FinishStep(int finishedStep) {
  const bool lastLocus = finishedStep == 3;
  // After steps 1 and 2 the locus tools stay on and cmd 2 to 4 are shown. After step 3 the tools
  // are switched off and the triangle is completed, with its third vertex recorded as a point.
  SetLocusTools(!lastLocus);
  if (!lastLocus) {
    for (int i = 2; i <= 4; ++i) cmd[i].Show();
  }
  if (finishedStep == 1) {
    lblText1.SetCaption(kLociPrompt);
    lblText2.SetCaption(kFirstLocusPrompt);
  } else if (finishedStep == 2) {
    lblText2.SetCaption(kSecondLocusPrompt);
  } else {
    CompleteFigure(true);
  }
  HideStepRows();
  if (finishedStep == 1) txtVstup->SetText("");
  SetToolButton(5, kStepBackPicture, true);
}

}  // namespace triangles
