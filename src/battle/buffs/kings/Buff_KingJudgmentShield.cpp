/*
 * Puts an absorbing shield on the castle wall, and turns its end into a wave of damage up the
 * field. Release creates the shield as a buff on the wall, and this skill keeps a reference to it.
 * Sustain then mends it, counts its time down and, when time or health is gone, fires the burst
 * and clears up through Cancel. The burst's strength depends on how much of the shield was lost
 * and how much was left, so that share must be read before the shield is let go.
 */
#include "battle/buffs/kings/KingSkill.h"
#include "battle/buffs/status/Buff_JudgmentShieldAbsorb.h"
#include "engine/core/Random.h"
#include "kernel/Debuger.h"

/// Shields the wall for a few seconds. When the shield breaks or runs out, it bursts across the field.
class Buff_KingJudgmentShield : public KingSkill {
 public:
  static constexpr char BuffName[] = "KingJudgmentShield";

  void BuffInit(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<BuffBase>) override {
    Restyle(shieldPrefab, f8);
    Restyle(burstBulletPrefab, f9);
    Default(damagePercent, 1000);
    Default(shieldPercent, 500);
  }

 private:
  static constexpr float ShieldDuration = 5;
  static constexpr float ExtraBurstDelay = 0.4f;
  static constexpr float BurstBulletSpeed = 20;

  /// More burst damage for each full step of some share of the shield.
  struct StepBonus {
    float stepPercent = 0, damagePercent = 0;

    // Returns a fraction, where 1 means 100% more. With a step of 10 and 20% for each, a share of
    // 0.75 counts 7 full steps and gives 1.4. A bonus not yet learned has a step of 0, which must
    // not reach the division.
    float For(float share, std::string_view logged) const {
      if (stepPercent <= 0 || damagePercent <= 0) return 0;
      const float steps = std::floor(share * 100 / stepPercent);
      Debuger::Log(fmt::format("{}={}% 段数={} 加成={}%", logged, share * 100, steps, damagePercent * steps));
      return damagePercent * steps * 0.01f;
    }
  };

  void Learn(Ptr<EcsEntity>, const BuffBase& upgrade) override {
    if (upgrade.buffName == "Level1") {
      Debuger::Log("治愈能力生效");
      healPercent = upgrade.f1;
      burstThresholdPercent = upgrade.f2;
      extraBurstChance = upgrade.f3;
    } else if (upgrade.buffName == "Level2") {
      hpBonusPercent = upgrade.f1;
      Restyle(shieldPrefab, upgrade.f8);
    } else if (upgrade.buffName == "Level3") {
      lossBonus = {upgrade.f1, upgrade.f2};
      Restyle(burstBulletPrefab, upgrade.f8);
    } else if (upgrade.buffName == "Level4") {
      remainBonus = {upgrade.f1, upgrade.f2};
    }
  }

  /// The shield goes without a burst.
  void Cancel() override {
    // The shield buff was added as permanent, so it has to be told to go.
    if (absorbBuffRef) {
      absorbBuffRef->shieldRemainTime = 0;
      absorbBuffRef->useDesdtory = true;
    }
    absorbBuffRef = nullptr;
    // A pending second burst is left alone on purpose: Sustain calls this right after the first
    // one, and clearing the countdown here would lose the second.
    isShieldActive = false;
  }

  void Release(Ptr<EcsEntity> king) override {
    PlaySound(SoundAssetsEnum::KingUseSkill1);
    const Ptr<FormationComponent> board = GetOwnerFormation(king);
    wallEntityId = board ? board->WallID : -1;
    if (const Ptr<EcsEntity> wall = EntityById(wallEntityId)) CreateShield(king, wall);
    // Called even when no wall was found, so that the king does not stay in his casting state.
    UpdateKingShieldLoopState(king);
  }

  void CreateShield(Ptr<EcsEntity> king, Ptr<EcsEntity> wall) {
    const float health = Shooting::AttackShare(king, shieldPercent);
    Debuger::Log("光盾最大血量: " + ToText(health));
    BuffUtility::AddBuffToTarget(
        wall, Buff_JudgmentShieldAbsorb::BuffName, true, kPermanent,
        {.f1 = health * (1 + hpBonusPercent * 0.01f), .f2 = ShieldDuration, .f8 = shieldPrefab});
    absorbBuffRef = BuffOf<Buff_JudgmentShieldAbsorb>(wall);
    isShieldActive = true;
    sinceHeal = 0;
  }

