// What the riders' charges share.
#pragma once

#include "battle/buffs/RefreshedBuff.h"
#include "battle/buffs/SkillKit.h"

/// A buff that speeds its carrier up by f2 percent for a while, trailing the effect in `effectId`.
class Sprint : public RefreshedBuff {
 public:
  void BuffDispose(Ptr<EcsWorld>, Ptr<EcsEntity>) override { DestroyEffect(); }

 protected:
  void SpeedUp(Ptr<EcsEntity> owner);
  /// Also ends the trail.
  void SlowDown(Ptr<EcsEntity> owner);
  /// Points the trail the way that its owner looks.
  void TurnTrail(Ptr<EcsEntity> owner) const;

  /// Has the owner's next attack land at once, in the clip of a charge.
  static void ReadyStrike(Ptr<EcsEntity> owner);
  static void AddShove(Ptr<EcsEntity> bullet, float strength);
};

/// A sprint that takes the reins once, in one leg or several. Running into an obstacle ends it.
class Rush : public Sprint {
 public:
  void BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> owner, float delta) final;
  void HitTarget(Ptr<EcsWorld>, Ptr<EcsEntity> owner, Ptr<EcsEntity> victim, Ptr<EcsEntity>) final;
  /// A rush that is cut short lets its carrier go where he is.
  void BuffDispose(Ptr<EcsWorld> world, Ptr<EcsEntity> owner) override;

 protected:
  virtual bool IsReady(Ptr<EcsEntity> owner) = 0;
  virtual void BeginLeg(Ptr<EcsEntity> owner) = 0;
  virtual void Move(Ptr<EcsEntity> owner, float delta) = 0;
  virtual void AfterRush(Ptr<EcsEntity> owner) = 0;

  /// The trail is a bullet without damage, which is how the rush feels obstacles. Null if there is one already.
  Ptr<EcsEntity> StartTrail(Ptr<EcsEntity> owner, std::string_view prefab);
  /// Ends the leg inside the castle: the owner takes a lane, and another leg follows.
  void LeaveCastle(Ptr<EcsEntity> owner);
  void Finish(Ptr<EcsEntity> owner);

 private:
  enum class Phase { Waiting, BetweenLegs, Moving, Done };

  void EndLeg(Ptr<EcsEntity> owner, Phase next);

  Phase phase = Phase::Waiting;
  CounterHold actions{&UnitComponent::banAction};
};
