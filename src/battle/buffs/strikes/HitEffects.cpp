// What a hit sets off besides its damage.
#include "battle/buffs/strikes/SplashingShot.h"
#include "battle/presentation/motion/BulletLookLikeChanger.h"
#include "ecs/components/BulletAddBuffComponent.h"

/// Every normal hit explodes, and may leave those around it burning.
class Buff_BulletHitExpo : public SplashingShot {
 public:
  static constexpr char BuffName[] = "BulletHitExpo";

  void HitTarget(Ptr<EcsWorld>, Ptr<EcsEntity> owner, Ptr<EcsEntity> victim, Ptr<EcsEntity> bullet) override {
    // Burst clears this flag on the explosions it makes, which keeps them from exploding in turn.
    if (!ShotOf(bullet)->isNoramlBullet) return;
    const Ptr<EcsEntity> explosion = Explode(owner, victim, bullet, explosionTemplate);
    Shooting::AddHitBuffs(explosion, explosionBuffs);
    // The fire is a second burst, made by Burst and not by Explode. The unit just hit is therefore
    // not on its hit list and can catch fire, although the explosion spares him.
    if (burnChancePercent > 0) {
      const std::string burn = Shooting::Status("Burning", {burnSeconds, Shooting::AttackShare(owner, burnPercent)});
      // The chance follows the status after a dash, as a fraction: 25 percent becomes 0.25.
      Shooting::AddHitBuffs(Burst(PrefabName::Base_MyUnits_10008_ExpoBulletDebuff, owner, victim, bullet),
                            burn + "-" + ToText(burnChancePercent * 0.01f));
    }
    BuffUtility::TriggerOnCreatNewBullet(owner, this, explosion);
  }

  // Changes only the look, and only for bullets of the two templates below; others keep theirs.
  void FormSwitchingBullet(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<EcsEntity> bullet, Ptr<BuffBase> firingBuff) override {
    const std::string& prefab = firingBuff->bulletPrefabName;
    if (prefab != PrefabName::Base_MyUnits_10008_Hero8Bullet && prefab != PrefabName::Base_MyUnits_10008_Hero8Bullet2)
      return;
    if (const auto looks = PictureBehaviour<BulletLookLikeChanger>(bullet)) looks->SetLookLike(1);
  }

 private:
  // The numbers start at f5 here, as SplashingShot already uses f1 for the scale and f2 for the
  // damage share.
  const float &burnChancePercent = f5, &burnPercent = f6, &burnSeconds = f7;
  const std::string &explosionTemplate = f8, &explosionBuffs = f9;
};
REGISTER_BUFF(Buff_BulletHitExpo);

/// Every hit shoves its victim away from the carrier.
class Buff_HitTargetPush : public BuffBase {
 public:
  static constexpr char BuffName[] = "HitTargetPush";

  void HitTarget(Ptr<EcsWorld>, Ptr<EcsEntity> owner, Ptr<EcsEntity> victim, Ptr<EcsEntity>) override {
    constexpr float kSeconds = 0.1f, kSpeed = 10;
    // Only x and z are passed on, so the shove stays level. At speed 10 for 0.1 seconds it covers
    // about one unit.
    const Vec3 away = Skills::GroundDirection(PosOf(owner), PosOf(victim));
    BuffUtility::AddBuffToTarget(victim, "Push", true, kSeconds, {.f1 = kSpeed, .f2 = away.x, .f3 = away.z});
  }
};
REGISTER_BUFF(Buff_HitTargetPush);

/// Comes with a bullet: each hit by one that brings it sets off a ring of fire, on the shooter's behalf.
class Buff_ExplodingRingFire : public BuffBase {
 public:
  static constexpr char BuffName[] = "ExplodingRingFire";

  // Runs on the unit that was hit. The rings are created in the shooter's name and with the
  // bullet's full damage, so nothing happens without a shooter.
  void BeHitTarget(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<EcsEntity> shooter, Ptr<EcsEntity> bullet) override {
    const Ptr<BulletAddBuffComponent> carried = bullet->Get<BulletAddBuffComponent>();
    if (!carried || !shooter) return;
    // Counts how often the bullet carries this buff: two copies set off two rings in the same
    // place.
    for (auto rings = std::ranges::count(carried->addBuffs, buffName, &BuffBase::buffName); rings > 0; --rings) {
      GameEnetityFactory::CreatEffect(PrefabName::Base_MyUnits_40002_HitEffect, PosOf(bullet));
      ShotOf(
          CreatBullet(PrefabName::Base_MyUnits_40002_40002Bullet1, shooter, ShotOf(bullet)->dmg, PosOf(bullet), true))
          ->ismelee = true;
    }
  }
};
REGISTER_BUFF(Buff_ExplodingRingFire);
