#include "shell/penalty.h"

#include <optional>
#include <string_view>

#include "platform/numeric.h"
#include "platform/text_file.h"
#include "platform/utf8.h"
#include "shell/carried_text.h"
#include "shell/data_files.h"
#include "shell/state.h"

namespace shell {
namespace {

struct ErrorMessage {
  std::int32_t code = 0;
  std::string message;
};

// Carried text of a line: three code characters, a separator, the message and one dropped last
// character. A line that carries fewer than five characters holds no message.
std::optional<ErrorMessage> ReadErrorMessage(std::string_view storedLine) {
  const std::vector<int> carried = platform::DecodeUtf8(CarriedText(storedLine));
  if (carried.size() < 5) return std::nullopt;
  const std::string code = platform::EncodeUtf8({carried.begin(), carried.begin() + 3});
  return ErrorMessage{platform::Int(platform::Val(code)),
                      platform::EncodeUtf8({carried.begin() + 4, carried.end() - 1})};
}

void AppendToErrorLog(std::int16_t code, std::string message, std::int16_t points) {
  if (ErrorCount >= kErrorLogSize) return;
  ErrorLog[++ErrorCount] = ErrorLogEntry{std::to_string(code), std::move(message), points};
}

}  // namespace

void LogError(std::int16_t code, const std::string& penaltyText, std::int16_t points) {
  const auto lines = platform::ReadTextLines(DataDir + kErrorsFile);
  if (!lines) return;
  for (const std::string& line : *lines) {
    const auto entry = ReadErrorMessage(line);
    if (!entry || entry->code != code) continue;
    PenaltyPoints += points;
    AppendToErrorLog(code, entry->message + penaltyText, points);
  }
}

void ClearErrorLog() {
  ErrorLog.fill(ErrorLogEntry{});
}

void ResetExamplePenalty() {
  PenaltyPoints = 0;
  ErrorCount = 0;
}

void ResetSeriesScore() {
  PositivePoints = 0;
  NegativePoints = 0;
  ResetExamplePenalty();
  ClearErrorLog();
}

}  // namespace shell
