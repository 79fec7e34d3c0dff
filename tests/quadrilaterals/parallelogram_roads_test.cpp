// Every task line of the parallelogram worked exactly along every road a pupil may choose
// finishes without a penalty point and with the given figure: image points clicked anywhere on
// their spot, the board panned before each step, an image point brought back onto the board
// after a pan took it off. RYSENKA_SWEEP_DRAWS sets the examples per line and road.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "kernel/construction_tables.h"
#include "platform/random.h"
#include "quadrilaterals/parallelogram/task_catalogue.h"
#include "shell/state.h"
#include "tests/quadrilaterals/parallelogram_pupil.h"
#include "tests/support/error_log.h"
#include "tests/support/sweep.h"

namespace parallelogram_test {
namespace {

struct Road {
  const char* Name;
  bool AnywhereOnTheSpot = false;  // image points clicked up to 4 pixels off their place
  bool PanBetween = false;         // the board panned before each step
  bool ImageOffBoard = false;      // panned so that the image point lies off the board
};

const Road kRoads[] = {
    {"as the task lists it"},
    {"image points clicked anywhere on their spot", true},
    {"pan before each step", false, true},
    {"image point panned off the board and back", false, false, true},
    {"all of these at once", true, true, true},
};

// Arrow 1 moves the construction right, 2 left, 3 down, 4 up, 20 pixels a click.
void PanAtRandom(parallelogram::RovnoForm& form, std::mt19937& random) {
  const int clicks = std::uniform_int_distribution<int>(1, 8)(random);
  for (int i = 0; i < clicks; ++i)
    form.picSipka.On.Click(std::uniform_int_distribution<int>(1, 4)(random));
}

// Pans until the image point now sought lies off the board, as far as the arrows go.
void PanImageOff(parallelogram::RovnoForm& form, const Pupil& pupil) {
  const int arrow = pupil.SoughtImagePoint().X < form.Pic.Width / 2 ? 2 : 1;
  for (int i = 0;
       i < 12 && pupil.SoughtImagePoint().X >= 0 && pupil.SoughtImagePoint().X < form.Pic.Width;
       ++i) {
    form.picSipka.On.Click(arrow);
  }
}

TEST_F(ParallelogramTest, EveryRoadFinishesFreeWithTheGivenFigure) {
  parallelogram::RovnoForm& form = OpenRovno();
  const int draws = test_support::SweepDraws(1);
  for (std::int16_t line = 1; line <= form.TaskCount; ++line) {
    const std::string code = kernel::TaskTable(line).TaskCode;
    for (const Road& road : kRoads) {
      platform::SeedRandom(static_cast<std::uint32_t>(line));
      std::mt19937 random(static_cast<std::uint32_t>(line));
      int free = 0;
      for (int draw = 0; draw < draws; ++draw) {
        form.PicTop_Click(2);
        form.StartExample(line);
        Pupil pupil(form, *driver_, Hands::Handlers);
        const auto pan = [&] {
          if (road.PanBetween) PanAtRandom(form, random);
        };
        pupil.MarkGivens();
        pan();
        pupil.BuildTriangle();
        pan();
        pupil.ChooseCentre();
        const bool centreTriangle =
            parallelogram::GroupOf(code) == parallelogram::TaskGroup::Centre;
        for (int image = 0; image < (centreTriangle ? 2 : 1); ++image) {
          pan();
          pupil.Choose(1, pupil.ImageRow());
          if (road.ImageOffBoard) PanImageOff(form, pupil);
          std::uniform_int_distribution<int> off(road.AnywhereOnTheSpot ? -4 : 0,
                                                 road.AnywhereOnTheSpot ? 4 : 0);
          pupil.ClickImage(off(random), off(random));
        }
        form.EvaluateExample();
        if (form.ConstructionFinished && shell::PenaltyPoints == 0) {
          ++free;
          ExpectTheGivenFigure(form);
        } else {
          ADD_FAILURE() << "task " << code << ", " << road.Name << ": finished "
                        << form.ConstructionFinished << "\n"
                        << test_support::LoggedErrors();
        }
      }
      std::printf("task %s, %s: %d draws, %d finished free\n", code.c_str(), road.Name, draws,
                  free);
    }
  }
}

}  // namespace
}  // namespace parallelogram_test
