// What a mouse move over the drawing board costs, from the input event to the window's pixels:
// the screen's handler, the frame printed, drawn and compared at the window's scale where it
// changed, and the changed parts put into the window (1024 x 768 and 1366 x 768: 1.6, 1920 x 1080:
// 2). One iteration is one move; the mouse reports a move every 10 ms. And what a change of the
// window's scale costs: every picture of the screen drawn anew at the new scale.
#include <benchmark/benchmark.h>

#include <utility>

#include "kernel/construction_records.h"
#include "platform/application.h"
#include "tests/support/exercise_fixture.h"
#include "tests/support/screen_gestures.h"
#include "triangles/troj_forms.h"

namespace {

class TriangleScreen : public test_support::ExerciseTest {
 public:
  TriangleScreen(int width, int height) {
    SetUp();
    form_ = &OpenScreen<triangles::Troj1Form>();
    platform::App().OpenHeadlessDisplay(width, height);
    driver_->Advance(100);
  }
  ~TriangleScreen() override { TearDown(); }
  void TestBody() override {}

  platform::TestDriver& Driver() { return *driver_; }
  triangles::Troj1Form& Form() { return *form_; }
  // The screen point of a board point.
  static void OnBoard(const triangles::Troj1Form& form, int x, int y, int& sx, int& sy) {
    test_support::ScreenPoint(form.Pic, x, y, sx, sy);
  }

 private:
  triangles::Troj1Form* form_ = nullptr;
};

void Report(benchmark::State& state, int frames, std::int64_t pixels) {
  const double moves = static_cast<double>(state.iterations());
  state.counters["frames_per_move"] = (platform::App().FramesPresented() - frames) / moves;
  state.counters["window_pixels_per_move"] =
      static_cast<double>(platform::App().PixelsPresented() - pixels) / moves;
}

// A segment's rubber band and its length readout follow the pointer.
void BM_DragRubberBand(benchmark::State& state) {
  TriangleScreen screen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  triangles::Troj1Form& form = screen.Form();
  form.ThisStep.ToolArmed = true;
  form.CurrentTool = kernel::ObjectKind::Segment;
  int x = 0;
  int y = 0;
  TriangleScreen::OnBoard(form, 40, 250, x, y);
  screen.Driver().Press(x, y);
  const int frames = platform::App().FramesPresented();
  const std::int64_t pixels = platform::App().PixelsPresented();
  int i = 0;
  for (auto _ : state) {
    TriangleScreen::OnBoard(form, 60 + i % 150, 240 - (i * 7) % 200, x, y);
    screen.Driver().MoveTo(x, y);
    screen.Driver().Advance(10);
    ++i;
  }
  Report(state, frames, pixels);
}
BENCHMARK(BM_DragRubberBand)->Args({1024, 768})->Args({1366, 768})->Args({1920, 1080});

// The pointer passes over the board with no button held: nothing on the screen changes.
void BM_MoveOverBoard(benchmark::State& state) {
  TriangleScreen screen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const int frames = platform::App().FramesPresented();
  const std::int64_t pixels = platform::App().PixelsPresented();
  int i = 0;
  for (auto _ : state) {
    int x = 0;
    int y = 0;
    TriangleScreen::OnBoard(screen.Form(), 60 + i % 150, 240 - (i * 7) % 200, x, y);
    screen.Driver().MoveTo(x, y);
    screen.Driver().Advance(10);
    ++i;
  }
  Report(state, frames, pixels);
}
BENCHMARK(BM_MoveOverBoard)->Args({1024, 768})->Args({1366, 768})->Args({1920, 1080});

// The full-screen window follows the desktop from 1920 x 1080 to 1366 x 768 and back, the marking
// panel open with its sample figure; one iteration is both changes, each shown in a frame.
void BM_ScaleChange(benchmark::State& state) {
  TriangleScreen screen(1920, 1080);
  for (auto _ : state) {
    for (const auto& [width, height] : {std::pair{1366, 768}, {1920, 1080}}) {
      platform::App().OpenHeadlessDisplay(width, height);
      screen.Driver().Advance(40);
    }
  }
}
BENCHMARK(BM_ScaleChange)->Unit(benchmark::kMillisecond);

}  // namespace
