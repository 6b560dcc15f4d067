// A boss's special skill: he stands still, winds up, releases something and recovers.
#pragma once

#include "battle/buffs/RefreshedBuff.h"

class BossCast : public RefreshedBuff {
 public:
  void BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> caster, float delta) override;
  void BuffDispose(Ptr<EcsWorld>, Ptr<EcsEntity> caster) override { Finish(caster); }

 protected:
  struct Plan {
    std::string_view clip;
    float windUp;
    float recovery;
    bool bansAttacks = true;
  };

  virtual Plan CastPlan() const = 0;
  /// Asked in every step between casts, also while the caster is busy.
  virtual bool IsDue(Ptr<EcsEntity> caster, float delta) = 0;
  virtual void OnStart(Ptr<EcsEntity> /*caster*/) {}
  virtual void Release(Ptr<EcsEntity> caster) = 0;
  /// Every step from the release to the end.
  virtual void Recover(Ptr<EcsEntity> /*caster*/, float /*delta*/) {}
  virtual void OnFinish(Ptr<EcsEntity> /*caster*/) {}

 private:
  enum class Phase { Waiting, WindUp, Recovery };

  void Start(Ptr<EcsEntity> caster);
  void Finish(Ptr<EcsEntity> caster);
  void SetHeld(Ptr<EcsEntity> caster, bool held) const;

  Phase phase = Phase::Waiting;
  float phaseLeft = 0;
};

/// Cast once for every f1 percent of his full health that the boss loses.
class HurtBossCast : public BossCast {
 public:
  void BuffInit(Ptr<EcsWorld> world, Ptr<EcsEntity> caster, Ptr<BuffBase> newBuff) override;

 protected:
  bool IsDue(Ptr<EcsEntity> caster, float delta) override;
  void OnStart(Ptr<EcsEntity> caster) override { threshold -= HealthStep(caster); }

 private:
  float HealthStep(Ptr<EcsEntity> caster) const;

  float threshold = 0;
};
