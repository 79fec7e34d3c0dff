// An adversarial pupil: at every line of every construction it draws the line through each named
// point of the board in turn (from either side, and the lines from A either way), takes it back
// and tries the next; the last wrong line it leaves and works the rest of the construction as
// intended. A wrong line is charged at once, and no figure is finished with fewer penalty points
// than its wrong line costs. The tangents taught as the same line twice are among these lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "kernel/construction_tables.h"
#include "platform/random.h"
#include "shell/state.h"
#include "tests/circles/circle_fixture.h"
#include "tests/circles/pupil.h"
#include "tests/circles/ways.h"
#include "tests/support/error_log.h"

namespace circles_test {
namespace {

using kernel::BoardPoint;
namespace kind = kernel::ObjectKind;

double DistanceFromLine(BoardPoint p, BoardPoint through, double dx, double dy) {
  return std::abs(dy * (p.X - through.X) - dx * (p.Y - through.Y)) / std::hypot(dx, dy);
}

// The distinct named points on the board.
std::vector<BoardPoint> NamedPointsOn(const circles::TecnyForm& form) {
  std::vector<BoardPoint> points;
  for (int i = 1; i <= kernel::PointCount; ++i) {
    const kernel::PointRecord& r = kernel::PointTable(i);
    for (BoardPoint p : {BoardPoint{r.X1, r.Y1}, BoardPoint{r.X2, r.Y2}, BoardPoint{r.X3, r.Y3}}) {
      const bool onBoard =
          p.X > 2 && p.Y > 2 && p.X < form.Pic.Width - 2 && p.Y < form.Pic.Height - 2;
      if (onBoard && std::ranges::find(points, p) == points.end()) points.push_back(p);
    }
  }
  return points;
}

// The point lies on the tangent t1, which the second tangent may not touch again.
bool OnTheTangentT1(BoardPoint p) {
  for (int i = 1; i <= kernel::ObjectCount; ++i) {
    const kernel::ConstructionObject& o = kernel::ObjectTable(i);
    if (o.Name1 == "t1" && DistanceFromLine(p, {o.X1, o.Y1}, o.X2 - o.X1, o.Y2 - o.Y1) < 1.5) {
      return true;
    }
  }
  return false;
}

// The tangents of codes 01 and 02 drawn where they do not touch k at a point of their own: the
// first through S, the second through the touching point that the first one took. Each is
// charged, and the figure is finished no cheaper than the intended one plus its cost.
struct WrongTangent {
  int Code;
  int Drag;             // 2: the tangent t1, 3: the tangent t2
  const char* Through;  // the point it is drawn through
  int Charged;
};

void PrintTo(const WrongTangent& t, std::ostream* os) {
  *os << "code " << t.Code << " drag " << t.Drag << " through " << t.Through;
}

class TangentThroughAnotherPoint : public CircleTest,
                                   public ::testing::WithParamInterface<WrongTangent> {};

TEST_P(TangentThroughAnotherPoint, IsChargedAndTheFigureCostsIt) {
  const WrongTangent& c = GetParam();
  circles::TecnyForm& form = OpenScreen(12);
  platform::SeedRandom(21);
  StartExample(form, c.Code);
  Pupil pupil(form);
  int drag = 0;
  pupil.BeforeDrag = [&](BoardPoint& from, BoardPoint& to) {
    if (++drag != c.Drag) return;
    const BoardPoint p = Pupil::PointNamed(c.Through);
    from = {from.X + p.X - to.X, from.Y + p.Y - to.Y};
    to = p;
  };
  pupil.WorkExample();
  ASSERT_TRUE(form.ConstructionFinished);
  test_support::ExpectCharged({c.Charged}, 1);
}

INSTANTIATE_TEST_SUITE_P(
    CodesOneAndTwo, TangentThroughAnotherPoint,
    ::testing::Values(WrongTangent{1, 2, "S", 215}, WrongTangent{1, 3, "A1", 215},
                      WrongTangent{1, 3, "S", 215}, WrongTangent{2, 2, "S", 211},
                      WrongTangent{2, 3, "A1", 211}, WrongTangent{2, 3, "S", 211}));

class Adversary : public CircleTest, public ::testing::WithParamInterface<Way> {};

TEST_P(Adversary, NeverFinishesAFigureWithAWrongLineForLess) {
  const Way way = GetParam();
  circles::TecnyForm& form = OpenScreen(12);
  for (std::uint32_t seed : {21u, 22u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    // The lines of the intended construction, counted: the drags but of circles, and the click
    // that places the axis of AB.
    auto isLine = [&form](bool drag) {
      return drag ? form.CurrentTool != kind::Circle : form.CurrentTool == kind::Perpendicular;
    };
    int lines = 0;
    {
      platform::SeedRandom(seed);
      StartExample(form, way.Code);
      Pupil pupil(form);
      pupil.BeforeDrag = [&](BoardPoint&, BoardPoint&) { lines += isLine(true); };
      pupil.BeforeClick = [&](BoardPoint&) { lines += isLine(false); };
      pupil.WorkExample(way.AxisAtOnce);
      ASSERT_TRUE(form.ConstructionFinished);
    }
    for (int line = 0; line < lines; ++line) {
      SCOPED_TRACE("line " + std::to_string(line + 1));
      platform::SeedRandom(seed);
      StartExample(form, way.Code);
      Pupil pupil(form);
      int seen = 0;
      int pointsBefore = -1;
      // Draws each wrong line through a named point, charged at once, and takes it back; the
      // last one the pupil leaves and carries on from.
      auto tryEveryPoint = [&](BoardPoint& from, BoardPoint& to, bool axis) {
        const std::string tool = form.CurrentTool;
        const int button = pupil.LastButton;
        int chosen = pupil.LastRow;
        auto choose = [&](int row) {
          form.HideList();
          form.ToolButtonDown(button, At(5, 5));
          form.HideList();
          if (row != 0) form.ListRowChosen(row);
          chosen = row;
        };
        // What the right line passes through: the intended target; for the first tangent of
        // codes 01 and 02 either touching point; for the axis the midpoint of AB. A line from A
        // is tried with every row of its list: it must reach the point the row names, and a
        // tangent not the point of the tangent drawn before it.
        std::vector<BoardPoint> right = {to};
        if ((way.Code == 1 || way.Code == 2) && form.StepNumber == 4) {
          right = {Pupil::PointNamed("A1"), Pupil::PointNamed("A2")};
        }
        const kernel::ConstructionObject& r = kernel::ObjectTable(kernel::CurrentObject);
        if (axis) right = {{(r.X1 + r.X2) / 2, (r.Y1 + r.Y2) / 2}};
        double dx = r.X2 - r.X1, dy = r.Y2 - r.Y1;
        if (tool == kind::Perpendicular) std::swap(dx, dy), dx = -dx;
        auto isRight = [&](BoardPoint p, int row) {
          if (tool == kind::Line) {
            const std::string caption = form.ComboLabel[row].Caption();
            const BoardPoint t = Pupil::PointNamed(caption.substr(std::string("přímka A").size()));
            return p == t && !OnTheTangentT1(t);
          }
          for (BoardPoint t : right) {
            if (DistanceFromLine(p, t, dx, dy) < 16) return true;
          }
          return false;
        };
        struct Drawing {
          int Row;
          BoardPoint From, To;
        };
        std::vector<Drawing> drawings;
        const int rows = tool == kind::Line ? form.Combo.Height / 20 : 0;
        for (BoardPoint p : NamedPointsOn(form)) {
          if (!axis && p == from) continue;
          if (axis) {
            if (!isRight(p, chosen)) drawings.push_back({chosen, p, p});
          } else if (tool == kind::Line) {
            for (int row = 1; row <= rows; ++row) {
              if (isRight(p, row)) continue;
              drawings.push_back({row, from, p});
              drawings.push_back({row, p, from});
            }
          } else if (!isRight(p, chosen)) {
            drawings.push_back({chosen, {p.X + 20, p.Y + 20}, p});
            drawings.push_back({chosen, {p.X - 20, p.Y - 20}, p});
          }
        }
        for (std::size_t d = 0; d < drawings.size(); ++d) {
          SCOPED_TRACE("row " + std::to_string(drawings[d].Row) + " through (" +
                       std::to_string(drawings[d].To.X) + ", " + std::to_string(drawings[d].To.Y) +
                       ")");
          if (drawings[d].Row != chosen) choose(drawings[d].Row);
          const int points = shell::PenaltyPoints;
          if (d + 1 == drawings.size()) {
            from = drawings[d].From;
            to = drawings[d].To;
            pointsBefore = points;
            return;
          }
          form.BoardMouseDown(At(drawings[d].From));
          form.BoardMouseMove(At(drawings[d].To));
          form.BoardMouseUp(At(drawings[d].To));
          EXPECT_GE(shell::PenaltyPoints - points, 1) << test_support::LoggedErrors();
          form.ToolButtonDown(5, {});
          choose(chosen);
        }
      };
      pupil.BeforeDrag = [&](BoardPoint& from, BoardPoint& to) {
        if (isLine(true) && seen++ == line) tryEveryPoint(from, to, false);
      };
      pupil.BeforeClick = [&](BoardPoint& at) {
        if (isLine(false) && seen++ == line) tryEveryPoint(at, at, true);
      };
      pupil.WorkExample(way.AxisAtOnce);
      if (pointsBefore >= 0 && form.ConstructionFinished) {
        EXPECT_GE(shell::PenaltyPoints - pointsBefore, 1) << test_support::LoggedErrors();
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllWays, Adversary, ::testing::ValuesIn(AllWays()));

}  // namespace
}  // namespace circles_test
