// Limits the player's army: a unit for which the pool has no room waits under a bubble until another one goes.
#pragma once

#include "ecs/core/EcsEntity.h"
#include "ecs/core/EcsSystem.h"

/// Whether the unit stands on its gear under a bubble, counted among the waiting, until the pool has room for it.
bool WaitsUnderBubble(const EcsEntity& entity);
/// Whether the unit needs manpower and holds none: it may not act. Also true of one that has given its manpower back.
bool IsUnmanned(const EcsEntity& entity);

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
