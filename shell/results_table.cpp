#include "shell/results_table.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/numeric.h"
#include "platform/text_file.h"
#include "shell/data_files.h"
#include "shell/fields.h"
#include "shell/player_name.h"
#include "shell/state.h"

namespace shell {
namespace {

ResultRow ReadRow(std::string_view line) {
  const auto fields = SplitFields<4>(line, '|');
  return ResultRow{fields[0], fields[1], fields[2], fields[3]};
}

// True when the text starts, after blanks, with a number the classic Val can read.
bool ReadsAsNumber(std::string_view text) {
  const auto start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return false;
  text.remove_prefix(start);
  if (text.front() == '+' || text.front() == '-') text.remove_prefix(1);
  if (!text.empty() && text.front() == '.') text.remove_prefix(1);
  return !text.empty() && text.front() >= '0' && text.front() <= '9';
}

// Whole-number part of a field read as a number.
double WholePart(const std::string& text) {
  return std::trunc(platform::Val(text));
}

// Sort key: smaller comes first.
auto RankKey(const ResultRow& row) {
  return std::make_tuple(!ReadsAsNumber(row.Znamka), WholePart(row.Znamka), -WholePart(row.Spravne),
                         WholePart(row.Spatne));
}

}  // namespace

std::string ResultsTablePath() {
  return DataDir + ResultsFileName(ExerciseType);
}

bool ResultsTable::LoadResults(const std::string& path) {
  rows_.clear();
  const auto lines = platform::ReadTextLines(path);
  read_ = lines.has_value();
  if (!read_) return false;
  for (const std::string& line : *lines) rows_.push_back(ReadRow(line));
  return true;
}

bool ResultsTable::SaveResults(const std::string& path) const {
  if (!read_) return false;
  std::vector<std::string> lines;
  lines.reserve(rows_.size());
  for (const ResultRow& row : rows_) {
    lines.push_back(row.Jmeno + "|" + row.Spravne + "|" + row.Spatne + "|" + row.Znamka);
  }
  return platform::WriteTextLinesAtomic(path, lines);
}

bool ResultsTable::Insert(ResultRow row) {
  if (rows_.size() >= kMaxResultRows) return false;
  row.Jmeno = SanitizePlayerName(row.Jmeno);
  rows_.push_back(std::move(row));
  std::stable_sort(rows_.begin(), rows_.end(),
                   [](const ResultRow& a, const ResultRow& b) { return RankKey(a) < RankKey(b); });
  return true;
}

std::span<const ResultRow> ResultsTable::ShownRows() const {
  return std::span(rows_).first(std::min(rows_.size(), kShownResultRows));
}

}  // namespace shell
