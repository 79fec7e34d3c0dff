#include "shell/results_table.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "files/file_lock.h"
#include "files/text_file.h"
#include "platform/numeric.h"
#include "shell/data_files.h"
#include "shell/fields.h"
#include "shell/player_name.h"
#include "shell/save_outcome.h"
#include "shell/state.h"

namespace shell {
namespace {

ResultRow ReadRow(const std::string& line) {
  const auto fields = SplitFields<4>(line, '|');
  return ResultRow{fields[0], fields[1], fields[2], fields[3], line};
}

// A point or mark field as a whole number 0 .. 255 (the 8-bit values the program writes).
bool IsScore(const std::string& text) {
  if (!IsDecimalNumber(text)) return false;
  const double value = platform::Val(text);
  return value >= 0 && value < 256;
}

// A row as the program writes it: four fields, numeric points, and a mark or none.
bool IsResult(const ResultRow& row) {
  const bool fourFields =
      !row.StoredLine || std::count(row.StoredLine->begin(), row.StoredLine->end(), '|') == 3;
  return fourFields && IsScore(row.Spravne) && IsScore(row.Spatne) &&
         (row.Znamka.empty() || IsScore(row.Znamka));
}

// Whole-number part of a field read as a number.
double WholePart(const std::string& text) {
  return std::trunc(platform::Val(text));
}

// Sort key: smaller comes first. Rows that are not results, then rows without a mark, go last.
auto RankKey(const ResultRow& row) {
  if (!IsResult(row)) return std::make_tuple(2, 0.0, 0.0, 0.0);
  return std::make_tuple(row.Znamka.empty() ? 1 : 0, WholePart(row.Znamka), -WholePart(row.Spravne),
                         WholePart(row.Spatne));
}

}  // namespace

std::string ResultsTablePath() {
  return DataDir + ResultsFileName(ExerciseType);
}

bool ResultsTable::LoadResults(const std::string& path) {
  const auto lines = files::ReadTextLines(path);
  Adopt(lines.value_or(std::vector<std::string>{}));
  read_ = lines.has_value();
  return read_;
}

void ResultsTable::Adopt(const std::vector<std::string>& lines) {
  rows_.clear();
  for (const std::string& line : lines) rows_.push_back(ReadRow(line));
  read_ = true;
}

files::WriteResult ResultsTable::SaveResults(const files::FileLock& file) const {
  if (!read_) return {files::WriteFault::Other};
  std::vector<std::string> lines;
  lines.reserve(rows_.size());
  for (const ResultRow& row : rows_) {
    lines.push_back(row.StoredLine
                        ? *row.StoredLine
                        : row.Jmeno + "|" + row.Spravne + "|" + row.Spatne + "|" + row.Znamka);
  }
  return files::WriteTextLinesAtomic(file, lines);
}

bool ResultsTable::Insert(ResultRow row) {
  if (rows_.size() >= kMaxResultRows) return false;
  row.Jmeno = SanitizePlayerName(row.Jmeno);
  row.StoredLine.reset();
  rows_.push_back(std::move(row));
  std::stable_sort(rows_.begin(), rows_.end(),
                   [](const ResultRow& a, const ResultRow& b) { return RankKey(a) < RankKey(b); });
  return true;
}

SaveOutcome ResultsTable::Record(const ResultRow& row, const std::string& path) {
  const files::FileLock lock(path);
  if (!lock.Locked()) return LockOutcome(lock);
  // Another pupil sharing the folder may have saved since this table was read.
  const auto lines = files::ReadTextLines(lock);
  if (!lines) return SaveOutcome::Failed;
  ResultsTable current;
  current.Adopt(*lines);
  if (!current.Insert(row)) return SaveOutcome::TableFull;
  files::RemoveLeftoverTemporaries(lock.Name());
  const SaveOutcome saved = WriteOutcome(current.SaveResults(lock));
  if (saved == SaveOutcome::Stored) *this = std::move(current);
  return saved;
}

void RemoveInterruptedSaves() {
  for (int type = 1; type <= kExerciseTypeCount; ++type) {
    const std::string path = DataDir + ResultsFileName(type);
    // Only a table with leftovers is locked: a classroom starting at once takes no turns.
    if (files::LeftoverTemporaries(files::FollowLinks(path)).empty()) continue;
    // A temporary goes only while no pupil can be saving the table: under a lock that keeps
    // every writer out, which an account that may only read the table takes shared. Where no
    // such lock can be had, the leftovers stay. They go from where the locked name leads.
    const files::FileLock lock(path, files::LockKind::Shared);
    if (lock.Locked()) files::RemoveLeftoverTemporaries(lock.Name());
  }
}

std::span<const ResultRow> ResultsTable::ShownRows() const {
  return std::span(rows_).first(std::min(rows_.size(), kShownResultRows));
}

}  // namespace shell
