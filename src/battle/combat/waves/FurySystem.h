// Enrages the enemies of an endless wave that lasts too long, twice as much every half minute.
#pragma once

#include "ecs/core/EcsSystem.h"

class FurySystem : public EcsSystem {
 public:
  void Init() override;
  void FixedUpdate() override;

  /// Doubles the attack and the attack speed of every enemy on the field.
  void FuryMapEnemy(bool showEffect);

 private:
  void Advance(FuryComponent& fury, LevelComponent& level);
  void Begin(FuryComponent& fury, LevelComponent& level);
  void Escalate(FuryComponent& fury, LevelComponent& level);
  void Calm(FuryComponent& fury, LevelComponent& level);

  EcsMatcher units;
  EcsMatcher timers;
};
