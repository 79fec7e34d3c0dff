/*
 * Drives a triangle form the way a pupil would. Without a test driver it calls the form's handlers
 * directly; with one, it sends clicks, key presses and drags at screen coordinates. WorkExample
 * marks the givens, then draws the starting side level at y 300, centred on x 192 at 8 pixels per
 * unit, and records the side's vertices in vertices_. The later locus steps read vertices_ for ray
 * origins and circle centres, so DrawSide must come before any DrawLocus. On the first screen,
 * NextGiven hands out the task's givens in order. usedByStep_ remembers which counter each step
 * advanced, so that StepBack can give that element back.
 */
#include "tests/triangles/pupil.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <numbers>

#include "kernel/construction_tables.h"
#include "shell/state.h"
#include "tests/support/screen_gestures.h"
#include "triangles/sample_figure.h"

namespace triangles_test {
namespace {

using kernel::BoardPoint;
using test_support::ScreenPoint;

// Row of the level starting side; the parallel is pressed a height above it.
constexpr int kBaseY = 300;
// The starting side is centred on this x; the parallel is pressed 13 pixels to its right.
constexpr int kBoardMiddle = 192;

// Maps the task table's element names to the sample figure's elements; any other name yields none,
// and MarkGivens then clicks nothing for it.
std::optional<triangles::GivenElement> ElementNamed(const std::string& name) {
  static const std::map<std::string, triangles::GivenElement> elements = {
      {"a", triangles::kSideA},    {"b", triangles::kSideB},   {"c", triangles::kSideC},
      {"alfa", triangles::kAlpha}, {"beta", triangles::kBeta}, {"gama", triangles::kGamma},
      {"va", triangles::kVa},      {"vb", triangles::kVb},     {"vc", triangles::kVc},
      {"ta", triangles::kTa},      {"tb", triangles::kTb},     {"tc", triangles::kTc}};
  const auto found = elements.find(name);
  if (found == elements.end()) return std::nullopt;
  return found->second;
}

bool IsAngle(const std::string& name) {
  return name == "alfa" || name == "beta" || name == "gama";
}

// The ends of a side as the list names them.
std::pair<std::string, std::string> Ends(const std::string& side) {
  if (side == "c") return {"A", "B"};
  if (side == "b") return {"A", "C"};
  return {"B", "C"};
}

const kernel::TaskRecord& TaskOf(const triangles::TriangleForm& form) {
  return kernel::TaskTable(form.CurrentTask);
}

// k 0, 1 and 2 pick Item3, Item4 and Item5; any other k also gives Item5.
std::string Given(const triangles::TriangleForm& form, int k) {
  const kernel::TaskRecord& t = TaskOf(form);
  return k == 0 ? t.Item3 : (k == 1 ? t.Item4 : t.Item5);
}

}  // namespace

void Pupil::WorkExample() {
  MarkGivens();
  DrawSide();
  DrawLocus(1);
  DrawLocus(2);
}

void Pupil::MarkGivens() {
  for (int k = 0; k < 3; ++k) {
    const auto element = ElementNamed(Given(form_, k));
    if (!element) continue;
    const triangles::SamplePoint p = triangles::PointOnElement(form_.Screen(), *element);
    // With a driver, the sample point is converted to screen coordinates on SamplePic and clicked;
    // otherwise the mouse-down handler gets sample-picture coordinates directly.
    if (driver_) {
      int x = 0;
      int y = 0;
      ScreenPoint(form_.SamplePic, p.X, p.Y, x, y);
      driver_->Click(x, y);
    } else {
      form_.SampleMouseDown({platform::kLeftButton, 0, p.X, p.Y});
    }
  }
  // The open marking panel covers the right part of the board: close it to draw there.
  if (driver_) driver_->Click(form_.Image1);
}

std::string Pupil::SideLetter() const {
  const kernel::TaskRecord& t = TaskOf(form_);
  // On the first screen the task code fixes the side: codes 1–3 and 7 start from c, 4–5 from a,
  // and 6 from b; any other code throws from at.
  if (form_.Screen() == triangles::TriangleScreen::First) {
    static const std::map<std::string, std::string> sides = {
        {"1", "c"}, {"2", "c"}, {"3", "c"}, {"4", "a"}, {"5", "a"}, {"6", "b"}, {"7", "c"}};
    return sides.at(t.TaskCode);
  }
  // On other screens the side letter is the second character of Item5 for exercise types 5 and 7,
  // and of Item4 otherwise; for example "vb" gives "b".
  const int type = shell::ExerciseType;
  const std::string& carrier = (type == 5 || type == 7) ? t.Item5 : t.Item4;
  return carrier.substr(1, 1);
}

int Pupil::ValueOf(const std::string& element) const {
  for (int k = 0; k < 3; ++k) {
    // The value is the matching given truncated to int; a name that is not among the three givens
    // fails the test and yields 0.
    if (Given(form_, k) == element)
      return static_cast<int>(form_.Example.GivenValue[std::size_t(k)]);
  }
  ADD_FAILURE() << "not given: " << element;
  return 0;
}

BoardPoint Pupil::PointOf(const std::string& name) const {
  // Any two-letter name gives the third point stored on object 1, the drawn side, whichever
  // midpoint letter was asked for.
  if (name.size() == 2) {
    const kernel::ConstructionObject& side = kernel::ObjectTable(1);
    return {side.X3, side.Y3};
  }
  // at throws for a vertex that DrawSide has not placed.
  return vertices_.at(name);
}

void Pupil::Choose(int button, int row) {
  if (!driver_) {
    // Presses the button at (5, 5) inside it, then picks the row directly.
    form_.ToolButtonDown(button, {platform::kLeftButton, 0, 5, 5});
    form_.ListRowChosen(row);
    return;
  }
  test_support::ChooseFromList(*driver_, form_, button, row);
}

void Pupil::Type(const std::string& text) {
  if (!driver_) {
    form_.txtVstup->SetText(text);
    return;
  }
  driver_->Click(*form_.txtVstup);
  // One backspace per character already present clears the field, so the typed value replaces the
  // old one instead of being appended.
  for (std::size_t i = 0; i < form_.txtVstup->Text().size(); ++i) {
    driver_->KeyDown(platform::kKeyBack);
  }
  driver_->Type(text);
}

void Pupil::Drag(BoardPoint from, BoardPoint to) {
  if (!driver_) {
    form_.BoardMouseDown({platform::kLeftButton, 0, from.X, from.Y});
    // A move to the midpoint between press and release lets the handlers see a drag and not a bare
    // click.
    form_.BoardMouseMove({platform::kLeftButton, 0, (from.X + to.X) / 2, (from.Y + to.Y) / 2});
    form_.BoardMouseMove({platform::kLeftButton, 0, to.X, to.Y});
    form_.BoardMouseUp({platform::kLeftButton, 0, to.X, to.Y});
    return;
  }
  int x = 0;
  int y = 0;
  ScreenPoint(form_.Pic, from.X, from.Y, x, y);
  driver_->Press(x, y);
  ScreenPoint(form_.Pic, (from.X + to.X) / 2, (from.Y + to.Y) / 2, x, y);
  driver_->MoveTo(x, y);
  ScreenPoint(form_.Pic, to.X, to.Y, x, y);
  driver_->MoveTo(x, y);
  driver_->Release(x, y);
  driver_->Advance(200);  // the release pauses before it finishes the step
}

// The side lies level near the bottom of the board, drawn so that the third vertex comes above
// it (A, B, C counter-clockwise): AB and BC from left to right, AC from right to left.
void Pupil::DrawSide(const std::string& side) {
  // Drawing the side restarts the undo record with a single entry that used no given; each locus
  // pushes its own entry after it.
  usedByStep_.assign(1, nullptr);
  const int value = ValueOf(side);
  const auto [first, second] = Ends(side);
  // A side of v units spans 8v pixels centred on kBoardMiddle: a value of 10 gives 152 to 232.
  const int left = kBoardMiddle - 4 * value;
  const int right = left + 8 * value;
  const bool reversed = side == "b";
  vertices_[first] = {reversed ? right : left, kBaseY};
  vertices_[second] = {reversed ? left : right, kBaseY};
  // List row 1 draws side c, 2 side b, and 3 side a.
  Choose(1, side == "c" ? 1 : (side == "b" ? 2 : 3));
  Type(std::to_string(value));
  Drag(vertices_[first], vertices_[second]);
}

BoardPoint Pupil::RayEnd(const std::string& vertex, int degrees) const {
  const BoardPoint from = PointOf(vertex);
  // A vertex is the left end when no other recorded vertex lies left of it. The angle is then
  // measured from the rightward direction, otherwise from the leftward one. Screen y grows
  // downwards, so subtracting the sine sends the ray above the side. Example: A at (152, 300) and
  // 60° end at (227, 170).
  bool leftEnd = true;
  for (const auto& [name, p] : vertices_) {
    if (name != vertex && p.X < from.X) leftEnd = false;
  }
  const double theta = (leftEnd ? degrees : 180 - degrees) * std::numbers::pi / 180;
  return {static_cast<int>(std::lround(from.X + 150 * std::cos(theta))),
          static_cast<int>(std::lround(from.Y - 150 * std::sin(theta)))};
}

std::string Pupil::NextGiven(bool angle) {
  // Taken by reference so that the increment stays in the member.
  int& used = angle ? usedAngles_ : usedSides_;
  int seen = 0;
  for (int k = 0; k < 3; ++k) {
    const std::string name = Given(form_, k);
    // Skips givens of the other kind and, for sides, the starting side, which DrawSide has already
    // used.
    if (IsAngle(name) != angle || (!angle && name == SideLetter())) continue;
    // Returns the used-th matching given and advances the counter; for example, with used at 1 and
    // givens alfa, c, beta, the angle returned is beta.
    if (seen++ == used) {
      ++used;
      // Relies on DrawLocus having pushed this step's entry, so that StepBack can decrement this
      // counter.
      usedByStep_.back() = &used;
      return name;
    }
  }
  ADD_FAILURE() << "no further given " << (angle ? "angle" : "side");
  return "";
}

void Pupil::StepBack() {
  if (!usedByStep_.empty()) {
    // The counter is given back before the entry is popped; with an empty record only the button
    // is pressed.
    if (usedByStep_.back() != nullptr) --*usedByStep_.back();
    usedByStep_.pop_back();
  }
  if (driver_) {
    driver_->Click(form_.cmd[5]);
    driver_->Advance(150);  // a pupil's quick second press is a double-click
  } else {
    form_.ToolButtonDown(5, {platform::kLeftButton, 0, 5, 5});
  }
}

void Pupil::DrawLocus(int taskStep) {
  usedByStep_.push_back(nullptr);
  const kernel::TaskRecord& task = TaskOf(form_);
  // Each step's Item3 names its tool, compared against the object kinds below.
  const std::string tool = task.Steps[std::size_t(taskStep)].Item3;
  const bool first = form_.Screen() == triangles::TriangleScreen::First;
  if (tool == kernel::ObjectKind::Ray) {
    const std::string angle = first ? NextGiven(true) : task.Item5;
    // alfa uses row 1 and vertex A, beta row 2 and vertex B, and any other angle row 3 and vertex
    // C.
    const int row = angle == "alfa" ? 1 : (angle == "beta" ? 2 : 3);
    const std::string vertex(1, static_cast<char>('A' + row - 1));
    Choose(1, row);
    Type(std::to_string(ValueOf(angle)));
    Drag(PointOf(vertex), RayEnd(vertex, ValueOf(angle)));
  } else if (tool == kernel::ObjectKind::Circle) {
    const std::string radius = first ? NextGiven(false) : task.Steps[std::size_t(taskStep)].Item4;
    std::string centre;
    int row = 0;
    // A radius starting with t is a median, centred on the matching midpoint: "tb" gives centre
    // "Sb" and row 5.
    if (radius[0] == 't') {
      centre = "S" + radius.substr(1);
      row = 4 + (radius[1] - 'a');
    } else {
      // Around the end of the side whose other end is named by the radius.
      const auto [p, q] = Ends(SideLetter());
      // For side c (A, B), radius "a" gives centre B and row 2, while radius "b" gives centre A
      // and row 1.
      centre = std::string(1, static_cast<char>(std::tolower(p[0]))) == radius ? q : p;
      row = centre[0] - 'A' + 1;
    }
    Choose(4, row);
    Type(std::to_string(ValueOf(radius)));
    const BoardPoint c = PointOf(centre);
    // The drag runs to the right by the radius in pixels, at 8 per unit.
    Drag(c, {c.X + 8 * ValueOf(radius), c.Y});
  } else if (tool == kernel::ObjectKind::Parallel) {
    // The parallel at height v of the starting side is pressed and released at the same point,
    // 8·height pixels above the base row.
    const int height = ValueOf("v" + SideLetter());
    Choose(3, 1);
    Type(std::to_string(height));
    const BoardPoint at{kBoardMiddle + 13, kBaseY - 8 * height};
    Drag(at, at);
  } else {
    ADD_FAILURE() << "no intended gesture for " << tool;
  }
}

}  // namespace triangles_test
