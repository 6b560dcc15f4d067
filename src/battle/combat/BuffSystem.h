// Runs every buff once a step, ends those whose time is up, and counts the shared cooldowns down.
#pragma once

#include "ecs/core/EcsSystem.h"

class BuffBase;
struct BuffUnifyData;

class BuffSystem : public EcsSystem {
 public:
  BuffSystem();

  void Init() override;
  void FixedUpdate() override;
  void OnRemoveComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) override;

 private:
  void UpdateBuffs(Ptr<EcsEntity> target, BuffComponent& buffs);
  void DealBuff(Ptr<EcsEntity> target, BuffBase& buff, float delta);
  void Dispose(Ptr<EcsEntity> target, BuffBase& buff);
  void CountDown(BuffUnifyData& group);

  EcsMatcher carriers;
  EcsMatcher sharedCooldowns;
};
