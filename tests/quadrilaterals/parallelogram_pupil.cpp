/*
 * Implements the fixture helpers and the pupil's actions. The fixture opens the screen and draws
 * examples until a task code comes up. The pupil marks the givens, builds the starting triangle,
 * chooses the centre and clicks the image points, either through the driver's mouse clicks or by
 * calling the form's handlers directly. The row helpers read the current task record and the
 * form's dialogue state, so they give the intended row only at the stage the dialogue has reached;
 * ImageRow and SoughtImagePoint change once an image is chosen. ConstructedVertices and Measure
 * read the finished figure back from the object table, and ExpectTheGivenFigure checks it against
 * the given values.
 */
#include "tests/quadrilaterals/parallelogram_pupil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "kernel/construction_tables.h"
#include "quadrilaterals/parallelogram/typed_values.h"

namespace parallelogram_test {
namespace {

using kernel::BoardPoint;

const kernel::TaskRecord& TaskOf(const parallelogram::RovnoForm& form) {
  return kernel::TaskTable(form.CurrentTask);
}

// List rows are numbered from 1, so the match is returned 1-based and 0 means not found; "BCD" in
// {"ABC", "BCD", ...} gives 2.
int IndexOf(const std::string& value, const std::vector<std::string>& values) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (values[i] == value) return static_cast<int>(i) + 1;
  }
  return 0;
}

}  // namespace

parallelogram::RovnoForm& ParallelogramTest::OpenRovno(int examples) {
  return OpenScreen<parallelogram::RovnoForm>(10, examples);
}

bool ParallelogramTest::StartTask(parallelogram::RovnoForm& form, const std::string& code) {
  // Returns true at once if the current line already has the code; a code absent from the loaded
  // file gives false after 5000 draws instead of looping forever.
  for (int attempt = 0; attempt < 5000; ++attempt) {
    if (TaskOf(form).TaskCode == code) return true;
    form.NewExample();
  }
  return false;
}

std::vector<std::string> ParallelogramTest::LoadedCodes(const parallelogram::RovnoForm& form) {
  std::vector<std::string> codes;
  // The task table is indexed 1 to TaskCount.
  for (int i = 1; i <= form.TaskCount; ++i) codes.push_back(kernel::TaskTable(i).TaskCode);
  return codes;
}

std::array<BoardPoint, 4> ConstructedVertices() {
  std::array<BoardPoint, 4> v{};
  std::array<bool, 4> found{};
  // Only the single-letter names A to D count, and the first object naming a vertex fixes it, so
  // later objects sharing that vertex are ignored; a vertex never named stays {0, 0}.
  auto take = [&](const std::string& name, BoardPoint p) {
    if (name.size() != 1 || name[0] < 'A' || name[0] > 'D') return;
    const auto k = static_cast<std::size_t>(name[0] - 'A');
    if (!found[k]) v[k] = p;
    found[k] = true;
  };
  for (int i = 1; i <= kernel::ObjectCount; ++i) {
    const kernel::ConstructionObject& o = kernel::ObjectTable(i);
    take(o.Name1, {o.X1, o.Y1});
    take(o.Name2, {o.X2, o.Y2});
  }
  return v;
}

void Pupil::WorkExample() {
  MarkGivens();
  BuildTriangle();
  ChooseCentre();
  FindImage();
  // A centre-group task needs a second image point, so FindImage runs again.
  if (parallelogram::GroupOf(TaskOf(form_).TaskCode) == parallelogram::TaskGroup::Centre) {
    FindImage();
  }
}

void Pupil::MarkGivens() {
  const auto flags = parallelogram::GivenElementsOf(TaskOf(form_).TaskCode);
  ASSERT_TRUE(flags.has_value());
  for (int flag : *flags) {
    const parallelogram::SamplePoint p = parallelogram::PointOnElement(flag);
    Press(form_.SamplePic, p.X, p.Y);
  }
  // The open marking panel covers the right part of the board.
  if (hands_ == Hands::Mouse) driver_.Click(form_.Image1);
}

