// The step buttons: 1 triangle or ray, 2 theorem or perpendicular, 3 parallel, 4 circle, each
// opening its list of candidates; 5 steps back, 6 confirms the typed values.
#include "kernel/construction_tables.h"
#include "quadrilaterals/general/quadrilateral_form.h"

namespace quadrilaterals {

namespace {

using kernel::ObjectTable;
using workspace::ListRow;

// The four starting triangles in list order, so at step 1 row k names kTriangles[k - 1].
constexpr const char* kTriangles[] = {"ABC", "BCD", "CDA", "DAB"};
// Row i + 1 of the circle list is centred on kVertices[i].
constexpr const char* kVertices[] = {"A", "B", "C", "D"};

// The kinds that OpenLineList offers as row 4: rays, perpendiculars and parallels, but not the
// segments of the starting triangle.
bool IsLineKind(const std::string& kind) {
  return kind == kernel::ObjectKind::Perpendicular || kind == kernel::ObjectKind::Ray ||
         kind == kernel::ObjectKind::Parallel;
}

}  // namespace

void QuadrilateralForm::ToolButtonDown(int index, const platform::MouseArgs& press) {
  // Set by every button press, including the step back and the confirmation.
  kernel::ConstructionStarted = true;
  if (rules_.ToolButtonEndsDrag) Stage.BoardDragging = false;
  switch (index) {
    case 1:
      OpenTriangleOrRayList(press);
      break;
    case 2:
      OpenTheoremOrPerpendicularList(press);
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
    case 6:
      ConfirmTypedValues();
      break;
    default:
      break;
  }
  // Runs after every button, so button 6 is hidden whichever button was pressed.
  cmd[6].Hide();
}

void QuadrilateralForm::OpenTriangleOrRayList(const platform::MouseArgs& press) {
  std::vector<ListRow> rows;
  if (Step() == 1) {
    for (const char* triangle : kTriangles) rows.push_back({triangle});
    OpenList(1, press, rows, workspace::kShortRowWidth);
    CurrentTool = "trojuhelnik";
    return;
  }
  // Only steps 1 to 3 have a list here; at any other step the press sets no tool and opens
  // nothing.
  if (Step() != 2 && Step() != 3) return;
  CurrentTool = kernel::ObjectKind::Ray;
  const std::string ray = Step() == 2 ? "X" : "Y";
  const std::string& t = Example.ChosenTriangle;
  // At each vertex of the starting triangle, a ray at an angle to either side through it.
  static constexpr int kOrder[6][2] = {{0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}};
  // Tags start at index 1 to match the list rows. With ChosenTriangle "ABC" at step 2, row 1 reads
  // "AX, svírající úhel s úsečkou AB" with tag "AXAB", and row 6, from the pair {2, 1}, reads "CX
  // ... CB" with tag "CXCB".
  int row = 0;
  for (const auto& [vertex, other] : kOrder) {
    const std::string v = t.substr(static_cast<std::size_t>(vertex), 1);
    const std::string side = v + t.substr(static_cast<std::size_t>(other), 1);
    rows.push_back({v + ray + ", svírající úhel s úsečkou " + side});
    rowTags_[static_cast<std::size_t>(++row)] = v + ray + side;
  }
  OpenList(1, press, rows, workspace::kLongRowWidth);
}

void QuadrilateralForm::OpenTheoremOrPerpendicularList(const platform::MouseArgs& press) {
  if (Step() == 1) {
    OpenList(2, press, {{"podle věty SSS"}, {"podle věty SUS"}}, workspace::kShortRowWidth);
    CurrentTool = "podlevety";
    return;
  }
  if (Step() != 2 && Step() != 3) return;
  CurrentTool = kernel::ObjectKind::Perpendicular;
  OpenLineList(2, press, "k úsečce ", true);
}

void QuadrilateralForm::OpenParallelList(const platform::MouseArgs& press) {
  CurrentTool = kernel::ObjectKind::Parallel;
  // Only under ParallelNamesLine: the name is written into the table entry just past ObjectCount,
  // before the list opens.
  if (rules_.ParallelNamesLine && (Step() == 2 || Step() == 3)) {
    ObjectTable(kernel::ObjectCount + 1).Name1 = Step() == 2 ? "p" : "q";
  }
  Stage.ReferenceLineName.clear();
  OpenLineList(3, press, "s úsečkou ", false);
}

// Rows 1 to 3 name the sides of the starting triangle; row 4 the last ray, perpendicular or
// parallel on the board, when there is one.
void QuadrilateralForm::OpenLineList(int button, const platform::MouseArgs& press,
                                     const std::string& segmentPrefix, bool perpendicular) {
  std::vector<ListRow> rows;
  // Rows 1 to 3 are the first three objects of the table. Tag and reference are both their two end
  // names, for example "AB".
  for (int j = 1; j <= 3; ++j) {
    const kernel::ConstructionObject& o = ObjectTable(j);
    rows.push_back({segmentPrefix + o.Name1 + o.Name2});
    rowTags_[static_cast<std::size_t>(j)] = o.Name1 + o.Name2;
    rowReferences_[static_cast<std::size_t>(j)] = o.Name1 + o.Name2;
  }
  // Every line object found replaces row 4, because resize(3) drops the one before, so only the
  // last ray, perpendicular or parallel in the table stays. Its tag is both end names for a
  // perpendicular and the first name for a parallel. Its reference is the tag's first letter.
  for (int j = 1; j <= kernel::ObjectCount; ++j) {
    const kernel::ConstructionObject& o = ObjectTable(j);
    if (!IsLineKind(o.Kind)) continue;
    const std::string tag = perpendicular ? o.Name1 + o.Name2 : o.Name1;
    rows.resize(3);
    rows.push_back({(perpendicular ? "k přímce " : "s přímkou ") + tag});
    rowTags_[4] = tag;
    rowReferences_[4] = tag.substr(0, 1);
  }
  OpenList(button, press, rows, workspace::kShortRowWidth);
}

void QuadrilateralForm::OpenCircleList(const platform::MouseArgs& press) {
  CurrentTool = kernel::ObjectKind::Circle;
  std::string circle;
  // The circle is named k at step 2 and l at step 3. At any other step no name is preset and the
  // row captions come from ComboLabel rows 1 to 4 instead.
  if (Step() == 2) circle = "k";
  if (Step() == 3) circle = "l";
  if (!circle.empty()) ObjectTable(kernel::ObjectCount + 1).Name1 = circle;
  std::vector<ListRow> rows;
  for (int i = 0; i < 4; ++i) {
    const std::string vertex = kVertices[i];
    bool onBoard = false;
    // onBoard ends true if any object has the vertex as either end name, and it is passed with the
    // row.
    for (int j = 1; j <= kernel::ObjectCount; ++j) {
      onBoard = onBoard || ObjectTable(j).Name1 == vertex || ObjectTable(j).Name2 == vertex;
    }
    const std::string caption = circle.empty() ? ComboLabel[i + 1].Caption()
                                               : "kružnice " + circle + ", střed v bodě " + vertex;
    rows.push_back({caption, onBoard});
  }
  OpenList(4, press, rows, workspace::kLongRowWidth);
}

void QuadrilateralForm::SetLocusTools(bool available) {
  // Buttons 1 to 4 take the same flag, so the locus tools are switched together.
  SetToolButton(1, 3, available);
  SetToolButton(2, 4, available);
  SetToolButton(3, 5, available);
  SetToolButton(4, 6, available);
}

}  // namespace quadrilaterals
