// Buffs that fire further bullets together with one of the owner's.
#include "battle/buffs/riders/ShotRider.h"
#include "ecs/components/BulletMoveToTargetComponent.h"
#include "ecs/components/FollowComponent.h"
#include "kernel/Debuger.h"
#include "kernel/MyMath.h"

/// A chance of two more arrows, one to each side. With the upgrade all three are large, sure critical hits.
class Buff_ShotOtherArrow : public ShotRider {
 public:
  static constexpr char BuffName[] = "ShotOtherArrow";

  void BuffUpGrade(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<BuffBase> upgrade) override {
    if (upgrade->buffName != "LevelUp") return;
    levelUp = true;
    // Set, not added, so a later upgrade replaces the size of an earlier one. An f2 of 30 gives
    // 1.3.
    bulletScale = 1 + upgrade->f2 * 0.01f;
  }

  /// The side arrows come through here too.
  void OnCreatNewBullet(Ptr<EcsWorld> world, Ptr<EcsEntity> owner, Ptr<BuffBase> creatBuff,
                        Ptr<EcsEntity> bullet) override {
    // Must come first, because for a standard shot it draws the luck that useEffect holds and
    // fires the side arrows. A side arrow is not created by a Buff_ShotAction, so for it this call
    // does nothing and useEffect still tells of the shot it belongs to.
    ShotRider::OnCreatNewBullet(world, owner, creatBuff, bullet);
    if (!useEffect || !levelUp) return;
    bullet->Get<BulletComponent>()->crit = 1;
    // Multiplies the present scale, so the proportions of the prefab are kept.
    bullet->Get<TransformComponent>()->Resize(bullet->Get<TransformComponent>()->scale * (bulletScale));
  }

 private:
  // The whole angle between the two outer arrows: 30 puts them at 15 and -15 degrees from the
  // middle one.
  float FanDegrees() const { return f2; }

  virtual std::string_view Arrow(Ptr<EcsEntity> owner) const {
    return Shooting::HasFourStars(owner) ? PrefabName::Base_MyUnits_10009_SkillBullet2
                                         : PrefabName::Base_MyUnits_10009_SkillBullet;
  }

  void OnShot(Ptr<EcsEntity> owner, Buff_ShotAction& action, Ptr<EcsEntity> bullet) override {
    // Written on unlucky shots too, or the next plain arrow would still be enlarged as part of the
    // last fan.
    useEffect = IsLucky();
    if (!useEffect) return;
    for (const float side : {0.5f, -0.5f}) FireBeside(owner, bullet, side * FanDegrees(), action.HitBuffs());
  }

  void FireBeside(Ptr<EcsEntity> owner, Ptr<EcsEntity> middle, float degrees, std::string_view hitBuffs) {
    const Ptr<BulletComponent> model = middle->Get<BulletComponent>();
    // The damage is read from the middle arrow as it stands now, and the side arrow starts where
    // that one is.
    const Ptr<EcsEntity> entity = CreatBullet(Arrow(owner), owner, model->dmg, PosOf(middle), true);
    if (!entity) return;
    const Ptr<BulletComponent> arrow = entity->Get<BulletComponent>();
    // The turn is made in the ground plane, so the second part of the Vec2 holds z. The height
    // part of the direction is carried over unturned.
    const Vec2 heading = MyMath::VecRotate({model->dir.x, model->dir.z}, degrees);
    arrow->dir = {heading.x, model->dir.y, heading.y};
    arrow->ismelee = model->ismelee;
    Shooting::LockOn(entity, -1);
    Shooting::AddHitBuffs(entity, hitBuffs);
    // Lets the owner's buffs act on the side arrow. Passing this buff as the creator keeps
    // ShotRider from taking it for a standard shot, which would otherwise draw again and could fan
    // out without end.
    BuffUtility::TriggerOnCreatNewBullet(owner, this, entity);
  }

  bool useEffect = false;  ///< The latest standard shot was a fan.
  bool levelUp = false;
  float bulletScale = 1;
};
REGISTER_BUFF(Buff_ShotOtherArrow);

