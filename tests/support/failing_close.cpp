// Preloaded into a tool a test runs: its close of the standard output releases the descriptor, as
// close does, and then fails with the error number FAILING_CLOSE_ERRNO names, as a file system
// that tells a failed write only at the close (NFS, a quota) does.
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

extern "C" int close(int fd) {
  const long closed = ::syscall(SYS_close, fd);
  const char* error = std::getenv("FAILING_CLOSE_ERRNO");
  if (fd != STDOUT_FILENO || closed != 0 || error == nullptr) return static_cast<int>(closed);
  errno = std::atoi(error);
  return -1;
}
