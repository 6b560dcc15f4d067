// A buff that sits on a unit and acts on the bullets of its standard attack.
#pragma once

#include "battle/buffs/RefreshedBuff.h"
#include "battle/buffs/Shooting.h"
#include "battle/buffs/attacks/Buff_ShotAction.h"

class ShotRider : public RefreshedBuff {
 public:
  void OnCreatNewBullet(Ptr<EcsWorld>, Ptr<EcsEntity> owner, Ptr<BuffBase> creatBuff, Ptr<EcsEntity> bullet) override {
    if (const Ptr<Buff_ShotAction> action = As<Buff_ShotAction>(creatBuff)) OnShot(owner, *action, bullet);
  }

 protected:
  virtual void OnShot(Ptr<EcsEntity> owner, Buff_ShotAction& action, Ptr<EcsEntity> bullet) = 0;

  /// For the riders whose f1 is a chance in percent.
  float Chance() const { return f1 * 0.01f; }
  bool IsLucky() const { return GameCore::Random() <= Chance(); }
};
