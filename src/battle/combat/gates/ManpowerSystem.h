// Limits the player's army: a unit for which the pool has no room waits under a bubble until another one goes.
#pragma once

#include "ecs/core/EcsEntity.h"
#include "ecs/core/EcsSystem.h"

/// Whether the unit stands on its gear under a bubble until the pool has room for it.
bool WaitsForManpower(const EcsEntity& entity);

class ManpowerSystem : public EcsSystem {
 public:
  void Init() override;
  void Update() override;
  void OnAddComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) override;
  void OnRemoveComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) override;

 private:
  void StartWaiting(EcsEntity& entity, ManpowerComponent& manpower, FormationComponent& board);
  void FlashManpowerCount();

  EcsMatcher units;
};
