// Runs the waves of the campaign and of the endless mode. Each creator of a wave fills up and queues batches of
// enemies; the queue lets out one at a time. The battle's rules start and stop a wave through LevelComponent's flags.
#pragma once

#include "ecs/core/EcsSystem.h"

class LevelSystem : public EcsSystem {
 public:
  void Init() override;
  void Update() override;
  void FixedUpdate() override;
  void OnAddComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) override;

 private:
  void BookKills(LevelComponent& level);

  EcsMatcher levels;
  EcsMatcher drops;
};
