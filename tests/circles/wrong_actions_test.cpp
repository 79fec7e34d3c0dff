// Wrong actions on the board, step by step: each is registered where the pupil put it and charged
// with its code and points; the right action next to it costs nothing.
#include <gtest/gtest.h>

#include "kernel/construction_tables.h"
#include "platform/random.h"
#include "tests/circles/circle_fixture.h"
#include "tests/circles/pupil.h"
#include "tests/circles/wrong_cases.h"
#include "tests/support/error_log.h"

namespace circles_test {
namespace {

class WrongAction : public CircleTest, public ::testing::WithParamInterface<WrongCase> {};

TEST_P(WrongAction, IsChargedWithItsCode) {
  const WrongCase& c = GetParam();
  circles::TecnyForm& form = OpenScreen(12);
  for (std::uint32_t seed : {4u, 8u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    platform::SeedRandom(seed);
    StartExample(form, c.Code);
    Pupil pupil(form);
    pupil.MarkGivens();
    const int before = kernel::ObjectCount;
    c.Actions(pupil, form);
    test_support::ExpectCharged(c.Logged, c.Points);
    EXPECT_GT(kernel::ObjectCount, before);  // registered all the same
    if (c.Then) c.Then(form);
  }
}

INSTANTIATE_TEST_SUITE_P(Board, WrongAction, ::testing::ValuesIn(WrongCases()));

}  // namespace
}  // namespace circles_test
