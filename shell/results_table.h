#pragma once
// A results table: every finished series of one exercise type, best first.
#include <span>
#include <string>
#include <vector>

#include "files/text_file.h"
#include "shell/records.h"

namespace shell {

// Rows a table can hold; an insertion beyond it is refused.
inline constexpr std::size_t kMaxResultRows = 32767;
// Rows the results screen shows.
inline constexpr std::size_t kShownResultRows = 10;

// DataDir + "NN.res" of the current ExerciseType.
std::string ResultsTablePath();

// Removes what interrupted saves left beside the results tables, except beside a table that
// another pupil is saving right now.
void RemoveInterruptedSaves();

class ResultsTable {
 public:
  // Reads the file: one row a line, fields "Jmeno|Spravne|Spatne|Znamka"; fields past the fourth
  // are not shown, but every line is written back as it was read. False when the file cannot be
  // read; the table is then empty and will not save, so the unread rows cannot be overwritten.
  bool LoadResults(const std::string& path);

  // Writes every row anew into the locked table, atomically. A failure when the write failed (the
  // old file is kept) or the table was not read.
  files::WriteResult SaveResults(const files::FileLock& file) const;

  // Adds the row, its name made safe by SanitizePlayerName, and keeps the table sorted: lower mark
  // first, then more good points, then fewer bad points; equal results keep their order. A row
  // without a mark comes after every marked one, and a row that is not a result (not four fields,
  // or points or mark not a whole number 0 .. 255) after those. False, and nothing added, when
  // the table is full.
  bool Insert(ResultRow row);

  // Tries once to insert the row into the table at path and save it, holding the table's lock:
  // the file is read again under the lock, so a row another pupil saved meanwhile is kept, and
  // what interrupted saves of this table left is removed. When it is Stored, this table holds
  // what the file now holds; otherwise it is unchanged, and a failure says why.
  SaveOutcome Record(const ResultRow& row, const std::string& path);

  const std::vector<ResultRow>& Rows() const { return rows_; }
  // The first ten rows, or fewer.
  std::span<const ResultRow> ShownRows() const;

 private:
  void Adopt(const std::vector<std::string>& lines);

  std::vector<ResultRow> rows_;
  bool read_ = false;
};

}  // namespace shell
