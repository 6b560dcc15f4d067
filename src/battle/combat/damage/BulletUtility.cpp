/*
 * Works out one hit and applies it. HitTarget turns away units that cannot be hurt, then builds a
 * Hit, whose Land runs the steps in a fixed order. The running value is damage: it starts as the
 * bullet's dmg, is scaled step by step, passes through the victim's buffs and is then taken from
 * shield or health. Early steps also leave isBehindShield, isCounter and isCritical for later
 * ones, which use them for the shown number, the shooter's credit and the push. Death is booked
 * after the carried buffs and before the buff hooks, so those hooks see isDead already set.
 */
#include "battle/combat/damage/BulletUtility.h"

#include "battle/ai/endless/InftUtility.h"
#include "battle/combat/BuffKit.h"
#include "ecs/components/BossComponent.h"
#include "ecs/components/BulletAddBuffComponent.h"
#include "ecs/components/CommonEffectComponent.h"
#include "ecs/components/EnemyDropComponent.h"
#include "ecs/components/Hero10011ProtectAOEDmgComponent.h"
#include "ecs/components/HudComponent.h"
#include "ecs/components/ProtectAOEDmgComponent.h"
#include "ecs/components/RogueChanceSubDmgComponent.h"
#include "ecs/components/WallComponent.h"
#include "ecs/progress/InGameTaskStatisUtility.h"

namespace {

using namespace PrefabName;
using InGameTaskStatisUtility::AddTaskTypeValueBySp;

constexpr float kWallDamageShare = 0.25f;
constexpr Vec3 kChestOffset{0, 0, 0.8f};
constexpr std::string_view kCritImmune = "CritImmune";
constexpr std::string_view kPush = "Push";
constexpr std::string_view kForcedPush = "PushFroce";

/// One bullet landing on one unit. The order of the steps, and of their random draws, decides the battle.
class Hit {
 public:
  // A melee hit points from the bullet to the victim, another one along the bullet's own dir. The
  // victim must have a UnitComponent and the bullet a BulletComponent, as both are dereferenced
  // unchecked.
  Hit(int creatorId, Ptr<EcsEntity> victim, Ptr<EcsEntity> bullet)
      : creatorId(creatorId),
        shooter(world->GetEntityByID(creatorId)),
        victim(victim),
        bullet(bullet),
        unit(*UnitOf(victim)),
        shot(*bullet->Get<BulletComponent>()),
        direction(Normalized(shot.ismelee ? PosOf(victim) - PosOf(bullet) : shot.dir)),
        damage(shot.dmg) {}

  void Land(bool skipsInjuryHooks) {
    SoftenOnWall();
    SoftenByArmour();
    SoftenByChance();
    SoftenByCover();
    ApplyCounter();
    RollCritical();
    if (!skipsInjuryHooks) AskVictimsBuffs();
    TakeDamage();
    ShowOnUnit();
    QueueNumber();
    SpawnHitEffect();
    ApplyCarriedBuffs();
    BookDeath();
    TellBuffs();
  }

 private:
  // The gate's reduction comes on top of the wall's share: 100 damage becomes 25, and with a
  // dmgReduceWallScale of 0.2 at a blocked gate, 20.
  void SoftenOnWall() {
    if (!wall) return;
    damage *= kWallDamageShare;
    if (Contains(wall->blockUpGate, InftUtility::GetTrackIndexByPos(PosOf(bullet))))
      damage *= 1 - wall->dmgReduceWallScale;
  }

  void SoftenByArmour() {
    // The floor of 0 keeps a dmgReduce above 1 from turning damage into healing. A negative
    // dmgReduce is ignored.
    if (unit.dmgReduce > 0) damage = std::max(0.0f, damage * (1 - unit.dmgReduce));
  }

  void SoftenByChance() {
    const Ptr<RogueChanceSubDmgComponent> luck = victim->Get<RogueChanceSubDmgComponent>();
    // Draws a random number only for a victim that has the component, so adding or removing it
    // shifts the draws that follow.
    if (luck && GameCore::Random() < (shot.ismelee ? luck->subMeleeChance : luck->subNoMeleeChance))
      damage *= 1 - (shot.ismelee ? luck->meleeDmgReduce : luck->noMeleeDmgReduce);
  }

  bool Catches(const AreaProtection* cover) const {
    return cover && cover->isWillBeProtect(PosOf(bullet), direction, PosOf(victim));
  }

