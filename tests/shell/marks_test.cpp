/*
 * Checks how the mark table read from a data file turns good points out of a total into a mark.
 * Each test loads a table, then asks ComputeMark. LoadMarks replaces the shared band table
 * MarksTable and its count MarkBandsLoaded, so every ComputeMark answer depends on the last load.
 * The tests cover the shipped table, the edge rules of bands, rounding of fields, files that are
 * refused, and a failed reload that leaves no bands.
 */
#include "shell/marks.h"

#include <map>

#include "shell/state.h"
#include "tests/shell/shell_fixture.h"

namespace shell_test {
namespace {

class MarksTest : public ShellTest {
 protected:
  void Load(const std::vector<std::string>& lines) {
    WriteDataFile(DataPath("Znamky.dat"), lines);
    // The load is asserted, so no test runs against bands that an earlier load left behind.
    ASSERT_TRUE(shell::LoadMarks(DataPath("Znamky.dat")));
  }
};

TEST_F(MarksTest, EveryScoreOfOneToFiveExamplesGetsTheShippedMark) {
  Load(kShippedMarks);
  // Expected mark by the whole-number part of the percentage.
  const auto expected = [](int good, int total) {
    // Integer division keeps the whole part of the percentage: 26 good of 30 is 2600 / 30 = 86,
    // which is a 2.
    const int percent = 100 * good / total;
    return percent >= 90   ? "1"
           : percent >= 75 ? "2"
           : percent >= 50 ? "3"
           : percent >= 30 ? "4"
                           : "5";
  };
  for (int examples = 1; examples <= 5; ++examples) {
    const int total = 10 * examples;
    // Starts at the worst mark so the first comparison passes; marks are one-character strings, so
    // string order follows mark order.
    std::string previous = "5";
    for (int good = 0; good <= total; ++good) {
      SCOPED_TRACE(std::to_string(good) + " of " + std::to_string(total));
      const std::string mark =
          shell::ComputeMark(static_cast<std::uint8_t>(good), static_cast<std::uint8_t>(total));
      EXPECT_EQ(mark, expected(good, total));
      EXPECT_LE(mark, previous) << "more points never give a worse mark";
      previous = mark;
    }
  }
}

TEST_F(MarksTest, ThirdsOfThreeExamplesFallIntoABand) {
  Load(kShippedMarks);
  // Totals of 30 give percentages with thirds: 10 good is 33.3 %, whole part 33, which falls in
  // the band from 30.
  const std::map<int, std::string> cases = {
      {10, "4"},  // 33.3 %
      {20, "3"},  // 66.7 %
      {27, "1"},  // 90 %
      {26, "2"},  // 86.7 %
      {7, "5"},   // 23.3 %
      {9, "4"},   // 30 %, the bound two bands share
  };
  for (const auto& [good, mark] : cases) {
    EXPECT_EQ(shell::ComputeMark(static_cast<std::uint8_t>(good), 30), mark) << good;
  }
}

TEST_F(MarksTest, BandRuleEdges) {
  struct Case {
    const char* what;
    std::vector<std::string> file;
    std::uint8_t good, total;
    const char* mark;
  } const cases[] = {
      {"inclusive bounds", {"0|49|5", "50|69|4", "70|79|3"}, 7, 10, "3"},
      {"fraction counts by its whole part", {"0|66|3", "67|100|2"}, 20, 30, "3"},
      {"later overlapping band wins", {"0|100|4", "60|80|2"}, 7, 10, "2"},
      {"unfilled bands take no part", {"0|49|5", "50|100|1", "", "  "}, 0, 10, "5"},
      {"no band holds it", {"50|100|1"}, 4, 10, ""},
      {"fields round halves to even", {"0|2.5|5", "3|100|1"}, 0, 10, "5"},
      {"text after a third separator is ignored", {"0|100|3|extra|9"}, 5, 10, "3"},
      {"field above 255 refuses the band", {"0|100|3", "0|256|1"}, 5, 10, "3"},
      {"a missing third field refuses the band", {"0|100|3", "0|100"}, 5, 10, "3"},
      {"a field that is no number refuses the band", {"0|100|3", "0|100|x", "0|5a|1"}, 5, 10, "3"},
      {"an empty field refuses the band", {"0|100|3", "|100|1"}, 5, 10, "3"},
      {"lowest above highest refuses the band", {"0|100|3", "90|10|1"}, 5, 10, "3"},
      {"a negative field refuses the band", {"0|100|3", "-1|100|1"}, 5, 10, "3"},
      {"garbage lines take no place", {"ahoj", "0|9|5", "", "10|100|1"}, 50, 50, "1"},
      {"sixth band is refused",
       {"0|9|5", "10|19|5", "20|29|5", "30|39|5", "40|49|5", "0|100|1"},
       0,
       10,
       "5"},
  };
  // Each case loads its own file, so bands from the previous case never carry over.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Load(c.file);
    EXPECT_EQ(shell::ComputeMark(c.good, c.total), c.mark);
    // However many lines a file holds, the loaded count stays within kMarkBandCount; garbage lines
    // do not use up a place, and a band past the limit is dropped.
    EXPECT_LE(shell::MarkBandsLoaded, shell::kMarkBandCount);
  }
}

TEST_F(MarksTest, HalfRoundsToEvenInTheTable) {
  // Each field rounds half to even: 0.5 becomes 0, 2.5 becomes 2 and 3.5 becomes 4.
  Load({"0.5|2.5|3.5"});
  ASSERT_EQ(shell::MarkBandsLoaded, 1);
  // Bands are stored from index 1, so the only band sits at MarksTable[1].
  EXPECT_EQ(shell::MarksTable[1].LoPercent, 0);
  EXPECT_EQ(shell::MarksTable[1].HiPercent, 2);
  EXPECT_EQ(shell::MarksTable[1].Mark, 4);
}

// A table from which no mark can come is refused like a missing one.
TEST_F(MarksTest, AFileWithoutAUsableBandIsRefused) {
  // Empty, blank-only, short, non-numeric, inverted and out-of-range files each leave no usable
  // band.
  const std::vector<std::string> files[] = {
      {}, {"", "  "}, {"0|100"}, {"garbage"}, {"90|10|1"}, {"0|100|256"}, {"0|x|1"},
  };
  for (const auto& file : files) {
    WriteDataFile(DataPath("Znamky.dat"), file);
    EXPECT_FALSE(shell::LoadMarks(DataPath("Znamky.dat"))) << ::testing::PrintToString(file);
  }
}

TEST_F(MarksTest, UnreadableFileLeavesNoBands) {
  Load(kShippedMarks);
  // A failed reload after a good one clears the bands instead of keeping the old ones.
  EXPECT_FALSE(shell::LoadMarks(DataPath("missing.dat")));
  EXPECT_EQ(shell::MarkBandsLoaded, 0);
  EXPECT_EQ(shell::ComputeMark(10, 10), "");
  // With no bands loaded, even a zero total gives the empty mark.
  EXPECT_EQ(shell::ComputeMark(0, 0), "");
}

}  // namespace
}  // namespace shell_test
