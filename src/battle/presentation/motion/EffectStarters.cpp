/*
 * Uses OnEnable as the signal to start, so an effect needs no call from outside. Only the
 * particles also act in OnDisable.
 */
#include "battle/presentation/motion/EffectStarters.h"

#include "engine/core/Random.h"
#include "engine/scene/visuals/Particles.h"

REGISTER_BEHAVIOUR(AutoPlayEffect);
REGISTER_BEHAVIOUR(AutoPlayEffect2);
REGISTER_BEHAVIOUR(EffectRandom);
REGISTER_BEHAVIOUR(ResetParWhenStart);

void EffectRandom::OnEnable() {
  if (autoRotation) GetNode()->SetLocalAngles({0, 0, Random::Range(0, 360)});
}

void ResetParWhenStart::OnEnable() { GetNode()->Get<Particles>()->Play(); }

void ResetParWhenStart::OnDisable() {
  const Ptr<Particles> particles = GetNode()->Get<Particles>();
  if (!particles) return;
  // Stops before clearing, so that no new particles follow the ones removed.
  particles->Stop();
  particles->Clear();
}
