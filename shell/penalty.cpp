#include "shell/penalty.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "datafile/stride.h"
#include "files/text_file.h"
#include "platform/message_box.h"
#include "platform/numeric.h"
#include "shell/data_files.h"
#include "shell/state.h"
#include "utf8/utf8.h"

namespace shell {
namespace {

struct ErrorMessage {
  std::int32_t code = 0;
  std::string message;
};

// The code of a line's carried characters: the first three read as a number; characters that
// read as no number give code 0, which no step uses.
std::int32_t CodeOf(const std::vector<int>& carried) {
  const auto end =
      carried.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(3, carried.size()));
  return platform::Int(platform::Val(utf8::EncodeUtf8(std::vector<int>(carried.begin(), end))));
}

// Carried text of a line: three code characters, a separator, the message and one dropped last
// character. A line that carries fewer than five characters holds no message.
std::optional<ErrorMessage> ReadErrorMessage(std::string_view storedLine) {
  const std::vector<int> carried = datafile::CarriedCharacters(storedLine);
  if (carried.size() < 5) return std::nullopt;
  return ErrorMessage{CodeOf(carried), utf8::EncodeUtf8({carried.begin() + 4, carried.end() - 1})};
}

// Whether a stored line carries code; read from its first carried characters alone, since the
// table is read anew at every wrong step.
bool CarriesCode(std::string_view storedLine, std::int16_t code) {
  return CodeOf(datafile::CarriedCharacters(storedLine, 3)) == code;
}

// The table as last read; used while the file cannot be read, so that wrong steps still cost.
std::optional<std::vector<std::string>>& LastReadTable() {
  static std::optional<std::vector<std::string>> table;
  return table;
}

bool toldUnreadable = false;

void TellErrorsTableUnreadable() {
  platform::MsgBox(
      "Soubor chybových hlášení (Errors.dat) nelze přečíst. Chybné kroky se počítají podle "
      "hlášení načtených dříve; požádejte učitele o kontrolu datové složky.",
      "Chyba", platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
}

// The table of DataDir + "Errors.dat", or the one read before when the file cannot be read now
// (the pupil is told once).
std::optional<std::vector<std::string>> ReadErrorsTable() {
  auto lines = files::ReadTextLines(DataDir + kErrorsFile);
  if (lines) {
    LastReadTable() = lines;
    toldUnreadable = false;
    return lines;
  }
  if (!toldUnreadable) {
    toldUnreadable = true;
    TellErrorsTableUnreadable();
  }
  return LastReadTable();
}

void AppendToErrorLog(std::int16_t code, std::string message, std::int16_t points) {
  if (ErrorCount >= kErrorLogSize) return;
  ErrorLog[++ErrorCount] = ErrorLogEntry{std::to_string(code), std::move(message), points};
}

}  // namespace

void LogError(std::int16_t code, const std::string& penaltyText, std::int16_t points) {
  const auto lines = ReadErrorsTable();
  if (!lines) return;
  for (const std::string& line : *lines) {
    if (!CarriesCode(line, code)) continue;
    const auto entry = ReadErrorMessage(line);
    if (!entry) continue;
    PenaltyPoints += points;
    AppendToErrorLog(code, entry->message + penaltyText, points);
  }
}

void Charge(std::int16_t code, PointsForm form) {
  ChargePoints(code, PointsOf(code), form);
}

void Charge(std::int16_t code, const std::string& note) {
  const std::int16_t points = PointsOf(code);
  LogError(code, note + PointsText(points), points);
}

void ChargePoints(std::int16_t code, int points, PointsForm form) {
  LogError(code, PointsText(points, form), static_cast<std::int16_t>(points));
}

bool LoadErrorsTable(const std::string& path) {
  LastReadTable().reset();
  toldUnreadable = false;
  const auto lines = files::ReadTextLines(path);
  if (!lines) return false;
  const bool usable = std::any_of(lines->begin(), lines->end(), [](const std::string& line) {
    const auto entry = ReadErrorMessage(line);
    return entry && entry->code > 0;
  });
  if (usable) LastReadTable() = lines;
  return usable;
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
