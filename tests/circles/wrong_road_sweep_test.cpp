// The wrong roads: the intended construction worked with one of its choices or gestures changed
// (every tool button and list row a step offers in place of the intended one; every click and the
// end of every drag moved onto each named point of the board), the rest as intended. Where such
// a road finishes its figure without a penalty point, the figure solves the task: a wrong figure
// never finishes free. Quick, one example a way tries the choices; with RYSENKA_SWEEP_DRAWS set a
// tenth of it tries both (the lines through every named point are tried quickly by the
// adversary).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kernel/construction_tables.h"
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

using kernel::BoardPoint;

struct Stop {};

class WrongRoadSweep : public CircleTest, public ::testing::WithParamInterface<Way> {
 protected:
  // Works the example of the seed with `change` set on the pupil; true when it was carried to its
  // end (a change may stop it).
  bool Work(std::uint32_t seed, const std::function<void(Pupil&)>& change) {
    platform::SeedRandom(seed);
    StartExample(*form_, GetParam().Code);
    Pupil pupil(*form_);
    pupil.Way.PanOntoTheBoard = true;
    change(pupil);
    try {
      pupil.WorkExample(GetParam().AxisAtOnce);
    } catch (const Stop&) {
      return false;
    }
    return true;
  }

  // The distinct named points on the board.
  std::vector<BoardPoint> NamedPoints() const {
    std::vector<BoardPoint> points;
    for (int i = 1; i <= kernel::PointCount; ++i) {
      const kernel::PointRecord& r = kernel::PointTable(i);
      for (BoardPoint p : {BoardPoint{r.X1, r.Y1}, BoardPoint{r.X2, r.Y2}}) {
        const bool onBoard =
            p.X > 2 && p.Y > 2 && p.X < form_->Pic.Width - 3 && p.Y < form_->Pic.Height - 3;
        if (onBoard && std::ranges::find(points, p) == points.end()) points.push_back(p);
      }
    }
    return points;
  }

  // A road that finished free must solve the task.
  void Judge(const std::string& road) {
    ++roads_;
    if (!form_->ConstructionFinished || shell::PenaltyPoints != 0) return;
    const std::string unsolved = WhatIsUnsolved(*form_);
    if (!unsolved.empty() && faults_.size() < 8) faults_.push_back(road + ": " + unsolved);
  }

  circles::TecnyForm* form_ = nullptr;
  int roads_ = 0;
  std::vector<std::string> faults_;
};

TEST_P(WrongRoadSweep, NeverFinishesAWrongFigureFree) {
  form_ = &OpenScreen(12);
  const int sweep = test_support::SweepDraws(0);
  const int draws = std::max(1, sweep / 10);
  for (int draw = 0; draw < draws; ++draw) {
    const std::uint32_t seed = 7000u + static_cast<std::uint32_t>(draw);
    // The choices and gestures of the intended road.
    int choices = 0, gestures = 0;
    Work(seed, [&](Pupil& p) {
      p.ChangeChoice = [&](int&, int&) { ++choices; };
      p.BeforeClick = [&](BoardPoint&) { ++gestures; };
      p.BeforeDrag = [&](BoardPoint&, BoardPoint&) { ++gestures; };
    });
    for (int c = 0; c < choices; ++c) {
      // What the step offers there: each available button, each row of its list.
      std::vector<std::pair<int, int>> offers;
      std::pair<int, int> intended;
      Work(seed, [&](Pupil& p) {
        p.ChangeChoice = [&, &f = *form_, seen = 0](int& button, int& row) mutable {
          if (seen++ != c) return;
          intended = {button, row};
          // A press locks the tools: the buttons available as the step begins.
          std::vector<int> available;
          for (int b = 1; b <= 4; ++b) {
            if (f.cmd[b].Enabled && f.cmd[b].Visible()) available.push_back(b);
          }
          for (int b : available) {
            f.HideList();
            f.ToolButtonDown(b, At(5, 5));
            int rows = 0;
            while (f.Combo.Visible() && rows < 3 && f.ComboLabel[rows + 1].Visible() &&
                   20 * (rows + 1) <= f.Combo.Height) {
              ++rows;
            }
            if (rows == 0) offers.emplace_back(b, 0);
            for (int r = 1; r <= rows; ++r) offers.emplace_back(b, r);
          }
          throw Stop{};
        };
      });
      for (const auto& [b, r] : offers) {
        if (std::pair{b, r} == intended) continue;
        Work(seed, [&, b = b, r = r](Pupil& p) {
          p.ChangeChoice = [c, b, r, seen = 0](int& button, int& row) mutable {
            if (seen++ == c) button = b, row = r;
          };
        });
        Judge("seed " + std::to_string(seed) + ", choice " + std::to_string(c + 1) + " cmd(" +
              std::to_string(b) + ") row " + std::to_string(r) + " " +
              test_support::LoggedErrors());
      }
    }
    for (int g = 0; sweep > 0 && g < gestures; ++g) {
      std::vector<BoardPoint> points;
      // Clicks and drags are counted together: both hooks share the count.
      auto seen = std::make_shared<int>(0);
      Work(seed, [&](Pupil& p) {
        auto look = [&, seen] {
          if ((*seen)++ != g) return;
          points = NamedPoints();
          throw Stop{};
        };
        p.BeforeClick = [look](BoardPoint&) { look(); };
        p.BeforeDrag = [look](BoardPoint&, BoardPoint&) { look(); };
      });
      for (BoardPoint at : points) {
        auto moved = std::make_shared<int>(0);
        Work(seed, [&](Pupil& p) {
          p.BeforeClick = [g, at, moved](BoardPoint& to) {
            if ((*moved)++ == g) to = at;
          };
          p.BeforeDrag = [g, at, moved](BoardPoint& from, BoardPoint& to) {
            if ((*moved)++ != g) return;
            from = {from.X + at.X - to.X, from.Y + at.Y - to.Y};
            to = at;
          };
        });
        Judge("seed " + std::to_string(seed) + ", gesture " + std::to_string(g + 1) + " at (" +
              std::to_string(at.X) + "," + std::to_string(at.Y) + ") " +
              test_support::LoggedErrors());
      }
    }
  }
  std::cout << "wrong roads of " << ::testing::PrintToString(GetParam()) << ": " << roads_
            << " tried\n";
  EXPECT_TRUE(faults_.empty()) << ::testing::PrintToString(faults_);
}

INSTANTIATE_TEST_SUITE_P(AllWays, WrongRoadSweep, ::testing::ValuesIn(AllWays()));

}  // namespace
}  // namespace circles_test