/// The enemy's form of it.
class Buff_ShotOtherArrowE : public Buff_ShotOtherArrow {
 public:
  static constexpr char BuffName[] = "ShotOtherArrowE";

 private:
  // Only the prefab differs; the chance, the angle and the upgrade work as in the base class.
  std::string_view Arrow(Ptr<EcsEntity>) const override { return PrefabName::Base_MyUnits_30201_Bullet; }
};
REGISTER_BUFF(Buff_ShotOtherArrowE);

/// A spirit beside the owner that echoes each of his homing bullets with a weaker one.
class Buff_SpiritualWeapons : public RefreshedBuff {
 public:
  static constexpr char BuffName[] = "SpiritualWeapons";

  void BuffInit(Ptr<EcsWorld> world, Ptr<EcsEntity> owner, Ptr<BuffBase> newBuff) override {
    RefreshedBuff::BuffInit(world, owner, newBuff);
    // An id other than -1 means that a spirit was already made, so a repeated init does not add a
    // second.
    if (effectId != -1) return;
    effectId = GameEnetityFactory::CreatEffect(PrefabName::Base_MyUnits_10003_MachineSpirit, PosOf(owner));
    if (const Ptr<EcsEntity> spirit = world->GetEntityByID(effectId))
      spirit->GetOrAdd<FollowComponent>()->followTarget = owner->id;
  }

  void OnCreatNewBullet(Ptr<EcsWorld>, Ptr<EcsEntity> owner, Ptr<BuffBase> creatBuff, Ptr<EcsEntity> bullet) override {
    const Ptr<BulletMoveToTargetComponent> homing = bullet->Get<BulletMoveToTargetComponent>();
    // The echo needs a target to fly to, and only a homing bullet names one.
    if (!homing) return;
    const Vec3 spiritOffset{1, 0, 1};
    // The share is taken from the bullet's damage at this moment: with f1 at 40, a bullet of 200
    // gives an echo of 80. It starts beside the owner, not at the bullet.
    const Ptr<EcsEntity> echo =
        CreatBullet(PrefabName::Base_MyUnits_10003_Hero3Bullet1, owner,
                    bullet->Get<BulletComponent>()->dmg * DamageShare(), PosOf(owner) + spiritOffset, true);
    if (!echo) return;
    echo->Get<BulletComponent>()->ismelee = false;
    Shooting::SendTo(echo, homing->target);
    // The echo gets its hit buffs from the f10 of whichever buff made the first bullet.
    Shooting::AddHitBuffs(echo, creatBuff->f10);
  }

 private:
  float DamageShare() const { return f1 * 0.01f; }
};
REGISTER_BUFF(Buff_SpiritualWeapons);

/// Every standard shot also strikes all around the owner.
class Buff_RangeSplash : public ShotRider {
 public:
  static constexpr char BuffName[] = "RangeSplash";

  void BuffInit(Ptr<EcsWorld> world, Ptr<EcsEntity> owner, Ptr<BuffBase> newBuff) override {
    ShotRider::BuffInit(world, owner, newBuff);
    Debuger::Log("范围溅射余震 Buff_RangeSplash init");
  }

 private:
  void OnShot(Ptr<EcsEntity> owner, Buff_ShotAction&, Ptr<EcsEntity> entity) override {
    const Ptr<BulletComponent> bullet = entity->Get<BulletComponent>();
    // A bullet that reaches this buff but names another creator makes no splash.
    if (bullet->creator != owner->id) return;
    const float size = f1, damagePercent = f2;
    // The splash is centred on the owner rather than the bullet. With f2 at 50, a shot of 200
    // damage gives a splash of 100.
    const Ptr<EcsEntity> splash = CreatBullet(PrefabName::Base_MyUnits_10006_10006Bullet1, owner,
                                              bullet->dmg * damagePercent * 0.01f, PosOf(owner), true);
    if (!splash) return;
    splash->Get<BulletComponent>()->ismelee = true;
    // Here f1 is the scale itself on all three axes, not a percentage of growth.
    splash->Get<TransformComponent>()->Resize(Vec3(size));
  }
};
REGISTER_BUFF(Buff_RangeSplash);
