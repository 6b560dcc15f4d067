// Buffs that follow one of the owner's bullets with more, a moment later.
#include "battle/buffs/Shooting.h"
#include "battle/buffs/attacks/Buff_ShotAction.h"
#include "battle/buffs/riders/StrayArrow.h"
#include "ecs/components/BulletMoveToTargetComponent.h"

/// Each bullet has a chance of f1 percent to be followed by one of equal damage. Only one can be pending.
class SecondShot : public BuffBase {
 public:
  void OnCreatNewBullet(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<BuffBase>, Ptr<EcsEntity> entity) override {
    // An f1 of 25 lets a draw below 0.25 through, and 0 lets none.
    if (GameCore::Random() >= f1 * 0.01f) return;
    const Ptr<BulletComponent> bullet = entity->Get<BulletComponent>();
    // A further success while a shot is pending overwrites it and starts the delay anew. Damage
    // and target are copied, so the first bullet may be gone by the time this one is fired.
    pending = {.delay = Delay(), .dmg = bullet->dmg, .targetId = bullet->onlyHitTargetID};
  }

  void BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> owner, float delta) override {
    // The pending shot is taken out before Fire runs, so it can't be fired twice, and one noted
    // during Fire is not wiped afterwards.
    if (pending && Shooting::RunsOut(pending->delay, delta)) Fire(owner, *std::exchange(pending, std::nullopt));
  }

 protected:
  struct Shot {
    float delay;
    float dmg;
    int targetId;
  };

 private:
  virtual float Delay() const = 0;
  virtual void Fire(Ptr<EcsEntity> owner, const Shot& shot) = 0;

  std::optional<Shot> pending;
};

/// A second axe at the same target.
class Buff_AxeStrengthened : public SecondShot {
 public:
  static constexpr char BuffName[] = "AxeStrengthened";

 private:
  // Even without a delay the axe waits for a BuffUpdate, as nothing is fired while the first
  // bullet is being created.
  float Delay() const override { return 0; }

  void Fire(Ptr<EcsEntity> owner, const Shot& shot) override {
    const std::string_view prefab = Shooting::HasFourStars(owner) ? PrefabName::Base_MyUnits_10006_10006Bullet4
                                                                  : PrefabName::Base_MyUnits_10006_10006Bullet3;
    const Ptr<EcsEntity> axe = CreatBullet(prefab, owner, shot.dmg, Shooting::BodyPoint(owner), true);
    if (!axe) return;
    Shooting::SendTo(axe, shot.targetId);
    // A negative x scale mirrors the axe for an owner who faces left; its size stays the same.
    if (UnitOf(owner)->rotateDir.x < 0) ResizeOf(axe, ScaleOf(axe) * Vec3(-1, 1, 1));
  }
};
REGISTER_BUFF(Buff_AxeStrengthened);

/// A second arrow at any enemy in range.
class Buff_BowArrowStrengthened : public SecondShot {
 public:
  static constexpr char BuffName[] = "BowArrowStrengthened";

 private:
  float Delay() const override { return 0.2f; }

  void Fire(Ptr<EcsEntity> owner, const Shot& shot) override {
    // The enemy is picked now, not when the first arrow flew, so shot.targetId goes unused. With
    // nobody in range the shot is lost, since it is no longer pending.
    if (const Ptr<EcsEntity> enemy = StrayArrow::PickEnemy(owner, UnitOf(owner)->shotRange))
      StrayArrow::Fire(*this, owner, enemy->id, shot.dmg, Shooting::BodyPoint(owner));
  }
};
REGISTER_BUFF(Buff_BowArrowStrengthened);

/// The owner attacks more slowly, but each attack is a run of blows on one target.
class Buff_TripleHit : public BuffBase {
 public:
  static constexpr char BuffName[] = "TripleHit";

  void BuffInit(Ptr<EcsWorld>, Ptr<EcsEntity> owner, Ptr<BuffBase>) override {
    SetEntries(owner, {"AtkSpeed_-" + ToText(1 / SlowDown() * 100) + "%"});
    // Only the whole part is used, so f1 of 2.5 gives a time scale of 2.
    for (const Ptr<Buff_ShotAction> action : Buff_ShotAction::AllOf(owner)) action->timeScale = std::trunc(SlowDown());
  }

  void OnCreatNewBullet(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<BuffBase>, Ptr<EcsEntity> bullet) override {
    const Ptr<BulletMoveToTargetComponent> homing = bullet->Get<BulletMoveToTargetComponent>();
    // The blows of a run are announced as new bullets too. Ignoring bullets during a run keeps
    // them from starting it over.
    if (isRunning || !homing) return;
    isRunning = true;
    // The bullet that opens the run counts as its first blow, so f2 of 3 leaves two to strike.
    blowsLeft = BlowsPerAttack() - 1;
    blowIn = kBlowGap;
    // Every blow of the run uses the damage of the opening bullet, even if the owner's attack
    // changes meanwhile.
    blowDamage = bullet->Get<BulletComponent>()->dmg;
    victimId = homing->target;
  }

  /// A run ends one gap after its last blow.
  void BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> owner, float delta) override {
    if (!isRunning || !Shooting::RunsOut(blowIn, delta)) return;
    blowIn = kBlowGap;
    // The count is tested before it is lowered. Starting from 2, the first two gaps each bring a
    // blow and the third finds 0 and ends the run, about a second after it began.
    isRunning = blowsLeft-- > 0;
    if (isRunning) Strike(owner);
  }

 private:
  static constexpr float kBlowGap = 0.33f;

  float SlowDown() const { return f1; }
  // Rounds up, so an f2 of 2.1 means three blows.
  int BlowsPerAttack() const { return CeilToInt(f2); }

  void Strike(Ptr<EcsEntity> owner) {
    const Ptr<EcsEntity> blow =
        CreatBullet(PrefabName::Base_MyCommonBullet_MeleeBullet, owner, blowDamage, PosOf(owner), true);
    if (!blow) return;
    Shooting::LockOn(blow, victimId);
    // Lets the owner's other buffs act on this blow as well, with this buff as its creator.
    BuffUtility::TriggerOnCreatNewBullet(owner, this, blow);
    Shooting::ReplayAttack(owner);
  }

  bool isRunning = false;
  int blowsLeft = 0;
  float blowIn = 0;
  float blowDamage = 0;
  int victimId = -1;
};
REGISTER_BUFF(Buff_TripleHit);
