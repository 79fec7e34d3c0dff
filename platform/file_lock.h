#pragma once
// An advisory lock (fcntl) on a lock file, which network file systems honour too: processes that
// share a folder take turns at a file beside it.
#include <string>

namespace platform {

class FileLock {
 public:
  // Creates the lock file when it is missing and waits until the lock is ours; with wait false,
  // gives up at once when another process holds it. Locked() tells whether it is held.
  FileLock(const std::string& path, bool wait);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool Locked() const { return locked_; }

 private:
  int fd_ = -1;
  bool locked_ = false;
};

}  // namespace platform
