#pragma once
// Files written and read byte for byte, and data files as the program stores them.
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

}  // namespace test_support
