#include "shell/save_outcome.h"

namespace shell {

SaveOutcome LockOutcome(const files::FileLock& lock) {
  if (lock.State() == files::LockState::Busy) return SaveOutcome::Busy;
  return WriteOutcome(lock.Failure());
}

SaveOutcome WriteOutcome(files::WriteResult result) {
  switch (result.fault) {
    case files::WriteFault::None:
      return SaveOutcome::Stored;
    case files::WriteFault::FolderClosed:
    case files::WriteFault::PathClosed:
      return SaveOutcome::FolderClosed;
    // A table whose group this account cannot keep, or that another pupil's link leads to, may
    // not be replaced by it: to the pupil, read-only.
    case files::WriteFault::ReadOnly:
    case files::WriteFault::LinkNotFollowed:
    case files::WriteFault::GroupNotKept:
      return SaveOutcome::ReadOnly;
    case files::WriteFault::NoSpace:
      return SaveOutcome::DiskFull;
    case files::WriteFault::OverLimit:
      return SaveOutcome::OverLimit;
    // A table that could not be read again with the row takes no row more.
    case files::WriteFault::TooLarge:
      return SaveOutcome::TableFull;
    case files::WriteFault::NotRegular:
    case files::WriteFault::Other:
      break;
  }
  return SaveOutcome::Failed;
}

}  // namespace shell
