// The choices in the drop-down list: starting triangle, theorem, centre of symmetry and the
// vertex whose image is sought.
#include "kernel/construction_tables.h"
#include "kernel/points.h"
#include "kernel/rays.h"
#include "kernel/redraw.h"
#include "platform/numeric.h"
#include "quadrilaterals/parallelogram/prompts.h"
#include "quadrilaterals/parallelogram/rovno_form.h"
#include "shell/penalty.h"

namespace parallelogram {
namespace {

using kernel::BoardPoint;
using kernel::ObjectTable;

// Lines 1 to 24 hold the tasks given by lengths, lines 25 to 60 those with an angle.
constexpr int kLastLengthLine = 24;
constexpr int kLastAngleLine = 60;

// Opposite angles of a parallelogram are equal, so either may stand for the given one.
bool SameAngle(const std::string& current, const std::string& other) {
  // Equal names match first. Otherwise alfa pairs with gama and beta with delt, each way round.
  if (current == other) return true;
  return (current == "beta" && other == "delt") || (current == "alfa" && other == "gama") ||
         (current == "gama" && other == "alfa") || (current == "delt" && other == "beta");
}

// The float step number is truncated to pick the log entry and to fill its Step field. Only Kind1
// and Name1 are written; the other fields keep what they held.
void SetStepLog(float stepNumber, const std::string& kind, const std::string& name) {
  kernel::StepLogEntry& entry = kernel::StepLog(static_cast<int>(stepNumber));
  entry.Step = static_cast<std::int16_t>(stepNumber);
  entry.Kind1 = kind;
  entry.Name1 = name;
}

}  // namespace

// Dispatches by the tool set when the list was opened. A row chosen under any other tool is
// ignored.
void RovnoForm::ListRowChosen(int row) {
  if (CurrentTool == "trojuhelnik") {
    ChooseTriangle(row);
  } else if (CurrentTool == "podlevety") {
    ChooseTheorem(row);
  } else if (CurrentTool == "stredsoumernosti") {
    ChooseCentre(row);
  } else if (CurrentTool == "obrazbodu") {
    ChooseImageVertex(row);
  }
}

void RovnoForm::ChooseTriangle(int row) {
  // A row outside 1 to 4 keeps the previous CurrentChoice, and everything below still runs with
  // it. The vertex group also records the missing vertex as LastImageName. A group other than
  // vertex or centre leaves CurrentChoice as it was.
  if (row >= 1 && row <= 4) {
    const auto k = static_cast<std::size_t>(row - 1);
    if (Group() == TaskGroup::Vertex) {
      CurrentChoice = kVertexTriangles[k];
      Dialogue().LastImageName = kMissingVertex[k];
    } else if (Group() == TaskGroup::Centre) {
      CurrentChoice = kCentreTriangles[k];
    }
  }
  Dialogue().ChosenTriangle = CurrentChoice;
  ReselectTask();
  // After this only the theorem button is on; the triangle and back buttons are switched off.
  SetToolButton(1, kTrianglePicture, false);
  SetToolButton(2, kTheoremPicture, true);
  cmd[2].Show();
  SetToolButton(3, kBackPicture, false);
  SetStepLog(StepNumber, "trojuhelnik", CurrentChoice);
}

// Moves CurrentTask to the line of the same given elements that starts from the chosen
// triangle; a triangle that no such line names is charged.
void RovnoForm::ReselectTask() {
  // A line matches when Item3 and Item4 equal the current task's, Item2 equals the chosen
  // triangle, and Item5 is equal (length lines) or the same angle by SameAngle (angle lines).
  // Example: a task with "alfa" may move to an angle line whose Item5 is "gama".
  bool found = false;
  auto search = [&](int first, int last, bool anglesMayDiffer) {
    for (int i = first; i <= last; ++i) {
      const kernel::TaskRecord& t = Task();
      const kernel::TaskRecord& line = kernel::TaskTable(i);
      const bool third = anglesMayDiffer ? SameAngle(t.Item5, line.Item5) : t.Item5 == line.Item5;
      if (line.Item3 == t.Item3 && line.Item2 == CurrentChoice && line.Item4 == t.Item4 && third) {
        CurrentTask = static_cast<std::int16_t>(i);
        found = true;
        return;
      }
    }
  };
  search(1, kLastLengthLine, false);
  search(kLastLengthLine + 1, kLastAngleLine, true);
  // Penalty 133 when neither range holds a matching line; CurrentTask then stays as it was.
  if (!found) shell::Charge(133);
}

void RovnoForm::ChooseTheorem(int row) {
  // Any other row is ignored, with no charge.
  if (row != 1 && row != 2) return;
  const std::string theorem = row == 1 ? "sss" : "sus";
  // A wrong theorem is charged with penalty 101 but still taken, so the pupil goes on with it.
  if (Task().Item1 != theorem) shell::Charge(101, theorem);
  ChosenTheorem = theorem;
  SetToolButton(2, kTheoremPicture, false);
  SetToolButton(3, kBackPicture, false);
  cmd[4].Show();
  lblText9->SetCaption(kValuesHeading);
  lblText9->Show();
  LabelValueRows();
  for (platform::Label* label : {&lblText3, &lblText4, lblText5, lblText6, lblText7, lblText8}) {
    label->Show();
  }
  for (platform::TextBox* box : {txtVstup, txtVstup2, txtVstup3}) box->Show();
  txtVstup->SetFocus();
}

void RovnoForm::LabelValueRows() {
  const std::string l1 = Letter(CurrentChoice, 0);
  const std::string l2 = Letter(CurrentChoice, 1);
  const std::string l3 = Letter(CurrentChoice, 2);
  const std::string side = "délka strany ";
  // Captions from the letters l1, l2 and l3 of the choice. SSS gives sides l1l2, l2l3 and l1l3.
  // The centre group with SUS gives sides l1l3 and l2l3 and the angle written l1l3l2. Otherwise
  // SUS gives sides l1l2 and l2l3 and the angle named by the whole choice. Only the third unit
  // varies between cm and °.
  if (ChosenTheorem == "sss") {
    lblText3.SetCaption(side + l1 + l2 + " = ");
    lblText5->SetCaption(side + l2 + l3 + " = ");
    lblText7->SetCaption(side + l1 + l3 + " = ");
    lblText8->SetCaption(" cm");
  } else if (Group() == TaskGroup::Centre) {
    lblText3.SetCaption(side + l1 + l3 + " = ");
    lblText5->SetCaption(side + l2 + l3 + " = ");
    lblText7->SetCaption("vel. úhlu " + l1 + l3 + l2 + " = ");
    lblText8->SetCaption("°");
  } else {
    lblText3.SetCaption(side + l1 + l2 + " = ");
    lblText5->SetCaption(side + l2 + l3 + " = ");
    lblText7->SetCaption("vel. úhlu " + CurrentChoice + " = ");
    lblText8->SetCaption("°");
  }
  lblText4.SetCaption(" cm");
  lblText6->SetCaption(" cm");
}

void RovnoForm::ChooseCentre(int row) {
  SetToolButton(3, kBackPicture, false);
  const std::string t1 = Letter(Dialogue().ChosenTriangle, 0);
  const std::string t2 = Letter(Dialogue().ChosenTriangle, 1);
  const std::string t3 = Letter(Dialogue().ChosenTriangle, 2);
  // Rows 1 to 3 are letter pairs, whose midpoint SetSymmetryCentre takes when both ends are found.
  // Rows 4 to 6 are single letters. A row outside 1 to 6 keeps the previous CurrentChoice.
  const std::string choices[] = {t1 + t2, t1 + t3, t2 + t3, t1, t2, t3};
  if (row >= 1 && row <= 6) CurrentChoice = choices[row - 1];
  lblText9->SetCaption("");
  const kernel::TaskRecord& t = Task();
  auto isExpected = [&](const kernel::TaskStep& step) {
    return step.Item3 == kernel::ObjectKind::Point && CurrentChoice == step.Item1;
  };
  // The choice counts when the first or the fourth task step expects a point of that name.
  // Otherwise penalty 112 is charged, but the construction goes on with it.
  if (!isExpected(t.Steps[0]) && !isExpected(t.Steps[3])) shell::Charge(112);
  SetStepLog(StepNumber, kernel::ObjectKind::Point, CurrentChoice);
  // The centre must be computed first, because RegisterCentrePoint draws at SymmetryCentre.
  SetSymmetryCentre(CurrentChoice);
  RegisterCentrePoint();
  kernel::RedrawConstruction(HidenPic.Image(), Pic.Image());
  AdvanceStep();
  lblText1.SetCaption(kImagePrompt);
  lblText9->Hide();
  SetToolButton(1, kImagePicture, true);
  SetToolButton(3, kBackPicture, true);
}

// The point S at the centre; unlabelled when S already stands on the board as a vertex.
void RovnoForm::RegisterCentrePoint() {
  // Only the first object with an end at the centre decides. If that object names an end S, the
  // point is drawn without a label; otherwise it is labelled S.
  std::string label = "S";
  for (int i = 1; i <= kernel::ObjectCount; ++i) {
    const kernel::ConstructionObject& o = ObjectTable(i);
    if (BoardPoint{o.X1, o.Y1} == Dialogue().SymmetryCentre ||
        BoardPoint{o.X2, o.Y2} == Dialogue().SymmetryCentre) {
      if (o.Name1 == "S" || o.Name2 == "S") label = "";
      break;
    }
  }
  NewObjectEntry();
  kernel::DrawPoint(Pic.Image(), kernel::ObjectKind::Point, "S", kernel::ObjectCount,
                    Dialogue().SymmetryCentre.X, Dialogue().SymmetryCentre.Y, label, "", true);
}

void RovnoForm::SetSymmetryCentre(const std::string& name) {
  const std::string c1 = Letter(name, 0);
  const std::string c2 = Letter(name, 1);
  BoardPoint p1;
  BoardPoint p2;
  bool found1 = false;
  bool found2 = false;
  // Keeps the first end point that carries the letter; once found, later objects are skipped.
  auto find = [](const kernel::ConstructionObject& o, const std::string& c, BoardPoint& p,
                 bool& found) {
    if (found) return;
    if (c == o.Name1) {
      p = {o.X1, o.Y1};
      found = true;
    } else if (c == o.Name2) {
      p = {o.X2, o.Y2};
      found = true;
    }
  };
  for (int i = 1; i <= kernel::ObjectCount; ++i) {
    find(ObjectTable(i), c1, p1, found1);
    find(ObjectTable(i), c2, p2, found2);
  }
  // Found by name, wherever the pan has moved them (a coordinate may be 0).
  if (found1 && found2) {
    // Midpoint rounded half to even. Ends (10, 20) and (15, 20) give 12.5, which rounds to 12, so
    // the centre is (12, 20).
    Dialogue().SymmetryCentre = {platform::RoundHalfEven((p2.X - p1.X) / 2.0 + p1.X),
                                 platform::RoundHalfEven((p2.Y - p1.Y) / 2.0 + p1.Y)};
    return;
  }
  // Otherwise the centre is the last end point named c1 in the table. When no end has that name,
  // SymmetryCentre keeps its value.
  for (int i = 1; i <= kernel::ObjectCount; ++i) {
    const kernel::ConstructionObject& o = ObjectTable(i);
    if (c1 == o.Name1) Dialogue().SymmetryCentre = {o.X1, o.Y1};
    if (c1 == o.Name2) Dialogue().SymmetryCentre = {o.X2, o.Y2};
  }
}

void RovnoForm::ChooseImageVertex(int row) {
  if (row >= 1 && row <= 4) {
    const std::string chosen = kVertices[row - 1];
    // Penalty 137 for a vertex other than the expected image vertex; the chosen one then replaces
    // it.
    if (chosen != Dialogue().ImageVertex) shell::Charge(137);
    Dialogue().ImageVertex = chosen;
  }
  SetToolButton(1, kImagePicture, false);
  SetToolButton(3, kBackPicture, false);

  // The last end point named Dialogue().ImageVertex, and its image in the symmetry about S.
  BoardPoint p;
  bool found = false;
  // p becomes the last end point with that name. found notes whether any exists, since p otherwise
  // keeps its default.
  for (int i = 1; i <= kernel::ObjectCount; ++i) {
    const kernel::ConstructionObject& o = ObjectTable(i);
    if (o.Name1 == Dialogue().ImageVertex) p = {o.X1, o.Y1};
    if (o.Name2 == Dialogue().ImageVertex) p = {o.X2, o.Y2};
    found = found || o.Name1 == Dialogue().ImageVertex || o.Name2 == Dialogue().ImageVertex;
  }
  // Reflection through the centre: centre (50, 40) and p (30, 10) give (70, 70).
  const BoardPoint image{2 * Dialogue().SymmetryCentre.X - p.X,
                         2 * Dialogue().SymmetryCentre.Y - p.Y};

  const TaskGroup group = Group();
  // Without a task group nothing is drawn, logged or prompted.
  if (group == TaskGroup::None) return;
  // The vertex group draws at every choice; the centre group draws only for its first two images,
  // while ImagesChosen is 0 or 1.
  const bool draws =
      group == TaskGroup::Vertex || Dialogue().ImagesChosen == 0 || Dialogue().ImagesChosen == 1;
  if (draws && found) {
    NewObjectEntry();
    kernel::DrawRay(Pic.Image(), kernel::ObjectKind::Ray, kernel::ObjectCount, p.X, p.Y,
                    Dialogue().SymmetryCentre.X, Dialogue().SymmetryCentre.Y, "", true);
    kernel::StepLogEntry& log = kernel::StepLog(static_cast<int>(StepNumber));
    log.Step = static_cast<std::int16_t>(StepNumber);
    // The vertex group keeps one image, as LastImagePoint, and clears the log's second entry. The
    // centre group fills the first image and Kind1/Name1, then the last image and Kind2/Name2.
    if (group == TaskGroup::Vertex) {
      Dialogue().LastImagePoint = image;
      Dialogue().FirstImageName = "";
      log.Kind1 = kernel::ObjectKind::Point;
      log.Name1 = Dialogue().SoughtPoint;
      log.Kind2 = "";
      log.Name2 = "";
    } else if (Dialogue().ImagesChosen == 0) {
      Dialogue().ImagesChosen = 1;
      Dialogue().FirstImagePoint = image;
      Dialogue().FirstImageName = Dialogue().SoughtPoint;
      log.Kind1 = kernel::ObjectKind::Point;
      log.Name1 = Dialogue().SoughtPoint;
    } else {
      Dialogue().ImagesChosen = 2;
      Dialogue().LastImagePoint = image;
      Dialogue().LastImageName = Dialogue().SoughtPoint;
      log.Kind2 = kernel::ObjectKind::Point;
      log.Name2 = Dialogue().SoughtPoint;
    }
    // Each drawn image logs its ray from the vertex to S as the third entry.
    log.Kind3 = kernel::ObjectKind::Ray;
    log.Name3 = Dialogue().ImageVertex + "S";
  }
  lblText9->SetCaption(kClickImagePrompt);
  lblText9->Show();
  // The prompt and the pending flag are set even when no ray was drawn.
  Dialogue().ImagePointPending = true;
}

}  // namespace parallelogram
