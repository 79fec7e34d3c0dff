// Costs of the drawing primitives the screens use most: pixel read-back (label placement reads
// up to 74,088 pixels per label), strokes on a drawing board (and their walks cut to the board
// beside whole ones), and one composed frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include "platform/application.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/raster.h"
#include "platform/surface.h"
#include "platform/test_driver.h"

namespace {

void BM_ReadBack74088Pixels(benchmark::State& state) {
  platform::Surface board(384, 335);
  for (auto _ : state) {
    int white = 0;
    // The worst label search: 441 boxes of 14 x 12 pixels.
    for (int a = 0; a < 21; ++a) {
      for (int b = 0; b < 21; ++b) {
        for (int x = 0; x < 14; ++x) {
          for (int y = 0; y < 12; ++y)
            white += board.Point(100 + a + x, 100 + b + y) == platform::kWhite;
        }
      }
    }
    benchmark::DoNotOptimize(white);
  }
}
BENCHMARK(BM_ReadBack74088Pixels);

void BM_LineAcrossBoard(benchmark::State& state) {
  platform::Surface board(384, 335);
  board.DrawWidth = static_cast<int>(state.range(0));
  for (auto _ : state) {
    board.Line(-20, 10, 400, 320, platform::kBlack);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_LineAcrossBoard)->Arg(1)->Arg(2);

void BM_CircleOnBoard(benchmark::State& state) {
  platform::Surface board(384, 335);
  for (auto _ : state) {
    board.Circle(192, 167, 150, platform::kBlack);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CircleOnBoard);

// The classic walks over a stroke's whole length, as strokes were walked before they were cut to
// their picture: what the cut walks cost beside them on the strokes of a drawing board.
template <class Plot>
void WholeLine(int x1, int y1, int x2, int y2, Plot plot) {
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1;
  const int sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  for (int x = x1, y = y1;;) {
    plot(x, y);
    if (x == x2 && y == y2) return;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

template <class Plot>
void WholeCircle(int cx, int cy, int radius, Plot plot) {
  int x = radius;
  int err = 1 - radius;
  for (int y = 0; x >= y; ++y) {
    for (const auto& [px, py] :
         {std::pair{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}}) {
      plot(cx + px, cy + py);
    }
    if (err < 0) {
      err += 2 * (y + 1) + 1;
    } else {
      --x;
      err += 2 * (y + 1 - x) + 1;
    }
  }
}

// A board's pixels, written as a surface writes them.
struct Board {
  static constexpr int kWidth = 384, kHeight = 335;
  std::vector<platform::Color> pixels = std::vector<platform::Color>(kWidth * kHeight);
  void operator()(int x, int y) {
    if (x >= 0 && y >= 0 && x < kWidth && y < kHeight) pixels[y * kWidth + x] = platform::kBlack;
  }
};

// Arg 0: the whole walk; 1: the walk cut to the board.
void BM_BoardLineWalk(benchmark::State& state) {
  Board board;
  const platform::Rect reach{0, 0, Board::kWidth, Board::kHeight};
  for (auto _ : state) {
    if (state.range(0) == 0) {
      WholeLine(-20, 10, 400, 320, std::ref(board));
    } else {
      platform::RasterLine(-20, 10, 400, 320, false, true, reach, std::ref(board));
    }
    benchmark::DoNotOptimize(board.pixels.data());
  }
}
BENCHMARK(BM_BoardLineWalk)->Arg(0)->Arg(1);

void BM_BoardRingWalk(benchmark::State& state) {
  Board board;
  const platform::Rect reach{0, 0, Board::kWidth, Board::kHeight};
  for (auto _ : state) {
    if (state.range(0) == 0) {
      WholeCircle(192, 167, 150, std::ref(board));
    } else {
      platform::RasterCircle(192, 167, 150, false, reach, std::ref(board));
    }
    benchmark::DoNotOptimize(board.pixels.data());
  }
}
BENCHMARK(BM_BoardRingWalk)->Arg(0)->Arg(1);

class FrameForm : public platform::Form {
 protected:
  void FormLoad() override {
    BackColor = platform::Rgb(128, 128, 128);
    auto& board = Add<platform::PictureBox>("Pic");
    board.Move(226, 98, 384, 335);
    board.SetBackColor(platform::kWhite);
    for (int i = 0; i < 20; ++i) {
      auto& l = Add<platform::Label>("lbl");
      l.Move(16, 100 + 16 * i, 190, 16);
      l.Back = platform::BackStyle::Transparent;
      l.SetCaption("Sestroj trojúhelník ABC");
    }
  }
};

void BM_ComposeFrame(benchmark::State& state) {
  platform::TestDriver driver;
  platform::App().FormOf<FrameForm>().Show();
  for (auto _ : state) benchmark::DoNotOptimize(platform::App().ComposeFrame().Pixels().data());
}
BENCHMARK(BM_ComposeFrame);

}  // namespace
