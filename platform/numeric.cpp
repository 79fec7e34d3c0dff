/*
 * Implements the classic runtime's number rules: rounding to whole numbers, reading a leading
 * number from text, and writing numbers the way Str and the "00" format do. Every conversion to a
 * 32-bit integer goes through ToInt32, and Str builds its non-whole output from a Decimal of seven
 * significant digits.
 */
#include "platform/numeric.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace platform {

namespace {

// Out-of-range results saturate instead of overflowing the conversion.
std::int32_t ToInt32(double whole) {
  // NaN gives 0, and anything at or past a bound gives that bound, so the cast below only sees
  // values inside the range.
  if (std::isnan(whole)) return 0;
  constexpr double kLow = std::numeric_limits<std::int32_t>::min();
  constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
  if (whole <= kLow) return std::numeric_limits<std::int32_t>::min();
  if (whole >= kHigh) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(whole);
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Appends the digits at text[pos] to out; returns how many there were.
std::size_t TakeDigits(std::string_view text, std::size_t& pos, std::string& out) {
  const std::size_t start = pos;
  while (pos < text.size() && IsDigit(text[pos])) out += text[pos++];
  return pos - start;
}

// Significant digits (no trailing zeros) and decimal exponent of value rounded to 7 digits.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

Decimal ToDecimal(double magnitude) {
  char buffer[32];
  // Seven significant digits: 0.1 prints as 1.000000e-01, which gives the digits "1000000",
  // trimmed to "1", and exponent -1.
  std::snprintf(buffer, sizeof buffer, "%.6e", magnitude);  // d.dddddde+XX
  Decimal d;
  const char* p = buffer;
  for (; *p != 'e'; ++p) {
    if (IsDigit(*p)) d.digits += *p;  // whatever the locale's decimal point
  }
  d.exponent = std::atoi(p + 1);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

std::string FixedNotation(const Decimal& d) {
  // No leading zero before the point: 0.0025 has digits "25" and exponent -3, which puts 2 zeros
  // after the point and gives ".0025".
  if (d.exponent < 0)
    return "." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
  const auto whole_length = static_cast<std::size_t>(d.exponent) + 1;
  // Rounding to seven digits can leave no fraction: 1234567.01 gives digits "1234567" with
  // exponent 6 and is written as 1234567.
  if (d.digits.size() <= whole_length)
    return d.digits + std::string(whole_length - d.digits.size(), '0');
  return d.digits.substr(0, whole_length) + "." + d.digits.substr(whole_length);
}

std::string ScientificNotation(const Decimal& d) {
  std::string text = d.digits.substr(0, 1);
  if (d.digits.size() > 1) text += "." + d.digits.substr(1);
  const int e = std::abs(d.exponent);
  text += d.exponent < 0 ? "E-" : "E+";
  // The exponent always has at least two digits: 12345678.9 is written as 1.234568E+07.
  if (e < 10) text += '0';
  return text + std::to_string(e);
}

}  // namespace

std::int32_t RoundHalfEven(double value) {
  const double below = std::floor(value);
  const double fraction = value - below;  // exact for every double
  double whole = below;
  // A half goes up only from an odd floor: 2.5 stays 2 and 3.5 becomes 4, while -2.5 has the odd
  // floor -3 and becomes -2.
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0)) whole = below + 1.0;
  return ToInt32(whole);
}

std::int32_t Int(double value) {
  // Floors instead of truncating, so -1.5 gives -2.
  return ToInt32(std::floor(value));
}

double Val(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
  bool negative = false;
  // The sign is kept apart from number, so from_chars only ever sees unsigned text.
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';

  std::string number;
  std::size_t digit_count = TakeDigits(text, pos, number);
  if (pos < text.size() && text[pos] == '.') {
    number += text[pos++];
    digit_count += TakeDigits(text, pos, number);
  }
  // Text such as "-", "." or "abc" has no digits and reads as 0.
  if (digit_count == 0) return 0.0;

  bool negative_exponent = false;
  if (pos < text.size() &&
      (text[pos] == 'E' || text[pos] == 'e' || text[pos] == 'D' || text[pos] == 'd')) {
    // The exponent is added only when digits follow its letter, so "2e" and "2e+" both read as 2;
    // D and d count as exponent letters, as E and e do.
    std::size_t exponent_pos = pos + 1;
    std::string exponent = "e";
    if (exponent_pos < text.size() && (text[exponent_pos] == '+' || text[exponent_pos] == '-')) {
      negative_exponent = text[exponent_pos] == '-';
      exponent += text[exponent_pos++];
    }
    if (TakeDigits(text, exponent_pos, exponent) > 0) number += exponent;
  }

  double value = 0.0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error == std::errc::result_out_of_range) {
    // Here a negative exponent means the number was too small and reads as 0; anything else was
    // too large and reads as infinity.
    value = negative_exponent ? 0.0 : std::numeric_limits<double>::infinity();
  }
  return negative ? -value : value;
}

std::string Str(double value) {
  if (std::isnan(value)) return " NaN";
  // Negative zero gets the blank, as zero does.
  const std::string sign = std::signbit(value) && value != 0.0 ? "-" : " ";
  const double magnitude = std::fabs(value);
  if (std::isinf(magnitude)) return sign + "Inf";
  // %.0f writes whole magnitudes below 1e15 exactly, with no seven-digit limit.
  if (magnitude == std::trunc(magnitude) && magnitude < 1e15) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%.0f", magnitude);
    return sign + buffer;
  }
  const Decimal d = ToDecimal(magnitude);
  // Exponents from -4 to 6 are written in fixed notation, the rest in scientific notation.
  const bool fixed = d.exponent >= -4 && d.exponent < 7;
  return sign + (fixed ? FixedNotation(d) : ScientificNotation(d));
}

std::string Format00(std::int64_t value) {
  // The magnitude as unsigned, so that the smallest value has one too.
  const std::uint64_t magnitude =
      value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  std::string text = std::to_string(magnitude);
  // -7 gives the magnitude "7", which is padded to "07" and then becomes "-07".
  if (text.size() < 2) text.insert(0, 1, '0');
  return value < 0 ? "-" + text : text;
}

}  // namespace platform
