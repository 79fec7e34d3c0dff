#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "tests/tools/shipped_data.h"
#include "tools/datafile/datafile.h"

namespace {

// Every code the exercise screens log. A code missing from Errors.dat is silently free of charge,
// so the table must hold each of them.
const std::set<int> kLoggedCodes = {
    1,   2,   3,   7,   8,   9,   10,  11,  12,  13,  14,  15,  16,  18,  19,  20,  21,
    22,  23,  24,  25,  26,  27,  28,  29,  30,  31,  32,  33,  34,  35,  36,  37,  38,
    39,  40,  41,  42,  43,  44,  45,  46,  49,  52,  53,  54,  55,  56,  57,  58,  59,
    60,  101, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 123, 124, 125, 126, 127,
    128, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 202, 203, 204, 205, 206, 207,
    208, 209, 210, 211, 212, 214, 215, 216, 217, 218, 219, 300, 301};

// The codes of every LogError call whose first argument is a number written in the call.
std::set<int> CodesLoggedIn(const std::string& source_text) {
  static const std::regex kCall(R"(\bLogError\s*\(\s*(\d+)\s*,)");
  std::set<int> codes;
  for (std::sregex_iterator it(source_text.begin(), source_text.end(), kCall), end; it != end;
       ++it) {
    codes.insert(std::stoi((*it)[1].str()));
  }
  return codes;
}

std::set<int> CodesLoggedByTheProgram() {
  std::set<int> codes;
  for (const char* folder :
       {"kernel", "shell", "workspace", "triangles", "quadrilaterals", "circles"}) {
    std::filesystem::path root = std::filesystem::path(RYSENKA_SOURCE_DIR) / folder;
    if (!std::filesystem::exists(root)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      std::string ext = entry.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      codes.merge(CodesLoggedIn(datafile::ReadBytes(entry.path().string())));
    }
  }
  return codes;
}

struct ErrorLine {
  int code = -1;
  std::string message;
};

// As LogError reads a carried line: characters 1-3 the code (blanks allowed), 4 a separator,
// 5 to the last but one the message, the last dropped.
ErrorLine ParseErrorLine(const std::string& carried_utf8) {
  std::string carried = carried_utf8;
  ErrorLine line;
  if (carried.size() < 5) return line;
  std::string digits = carried.substr(0, 3);
  if (digits.find_first_not_of(" 0123456789") != std::string::npos) return line;
  line.code = digits.find_first_not_of(' ') == std::string::npos ? 0 : std::stoi(digits);
  line.message = carried.substr(4, carried.size() - 5);
  return line;
}

std::size_t CharacterCount(const std::string& utf8) {
  std::size_t count = 0;
  for (unsigned char c : utf8) count += (c & 0xC0) != 0x80;
  return count;
}

TEST(ErrorMessages, ScannerFindsLiteralCodesOnly) {
  const std::string source =
      "LogError(16, \"  -1 bod\", 1);\n"
      "  LogError( 301 , text, n);\n"
      "LogError(code, \"x\", 1);\n"
      "MyLogError(7, \"\", 1);\n"
      "LogError(\n    219, \"  -3 body\", 3);\n";
  EXPECT_EQ(CodesLoggedIn(source), (std::set<int>{16, 219, 301}));
}

TEST(ErrorMessages, EveryLoggedCodeHasExactlyOneMessage) {
  std::map<int, int> lines_of_code;
  for (const std::string& carried : tools_test::ReadShipped("Errors.dat")) {
    ++lines_of_code[ParseErrorLine(carried).code];
  }
  std::set<int> required = kLoggedCodes;
  required.merge(CodesLoggedByTheProgram());
  for (int code : required) {
    // One line per code: a second line would charge the points twice.
    EXPECT_EQ(lines_of_code[code], 1) << "code " << code;
  }
  for (const auto& [code, count] : lines_of_code) {
    EXPECT_TRUE(required.contains(code)) << "code " << code << " is logged nowhere";
  }
}

TEST(ErrorMessages, LinesFollowTheLayout) {
  for (const std::string& carried : tools_test::ReadShipped("Errors.dat")) {
    ErrorLine line = ParseErrorLine(carried);
    ASSERT_GT(line.code, 0) << carried;
    char prefix[8];
    std::snprintf(prefix, sizeof prefix, "%03d ", line.code);
    EXPECT_EQ(carried.substr(0, 4), prefix) << "three digits and one blank: " << carried;
    EXPECT_TRUE(carried.ends_with("~")) << carried;
    EXPECT_FALSE(line.message.empty()) << carried;
    EXPECT_LE(CharacterCount(line.message), 50u) << carried;
  }
}

}  // namespace
