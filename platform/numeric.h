#pragma once
// Number rules of the classic runtime that the exercise checks are built on.
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Rounds to the nearest whole number, halves to the even neighbour (banker's rounding).
std::int32_t RoundHalfEven(double value);

// Largest whole number not above value (the classic Int).
std::int32_t Int(double value);

// Reads the leading number of text: blanks are skipped, then an optional sign, digits and one
// decimal point; reading stops at the first other character. No number gives 0.
double Val(std::string_view text);

// Writes a number as the classic Str does: a leading blank for zero and positive numbers, a minus
// sign otherwise; whole numbers without a decimal point, others with up to 7 significant digits.
std::string Str(double value);

// Writes a whole number with at least two digits ("00" format): 7 -> "07", 12 -> "12".
std::string Format00(std::int64_t value);

}  // namespace platform
