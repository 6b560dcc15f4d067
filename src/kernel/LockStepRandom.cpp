#include "kernel/LockStepRandom.h"

#include <cmath>

namespace LockStepRandom {
namespace {

struct State {
  std::uint32_t m_w = 0;
  std::uint32_t m_z = 987654321;
};
State state;

std::uint32_t Advance(std::uint32_t& word, std::uint32_t multiplier) {
  return word = multiplier * (word & 0xffff) + (word >> 16);
}

}  // namespace

void SetSeed(std::uint32_t seed) { state = {.m_w = seed}; }

float Random() {
  const std::uint32_t bits = (Advance(state.m_z, 36969) << 16) + Advance(state.m_w, 18000);
  // Each step rounds to single precision; simplifying them would change the sequence.
  const float fraction = static_cast<float>(bits) * 2.3283064e-10f;
  const float spread = (fraction * 1000000 + 500000) / 1000000 * 10;
  return spread - std::floor(spread);
}

}  // namespace LockStepRandom
