// Costs of the drawing primitives the screens use most: pixel read-back (label placement reads
// up to 74,088 pixels per label), strokes on a drawing board (and their walks cut to the board
// beside whole ones), and one composed frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/raster.h"
#include "platform/surface.h"
#include "platform/test_driver.h"
#include "platform/text_box.h"
#include "tests/support/long_paste.h"
#include "tests/support/whole_walks.h"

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

// A board's pixels, written as a surface writes them.
struct Board {
  static constexpr int kWidth = 384, kHeight = 335;
  std::vector<platform::Color> pixels = std::vector<platform::Color>(kWidth * kHeight);
  void operator()(std::int64_t x, std::int64_t y) {
    if (x >= 0 && y >= 0 && x < kWidth && y < kHeight) pixels[y * kWidth + x] = platform::kBlack;
  }
};

// Arg 0: the whole walk; 1: the walk cut to the board.
void BM_BoardLineWalk(benchmark::State& state) {
  Board board;
  const platform::Rect reach{0, 0, Board::kWidth, Board::kHeight};
  for (auto _ : state) {
    if (state.range(0) == 0) {
      test_support::WholeLine(-20, 10, 400, 320, false, true, std::ref(board));
    } else {
      platform::RasterLine(-20, 10, 400, 320, false, true, reach, std::ref(board));
    }
    benchmark::DoNotOptimize(board.pixels.data());
  }
}
BENCHMARK(BM_BoardLineWalk)->Arg(0)->Arg(1);

// A ring of radius 150 wholly inside the board, and one across its right edge (arg 0), walked
// (arg 1) whole, as the board walks it, and cut to the board whatever it crosses.
void BM_BoardRingWalk(benchmark::State& state) {
  static constexpr const char* kRings[] = {"inside", "across the edge"};
  static constexpr const char* kWalks[] = {"whole walk", "as drawn", "cut walk"};
  state.SetLabel(std::string(kRings[state.range(0)]) + ", " + kWalks[state.range(1)]);
  Board board;
  const platform::Rect reach{0, 0, Board::kWidth, Board::kHeight};
  const std::int64_t cx = state.range(0) == 0 ? 192 : 330;
  for (auto _ : state) {
    if (state.range(1) == 0) {
      test_support::WholeCircle(150, false, 2,
                                [&](std::int64_t x, std::int64_t y) { board(cx + x, 167 + y); });
    } else if (state.range(1) == 1) {
      platform::RasterCircle(cx, 167, 150, false, reach, std::ref(board));
    } else {
      platform::raster::ClippedCircle(cx, 167, 150, false, reach, std::ref(board), 2);
    }
    benchmark::DoNotOptimize(board.pixels.data());
  }
}
BENCHMARK(BM_BoardRingWalk)->ArgsProduct({{0, 1}, {0, 1, 2}});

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

// Digits pasted into a box of digits and minus signs (as a triangle's side box), each
// through its filters, beside setting the same text at once. Args: (0 sets the text, 1 pastes
// it; characters).
class PasteForm : public platform::Form {
 public:
  platform::TextBox* box = nullptr;

 protected:
  void FormLoad() override {
    box = &Add<platform::TextBox>("Box");
    box->Move(10, 10, 28, 19);
    box->OnKeyPress = [](int& c) {
      if ((c < '0' || c > '9') && c != '-') c = 0;
    };
  }
};

void BM_PasteIntoBox(benchmark::State& state) {
  platform::TestDriver driver;
  PasteForm& form = platform::App().FormOf<PasteForm>();
  form.Show();
  const std::string digits =
      test_support::Repeated("0123456789", static_cast<std::size_t>(state.range(1)));
  for (auto _ : state) {
    form.box->SetText("");
    if (state.range(0) == 0) {
      form.box->SetText(digits);
    } else {
      form.box->Paste(digits);
    }
    benchmark::DoNotOptimize(form.box->Text().data());
  }
}
BENCHMARK(BM_PasteIntoBox)->Apply([](benchmark::internal::Benchmark* b) {
  for (const int characters : {1000, 10000, 100000})
    b->Args({0, characters})->Args({1, characters});
});

// A key typed into a centred box that holds a pasted text, then the box drawn at the scale of a
// 1920 x 1080 screen: the cost of typing on after a long paste. Arg: characters pasted.
void BM_TypeAfterPaste(benchmark::State& state) {
  platform::TestDriver driver;
  PasteForm& form = platform::App().FormOf<PasteForm>();
  form.Show();
  form.box->Align = platform::Alignment::Center;
  form.box->SetText(test_support::Repeated("0123456789", static_cast<std::size_t>(state.range(0))));
  form.box->SetFocus();
  platform::Surface frame = platform::Surface::SingleScale(1280, 960, platform::kWhite);
  for (auto _ : state) {
    driver.Type("7");
    platform::Canvas canvas(frame, 2.0, 0, 0);
    form.box->Draw(canvas, 0, 0);
  }
}
BENCHMARK(BM_TypeAfterPaste)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