  void Sustain(Ptr<EcsEntity> king, float delta) override {
    // Stands before the check for an active shield, because the shield is already gone when the
    // second burst is due. A countdown of 0 means that none is pending.
    if (untilExtraBurst > 0 && Shooting::RunsOut(untilExtraBurst, delta)) FireBurstWave(king);
    if (!isShieldActive) return;
    // If something else has already removed the shield, there is no burst, just the clearing up.
    if (absorbBuffRef.IsAlive() && !absorbBuffRef->useDesdtory) {
      Buff_JudgmentShieldAbsorb& shield = *absorbBuffRef;
      Mend(shield, delta);
      // The countdown is the left operand so that it runs on each tick, whatever the shield's
      // health.
      if (!Shooting::RunsOut(shield.shieldRemainTime, delta) && shield.shieldHp > 0) return;
      TriggerBurst(king, shield.ShareLeft());
    }
    Cancel();
    UpdateKingShieldLoopState(king);
  }

  void Mend(Buff_JudgmentShieldAbsorb& shield, float delta) {
    // A broken shield is not mended, so healing can't save it from bursting.
    if (healPercent <= 0 || shield.shieldHp <= 0) return;
    // Heals in whole seconds and keeps the rest for later. At 4%, a shield of 1200 gains 48 a
    // second, up to its maximum.
    for (sinceHeal += delta; sinceHeal >= 1; sinceHeal -= 1) {
      shield.shieldHp = std::min(shield.shieldMaxHp, shield.shieldHp + shield.shieldMaxHp * healPercent * 0.01f);
      if (const Ptr<EcsEntity> wall = EntityById(wallEntityId))
        GameEnetityFactory::CreatEffect(PrefabName::Kings_11005_AddEffectHp, PosOf(wall));
    }
  }

  /// A king who mends his shield holds his pose as long as it stands.
  void UpdateKingShieldLoopState(Ptr<EcsEntity> king) const {
    const bool isMending = isShieldActive && healPercent > 0;
    SetCasting(king, isMending);
    if (!isMending) return Skills::PlayIdle(king);
    // Any shield picture other than the default one calls for the second pose.
    const std::string_view pose = shieldPrefab == PrefabName::Kings_11005_Shiled ? "Skill1" : "Skill2";
    AnimatorOf(king)->Play(pose, pose);
  }

  void TriggerBurst(Ptr<EcsEntity> king, float shareLeft) {
    const float forLoss = lossBonus.For(1 - shareLeft, "Level3触发: 损失血量");
    // Both bonuses count together: with 0.25 left, one works on 0.75 and the other on 0.25. The
    // result is kept for the second wave, which deals the same damage.
    burstDamage = SkillDamage(king, forLoss + remainBonus.For(shareLeft, "Level4触发: 剩余血量"));
    FireBurstWave(king);
    // A threshold of 0 switches the second burst off. Exactly the threshold is not enough.
    const bool hasHeld = burstThresholdPercent > 0 && shareLeft > burstThresholdPercent * 0.01f;
    if (hasHeld && Random::Range(0.0f, 100.0f) < extraBurstChance) untilExtraBurst = ExtraBurstDelay;
  }

  void FireBurstWave(Ptr<EcsEntity> king) {
    const auto wave = SendUpField(burstBulletPrefab, king, burstDamage, GetShieldPosition(king), BurstBulletSpeed);
    ShotOf(wave)->onlyHitTargetsOnce = true;
  }

  static Vec3 GetShieldPosition(Ptr<EcsEntity> king) {
    const std::vector<Vec3> doors = DoorsOf(king);
    // Without doors there is nothing to average, and the division would be by zero.
    if (doors.empty()) return PosOf(king);
    Vec3 sum{};
    for (const Vec3& door : doors) sum += door;
    return sum / static_cast<float>(doors.size()) + Vec3(0, 0, 1.5f);
  }

  float& shieldPercent = f3;
  std::string shieldPrefab = PrefabName::Kings_11005_Shiled;
  std::string burstBulletPrefab = PrefabName::Kings_11005_ShiledBullet;

  // From upgrades.
  float healPercent = 0;            ///< Of the shield, each second.
  float burstThresholdPercent = 0;  ///< More than this must be left for a second burst.
  float extraBurstChance = 0;
  float hpBonusPercent = 0;
  StepBonus lossBonus, remainBonus;

  bool isShieldActive = false;
  Ref<Buff_JudgmentShieldAbsorb> absorbBuffRef;
  int wallEntityId = -1;
  float sinceHeal = 0;
  float burstDamage = 0;
  float untilExtraBurst = 0;
};
REGISTER_BUFF(Buff_KingJudgmentShield);
