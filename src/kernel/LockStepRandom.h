// A multiply-with-carry generator that gives the same bits on every machine.
#pragma once

#include <cstdint>

namespace LockStepRandom {

void SetSeed(std::uint32_t seed);
/// In [0, 1).
float Random();

}  // namespace LockStepRandom