  void SoftenByCover() {
    const Ptr<ProtectAOEDmgComponent> shield = victim->Get<ProtectAOEDmgComponent>();
    const Ptr<Hero10011ProtectAOEDmgComponent> blessing = victim->Get<Hero10011ProtectAOEDmgComponent>();
    // Settled before the early return, because StandsFirm needs it for bullets aimed at a single
    // unit as well. A bullet with onlyHitOnce also leaves at that return, since TakeContact has
    // set its target ID to -2.
    isBehindShield = Catches(shield.Get());
    if (shot.onlyHitTargetID != -1) return;  // Cover softens only area damage.
    if (isBehindShield) {
      Absorb(*shield,
             shield->effectlv < 2 ? Base_MyUnits_10001_DmgReductionShield : Base_MyUnits_10001_DmgReductionShield2);
    }
    if (Catches(blessing.Get())) Absorb(*blessing, Base_MyUnits_10011_DmgReductionShield);
  }

  void Absorb(const AreaProtection& cover, std::string_view effect) {
    GameEnetityFactory::CreatFollowEffect(effect, victim);
    // Here aoeDmgReduce is the share let through, not the share taken away. Two covers multiply:
    // 0.8 and 0.5 leave 40 of 100.
    damage *= cover.aoeDmgReduce;
  }

  bool VictimIs(std::string_view kind) const { return unit.occupation == kind || unit.specialRestraint == kind; }

  void ApplyCounter() {
    // An empty occupation rules a counter out, even where specialRestraint would match.
    isCounter = !shot.restraint.empty() && !unit.occupation.empty() && VictimIs(shot.restraint);
    if (!isCounter) return;
    // A cap of -1 means none. With a restraintDmgScale of 2, a cap of 1.5 gives 1.5 and a cap of
    // -1 gives 2.
    const float cap = unit.maxBeRestraintDmgScale;
    damage *= cap == -1 ? shot.restraintDmgScale : std::min(shot.restraintDmgScale, cap);
  }

  void RollCritical() {
    // An immune victim skips the random draw altogether, so the order of this test matters to
    // later draws.
    isCritical = !VictimIs(kCritImmune) && GameCore::Random() <= shot.crit;
    if (isCritical) damage *= shot.critDmgScale;
  }

  void AskVictimsBuffs() {
    // Each buff gets the damage that the one before it returned, so the order of the buffs can
    // change the result.
    BuffUtility::ForEachBuff(
        victim, [this](BuffBase& buff) { damage = buff.InjuryCalculationFront(world, victim, bullet, damage); });
  }

  void TakeDamage() {
    if (unit.shield > 0) {
      unit.shield -= damage;
      // The overshoot is negative and goes to health: a shield of 30 hit for 50 stands at -20, so
      // hp loses 20 and the shield returns to 0. A hit on a standing shield leaves before the
      // crediting below, even when part of it reaches hp.
      if (unit.shield < 0) unit.hp += std::exchange(unit.shield, 0);
      return;
    }
    unit.hp -= damage;
    if (damage == 0) return;
    CreditShooter(InGameTaskStatisType::Dmg, damage);
    if (isCritical) CreditShooter(InGameTaskStatisType::Crit, 1);
    if (isCounter) CreditShooter(InGameTaskStatisType::Ctr, 1);
  }

  void CreditShooter(std::string_view kind, float amount) const {
    // A shooter that is gone has no UnitComponent to credit, so the call does nothing.
    if (const Ptr<UnitComponent> hero = UnitOf(shooter)) AddTaskTypeValueBySp(hero->heroId, kind, amount);
  }

  void ShowOnUnit() const {
    const Ptr<CommonEffectComponent> effects = victim->Get<CommonEffectComponent>();
    if (!effects) return;
    effects->Flash(0.05f, 0, false);
    effects->Shake(0.2f, 0, 0, 0.2f, 0.01f);
  }

  /// A wall spans the field, so a hit shows where the bullet meets it.
  Vec3 PointOnWall() const { return {PosOf(bullet).x, PosOf(victim).y, PosOf(victim).z}; }

  void QueueNumber() const {
    const Ptr<HudComponent> hud = victim->Get<HudComponent>();
    if (!hud || !victim->Has<TeamComponent>() || damage == 0) return;
    // These lists run in parallel, one entry per hit at the same index, so a push must not be
    // skipped for one of them alone. Only subSPos depends on a flag.
    hud->subHp.push_back(damage);
    hud->isCritList.push_back(isCritical);
    hud->isRestraintList.push_back(isCounter);
    hud->isKingList.push_back(UnitUtility::isInKing(shooter));
    hud->dir.push_back(direction);
    hud->dmgNatureList.push_back(shot.dmgNature);
    if (hud->isSendPos) hud->subSPos.push_back(PointOnWall());
  }

