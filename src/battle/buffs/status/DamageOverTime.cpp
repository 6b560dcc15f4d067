// Statuses that hurt their carrier once a second.
#include "battle/buffs/TimedStatus.h"
#include "engine/core/Random.h"

namespace {

constexpr float kTickSeconds = 1;

/// Each tick is a bullet of no team that can hit only the carrier.
void DealTick(Ptr<EcsEntity> owner, std::string_view prefab, int creator, float damage, std::string_view nature) {
  const Ptr<BulletComponent> tick = ShotOf(GameEnetityFactory::CreatBullet(prefab, creator, -1, damage, PosOf(owner)));
  tick->onlyHitTargetID = owner->id;
  if (!nature.empty()) tick->dmgNature = nature;
}

}  // namespace

class Buff_Bleeding : public TimedStatus {
 public:
  static constexpr char BuffName[] = "Bleeding";

  void BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> owner, float delta) override {
    if ((sinceTick += delta) < kTickSeconds) return;
    // Keeps the overshoot, so the ticks stay at one a second on average: with frames of 0.3
    // seconds they fall at 1.2 and 2.1. A long frame still gives one tick, and the rest waits for
    // the next.
    sinceTick -= kTickSeconds;
    DealTick(owner, PrefabName::Base_MyEffect_Buff_Bleeding_BulletBeeding, -1, tickDamage, "");
  }

 private:
  void Begin(Ptr<EcsEntity> owner) override {
    ShowEffect(PrefabName::Base_MyEffect_Buff_Bleeding_BleedingEffect, owner);
  }

  const float& tickDamage = f1;
  float sinceTick = 0;
};
REGISTER_BUFF(Buff_Bleeding);

/// A dose at least as strong replaces the present one, time included; a weaker one does nothing.
class Dose : public TimedStatus {
 public:
  void BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> owner, float delta) override {
    if ((sinceTick += delta) <= kTickSeconds) return;
    // Drops the overshoot, unlike Buff_Bleeding: with frames of 0.3 seconds the ticks fall at 1.2
    // and 2.4.
    sinceTick = 0;
    DealTick(owner, kind.bullet, creatorId, tickDamage, kind.nature);
  }

 protected:
  struct Kind {
    std::string_view effect, bullet, nature;
  };
  explicit Dose(Kind kind) : kind(kind) {}

  const float& tickDamage = f1;
  float fullTime = 0;

 private:
  void Begin(Ptr<EcsEntity> owner) override {
    // Kept whole, since buffKeepTime runs down and Buff_Poison passes on the full length.
    fullTime = buffKeepTime;
    ShowEffect(kind.effect, owner);
  }

  void Renew(Ptr<EcsEntity>, const BuffBase& again) override {
    if (again.f1 < tickDamage) return;
    // An equal dose also replaces the time, even by a shorter one: 5 seconds left can become 3.
    // The tick clock runs on.
    fullTime = buffKeepTime = again.buffKeepTime;
    // Both numbers, as f2 is the range at which Buff_Poison spreads.
    CopyNumbers(&again, 2);
  }

  const Kind kind;
  float sinceTick = 0;
};

class Buff_Burning : public Dose {
 public:
  static constexpr char BuffName[] = "Burning";

  Buff_Burning()
      : Dose({PrefabName::Base_MyEffect_Buff_Burning_Effect, PrefabName::Base_MyEffect_Buff_Burning_Bullet,
              BulletDmgNature::fire}) {}
};
REGISTER_BUFF(Buff_Burning);

/// When its carrier dies, it passes in full to one team mate nearby.
class Buff_Poison : public Dose {
 public:
  static constexpr char BuffName[] = "Poison";

  Buff_Poison()
      : Dose({PrefabName::Base_MyEffect_Buff_Poisoning_PoisoningEffect, PrefabName::Base_MyEffect_Buff_Poisoning_Bullet,
              BulletDmgNature::poison}) {}

  void BuffUpdate(Ptr<EcsWorld> world, Ptr<EcsEntity> owner, float delta) override {
    Dose::BuffUpdate(world, owner, delta);
    // The time left is tested because a spread sets it to 0, and so no dose is passed on twice.
    if (!IsLiving(owner) && buffKeepTime > 0) Spread(owner);
  }

 private:
  void Spread(Ptr<EcsEntity> owner) {
    const UnitList mates = Skills::MatesWithin(owner, spreadRange);
    // With no mate near, the dose stays and tries again at the next update, while it lasts.
    if (mates.empty()) return;
    // The mate gets the same damage and range, so the poison can go on from death to death.
    BuffUtility::AddBuffToTarget(Random::Pick(mates), BuffName, true, fullTime, {.f1 = tickDamage, .f2 = spreadRange});
    buffKeepTime = 0;
  }

  const float& spreadRange = f2;
};
REGISTER_BUFF(Buff_Poison);
