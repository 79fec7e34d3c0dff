#include "shell/series_result.h"

#include <optional>

#include "platform/application.h"
#include "platform/message_box.h"
#include "shell/results_log.h"
#include "shell/save_failure.h"
#include "shell/tabulka_form.h"

namespace shell {
namespace {

constexpr const char* kStoringTitle = "Ukládání výsledku";

// What has become of the row and of the record so far.
struct Progress {
  SaveOutcome row = SaveOutcome::Busy;
  SaveOutcome record = SaveOutcome::Busy;

  bool Waiting() const { return row == SaveOutcome::Busy || record == SaveOutcome::Busy; }
};

// The box that says the result is being stored, while the locks are tried.
class StoringNotice {
 public:
  StoringNotice()
      : box_(platform::ShowMessageBox({"Ukládám výsledek. Chvilku strpení, prosím…", kStoringTitle,
                                       platform::MsgButtons::None, platform::MsgIcon::Information},
                                      unused_)) {}
  ~StoringNotice() { box_.Unload(); }
  StoringNotice(const StoringNotice&) = delete;
  StoringNotice& operator=(const StoringNotice&) = delete;

 private:
  std::optional<platform::MsgResult> unused_;  // a notice has no answer
  platform::Form& box_;
};

// Tries whatever is still busy once.
void TryOnce(TabulkaForm& table, const SeriesResult& result, Progress& progress) {
  if (progress.row == SaveOutcome::Busy) {
    const ResultRow& row = result.row;
    progress.row = table.VlozNovyZaznam(row.Jmeno, row.Spravne, row.Spatne, row.Znamka);
  }
  if (progress.record == SaveOutcome::Busy) progress.record = AppendResultLog(result.logRecord);
}

// Tries again and again, with the screens alive in between, until nothing is busy any more, the
// wait is over or the program is ending.
void TryFor(std::int64_t ms, TabulkaForm& table, const SeriesResult& result, Progress& progress) {
  const StoringNotice notice;
  const std::int64_t deadline = platform::TickCount() + ms;
  while (progress.Waiting() && platform::App().Running()) {
    const std::int64_t left = deadline - platform::TickCount();
    if (left <= 0) return;
    platform::Wait(std::min(kLockRetryMs, left));
    TryOnce(table, result, progress);
  }
}

bool AskToTryAgain(const Progress& progress) {
  const char* text =
      progress.row == SaveOutcome::Busy
          ? "Do tabulky výsledků právě ukládá jiný žák, a proto se váš výsledek zatím nepodařilo "
            "uložit. Chcete to zkusit znovu?"
          : "Do přehledu výsledků (Vysledky.dat) právě zapisuje jiný žák, a proto se váš výsledek "
            "zatím nepodařilo zapsat. Chcete to zkusit znovu?";
  return platform::MsgBox(text, kStoringTitle, platform::MsgButtons::YesNo,
                          platform::MsgIcon::Question) == platform::MsgResult::Yes;
}

}  // namespace

bool StoreSeriesResult(TabulkaForm& table, const SeriesResult& result) {
  Progress progress;
  TryOnce(table, result, progress);
  while (progress.Waiting() && platform::App().Running()) {
    TryFor(kLockWaitMs, table, result, progress);
    if (!progress.Waiting() || !platform::App().Running() || !AskToTryAgain(progress)) break;
  }
  if (!platform::App().Running()) return progress.row == SaveOutcome::Stored;
  if (progress.row == SaveOutcome::Failed) TellResultsTableNotSaved();
  if (progress.record == SaveOutcome::Failed) TellResultLogNotWritten();
  if (progress.row != SaveOutcome::Stored) table.ShowRowNotStored();
  return progress.row == SaveOutcome::Stored;
}

}  // namespace shell
