/*
 * Draws battle dice from one of two generators, picked anew by netFrame on each call; seeding
 * reaches only the lock-step one.
 */
#include "ecs/game/GameCore.h"
#include "engine/core/Random.h"
#include "kernel/LockStepRandom.h"

float GameCore::Random() { return netFrame ? LockStepRandom::Random() : Random::Value(); }

float GameCore::Random(float min, float max) {
  return netFrame ? min + (max - min) * LockStepRandom::Random() : Random::Range(min, max);
}

void GameCore::SetRandomSeed(std::uint32_t seed) { LockStepRandom::SetSeed(seed); }
