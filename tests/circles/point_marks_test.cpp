// The mark of a point picked on the board lies along the line the point was found on: an
// intersection along the line the pupil drew, a midpoint along its segment; a point placed away
// from where it belongs has a mark of no direction.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "kernel/construction_tables.h"
#include "platform/random.h"
#include "tests/circles/circle_fixture.h"
#include "tests/circles/pupil.h"
#include "tests/circles/ways.h"

namespace circles_test {
namespace {

struct Marks {
  Way Of;
  std::map<std::string, std::string> Along;  // each picked point and the line its mark lies along
};

void PrintTo(const Marks& m, std::ostream* os) {
  PrintTo(m.Of, os);
}

class PointMarks : public CircleTest, public ::testing::WithParamInterface<Marks> {};

TEST_P(PointMarks, LieAlongTheLineOfThePoint) {
  circles::TecnyForm& form = OpenScreen(12);
  platform::SeedRandom(3);
  StartExample(form, GetParam().Of.Code);
  Pupil pupil(form);
  pupil.MarkGivens();
  const int givens = kernel::ObjectCount;
  pupil.WorkExample(GetParam().Of.AxisAtOnce);
  std::map<std::string, std::string> along;
  for (int i = givens + 1; i <= kernel::ObjectCount; ++i) {
    const kernel::ConstructionObject& o = kernel::ObjectTable(i);
    if (o.Kind == kernel::ObjectKind::Point) along[o.Name1] = o.Text;
  }
  EXPECT_EQ(along, GetParam().Along);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWay, PointMarks,
    ::testing::Values(
        Marks{{1}, {{"A1", "b"}, {"A2", "b"}}}, Marks{{2}, {{"A1", "b"}, {"A2", "b"}}},
        Marks{{3}, {{"B", "SA"}, {"T1", "b"}, {"T2", "b"}}}, Marks{{4}, {{"B", "b"}, {"C", "b"}}},
        Marks{{5}, {{"C", "AB"}, {"D", "a"}}}, Marks{{5, true}, {{"C", "AB"}, {"D", "a"}}},
        Marks{{6}, {{"C", "AB"}, {"D", "b"}}}, Marks{{7}, {{"B", "a"}, {"C", "c"}}},
        Marks{{8}, {{"B", "b"}}}, Marks{{9}, {{"B1", ""}, {"B2", ""}, {"S1", ""}, {"S2", ""}}}));

// A point picked away from where it belongs is placed where it was clicked, its mark of no
// direction.
TEST_F(CircleTest, AMisplacedPointHasAMarkOfNoDirection) {
  circles::TecnyForm& form = OpenScreen(12);
  platform::SeedRandom(3);
  StartExample(form, 4);
  Pupil pupil(form);
  pupil.MarkGivens();
  pupil.Choose(2, 1);
  pupil.DragTo(Pupil::PointNamed("A"));
  pupil.Choose(1);
  pupil.Click({form.IntersectionPoints[0].X + 9, form.IntersectionPoints[0].Y});
  pupil.Choose(2);
  pupil.Click({form.PickedPoints[0].X + 6, form.PickedPoints[0].Y});
  for (const char* name : {"B", "C"}) {
    int i = kernel::ObjectCount;
    while (i > 0 && kernel::ObjectTable(i).Name1 != name) --i;
    ASSERT_GT(i, 0) << name;
    EXPECT_EQ(kernel::ObjectTable(i).Text, "") << name;
  }
}

}  // namespace
}  // namespace circles_test
