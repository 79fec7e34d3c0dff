// Each of the six screens after its load, saved as a picture to look at.
#include <gtest/gtest.h>

#include "tests/workspace/workspace_fixture.h"

namespace workspace_test {
namespace {

class ScreenshotTest : public WorkspaceTest {
 protected:
  template <class T>
  void ShowAndSave(int exerciseType, const std::string& name) {
    T& screen = OpenScreen<T>(exerciseType);
    ASSERT_TRUE(screen.Visible());
    const std::string path = std::string(WORKSPACE_TEST_OUTPUT_DIR) + "/" + name + ".png";
    ASSERT_TRUE(driver_->SavePng(path));
    screen.Unload();
    driver_->Advance(10);
  }
};

TEST_F(ScreenshotTest, EverySixScreensAfterLoad) {
  ShowAndSave<Troj1Screen>(1, "Troj1Form");
  ShowAndSave<Troj2Screen>(5, "Troj2Form");
  ShowAndSave<CtyrUScreen>(9, "CtyrUForm");
  ShowAndSave<RovnoScreen>(10, "RovnoForm");
  ShowAndSave<LichoScreen>(11, "LichoForm");
  ShowAndSave<TecnyScreen>(12, "TecnyForm");
}

}  // namespace
}  // namespace workspace_test
