#pragma once
// A private data directory per test and the shell's module state reset around it.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace shell_test {

// The bands of the shipped Znamky.dat; touching bands give the shared bound the better mark.
inline const std::vector<std::string> kShippedMarks = {"0|30|5", "30|50|4", "50|75|3", "75|90|2",
                                                       "90|100|1"};

// One carried text stored with two filler characters before each of its characters. The filler
// is a Czech letter, so a reader that counts bytes instead of characters goes wrong.
std::string StrideLine(std::string_view carried);

// Writes lines as the data files are stored: Windows-1250, each line ended by CR LF.
void WriteDataFile(const std::string& path, const std::vector<std::string>& lines);
void WriteBytes(const std::string& path, std::string_view bytes);
std::string ReadBytes(const std::string& path);

class ShellTest : public ::testing::Test {
 protected:
  // Creates an empty folder, makes it DataDir and resets the shell's module variables.
  void SetUp() override;
  void TearDown() override;

  // DataDir + name.
  std::string DataPath(std::string_view name) const;

  std::string root_;  // the test's own folder, ending with '/'
};

}  // namespace shell_test
