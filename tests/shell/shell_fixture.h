#pragma once
// A private data directory per test and the shell's module state reset around it.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tests/support/files.h"
#include "tests/support/installation.h"
#include "tests/support/temp_dir.h"

namespace shell_test {

using test_support::kShippedMarks;
using test_support::ReadBytes;
using test_support::StrideLine;
using test_support::WriteBytes;
using test_support::WriteDataFile;

class ShellTest : public ::testing::Test {
 protected:
  // Makes the empty folder DataDir and resets the shell's module variables.
  void SetUp() override;

  // DataDir + name.
  std::string DataPath(std::string_view name) const;

  test_support::TempDir folder_;
  const std::string root_ = folder_.Folder();  // the test's own folder, ending with '/'
};

}  // namespace shell_test
