// A hero's skill that the AI runs in place of an attack once it has charged.
#pragma once

#include "battle/buffs/Shooting.h"
#include "battle/buffs/attacks/Buff_ShotAction.h"

class ChargedSkill : public BuffBase {
 public:
  void OnCreatNewBullet(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<BuffBase> creatBuff, Ptr<EcsEntity>) override {
    if (Buff_ShotAction::Is(creatBuff)) isCanCall = true;
  }

  void ActionEnd(Ptr<EcsWorld>, Ptr<EcsEntity> owner) override {
    isActionReady = false;
    cd = 0;
    Shooting::EndActing(owner);
  }

 protected:
  /// Charges a skill that is not ready, and says whether its f1 seconds are up.
  bool Charge(float delta) { return !isActionReady && (cd += delta) >= f1; }

  bool isCanCall = false;  ///< The owner has fired a standard shot, so the fight is on.
};
