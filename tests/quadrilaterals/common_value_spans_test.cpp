// The given values of every code span the ranges of the code's own draw: the redraw leaves out
// the draws whose loci do not meet (no figure has them) and, of the figures that stand, only the
// values the table names. The ends per code are printed, with the shares of draws redrawn for
// either reason and the value that comes most rarely.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "platform/random.h"
#include "quadrilaterals/general/given_values.h"
#include "quadrilaterals/trapezoid/given_values.h"
#include "tests/support/sweep.h"

namespace quadrilaterals_test {
namespace {

using quadrilaterals::GivenValues;

std::string Code(int n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

// The ends of each value over a set of draws, and how often each value came.
struct Span {
  std::array<float, 5> Low;
  std::array<float, 5> High;
  std::array<std::map<float, int>, 5> Count;
  int Draws = 0;

  Span() {
    Low.fill(std::numeric_limits<float>::max());
    High.fill(std::numeric_limits<float>::lowest());
  }
  void Add(const GivenValues& g) {
    ++Draws;
    for (std::size_t v = 0; v < 5; ++v) {
      Low[v] = std::min(Low[v], g[v]);
      High[v] = std::max(High[v], g[v]);
      ++Count[v][g[v]];
    }
  }
};

// The value that comes most rarely among the finishable draws compared with all draws, of those
// that come in at least one draw of a hundred, and how much more rarely.
std::pair<float, double> Rarest(const Span& finishable, const Span& all, std::size_t v) {
  std::pair<float, double> rarest{0.0f, 1.0};
  for (const auto& [value, count] : all.Count[v]) {
    if (count * 100 < all.Draws) continue;
    const auto found = finishable.Count[v].find(value);
    const double share = (found == finishable.Count[v].end() ? 0.0 : found->second) /
                         double(count) * all.Draws / double(finishable.Draws);
    if (share < rarest.second) rarest = {value, share};
  }
  return rarest;
}

// A value left out of codes on purpose: no pupil can finish its figure, even with the pan.
struct LeftOut {
  int Type;
  std::vector<int> Codes;
  std::size_t Value;  // 0 to 4
  float Left;
};

// A ray at 179 degrees to the base (178 on the triangles of code 03) meets the parallel about a
// thousand pixels away or more when drawn anywhere within the half degree its readout rounds and
// stored turned by up to a quarter of a degree more: beyond the kernel's reach.
const std::vector<LeftOut> kLeftOut = {{11, {3}, 4, 178}, {11, {3, 11}, 4, 179}};

bool IsLeftOut(int type, int code, std::size_t v, float value) {
  return std::any_of(kLeftOut.begin(), kLeftOut.end(), [&](const LeftOut& left) {
    return left.Type == type && left.Value == v && left.Left == value &&
           std::find(left.Codes.begin(), left.Codes.end(), code) != left.Codes.end();
  });
}

struct Screen {
  int Type;
  std::optional<GivenValues> (*Draw)(const std::string&);
  quadrilaterals::FigureTrial (*Trial)(const std::string&, const GivenValues&);
  std::optional<GivenValues> (*Given)(const std::string&);
};

class ValueSpans : public ::testing::TestWithParam<Screen> {};

// Of many draws by each code's own rule, those whose loci meet give figures that a pupil can
// finish with every value they give, but for the values the table leaves out; and the given
// values are always such a figure's.
TEST_P(ValueSpans, EveryFigureThatStandsCanBeFinishedButTheLeftOut) {
  const Screen& screen = GetParam();
  const int draws = test_support::SweepDraws(5000);
  for (int number = 1; number <= 32; ++number) {
    // The trapezoid codes whose vertex is undetermined are not offered.
    if (screen.Type == 11 && (number - 1) % 8 == 6) continue;
    const std::string code = Code(number);
    platform::SeedRandom(static_cast<std::uint32_t>(screen.Type * 100 + number));
    Span all;
    Span standing;
    Span finishable;
    while (all.Draws < draws) {
      const auto g = screen.Draw(code);
      if (!g) continue;
      all.Add(*g);
      const quadrilaterals::FigureTrial trial = screen.Trial(code, *g);
      if (trial.LociMeet) standing.Add(*g);
      if (trial.Plan) finishable.Add(*g);
    }
    std::printf("type %d code %s: %.1f %% no vertex, %.1f %% out of reach;", screen.Type,
                code.c_str(), 100.0 * (all.Draws - standing.Draws) / all.Draws,
                100.0 * (standing.Draws - finishable.Draws) / all.Draws);
    for (std::size_t v = 0; v < 5; ++v) {
      std::printf(" g%zu %g..%g", v + 1, finishable.Low[v], finishable.High[v]);
      if (finishable.Low[v] != all.Low[v] || finishable.High[v] != all.High[v]) {
        std::printf(" (of %g..%g)", all.Low[v], all.High[v]);
      }
      const auto [value, share] = Rarest(finishable, all, v);
      if (share < 0.5) std::printf(" (%g %.2fx)", value, share);
    }
    std::printf("\n");
    const int often = std::max(3, draws / 1000);
    for (std::size_t v = 0; v < 5; ++v) {
      // The trapezoid's value 4 is its height, computed, never shown.
      if (screen.Type == 11 && v == 3) continue;
      for (const auto& [value, count] : standing.Count[v]) {
        const bool finished = finishable.Count[v].contains(value);
        if (IsLeftOut(screen.Type, number, v, value)) {
          EXPECT_FALSE(finished) << "code " << code << " value " << v + 1 << " = " << value;
        } else if (count >= often) {
          EXPECT_TRUE(finished) << "code " << code << " value " << v + 1 << " = " << value << ", "
                                << count << " of " << standing.Draws << " standing figures";
        }
      }
    }
    for (int draw = 0; draw < 20; ++draw) {
      const auto g = screen.Given(code);
      ASSERT_TRUE(g.has_value()) << code;
      EXPECT_TRUE(screen.Trial(code, *g).Plan) << code;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    BothScreens, ValueSpans,
    ::testing::Values(Screen{9, quadrilaterals::DrawGeneralValues, quadrilaterals::GeneralTrial,
                             quadrilaterals::GeneralGivenValues},
                      Screen{11, quadrilaterals::DrawTrapezoidValues,
                             quadrilaterals::TrapezoidTrial, quadrilaterals::TrapezoidGivenValues}),
    [](const auto& param) { return "type" + std::to_string(param.param.Type); });

}  // namespace
}  // namespace quadrilaterals_test
