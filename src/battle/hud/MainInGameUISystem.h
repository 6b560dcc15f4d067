// Drives the screens over a campaign or endless battle. It reads the battle and changes nothing in it.
#pragma once

#include "ecs/core/EcsSystem.h"

class MainInGameUISystem : public EcsSystem {
 public:
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnAddComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) override;
  void OnRemoveComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) override;
};
