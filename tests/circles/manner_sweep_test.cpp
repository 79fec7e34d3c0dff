// Every construction worked each way a pupil may choose (pupil.h's Manner), on many random
// examples: the pairs in the other order, the lines from their other end, perpendiculars and
// parallels released without a move, the other of two lines that serve, circles dragged to the
// left, pans between the steps, and always the board panned where a point lies off it. Each
// example finishes with no penalty point and its figure solves the task. RYSENKA_SWEEP_DRAWS sets
// how many examples a way takes.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "platform/random.h"
#include "shell/state.h"
#include "tests/circles/circle_fixture.h"
#include "tests/circles/pupil.h"
#include "tests/circles/solution.h"
#include "tests/circles/ways.h"
#include "tests/support/error_log.h"
#include "tests/support/sweep.h"

namespace circles_test {
namespace {

struct Road {
  Way Of;
  Manner By;
};

void PrintTo(const Road& road, std::ostream* os) {
  PrintTo(road.Of, os);
  *os << ", ";
  PrintTo(road.By, os);
}

std::vector<Road> Roads() {
  std::vector<Manner> manners;
  auto add = [&](auto set) {
    Manner m;
    m.PanOntoTheBoard = true;
    set(m);
    manners.push_back(m);
  };
  add([](Manner&) {});
  add([](Manner& m) { m.OtherOrder = true; });
  add([](Manner& m) { m.FromTheTarget = true; });
  add([](Manner& m) { m.WithoutAMove = true; });
  add([](Manner& m) { m.OtherLine = true; });
  add([](Manner& m) { m.CirclesToTheLeft = true; });
  add([](Manner& m) { m.PanBetweenSteps = true; });
  add([](Manner& m) { m = {true, true, true, true, true, true, true}; });
  std::vector<Road> roads;
  for (const Way& way : AllWays()) {
    for (const Manner& manner : manners) {
      // Only codes 02 and 07 have a second line that serves.
      const bool onlyOtherLine = manner.OtherLine && !manner.OtherOrder;
      if (onlyOtherLine && way.Code != 2 && way.Code != 7) continue;
      roads.push_back({way, manner});
    }
  }
  return roads;
}

class WaySweep : public CircleTest, public ::testing::WithParamInterface<Road> {};

TEST_P(WaySweep, FinishesWithoutPenaltyAndSolvesTheTask) {
  const Road road = GetParam();
  circles::TecnyForm& form = OpenScreen(12);
  const int draws = test_support::SweepDraws(2);
  int faultless = 0;
  std::vector<std::string> failures;
  for (int draw = 0; draw < draws; ++draw) {
    const std::uint32_t seed = 5000u + static_cast<std::uint32_t>(draw);
    platform::SeedRandom(seed);
    StartExample(form, road.Of.Code);
    Pupil pupil(form);
    pupil.Way = road.By;
    pupil.PanDraw = seed;
    pupil.WorkExample(road.Of.AxisAtOnce);
    const std::string unsolved = form.ConstructionFinished ? WhatIsUnsolved(form) : "unfinished";
    const bool clean = unsolved.empty() && shell::PenaltyPoints == 0;
    faultless += clean;
    if (!clean && failures.size() < 5) {
      failures.push_back("seed " + std::to_string(seed) + ", step " +
                         std::to_string(int(form.StepNumber)) + ": " + unsolved + " " +
                         test_support::LoggedErrors());
    }
  }
  std::cout << ::testing::PrintToString(road) << ": " << draws << " draws, " << faultless
            << " without penalty and solved\n";
  EXPECT_EQ(faultless, draws) << ::testing::PrintToString(failures);
}

INSTANTIATE_TEST_SUITE_P(EveryWay, WaySweep, ::testing::ValuesIn(Roads()));

}  // namespace
}  // namespace circles_test
