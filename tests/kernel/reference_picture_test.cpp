#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "construction_fixture.h"
#include "mono_bmp.h"
#include "platform/image_file.h"
#include "sample_construction.h"

namespace {

using kernel_test::ConstructionTest;
using kernel_test::DifferingPixels;

using ReferencePicture = ConstructionTest;

const std::string kReference = std::string(KERNEL_TEST_DATA_DIR) + "/sample_construction.bmp";
const std::string kActual = std::string(KERNEL_TEST_OUTPUT_DIR) + "/sample_construction.png";

// One object of each kind on a 384 x 335 board matches the reviewed reference picture. Run with
// RYSENKA_UPDATE_REFERENCE=1 to write a new reference; review it before committing it.
TEST_F(ReferencePicture, OneObjectOfEachKind) {
  kernel_test::RegisterSampleConstruction(board);
  ASSERT_TRUE(platform::SavePng(board, kActual));
  if (std::getenv("RYSENKA_UPDATE_REFERENCE") != nullptr) {
    ASSERT_TRUE(kernel_test::SaveMonochromeBmp(board, kReference));
  }
  const auto reference = platform::LoadBmp(kReference);
  ASSERT_TRUE(reference.has_value()) << kReference;
  EXPECT_EQ(DifferingPixels(board, *reference), 0) << "this run's picture: " << kActual;
}

}  // namespace
