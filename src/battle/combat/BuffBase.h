// The base of every attack, skill and status effect: what it carries, and the hooks through which combat calls it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

class EcsEntity;
class EcsWorld;

/// A buff's parameters; each buff gives them its own meaning.
struct BuffParams {
  float f1 = 0, f2 = 0, f3 = 0, f4 = 0, f5 = 0, f6 = 0, f7 = 0;
  std::string f8{}, f9{}, f10{};

  /// f1 to f7, by their number.
  float& Number(int number);
};

/// In every hook, `target` is the entity that carries the buff. A plain BuffBase only carries values, on a bullet.
/// A buff registers itself by name (BuffFactory.h); docs/combat.md shows a whole one.
class BuffBase : public Object, public BuffParams {
 public:
  static constexpr float kPermanent = -1;

  int buffuuid = 0;
  std::string buffName;
  float buffKeepTime = 0;   ///< Seconds left, or kPermanent.
  bool isOnlyBuff = false;  ///< A second one of this name is handed to the first.
  int creatorId = -1;
  bool useDesdtory = false;  ///< Ends the buff after this step's update.
  float bulletTriggerChance = 1;

  std::vector<std::string> addSkillEffect;  ///< The upgrades already applied to it.
  std::vector<std::string> exEntry;         ///< Stat entries that it gives its owner.
  std::string bulletPrefabName;             ///< What CreatBullet is about to fire.
  bool isActionReady = false;
  float unifyCD = 0;  ///< Its copy of a shared cooldown.
  int effectId = -1;

  // Working values.
  float atk = 0;
  float cd = 0;
  float t1 = 0, t2 = 0, t3 = 0, t4 = 0, t5 = 0, t6 = 0, t7 = 0;
  int count = 0;
  bool isTriggerSkill = false;
  Vec3 vector3{};
  std::vector<int> ids;

  /// `newBuff` is null on joining the list; otherwise it is the newcomer that this unique buff absorbs.
  virtual void BuffInit(Ptr<EcsWorld>, Ptr<EcsEntity> /*target*/, Ptr<BuffBase> /*newBuff*/) {}
  virtual void BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> /*target*/, float /*delta*/) {}
  virtual void BuffDispose(Ptr<EcsWorld>, Ptr<EcsEntity> /*target*/) {}
  virtual void BuffUpGrade(Ptr<EcsWorld>, Ptr<EcsEntity> /*target*/, Ptr<BuffBase> /*upgradeBuff*/) {}
  /// The stats have just been computed afresh, which undoes whatever the buff had added to them by hand.
  virtual void OnStatsRecalculated(Ptr<EcsEntity> /*target*/) {}

  virtual void ActionInit(Ptr<EcsWorld>, Ptr<EcsEntity> /*target*/) {}
  /// True ends the action.
  virtual bool ActionUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> /*target*/, float /*delta*/) { return false; }
  virtual void ActionEnd(Ptr<EcsWorld>, Ptr<EcsEntity> /*target*/) {}

  /// The damage that the target is to take, before shields.
  virtual float InjuryCalculationFront(Ptr<EcsWorld>, Ptr<EcsEntity> /*target*/, Ptr<EcsEntity> /*bullet*/, float dmg) {
    return dmg;
  }
  virtual void HitTarget(Ptr<EcsWorld>, Ptr<EcsEntity> /*target*/, Ptr<EcsEntity> /*victim*/,
                         Ptr<EcsEntity> /*bullet*/) {}
  /// `shooter` may be null.
  virtual void BeHitTarget(Ptr<EcsWorld>, Ptr<EcsEntity> /*target*/, Ptr<EcsEntity> /*shooter*/,
                           Ptr<EcsEntity> /*bullet*/) {}

  virtual void ResetBulletName(Ptr<EcsWorld>, Ptr<EcsEntity> /*target*/, Ptr<BuffBase> /*firingBuff*/) {}
  virtual void FormSwitchingBullet(Ptr<EcsWorld>, Ptr<EcsEntity> /*target*/, Ptr<EcsEntity> /*bullet*/,
                                   Ptr<BuffBase> /*firingBuff*/) {}
  virtual void ChooseHitTargets(Ptr<EcsWorld>, Ptr<EcsEntity> /*target*/, std::vector<int>& /*ids*/) {}
  virtual void ActivelyUse(Ptr<EcsWorld>, Ptr<EcsEntity> /*target*/) {}
  virtual void OnCreatNewBullet(Ptr<EcsWorld>, Ptr<EcsEntity> /*target*/, Ptr<BuffBase> /*creatBuff*/,
                                Ptr<EcsEntity> /*bullet*/) {}

  /// Fires a bullet with the critical and counter values of `target`, whose buffs may rename and reshape it.
  /// Null when there is no such template.
  Ptr<EcsEntity> CreatBullet(std::string_view prefab, Ptr<EcsEntity> target, int teamId, int teamGroup, float dmg,
                             Vec3 pos, bool followScale = false);
  /// The same for the target's own team and lane.
  Ptr<EcsEntity> CreatBullet(std::string_view prefab, Ptr<EcsEntity> target, float dmg, Vec3 pos,
                             bool followScale = false);

 protected:
  /// Attaches an effect to the target and keeps it in `effectId`.
  void ShowEffect(std::string_view prefab, Ptr<EcsEntity> target, bool followScale = true);
  /// Ends the effect in `effectId`, if there is one.
  void DestroyEffect();
  /// Replaces `exEntry`, and has the target's stats recomputed.
  void SetEntries(Ptr<EcsEntity> target, std::vector<std::string> entries);
  /// Takes f1 to f`last` from another buff. Does nothing for a null one.
  void CopyNumbers(Ptr<const BuffBase> other, int last = 7);

 private:
  friend class BuffSystem;  // It marks a buff destroyed when it disposes of it.
};
