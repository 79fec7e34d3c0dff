/*
 * Wraps libacl for tests: SetAccessList parses a short text and sets a file's access list or a
 * folder's default one, and AccessListOf reads a list back as text. DiskWithoutLists mounts a
 * ramfs over a folder for as long as it lives.
 */
#include "tests/support/access_lists.h"

#include <acl/libacl.h>
#include <gtest/gtest.h>
#include <sys/acl.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "tests/support/small_disk.h"

namespace test_support {

bool SetAccessList(const std::string& path, const std::string& text, bool folderDefault) {
  const acl_t list = ::acl_from_text(text.c_str());
  EXPECT_NE(list, nullptr) << text;
  if (list == nullptr) return false;
  const int set =
      ::acl_set_file(path.c_str(), folderDefault ? ACL_TYPE_DEFAULT : ACL_TYPE_ACCESS, list);
  // errno is saved before acl_free, which may change it.
  const int error = errno;
  ::acl_free(list);
  // EOPNOTSUPP returns false without failing the test, so callers can go on where the file system
  // keeps no lists.
  if (set != 0 && error != EOPNOTSUPP) ADD_FAILURE() << path << ": " << std::strerror(error);
  return set == 0;
}

std::string AccessListOf(const std::string& path) {
  const acl_t list = ::acl_get_file(path.c_str(), ACL_TYPE_ACCESS);
  EXPECT_NE(list, nullptr) << path << ": " << std::strerror(errno);
  if (list == nullptr) return "";
  // Numeric ids keep the text independent of which names the system gives those ids.
  char* text = ::acl_to_any_text(list, nullptr, ',', TEXT_NUMERIC_IDS);
  std::string shown = text != nullptr ? text : "";
  ::acl_free(text);
  ::acl_free(list);
  return shown;
}

DiskWithoutLists::DiskWithoutLists(const std::string& folder) : folder_(folder) {
  std::filesystem::create_directory(folder_);
  EXPECT_TRUE(SmallDisk::CanMount());
  // A failed mount fails the test, but the object is still made and its destructor still runs.
  EXPECT_EQ(::mount("rysenka-no-lists", folder_.c_str(), "ramfs", 0, "mode=0755"), 0) << folder_;
}

DiskWithoutLists::~DiskWithoutLists() {
  ::umount2(folder_.c_str(), MNT_DETACH);
}

}  // namespace test_support
