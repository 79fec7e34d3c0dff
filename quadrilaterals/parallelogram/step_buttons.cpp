// The step buttons: cmd(1) opens the list of the current stage (starting triangle, centre of
// symmetry, image point), cmd(2) the theorem list, cmd(3) goes one stage back and cmd(4)
// confirms the typed values of the starting triangle.
#include <optional>

#include "kernel/construction_tables.h"
#include "kernel/redraw.h"
#include "platform/numeric.h"
#include "quadrilaterals/parallelogram/prompts.h"
#include "quadrilaterals/parallelogram/rovno_form.h"
#include "quadrilaterals/parallelogram/typed_values.h"
#include "shell/penalty.h"
#include "workspace/layout.h"

namespace parallelogram {
namespace {

using workspace::ListRow;

// The vertex that the central symmetry maps v to.
std::string Opposite(char v) {
  // Only the four vertex letters have an image. Any other character gives an empty name, which
  // then shows as an empty sought point in the image-list rows.
  switch (v) {
    case 'A':
      return "C";
    case 'B':
      return "D";
    case 'C':
      return "A";
    case 'D':
      return "B";
    default:
      return "";
  }
}

}  // namespace

void RovnoForm::ToolButtonDown(int index, const platform::MouseArgs& press) {
  // Pressing any button marks the construction as started, and from then on SampleMouseDown no
  // longer re-enables the triangle button.
  kernel::ConstructionStarted = true;
  switch (index) {
    case 1:
      // The cmd(1) list depends on the stage: the starting triangle at step 1, the centre at step
      // 2, and the image vertex at steps 3 to 6.
      if (Step() == 1) {
        OpenTriangleList(press);
      } else if (Step() == 2) {
        OpenCentreList(press);
      } else if (Step() >= 3 && Step() <= 6) {
        OpenImageList(press);
      }
      break;
    case 2:
      if (StepNumber == 1) OpenTheoremList(press);
      break;
    case 3:
      StepBack();
      break;
    case 4:
      ConfirmValues();
      break;
    default:
      break;
  }
  // cmd(4) is hidden after every press, including the press that confirms the values.
  cmd[4].Hide();
}

void RovnoForm::OpenTriangleList(const platform::MouseArgs& press) {
  SetToolButton(3, kBackPicture, false);
  std::vector<ListRow> rows;
  for (int k = 1; k <= 4; ++k) {
    std::string caption = ComboLabel[k].Caption();
    // Vertex and centre groups replace the stored ComboLabel caption with their fixed triangle
    // names; any other group keeps the caption.
    if (Group() == TaskGroup::Vertex) caption = kVertexTriangles[k - 1];
    if (Group() == TaskGroup::Centre) caption = kCentreTriangles[k - 1];
    rows.push_back({caption});
  }
  OpenList(1, press, rows, workspace::kShortRowWidth);
  CurrentTool = "trojuhelnik";
}

void RovnoForm::OpenCentreList(const platform::MouseArgs& press) {
  const std::string t1 = Letter(Dialogue().ChosenTriangle, 0);
  const std::string t2 = Letter(Dialogue().ChosenTriangle, 1);
  const std::string t3 = Letter(Dialogue().ChosenTriangle, 2);
  // For a triangle in kVertexTriangles only the three midpoint rows are enabled; for any other
  // triangle only the three vertex rows are.
  const bool midpoints = OneOf(Dialogue().ChosenTriangle, kVertexTriangles);
  OpenList(1, press,
           {{"střed úsečky " + t1 + t2, midpoints},
            {"střed úsečky " + t1 + t3, midpoints},
            {"střed úsečky " + t2 + t3, midpoints},
            {"vrchol " + t1, !midpoints},
            {"vrchol " + t2, !midpoints},
            {"vrchol " + t3, !midpoints}},
           workspace::kShortRowWidth);
  CurrentTool = "stredsoumernosti";
}

void RovnoForm::OpenImageList(const platform::MouseArgs& press) {
  // The vertex whose image is expected: the second vertex of a vertex triangle; in a centre
  // triangle its first vertex, then its second.
  std::optional<std::size_t> expected;
  // For example, when a centre triangle has A as its first vertex and ImagesChosen is 0,
  // ImageVertex becomes "A" and SoughtPoint becomes "C".
  if (Group() == TaskGroup::Vertex && OneOf(Dialogue().ChosenTriangle, kVertexTriangles)) {
    expected = 1;
  } else if (Group() == TaskGroup::Centre && OneOf(Dialogue().ChosenTriangle, kCentreTriangles) &&
             (Dialogue().ImagesChosen == 0 || Dialogue().ImagesChosen == 1)) {
    expected = static_cast<std::size_t>(Dialogue().ImagesChosen);
  }
  // Without an expected vertex, ImageVertex and SoughtPoint keep their earlier values, and the
  // rows are built from those.
  if (expected) {
    Dialogue().ImageVertex = Letter(Dialogue().ChosenTriangle, *expected);
    Dialogue().SoughtPoint = Opposite(Dialogue().ImageVertex[0]);
  }
  std::vector<ListRow> rows;
  // A row is enabled only when its vertex letter occurs in the chosen triangle.
  for (const char* v : kVertices) {
    rows.push_back({"hledaný bod " + Dialogue().SoughtPoint + " je obrazem vrcholu " + v,
                    Dialogue().ChosenTriangle.find(v) != std::string::npos});
  }
  OpenList(1, press, rows, workspace::kParallelogramLongRowWidth);
  CurrentTool = "obrazbodu";
}

void RovnoForm::OpenTheoremList(const platform::MouseArgs& press) {
  OpenList(2, press, {{"SSS"}, {"SUS"}}, workspace::kShortRowWidth);
  CurrentTool = "podlevety";
}

void RovnoForm::SetListRowsEnabled(int last) {
  for (int k = 1; k <= last; ++k) ComboLabel[k].Enabled = true;
}

// The step back restores the construction, the dialogue and the step log as the step began.
void RovnoForm::StepBack() {
  Pic.Enabled = true;
  Pic.Image().DrawWidth = 1;
  // StepNumber is lowered first, so RestoreStepStart brings back the snapshot taken when the
  // now-current step began.
  StepNumber -= 1;
  const int step = Step();
  // The kind of the object the step back takes away, before the counts are restored.
  const std::string lastKind = kernel::ObjectTable(kernel::ObjectCount).Kind;
  RestoreStepStart();
  if (step == 1) {
    lblText1.SetCaption(Layout().FirstPrompt);
    lblText2.SetCaption("");
    SetToolButton(1, kTrianglePicture, true);
    cmd[2].Hide();
    SetToolButton(3, kBackPicture, false);
    cmd[4].Hide();
    for (platform::TextBox* box : {txtVstup, txtVstup2, txtVstup3}) box->SetText("");
    HideStepRows();
    kernel::ViewOffset = {0, 0};
  } else if (step == 2) {
    // Going back to the centre stage marks all six expected steps as not done.
    for (int j = 0; j <= 5; ++j) kernel::TaskTable(CurrentTask).Steps[std::size_t(j)].Done = false;
    lblText1.SetCaption(kCentrePrompt);
    SetToolButton(1, kCentrePicture, true);
    SetListRowsEnabled(6);
  } else if (step >= 3 && step <= 6) {
    kernel::TaskRecord& task = kernel::TaskTable(CurrentTask);
    // Only the first expected step whose kind matches the removed object is reset, so a second
    // object of the same kind stays marked as done.
    for (int j = 0; j <= 5; ++j) {
      kernel::TaskStep& expected = task.Steps[static_cast<std::size_t>(j)];
      if (expected.Item3 == lastKind) {
        expected.Done = false;
        break;
      }
    }
    SetToolButton(1, kImagePicture, true);
    SetListRowsEnabled(6);
    // The last image may have finished the figure, and stepping back opens it again.
    ConstructionFinished = false;
  }
}

void RovnoForm::ConfirmValues() {
  // Typed values are checked only when the theorem and triangle have a check table. Each box that
  // differs charges its own code, and the triangle is built either way.
  if (const auto checks = TypedValueChecks(ChosenTheorem, CurrentChoice)) {
    const platform::TextBox* inputs[] = {txtVstup, txtVstup2, txtVstup3};
    for (std::size_t k = 0; k < 3; ++k) {
      const ValueCheck& check = (*checks)[k];
      if (static_cast<float>(platform::Val(inputs[k]->Text())) !=
          ExpectedValue(check, GivenValue)) {
        shell::Charge(static_cast<std::int16_t>(check.Code));
      }
    }
  }
  BuildStartTriangle(Letter(CurrentChoice, 2));
  // On failure BuildStartTriangle has already advanced StepNumber, so only the back button is
  // offered to return to step 1.
  if (Dialogue().StartTriangleFailed) {
    SetToolButton(3, kBackPicture, true);
    return;
  }
  AdvanceStep();
  cmd[2].Hide();
  cmd[4].Hide();
  HideStepRows();
  for (platform::TextBox* box : {txtVstup, txtVstup2, txtVstup3}) box->SetText("");
  lblText1.SetCaption(kCentrePrompt);
  SetToolButton(1, kCentrePicture, true);
  SetToolButton(3, kBackPicture, true);
}

}  // namespace parallelogram
