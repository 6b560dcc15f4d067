// Gives entities their nodes, and draws them between where the last two fixed steps put them.
#pragma once

#include "ecs/core/EcsSystem.h"

class Render3DSystem : public EcsSystem {
 public:
  void Init() override;
  void Update() override;
  void FixedUpdate() override;
  void Destroy() override;
  void OnAddComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) override;
  void OnRemoveComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) override;

 private:
  /// How much of a step's length has passed since the last one, at most 1.
  float CalFactor() const;

  EcsMatcher group;
  double newestStepTime = 0;
  double olderStepTime = 0;
};
