#pragma once
// An advisory lock (fcntl) on a data file itself, which network file systems honour too:
// processes that share a folder take turns at the file. Taking it needs no more right than
// writing the file (or, shared, reading it): the file itself is opened and nothing is created
// beside it, so every account that may write the file may take its lock, whoever wrote it last.
#include <sys/stat.h>

#include <string>

#include "files/followed_links.h"
#include "files/write_result.h"

namespace files {

enum class LockKind {
  Exclusive,  // the file is read and rewritten: opened for reading and writing
  Shared,     // every writer is kept out, other shared holders not: opened for reading only
};

enum class LockState {
  Locked,  // held: the file may be read and rewritten
  Busy,    // another process holds it now
  Failed,  // the file is missing, not a file, or may not be opened so: Failure() says why
};

class FileLock {
 public:
  // Tries once, without waiting. The name is followed once (see FollowLinks); a file replaced
  // (renamed over) by another process between opening and locking is locked again under its
  // name, so the lock is always on the file that the name shows now. A file marked read-only is
  // Failed for an exclusive lock, also for the superuser; a shared one needs only to read it.
  explicit FileLock(const std::string& path, LockKind kind = LockKind::Exclusive);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  LockState State() const { return state_; }
  bool Locked() const { return state_ == LockState::Locked; }
  // Why the lock is not held: ReadOnly where the file's rights refuse this user, LinkNotFollowed,
  // NotRegular, Other (ENOENT) for a missing file, and so on.
  WriteResult Failure() const { return failure_; }
  // Where the name led: the locked file's folder and its name there.
  const FollowedName& Name() const { return name_; }
  // The locked file, open for reading and writing (for reading only under a shared lock). The
  // lock belongs to this open file: opening and closing the file elsewhere in the program does
  // not release it.
  int Fd() const { return fd_; }

 private:
  void Take();
  void Fail(WriteResult failure);

  FollowedName name_;
  LockKind kind_;
  int fd_ = -1;
  LockState state_ = LockState::Failed;
  WriteResult failure_;
};

// True for a file marked read-only, which even the superuser respects here.
bool MarkedReadOnly(const struct stat& status);

// Why a file open as fd (also with O_PATH), of that status, may not be written by this user, or
// None: marked read-only, or closed to this user.
WriteResult WriteRefusal(int fd, const struct stat& status);

// Why a name was not followed, as a write's failure: another account's link LinkNotFollowed, a
// folder on the way that may not be opened PathClosed.
WriteResult FollowFailure(const FollowedName& name);

}  // namespace files
