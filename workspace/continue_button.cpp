// The continue button: made ready and animated by the check; a press starts the next example or,
// after the last, records the series and shows the results table.
#include <string>

#include "platform/application.h"
#include "shell/marks.h"
#include "shell/media.h"
#include "shell/results_log.h"
#include "shell/series_result.h"
#include "shell/setup_form.h"
#include "shell/state.h"
#include "shell/tabulka_form.h"
#include "workspace/exercise_screen.h"

namespace workspace {

namespace {

constexpr std::int64_t kCellMs = 20;

}  // namespace

void ExerciseScreen::MakeContinueReady() {
  platform::Wait(10);
  if (!IsLoaded()) return;
  picPokracuj.Enabled = true;
  // A press, the screen hidden or unloaded ends the animation; hidden, the button keeps the
  // look of the finished animation.
  const int run = ++continueRun_;
  const int cells = pictures_.Continue.Cells();
  for (int cell = 0; cell < cells; ++cell) {
    picPokracuj.SetPicture(pictures_.Continue.Cell(cell));
    platform::Wait(kCellMs);
    if (!IsLoaded() || continueRun_ != run) return;
    if (!Visible()) {
      picPokracuj.SetPicture(pictures_.Continue.Cell(cells - 1));
      return;
    }
  }
}

void ExerciseScreen::Continue() {
  ++continueRun_;
  shell::PlayClick();
  HideList();
  --ExamplesLeft;
  if (ExamplesLeft > 0) {
    picPokracuj.Enabled = false;
    picPokracuj.SetPicture(shell::PokracujBackground);
    Pic.Enabled = true;
    for (int i = 1; i <= 4; ++i) picSipka[i].Enabled = true;
    PicTop_Click(2);
  } else if (ExamplesLeft == 0) {
    EndSeries();
  }
}

void ExerciseScreen::EndSeries() {
  const std::string good = std::to_string(shell::PositivePoints);
  const std::string bad = std::to_string(shell::NegativePoints);
  const auto total = static_cast<std::uint8_t>(shell::PositivePoints + shell::NegativePoints);
  const std::string mark = shell::ComputeMark(shell::PositivePoints, total);
  shell::TabulkaForm& table = platform::App().FormOf<shell::TabulkaForm>();
  shell::StoreSeriesResult(
      table, {{shell::PlayerName, good, bad, mark},
              shell::ResultLogRecord(shell::PlayerName, shell::TopicName, shell::ExerciseTypeName,
                                     good, bad, shell::ComputeMark(shell::PositivePoints, total))});
  if (!IsLoaded()) return;
  shell::TabulkaForm::Open(platform::App().FormOf<shell::SetupForm>());
  Hide();
  Unload();
}

}  // namespace workspace
