// What a unit does when it is killed: rise again, leave a bomb, or fight on for a while.
#include "battle/buffs/RefreshedBuff.h"
#include "battle/buffs/SkillKit.h"
#include "ecs/components/DisappearExplodeComponent.h"
#include "ecs/factory/EcsPrefabUtility.h"
#include "kernel/Debuger.h"

/// Its carrier rises once, at half health.
class Buff_DeadRevive : public BuffBase {
 public:
  static constexpr char BuffName[] = "DeadRevive";

  void BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> owner, float) override {
    UnitComponent& unit = *UnitOf(owner);
    // The flag is touched only once the unit is dead, so the rising is kept for the first death.
    // At a full health of 300 he comes back with 150.
    if (!unit.isDead || std::exchange(isSpent, true)) return;
    unit.isDead = false;
    unit.hp = unit.maxHp * 0.5f;
  }

 private:
  bool isSpent = false;
};
REGISTER_BUFF(Buff_DeadRevive);

/// The bomb that its carrier holds is left, lit, where he dies.
class Buff_DeadLeftBomb : public BuffBase {
 public:
  static constexpr char BuffName[] = "DeadLeftBomb";

  void BuffInit(Ptr<EcsWorld>, Ptr<EcsEntity> owner, Ptr<BuffBase>) override { ShowHeldBomb(owner, true); }

  void BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> owner, float) override {
    // Death is noticed by asking at each update; the flag keeps a body that stays for several
    // updates from leaving more than one bomb.
    if (!UnitOf(owner)->isDead || std::exchange(isLeft, true)) return;
    Debuger::Log("死亡留下炸弹" + bombTemplate);
    ShowHeldBomb(owner, false);
    const Ptr<EcsEntity> bomb = EcsPrefabUtility::CreatPrefabEntity(bombTemplate, PosOf(owner));
    Skills::PlayClip(Skills::FindPart(bomb, "Root"), "Bomb1");
    // The bomb has to do without its carrier, so it gets the finished damage and the team as plain
    // numbers, not the percentage.
    BuffUtility::AddBuffToTarget(
        bomb, "BombObj", true, kPermanent,
        {.f1 = radius, .f2 = Shooting::AttackShare(owner, damagePercent), .f3 = static_cast<float>(TeamOf(owner))});
  }

 private:
  static void ShowHeldBomb(Ptr<EcsEntity> owner, bool shown) {
    // A picture without a part of this name is left as it is.
    if (const Ptr<Node> bomb = Skills::FindPart(owner, "Bomb")) bomb->SetActive(shown);
  }

  const float &radius = f1, &damagePercent = f2;
  const std::string& bombTemplate = f8;
  bool isLeft = false;
};
REGISTER_BUFF(Buff_DeadLeftBomb);

/// Explodes when it ends, as it does with its carrier's death.
class Buff_HitExplosion : public RefreshedBuff {
 public:
  static constexpr char BuffName[] = "HitExplosion";

  void BuffDispose(Ptr<EcsWorld> world, Ptr<EcsEntity> owner) override {
    // A zero in the fifth number lets the buff end quietly.
    if (isArmed == 0 || !UnitOf(owner)) return;
    const int fuse = GameEnetityFactory::CreatEffect(PrefabName::Base_MyUnits_50005_50005Effect, PosOf(owner));
    const Ptr<DisappearExplodeComponent> explosion = world->Get<DisappearExplodeComponent>(fuse);
    if (!explosion) return;  // A world that is being torn down has no templates left.
    // The effect's template brings the explosion; size, damage and side are filled in here from
    // the carrier, while he can still be asked.
    explosion->scale = scale;
    explosion->dmg = Shooting::AttackShare(owner, damagePercent);
    explosion->teamId = TeamOf(owner);
  }

 private:
  const float &scale = f3, &damagePercent = f4, &isArmed = f5;
};
REGISTER_BUFF(Buff_HitExplosion);

