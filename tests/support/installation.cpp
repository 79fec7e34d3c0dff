#include "tests/support/installation.h"

#include <stdlib.h>

#include "shell/data_files.h"
#include "tests/support/files.h"

namespace test_support {

std::string ShippedDataFile(const std::string& name) {
  return std::string(RYSENKA_TEST_DATA_DIR) + "/" + name;
}

Installation::Installation() {
  for (const std::string& folder : {windows_, media_, data_}) {
    std::filesystem::create_directory(folder);
  }
  ::setenv("WINDIR", windows_.c_str(), 1);
  WriteIni("CD=" + media_ + "\r\nHD=" + data_ + "\r\n");
  for (int type = 1; type <= shell::kExerciseTypeCount; ++type) {
    WriteBytes(DataFile(shell::TaskFileName(type)), StrideLine("01#a#b") + "\r\n");
    WriteBytes(DataFile(shell::ResultsFileName(type)), "");
  }
  WriteBytes(DataFile(shell::kResultsLogFile), "");
  WriteDataFile(DataFile(shell::kMarksFile), kShippedMarks);
  WriteDataFile(DataFile(shell::kErrorsFile), {StrideLine("016 Chyba.x")});
}

Installation::~Installation() {
  ::unsetenv("WINDIR");
}

void Installation::WriteIni(const std::string& body) const {
  WriteBytes(windows_ + "/Vortana.ini", "[RYSK1]\r\n" + body);
}

std::string Installation::DataFile(const std::string& name) const {
  return data_ + "/" + name;
}

}  // namespace test_support
