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
const char* const kMidpointSides[] = {"BC", "AC", "AB"};

bool NamesVertex(const kernel::ConstructionObject& o, const std::string& vertex) {
  return o.Name1 == vertex || o.Name2 == vertex;
}

// The caption with which the parallel list offers an object; none for circles and points.
std::optional<std::string> ParallelOffer(const kernel::ConstructionObject& o) {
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
  return Step() == 3 && NamesVertex(ObjectTable(kernel::ObjectCount - 1), vertex);
}

bool TriangleForm::MidpointOffered(const std::string& midpoint) const {
  if (ObjectTable(kernel::ObjectCount).Name3 == midpoint) return true;
  return Step() == 3 && ObjectTable(kernel::ObjectCount - 1).Name3 == midpoint;
}

void TriangleForm::ToolButtonDown(int index, const platform::MouseArgs& press) {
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
  if (Step() == 1) {
    rows = {{"AB"}, {"AC"}, {"BC"}};
    CurrentTool = kernel::ObjectKind::Segment;
  } else if (Step() == 2 || Step() == 3) {
    const std::string through = Step() == 2 ? "X" : "Y";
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
  if (screen_ == TriangleScreen::Second) {
    for (int i = 0; i < 3; ++i) {
      rows.push_back({"kružnice " + name + ", střed ve středu " + kMidpointSides[i],
                      MidpointOffered(kMidpoints[i])});
    }
  }
  ObjectTable(kernel::ObjectCount + 1).Name1 = name;
  CurrentTool = kernel::ObjectKind::Circle;
  OpenList(4, press, rows, workspace::kLongRowWidth);
}

void TriangleForm::OpenParallelList(const platform::MouseArgs& press) {
  if (kernel::ObjectCount != 1 && kernel::ObjectCount != 2) return;
  std::vector<ListRow> rows;
  rowTags_.clear();
  for (int i = 1; i <= kernel::ObjectCount; ++i) {
    const kernel::ConstructionObject& o = ObjectTable(i);
    if (const auto offer = ParallelOffer(o)) {
      rows.push_back({*offer});
      rowTags_.push_back(o.Name1 + o.Name2);
    }
  }
  ChoiceName.clear();
  CurrentTool = kernel::ObjectKind::Parallel;
  OpenList(3, press, rows, workspace::kLongRowWidth);
}

void TriangleForm::OpenPerpendicularList(const platform::MouseArgs& press) {
  if (Step() != 2 && Step() != 3) return;
  CurrentTool = kernel::ObjectKind::Perpendicular;
  const kernel::ConstructionObject& side = ObjectTable(1);
  std::vector<ListRow> rows = {{"k úsečce " + side.Name1 + side.Name2}};
  rowTags_ = {side.Name1 + side.Name2};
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
    rows.resize(1);
    rows.push_back({caption});
    rowTags_.resize(1);
    rowTags_.push_back(o.Name1 + o.Name2);
  }
  OpenList(2, press, rows, workspace::kLongRowWidth);
}

void TriangleForm::StepBack() {
  if (Step() <= 1) return;
  Pic.Enabled = true;
  Pic.Image().DrawWidth = 1;
  --kernel::ObjectCount;
  if (kernel::PointCount > 0) --kernel::PointCount;
  txtVstup->SetText("");
  HideStepRows();
  StepNumber -= 1;
  kernel::TaskRecord& task = Task();
  switch (Step()) {
    case 1:
      ShowFirstPrompt();
      SetToolButton(1, kSidePicture, true);
      for (int i = 2; i <= 4; ++i) cmd[i].Hide();
      SetToolButton(5, kStepBackPicture, false);
      kernel::ViewOffset = {0, 0};
      break;
    case 2:
      task.Steps[1].Done = false;
      task.Steps[2].Done = false;
      lblText1.SetCaption(kLociPrompt);
      lblText2.SetCaption(kFirstLocusPrompt);
      break;
    case 3:
      // The vertex (and its record) go with the second locus; the first locus stays taken.
      kernel::ObjectCount = 2;
      kernel::PointCount = 2;
      task.Steps[1].Done = false;
      task.Steps[2].Done = false;
      MarkLocusStepTaken(kernel::StepLog(2).Kind1);
      lblText1.SetCaption(kLociPrompt);
      lblText2.SetCaption(kSecondLocusPrompt);
      SetLocusTools(true);
      ConstructionFinished = false;
      break;
    default:
      break;
  }
  kernel::RedrawConstruction(HidenPic.Image(), Pic.Image());
}

}  // namespace triangles
