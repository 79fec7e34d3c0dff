#pragma once
// Files written and read byte for byte, and data files as the program stores them.
#include <sys/resource.h>

#include <string>
#include <string_view>
#include <vector>

namespace test_support {

void WriteBytes(const std::string& path, std::string_view bytes);
std::string ReadBytes(const std::string& path);

// Writes lines as the data files are stored: Windows-1250, each line ended by CR LF.
void WriteDataFile(const std::string& path, const std::vector<std::string>& lines);

// One carried text stored with two filler characters before each of its characters. The filler
// is a Czech letter, so a reader that counts bytes instead of characters goes wrong.
std::string StrideLine(std::string_view carried);

// While it lives, a file this process writes cannot grow past the given size, so a write fails
// even for the superuser: the part beyond the limit is not written. The write fails with EFBIG
// only where the program has started (it ignores SIGXFSZ); elsewhere the test fails here and no
// limit is set.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
};

}  // namespace test_support
