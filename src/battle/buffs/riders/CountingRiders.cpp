// Riders that count a unit's bullets, and make a special one of every so many.
#include "battle/buffs/riders/ShotRider.h"
#include "ecs/components/UnitCtrlComponent.h"
#include "kernel/Debuger.h"

/// The owner's second bullet is a huge one that strikes and pushes all it touches.
class Buff_FirstHitBigger : public RefreshedBuff {
 public:
  static constexpr char BuffName[] = "FirstHitBigger";

  void ResetBulletName(Ptr<EcsWorld>, Ptr<EcsEntity> owner, Ptr<BuffBase> firingBuff) override {
    if (fired == 1) firingBuff->bulletPrefabName = BigBullet(owner);
  }

  void OnCreatNewBullet(Ptr<EcsWorld>, Ptr<EcsEntity> owner, Ptr<BuffBase>, Ptr<EcsEntity> entity) override {
    if (fired++ != 1) return;
    const float growthPercent = f1, damagePercent = f2, critPercent = f3, pushDistance = f5;
    const Ptr<BulletComponent> bullet = entity->Get<BulletComponent>();
    bullet->crit = critPercent * 0.01f;
    bullet->dmg *= damagePercent * 0.01f;
    bullet->onlyHitTargetID = -1;
    ResizeOf(entity, Vec3(ScaleOf(entity).x * (1 + growthPercent * 0.01f)));

    const Ptr<EcsEntity> target = Shooting::TargetOf(owner);
    if (!target) return;
    bullet->dir = Normalized((PosOf(target) - PosOf(owner)) * Vec3{1, 0, 1});
    Shooting::SetYaw(entity, YawOf(bullet->dir));
    Shooting::AddHitBuffs(entity, Shooting::PushStatus(pushDistance * 10));
  }

 private:
  std::string_view BigBullet(Ptr<EcsEntity> owner) const {
    if (!f8.empty()) return f8;
    return Shooting::HasFourStars(owner) ? PrefabName::Base_MyUnits_10010_FirstHitBullet2
                                         : PrefabName::Base_MyUnits_10010_FirstHitBullet;
  }

  int fired = 0;
};
REGISTER_BUFF(Buff_FirstHitBigger);

/// Every so many standard shots are a dart.
class Buff_NinjaDarts : public ShotRider {
 public:
  static constexpr char BuffName[] = "NinjaDarts";

 private:
  float Period() const { return f1; }
  float DamageShare() const { return f2 * 0.01f; }

  void OnShot(Ptr<EcsEntity> owner, Buff_ShotAction& action, Ptr<EcsEntity> entity) override {
    const Ptr<BulletComponent> bullet = entity->Get<BulletComponent>();
    if (bullet->creator != owner->id) return;
    if (++shots >= Period()) {
      shots = 0;
      bullet->dmg *= DamageShare();
      // The period may have changed since the last shot, so that no swap was made.
      if (!usualBullet.empty()) action.SetBulletTemplate(std::exchange(usualBullet, {}));
    } else if (shots == Period() - 1 && usualBullet.empty()) {
      usualBullet = action.BulletTemplate();
      action.SetBulletTemplate(PrefabName::Base_MyUnits_10005_10005Bullet1);
    }
  }

  float shots = 0;
  std::string usualBullet;  ///< Kept while the dart is loaded.
};
REGISTER_BUFF(Buff_NinjaDarts);

/// A spear weakens after its first victim. With the upgrade every second one is a power spear, which does not.
class Buff_PowerSpear : public ShotRider {
 public:
  static constexpr char BuffName[] = "PowerSpear";

  /// It keeps the numbers that it came with.
  void BuffInit(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<BuffBase>) override {}

  void BuffUpGrade(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<BuffBase> upgrade) override {
    if (upgrade->buffName != "Level1") return;
    powerUp = true;
    dmgscale = upgrade->f2 * 0.01f;
  }

  void ResetBulletName(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<BuffBase> firingBuff) override {
    if (isLoaded && Buff_ShotAction::Is(firingBuff))
      firingBuff->bulletPrefabName = PrefabName::Base_MyUnits_10004_Bullet2;
  }

  void HitTarget(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<EcsEntity>, Ptr<EcsEntity> bullet) override {
    const float laterHitPercent = f2;
    if (bullet->Get<BulletComponent>()->t0 != kPowerMark) Shooting::WeakenOnce(bullet, laterHitPercent, bulletIds);
  }

 private:
  static constexpr float kPowerMark = 1;

  void OnShot(Ptr<EcsEntity> owner, Buff_ShotAction&, Ptr<EcsEntity> bullet) override {
    if (!powerUp || !std::exchange(isLoaded, !isLoaded)) return;
    bullet->Get<BulletComponent>()->t0 = kPowerMark;
    bullet->Get<BulletComponent>()->dmg = dmgscale * UnitOf(owner)->atk;
  }

  bool powerUp = false;
  bool isLoaded = false;  ///< The next spear is a power spear.
  float dmgscale = 1;
  std::vector<int> bulletIds;
};
REGISTER_BUFF(Buff_PowerSpear);

/// Every so many of the owner's bullets are a heavy blow, which his stance announces.
class Buff_WarriorsAttacks : public RefreshedBuff {
 public:
  static constexpr char BuffName[] = "WarriorsAttacks";

  void BuffInit(Ptr<EcsWorld> world, Ptr<EcsEntity> owner, Ptr<BuffBase> newBuff) override {
    RefreshedBuff::BuffInit(world, owner, newBuff);
    Debuger::Log("Buff_WarriorsAttacks init");
  }

  void OnCreatNewBullet(Ptr<EcsWorld>, Ptr<EcsEntity> owner, Ptr<BuffBase>, Ptr<EcsEntity> entity) override {
    const Ptr<BulletComponent> bullet = entity->Get<BulletComponent>();
    if (bullet->creator != owner->id) return;
    if (++blows >= Period()) {
      blows = 0;
      bullet->dmg *= DamageShare();
      bullet->hitUnitEffect = PrefabName::Base_MyUnits_10002_HitEffect;
    }
    SetStance(owner, blows >= Period() - 1);
  }

 private:
  static constexpr char kHeavyClip[] = "Attack3";

  float Period() const { return f1; }
  float DamageShare() const { return f2 * 0.01f; }

  void SetStance(Ptr<EcsEntity> owner, bool heavy) {
    const Ptr<UnitCtrlComponent> clips = owner->Get<UnitCtrlComponent>();
    clips->walkClip = heavy ? "Rush" : "Run";
    clips->attackClip = heavy ? kHeavyClip : "Attack";
    clips->IdleClip = heavy ? "Idle2" : "Idle";
    if (heavy) Shooting::ShowClip(owner, kHeavyClip);
    for (const Ptr<Buff_ShotAction> action : Buff_ShotAction::AllOf(owner)) {
      if (heavy && action->AttackClip() != kHeavyClip) usualClip = action->AttackClip();
      if (!usualClip.empty()) action->SetAttackClip(heavy ? std::string(kHeavyClip) : usualClip);
    }
  }

  float blows = 0;
  std::string usualClip;
};
REGISTER_BUFF(Buff_WarriorsAttacks);
