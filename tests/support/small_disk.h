#pragma once
// A disk of a few blocks of its own (tmpfs), so that a write meets a disk that is really full.
// It is mounted on a new folder while it lives, seen by this process and its children only.
#include <cstddef>
#include <string>

namespace test_support {

class SmallDisk {
 public:
  // True when this process may mount one (the superuser may).
  static bool CanMount();

  // Mounts the disk on folder, which is made for it.
  explicit SmallDisk(const std::string& folder);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  // A file takes room in whole blocks of this size.
  std::size_t BlockSize() const;
  // Fills the room that is left but for the given number of blocks, with a file of its own.
  void FillAllBut(std::size_t blocks) const;

 private:
  std::string folder_;
};

}  // namespace test_support
