// The bond by which a guardian strengthens team mates and shares their wounds, and the skill that hands it out.
#include <limits>

#include "battle/buffs/SkillKit.h"
#include "ecs/components/AutoDestoryComponent.h"
#include "ecs/components/FormationComponent.h"
#include "engine/core/Random.h"

/// An orb flies from the giver, its creator, to the carrier. From then on the two are bonded, until either is gone.
class Buff_EnterInto : public BuffBase {
 public:
  static constexpr char BuffName[] = "EnterInto";

  // A renewal starts over: the old effects go first, the numbers and the giver are taken from the
  // new buff, and another orb sets out. Without a giver the buff ends itself.
  void BuffInit(Ptr<EcsWorld> world, Ptr<EcsEntity> owner, Ptr<BuffBase> newBuff) override {
    BuffDispose(world, owner);
    CopyNumbers(newBuff, 2);
    if (newBuff) creatorId = newBuff->creatorId;
    if (!Giver()) return Dissolve();

    const Vec3 start = UnitUtility::GetUnitBodyCenterPos(Giver());
    effectId = GameEnetityFactory::CreatEffect(PrefabName::Base_MyUnits_10012_AddBuffEffect, start);
    // Starting from the carrier's present place keeps the first update from mistaking it for a
    // jump.
    flight = Flight{.previousTargetPos = PosOf(owner)};
    if (Distance(start, PosOf(owner)) <= kArrivalRange) Bond(owner);
  }

  void BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> owner, float delta) override {
    if (!Giver()) return Dissolve();
    // While `flight` holds a value the orb is under way. Afterwards the update only watches
    // whether the bond's effect, the giver and the carrier's life are still there.
    if (flight) {
      if (!FlyOrb(PosOf(owner), delta)) Bond(owner);
    } else if (!IsBonded() || !IsLiving(owner)) {
      Dissolve();
    }
  }

  void BuffDispose(Ptr<EcsWorld>, Ptr<EcsEntity>) override { RemoveEffects(); }

  void OnCreatNewBullet(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<BuffBase>, Ptr<EcsEntity> bullet) override {
    // A bonus of 20 multiplies the damage by 1.2; while the orb is still flying there is none.
    if (IsBonded()) ShotOf(bullet)->dmg *= 1 + damageBonusPercent * 0.01f;
  }

  float InjuryCalculationFront(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<EcsEntity> bullet, float dmg) override {
    // A giver who is dead but not yet gone from the world takes no share, and the carrier bears
    // the whole hit.
    if (!IsBonded() || !IsLiving(Giver())) return dmg;
    // With 30 percent shared, a hit of 100 leaves 70 to the carrier, and the bullet carries the
    // other 30 to the giver.
    const float kept = (1 - sharedPercent * 0.01f) * dmg;
    // The bullet is only borrowed for the giver's share: it may have further victims.
    const float bulletDamage = std::exchange(ShotOf(bullet)->dmg, dmg - kept);
    BulletUtility::HitTarget(-1, creatorId, bullet, true);
    ShotOf(bullet)->dmg = bulletDamage;
    return kept;
  }

 private:
  static constexpr float kOrbSpeed = 34;
  // Also the distance that the carrier may move within one update before it counts as a jump.
  static constexpr float kArrivalRange = 1;
  static constexpr float kLongestWay = 10;
  static constexpr float kLongestFlight = 10;
  static constexpr float kPatience = 1;  ///< Seconds after which the orb must be closing in.

  struct Flight {
    Vec3 previousTargetPos{};
    float time = 0;
    // Starts at the largest float, so that the first way measured counts as closing in.
    float closest = std::numeric_limits<float>::max();
  };

  Ptr<EcsEntity> Giver() const { return EntityById(creatorId); }
  // The effect on the carrier doubles as the mark of the bond: once it is destroyed, the bonus and
  // the sharing stop, and the next update ends the buff.
  bool IsBonded() const { return EntityById(powerEffectId) && Giver(); }

  /// False once the orb has arrived, or cannot.
  bool FlyOrb(Vec3 goal, float delta) {
    const Ptr<EcsEntity> orb = EntityById(effectId);
    // The remembered place moves on with each call, so this measures one update's step and not the
    // whole way since the launch.
    const bool ownerJumped = Distance(goal, std::exchange(flight->previousTargetPos, goal)) > kArrivalRange;
    if (!orb || ownerJumped) return false;

    const float way = Distance(PosOf(orb), goal);
    flight->time += delta;
    const bool isLeftBehind = way >= flight->closest && flight->time > kPatience;
    // Giving up bonds the carrier just as arriving does. An orb that starts 12 away exceeds the
    // longest way of 10 and so bonds at the first update; one that had come within 3 and is 3.2
    // away after 1.4 seconds has been left behind.
    if (isLeftBehind || flight->time > kLongestFlight || way > kLongestWay || way <= kArrivalRange) return false;
    flight->closest = std::min(flight->closest, way);
    MovePosOf(orb, MoveTowards(PosOf(orb), goal, kOrbSpeed * delta));
    return true;
  }

  void Bond(Ptr<EcsEntity> owner) {
    DestroyEffect();
    flight.reset();
    PlaySound(SoundAssetsEnum::Posion);
    powerEffectId = GameEnetityFactory::CreatFollowEffect(PrefabName::Base_MyUnits_10012_AddPowerEffect, owner);
    // IsBonded needs this effect to exist, so the lifetime that its template may bring is
    // overwritten.
    if (const auto timer = GameCore::World()->Get<AutoDestoryComponent>(powerEffectId)) timer->keepTime = -1;
  }

  void Dissolve() {
    RemoveEffects();
    // The effects are gone already, so the bond counts as broken even before the buff itself is
    // removed.
    buffKeepTime = 0;
  }

  void RemoveEffects() {
    DestroyEffect();
    Skills::Discard(powerEffectId);
  }

  // Names for the inherited numbers. Their order must match what FinishCast passes, and it differs
  // from the blessing's own, where the bonus comes before the share.
  const float &sharedPercent = f1, &damageBonusPercent = f2;
  std::optional<Flight> flight;
  int powerEffectId = -1;
};
REGISTER_BUFF(Buff_EnterInto);