void Pupil::Press(const platform::Control& control, int x, int y) {
  // Coordinates are local to the control: handlers take them as they are, while the mouse path
  // converts them to screen coordinates first; with handlers, a control other than the two boards
  // gets no press.
  if (hands_ == Hands::Handlers) {
    const platform::MouseArgs press{platform::kLeftButton, 0, x, y};
    if (&control == &form_.SamplePic) form_.SampleMouseDown(press);
    if (&control == &form_.Pic) form_.BoardMouseDown(press);
    return;
  }
  int sx = 0;
  int sy = 0;
  ScreenPoint(control, x, y, sx, sy);
  driver_.Click(sx, sy);
}

void Pupil::BuildTriangle() {
  Choose(1, TriangleRow());
  Choose(2, TheoremRow());
  const auto v = ExpectedValues();
  Type(v[0], v[1], v[2]);
  Confirm();
}

void Pupil::Confirm() {
  ASSERT_TRUE(form_.cmd[4].Enabled);
  if (hands_ == Hands::Handlers) {
    form_.ToolButtonDown(4, {});
  } else {
    driver_.Click(form_.cmd[4]);
  }
}

void Pupil::ChooseCentre() {
  Choose(1, CentreRow());
}

void Pupil::FindImage() {
  Choose(1, ImageRow());
  ClickImage();
}

void Pupil::Choose(int button, int row) {
  if (hands_ == Hands::Handlers) {
    form_.ToolButtonDown(button, {});
    form_.ListRowChosen(row);
    return;
  }
  test_support::ChooseFromList(driver_, form_, button, row);
}

void Pupil::Type(const std::string& v1, const std::string& v2, const std::string& v3) {
  form_.txtVstup->SetText(v1);
  form_.txtVstup2->SetText(v2);
  form_.txtVstup3->SetText(v3);
}

std::array<std::string, 3> Pupil::ExpectedValues() const {
  // With no checks for the chosen theorem and row, three empty strings are returned; each value is
  // truncated to an int, so 7.6 is typed as "7".
  const auto checks = parallelogram::TypedValueChecks(form_.ChosenTheorem, form_.CurrentChoice);
  std::array<std::string, 3> values;
  if (!checks) return values;
  for (std::size_t k = 0; k < 3; ++k) {
    values[k] = std::to_string(
        static_cast<int>(parallelogram::ExpectedValue((*checks)[k], form_.GivenValue)));
  }
  return values;
}

void Pupil::ClickImage(int dx, int dy) {
  // Pan until the point lies well inside the board; the pan moves the expected points too.
  const int margin = 12;
  BoardPoint p;
  // The point is read again after each pan because panning moves it. A later test overrides an
  // earlier one, so a point past both the left and the top margin pans by arrow 3 first. At most
  // 20 arrows are clicked.
  for (int i = 0; i < 20; ++i) {
    p = SoughtImagePoint();
    int arrow = 0;
    if (p.X < margin) arrow = 1;
    if (p.X > form_.Pic.Width - margin) arrow = 2;
    if (p.Y < margin) arrow = 3;
    if (p.Y > form_.Pic.Height - margin) arrow = 4;
    if (arrow == 0) break;
    driver_.Click(form_.picSipka[arrow]);
  }
  // Checked against the whole board, not the margin, so a point still within 12 pixels of the edge
  // passes.
  EXPECT_TRUE(p.X >= 0 && p.X < form_.Pic.Width && p.Y >= 0 && p.Y < form_.Pic.Height)
      << "the image point (" << p.X << ", " << p.Y << ") cannot be brought onto the board";
  Press(form_.Pic, p.X + dx, p.Y + dy);
}

BoardPoint Pupil::SoughtImagePoint() const {
  // One chosen image selects FirstImagePoint; any other count selects LastImagePoint.
  return form_.Dialogue().ImagesChosen == 1 ? form_.Dialogue().FirstImagePoint
                                            : form_.Dialogue().LastImagePoint;
}

int Pupil::TriangleRow() const {
  const std::string& triangle = TaskOf(form_).Item2;
  // Vertex triangles and centre triangles each fill rows 1 to 4 of their own list; "CDS" gives 3,
  // and an unknown name gives 0.
  const int vertexRow = IndexOf(triangle, {"ABC", "BCD", "CDA", "DAB"});
  return vertexRow != 0 ? vertexRow : IndexOf(triangle, {"ABS", "BCS", "CDS", "DAS"});
}

