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
  // 24 bits fill a float's mantissa exactly; the top 256 steps are drawn again, which leaves the
  // margin below 1 that kRndLargest describes and keeps the other steps equally likely.
  constexpr std::uint32_t kSteps = 16777216 - 256;
  constexpr float kStep = 1.0f / 16777216.0f;
  std::uint32_t bits = State().engine() >> 8;
  while (bits >= kSteps) bits = State().engine() >> 8;
  return static_cast<float>(bits) * kStep;
}

std::int32_t RandomInt(std::int32_t low, std::int32_t high) {
  if (low > high) std::swap(low, high);
  std::uniform_int_distribution<std::int32_t> range(low, high);
  return range(State().engine);
}

}  // namespace platform
