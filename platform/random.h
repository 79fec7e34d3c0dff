#pragma once
// The program's one random engine.
#include <cstdint>

namespace platform {

// The largest value Rnd returns: 2^-16 below 1 (less one step of 2^-24). Whole numbers are drawn
// as Int(w * Rnd() + low) in single precision; with a value within 2^-24 of 1 the product and the
// sum round up to w + low itself (Int(12 * r + 10) gave 22). This margin keeps every such draw
// with w + low < 256 * w inside low to low + w - 1.
inline constexpr float kRndLargest = 1.0f - 257.0f / 16777216.0f;

// Reseeds from the clock; in tests a fixed seed set by SeedRandom stays in force instead.
void Randomize();
// Fixes the seed and makes Randomize keep it (tests).
void SeedRandom(std::uint32_t seed);
// A single-precision value from 0 to kRndLargest in steps of 2^-24, each equally likely.
float Rnd();
// A whole number in [low, high]; never outside it.
std::int32_t RandomInt(std::int32_t low, std::int32_t high);

}  // namespace platform
