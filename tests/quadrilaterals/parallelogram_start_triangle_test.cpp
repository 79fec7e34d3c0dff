// The starting triangle built from typed values, right or wrong.
#include <gtest/gtest.h>

#include <cmath>

#include "kernel/construction_tables.h"
#include "tests/quadrilaterals/parallelogram_pupil.h"

namespace parallelogram_test {
namespace {

using kernel::BoardPoint;
using kernel::ObjectTable;

class StartTriangle : public ParallelogramTest {
 protected:
  // Sets the chosen theorem, triangle and three typed values, then builds with the triangle's
  // third letter ("C" for "ABC", "S" for "ABS"), so the triangle name needs at least three
  // characters.
  parallelogram::RovnoForm& Build(const char* theorem, const char* triangle, const char* v1,
                                  const char* v2, const char* v3) {
    parallelogram::RovnoForm& form = OpenRovno();
    form.ChosenTheorem = theorem;
    form.CurrentChoice = triangle;
    form.txtVstup->SetText(v1);
    form.txtVstup2->SetText(v2);
    form.txtVstup3->SetText(v3);
    form.BuildStartTriangle(std::string(1, triangle[2]));
    return form;
  }
};

// Allows one pixel either way on each axis, since computed vertices are rounded to whole pixels.
void ExpectNear(BoardPoint p, BoardPoint expected) {
  EXPECT_LE(std::abs(p.X - expected.X), 1) << p.X << ", " << p.Y;
  EXPECT_LE(std::abs(p.Y - expected.Y), 1) << p.X << ", " << p.Y;
}

// Ten units are drawn as 80 pixels from A (150, 210) to B (230, 210); the equilateral height 80 *
// sqrt(3) / 2 = 69.3 puts C at (190, 141), the meeting point above AB.
TEST_F(StartTriangle, SssTakesTheUpperMeetingPoint) {
  parallelogram::RovnoForm& form = Build("sss", "ABC", "10", "10", "10");
  EXPECT_FALSE(form.Dialogue().StartTriangleFailed);
  ASSERT_EQ(kernel::ObjectCount, 3);
  ASSERT_EQ(kernel::PointCount, 3);
  const auto& ab = ObjectTable(1);
  EXPECT_EQ(ab.Name1 + ab.Name2, "AB");
  EXPECT_EQ((BoardPoint{ab.X1, ab.Y1}), (BoardPoint{150, 210}));
  EXPECT_EQ((BoardPoint{ab.X2, ab.Y2}), (BoardPoint{230, 210}));
  EXPECT_EQ(ObjectTable(2).Name1 + ObjectTable(2).Name2, "BC");
  EXPECT_EQ(ObjectTable(3).Name1 + ObjectTable(3).Name2, "AC");
  ExpectNear({ObjectTable(2).X2, ObjectTable(2).Y2}, {190, 141});
  EXPECT_FLOAT_EQ(ab.Value, 10.0f);
}

// A right angle at B with BC 12 units (96 pixels) puts C straight above B at y 210 - 96 = 114.
TEST_F(StartTriangle, SusOnAVertexTriangleFollowsTheRay) {
  Build("sus", "ABC", "10", "12", "90");
  ASSERT_EQ(kernel::ObjectCount, 3);
  ExpectNear({ObjectTable(2).X2, ObjectTable(2).Y2}, {230, 114});
}

// With legs 6 and 8 at a right angle, AB = sqrt(36 + 64) = 10 units; S 48 and 64 pixels from A and
// B lands at (178.8, 171.6).
TEST_F(StartTriangle, SusOnACentreTriangleUsesTheLawOfCosines) {
  Build("sus", "ABS", "6", "8", "90");
  ASSERT_EQ(kernel::ObjectCount, 3);
  EXPECT_EQ(ObjectTable(1).X2, 230);  // 10 units
  EXPECT_EQ(ObjectTable(2).Name2, "S");
  ExpectNear({ObjectTable(2).X2, ObjectTable(2).Y2}, {179, 172});
  // sqrt(36 + 49 - 84 cos 50°) = 5.57 is rounded to 6 units before drawing, 150 + 48 = 198.
  Build("sus", "ABS", "6", "7", "50");
  EXPECT_EQ(ObjectTable(1).X2, 198);  // 5.57 units drawn as 6
}

TEST_F(StartTriangle, ValuesWithoutATriangleLeaveTheFirstSideAndANotice) {
  struct Case {
    const char *v1, *v2, *v3;
  };
  for (const Case& c : {Case{"2", "2", "10"}, Case{"0", "10", "10"}, Case{"10", "10", "200"},
                        Case{"10", "10", "-1"}}) {
    parallelogram::RovnoForm& form = Build("sss", "ABC", c.v1, c.v2, c.v3);
    EXPECT_TRUE(form.Dialogue().StartTriangleFailed) << c.v1 << " " << c.v2 << " " << c.v3;
    EXPECT_EQ(form.StepNumber, 2.0f);
    EXPECT_EQ(kernel::ObjectCount, 3);
    EXPECT_EQ(ObjectTable(2).Kind, "kruznice");
    bool printed = false;
    const platform::Surface& board = form.Pic.Image();
    // Any non-white pixel in the twelve rows below mid-board counts as the printed notice.
    for (int x = 15; x < 200 && !printed; ++x) {
      for (int y = board.Height() / 2; y < board.Height() / 2 + 12; ++y) {
        printed = printed || board.Point(x, y) != platform::kWhite;
      }
    }
    EXPECT_TRUE(printed);
    // Unloads the form so the next case opens it anew.
    form.Unload();
    driver_->Advance(10);
  }
}

TEST_F(StartTriangle, ANegativeFirstValueBuildsLeftOfTheFirstVertex) {
  parallelogram::RovnoForm& form = Build("sss", "ABC", "-10", "10", "10");
  EXPECT_FALSE(form.Dialogue().StartTriangleFailed);
  // The negative side runs 80 pixels left of A, to 150 - 80 = 70.
  EXPECT_EQ(ObjectTable(1).X2, 70);
}

}  // namespace
}  // namespace parallelogram_test
