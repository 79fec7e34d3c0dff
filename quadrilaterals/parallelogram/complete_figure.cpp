// Completing the parallelogram after its last image point: the sides the starting triangle
// lacks, the whole outline drawn wide, and the last vertex's name.
#include <cmath>

#include "kernel/construction_tables.h"
#include "kernel/label_spot.h"
#include "quadrilaterals/common/registration.h"
#include "quadrilaterals/parallelogram/rovno_form.h"

namespace parallelogram {
namespace {

using kernel::BoardPoint;

// A side from its first vertex to its second, by their letters.
struct Side {
  char from, to;
};

// By the names of the first and the last image point: the sides of the starting triangle that
// are drawn again, and the sides that are missing, in the order they are registered.
struct Completion {
  const char* firstName;
  const char* lastName;
  std::vector<Side> drawnAgain;
  std::vector<Side> missing;
};

const std::vector<Completion>& Completions() {
  static const std::vector<Completion> table = {
      {"", "D", {{'A', 'B'}, {'B', 'C'}}, {{'C', 'D'}, {'A', 'D'}}},
      {"", "C", {{'D', 'A'}, {'A', 'B'}}, {{'B', 'C'}, {'D', 'C'}}},
      {"", "A", {{'B', 'C'}, {'C', 'D'}}, {{'D', 'A'}, {'B', 'A'}}},
      {"", "B", {{'C', 'D'}, {'D', 'A'}}, {{'A', 'B'}, {'C', 'B'}}},
      {"C", "D", {{'A', 'B'}}, {{'B', 'C'}, {'C', 'D'}, {'A', 'D'}}},
      {"D", "C", {{'A', 'B'}}, {{'B', 'C'}, {'A', 'D'}, {'D', 'C'}}},
      {"D", "A", {{'B', 'C'}}, {{'C', 'D'}, {'D', 'A'}, {'B', 'A'}}},
      {"A", "D", {{'B', 'C'}}, {{'C', 'D'}, {'B', 'A'}, {'D', 'A'}}},
      {"A", "B", {{'C', 'D'}}, {{'D', 'A'}, {'A', 'B'}, {'C', 'B'}}},
      {"B", "A", {{'C', 'D'}}, {{'D', 'A'}, {'C', 'B'}, {'B', 'A'}}},
      {"B", "C", {{'D', 'A'}}, {{'A', 'B'}, {'B', 'C'}, {'D', 'C'}}},
      {"C", "B", {{'D', 'A'}}, {{'A', 'B'}, {'D', 'C'}, {'C', 'B'}}},
  };
  return table;
}

// The first end point of the construction named A, B, C and D; (0, 0) where none is.
std::array<BoardPoint, 4> FindVertices() {
  std::array<BoardPoint, 4> vertices{};
  std::array<bool, 4> found{};
  auto take = [&](const std::string& name, BoardPoint p) {
    if (name.size() != 1 || name[0] < 'A' || name[0] > 'D') return;
    const auto k = static_cast<std::size_t>(name[0] - 'A');
    if (found[k]) return;
    vertices[k] = p;
    found[k] = true;
  };
  for (int i = 1; i <= kernel::ObjectCount; ++i) {
    const kernel::ConstructionObject& o = kernel::ObjectTable(i);
    take(o.Name1, {o.X1, o.Y1});
    take(o.Name2, {o.X2, o.Y2});
  }
  return vertices;
}

}  // namespace

void RovnoForm::CompleteFigure() {
  const std::array<BoardPoint, 4> v = FindVertices();
  auto at = [&v](char vertex) { return v[static_cast<std::size_t>(vertex - 'A')]; };
  platform::Surface& board = Pic.Image();
  board.Style = platform::DrawStyle::Solid;
  board.DrawWidth = 2;
  board.ForeColor = platform::kBlack;

  for (const Completion& c : Completions()) {
    if (Dialogue().FirstImageName != c.firstName || Dialogue().LastImageName != c.lastName)
      continue;
    for (const Side& s : c.drawnAgain)
      board.Line(at(s.from).X, at(s.from).Y, at(s.to).X, at(s.to).Y);
    for (const Side& s : c.missing) {
      const BoardPoint from = at(s.from);
      const BoardPoint to = at(s.to);
      if (Dialogue().SidesRegistered) {
        board.Line(from.X, from.Y, to.X, to.Y);
        continue;
      }
      NewObjectEntry(std::string(1, s.from), std::string(1, s.to));
      const auto units = static_cast<float>(std::hypot(to.X - from.X, to.Y - from.Y) / 8);
      quadrilaterals::RegisterSegment(board, kernel::ObjectKind::Segment, kernel::ObjectCount,
                                      from.X, from.Y, to.X, to.Y, units, "", "");
    }
    Dialogue().SidesRegistered = true;
  }

  BoardPoint spot{0, 0};
  if (!Dialogue().LastImageName.empty() && Dialogue().LastImageName[0] >= 'A' &&
      Dialogue().LastImageName[0] <= 'D') {
    const BoardPoint w = at(Dialogue().LastImageName[0]);
    spot = {w.X + 10, w.Y - 10};
  }
  kernel::FindLabelSpot(board, spot, 12, 10);
  board.CurrentX = spot.X;
  board.CurrentY = spot.Y;
  board.Print(Dialogue().LastImageName);
  ConstructionFinished = true;
  Pic.Enabled = false;
}

}  // namespace parallelogram
