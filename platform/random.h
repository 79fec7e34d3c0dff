#pragma once
// The program's one random engine.
#include <cstdint>

namespace platform {

// Reseeds from the clock; in tests a fixed seed set by SeedRandom stays in force instead.
void Randomize();
// Fixes the seed and makes Randomize keep it (tests).
void SeedRandom(std::uint32_t seed);
// A single-precision value in [0, 1), as the classic Rnd.
float Rnd();
// A whole number in [low, high]; never outside it.
std::int32_t RandomInt(std::int32_t low, std::int32_t high);

}  // namespace platform
