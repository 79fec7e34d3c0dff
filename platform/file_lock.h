#pragma once
// An advisory lock (fcntl) on a data file itself, which network file systems honour too:
// processes that share a folder take turns at the file. Taking it needs no more right than
// writing the file: the file is opened for reading and writing and nothing is created beside it,
// so every account that may write the file may take its lock, whoever wrote it last.
#include <string>

namespace platform {

enum class LockState {
  Locked,  // held: the file may be read and rewritten
  Busy,    // another process holds it now
  Failed,  // the file is missing, not a file, or may not be written
};

class FileLock {
 public:
  // Tries once, without waiting. A file replaced (renamed over) by another process between
  // opening and locking is locked again under its name, so the lock is always on the file that
  // the name shows now. A file marked read-only is Failed, also for the superuser, and so is one
  // behind a link that is not followed (see FollowLinks).
  explicit FileLock(const std::string& path);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  LockState State() const { return state_; }
  bool Locked() const { return state_ == LockState::Locked; }
  const std::string& Path() const { return path_; }
  // The locked file, open for reading and writing. The lock belongs to this open file: opening
  // and closing the file elsewhere in the program does not release it.
  int Descriptor() const { return fd_; }

 private:
  std::string path_;
  int fd_ = -1;
  LockState state_ = LockState::Failed;
};

// False for a file that is there but that the program may not write: marked read-only, which
// even the superuser respects here, closed to this user, or reached through a link that is not
// followed (see FollowLinks). True for a missing file.
bool MayWrite(const std::string& path);

}  // namespace platform
