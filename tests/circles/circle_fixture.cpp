/*
 * Provides the fixture steps that put a circle example on the board, plus checks that read the
 * drawn board. StartExample loads the shipped task file of the type holding a code and starts an
 * example. MarkGivensAndClose then clicks GivenClicks for the form's current code, so it needs
 * StartExample to have run first. ExpectObjectsOnTheBoard and StrokeWidthOf walk the object table,
 * sample points along each stroke and look for pixels that differ from the board's back colour. At
 * builds left-button arguments for every gesture.
 */
#include "tests/circles/circle_fixture.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "circles/dialogue/faces.h"
#include "circles/tasks/task_code.h"
#include "circles/tasks/task_file.h"
#include "kernel/construction_tables.h"
#include "platform/numeric.h"

namespace circles_test {

// Codes 1 and 2 share the first click and differ only in the second x (91 or 121). An unknown code
// gives an empty list, so no given gets marked.
std::vector<std::pair<int, int>> GivenClicks(int code) {
  switch (code) {
    case 1:
    case 2:
      return {{205, 86}, {code == 1 ? 91 : 121, 50}};
    case 3:
      return {{150, 90}, {80, 40}};
    case 4:
      return {{50, 150}, {150, 50}};
    case 5:
      return {{20, 90}, {165, 37}};
    case 6:
      return {{20, 145}, {120, 117}};
    case 7:
      return {{150, 150}, {30, 50}, {30, 150}};
    case 8:
      return {{150, 150}, {20, 150}, {100, 131}};
    case 9:
      return {{214, 88}, {130, 42}, {130, 4}};
    default:
      return {};
  }
}

circles::TecnyForm& CircleTest::OpenScreen(int exerciseType, int examples) {
  return ExerciseTest::OpenScreen<circles::TecnyForm>(exerciseType, examples);
}

void CircleTest::StartExample(circles::TecnyForm& form, int code) {
  // The shipped type whose one task has the code.
  static const int kTypeOfCode[] = {0, 18, 19, 20, 12, 13, 16, 14, 15, 17};
  circles::LoadTaskFile(dataDir_ + platform::Format00(kTypeOfCode[code]) + ".dat",
                        kTypeOfCode[code]);
  // A task count of 1 keeps the loaded task the only one before PicTop_Click(2) starts the
  // example.
  form.TaskCount = 1;
  form.PicTop_Click(2);
}

void CircleTest::MarkGivensAndClose(circles::TecnyForm& form) {
  for (auto [x, y] : GivenClicks(form.Code())) form.SampleMouseDown(At(x, y));
  form.CloseMarkingPanel();
}

std::string ToolLooks(circles::TecnyForm& form) {
  std::ostringstream tools;
  for (int i = 1; i <= 5; ++i) {
    const circles::face::Shown shown = circles::face::ShownOn(form.cmd[i]);
    tools << "cmd(" << i << ") what" << shown.Number << '_' << shown.Available
          << (form.cmd[i].Enabled ? " enabled" : " disabled")
          << (form.cmd[i].Visible() ? " shown" : " hidden") << '\n';
  }
  return tools.str();
}

namespace {

// Pixels outside the surface count as no ink, so probes near the edge never read out of range.
bool Ink(const platform::Surface& board, int x, int y) {
  if (x < 0 || y < 0 || x >= board.Width() || y >= board.Height()) return false;
  return board.Point(x, y) != board.BackColor;
}

bool InkNear(const platform::Surface& board, double x, double y) {
  // The sample is rounded to a pixel and its 3 by 3 block is searched, so a stroke one pixel off
  // the computed point still counts.
  const int cx = int(std::lround(x)), cy = int(std::lround(y));
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (Ink(board, cx + dx, cy + dy)) return true;
    }
  }
  return false;
}

bool OnBoard(const platform::Surface& board, double x, double y) {
  return x > 3 && y > 3 && x < board.Width() - 4 && y < board.Height() - 4;
}

