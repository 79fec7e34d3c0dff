// The tool buttons: each opens its list of candidates for the current step; button 5 takes the
// last step back.
#include "kernel/construction_tables.h"
#include "kernel/redraw.h"
#include "triangles/prompts.h"
#include "triangles/triangle_form.h"

namespace triangles {
namespace {

using kernel::ObjectTable;
using workspace::ListRow;

const char* const kVertices[] = {"A", "B", "C"};
const char* const kMidpoints[] = {"Sa", "Sb", "Sc"};
// Entry i is the side whose midpoint kMidpoints[i] names, so "Sa" pairs with "BC".
const char* const kMidpointSides[] = {"BC", "AC", "AB"};

// A vertex counts whether it is the first or the second name of the object.
bool NamesVertex(const kernel::ConstructionObject& o, const std::string& vertex) {
  return o.Name1 == vertex || o.Name2 == vertex;
}

// The caption with which the parallel list offers an object; none for circles and points.
std::optional<std::string> ParallelOffer(const kernel::ConstructionObject& o) {
  // Segments and rays are offered by both end names. Lines are offered by their first name only.
  if (o.Kind == kernel::ObjectKind::Segment) return "s úsečkou " + o.Name1 + o.Name2;
  if (o.Kind == kernel::ObjectKind::Ray) return "s polopřímkou " + o.Name1 + o.Name2;
  if (o.Kind == kernel::ObjectKind::Line || o.Kind == kernel::ObjectKind::Parallel ||
      o.Kind == kernel::ObjectKind::Perpendicular) {
    return "s přímkou " + o.Name1;
  }
  return std::nullopt;
}

}  // namespace

// Step 2 offers the ends of the first side; step 3 also the points of the first locus.
bool TriangleForm::VertexOffered(const std::string& vertex) const {
  if (NamesVertex(ObjectTable(kernel::ObjectCount), vertex)) return true;
  // Step 3 also looks at the object before the last, the first locus.
  return Step() == 3 && NamesVertex(ObjectTable(kernel::ObjectCount - 1), vertex);
}

bool TriangleForm::MidpointOffered(const std::string& midpoint) const {
  // Midpoints are matched on Name3, not on the end names.
  if (ObjectTable(kernel::ObjectCount).Name3 == midpoint) return true;
  return Step() == 3 && ObjectTable(kernel::ObjectCount - 1).Name3 == midpoint;
}

void TriangleForm::ToolButtonDown(int index, const platform::MouseArgs& press) {
  // The flag is set for every index, including the step-back button and unknown ones.
  kernel::ConstructionStarted = true;
  switch (index) {
    case 1:
      OpenSideOrRayList(press);
      break;
    case 2:
      OpenPerpendicularList(press);
      break;
    case 3:
      OpenParallelList(press);
      break;
    case 4:
      OpenCircleList(press);
      break;
    case 5:
      StepBack();
      break;
    default:
      break;
  }
}

void TriangleForm::OpenSideOrRayList(const platform::MouseArgs& press) {
  std::vector<ListRow> rows;
  // Step 1 offers only the three sides. Steps 2 and 3 offer rays through X or Y. Other steps open
  // nothing and leave CurrentTool as it was.
  if (Step() == 1) {
    rows = {{"AB"}, {"AC"}, {"BC"}};
    CurrentTool = kernel::ObjectKind::Segment;
  } else if (Step() == 2 || Step() == 3) {
    const std::string through = Step() == 2 ? "X" : "Y";
    // The second member enables a row only for a vertex that VertexOffered accepts.
    for (const char* v : kVertices) rows.push_back({v + through, VertexOffered(v)});
    CurrentTool = kernel::ObjectKind::Ray;
  } else {
    return;
  }
  OpenList(1, press, rows, workspace::kShortRowWidth);
}

void TriangleForm::OpenCircleList(const platform::MouseArgs& press) {
  if (Step() != 2 && Step() != 3) return;
  const std::string name = Step() == 2 ? "k" : "l";
  std::vector<ListRow> rows;
  for (const char* v : kVertices) {
    rows.push_back({"kružnice " + name + ", střed v bodě " + v, VertexOffered(v)});
  }
  // Only the second screen adds the three midpoint rows. ChooseCircle maps rows 4 to 6 to "Sa",
  // "Sb", "Sc".
  if (screen_ == TriangleScreen::Second) {
    for (int i = 0; i < 3; ++i) {
      rows.push_back({"kružnice " + name + ", střed ve středu " + kMidpointSides[i],
                      MidpointOffered(kMidpoints[i])});
    }
  }
  // The circle's name is stored in the slot of the next object. ChooseCircle reads it back for its
  // prompt.
  ObjectTable(kernel::ObjectCount + 1).Name1 = name;
  CurrentTool = kernel::ObjectKind::Circle;
  OpenList(4, press, rows, workspace::kLongRowWidth);
}

void TriangleForm::OpenParallelList(const platform::MouseArgs& press) {
  // The list opens only when one or two objects exist.
  if (kernel::ObjectCount != 1 && kernel::ObjectCount != 2) return;
  std::vector<ListRow> rows;
  ThisStep.RowTags.clear();
  for (int i = 1; i <= kernel::ObjectCount; ++i) {
    const kernel::ConstructionObject& o = ObjectTable(i);
    if (const auto offer = ParallelOffer(o)) {
      rows.push_back({*offer});
      // RowTags is kept in step with rows, because ChooseParallel reads the tag at row - 1.
      ThisStep.RowTags.push_back(o.Name1 + o.Name2);
    }
  }
  ThisStep.ChoiceName.clear();
  CurrentTool = kernel::ObjectKind::Parallel;
  OpenList(3, press, rows, workspace::kLongRowWidth);
}

void TriangleForm::OpenPerpendicularList(const platform::MouseArgs& press) {
  if (Step() != 2 && Step() != 3) return;
  CurrentTool = kernel::ObjectKind::Perpendicular;
  // The first row always offers object 1, the first side drawn.
  const kernel::ConstructionObject& side = ObjectTable(1);
  std::vector<ListRow> rows = {{"k úsečce " + side.Name1 + side.Name2}};
  ThisStep.RowTags = {side.Name1 + side.Name2};
  // The second row offers the last ray or line of the construction.
  for (int i = 1; i <= kernel::ObjectCount; ++i) {
    const kernel::ConstructionObject& o = ObjectTable(i);
    std::string caption;
    if (o.Kind == kernel::ObjectKind::Ray) {
      caption = "k polopřímce " + o.Name1 + o.Name2;
    } else if (o.Kind == kernel::ObjectKind::Parallel ||
               o.Kind == kernel::ObjectKind::Perpendicular) {
      caption = "k přímce " + o.Name1;
    } else {
      continue;
    }
    // Each later ray or line replaces the previous second row, so the list has at most two rows.
    // For example, a ray followed by a parallel p leaves "k přímce p".
    rows.resize(1);
    rows.push_back({caption});
    ThisStep.RowTags.resize(1);
    ThisStep.RowTags.push_back(o.Name1 + o.Name2);
  }
  OpenList(2, press, rows, workspace::kLongRowWidth);
}

void TriangleForm::BeginStep(int step) {
  CurrentTool.clear();
  CurrentChoice.clear();
  WrongChoice = false;
  ThisStep = {};
  // This snapshot, indexed by step - 1, is what StepBack restores. step must therefore be at least
  // 1.
  StepStart& start = Example.Starts[static_cast<std::size_t>(step - 1)];
  start.ObjectCount = kernel::ObjectCount;
  start.PointCount = kernel::PointCount;
  for (std::size_t j = 0; j < 3; ++j) {
    start.Log[j] = kernel::StepLog(static_cast<int>(j) + 1);
    start.Done[j] = Task().Steps[j].Done;
  }
}

// The construction goes back to where the last step began: its objects, named points, step log
// and the task's steps carried out, and the tools that the step offers.
void TriangleForm::StepBack() {
  // Steps 2 to 4 can go back; step 1 and anything past 4 do nothing.
  if (Step() <= 1 || Step() > 4) return;
  const int step = Step() - 1;
  // Example: at step 3, step is 2, so this reads Starts[1], saved when step 2 began.
  const StepStart& start = Example.Starts[static_cast<std::size_t>(step - 1)];
  kernel::ObjectCount = start.ObjectCount;
  kernel::PointCount = start.PointCount;
  for (std::size_t j = 0; j < 3; ++j) {
    kernel::StepLog(static_cast<int>(j) + 1) = start.Log[j];
    Task().Steps[j].Done = start.Done[j];
  }
  // The step is begun again, which clears the choice state and saves the restored tables once
  // more.
  BeginStep(step);
  StepNumber = static_cast<float>(step);
  ConstructionFinished = false;
  Pic.Enabled = true;
  Pic.Image().DrawWidth = 1;
  txtVstup->SetText("");
  HideStepRows();
  // Going back to step 1 leaves only the side tool, hides buttons 2 to 4, disables step back and
  // resets the view. Step 3 re-enables the locus tools; step 2 only sets its prompts.
  switch (step) {
    case 1:
      ShowFirstPrompt();
      SetToolButton(1, kSidePicture, true);
      for (int i = 2; i <= 4; ++i) cmd[i].Hide();
      SetToolButton(5, kStepBackPicture, false);
      kernel::ViewOffset = {0, 0};
      break;
    case 2:
      lblText1.SetCaption(kLociPrompt);
      lblText2.SetCaption(kFirstLocusPrompt);
      break;
    default:
      lblText1.SetCaption(kLociPrompt);
      lblText2.SetCaption(kSecondLocusPrompt);
      SetLocusTools(true);
      break;
  }
  // The picture is rebuilt from the restored object tables.
  kernel::RedrawConstruction(HidenPic.Image(), Pic.Image());
}

}  // namespace triangles
