#include "platform/file_lock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

FileLock::FileLock(const std::string& path, bool wait) {
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd_ < 0) return;
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  int result = 0;
  do {
    result = ::fcntl(fd_, wait ? F_SETLKW : F_SETLK, &lock);
  } while (result != 0 && errno == EINTR);
  locked_ = result == 0;
}

FileLock::~FileLock() {
  // Closing the file releases the lock.
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace platform
