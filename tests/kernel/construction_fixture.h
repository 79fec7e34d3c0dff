#pragma once
#include <gtest/gtest.h>

#include "kernel/construction_tables.h"
#include "platform/surface.h"

namespace kernel_test {

inline constexpr int kBoardWidth = 384;
inline constexpr int kBoardHeight = 335;

// Every test starts from empty tables and zero counters, on a blank white board.
class ConstructionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i <= 100; ++i) {
      kernel::ObjectTable(i) = {};
      kernel::PointTable(i) = {};
      kernel::TaskTable(i) = {};
    }
    for (int i = 0; i <= 20; ++i) kernel::StepLog(i) = {};
    kernel::ObjectCount = 0;
    kernel::PointCount = 0;
    kernel::CurrentObject = 0;
    board.TextFont = {"MS Sans Serif", 8.0, false, false};
  }

  // Sets the names of the next entry, as a screen does before it registers an object there.
  int NextEntry(const std::string& name1, const std::string& name2 = "") {
    const int index = ++kernel::ObjectCount;
    kernel::ObjectTable(index).Name1 = name1;
    kernel::ObjectTable(index).Name2 = name2;
    return index;
  }

  platform::Surface board{kBoardWidth, kBoardHeight};
};

// Number of pixels in which two pictures of the same size differ.
inline int DifferingPixels(const platform::Surface& a, const platform::Surface& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return -1;
  int count = 0;
  for (std::size_t i = 0; i < a.Pixels().size(); ++i) count += a.Pixels()[i] != b.Pixels()[i];
  return count;
}

// A blank board of the test size.
inline platform::Surface BlankBoard() {
  return platform::Surface(kBoardWidth, kBoardHeight);
}

}  // namespace kernel_test
