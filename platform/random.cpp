#include "platform/random.h"

#include <chrono>
#include <random>
#include <utility>

namespace platform {

namespace {

struct RandomState {
  std::mt19937 engine;
  bool seed_fixed = false;
};

RandomState& State() {
  static RandomState state;
  return state;
}

}  // namespace

void Randomize() {
  RandomState& state = State();
  if (state.seed_fixed) return;
  const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
  std::seed_seq seed{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
  state.engine.seed(seed);
}

void SeedRandom(std::uint32_t seed) {
  State().engine.seed(seed);
  State().seed_fixed = true;
}

float Rnd() {
  // The top 24 bits fill a float's mantissa exactly, so the largest value is 1 - 2^-24, never 1.
  constexpr float kStep = 1.0f / 16777216.0f;
  return static_cast<float>(State().engine() >> 8) * kStep;
}

std::int32_t RandomInt(std::int32_t low, std::int32_t high) {
  if (low > high) std::swap(low, high);
  std::uniform_int_distribution<std::int32_t> range(low, high);
  return range(State().engine);
}

}  // namespace platform
