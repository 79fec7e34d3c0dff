// A step back from every step of every code leaves the screen as it stood before that step: the
// board, the registered objects, the step number, the done flags, the offered tools, the prompt
// and the descriptions.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "kernel/construction_tables.h"
#include "platform/random.h"
#include "shell/state.h"
#include "tests/circles/circle_fixture.h"
#include "tests/circles/pupil.h"
#include "tests/support/error_log.h"

namespace circles_test {
namespace {

struct Screen {
  std::vector<platform::Color> Board;
  std::string Objects;  // kind, names and points of every registered object
  int Points = 0;
  float Step = 0;
  std::array<bool, 8> Done{};
  std::string Tool;   // the armed or offered tool, and whether the board takes it
  std::string Tools;  // face, look, enabled and shown of cmd(1) to cmd(5)
  std::string Prompt;
  std::string Descriptions;  // lblText3 and lblText4 as they are seen: the caption if shown
  bool Finished = false;
  bool BoardEnabled = false;

  // The construction itself, without the controls.
  bool SameConstruction(const Screen& o) const {
    return Objects == o.Objects && Points == o.Points && Step == o.Step && Done == o.Done;
  }
};

Screen Capture(circles::TecnyForm& form) {
  Screen s;
  s.Board = form.Pic.Image().Pixels();
  std::ostringstream objects;
  for (int i = 1; i <= kernel::ObjectCount; ++i) {
    const kernel::ConstructionObject& o = kernel::ObjectTable(i);
    objects << i << ' ' << o.Kind << ' ' << o.Name1 << ' ' << o.Name2 << ' ' << o.X1 << ',' << o.Y1
            << ' ' << o.X2 << ',' << o.Y2 << '\n';
  }
  s.Objects = objects.str();
  s.Points = kernel::PointCount;
  s.Step = form.StepNumber;
  for (std::size_t j = 0; j < 8; ++j) s.Done[j] = kernel::TaskTable(form.CurrentTask).Steps[j].Done;
  s.Tool = form.CurrentTool + (form.BoardArmed ? " armed" : "");
  s.Tools = ToolLooks(form);
  s.Prompt = form.lblText1.Caption();
  for (const platform::Label* row : {&form.lblText3, &form.lblText4}) {
    s.Descriptions += (row->Visible() ? row->Caption() : std::string()) + "|";
  }
  s.Finished = form.ConstructionFinished;
  s.BoardEnabled = form.Pic.Enabled;
  return s;
}

void ExpectSame(const Screen& before, const Screen& after) {
  EXPECT_EQ(after.Objects, before.Objects);
  EXPECT_EQ(after.Points, before.Points);
  EXPECT_EQ(after.Step, before.Step);
  EXPECT_EQ(after.Done, before.Done);
  EXPECT_EQ(after.Tool, before.Tool);
  EXPECT_EQ(after.Tools, before.Tools);
  EXPECT_EQ(after.Prompt, before.Prompt);
  EXPECT_EQ(after.Descriptions, before.Descriptions);
  EXPECT_EQ(after.Finished, before.Finished);
  EXPECT_EQ(after.BoardEnabled, before.BoardEnabled);
  std::size_t differing = 0;
  for (std::size_t i = 0; i < before.Board.size() && i < after.Board.size(); ++i) {
    differing += before.Board[i] != after.Board[i];
  }
  EXPECT_EQ(after.Board.size(), before.Board.size());
  EXPECT_EQ(differing, 0u) << "pixels of the board differ";
}

struct Way {
  int Code;
  bool AxisAtOnce;
  // The steps after whose step back the step back is not offered again: the pupil takes back
  // only that one step before carrying on.
  std::vector<std::size_t> Withheld = {};
};

// The tools as they stood, with the step back taken away.
std::string WithoutStepBack(std::string tools) {
  const std::string offered = "cmd(5) what12_1 enabled";
  if (const std::size_t at = tools.find(offered); at != std::string::npos) {
    tools.replace(at, offered.size(), "cmd(5) what12_0 disabled");
  }
  return tools;
}

void PrintTo(const Way& w, std::ostream* os) {
  *os << "code " << w.Code << (w.AxisAtOnce ? ", axis at once" : "");
}

class StepBackFromEveryStep : public CircleTest, public ::testing::WithParamInterface<Way> {
 protected:
  static constexpr std::uint32_t kSeed = 11;

  // The pupil works through the screen: the mouse on the controls at screen coordinates.
  Pupil& Start(circles::TecnyForm& form) {
    platform::SeedRandom(kSeed);
    StartExample(form, GetParam().Code);
    pupil_ = std::make_unique<Pupil>(form, *driver_);
    return *pupil_;
  }

  std::unique_ptr<Pupil> pupil_;
};

// Thrown from the pupil's hook to leave the construction once the step backs have been looked at.
struct Stop {};

// After n steps the step back is pressed again and again, as quickly as a pupil clicks: each press
// takes back one step and leaves the screen as it stood before that step, down to the start (or
// to a step after which the step back is not offered again).
TEST_P(StepBackFromEveryStep, EachPressTakesBackOneStep) {
  circles::TecnyForm& form = OpenScreen(12);
  // The screen before every step, and after the last.
  std::vector<Screen> before;
  {
    Pupil& pupil = Start(form);
    pupil.BeforeChoose = [&] {
      const Screen now = Capture(form);
      if (before.empty() || !before.back().SameConstruction(now)) before.push_back(now);
    };
    pupil.WorkExample(GetParam().AxisAtOnce);
    ASSERT_TRUE(form.ConstructionFinished) << test_support::LoggedErrors();
    before.push_back(Capture(form));
  }
  const std::size_t steps = before.size() - 1;
  for (std::size_t n = 1; n <= steps; ++n) {
    Pupil& pupil = Start(form);
    bool looked = false;  // the step backs' own presses pass the hook by
    auto takeBackEveryStep = [&] {
      looked = true;
      for (std::size_t k = n; k >= 1; --k) {
        SCOPED_TRACE("after " + std::to_string(n) + " of " + std::to_string(steps) +
                     " steps, the step back of step " + std::to_string(k));
        pupil.Choose(5);
        Screen expected = before[k - 1];
        const bool withheld = std::ranges::count(GetParam().Withheld, k) != 0;
        if (withheld) expected.Tools = WithoutStepBack(expected.Tools);
        ExpectSame(expected, Capture(form));
        EXPECT_EQ(shell::PenaltyPoints, 0) << test_support::LoggedErrors();
        if (withheld || ::testing::Test::HasFailure()) return;
      }
    };
    std::size_t seen = 0;
    Screen last;
    pupil.BeforeChoose = [&] {
      if (looked) return;
      const Screen now = Capture(form);
      if (seen > 0 && last.SameConstruction(now)) return;
      last = now;
      if (++seen == n + 1) {
        takeBackEveryStep();
        throw Stop{};
      }
    };
    try {
      pupil.WorkExample(GetParam().AxisAtOnce);
      takeBackEveryStep();
    } catch (const Stop&) {
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllCodes, StepBackFromEveryStep,
                         ::testing::Values(Way{1, false}, Way{2, false}, Way{3, false},
                                           Way{4, false}, Way{5, false}, Way{5, true},
                                           Way{6, false}, Way{6, true}, Way{7, false, {4}},
                                           Way{8, false}, Way{9, false, {6, 7}}));

}  // namespace
}  // namespace circles_test
