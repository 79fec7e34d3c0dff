// The pan arrows of both triangle screens: each arrow's limit, and every new example unpanned.
#include <gtest/gtest.h>

#include "tests/support/pan_checks.h"
#include "tests/triangles/triangle_fixture.h"

namespace triangles_test {
namespace {

TEST_F(TriangleTest, ArrowsStopAtTheirLimitAndANewExampleStartsUnpanned) {
  for (const int type : {1, 4}) {
    SCOPED_TRACE("type " + std::to_string(type));
    triangles::TriangleForm& form = OpenScreen(type);
    test_support::ExpectPanLimits(*driver_, form, 120);
    test_support::ExpectNewExampleUnpanned(*driver_, form, 120);
  }
}

}  // namespace
}  // namespace triangles_test
