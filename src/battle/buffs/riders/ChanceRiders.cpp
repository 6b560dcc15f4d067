// Riders that give a standard shot a chance of doing more.
#include "battle/buffs/riders/ShotRider.h"
#include "battle/combat/units/EntityPicture.h"
#include "battle/presentation/motion/BulletLookLikeChanger.h"
#include "ecs/components/BulletMoveToTargetComponent.h"
#include "ecs/components/BulletMoveToTargetPenetrationComponent.h"
#include "ecs/components/ColliderComponent.h"

namespace {

/// The two upgrades of a rider each add their f1 to one of its parameters.
void AddLevels(const BuffBase& upgrade, float& raisedByLevel1, float& raisedByLevel2) {
  // Upgrades add up rather than replace: with f1 at 20, a Level1 upgrade of 10 passed to f1 makes
  // 30, a chance of 0.3. An upgrade of another name changes nothing. The order of the two
  // arguments decides which level raises what, and it differs between riders.
  if (upgrade.buffName == "Level1") raisedByLevel1 += upgrade.f1;
  if (upgrade.buffName == "Level2") raisedByLevel2 += upgrade.f1;
}

/// The chance is drawn when the bullet hits.
void AddStatusByChance(Ptr<EcsEntity> bullet, std::string_view status, float chance) {
  // One status text may yield several buffs, and each gets the chance for itself.
  for (const auto& buff : GameEnetityFactory::AddBulletHitAddBuff(bullet, status)) buff->bulletTriggerChance = chance;
}

}  // namespace

class Buff_ChanceToHitAddVertigo : public ShotRider {
 public:
  static constexpr char BuffName[] = "ChanceToHitAddVertigo";

  // Level1 raises the chance, Level2 the seconds.
  void BuffUpGrade(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<BuffBase> upgrade) override { AddLevels(*upgrade, f1, f2); }

 private:
  void OnShot(Ptr<EcsEntity>, Buff_ShotAction&, Ptr<EcsEntity> bullet) override {
    const float seconds = f2;
    // Every standard shot carries the status; the chance goes along as a fraction, so f1 of 25
    // becomes 0.25.
    AddStatusByChance(bullet, Shooting::Status("Vertigo", {seconds}), Chance());
  }
};
REGISTER_BUFF(Buff_ChanceToHitAddVertigo);

class Buff_ChanceToHitAddBleeding : public ShotRider {
 public:
  static constexpr char BuffName[] = "ChanceToHitAddBleeding";

  // Level1 raises the chance and Level2 the duration; the damage share f2 is not upgraded here.
  void BuffUpGrade(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<BuffBase> upgrade) override { AddLevels(*upgrade, f1, f3); }

 private:
  void OnShot(Ptr<EcsEntity> owner, Buff_ShotAction&, Ptr<EcsEntity> bullet) override {
    // The damage is worked out from the owner as the shot is made, so later changes to his attack
    // do not reach this bullet.
    const float damage = Shooting::AttackShare(owner, f2), seconds = f3;
    AddStatusByChance(bullet, Shooting::Status("Bleeding", {seconds, damage}), Chance());
  }
};
REGISTER_BUFF(Buff_ChanceToHitAddBleeding);

class Buff_ChanceToAddPoison : public ShotRider {
 public:
  static constexpr char BuffName[] = "ChanceToAddPoison";

  /// The bullets that have a poisoned look show it, lucky or not.
  void FormSwitchingBullet(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<EcsEntity> bullet, Ptr<BuffBase> firingBuff) override {
    // The prefab name is read from the firing buff, since only these two bullets are to change
    // their look.
    const std::string& prefab = firingBuff->bulletPrefabName;
    if (prefab != PrefabName::Base_MyUnits_10013_10013Bullet1 && prefab != PrefabName::Base_MyUnits_10013_10013Bullet2)
      return;
    if (const auto looks = PictureBehaviour<BulletLookLikeChanger>(bullet)) looks->SetLookLike(kPoisonedLook);
  }

 private:
  static constexpr int kPoisonedLook = 1;

  void OnShot(Ptr<EcsEntity> owner, Buff_ShotAction&, Ptr<EcsEntity> bullet) override {
    const float damage = Shooting::AttackShare(owner, f2), seconds = f3, spreadRange = f4;
    // Unlike vertigo and bleeding, the draw is made at the shot: an unlucky bullet carries no
    // poison at all, and a lucky one carries it without a further chance set here.
    if (IsLucky()) Shooting::AddHitBuffs(bullet, Shooting::Status("Poison", {seconds, damage, spreadRange}));
  }
};
REGISTER_BUFF(Buff_ChanceToAddPoison);

class Buff_ChanceToPenetration : public ShotRider {
 public:
  static constexpr char BuffName[] = "ChanceToPenetration";

  // The order is swapped against the riders above: Level1 raises the number of further victims,
  // Level2 the chance.
  void BuffUpGrade(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<BuffBase> upgrade) override { AddLevels(*upgrade, f2, f1); }

 private:
  static constexpr float kPiercingRadius = 0.85f;

  int FurtherVictims() const { return ToInt(f2); }

  void OnShot(Ptr<EcsEntity>, Buff_ShotAction&, Ptr<EcsEntity> bullet) override {
    // Only homing bullets can be made to pierce; others stay as they are even when the draw
    // succeeds.
    if (!IsLucky() || !bullet->Has<BulletMoveToTargetComponent>()) return;
    // A flight is planned when its homing arrives, so that must come after the piercing.
    auto homing = std::make_unique<BulletMoveToTargetComponent>(*bullet->Get<BulletMoveToTargetComponent>());
    // The copy had to be taken before this, as the component is gone afterwards. Putting the copy
    // back keeps the target and the other flight settings.
    bullet->Remove<BulletMoveToTargetComponent>();
    bullet->GetOrAdd<BulletMoveToTargetPenetrationComponent>()->count = FurtherVictims();
    bullet->Add(std::move(homing));
    // Replaces the radius of the prefab, whatever it was, and only on bullets that pierce.
    bullet->Get<ColliderComponent>()->radius = kPiercingRadius;
  }
};
REGISTER_BUFF(Buff_ChanceToPenetration);

class Buff_ChanceToPush : public ShotRider {
 public:
  static constexpr char BuffName[] = "ChanceToPush";

  // Level1 raises the bonus damage, Level2 the chance.
  void BuffUpGrade(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<BuffBase> upgrade) override { AddLevels(*upgrade, f3, f1); }

 private:
  void OnShot(Ptr<EcsEntity>, Buff_ShotAction&, Ptr<EcsEntity> bullet) override {
    // One draw decides both the push and the extra damage, so they come together or not at all.
    if (!IsLucky()) return;
    const float distance = f2, bonusPercent = f3;
    Shooting::AddHitBuffs(bullet, Shooting::PushStatus(distance * 10));
    // The bonus multiplies what the bullet already has: f3 of 50 turns 200 damage into 300.
    bullet->Get<BulletComponent>()->dmg *= 1 + bonusPercent * 0.01f;
  }
};
REGISTER_BUFF(Buff_ChanceToPush);