/// Bonds its carrier to one team mate after another, with a short cast for each.
class Buff_HolyShieldBlessing : public BuffBase {
 public:
  static constexpr char BuffName[] = "HolyShieldBlessing";

  // A renewal brings only the two counts; the percentages stay. Counting and choosing start
  // afresh, while a cast under way goes on, since phase and target are left alone.
  void BuffInit(Ptr<EcsWorld>, Ptr<EcsEntity> owner, Ptr<BuffBase> newBuff) override {
    if (newBuff) {
      blessings = newBuff->f1;
      fourStarBlessings = newBuff->f7;
    }
    if (Shooting::HasFourStars(owner)) blessings = fourStarBlessings;
    given = 0;
    chosen.clear();
    untilChoice = 0;
  }

  void BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> owner, float delta) override {
    // The clock runs only while resting with blessings left to give. A choice made here moves on
    // to aiming within the same update.
    if (phase == Phase::Resting && given < blessings && Shooting::RunsOut(untilChoice, delta)) Choose(owner);
    if (phase == Phase::Aiming) return Aim(owner);
    if (phase == Phase::Casting && Shooting::RunsOut(castLeft, delta)) FinishCast(owner);
  }

  void BuffDispose(Ptr<EcsWorld>, Ptr<EcsEntity> owner) override {
    // Only a cast has marked the owner as busy, so only then must he be freed; otherwise he would
    // stay busy once the buff is gone.
    if (phase == Phase::Casting) Shooting::EndActing(owner);
  }

 private:
  enum class Phase { Resting, Aiming, Casting };
  static constexpr float kCastSeconds = 0.35f;

  static bool CanBeBlessed(Ptr<EcsEntity> unit) { return IsLiving(unit) && !BuffOf<Buff_EnterInto>(unit); }

  void Choose(Ptr<EcsEntity> owner) {
    const Ptr<FormationComponent> board = GameCore::World()->GetSingleCompoent<FormationComponent>();
    UnitList mates = UnitUtility::GetFirendList(owner, TeamOf(owner), GroupOf(owner), false);
    std::erase_if(mates, [&](Ptr<EcsEntity> mate) {
      // Leaves out the owner, the wall on the board, mates chosen before, and those who are dead
      // or bonded already.
      return mate == owner || (board && mate->id == board->WallID) || Contains(chosen, mate->id) || !CanBeBlessed(mate);
    });
    // The clock has run out and is not wound up again here, so the search is repeated at the next
    // update.
    if (mates.empty()) return;
    chosen.push_back(Random::Pick(mates)->id);
    untilChoice = 2 * kCastSeconds;
    phase = Phase::Aiming;
  }

  void Aim(Ptr<EcsEntity> owner) {
    // Finding a target takes one update, and the cast begins at the next. The earliest chosen mate
    // who can still be blessed comes first; without one, the phase stays at aiming.
    if (targetId == -1) {
      const auto next = std::ranges::find_if(chosen, [](int id) { return CanBeBlessed(EntityById(id)); });
      if (next != chosen.end()) targetId = *next;
      return;
    }
    Shooting::BeginActing(owner, "Skill1");
    castLeft = kCastSeconds;
    phase = Phase::Casting;
  }

  /// The target is kept after a blessing, so every other cast is a flourish that gives nothing.
  void FinishCast(Ptr<EcsEntity> owner) {
    Shooting::EndActing(owner);
    phase = Phase::Resting;
    const Ptr<EcsEntity> target = EntityById(targetId);
    // After A is blessed, the next cast still aims at A, finds him bonded and only clears the
    // target. The one after that can go to B. Such a cast is not counted in `given`.
    if (!CanBeBlessed(target)) {
      targetId = -1;
      return;
    }
    ++given;
    // The owner's id goes along as the creator, by which the bond finds its giver.
    BuffUtility::AddBuffToTarget(target, Buff_EnterInto::BuffName, true, kPermanent,
                                 {.f1 = sharedPercent, .f2 = damageBonusPercent}, owner->id);
  }

  float &blessings = f1, &fourStarBlessings = f7;
  const float &damageBonusPercent = f2, &sharedPercent = f3;
  Phase phase = Phase::Resting;
  std::vector<int> chosen;
  int targetId = -1;
  // Compared with a number that may be a fraction: 2.5 blessings allow a third.
  float given = 0;
  float untilChoice = 0;
  float castLeft = 0;
};
REGISTER_BUFF(Buff_HolyShieldBlessing);
