// Many random examples of every task line worked exactly by the test pupil: each one finishes a
// parallelogram without a penalty point. RYSENKA_SWEEP_DRAWS makes the sweep long.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "kernel/construction_tables.h"
#include "platform/random.h"
#include "shell/state.h"
#include "tests/quadrilaterals/parallelogram_pupil.h"
#include "tests/support/sweep.h"

namespace parallelogram_test {
namespace {

constexpr double kPi = 3.14159265358979;

// The size of an element of the finished figure ABCD, by its name in the task file: a side or a
// diagonal in units of 8 pixels, an angle in degrees.
std::optional<double> Measure(const std::string& element,
                              const std::array<kernel::BoardPoint, 4>& v) {
  const auto at = [&v](char vertex) { return v[static_cast<std::size_t>(vertex - 'A')]; };
  const auto length = [&](char p, char q) {
    return std::hypot(at(q).X - at(p).X, at(q).Y - at(p).Y) / 8;
  };
  // The angle at o between the rays to p and q; o may be the centre 'S'.
  const auto angle = [&](kernel::BoardPoint o, kernel::BoardPoint p, kernel::BoardPoint q) {
    const double a1 = std::atan2(p.Y - o.Y, p.X - o.X);
    const double a2 = std::atan2(q.Y - o.Y, q.X - o.X);
    double d = std::abs(a1 - a2) * 180 / kPi;
    return d > 180 ? 360 - d : d;
  };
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

// The finished figure has the given values, as the task file names its elements. The angle
// between the diagonals is left out: that figure is built over a side rounded to whole units.
void ExpectTheGivenFigure(const parallelogram::RovnoForm& form) {
  const kernel::TaskRecord& t = form.CurrentTaskRecord;
  const std::string names[] = {t.Item3, t.Item4, t.Item5};
  const auto v = ConstructedVertices();
  for (std::size_t k = 0; k < 3; ++k) {
    if (names[k] == "epsi" || names[k] == "omeg") continue;
    const auto size = Measure(names[k], v);
    ASSERT_TRUE(size.has_value()) << names[k];
    const bool isAngle = names[k].size() > 1;
    EXPECT_NEAR(*size, form.GivenValue[k], isAngle ? 1.5 : 0.3)
        << "task " << t.TaskCode << ": " << names[k];
  }
}

TEST_F(ParallelogramTest, SweepOfEveryCodeFinishesWithoutPenalty) {
  platform::SeedRandom(31);
  parallelogram::RovnoForm& form = OpenRovno();
  ASSERT_EQ(form.TaskCount, 60);
  const int draws = test_support::SweepDraws(8);
  for (std::int16_t line = 1; line <= form.TaskCount; ++line) {
    const std::string code = kernel::TaskTable(line).TaskCode;
    int finished = 0;
    int faultless = 0;
    for (int draw = 0; draw < draws; ++draw) {
      form.PicTop_Click(2);
      form.StartExample(line);
      Pupil pupil(form, *driver_, Hands::Handlers);
      pupil.WorkExample();
      if (form.ConstructionFinished) {
        ++finished;
        ExpectTheGivenFigure(form);
      }
      if (form.ConstructionFinished && shell::PenaltyPoints == 0) {
        ++faultless;
      } else {
        ADD_FAILURE() << "task " << code << " with " << form.GivenValue[0] << ", "
                      << form.GivenValue[1] << ", " << form.GivenValue[2];
      }
    }
    if (std::getenv("RYSENKA_SWEEP_DRAWS") != nullptr) {
      std::printf("task %s: %d draws, %d finished, %d penalty-free\n", code.c_str(), draws,
                  finished, faultless);
    }
  }
}

}  // namespace
}  // namespace parallelogram_test
