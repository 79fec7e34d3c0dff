#include "files/file_lock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "files/descriptor.h"
#include "files/system_calls.h"

namespace files {
namespace {

// Rounds of "opened, but renamed over before it was locked" before the file counts as busy.
constexpr int kReplacedTries = 8;

// Locks the whole file, without waiting. The lock of the open file (OFD) where the system has
// it, so that no other descriptor of the file in this process can release it.
bool TryLockWhole(int fd, LockKind kind, bool& busy) {
  const short type = kind == LockKind::Shared ? F_RDLCK : F_WRLCK;
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  int result = 0;
#ifdef F_OFD_SETLK
  do {
    result = sys::FcntlLock(fd, F_OFD_SETLK, &lock);
  } while (result != 0 && errno == EINTR);
  if (result == 0 || errno != EINVAL) {
    busy = result != 0 && (errno == EAGAIN || errno == EACCES);
    return result == 0;
  }
  lock = {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
#endif
  do {
    result = sys::FcntlLock(fd, F_SETLK, &lock);
  } while (result != 0 && errno == EINTR);
  busy = result != 0 && (errno == EAGAIN || errno == EACCES);
  return result == 0;
}

// Why the file in its folder could not be opened to be written (or, shared, read).
WriteResult OpenFailure(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
      return {WriteFault::ReadOnly, error};
    case ELOOP:
      // A link put in the file's place since it was followed: not followed now.
      return {WriteFault::LinkNotFollowed};
    default:
      return WriteFailure(error);
  }
}

// 0 while the name in its folder still is the open file, else why not.
int Renamed(const FollowedName& name, const struct stat& opened) {
  struct stat named {};
  if (sys::FstatAt(name.folder.Get(), name.name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0) {
    return errno == ENOENT ? ENOENT : -errno;
  }
  return named.st_dev == opened.st_dev && named.st_ino == opened.st_ino ? 0 : ENOENT;
}

}  // namespace

WriteResult FollowFailure(const FollowedName& name) {
  switch (name.error) {
    case EPERM:
      return {WriteFault::LinkNotFollowed};
    case EACCES:
      return {WriteFault::PathClosed, EACCES};
    default:
      return WriteFailure(name.error);
  }
}

bool MarkedReadOnly(const struct stat& status) {
  return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

WriteResult WriteRefusal(int fd, const struct stat& status) {
  if (MarkedReadOnly(status)) return {WriteFault::ReadOnly};
  // The very file judged, whatever its name means by now.
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  if (sys::FaccessAt(AT_FDCWD, self.c_str(), W_OK, AT_EACCESS) == 0) return {};
  if (errno == EACCES || errno == EPERM || errno == EROFS) return {WriteFault::ReadOnly, errno};
  return WriteFailure(errno);
}

FileLock::FileLock(const std::string& path, LockKind kind) : name_(FollowLinks(path)), kind_(kind) {
  Take();
}

void FileLock::Take() {
  if (!name_) return Fail(FollowFailure(name_));
  const bool exclusive = kind_ == LockKind::Exclusive;
  for (int round = 0; round < kReplacedTries; ++round) {
    Descriptor file(sys::OpenAt(
        name_.folder.Get(), name_.name.c_str(),
        (exclusive ? O_RDWR : O_RDONLY) | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file) return Fail(OpenFailure(errno));
    struct stat status {};
    if (sys::Fstat(file.Get(), &status) != 0) return Fail(WriteFailure(errno));
    if (!S_ISREG(status.st_mode)) return Fail({WriteFault::NotRegular});
    // Opened for writing, so closed to this user it is not.
    if (exclusive && MarkedReadOnly(status)) return Fail({WriteFault::ReadOnly});
    bool busy = false;
    if (!TryLockWhole(file.Get(), kind_, busy)) {
      if (!busy) return Fail(WriteFailure(errno));
      state_ = LockState::Busy;
      return;
    }
    const int renamed = Renamed(name_, status);
    if (renamed < 0) return Fail(WriteFailure(-renamed));
    if (renamed == 0) {
      fd_ = file.Release();
      state_ = LockState::Locked;
      return;
    }
    // Another pupil renamed a new copy over the file before it was locked: lock that one.
  }
  // Replaced every time: others are saving it right now.
  state_ = LockState::Busy;
}

FileLock::~FileLock() {
  // Closing the file releases the lock.
  if (fd_ >= 0) ::close(fd_);
}

void FileLock::Fail(WriteResult failure) {
  state_ = LockState::Failed;
  failure_ = failure;
}

}  // namespace files
