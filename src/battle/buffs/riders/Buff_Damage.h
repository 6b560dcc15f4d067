// A damage bonus that one unit lends another. The factory has no name for it: only code can make one.
#pragma once

#include "battle/combat/BuffKit.h"

/// Adds f1 percent to every bullet of its owner, and ends with its creator.
class Buff_Damage : public BuffBase {
 public:
  void BuffInit(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<BuffBase> newBuff) override {
    CopyNumbers(newBuff, 1);
    if (newBuff) creatorId = newBuff->creatorId;
  }

  void BuffUpdate(Ptr<EcsWorld> world, Ptr<EcsEntity>, float) override {
    if (!world->GetEntityByID(creatorId)) buffKeepTime = 0;
  }

  void OnCreatNewBullet(Ptr<EcsWorld> world, Ptr<EcsEntity>, Ptr<BuffBase>, Ptr<EcsEntity> bullet) override {
    if (world->GetEntityByID(creatorId)) bullet->Get<BulletComponent>()->dmg *= 1 + f1 * 0.01f;
  }
};
