// Speed of the board's redraw and of the label search.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "kernel/kernel.h"

namespace {

// Every surface in this file is this many pixels, and the random coordinates stay 20 pixels inside
// that size.
constexpr int kWidth = 384;
constexpr int kHeight = 335;

// A full board: 100 registered objects of every kind, each with its label.
void RegisterFullBoard(platform::Surface& board) {
  using namespace kernel;
  // Both counts start at zero, so the pre-increment below numbers the objects 1 to 100 and leaves
  // ObjectCount at 100.
  ObjectCount = 0;
  PointCount = 0;
  // A fixed seed makes every run register the same board.
  std::mt19937 random(2024);
  std::uniform_int_distribution<int> x(20, kWidth - 20);
  std::uniform_int_distribution<int> y(20, kHeight - 20);
  const char* const names[] = {"A", "B", "C"};
  for (int i = 1; i <= 100; ++i) {
    const int index = ++ObjectCount;
    ObjectTable(index).Name1 = names[i % 3];
    ObjectTable(index).Name2 = names[(i + 1) % 3];
    // The remainder of i over seven picks the kind; remainder 6 falls to the default, which
    // registers a Parallel through DrawLine, so each kind gets 14 or 15 objects.
    switch (i % 7) {
      case 0:
        DrawSegment(board, ObjectKind::Segment, index, x(random), y(random), x(random), y(random),
                    1.0f, names[i % 3], names[(i + 1) % 3], true, true, true);
        break;
      case 1:
        DrawPoint(board, ObjectKind::Point, "P", index, x(random), y(random), "P", "AB", true);
        break;
      case 2:
        DrawRay(board, ObjectKind::Ray, index, x(random), y(random), x(random), y(random), "X",
                true);
        break;
      case 3:
        DrawLine(board, ObjectKind::Line, index, x(random), y(random), x(random), y(random), 0,
                 true);
        break;
      case 4:
        DrawCircle(board, ObjectKind::Circle, index, x(random), y(random), x(random), true);
        break;
      case 5:
        DrawPerpendicular(board, ObjectKind::Perpendicular, index, x(random), y(random), x(random),
                          y(random), true);
        break;
      default:
        DrawLine(board, ObjectKind::Parallel, index, x(random), y(random), x(random), y(random), 0,
                 true);
        break;
    }
  }
}

// The board is registered once, outside the timed loop, so each iteration times a single
// RedrawConstruction call.
void BM_RedrawConstructionFullBoard(benchmark::State& state) {
  platform::Surface pic(kWidth, kHeight);
  platform::Surface hiden(kWidth, kHeight);
  RegisterFullBoard(pic);
  for (auto _ : state) {
    kernel::RedrawConstruction(hiden, pic);
    // Passing pic's pixel data here keeps the redraw's writes from being optimised away.
    benchmark::DoNotOptimize(pic.Pixels().data());
  }
}
BENCHMARK(BM_RedrawConstructionFullBoard)->Unit(benchmark::kMillisecond);

// No blank box within the radius: a dot every 13 columns and 11 rows falls into every box of
// 14 x 12 pixels, so a segment end label (width 12, radius 10) tries all 441 candidates.
void BM_FindLabelSpotWorstCase(benchmark::State& state) {
  platform::Surface board(kWidth, kHeight);
  for (int y = 0; y < kHeight; y += 11) {
    for (int x = 0; x < kWidth; x += 13) board.PSet(x, y, platform::kBlack);
  }
  for (auto _ : state) {
    // The spot is rebuilt on every iteration, so each search starts from (190, 160) whatever the
    // previous call did with it.
    kernel::BoardPoint spot{190, 160};
    kernel::FindLabelSpot(board, spot, 12, 10);
    benchmark::DoNotOptimize(spot);
  }
}
BENCHMARK(BM_FindLabelSpotWorstCase)->Unit(benchmark::kMicrosecond);

// This is the baseline for the worst case: the same spot, width and radius on a board with no
// dots.
void BM_FindLabelSpotBlankBoard(benchmark::State& state) {
  const platform::Surface board(kWidth, kHeight);
  for (auto _ : state) {
    kernel::BoardPoint spot{190, 160};
    kernel::FindLabelSpot(board, spot, 12, 10);
    benchmark::DoNotOptimize(spot);
  }
}
BENCHMARK(BM_FindLabelSpotBlankBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
