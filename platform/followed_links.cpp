#include "platform/followed_links.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace platform {
namespace {

// Links followed from a name before the chain counts as a loop, as the system counts.
constexpr int kMostLinks = 40;

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// True where the link may be followed: it is this account's own, or its folder's owner's.
bool Trusted(const std::filesystem::path& link, const struct stat& linkStatus) {
  if (linkStatus.st_uid == ::geteuid()) return true;
  const std::filesystem::path parent = link.parent_path();
  struct stat folder {};
  return ::stat(parent.empty() ? "." : parent.c_str(), &folder) == 0 &&
         folder.st_uid == linkStatus.st_uid;
}

}  // namespace

FollowedName FollowLinks(const std::string& path) {
  std::filesystem::path name = path;
  for (int links = 0;; ++links) {
    struct stat status {};
    if (::lstat(name.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return {name.string()};
    if (links == kMostLinks) return {name.string(), ELOOP};
    if (!Trusted(name, status)) return {name.string(), EPERM};
    std::error_code error;
    const std::filesystem::path next = std::filesystem::read_symlink(name, error);
    // What was read is the link that was judged, not one put in its place meanwhile.
    struct stat read {};
    if (error || ::lstat(name.c_str(), &read) != 0 || !SameFile(read, status)) {
      return {name.string(), EPERM};
    }
    name = next.is_absolute() ? next : name.parent_path() / next;
  }
}

}  // namespace platform
