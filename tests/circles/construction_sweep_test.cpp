// Many random examples of every task code, each worked exactly by the test pupil: every one must
// finish without a penalty point. RYSENKA_SWEEP_DRAWS makes the sweep long.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "platform/random.h"
#include "shell/penalty.h"
#include "shell/state.h"
#include "tests/circles/circle_fixture.h"
#include "tests/circles/pupil.h"
#include "tests/support/error_log.h"
#include "tests/support/sweep.h"

namespace circles_test {
namespace {

// A code together with whether the pupil draws the axis of AB at once, which is passed on to
// WorkExample.
struct Way {
  int Code;
  bool AxisAtOnce;
};

void PrintTo(const Way& w, std::ostream* os) {
  *os << "code " << w.Code << (w.AxisAtOnce ? ", axis at once" : "");
}

class ConstructionSweep : public CircleTest, public ::testing::WithParamInterface<Way> {};

TEST_P(ConstructionSweep, EveryDrawFinishesWithoutPenalty) {
  const Way way = GetParam();
  circles::TecnyForm& form = OpenScreen(12);
  const int draws = test_support::SweepDraws(10);
  int finished = 0, faultless = 0;
  std::vector<std::string> faults;  // the first few, to rerun by their seed
  for (int draw = 1; draw <= draws; ++draw) {
    // Each draw gets its own seed, for example 3 * 7919 = 23757 for draw 3. The seed goes into
    // each fault message so that draw can be rerun alone.
    const std::uint32_t seed = static_cast<std::uint32_t>(draw) * 7919u;
    platform::SeedRandom(seed);
    StartExample(form, way.Code);
    Pupil(form).WorkExample(way.AxisAtOnce);
    finished += form.ConstructionFinished;
    // A draw counts only if the construction finished and the penalty points are still 0.
    const bool clean = form.ConstructionFinished && shell::PenaltyPoints == 0;
    faultless += clean;
    if (!clean && faults.size() < 5) {
      faults.push_back("seed " + std::to_string(seed) + ", step " +
                       std::to_string(int(form.StepNumber)) + ":\n" + test_support::LoggedErrors());
    }
    // The series score is reset after each draw is judged, before the next example starts.
    shell::ResetSeriesScore();
  }
  std::cout << "code " << way.Code << (way.AxisAtOnce ? " (axis at once)" : "") << ": " << draws
            << " draws, " << finished << " finished, " << faultless << " penalty-free\n";
  // Gtest evaluates the streamed lambda only when the expectation fails, so the collected faults
  // are joined only then.
  EXPECT_EQ(faultless, draws) << [&] {
    std::string all;
    for (const std::string& f : faults) all += f + "\n";
    return all;
  }();
}

// Codes 5 and 6 are run both with and without the axis at once; the other codes only without it.
INSTANTIATE_TEST_SUITE_P(AllCodes, ConstructionSweep,
                         ::testing::Values(Way{1, false}, Way{2, false}, Way{3, false},
                                           Way{4, false}, Way{5, false}, Way{5, true},
                                           Way{6, false}, Way{6, true}, Way{7, false},
                                           Way{8, false}, Way{9, false}));

}  // namespace
}  // namespace circles_test
