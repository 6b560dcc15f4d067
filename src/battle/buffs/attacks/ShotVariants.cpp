// Buffs that change what the standard attack does without replacing it.
#include "battle/buffs/Shooting.h"
#include "battle/buffs/attacks/Buff_ShotAction.h"
#include "ecs/components/AnimatorComponent.h"
#include "ecs/components/Render3DComponent.h"
#include "kernel/Debuger.h"

/// Limits how far the owner's bullets fly, and weakens a piercing one after its first hit.
class Buff_ShotActionEx1 : public BuffBase {
 public:
  static constexpr char BuffName[] = "ShotActionEx1";

  void OnCreatNewBullet(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<BuffBase>, Ptr<EcsEntity> entity) override {
    const Ptr<BulletComponent> bullet = entity->Get<BulletComponent>();
    if (const float distance = f1; distance != 0) bullet->keeptime = distance / bullet->speed;
  }

  void HitTarget(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<EcsEntity>, Ptr<EcsEntity> bullet) override {
    const float laterHitPercent = f2;
    Shooting::WeakenOnce(bullet, laterHitPercent, bulletIds);
  }

 private:
  std::vector<int> bulletIds;
};
REGISTER_BUFF(Buff_ShotActionEx1);

/// Works below four stars when f1 is 1, and at four when f2 is. A later pick can switch either on, never off.
class StarSwitchedBuff : public BuffBase {
 public:
  void BuffInit(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<BuffBase> newBuff) override {
    if (newBuff && newBuff->f1 == 1) f1 = 1;
    if (newBuff && newBuff->f2 == 1) f2 = 1;
  }

 protected:
  bool IsOn(Ptr<EcsEntity> owner) const { return (Shooting::HasFourStars(owner) ? f2 : f1) == 1; }
};

/// Shows the muzzle effect f8 with every standard bullet.
class Buff_ShotActionPlayEffect : public StarSwitchedBuff {
 public:
  static constexpr char BuffName[] = "ShotActionPlayEffect";

  void OnCreatNewBullet(Ptr<EcsWorld> world, Ptr<EcsEntity> owner, Ptr<BuffBase> creatBuff, Ptr<EcsEntity>) override {
    if (!Buff_ShotAction::Is(creatBuff) || !IsOn(owner)) return;
    const Ptr<EcsEntity> effect = world->GetEntityByID(GameEnetityFactory::CreatFollowEffect(f8, owner, true));
    if (!effect || !owner->Get<AnimatorComponent>()->useXFlip) return;
    const Vec3 scale = ResizeOf(effect, ScaleOf(effect) * Vec3(-1, 1, 1));
    effect->Get<Render3DComponent>()->SetScale(scale);
  }
};
REGISTER_BUFF(Buff_ShotActionPlayEffect);

/// Fires the template f9 wherever the owner would fire f8.
class Buff_ShotActionReplaceBullet : public StarSwitchedBuff {
 public:
  static constexpr char BuffName[] = "ShotActionReplaceBullet";

  void ResetBulletName(Ptr<EcsWorld>, Ptr<EcsEntity> owner, Ptr<BuffBase> firingBuff) override {
    if (firingBuff->bulletPrefabName == f8 && IsOn(owner)) firingBuff->bulletPrefabName = f9;
  }
};
REGISTER_BUFF(Buff_ShotActionReplaceBullet);

/// A second name, so that a unit can hold two unique swaps.
class Buff_ShotActionReplaceBullet2 : public Buff_ShotActionReplaceBullet {
 public:
  static constexpr char BuffName[] = "ShotActionReplaceBullet2";
};
REGISTER_BUFF(Buff_ShotActionReplaceBullet2);

/// When a shot finds fewer enemies than it could hit, the spare bullets follow in quick volleys.
class Buff_ShotActionUseAllBulllet : public BuffBase {
 public:
  static constexpr char BuffName[] = "ShotActionUseAllBulllet";

  void BuffInit(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<BuffBase>) override { Debuger::Log("初始化射击所有子弹"); }

  void ChooseHitTargets(Ptr<EcsWorld>, Ptr<EcsEntity> owner, std::vector<int>& chosen) override {
    const int spare = ToInt(Buff_ShotAction::Of(owner)->TargetCount(owner)) - Count(chosen);
    if (spare <= 0) return;
    bulletsLeft = volleysLeft = spare;
    volleyIn = kVolleyGap;
  }

  void BuffUpdate(Ptr<EcsWorld> world, Ptr<EcsEntity> owner, float delta) override {
    if (volleysLeft <= 0 || bulletsLeft <= 0 || !Shooting::RunsOut(volleyIn, delta)) return;
    volleyIn = kVolleyGap;
    --volleysLeft;

    const Ptr<Buff_ShotAction> shot = Buff_ShotAction::Of(owner);
    if (!shot || !UnitOf(owner)) return;
    for (const int id : shot->ChooseTargets(owner)) {
      if (!world->GetEntityByID(id)) continue;
      shot->FireAt(owner, id);
      if (--bulletsLeft == 0) return;
    }
  }

 private:
  static constexpr float kVolleyGap = 0.05f;

  int bulletsLeft = 0;
  int volleysLeft = 0;  ///< Ends a sequence that finds nobody.
  float volleyIn = 0;
};
REGISTER_BUFF(Buff_ShotActionUseAllBulllet);