  void SpawnHitEffect() const {
    const std::string_view common = Base_MyEffect_CommonHitEffect_HitEffect;
    if (wall) {
      GameEnetityFactory::CreatEffect(common, PointOnWall());
      // The damage is already taken, so this compares the new health: a wall with maxHp 1000 sets
      // calTime from 500 downwards.
      if (unit.hp <= unit.maxHp / 2) wall->calTime = true;
    } else {
      GameEnetityFactory::CreatEffect(shot.hitUnitEffect.empty() ? common : shot.hitUnitEffect,
                                      PosOf(victim) + kChestOffset);
    }
  }

  void ApplyCarriedBuffs() const {
    const Ptr<BulletAddBuffComponent> carried = bullet->Get<BulletAddBuffComponent>();
    if (!carried || wall || unit.IsNoEffectByBuff()) return;
    for (std::size_t i = 0; i < carried->addBuffs.size(); ++i) {
      BuffBase& buff = *carried->addBuffs[i];
      // The draw comes before the push is refused, so a boss that stands firm still uses up one
      // random number.
      if (GameCore::Random() > buff.bulletTriggerChance) continue;
      // Writes the direction into the buff that the bullet carries, so each further victim must
      // have it worked out afresh before the buff is added.
      if (buff.buffName == kPush || buff.buffName == kForcedPush) AimAwayFromBullet(buff);
      if (buff.buffName == kPush && StandsFirm()) continue;
      BuffUtility::AddBuffToTarget(victim, buff.buffName, buff.isOnlyBuff, buff.buffKeepTime, buff, creatorId);
    }
  }

  /// Against an ordinary shove, not a forced one. A boss that every charging hero sent back up the field stood
  /// there among its healers, out of the king's reach, while the heroes came at it one by one: its wave held for
  /// many minutes.
  bool StandsFirm() const { return isBehindShield || victim->Has<BossComponent>(); }

  void AimAwayFromBullet(BuffParams& push) const {
    const Vec3 apart = PosOf(victim) - PosOf(bullet);
    // Height is dropped before normalising, so the push keeps its full length along the ground: 3
    // and 4 apart in x and z give 0.6 and 0.8.
    const Vec3 away = Normalized(Vec3(apart.x, 0, apart.z));
    push.f2 = away.x;
    push.f3 = away.z;
  }

  void BookDeath() const {
    // The isDead flag makes this happen once, however many more bullets land on the same unit.
    if (unit.hp > 0 || unit.isDead) return;
    unit.isDead = true;
    if (const Ptr<EnemyDropComponent> drop = victim->Get<EnemyDropComponent>()) {
      drop->isCanGet = true;
      AddTaskTypeValueBySp(unit.heroId, InGameTaskStatisType::KillMonster, 1);
    }
    CreditShooter(InGameTaskStatisType::Kill, 1);
  }

  void TellBuffs() const {
    // The shooter's buffs hear of the hit before the victim's.
    BuffUtility::ForEachBuff(shooter, [this](BuffBase& buff) { buff.HitTarget(world, shooter, victim, bullet); });
    BuffUtility::ForEachBuff(victim, [this](BuffBase& buff) { buff.BeHitTarget(world, victim, shooter, bullet); });
  }

  // Members are initialised in the order declared here, whatever the constructor's list says:
  // world must come before shooter, victim before wall, and shot before direction and damage.
  const Ptr<EcsWorld> world = GameCore::World();
  const int creatorId;
  const Ptr<EcsEntity> shooter;  ///< Null when it is gone.
  const Ptr<EcsEntity> victim;
  const Ptr<EcsEntity> bullet;
  const Ptr<WallComponent> wall = victim->Get<WallComponent>();
  UnitComponent& unit;
  const BulletComponent& shot;
  const Vec3 direction;
  float damage;
  bool isBehindShield = false;
  bool isCounter = false;
  bool isCritical = false;
};

}  // namespace

bool BulletUtility::HitTarget(int creator, int target, Ptr<EcsEntity> bullet, bool isPass) {
  const Ptr<EcsEntity> victim = GameCore::World()->GetEntityByID(target);
  const Ptr<UnitComponent> unit = UnitOf(victim);
  if (!unit || unit->IsIgnoreBullet()) return false;
  if (unit->IsInvincible()) {
    // The invincible unit shows an effect, yet the result is false, so BulletSystem neither
    // records the hit nor uses up piercing.
    GameEnetityFactory::CreatEffect(Base_MyEffect_CommonHitEffect_InvincibleHitEffect, PosOf(victim) + kChestOffset);
    return false;
  }
  Hit(creator, victim, bullet).Land(isPass);
  return true;
}
