#pragma once
// Access to the data set the build shipped, decoded the way the program reads it.
#include <string>
#include <vector>

namespace tools_test {

std::string ShippedPath(const std::string& name);
std::string SourcePath(const std::string& name);  // the readable source in data/
// The carried texts of a shipped file, as UTF-8.
std::vector<std::string> ReadShipped(const std::string& name);
// A line's fields: split at every separator ("#" in task lines), numbered from 1 (index 0 is
// field 1).
std::vector<std::string> SplitFields(const std::string& line, char separator = '#');
// "01" ... "20".
std::string TwoDigits(int n);

}  // namespace tools_test
