// Buffs that change how a unit's bullets look and sweep.
#include "battle/buffs/riders/ShotRider.h"

/// Puts the trail f8 on every bullet of the owner.
class Buff_CreatNewBulletFollowEffect : public BuffBase {
 public:
  static constexpr char BuffName[] = "CreatNewBulletFollowEffect";

  void OnCreatNewBullet(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<BuffBase>, Ptr<EcsEntity> bullet) override {
    if (!f8.empty()) GameEnetityFactory::CreatFollowEffect(f8, bullet, true);
  }
};
REGISTER_BUFF(Buff_CreatNewBulletFollowEffect);

/// Has the standard attack fire the sweeping bullet, for good.
class Buff_SweepAttack : public RefreshedBuff {
 public:
  static constexpr char BuffName[] = "SweepAttack";

  void BuffInit(Ptr<EcsWorld> world, Ptr<EcsEntity> owner, Ptr<BuffBase> newBuff) override {
    RefreshedBuff::BuffInit(world, owner, newBuff);
    for (const Ptr<Buff_ShotAction> action : Buff_ShotAction::AllOf(owner))
      action->SetBulletTemplate(PrefabName::Base_MyUnits_10004_10004Bullet1);
  }
};
REGISTER_BUFF(Buff_SweepAttack);
