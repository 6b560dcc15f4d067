// Keeps the bullets' timers, shows their launch and their end, and turns their contacts into hits.
#pragma once

#include "ecs/core/EcsSystem.h"

class BulletSystem : public EcsSystem {
 public:
  void Init() override;
  void FixedUpdate() override;
  void Destroy() override;
  void OnAddComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) override;
  void OnRemoveComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) override;

 private:
  void Bullet_Unit_TriggerEnter(Ptr<EcsEntity> bullet, Ptr<EcsEntity> unit);

  EcsMatcher bullets;
};
