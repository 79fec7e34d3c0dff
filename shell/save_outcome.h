#pragma once
// What the system's answer to a try at a shared data file means for the pupil's result.
#include "files/file_lock.h"
#include "files/text_file.h"
#include "shell/records.h"

namespace shell {

// A lock that was not taken: Busy, or the failure it came to.
SaveOutcome LockOutcome(const files::FileLock& lock);

// A write's result: Stored, or the failure it came to.
SaveOutcome WriteOutcome(files::WriteResult result);

}  // namespace shell
