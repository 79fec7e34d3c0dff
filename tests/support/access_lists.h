#pragma once
// Access control lists, as setfacl sets and getfacl shows them, for tests of shared folders whose
// rights come from such lists.
#include <string>

namespace test_support {

// Sets the access list of path from its short text ("u::rw-,g::rw-,g:2000:rw-,m::rw-,o::---"), or
// a folder's default list. False where the file system keeps no lists.
bool SetAccessList(const std::string& path, const std::string& text, bool folderDefault = false);

// The access list of path as getfacl shows it with numeric ids, the entries separated by ",".
std::string AccessListOf(const std::string& path);

// A folder on a file system of this process's own that keeps no access lists (ramfs), mounted
// while it lives; it needs the superuser (see SmallDisk::CanMount).
class DiskWithoutLists {
 public:
  explicit DiskWithoutLists(const std::string& folder);
  ~DiskWithoutLists();
  DiskWithoutLists(const DiskWithoutLists&) = delete;
  DiskWithoutLists& operator=(const DiskWithoutLists&) = delete;

 private:
  std::string folder_;
};

}  // namespace test_support
