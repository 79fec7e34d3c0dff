/*
 * Routes each system call of the data file code through a test-installable fault hook before
 * running it. The hook lives in one function-local static shared by SetFaultHook and FaultFor, and
 * is asked by the call's system name. Zero or a negative answer lets the real call run, while a
 * positive errno makes the wrapper fail with that error without touching the file. Only the
 * writing calls treat kShortWrite as cutting the write to half.
 */
#include "files/system_calls.h"

#include <fcntl.h>
#include <grp.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

namespace files::sys {
namespace {

FaultHook& Hook() {
  // Built on first use and empty until SetFaultHook, so every wrapper sees whatever hook was last
  // set.
  static FaultHook hook;
  return hook;
}

// -1 with errno set where the hook fails the call, else 0.
int Injected(std::string_view call) {
  const int fault = FaultFor(call);
  // kShortWrite is negative, so on a call that does not write it lets the call run unchanged.
  if (fault <= 0) return 0;
  errno = fault;
  return -1;
}

// How much of a write of size bytes goes through: all, or a part where the hook cuts it short.
std::size_t WrittenPart(std::string_view call, std::size_t size, int& fault) {
  fault = FaultFor(call);
  // Example: a 10-byte write with kShortWrite passes 5, and a loop writing the rest then passes 2,
  // 1, 1 and 1; a 1-byte write stays whole, so such a loop still ends.
  return fault == kShortWrite && size > 1 ? size / 2 : size;
}

}  // namespace

void SetFaultHook(FaultHook hook) {
  Hook() = std::move(hook);
}

int FaultFor(std::string_view call) {
  return Hook() ? Hook()(call) : 0;
}

int OpenAt(int folder, const char* name, int flags, mode_t mode) {
  if (Injected("openat") != 0) return -1;
  return ::openat(folder, name, flags, mode);
}

int FstatAt(int folder, const char* name, struct stat* status, int flags) {
  if (Injected("fstatat") != 0) return -1;
  return ::fstatat(folder, name, status, flags);
}

int Fstat(int fd, struct stat* status) {
  if (Injected("fstat") != 0) return -1;
  return ::fstat(fd, status);
}

ssize_t ReadLinkAt(int folder, const char* name, char* buffer, std::size_t size) {
  if (Injected("readlinkat") != 0) return -1;
  return ::readlinkat(folder, name, buffer, size);
}

ssize_t Pread(int fd, void* buffer, std::size_t size, off_t offset) {
  if (Injected("pread") != 0) return -1;
  return ::pread(fd, buffer, size, offset);
}

ssize_t Pwrite(int fd, const void* bytes, std::size_t size, off_t offset) {
  int fault = 0;
  const std::size_t part = WrittenPart("pwrite", size, fault);
  if (fault > 0) {
    errno = fault;
    return -1;
  }
  return ::pwrite(fd, bytes, part, offset);
}

ssize_t Write(int fd, const void* bytes, std::size_t size) {
  int fault = 0;
  const std::size_t part = WrittenPart("write", size, fault);
  if (fault > 0) {
    errno = fault;
    return -1;
  }
  return ::write(fd, bytes, part);
}

int Fsync(int fd) {
  if (Injected("fsync") != 0) return -1;
  return ::fsync(fd);
}

int Close(int fd) {
  const int fault = FaultFor("close");
  // The descriptor is closed before the fault is reported, so a caller must not close it again
  // after an injected failure.
  const int result = ::close(fd);
  if (fault <= 0) return result;
  errno = fault;
  return -1;
}

int RenameAt(int fromFolder, const char* from, int toFolder, const char* to) {
  if (Injected("renameat") != 0) return -1;
  return ::renameat(fromFolder, from, toFolder, to);
}

int UnlinkAt(int folder, const char* name, int flags) {
  if (Injected("unlinkat") != 0) return -1;
  return ::unlinkat(folder, name, flags);
}

int Fchown(int fd, uid_t owner, gid_t group) {
  if (Injected("fchown") != 0) return -1;
  return ::fchown(fd, owner, group);
}

int Fchmod(int fd, mode_t mode) {
  if (Injected("fchmod") != 0) return -1;
  return ::fchmod(fd, mode);
}

int Ftruncate(int fd, off_t size) {
  if (Injected("ftruncate") != 0) return -1;
  return ::ftruncate(fd, size);
}

int FaccessAt(int folder, const char* name, int mode, int flags) {
  if (Injected("faccessat") != 0) return -1;
  return ::faccessat(folder, name, mode, flags);
}

int FcntlLock(int fd, int command, struct flock* lock) {
  if (Injected("fcntl") != 0) return -1;
  return ::fcntl(fd, command, lock);
}

int GetPwuidR(uid_t user, struct passwd* entry, char* buffer, std::size_t size,
              struct passwd** found) {
  // As with getpwuid_r itself, the error comes back as the result rather than in errno, with found
  // cleared so no entry is read.
  if (const int fault = FaultFor("getpwuid_r"); fault > 0) {
    *found = nullptr;
    return fault;
  }
  return ::getpwuid_r(user, entry, buffer, size, found);
}

int GetGroupList(const char* user, gid_t group, gid_t* groups, int* count) {
  if (FaultFor("getgrouplist") > 0) return -1;
  return ::getgrouplist(user, group, groups, count);
}

}  // namespace files::sys
