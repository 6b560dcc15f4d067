// Moves the bodies, keeps units apart and on the field, and reports the bullets' contacts.
#pragma once

#include "battle/combat/physics/BulletTriggers.h"
#include "battle/combat/physics/UnitSeparation.h"
#include "ecs/core/EcsSystem.h"

class PhySystem : public EcsSystem {
 public:
  /// Whether units push each other apart.
  static inline bool useEnemyColliderDeal = true;

  void Init() override;
  void FixedUpdate() override;
  void OnRemoveComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) override;

 private:
  void RigidDeal(float deltaTime);
  void ColliderWithDeal();
  void ColliderWithMap();
  void DealCollider();

  EcsMatcher bodies;
  EcsMatcher units;
  EcsMatcher bullets;
  UnitSeparation separation;
  BulletTriggers triggers;
};
