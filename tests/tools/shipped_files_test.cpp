/*
 * Checks the shipped data set in three ways: each encoded file (two named ones plus one per
 * exercise type 01 to 20) must decode to the lines of its readable source; its bytes must follow
 * the format the program reads (no byte-order mark or NUL, CRLF endings only, no empty line, whole
 * records where strided); and the files the program writes must be present and empty.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "files/text_file.h"
#include "tests/tools/shipped_data.h"
#include "tools/datafile/datafile.h"

namespace {

using tools_test::ShippedPath;
using tools_test::TwoDigits;

// Two named files plus 01.dat to 20.dat: 22 names in all.
std::vector<std::string> EncodedNames() {
  std::vector<std::string> names = {"Errors.dat", "Znamky.dat"};
  for (int type = 1; type <= 20; ++type) names.push_back(TwoDigits(type) + ".dat");
  return names;
}

TEST(ShippedFiles, DecodeBackToTheirSources) {
  for (const std::string& name : EncodedNames()) {
    // Drops the four-character ".dat" suffix, so "07.dat" is compared with "07.txt".
    std::string source = name.substr(0, name.size() - 4) + ".txt";
    EXPECT_EQ(tools_test::ReadShipped(name),
              datafile::SourceLines(datafile::ReadBytes(tools_test::SourcePath(source))))
        << name;
  }
}

TEST(ShippedFiles, AreWindows1250WithCrLfAndNoEmptyLine) {
  for (const std::string& name : EncodedNames()) {
    std::string bytes = datafile::ReadBytes(ShippedPath(name));
    ASSERT_FALSE(bytes.empty()) << name;
    EXPECT_NE(bytes.substr(0, 3), "\xEF\xBB\xBF") << name << " starts with a byte-order mark";
    EXPECT_TRUE(bytes.ends_with("\r\n")) << name;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '\n') {
        // A LF at byte 0 has no byte before it and counts as bare; the i > 0 test keeps bytes[i -
        // 1] in range.
        EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << name << " has a bare LF at byte " << i;
      }
      EXPECT_NE(bytes[i], '\0') << name;
    }
    for (const std::string& line : files::SplitLines(bytes)) {
      EXPECT_FALSE(line.empty()) << name << " has an empty line";
      // In a strided file every line must be a whole number of kStride-byte records.
      if (datafile::LayoutOfFile(name) == datafile::Layout::Strided) {
        EXPECT_EQ(line.size() % datafile::kStride, 0u) << name;
      }
    }
  }
}

TEST(ShippedFiles, TheWholeSetIsThereAndTheWrittenFilesStartEmpty) {
  std::vector<std::string> empty = {"Vysledky.dat"};
  for (int type = 1; type <= 20; ++type) empty.push_back(TwoDigits(type) + ".res");
  for (const std::string& name : empty) {
    // ASSERT rather than EXPECT, because std::filesystem::file_size throws on a missing path.
    ASSERT_TRUE(std::filesystem::exists(ShippedPath(name))) << name;
    EXPECT_EQ(std::filesystem::file_size(ShippedPath(name)), 0u) << name;
  }
  for (const std::string& name : EncodedNames()) {
    EXPECT_TRUE(std::filesystem::exists(ShippedPath(name))) << name;
  }
}

}  // namespace
