// The shape of a status: it begins once, may be renewed while it lasts, and is undone once.
#pragma once

#include "battle/buffs/SkillKit.h"

/// Its effect goes with it.
class TimedStatus : public BuffBase {
 public:
  void BuffInit(Ptr<EcsWorld>, Ptr<EcsEntity> owner, Ptr<BuffBase> newBuff) final {
    if (newBuff) return Renew(owner, *newBuff);
    Begin(owner);
  }

  void BuffDispose(Ptr<EcsWorld>, Ptr<EcsEntity> owner) final {
    DestroyEffect();
    End(owner);
  }

 protected:
  virtual void Begin(Ptr<EcsEntity> owner) = 0;
  /// Unless overridden, the longer time wins.
  virtual void Renew(Ptr<EcsEntity> /*owner*/, const BuffBase& again) {
    buffKeepTime = std::max(buffKeepTime, again.buffKeepTime);
  }
  virtual void End(Ptr<EcsEntity> /*owner*/) {}
};
