#include "tests/support/pan_checks.h"

#include <gtest/gtest.h>

#include <string>

#include "kernel/construction_tables.h"

namespace test_support {

namespace {

using kernel::BoardPoint;

constexpr int kStep = 20;

// A point of the construction to watch move.
int AddMarker() {
  const int n = ++kernel::ObjectCount;
  kernel::ConstructionObject& marker = kernel::ObjectTable(n);
  marker = {};
  marker.Kind = kernel::ObjectKind::Point;
  marker.Name1 = "M";
  marker.X1 = 100;
  marker.Y1 = 100;
  return n;
}

// Clicks the arrow `clicks` times; each click moves the offset and the marker by `step` (0: not
// at all).
void ClickArrow(platform::TestDriver& driver, workspace::ExerciseScreen& screen, int arrow,
                int clicks, int step, int marker) {
  const bool across = arrow <= 2;
  for (int i = 0; i < clicks; ++i) {
    const BoardPoint offset = kernel::ViewOffset;
    const kernel::ConstructionObject before = kernel::ObjectTable(marker);
    driver.Click(screen.picSipka[arrow]);
    const int dx = across ? step : 0;
    const int dy = across ? 0 : step;
    const std::string where = "arrow " + std::to_string(arrow) + " at offset " +
                              std::to_string(offset.X) + "," + std::to_string(offset.Y);
    EXPECT_EQ(kernel::ViewOffset, (BoardPoint{offset.X + dx, offset.Y + dy})) << where;
    EXPECT_EQ(kernel::ObjectTable(marker).X1, before.X1 + dx) << where;
    EXPECT_EQ(kernel::ObjectTable(marker).Y1, before.Y1 + dy) << where;
  }
}

}  // namespace

void ExpectPanLimits(platform::TestDriver& driver, workspace::ExerciseScreen& screen, int limit) {
  ASSERT_EQ(kernel::ViewOffset, (BoardPoint{0, 0}));
  const int marker = AddMarker();
  const int reach = (limit + kStep) / kStep;  // clicks from the unpanned board to the end
  // Arrows 1 and 3 raise the offset (the construction moves right or down), 2 and 4 lower it.
  for (const auto& [up, down] : {std::pair{1, 2}, std::pair{3, 4}}) {
    ClickArrow(driver, screen, up, reach, kStep, marker);
    ClickArrow(driver, screen, up, 1, 0, marker);
    ClickArrow(driver, screen, down, 2 * reach, -kStep, marker);
    ClickArrow(driver, screen, down, 1, 0, marker);
    ClickArrow(driver, screen, up, reach, kStep, marker);
  }
  EXPECT_EQ(kernel::ViewOffset, (BoardPoint{0, 0}));
}

void ExpectNewExampleUnpanned(platform::TestDriver& driver, workspace::ExerciseScreen& screen,
                              int limit) {
  const int reach = (limit + kStep) / kStep;
  for (int i = 0; i < reach; ++i) driver.Click(screen.picSipka[2]);
  for (int i = 0; i < reach; ++i) driver.Click(screen.picSipka[4]);
  ASSERT_EQ(kernel::ViewOffset, (BoardPoint{-(limit + kStep), -(limit + kStep)}));
  driver.Click(screen.PicTop[2]);
  ExpectPanLimits(driver, screen, limit);
}

}  // namespace test_support
