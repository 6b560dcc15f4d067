// The shapes of a unit's attack. The AI starts the first ready one, steps it until it is over, and ends it.
#pragma once

#include "battle/combat/BuffBase.h"

/// An attack that plays a clip, and is ready again when `cd` has run down.
class AttackAction : public BuffBase {
 public:
  void BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> owner, float delta) override;
  void ActionEnd(Ptr<EcsWorld>, Ptr<EcsEntity> owner) override;

 protected:
  /// Times are in seconds at normal speed.
  struct Clip {
    std::string name;
    float length;
    float strikeMoment;
  };

  Clip UsualClip() const { return {.name = f9, .length = f4, .strikeMoment = f2}; }
  void SetUsualClip(const Clip& clip);
  const std::string& BulletTemplate() const { return f8; }
  const std::string& HitBuffs() const { return f10; }
  float Damage(Ptr<EcsEntity> owner) const;
  /// Seconds from one attack to the next.
  float Interval(Ptr<EcsEntity> owner) const;

  /// Starts the clip and its clocks, with its times multiplied by `stretch`.
  void Begin(Ptr<EcsEntity> owner, const Clip& clip, float stretch);
  /// The stretch that hurries a clip which is longer than the time there is.
  static float StretchToFit(const Clip& clip, float seconds) { return std::min(1.0f, seconds / clip.length); }
  /// These count their clock down, and are true in the one step in which it runs out.
  bool ClipEnds(float delta);
  bool StrikeIsDue(Ptr<EcsEntity> owner, float delta);
  static void RotateToTarget(Ptr<EcsEntity> owner);

  /// A bullet that the owner's other buffs have no say in, and that takes none of his critical values. May be null.
  Ptr<EcsEntity> MakePlainBullet(Ptr<EcsEntity> owner, Vec3 pos) const;

  float clipLeft = 0;
  float strikeLeft = 0;  ///< Negative once the strike is made.
  float actionLeft = 0;
};

/// An attack of one strike, which lasts one beat of the owner's attack speed.
class SwingAction : public AttackAction {
 public:
  void ActionInit(Ptr<EcsWorld>, Ptr<EcsEntity> owner) override;
  bool ActionUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> owner, float delta) override;

 protected:
  /// Left out when the target has gone.
  virtual void Strike(Ptr<EcsEntity> owner, int targetId) = 0;
  /// The ids of the f5 nearest enemies, at any distance.
  std::vector<int> NearestEnemies(Ptr<EcsEntity> owner) const;
  /// The same within the owner's `shotRange`. Shots that chase a hero at any distance let a unit that stands out of
  /// every hero's reach pick off each one on its way there, as they come out one at a time, and draw a wave out.
  std::vector<int> NearestEnemiesInReach(Ptr<EcsEntity> owner) const;
};
