/*
 * Supplies the two draws that the weighted lists pass to Pick, which walks the entries.
 */
#include "kernel/WeightRandom.h"

#include "ecs/game/GameCore.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

int DrawWeight(int total) { return Random::Range(0, total); }
int DrawWeightFromGameCore(int total) { return ToInt(GameCore::Random() * static_cast<float>(total)); }
