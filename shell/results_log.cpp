#include "shell/results_log.h"

#include "files/file_lock.h"
#include "files/text_file.h"
#include "platform/numeric.h"
#include "shell/data_files.h"
#include "shell/player_name.h"
#include "shell/save_outcome.h"
#include "shell/state.h"
#include "utf8/utf8.h"

namespace shell {
namespace {

// Appends blanks until the text has width characters; a longer text stays whole.
std::string PadRight(const std::string& text, std::size_t width) {
  const std::size_t length = utf8::DecodeUtf8(text).size();
  return length < width ? text + std::string(width - length, ' ') : text;
}

}  // namespace

std::vector<std::string> ResultLogLines(const std::string& name, const std::string& topic,
                                        const std::string& typeName, std::uint8_t exampleCount,
                                        const std::string& good, const std::string& bad,
                                        const std::string& mark,
                                        const platform::LocalDateTime& finished) {
  return {
      "Jméno: " + PadRight(name, 35) + "   Datum: " + PadRight(platform::FormatDate(finished), 10) +
          "   Čas: " + platform::FormatTime(finished),
      "Hra: " + PadRight(topic, 20) + " Typ úlohy: " + PadRight(typeName, 30),
      "Počet příkladů:  " + PadRight(platform::Str(exampleCount), 6) + "   Klad. body: " +
          PadRight(good, 6) + " Záp. body: " + PadRight(bad, 6) + "   Známka:  " + mark,
      std::string(75, '='),
  };
}

std::vector<std::string> ResultLogRecord(const std::string& name, const std::string& topic,
                                         const std::string& typeName, const std::string& good,
                                         const std::string& bad, const std::string& mark) {
  // One reading of the clock, so a record finished at midnight has a matching date and time.
  return ResultLogLines(SanitizePlayerName(name), topic, typeName, ExampleCount, good, bad, mark,
                        platform::Now());
}

SaveOutcome AppendResultLog(const std::vector<std::string>& record) {
  // On a network folder an append is not atomic: pupils finishing together take turns, so their
  // records cannot interleave.
  const files::FileLock lock(DataDir + kResultsLogFile);
  if (!lock.Locked()) return LockOutcome(lock);
  return WriteOutcome(files::AppendTextLines(lock, record));
}

}  // namespace shell
