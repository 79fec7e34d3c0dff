#pragma once
// Records of the shell's tables and their bounds.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace shell {

// Entries 1 to this of ErrorLog can be used; entry 0 never is.
inline constexpr int kErrorLogSize = 100;
// Entries 1 to this of MarksTable can be used; entry 0 never is.
inline constexpr int kMarkBandCount = 5;

// One logged wrong step of the current example.
struct ErrorLogEntry {
  std::string Code;     // the error code as decimal text
  std::string Message;  // the table's message followed by the penalty text
  std::int16_t Points = 0;
};

// One band of the marks table: percentages LoPercent to HiPercent give Mark.
struct MarkBand {
  std::uint8_t LoPercent = 0;
  std::uint8_t HiPercent = 0;
  std::uint8_t Mark = 0;
};

// What one try to store a result in a shared data file came to. Whatever is not Stored or Busy
// is a failure: the result is not in the file, and what the file held is kept.
enum class SaveOutcome {
  Stored,
  Busy,          // another pupil's program holds the file's lock now: try again later
  Failed,        // the file is missing or cannot be read, or the system failed otherwise
  FolderClosed,  // the data folder may not be written, or its sticky bit keeps the file
  ReadOnly,      // the file is marked read-only or closed to this account
  DiskFull,      // the disk is full
  OverLimit,     // the file would pass the account's file-size limit, or its disk quota
  TableFull,     // the results table holds as many rows, or as many bytes, as it can
};

inline bool IsFailure(SaveOutcome outcome) {
  return outcome != SaveOutcome::Stored && outcome != SaveOutcome::Busy;
}

// One row of a results table, every field held as text.
struct ResultRow {
  std::string Jmeno;
  std::string Spravne;
  std::string Spatne;
  std::string Znamka;
  // The line the row was read from, written back as it was; none for a new row.
  std::optional<std::string> StoredLine = std::nullopt;

  bool operator==(const ResultRow& other) const {
    return std::tie(Jmeno, Spravne, Spatne, Znamka) ==
           std::tie(other.Jmeno, other.Spravne, other.Spatne, other.Znamka);
  }
};

}  // namespace shell