// Points of an object's stroke, to look for ink at.
std::vector<std::pair<double, double>> StrokePoints(const kernel::ConstructionObject& o) {
  std::vector<std::pair<double, double>> points;
  // A circle's radius is taken as |X2 - X1| only, and it is sampled every 15 degrees, giving 24
  // points. A straight object is sampled at a quarter, half and three quarters of its segment.
  if (o.Kind == kernel::ObjectKind::Point) return {{o.X1, o.Y1}};
  if (o.Kind == kernel::ObjectKind::Circle) {
    const double r = std::abs(o.X2 - o.X1);
    for (int a = 0; a < 360; a += 15) {
      points.emplace_back(o.X1 + r * std::cos(a * M_PI / 180), o.Y1 + r * std::sin(a * M_PI / 180));
    }
    return points;
  }
  for (double t : {0.25, 0.5, 0.75}) {
    points.emplace_back(o.X1 + t * (o.X2 - o.X1), o.Y1 + t * (o.Y2 - o.Y1));
  }
  return points;
}

}  // namespace

void ExpectObjectsOnTheBoard(const circles::TecnyForm& form) {
  const platform::Surface& board = form.Pic.Image();
  for (int i = 1; i <= kernel::ObjectCount; ++i) {
    const kernel::ConstructionObject& o = kernel::ObjectTable(i);
    for (auto [x, y] : StrokePoints(o)) {
      if (!OnBoard(board, x, y)) continue;
      // The failure names the object's kind, name and the sample point without ink.
      EXPECT_TRUE(InkNear(board, x, y)) << o.Kind << ' ' << o.Name1 << " at " << x << ',' << y;
    }
  }
}

int StrokeWidthOf(const circles::TecnyForm& form, const std::string& name) {
  const platform::Surface& board = form.Pic.Image();
  int thinnest = 0;
  for (int i = 1; i <= kernel::ObjectCount; ++i) {
    const kernel::ConstructionObject& o = kernel::ObjectTable(i);
    if (o.Name1 != name) continue;
    // Across the stroke: a vertical cut of a shallow stroke, a horizontal one of a steep stroke.
    const bool circle = o.Kind == kernel::ObjectKind::Circle;
    const double r = std::abs(o.X2 - o.X1);
    const bool steep = !circle && std::abs(o.Y2 - o.Y1) > std::abs(o.X2 - o.X1);
    for (auto [x, y] : StrokePoints(o)) {
      if (!OnBoard(board, x, y)) continue;
      bool vertical = !steep;
      // For a circle, the cut is vertical where the point is farther from the centre in y than in
      // x. Points near the diagonals are skipped: with r = 40, the point at 30 degrees has |dx|
      // 34.6 and |dy| 20, a gap of 14.6 under 20, so it is skipped.
      if (circle) vertical = std::abs(y - o.Y1) > std::abs(x - o.X1);
      if (circle && std::abs(std::abs(y - o.Y1) - std::abs(x - o.X1)) < r / 2) continue;
      int run = 0;
      // A 7-pixel cut through the rounded sample counts the inked pixels across the stroke.
      for (int d = -3; d <= 3; ++d) {
        const int px = int(std::lround(x)) + (vertical ? 0 : d);
        const int py = int(std::lround(y)) + (vertical ? d : 0);
        run += Ink(board, px, py);
      }
      // Crossings and labels only widen a cut: the thinnest cut is the pen.
      if (run > 0 && (thinnest == 0 || run < thinnest)) thinnest = run;
    }
  }
  // The result is 0 when no object has the name or no cut found ink.
  return thinnest;
}

platform::MouseArgs At(int x, int y) {
  return {platform::kLeftButton, 0, x, y};
}
platform::MouseArgs At(const kernel::BoardPoint& p) {
  return At(p.X, p.Y);
}

}  // namespace circles_test
