// A pupil may put a FIFO, or a link to a device, where a data file stands in a shared folder: a
// reader answers at once that it cannot read it, instead of waiting for a writer that never comes
// or reading without end. A file larger than any the program writes is not read either, so it is
// never written anew from a part of it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>

#include "files/file_lock.h"
#include "files/text_file.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace files {
namespace {

namespace fs = std::filesystem;

TEST(SpecialFiles, NoReaderWaitsOnAFifoOrReadsADeviceOrAHugeFile) {
  const test_support::TempDir dir;
  const std::string fifo = dir / "07.res", device = dir / "Errors.dat", huge = dir / "01.res";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
  fs::create_symlink("/dev/zero", device);
  test_support::WriteBytes(huge, std::string(kMostDataFileBytes + 1, 'x'));
  const struct {
    const std::string& path;
    int error;
  } files[] = {{fifo, EINVAL}, {device, EINVAL}, {huge, EFBIG}};
  for (const auto& file : files) {
    SCOPED_TRACE(file.path);
    errno = 0;
    EXPECT_EQ(ReadFileBytes(file.path), std::nullopt);
    EXPECT_EQ(errno, file.error);
    EXPECT_EQ(ReadTextLines(file.path), std::nullopt);
    // The results table's store reads it through its lock: a special file takes no lock, and a
    // huge table is not read, so it is not written anew.
    const FileLock lock(file.path);
    EXPECT_EQ(ReadTextLines(lock), std::nullopt);
  }
  EXPECT_EQ(fs::file_size(huge), kMostDataFileBytes + 1);
  EXPECT_TRUE(fs::is_fifo(fifo));
}

// The largest results table the program writes is read whole, and so is a file of the most bytes
// a data file may hold, through its name and through its lock.
TEST(SpecialFiles, TheLargestTableIsRead) {
  const test_support::TempDir dir;
  const std::string table = dir / "01.res";
  const std::string row = std::string(45, 'J') + "|255|255|5\r\n";
  std::string bytes;
  for (int i = 0; i < 32767; ++i) bytes += row;
  ASSERT_LT(bytes.size(), kMostDataFileBytes);
  test_support::WriteBytes(table, bytes);
  const auto lines = ReadTextLines(table);
  ASSERT_TRUE(lines);
  EXPECT_EQ(lines->size(), 32767u);

  bytes.resize(kMostDataFileBytes - 2, 'J');
  test_support::WriteBytes(table, bytes + "\r\n");
  const auto whole = ReadFileBytes(table);
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->size(), kMostDataFileBytes);
  const FileLock lock(table);
  const auto locked = ReadTextLines(lock);
  ASSERT_TRUE(locked);
  EXPECT_EQ(locked->size(), 32768u);
}

}  // namespace
}  // namespace files
