// The frame of a king's active skill: the player fires it, the king casts for a moment, and then it is released.
#pragma once

#include "battle/buffs/SkillKit.h"
#include "ecs/components/FormationComponent.h"

class KingSkill : public BuffBase {
 public:
  void ActivelyUse(Ptr<EcsWorld>, Ptr<EcsEntity> king) final;
  void BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> king, float delta) final;
  /// Upgrades arrive again with every change of stats, but each is learnt once.
  void BuffUpGrade(Ptr<EcsWorld>, Ptr<EcsEntity> king, Ptr<BuffBase> upgrade) final;
  void BuffDispose(Ptr<EcsWorld>, Ptr<EcsEntity> king) override;

 protected:
  explicit KingSkill(float castDelay = 0.5f) : castDelay(castDelay) {}

  /// Drops what an earlier cast still holds.
  virtual void Cancel() {}
  /// Runs in every step, before the cast is counted down.
  virtual void Sustain(Ptr<EcsEntity> king, float delta) = 0;
  /// The king stays busy until this, or a later step, frees him.
  virtual void Release(Ptr<EcsEntity> king) = 0;
  virtual void Learn(Ptr<EcsEntity> king, const BuffBase& upgrade) = 0;

  static void SetCasting(Ptr<EcsEntity> king, bool isCasting);
  /// Null for a king without one.
  static Ptr<FormationComponent> GetOwnerFormation(Ptr<EcsEntity> king);
  /// From left to right; none without a board.
  static std::vector<Vec3> DoorsOf(Ptr<EcsEntity> king);
  /// Takes f1 seconds off the cooldown, if the upgrade is one of those that do.
  static void ApplySkillCdReduce(Ptr<EcsEntity> king, const BuffBase& upgrade);
  /// Takes another template, unless none is named.
  static void Restyle(std::string& prefab, const std::string& other);
  /// Fills in a parameter that the table leaves open.
  static void Default(float& parameter, float value);

  float SkillDamage(Ptr<EcsEntity> king, float extraScale = 0) const;
  /// Fires a bullet straight up the field.
  Ptr<EcsEntity> SendUpField(std::string_view prefab, Ptr<EcsEntity> king, float damage, Vec3 from, float speed);

  float& damagePercent = f2;

 private:
  const float castDelay;
  float callTime = 0;  ///< Seconds of the cast that are left.
  std::vector<std::string> appliedUpgradeNames;
};
