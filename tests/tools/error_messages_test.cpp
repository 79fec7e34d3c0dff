#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "shell/penalty_points.h"
#include "tests/tools/shipped_data.h"
#include "tools/datafile/datafile.h"

namespace {

// Every code that the exercise screens charge: the penalty table. A code missing from Errors.dat
// is silently free of charge, so the table file must hold each of them.
std::set<int> ChargedCodes() {
  std::set<int> codes;
  for (const shell::PenaltyRow& row : shell::PenaltyTable()) codes.insert(row.Code);
  return codes;
}

// The codes of every charge whose code is a number written in the call.
std::set<int> CodesLoggedIn(const std::string& source_text) {
  static const std::regex kCall(R"(\b(?:LogError|Charge|ChargePoints)\s*\(\s*(\d+)\s*[,)])");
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
      "  ChargePoints( 301 , n);\n"
      "Charge(code);\n"
      "MyLogError(7, \"\", 1);\n"
      "shell::Charge(\n    219);\n"
      "Charge(20, shell::PointsForm::Spaced);\n";
  EXPECT_EQ(CodesLoggedIn(source), (std::set<int>{16, 20, 219, 301}));
}

TEST(ErrorMessages, EveryLoggedCodeHasExactlyOneMessage) {
  std::map<int, int> lines_of_code;
  for (const std::string& carried : tools_test::ReadShipped("Errors.dat")) {
    ++lines_of_code[ParseErrorLine(carried).code];
  }
  const std::set<int> required = ChargedCodes();
  for (int code : required) {
    // One line per code: a second line would charge the points twice.
    EXPECT_EQ(lines_of_code[code], 1) << "code " << code;
  }
  for (const auto& [code, count] : lines_of_code) {
    EXPECT_TRUE(required.contains(code)) << "code " << code << " is logged nowhere";
  }
}

TEST(ErrorMessages, EveryCodeWrittenInACallIsInThePenaltyTable) {
  const std::set<int> charged = ChargedCodes();
  for (int code : CodesLoggedByTheProgram()) {
    EXPECT_TRUE(charged.contains(code)) << "code " << code << " costs nothing";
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
