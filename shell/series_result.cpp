#include "shell/series_result.h"

#include <functional>
#include <memory>
#include <optional>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/message_box.h"
#include "platform/timer.h"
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

// Tries whatever is still busy once, each file on its own: the table first, as the results table
// receives a result before the log does.
void TryOnce(TabulkaForm& table, const SeriesResult& result, Progress& progress) {
  if (progress.row == SaveOutcome::Busy) {
    const ResultRow& row = result.row;
    progress.row = table.VlozNovyZaznam(row.Jmeno, row.Spravne, row.Spatne, row.Znamka);
  }
  if (progress.record == SaveOutcome::Busy) progress.record = AppendResultLog(result.logRecord);
}

// Tries again every kLockRetryMs while it lives, also while a question is up, so that each file
// is stored as soon as its lock is free. The timer belongs to a screen of its own, never shown.
class KeepTrying {
 public:
  explicit KeepTrying(std::function<void()> tryOnce)
      : form_(platform::App().AddUntypedForm(std::make_unique<platform::Form>())),
        timer_(form_.AddTimer()) {
    timer_.Interval = static_cast<int>(kLockRetryMs);
    timer_.OnTimer = std::move(tryOnce);
    timer_.SetEnabled(true);
  }
  ~KeepTrying() {
    timer_.SetEnabled(false);
    form_.Unload();
  }
  KeepTrying(const KeepTrying&) = delete;
  KeepTrying& operator=(const KeepTrying&) = delete;

 private:
  platform::Form& form_;
  platform::Timer& timer_;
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

// Waits with the screens alive until nothing is busy any more, the wait is over or the program
// is ending.
void WaitFor(std::int64_t ms, const Progress& progress) {
  const StoringNotice notice;
  platform::App().WaitUntil(platform::TickCount() + ms, [&progress] {
    return !progress.Waiting() || !platform::App().Running();
  });
}

// Names what is still waiting: the row, the record, or both.
const char* QuestionText(const Progress& progress) {
  const bool row = progress.row == SaveOutcome::Busy;
  const bool record = progress.record == SaveOutcome::Busy;
  return row && record
             ? "Do tabulky výsledků i do přehledu výsledků (Vysledky.dat) právě ukládají jiní "
               "žáci, a proto se váš výsledek zatím nepodařilo uložit ani zapsat. Chcete to "
               "zkusit znovu?"
         : row ? "Do tabulky výsledků právě ukládá jiný žák, a proto se váš výsledek zatím "
                 "nepodařilo uložit. Chcete to zkusit znovu?"
               : "Do přehledu výsledků (Vysledky.dat) právě zapisuje jiný žák, a proto se váš "
                 "výsledek zatím nepodařilo zapsat. Chcete to zkusit znovu?";
}

// Asks whether to go on trying. A file stored while the question is up makes it untrue: it is
// taken away and, while anything still waits, asked again about what is left.
bool AskToTryAgain(const Progress& progress) {
  for (;;) {
    const Progress asked = progress;
    const std::optional<platform::MsgResult> answer = platform::MsgBoxUnless(
        {QuestionText(asked), kStoringTitle, platform::MsgButtons::YesNo,
         platform::MsgIcon::Question},
        [&] { return progress.row != asked.row || progress.record != asked.record; });
    if (answer) return *answer == platform::MsgResult::Yes;
    if (!progress.Waiting()) return true;
  }
}

}  // namespace

bool StoreSeriesResult(TabulkaForm& table, const SeriesResult& result) {
  Progress progress;
  const auto tryOnce = [&] { TryOnce(table, result, progress); };
  tryOnce();
  if (progress.Waiting()) {
    const KeepTrying trying(tryOnce);
    while (progress.Waiting() && platform::App().Running()) {
      WaitFor(kLockWaitMs, progress);
      if (!progress.Waiting() || !platform::App().Running() || !AskToTryAgain(progress)) break;
    }
  }
  const bool rowStored = progress.row == SaveOutcome::Stored;
  if (!platform::App().Running()) return rowStored;
  // In the order they were tried.
  if (IsFailure(progress.row)) TellNotStored(ResultFile::Table, progress.row);
  if (IsFailure(progress.record)) TellNotStored(ResultFile::Log, progress.record);
  const bool recordStored = progress.record == SaveOutcome::Stored;
  if (!rowStored || !recordStored) table.ShowNotStored(!rowStored, !recordStored);
  return rowStored;
}

}  // namespace shell
