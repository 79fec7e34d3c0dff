#include "tests/shell/shell_fixture.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/text_file.h"
#include "shell/state.h"

namespace shell_test {

std::string StrideLine(std::string_view carried) {
  std::string line;
  for (const char c : carried) {
    // Multi-byte characters of the carried text arrive byte by byte; filler goes only before the
    // first byte of each character.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) line += "éx";
    line += c;
  }
  return line;
}

void WriteBytes(const std::string& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(file.good()) << path;
}

void WriteDataFile(const std::string& path, const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += platform::ToWindows1250(line) + "\r\n";
  WriteBytes(path, bytes);
}

std::string ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

void ShellTest::SetUp() {
  std::string pattern = (std::filesystem::temp_directory_path() / "rysenka-shell-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  root_ = pattern + "/";
  shell::WindowsDir.clear();
  shell::MediaDir.clear();
  shell::DataDir = root_;
  shell::ExerciseType = 1;
  shell::ExampleCount = 1;
  shell::PositivePoints = 0;
  shell::NegativePoints = 0;
  shell::PenaltyPoints = 0;
  shell::ErrorCount = 0;
  shell::ErrorLog = {};
  shell::MarksTable = {};
  shell::MarkBandsLoaded = 0;
}

void ShellTest::TearDown() {
  std::filesystem::remove_all(root_);
}

std::string ShellTest::DataPath(std::string_view name) const {
  return root_ + std::string(name);
}

}  // namespace shell_test
