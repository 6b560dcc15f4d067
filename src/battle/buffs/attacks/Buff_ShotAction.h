// The standard attack of nearly every unit, which many skills look for in order to change it.
#pragma once

#include "battle/buffs/attacks/AttackAction.h"

/// Plays its clip and, at one moment of it, fires a bullet at the target or at each of several.
class Buff_ShotAction : public AttackAction {
 public:
  static constexpr char BuffName[] = "ShotAction";
  static constexpr float kAutomaticTimeScale = -1;

  /// The owner's first standard attack, or null; and all of them.
  static Ptr<Buff_ShotAction> Of(Ptr<EcsEntity> owner);
  static std::vector<Ptr<Buff_ShotAction>> AllOf(Ptr<EcsEntity> owner);
  static bool Is(Ptr<const BuffBase> buff) { return buff->buffName == BuffName; }

  // Clips for the next attack only. The replacement wins over a good-damage clip, and that over the temporary one.
  std::string replaceUseClip;
  float replaceClipT1 = 0;  ///< Its length.
  float replaceClipT2 = 0;  ///< Its shot moment.
  std::string useTemporaryClip;
  float temporaryf2 = 0;  ///< Its shot moment.
  float temporaryf4 = 0;  ///< Its length.

  float timeScale = kAutomaticTimeScale;  ///< Stretches every clip.
  float dmgScale = 1;                     ///< Of the running attack.

  void SetBulletTemplate(std::string_view prefab) { f8 = prefab; }
  void SetAttackClip(std::string_view clip) { f9 = clip; }
  using AttackAction::BulletTemplate;
  using AttackAction::HitBuffs;
  const std::string& AttackClip() const { return f9; }

  /// How many enemies one shot may go to; 0 for the AI's target alone.
  float TargetCount(Ptr<EcsEntity> owner) const;
  std::vector<int> ChooseTargets(Ptr<EcsEntity> owner) const;
  /// Fires and announces one bullet. An empty `hitEffect` keeps the template's.
  void FireAt(Ptr<EcsEntity> owner, int targetId, std::string_view hitEffect = {});

  void BuffUpGrade(Ptr<EcsWorld>, Ptr<EcsEntity> owner, Ptr<BuffBase> upgrade) override;
  void ActionInit(Ptr<EcsWorld>, Ptr<EcsEntity> owner) override;
  bool ActionUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> owner, float delta) override;

 private:
  Clip TakeNextClip();
  bool RollGoodDamage();
  void ContinueCombo(Ptr<EcsEntity> owner);
  void Shoot(Ptr<EcsWorld> world, Ptr<EcsEntity> owner);
  void LearnCombo(const BuffBase& upgrade, bool fourStars);
  void LearnGoodDamage(const BuffBase& upgrade, bool fourStars);

  float preScale = 1;  ///< Multiplies the interval.

  // A combo: several clips to one attack, with a shot in each.
  int ljCount = 0;
  int leftljCount = 0;  ///< The running clip included.
  Clip ljClip{};        ///< The second and later ones.
  float stretch = 1;    ///< Of the running attack.
  std::string ljuseHitEffect;

  // Good damage: every few attacks have a chance of being a stronger one.
  bool useGoodDmg = false;
  int willGoodDmgTime = 0;
  int nowDmgTime = 0;
  float chanceGoodDmg = 0;
  float goodDmgScale = 1;
  Clip goodDmgUseClip{};
};
