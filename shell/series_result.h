#pragma once
// Storing the result of a finished series in the shared data folder: its row in the results
// table of the exercise type and its record in the results log. Another pupil's program may hold
// a file's lock; the result is kept until it is stored or the pupil gives up.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/records.h"

namespace shell {

class TabulkaForm;

struct SeriesResult {
  ResultRow row;
  std::vector<std::string> logRecord;
};

// How long a held lock is waited for before the pupil is asked, and how often it is tried.
inline constexpr std::int64_t kLockWaitMs = 4000;
inline constexpr std::int64_t kLockRetryMs = 50;

// Stores the row through the results table screen, then appends the record, each on its own, each
// as soon as its file's lock is free. While a lock is held elsewhere, a notice says that the
// result is being stored and the screens are drawn and answer input; after kLockWaitMs the pupil
// is asked whether to try again, the question naming what is still waiting, and the tries go on
// while it is up. A file that cannot be written is told with its cause, the row's first; what
// was not stored in the end (row, record or both) is said on the table screen, which then shows
// what its file holds. True when the row was stored.
bool StoreSeriesResult(TabulkaForm& table, const SeriesResult& result);

}  // namespace shell
