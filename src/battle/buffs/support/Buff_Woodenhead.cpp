/*
 * Works as a chain of flags. BeHitTarget runs its body once and sets useNextPush and useNewBullet;
 * BuffUpdate turns the latter into a target and asks for an action; the action aims for kAimTime
 * and then fires through FireFearShot. The push belongs to whichever comes first, the fear shot or
 * a standard shot reported to OnCreatNewBullet, and SpendPush clears its flag so that one bullet
 * gets it.
 */
#include "battle/ai/endless/InftUtility.h"
#include "battle/buffs/Shooting.h"
#include "battle/buffs/attacks/Buff_ShotAction.h"
#include "ecs/components/AnimatorComponent.h"
#include "ecs/components/Render3DComponent.h"
#include "ecs/factory/EcsPrefabUtility.h"
#include "kernel/MyMath.h"

/// The first hit on the hero strikes a wooden dummy, and he reappears elsewhere, healed. His next shot may push, and
/// with the "Fear" upgrade it is one that frightens.
class Buff_Woodenhead : public BuffBase {
 public:
  static constexpr char BuffName[] = "Woodenhead";

  // An upgrade's f1 is the cloud's scale, f2 the strength and f3 the seconds; the status takes the
  // seconds first.
  void BuffUpGrade(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<BuffBase> upgrade) override {
    if (upgrade->buffName != "Fear") return;
    const float strength = upgrade->f2, seconds = upgrade->f3;
    fear = {.prefab = PrefabName::Base_MyUnits_10005_ExpoBullet,
            .scale = upgrade->f1,
            .status = Shooting::Status("Fear", {seconds, strength}),
            .chance = 1};
  }

  void BeHitTarget(Ptr<EcsWorld>, Ptr<EcsEntity> hero, Ptr<EcsEntity>, Ptr<EcsEntity>) override {
    // The exchange returns the old value, so the second and later hits stop here.
    if (std::exchange(isUsed, true)) return;
    const Ptr<UnitComponent> unit = UnitOf(hero);
    // The hit may already have marked him dead, so the mark goes along with the new health.
    unit->isDead = false;
    unit->hp = HealthAfterwards() != 0 ? HealthAfterwards() : unit->maxHp;
    useNextPush = PushFactor() > 0;
    useNewBullet = fear.has_value();
    // The dummy takes the hero's present position, so it has to be placed before the jump.
    LeaveDummy(hero);
    Jump(hero);
  }

  void BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> hero, float) override {
    if (!useNewBullet) return;
    if (const Ptr<Buff_ShotAction> shot = Buff_ShotAction::Of(hero)) {
      // Repeated in each update while the fear shot is pending, so the standard attack cannot
      // become ready in between.
      shot->isActionReady = false;
      shot->cd = 1;
    }
    // A target other than -1 means that an action is already requested or running.
    if (fearTarget != -1 || UnitOf(hero)->isMelee) return;
    const UnitList enemies = Shooting::EnemiesWithin(hero, UnitOf(hero)->shotRange);
    if (enemies.empty()) return;
    fearTarget = enemies.front()->id;
    aimLeft = kAimTime;
    isActionReady = true;
  }

  void ActionInit(Ptr<EcsWorld>, Ptr<EcsEntity> hero) override {
    isActionReady = false;
    UnitOf(hero)->isActing = true;
    hero->Get<AnimatorComponent>()->Play("Attack", "Idle");
  }

  bool ActionUpdate(Ptr<EcsWorld> world, Ptr<EcsEntity> hero, float delta) override {
    if (!Shooting::RunsOut(aimLeft, delta)) return false;
    // The target may vanish during the aiming. The action then ends unfired with useNewBullet
    // still set, and BuffUpdate chooses again.
    if (world->GetEntityByID(fearTarget)) FireFearShot(hero);
    return true;
  }

  /// A shot that was not fired, for whatever reason, looks for a target again.
  void ActionEnd(Ptr<EcsWorld>, Ptr<EcsEntity> hero) override {
    fearTarget = -1;
    if (const Ptr<UnitComponent> unit = UnitOf(hero)) unit->isActing = false;
  }

  void OnCreatNewBullet(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<BuffBase> creatBuff, Ptr<EcsEntity> bullet) override {
    if (Buff_ShotAction::Is(creatBuff)) SpendPush(bullet);
  }

 private:
  static constexpr float kAimTime = 0.2f;

  float PushFactor() const { return f5; }
  /// Set by a duel; 0 is full health.
  float HealthAfterwards() const { return t5; }

  static void LeaveDummy(Ptr<EcsEntity> hero) {
    GameEnetityFactory::CreatEffect(PrefabName::Base_MyUnits_10005_SmokeEffect, PosOf(hero));
    const Ptr<EcsEntity> dummy =
        EcsPrefabUtility::CreatPrefabEntity(PrefabName::Base_MyUnits_10005_WoodenDead, PosOf(hero));
    if (dummy) dummy->Get<TransformComponent>()->Resize(hero->Get<TransformComponent>()->scale);
  }

  /// Between half his range and all of it, in any direction.
  static void Jump(Ptr<EcsEntity> hero) {
    const Vec2 dir = MyMath::AngleToDir(GameCore::Random() * 360);
    // With a range of 6 and a roll of 0.5 this is 6 * 1.5 / 2 = 4.5.
    const float distance = UnitOf(hero)->shotRange * (1 + GameCore::Random()) / 2;
    Vec3 pos = PosOf(hero) + Vec3{dir.x, 0, dir.y} * distance;
    if (hero->Get<TeamComponent>()->InTrack()) pos = InftUtility::GetPosByTrackLimit(pos, GroupOf(hero));
    MovePosOf(hero, pos);
    if (const Ptr<Render3DComponent> picture = hero->Get<Render3DComponent>()) picture->SetPos(pos);
    GameEnetityFactory::CreatEffect(PrefabName::Base_MyUnits_10005_SmokeEffect, pos);
  }

  void FireFearShot(Ptr<EcsEntity> hero) {
    useNewBullet = false;
    const Ptr<EcsEntity> bullet = CreatBullet(PrefabName::Base_MyUnits_10005_FearBullet, hero, UnitOf(hero)->atk,
                                              Shooting::BodyPoint(hero), true);
    if (!bullet) return;
    bullet->Get<BulletComponent>()->ismelee = false;
    Shooting::LockOn(bullet, fearTarget);
    // The fear is present here, since useNewBullet is set only when it is. If the burst is
    // refused, the push stays for a later shot.
    if (Shooting::BurstInto(bullet, hero, *fear)) SpendPush(bullet);
  }

  void SpendPush(Ptr<EcsEntity> bullet) {
    if (!std::exchange(useNextPush, false)) return;
    // Factors below 1 count as 1: 0.5 gives a push of 10, 2.5 gives 25.
    Shooting::AddHitBuffs(bullet, Shooting::PushStatus(std::max(PushFactor(), 1.0f) * 10));
  }

  std::optional<Shooting::Cloud> fear;
  bool isUsed = false;
  bool useNextPush = false;
  bool useNewBullet = false;  ///< The fear shot is still to come, and holds the standard attack back.
  int fearTarget = -1;
  float aimLeft = 0;
};

REGISTER_BUFF(Buff_Woodenhead);
