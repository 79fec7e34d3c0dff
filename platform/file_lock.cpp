#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/followed_links.h"

namespace platform {
namespace {

// Rounds of "opened, but renamed over before it was locked" before the file counts as busy.
constexpr int kReplacedTries = 8;

// Locks the whole file for writing, without waiting. The lock of the open file (OFD) where the
// system has it, so that no other descriptor of the file in this process can release it.
bool TryLockWhole(int fd, bool& busy) {
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  int result = 0;
#ifdef F_OFD_SETLK
  do {
    result = ::fcntl(fd, F_OFD_SETLK, &lock);
  } while (result != 0 && errno == EINTR);
  if (result == 0 || errno != EINVAL) {
    busy = result != 0 && (errno == EAGAIN || errno == EACCES);
    return result == 0;
  }
  lock = {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
#endif
  do {
    result = ::fcntl(fd, F_SETLK, &lock);
  } while (result != 0 && errno == EINTR);
  busy = result != 0 && (errno == EAGAIN || errno == EACCES);
  return result == 0;
}

// True while the name still leads to the open file.
bool SameFile(int fd, const std::string& path) {
  const FollowedName target = FollowLinks(path);
  struct stat opened {};
  struct stat named {};
  return target && ::fstat(fd, &opened) == 0 && ::lstat(target.path.c_str(), &named) == 0 &&
         opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

}  // namespace

FileLock::FileLock(const std::string& path) : path_(path) {
  if (!MayWrite(path)) return;
  for (int round = 0; round < kReplacedTries; ++round) {
    const FollowedName target = FollowLinks(path);
    if (!target) return;
    // A link put there since is not followed.
    const int fd = ::open(target.path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return;  // missing, or closed to this user
    struct stat file {};
    bool busy = false;
    const bool locked = ::fstat(fd, &file) == 0 && S_ISREG(file.st_mode) && TryLockWhole(fd, busy);
    if (locked && SameFile(fd, path)) {
      fd_ = fd;
      state_ = LockState::Locked;
      return;
    }
    ::close(fd);
    if (busy) {
      state_ = LockState::Busy;
      return;
    }
    if (!locked) return;
    // Another pupil renamed a new copy over the file before it was locked: lock that one.
  }
  // Replaced every time: others are saving it right now.
  state_ = LockState::Busy;
}

FileLock::~FileLock() {
  // Closing the file releases the lock.
  if (fd_ >= 0) ::close(fd_);
}

bool MayWrite(const std::string& path) {
  const FollowedName target = FollowLinks(path);
  if (!target) return false;
  struct stat file {};
  if (::stat(target.path.c_str(), &file) != 0) return errno == ENOENT;
  return (file.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
         ::access(target.path.c_str(), W_OK) == 0;
}

}  // namespace platform
