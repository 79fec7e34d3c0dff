/*
 * Mounts a small tmpfs disk on a folder within the process's own mount namespace, reports its
 * block size from statvfs and fills it until only a given number of blocks stay free; the
 * destructor detaches the mount.
 */
#include "tests/support/small_disk.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>

#include <filesystem>

#include "tests/support/files.h"

namespace test_support {
namespace {

constexpr std::size_t kDiskBytes = 64 * 1024;

struct statvfs Room(const std::string& folder) {
  struct statvfs room {};
  EXPECT_EQ(::statvfs(folder.c_str(), &room), 0) << folder;
  return room;
}

}  // namespace

bool SmallDisk::CanMount() {
  // Once per process: from then on its mounts are its own, and nothing outside sees them, even
  // when the test ends before it unmounts.
  static const bool own = ::unshare(CLONE_NEWNS) == 0 &&
                          ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  return own;
}

SmallDisk::SmallDisk(const std::string& folder) : folder_(folder) {
  std::filesystem::create_directory(folder_);
  const std::string options = "size=" + std::to_string(kDiskBytes) + ",mode=0755";
  EXPECT_TRUE(CanMount());
  EXPECT_EQ(::mount("rysenka-small-disk", folder_.c_str(), "tmpfs", 0, options.c_str()), 0)
      << folder_;
}

SmallDisk::~SmallDisk() {
  ::umount2(folder_.c_str(), MNT_DETACH);
}

std::size_t SmallDisk::BlockSize() const {
  return Room(folder_).f_bsize;
}

void SmallDisk::FillAllBut(std::size_t blocks) const {
  const struct statvfs room = Room(folder_);
  ASSERT_GE(room.f_bavail, blocks);
  // With 16 blocks of 4096 bytes free and blocks 2, the filler is 14 × 4096 bytes; the next check
  // confirms tmpfs counted exactly that.
  WriteBytes(folder_ + "/filler", std::string((room.f_bavail - blocks) * room.f_bsize, '.'));
  ASSERT_EQ(Room(folder_).f_bavail, blocks);
}

}  // namespace test_support
