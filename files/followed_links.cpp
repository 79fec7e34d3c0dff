#include "files/followed_links.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string_view>
#include <vector>

#include "files/system_calls.h"

namespace files {
namespace {

namespace fs = std::filesystem;

// Links followed from a name before the chain counts as a loop, as the system counts.
constexpr int kMostLinks = 40;
constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;

FollowedName Failed(std::string path, int error) {
  return {Descriptor(), "", std::move(path), error};
}

std::vector<std::string> PartsOf(std::string_view path) {
  std::vector<std::string> parts;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    if (!part.empty() && part != ".") parts.emplace_back(part);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return parts;
}

class Walk {
 public:
  // From folder (whose path is folderPath), along path: a descriptor of the folder that holds
  // what path names, and the name in it.
  FollowedName Along(int folder, const fs::path& folderPath, std::string_view path) {
    std::vector<std::string> parts = PartsOf(path);
    // A name that ends in a folder names no data file.
    if (parts.empty() || parts.back() == "..") return Failed((folderPath / path).string(), EISDIR);
    const std::string name = std::move(parts.back());
    parts.pop_back();
    FollowedName holder = Through(folder, folderPath, path.starts_with('/'), parts);
    if (!holder) return holder;
    return Name(std::move(holder.folder), holder.path, name);
  }

 private:
  // The folder that the folder parts lead to from folder (from the root where absolute), opened,
  // with its path.
  FollowedName Through(int folder, const fs::path& folderPath, bool absolute,
                       const std::vector<std::string>& parts) {
    Descriptor current(
        sys::OpenAt(absolute ? AT_FDCWD : folder, absolute ? "/" : ".", kFolderFlags));
    if (!current) return Failed(folderPath.string(), errno);
    fs::path currentPath = absolute ? fs::path("/") : folderPath;
    for (const std::string& part : parts) {
      FollowedName next = Into(current.Get(), currentPath, part);
      if (!next) return next;
      current = std::move(next.folder);
      currentPath = std::move(next.path);
    }
    return {std::move(current), "", currentPath.string()};
  }

  // The folder part names in folder, opened, as the folder and "" with its path.
  FollowedName Into(int folder, const fs::path& folderPath, const std::string& part) {
    Descriptor next(sys::OpenAt(folder, part.c_str(), kFolderFlags | O_NOFOLLOW));
    if (next) {
      return {std::move(next), "", part == ".." ? folderPath.parent_path() : folderPath / part};
    }
    if (errno != ENOTDIR) return Failed(folderPath.string(), errno);
    // A link (or no folder at all): where it leads must be a folder.
    return Link(folder, folderPath, part, Leads::ToFolder);
  }

  // The file name in folder: itself, or where it leads where it is a link.
  FollowedName Name(Descriptor folder, const fs::path& folderPath, const std::string& name) {
    struct stat status {};
    if (sys::FstatAt(folder.Get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
      // A file may be made where nothing is; any other failure is not taken for "not there".
      if (errno != ENOENT) return Failed(folderPath.string(), errno);
    } else if (S_ISLNK(status.st_mode)) {
      return Link(folder.Get(), folderPath, name, Leads::ToFile);
    }
    return {std::move(folder), name, (folderPath / name).string()};
  }

  enum class Leads { ToFile, ToFolder };

  // Where the link name in folder leads, where it may be followed: the folder that holds the file
  // it leads to and its name there, or, for a folder on the way, that folder itself. Either is the
  // folder the link leads into, judged.
  FollowedName Link(int folder, const fs::path& folderPath, const std::string& name, Leads leads) {
    const std::string linkPath = (folderPath / name).string();
    // The link itself, held: what is read and judged is one and the same link.
    const Descriptor link(sys::OpenAt(folder, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {};
    if (!link || sys::Fstat(link.Get(), &status) != 0) return Failed(linkPath, errno);
    if (!S_ISLNK(status.st_mode)) return Failed(linkPath, ENOTDIR);
    if (linksLeft_-- == 0) return Failed(linkPath, ELOOP);
    std::string target(static_cast<std::size_t>(status.st_size) + 1, '\0');
    const ssize_t length = sys::ReadLinkAt(link.Get(), "", target.data(), target.size());
    if (length < 0) return Failed(linkPath, errno);
    // Grown since it was looked at: no longer the link that was judged.
    if (static_cast<std::size_t>(length) == target.size()) return Failed(linkPath, EPERM);
    target.resize(static_cast<std::size_t>(length));
    FollowedName to = leads == Leads::ToFile
                          ? Along(folder, folderPath, target)
                          : Through(folder, folderPath, target.starts_with('/'), PartsOf(target));
    if (!to) return to;
    const int refusal = Refusal(status.st_uid, to.folder.Get());
    return refusal == 0 ? std::move(to) : Failed(linkPath, refusal);
  }

  // 0 where a link of owner that leads into folder may be followed; EPERM where it may not, or
  // what the system said of the look at the folder.
  int Refusal(uid_t owner, int folder) const {
    if (owner == self_ || owner == 0) return 0;
    struct stat status {};
    if (sys::Fstat(folder, &status) != 0) return errno;
    return status.st_uid == owner ? 0 : EPERM;
  }

  const uid_t self_ = ::geteuid();
  int linksLeft_ = kMostLinks;
};

// The first folder on the way to path that this account may not open.
std::string ClosedFolder(const fs::path& path) {
  fs::path folder;
  for (const fs::path& part : path) {
    folder /= part;
    if (::access(folder.c_str(), X_OK) != 0 && errno == EACCES) return folder.string();
  }
  return path.string();
}

}  // namespace

FollowedName FollowLinks(const std::string& path) {
  const fs::path whole(path);
  const fs::path folderPath = whole.has_parent_path() ? whole.parent_path() : fs::path(".");
  const Descriptor folder(sys::OpenAt(AT_FDCWD, folderPath.c_str(), kFolderFlags));
  if (!folder) {
    const int error = errno;
    return Failed(error == EACCES ? ClosedFolder(folderPath) : folderPath.string(), error);
  }
  return Walk().Along(folder.Get(), whole.has_parent_path() ? folderPath : fs::path(),
                      whole.filename().string());
}

}  // namespace files
