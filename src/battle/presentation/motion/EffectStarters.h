// Behaviours that start an effect afresh each time it comes out of its pool.
#pragma once

#include <string>

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/BehaviourFields.h"

/// Plays the clip `aniName`, or without one the default clip.
class AutoPlayEffect : public Behaviour {
 public:
  Ref<ClipPlayer> ani;
  std::string aniName;
  BEHAVIOUR_FIELDS(ani, aniName)

 private:
  void OnEnable() override { ani->Play(aniName); }
};
using AutoPlayEffect2 = AutoPlayEffect;

/// Turns its node by a random angle.
class EffectRandom : public Behaviour {
 public:
  bool autoRotation = false;
  BEHAVIOUR_FIELDS(autoRotation)

 private:
  void OnEnable() override;
};

/// Runs the particles on its node only while it is enabled, and leaves none behind.
class ResetParWhenStart : public Behaviour {
  void OnEnable() override;
  void OnDisable() override;
};
