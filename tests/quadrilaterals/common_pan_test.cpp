// The pan arrows of the three quadrilateral screens: each arrow's limit, and every new example
// unpanned.
#include <gtest/gtest.h>

#include "tests/quadrilaterals/common_pupil.h"
#include "tests/quadrilaterals/parallelogram_pupil.h"
#include "tests/support/pan_checks.h"

namespace quadrilaterals_test {
namespace {

TEST_F(QuadrilateralTest, ArrowsStopAtTheirLimitAndANewExampleStartsUnpanned) {
  for (const int type : {9, 11}) {
    SCOPED_TRACE("type " + std::to_string(type));
    quadrilaterals::QuadrilateralForm& form = Open(type);
    test_support::ExpectPanLimits(*driver_, form, 180);
    test_support::ExpectNewExampleUnpanned(*driver_, form, 180);
  }
}

using ParallelogramPan = parallelogram_test::ParallelogramTest;

TEST_F(ParallelogramPan, ArrowsStopAtTheirLimitAndANewExampleStartsUnpanned) {
  parallelogram::RovnoForm& form = OpenRovno();
  test_support::ExpectPanLimits(*driver_, form, 180);
  test_support::ExpectNewExampleUnpanned(*driver_, form, 180);
}

}  // namespace
}  // namespace quadrilaterals_test
