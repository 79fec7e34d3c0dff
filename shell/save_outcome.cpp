#include "shell/save_outcome.h"

namespace shell {

SaveOutcome LockOutcome(const platform::FileLock& lock) {
  if (lock.State() == platform::LockState::Busy) return SaveOutcome::Busy;
  const bool readOnly = platform::FileExists(lock.Path()) && !platform::MayWrite(lock.Path());
  return readOnly ? SaveOutcome::ReadOnly : SaveOutcome::Failed;
}

SaveOutcome WriteOutcome(platform::WriteResult result) {
  switch (result.fault) {
    case platform::WriteFault::None:
      return SaveOutcome::Stored;
    case platform::WriteFault::FolderClosed:
      return SaveOutcome::FolderClosed;
    case platform::WriteFault::ReadOnly:
      return SaveOutcome::ReadOnly;
    case platform::WriteFault::NoSpace:
      return SaveOutcome::DiskFull;
    case platform::WriteFault::OverLimit:
      return SaveOutcome::OverLimit;
    case platform::WriteFault::Other:
      break;
  }
  return SaveOutcome::Failed;
}

}  // namespace shell
