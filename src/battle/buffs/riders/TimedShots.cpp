// Buffs that shoot by a clock of their own.
#include "battle/buffs/RefreshedBuff.h"
#include "battle/buffs/riders/StrayArrow.h"
#include "ecs/components/AIComponent.h"
#include "ecs/components/AnimatorComponent.h"
#include "ecs/components/UnitCtrlComponent.h"

/// A volley at random enemies, on a cooldown that all its carriers share. Each repeated pick hurts less.
class Buff_RandomShooting : public RefreshedBuff {
 public:
  static constexpr char BuffName[] = "RandomShooting";

  void BuffInit(Ptr<EcsWorld> world, Ptr<EcsEntity> owner, Ptr<BuffBase> newBuff) override {
    RefreshedBuff::BuffInit(world, owner, newBuff);
    BuffUtility::InitBuffUnifCdData(owner->id, BuffName, Cooldown());
    // The wait starts full, so the first volley comes a whole cooldown after the buff is given.
    unifyCD = Cooldown();
  }

  void BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> owner, float delta) override {
    // The enemy test comes last, and nothing is spent until it passes: a ready volley waits for
    // the first enemy in range.
    if (!isShooting && unifyCD <= 0 && !Shooting::EnemiesWithin(owner, Range(owner)).empty()) StartVolley(owner);
    if (!isShooting || !Shooting::RunsOut(shotIn, delta)) return;
    shotIn = kShotGap;
    // The timer runs out once more after the last shot, and that extra gap ends the volley. Three
    // shots fall at about 0.1, 0.2 and 0.3 seconds, and the owner is freed at about 0.4.
    if (shotsLeft-- > 0) return Shoot(owner);
    EndVolley(owner);
  }

  void BuffDispose(Ptr<EcsWorld>, Ptr<EcsEntity> owner) override {
    EndVolley(owner);
    BuffUtility::DisposeBuffUnifCdData(owner->id, BuffName);
  }

  /// The battle's later rolls depend on this one being drawn.
  void OnCreatNewBullet(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<BuffBase>, Ptr<EcsEntity>) override { GameCore::Random(); }

 private:
  static constexpr float kShotGap = 0.1f;

  float Cooldown() const { return f1; }
  int ShotsPerVolley() const { return CeilToInt(f2); }
  float RepeatFactor() const { return 1 - f3 * 0.01f; }
  float Range(Ptr<EcsEntity> owner) const { return UnitOf(owner)->shotRange * f4; }

  // Takes one count of banAction, which EndVolley gives back. The cooldown restarts here, so the
  // volley's own length is part of it.
  void StartVolley(Ptr<EcsEntity> owner) {
    isShooting = true;
    unifyCD = Cooldown();
    shotsLeft = ShotsPerVolley();
    shotIn = kShotGap;
    victims.clear();
    ++UnitOf(owner)->banAction;
    owner->Get<AnimatorComponent>()->Play("Attack");
  }

  // An empty range wastes the shot, since BuffUpdate has already counted it.
  void Shoot(Ptr<EcsEntity> owner) {
    const Ptr<EcsEntity> enemy = StrayArrow::PickEnemy(owner, Range(owner));
    if (!enemy) return;
    // Counted before this pick is added, so a first hit has exponent 0 and full damage. With 100
    // attack and f3 at 20, the same enemy takes 100, then 80, then 64.
    const auto repeats = static_cast<float>(std::ranges::count(victims, enemy->id));
    victims.push_back(enemy->id);
    StrayArrow::Fire(*this, owner, enemy->id, UnitOf(owner)->atk * std::pow(RepeatFactor(), repeats), PosOf(owner));
  }

  void EndVolley(Ptr<EcsEntity> owner) {
    // Only a running volley lowers the counter, so a second call, or one from BuffDispose between
    // volleys, takes nothing from others that hold it.
    if (std::exchange(isShooting, false)) --UnitOf(owner)->banAction;
  }

  bool isShooting = false;
  int shotsLeft = 0;
  float shotIn = 0;
  std::vector<int> victims;
};
REGISTER_BUFF(Buff_RandomShooting);

/// From his first bullet on, the owner stops every so often to lob a stone at the farthest enemy in reach.
class Buff_ConsecutiveThrows : public BuffBase {
 public:
  static constexpr char BuffName[] = "ConsecutiveThrows";

  void OnCreatNewBullet(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<BuffBase>, Ptr<EcsEntity>) override { hasFought = true; }