/// Keeps its carrier standing through the killing hit, once, beyond the reach of damage and statuses.
class LastStand : public RefreshedBuff {
 public:
  /// Whichever of a unit's stands hears of its death sets off both.
  void BeHitTarget(Ptr<EcsWorld>, Ptr<EcsEntity> owner, Ptr<EcsEntity>, Ptr<EcsEntity>) override {
    if (phase != Phase::Waiting || !UnitOf(owner)->isDead) return;
    // Both stands must be set off by the same hit. The first one triggered clears isDead, so the
    // other would no longer see the death if it waited for its own call.
    BuffUtility::ForEachBuff(owner, [owner](BuffBase& buff) {
      if (const Ptr<LastStand> stand = As<LastStand>(&buff)) stand->Trigger(owner);
    });
  }

  bool IsOver() const { return phase == Phase::Over; }

 protected:
  // Runs from left to right. Triggered means that the death is caught but the show has not begun;
  // only the stone form uses Ending, and the rage goes from Running straight to Over.
  enum class Phase { Waiting, Triggered, Running, Ending, Over };

  void Start(Ptr<EcsEntity> owner, std::string_view clip) {
    // Idle and walk both get the clip, so that neither standing nor moving replaces it while the
    // stand lasts.
    Skills::SetIdleClip(owner, clip);
    Skills::SetWalkClip(owner, clip);
    AnimatorOf(owner)->Play(clip);
    owner->Get<BuffComponent>()->banActionBuff = true;
    timeLeft = seconds;
    phase = Phase::Running;
  }

  void Finish(Ptr<EcsEntity> owner) {
    phase = Phase::Over;
    // Gives back this stand's share only. If the unit's other stand still holds its own, the unit
    // remains immune.
    immunity.Release(owner);
    DestroyEffect();
  }

  // Repeated at each update of a running stand, since hits in between may lower the health or mark
  // the unit dead again.
  static void KeepStanding(Ptr<EcsEntity> owner) {
    constexpr float kUnkillable = 1'000'000;
    UnitOf(owner)->isDead = false;
    UnitOf(owner)->hp = kUnkillable;
  }

  static void Fall(Ptr<EcsEntity> owner) {
    UnitOf(owner)->isDead = true;
    // Takes back the huge health that KeepStanding gave, so that the dead unit does not keep it.
    UnitOf(owner)->hp = 0;
  }

  Ptr<EcsEntity> Fire(Ptr<EcsEntity> owner, std::string_view prefab) {
    return CreatBullet(prefab, owner, Shooting::AttackShare(owner, damagePercent), Shooting::BodyPoint(owner), true);
  }

  const float &damagePercent = f1, &seconds = f2;
  Phase phase = Phase::Waiting;
  float timeLeft = 0;

 private:
  void Trigger(Ptr<EcsEntity> owner) {
    // The round over the unit's buffs also reaches stands that have begun or are over; those must
    // not start again or take a second share.
    if (phase != Phase::Waiting) return;
    phase = Phase::Triggered;
    KeepStanding(owner);
    UnitOf(owner)->isWillDead = true;
    immunity.Take(owner);
  }

  CounterHold immunity{&UnitComponent::noEffectByBuff};
};

/// Its carrier whirls on through the enemy, and then falls, unless he can still turn to stone.
class Buff_StoneRaging : public LastStand {
 public:
  static constexpr char BuffName[] = "StoneRaging";