int Pupil::TheoremRow() const {
  // "sss" takes row 1, and any other theorem takes row 2.
  return TaskOf(form_).Item1 == "sss" ? 1 : 2;
}

int Pupil::CentreRow() const {
  const std::string& t = form_.Dialogue().ChosenTriangle;
  const std::string t1 = t.substr(0, 1), t2 = t.substr(1, 1), t3 = t.substr(2, 1);
  // The candidate rows are the three sides, then the three single vertices; for "ABS" a step
  // naming "S" gives row 6.
  return IndexOf(TaskOf(form_).Steps[0].Item1, {t1 + t2, t1 + t3, t2 + t3, t1, t2, t3});
}

int Pupil::ImageRow() const {
  const kernel::TaskRecord& t = TaskOf(form_);
  // The first image takes the ray of step 1, and later images take the ray of step 4; only the
  // ray's first letter is matched against rows A to D.
  const std::string& ray = form_.Dialogue().ImagesChosen == 0 ? t.Steps[1].Item1 : t.Steps[4].Item1;
  return IndexOf(ray.substr(0, 1), {"A", "B", "C", "D"});
}

namespace {

constexpr double kPi = 3.14159265358979;

// The size of an element of the finished figure ABCD, by its name in the task file: a side or a
// diagonal in units of 8 pixels, an angle in degrees.
std::optional<double> Measure(const std::string& element,
                              const std::array<kernel::BoardPoint, 4>& v) {
  const auto at = [&v](char vertex) { return v[static_cast<std::size_t>(vertex - 'A')]; };
  const auto length = [&](char p, char q) {
    // A side of 40 pixels measures 5 units.
    return std::hypot(at(q).X - at(p).X, at(q).Y - at(p).Y) / 8;
  };
  // The angle at o between the rays to p and q; o may be the centre 'S'.
  const auto angle = [&](kernel::BoardPoint o, kernel::BoardPoint p, kernel::BoardPoint q) {
    const double a1 = std::atan2(p.Y - o.Y, p.X - o.X);
    const double a2 = std::atan2(q.Y - o.Y, q.X - o.X);
    double d = std::abs(a1 - a2) * 180 / kPi;
    // Directions 300° apart give 60°, the angle inside the figure.
    return d > 180 ? 360 - d : d;
  };
  // Integer division truncates, so S can lie half a pixel off the true midpoint of A and C.
  const kernel::BoardPoint s{(v[0].X + v[2].X) / 2, (v[0].Y + v[2].Y) / 2};
  if (element == "a") return length('A', 'B');
  if (element == "b") return length('B', 'C');
  if (element == "c") return length('C', 'D');
  if (element == "d") return length('D', 'A');
  if (element == "e") return length('A', 'C');
  if (element == "f") return length('B', 'D');
  if (element == "alfa") return angle(at('A'), at('B'), at('D'));
  if (element == "beta") return angle(at('B'), at('C'), at('A'));
  if (element == "gama") return angle(at('C'), at('D'), at('B'));
  if (element == "delt") return angle(at('D'), at('A'), at('C'));
  if (element == "epsi") return angle(s, at('A'), at('B'));
  if (element == "omeg") return angle(s, at('B'), at('C'));
  return std::nullopt;
}

}  // namespace

// The finished figure has the given values, as the task file names its elements. The angle
// between the diagonals is left out: that figure is built over a side rounded to whole units.
void ExpectTheGivenFigure(const parallelogram::RovnoForm& form) {
  const kernel::TaskRecord& t = form.CurrentTaskRecord;
  // The three names line up with GivenValue[0] to [2].
  const std::string names[] = {t.Item3, t.Item4, t.Item5};
  const auto v = ConstructedVertices();
  for (std::size_t k = 0; k < 3; ++k) {
    if (names[k] == "epsi" || names[k] == "omeg") continue;
    const auto size = Measure(names[k], v);
    ASSERT_TRUE(size.has_value()) << names[k];
    // Whole pixels: an image vertex is 2S - V with S rounded, so an angle at it may be off by
    // about two degrees on the shortest sides, a length by two pixels.
    const bool isAngle = names[k].size() > 1;
    EXPECT_NEAR(*size, form.GivenValue[k], isAngle ? 2.5 : 0.3)
        << "task " << t.TaskCode << ": " << names[k];
  }
}

}  // namespace parallelogram_test
