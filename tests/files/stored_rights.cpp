/*
 * Runs a store's last steps, or an access probe, in a child process as the given account, and
 * carries the answer back in the child's exit status. ReplaceAs makes a mode-0 temporary beside
 * the file, hands the old file's rights to it, and renames it over the old file only where that
 * worked.
 */
#include "tests/files/stored_rights.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "files/file_rights.h"

namespace rights_cases {
namespace {

// The child's status: the fault told and its error number (those below 15; 15 for any other),
// or that the child could not make its temporary.
constexpr int kErrorsTold = 16;
constexpr int kNoTemporary = 200;

}  // namespace

std::string TemporaryOf(const std::string& path) {
  return path + ".~new";
}

files::WriteResult ReplaceAs(const test_support::Account& writer, const std::string& path) {
  const std::string temporary = TemporaryOf(path);
  const int status = test_support::RunAsAccount(writer, [&] {
    // O_PATH with O_NOFOLLOW opens a link itself rather than its target, so fstat describes the
    // entry that stands at the path.
    const int old = ::open(path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    const int fd = ::open(temporary.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0);
    struct stat oldStatus {};
    if (old < 0 || fd < 0 || ::fstat(old, &oldStatus) != 0) return kNoTemporary;
    const files::WriteResult result = files::HandOverRights(fd, old, oldStatus);
    ::close(fd);
    ::close(old);
    if (result) return std::rename(temporary.c_str(), path.c_str()) == 0 ? 0 : kNoTemporary;
    // Packs fault and error into one status: fault 2 with error 13 gives 2*16+13 = 45; with error
    // 40 it gives 2*16+15 = 47.
    return static_cast<int>(result.fault) * kErrorsTold + std::min(result.error, kErrorsTold - 1);
  });
  if (status < 0 || status == kNoTemporary) return {files::WriteFault::Other, -1};
  // Unpacks the status: 45 gives fault 45/16 = 2 and error 45%16 = 13.
  return {static_cast<files::WriteFault>(status / kErrorsTold), status % kErrorsTold};
}

unsigned AccessOf(const test_support::Account& account, const std::string& path) {
  const int asked = test_support::RunAsAccount(account, [&path] {
    return (::access(path.c_str(), R_OK) == 0 ? 1 : 0) |
           (::access(path.c_str(), W_OK) == 0 ? 2 : 0) |
           (::access(path.c_str(), R_OK | W_OK) == 0 ? 4 : 0);
  });
  return static_cast<unsigned>(asked);
}

}  // namespace rights_cases
