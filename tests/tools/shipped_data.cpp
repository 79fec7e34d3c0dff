/*
 * Resolves data file names against build-configured folders, reads shipped files through the
 * datafile reader, and splits lines into fields.
 */
#include "tests/tools/shipped_data.h"

#include "tools/datafile/datafile.h"

namespace tools_test {

std::string ShippedPath(const std::string& name) {
  return std::string(RYSENKA_DATA_DIR) + "/" + name;
}

std::string SourcePath(const std::string& name) {
  return std::string(RYSENKA_SOURCE_DIR) + "/data/" + name;
}

std::vector<std::string> ReadShipped(const std::string& name) {
  return datafile::ReadDataFile(ShippedPath(name));
}

std::vector<std::string> SplitFields(const std::string& line, char separator) {
  // Starting from one empty field, each separator adds exactly one more: "a##b" gives "a", "",
  // "b", and an empty line gives one empty field.
  std::vector<std::string> fields(1);
  for (char c : line) {
    if (c == separator) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

std::string TwoDigits(int n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace tools_test