  void BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> owner, float delta) override {
    if (!hasFought) return;
    // Keeps growing while no enemy is in reach, so a loaded owner winds up as soon as one comes.
    const bool isLoaded = (cd += delta) >= Cooldown();
    const Ptr<UnitCtrlComponent> clips = owner->Get<UnitCtrlComponent>();
    clips->IdleClip = isLoaded ? "Idle2" : "Idle";
    clips->walkClip = isLoaded ? "Run2" : "Run";
    if (isLoaded && enemyId == -1) TryWindUp(owner);
    if (enemyId == -1) return;

    UnitOf(owner)->isActing = true;
    // Written back on every frame of the wind-up, which undoes a shove or a step.
    MovePosOf(owner, pos);
    if (!Shooting::RunsOut(animTime, delta)) return;
    Throw(owner);
    // Must follow Throw, which still needs enemyId.
    EndThrow(owner);
  }

  void BuffDispose(Ptr<EcsWorld>, Ptr<EcsEntity> owner) override { EndThrow(owner); }

 private:
  static constexpr float kWindUp = 0.317f;

  float Cooldown() const { return f1; }
  float CritChance() const { return f2 * 0.01f; }
  float Reach(Ptr<EcsEntity> owner) const { return Shooting::HasFourStars(owner) ? f4 : f3; }

  void TryWindUp(Ptr<EcsEntity> owner) {
    const UnitList enemies = Shooting::EnemiesWithin(owner, Reach(owner));
    if (enemies.empty()) return;
    // The last one is the farthest, as the list runs from near to far. The target is settled here,
    // and Throw does not choose again.
    enemyId = enemies.back()->id;
    pos = PosOf(owner);
    animTime = kWindUp;
    owner->Get<AIComponent>()->ban = true;
    Shooting::ShowClip(owner, "Skill1");
  }

  void Throw(Ptr<EcsEntity> owner) {
    const Ptr<EcsEntity> entity = CreatBullet(PrefabName::Base_MyUnits_10014_SkillBullet1, owner, UnitOf(owner)->atk,
                                              Shooting::BodyPoint(owner), true);
    if (!entity) return;
    const Ptr<BulletComponent> stone = entity->Get<BulletComponent>();
    stone->ismelee = false;
    stone->trajectoryType = Trajectory::kArc;
    stone->crit = CritChance();
    Shooting::SendTo(entity, enemyId);
    // Announced once crit, path and target are set, so that buffs which react to the bullet find
    // it ready.
    BuffUtility::TriggerOnCreatNewBullet(owner, this, entity);
    BuffUtility::AddBuffToTarget(entity, "BulletSizeGradual", true, kPermanent, {.f1 = static_cast<float>(enemyId)});
  }

  void EndThrow(Ptr<EcsEntity> owner) {
    // Without a wind-up there is nothing to undo, and a plain reset would lift an AI ban that
    // something else has set.
    if (std::exchange(enemyId, -1) == -1) return;
    // The cooldown counts from the release and the wind-up comes on top: at f1 = 3, throws are
    // about 3.3 seconds apart at the closest.
    cd = 0;
    owner->Get<AIComponent>()->ban = false;
    Shooting::EndActing(owner);
  }

  bool hasFought = false;
  int enemyId = -1;  ///< Set during a wind-up.
  Vec3 pos{};        ///< Where the owner is pinned meanwhile.
  float animTime = 0;
};
REGISTER_BUFF(Buff_ConsecutiveThrows);

/// A blade that circles the owner at his range, and hurts each enemy once a turn. Each re-add launches another.
class Buff_SurroundAction : public BuffBase {
 public:
  static constexpr char BuffName[] = "SurroundAction";

  // Only asks for a blade; the next update launches it. Two adds between updates therefore give
  // one blade.
  void BuffInit(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<BuffBase>) override { needsBlade = true; }

  void BuffUpdate(Ptr<EcsWorld> world, Ptr<EcsEntity> owner, float delta) override {
    if (std::exchange(needsBlade, false)) Launch(owner);
    if (blades.empty()) return;
    for (Blade& blade : blades) {
      blade.angle -= RadiansPerSecond() * delta;
      // A blade that is gone keeps its entry and is passed over.
      if (const auto transform = world->Get<TransformComponent>(blade.id))
        transform->MoveTo(OnOrbit(owner, blade.angle));
    }
    // Only the newest blade follows changes in the owner's attack. Older ones keep the damage they
    // had when the next was launched.
    if (const auto newest = world->Get<BulletComponent>(blades.back().id)) newest->dmg = Damage(owner);
    if (UnitOf(owner)->isDead) buffKeepTime = 0;
  }

  void BuffDispose(Ptr<EcsWorld> world, Ptr<EcsEntity>) override {
    for (const Blade& blade : blades) {
      if (const auto bullet = world->Get<BulletComponent>(blade.id)) bullet->keeptime = 0;
    }
  }

 private:
  static constexpr float kFullTurn = 2 * kPi;

  struct Blade {
    int id;
    float angle;
  };

  float Damage(Ptr<EcsEntity> owner) const { return Shooting::AttackShare(owner, f1); }
  float RadiansPerSecond() const { return f6; }

  static Vec3 OnOrbit(Ptr<EcsEntity> owner, float angle) {
    const Vec3 outward{std::cos(angle), 0, std::sin(angle)};
    return UnitUtility::GetUnitBodyCenterPos(owner) + outward * UnitOf(owner)->shotRange;
  }

  void Launch(Ptr<EcsEntity> owner) {
    const Ptr<EcsEntity> entity = CreatBullet(f8, owner, Damage(owner), OnOrbit(owner, kFullTurn), true);
    if (!entity) return;
    const Ptr<BulletComponent> bullet = entity->Get<BulletComponent>();
    bullet->onlyHitTargetsOnce = true;
    bullet->hitUnitDestory = false;
    bullet->keeptime = -1;
    // The blade may hit the same enemy again after one full turn: at f6 = 2 that is about every
    // 3.14 seconds.
    bullet->resetCD = kFullTurn / RadiansPerSecond();
    blades.push_back({entity->id, kFullTurn});
    BuffUtility::TriggerOnCreatNewBullet(owner, this, entity);
  }

  bool needsBlade = false;
  std::vector<Blade> blades;
};
REGISTER_BUFF(Buff_SurroundAction);
