// The pan arrows of the circle and tangent screen: each arrow's limit, and every new example
// unpanned.
#include <gtest/gtest.h>

#include "tests/circles/circle_fixture.h"
#include "tests/support/pan_checks.h"

namespace circles_test {
namespace {

TEST_F(CircleTest, ArrowsStopAtTheirLimitAndANewExampleStartsUnpanned) {
  circles::TecnyForm& form = OpenScreen(12);
  test_support::ExpectPanLimits(*driver_, form, 180);
  test_support::ExpectNewExampleUnpanned(*driver_, form, 180);
}

}  // namespace
}  // namespace circles_test
