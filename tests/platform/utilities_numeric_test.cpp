/*
 * Tests the numeric helpers with tables of input and expected output. The helpers round half to
 * even, floor to 32-bit integers with saturation, read the leading number of a text, write a
 * number in a leading-space, seven-significant-digit style, and pad whole numbers to two digits.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "platform/numeric.h"

namespace platform {
namespace {

// Exact halves go to the even integer, so 192.5 gives 192 but 193.5 gives 194. Values off the half
// round normally, and 1e12 saturates at INT32_MAX.
TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  const struct {
    double value;
    std::int32_t expected;
  } cases[] = {
      {0.5, 0},     {1.5, 2},   {2.5, 2},   {3.5, 4},
      {-0.5, 0},    {-1.5, -2}, {-2.5, -2}, {192.5, 192},
      {193.5, 194}, {0.49, 0},  {0.51, 1},  {-0.51, -1},
      {2.4999, 2},  {7.0, 7},   {-7.0, -7}, {1e12, std::numeric_limits<std::int32_t>::max()},
  };
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.value), c.expected) << c.value;
}

// Int rounds toward minus infinity, so -2.3 gives -3 and -0.1 gives -1. -1e12 saturates at
// INT32_MIN, and NaN gives 0.
TEST(Int, IsTheFloorAlsoForNegatives) {
  const struct {
    double value;
    std::int32_t expected;
  } cases[] = {
      {2.7, 2}, {2.0, 2}, {-2.0, -2}, {-2.3, -3}, {-0.1, -1}, {0.0, 0}, {-1e12, INT32_MIN},
  };
  for (const auto& c : cases) EXPECT_EQ(Int(c.value), c.expected) << c.value;
  EXPECT_EQ(Int(std::numeric_limits<double>::quiet_NaN()), 0);
}

// Leading blanks and tabs are skipped, and reading stops at the first character that cannot
// continue the number. D works as an exponent letter like E, and a dangling 3e+ reads as 3. A bare
// sign or a blank after the sign gives 0, overflow gives infinity and underflow gives 0.
TEST(Val, ReadsTheLeadingNumber) {
  const struct {
    const char* text;
    double expected;
  } cases[] = {
      {"12", 12},       {"  12", 12},
      {"\t-3.5", -3.5}, {"+7", 7},
      {"12abc", 12},    {"12.5.6", 12.5},
      {".5", 0.5},      {"5.", 5},
      {"-.25", -0.25},  {"1e3", 1000},
      {"1D2", 100},     {"2.5E-1x", 0.25},
      {"3e", 3},        {"3e+", 3},
      {"", 0},          {"abc", 0},
      {"-", 0},         {".", 0},
      {"- 5", 0},       {"12 cm", 12},
      {"007", 7},       {"1e999", std::numeric_limits<double>::infinity()},
      {"1e-999", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(Val(c.text), c.expected) << '"' << c.text << '"';
}

// Zero, including -0.0, and positive numbers get a leading space where negatives get a minus. The
// zero before the point is dropped and seven significant digits are kept. E notation appears for
// 0.00001 and 12345678.5, yet the whole number 123456789 is written out in full.
TEST(Str, WritesLikeTheClassicRuntime) {
  const struct {
    double value;
    const char* expected;
  } cases[] = {
      {35, " 35"},
      {0, " 0"},
      {-0.0, " 0"},
      {-7, "-7"},
      {-2.5, "-2.5"},
      {0.5, " .5"},
      {-0.25, "-.25"},
      {12.75, " 12.75"},
      {1.0 / 3, " .3333333"},
      {2.0 / 3, " .6666667"},
      {123.456789, " 123.4568"},
      {2.00000001, " 2"},
      {0.0001, " .0001"},
      {0.00001, " 1E-05"},
      {1234567.4, " 1234567"},
      {12345678.5, " 1.234568E+07"},
      {123456789, " 123456789"},
      {1e20, " 1E+20"},
  };
  for (const auto& c : cases) EXPECT_EQ(Str(c.value), c.expected) << c.value;
}

// Every value here fits in Str's seven digits, so reading it back through Val gives it unchanged.
TEST(Str, ReadsBackThroughVal) {
  for (const double value : {0.5, -2.5, 35.0, 12.75, -0.0625, 1e-5, 98765.25}) {
    EXPECT_EQ(Val(Str(value)), value) << value;
  }
}

// Only magnitudes below 10 gain a zero, and a negative keeps its sign before the padded digits.
// INT64_MIN, whose magnitude does not fit in int64, still prints in full.
TEST(Format00, PadsToTwoDigits) {
  const struct {
    std::int64_t value;
    const char* expected;
  } cases[] = {
      {0, "00"},    {7, "07"},   {12, "12"},
      {100, "100"}, {-5, "-05"}, {INT64_MIN, "-9223372036854775808"},
  };
  for (const auto& c : cases) EXPECT_EQ(Format00(c.value), c.expected) << c.value;
}

}  // namespace
}  // namespace platform
