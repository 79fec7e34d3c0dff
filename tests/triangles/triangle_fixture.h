#pragma once
// A headless program with a private copy of the shipped data files and the generated media, and
// a triangle screen loaded for an exercise type as the setup screen loads it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kernel/construction_records.h"
#include "platform/test_driver.h"
#include "triangles/troj_forms.h"

namespace triangles_test {

class TriangleTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Troj1Form for types 1 to 3, Troj2Form for 4 to 8, loaded and shown.
  triangles::TriangleForm& OpenScreen(int exerciseType, int examples = 1);

  // Makes the task the only one of the loaded task file, so every new example uses it.
  static void KeepOnlyTask(triangles::TriangleForm& form, const kernel::TaskRecord& task);
  // The tasks of the loaded task file.
  static std::vector<kernel::TaskRecord> LoadedTasks(const triangles::TriangleForm& form);

  std::unique_ptr<platform::TestDriver> driver_;
  std::string dataDir_;
};

}  // namespace triangles_test
