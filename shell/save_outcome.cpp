#include "shell/save_outcome.h"

namespace shell {

SaveOutcome LockOutcome(const platform::FileLock& lock) {
  if (lock.State() == platform::LockState::Busy) return SaveOutcome::Busy;
  return WriteOutcome(lock.Failure());
}

SaveOutcome WriteOutcome(platform::WriteResult result) {
  switch (result.fault) {
    case platform::WriteFault::None:
      return SaveOutcome::Stored;
    case platform::WriteFault::FolderClosed:
    case platform::WriteFault::PathClosed:
      return SaveOutcome::FolderClosed;
    // A table whose group this account cannot keep, or that another pupil's link leads to, may
    // not be replaced by it: to the pupil, read-only.
    case platform::WriteFault::ReadOnly:
    case platform::WriteFault::LinkNotFollowed:
    case platform::WriteFault::GroupNotKept:
      return SaveOutcome::ReadOnly;
    case platform::WriteFault::NoSpace:
      return SaveOutcome::DiskFull;
    case platform::WriteFault::OverLimit:
      return SaveOutcome::OverLimit;
    // A table that could not be read again with the row takes no row more.
    case platform::WriteFault::TooLarge:
      return SaveOutcome::TableFull;
    case platform::WriteFault::NotRegular:
    case platform::WriteFault::Other:
      break;
  }
  return SaveOutcome::Failed;
}

}  // namespace shell
