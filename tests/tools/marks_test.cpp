#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/shipped_data.h"

namespace {

struct Band {
  double lo = 0;
  double hi = 0;
  std::string mark;
};

// As the program reads a band: three "|"-separated whole numbers.
Band ParseBand(const std::string& line) {
  std::vector<std::string> fields = tools_test::SplitFields(line, '|');
  fields.resize(3);
  return {std::stod(fields[0]), std::stod(fields[1]), std::to_string(std::stoi(fields[2]))};
}

// The last band in file order that holds the unrounded percentage gives the mark.
std::string MarkOf(const std::vector<Band>& bands, int good, int total) {
  double percent = static_cast<double>(good) / total * 100;
  std::string mark;
  for (const Band& band : bands) {
    if (band.lo <= percent && percent <= band.hi) mark = band.mark;
  }
  return mark;
}

TEST(MarksTable, EveryReachableScoreGetsAMarkThatNeverImprovesAsPointsFall) {
  std::vector<Band> bands;
  for (const std::string& line : tools_test::ReadShipped("Znamky.dat")) {
    bands.push_back(ParseBand(line));
  }
  // Five bands: a missing one would read as 0|0|0 and give 0 % the mark 0.
  ASSERT_EQ(bands.size(), 5u);
  for (int examples = 1; examples <= 5; ++examples) {
    int total = 10 * examples;
    std::string better = MarkOf(bands, total, total);
    EXPECT_EQ(better, "1") << examples << " examples, all points";
    for (int good = total; good >= 0; --good) {
      std::string mark = MarkOf(bands, good, total);
      ASSERT_FALSE(mark.empty()) << good << " of " << total << " falls between the bands";
      EXPECT_GE(std::stoi(mark), std::stoi(better)) << good << " of " << total;
      EXPECT_LE(std::stoi(mark), 5) << good << " of " << total;
      better = mark;
    }
    EXPECT_EQ(MarkOf(bands, 0, total), "5") << examples << " examples, no points";
  }
}

}  // namespace