  void BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> owner, float delta) override {
    // Starting and the first step of the rage fall within the same update.
    if (phase == Phase::Triggered) {
      Start(owner, "Skill2");
      ShowEffect(PrefabName::Base_MyUnits_10015_Skill2Effect, owner);
    }
    if (phase == Phase::Running) Rage(owner, delta);
  }

 private:
  void Rage(Ptr<EcsEntity> owner, float delta) {
    // Set anew at each update, so he keeps moving at the enemy whatever his AI chose in the
    // meantime.
    owner->Get<AIComponent>()->aiChoose = "AIMoveToTarget";
    KeepStanding(owner);
    // The clock starts at 0, so the first blow falls at once and later ones follow at the
    // interval.
    if (Shooting::RunsOut(untilBlow, delta)) {
      untilBlow = blowInterval;
      ShotOf(Fire(owner, PrefabName::Base_MyUnits_10015_Skill2Bullet))->ismelee = UnitOf(owner)->isMelee;
    }
    if (!Shooting::RunsOut(timeLeft, delta)) return;
    Finish(owner);
    // With StoneBone he stays up: that stand waits for this one to be over, still holds its share
    // of the immunity, and brings about the fall itself.
    if (!BuffUtility::GetBuff(owner, "StoneBone")) Fall(owner);
  }

  const float& blowInterval = f3;
  float untilBlow = 0;
};
REGISTER_BUFF(Buff_StoneRaging);

/// Its carrier, once any rage is over, turns to stone, throws one boulder and falls.
class Buff_StoneBone : public LastStand {
 public:
  static constexpr char BuffName[] = "StoneBone";

  void BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> owner, float delta) override {
    // Stays triggered until the rage is over. In the update in which he petrifies, Stand runs as
    // well.
    if (phase == Phase::Triggered && !IsRaging(owner)) Petrify(owner);
    if (phase == Phase::Running) return Stand(owner, delta);
    if (phase == Phase::Ending && Shooting::RunsOut(untilFall, delta)) Crumble(owner);
  }

  /// The battle's later rolls depend on this one being drawn.
  void OnCreatNewBullet(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<BuffBase>, Ptr<EcsEntity>) override { GameCore::Random(); }

 private:
  static bool IsRaging(Ptr<EcsEntity> owner) {
    const Ptr<Buff_StoneRaging> rage = BuffOf<Buff_StoneRaging>(owner);
    // Short of Over, each phase counts, so a rage that is triggered but not yet begun also holds
    // back the stone.
    return rage && !rage->IsOver();
  }

  // Both bans and the cleared body keep him on the spot, as the stone is meant to stand while the
  // clip plays.
  void Petrify(Ptr<EcsEntity> owner) {
    ++UnitOf(owner)->banDirCtrl;
    ++UnitOf(owner)->banAction;
    BodyOf(owner)->vec = {};
    Start(owner, "Skill1");
  }

  void Stand(Ptr<EcsEntity> owner, float delta) {
    KeepStanding(owner);
    // The boulder leaves after 0.66 seconds, and he falls 0.3 seconds later. If `seconds` is
    // shorter than 0.66, he crumbles before he has thrown.
    if (Shooting::RunsOut(untilThrow, delta)) {
      phase = Phase::Ending;
      Throw(owner);
    }
    if (Shooting::RunsOut(timeLeft, delta)) Crumble(owner);
  }

  void Throw(Ptr<EcsEntity> owner) {
    const Ptr<EcsEntity> target = Shooting::TargetOf(owner);
    // Without a target the boulder goes along z. The target gives only the direction: at a
    // distance of 8, one that stands 4 away is flown past.
    const Vec3 direction = target ? Normalized(PosOf(target) - PosOf(owner)) : Vec3(0, 0, 1);
    const Ptr<EcsEntity> stone =
        Fire(owner, stoneTemplate.empty() ? PrefabName::Base_MyUnits_10015_Skill1Bullet : stoneTemplate);
    ShotOf(stone)->dir = direction;
    Skills::SendToPoint(stone, PosOf(owner) + direction * throwDistance);
    Skills::SetAngles(stone, {});
  }

  void Crumble(Ptr<EcsEntity> owner) {
    Finish(owner);
    Fall(owner);
  }

  // The same number as `seconds` in LastStand, so changing it alters both how far the boulder
  // flies and how long he may stand.
  const float& throwDistance = f2;
  const std::string& stoneTemplate = f8;
  float untilThrow = 0.66f;
  float untilFall = 0.3f;
};
REGISTER_BUFF(Buff_StoneBone);
