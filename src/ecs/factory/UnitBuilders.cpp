// The factory's builders of heroes, walls, kings and machines.
#include "battle/combat/BuffUtility.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/tables/units/EnemySkillData.h"
#include "config/tables/units/HeroData.h"
#include "config/tables/upgrades/RogueData.h"
#include "ecs/components/AIComponent.h"
#include "ecs/components/BossComponent.h"
#include "ecs/components/BuffComponent.h"
#include "ecs/components/CommonEffectComponent.h"
#include "ecs/components/FRigidComponent.h"
#include "ecs/components/HudComponent.h"
#include "ecs/components/KingComponent.h"
#include "ecs/components/MachineComponent.h"
#include "ecs/components/ManpowerComponent.h"
#include "ecs/components/TeamComponent.h"
#include "ecs/components/TransformComponent.h"
#include "ecs/components/UnitComponent.h"
#include "ecs/factory/EcsPrefabUtility.h"
#include "ecs/factory/GameEnetityFactory.h"
#include "engine/core/List.h"
#include "playerdata/progression/UserHeroData_Utility.h"
#include "playerdata/progression/UserKingData_Utility.h"

namespace {

constexpr float kHealthBarHeight = 1.7f;
constexpr float kHeroBodyRadius = 0.7f;
// Walls and machines pass this whatever their order's `rare` says.
constexpr int kOwnedRarity = -1;

/// The steps that the four kinds of unit share.
class UnitBuilder {
 public:
  // The star is passed apart from the order because a king's is derived from his rarity. The order
  // is held by reference and must outlive the builder.
  UnitBuilder(const UnitOrder& order, int star)
      : order(order), star(star), row(HeroDataHandler::Instance().Get(order.id)) {}

  /// Makes the entity and puts it on its team. `fillUnit` adds its kind's stats, before any system sees the unit.
  template <class Fill>
  bool Spawn(Fill fillUnit) {
    // After a false return there is no entity, and the steps below must not be called, since they
    // use it without a test.
    if (!row) return false;
    // `entity` is assigned only when this call returns. While `fillUnit` runs it is still null, so
    // the callback may touch the unit it is given but not the builder's entity.
    entity = EcsPrefabUtility::CreatPrefabEntity(row->Prefab, [this, &fillUnit](Ptr<EcsComponent> component) {
      if (const auto transform = component->As<TransformComponent>()) transform->MoveTo(order.pos);
      if (const auto ai = component->As<AIComponent>()) ai->fsmName = row->AI;
      if (const auto unit = component->As<UnitComponent>()) {
        // The common stats come first so that `fillUnit` can replace them, as CreatWall does with
        // heroId.
        SetCommonStats(*unit);
        fillUnit(*unit);
      }
    });
    if (!entity) return false;
    // The row's Size replaces the scale that the template gave.
    entity->Get<TransformComponent>()->Resize(Vec3(row->Size));
    entity->GetOrAdd<TeamComponent>()->teamId = order.team;
    return true;
  }

  // Current, maximum and base values start out equal: an hp of 500 gives 500 of 500, with 500 as
  // the base.
  static void SetPower(UnitComponent& unit, float hp, float atk) {
    unit.maxHp = unit.hp = unit.baseHp = hp;
    unit.atk = unit.baseAtk = atk;
  }

  void SetHeroPower(UnitComponent& unit, int rare) const {
    SetPower(unit, UserHeroData_Utility::GetHeroHp(row->ID, star, order.level, rare),
             UserHeroData_Utility::GetHeroAtk(row->ID, star, order.level, rare));
  }

  void SetClassAndOwner(UnitComponent& unit) const {
    unit.occupation = row->Occupation;
    unit.restraint = row->Restraint;
    unit.restraintDmgScale = row->RestraintDmgScale;
    unit.parent = order.parentid;
  }

  // These are only names: a row's upgrade "12" is noted as "AddEffect_12". The upgrades that take
  // effect come from the order, in AddUpgrades.
  void SetTraits(UnitComponent& unit) const {
    unit.specialRestraint = row->SpecialRestraint;
    for (const std::string& rogueId : row->Rogues) unit.entrys.push_back("AddEffect_" + rogueId);
  }

  // Has to run before AddUpgrades, which writes to the BuffComponent, and before Finish, which
  // uses the CommonEffectComponent. Neither tests for null.
  void AddEffectsAndBuffList() const {
    entity->Add<CommonEffectComponent>();
    entity->Add<BuffComponent>();
  }

  // The bar is handed back before it joins the entity, so that the caller can still set the fields
  // of its kind.
  std::unique_ptr<HudComponent> NewHealthBar() const {
    auto bar = std::make_unique<HudComponent>();
    bar->team = order.team;
    bar->offset.y = kHealthBarHeight;
    // The bar counts from zero: a star of 3 gives a `rare` of 2.
    bar->rare = star - 1;
    return bar;
  }

  void AddSkills() const {
    if (!order.addbuff) return;
    for (const std::string& skillId : row->Skills) {
      const auto skill = EnemySkillDataHandler::Instance().Get(skillId);
      // An id without a row is passed over, and the remaining skills are still given.
      if (!skill) continue;
      const BuffParams params{skill->F1, skill->F2, skill->F3, skill->F4, skill->F5,
                              skill->F6, skill->F7, skill->F8, skill->F9, skill->F10};
      BuffUtility::AddBuffToTarget(entity, skill->BuffName, false, BuffBase::kPermanent, params, entity->id);
    }
  }

  void AddUpgrades() const {
    if (!order.addbuff) return;
    // The whole list is recorded, including ids that the loop below skips for want of a row.
    entity->Get<BuffComponent>()->addRogueBuff = order.addRogueBuff;
    for (const std::string& rogueId : order.addRogueBuff) {
      const auto rogue = RogueDataHandler::Instance().Get(rogueId);
      if (!rogue) continue;
      // The choice is made for each upgrade by itself: with "12" in advRogueUnlock, "12" takes its
      // L values while the others keep their F values.
      const BuffParams params = GameEnetityFactory::UpgradeParams(*rogue, Contains(order.advRogueUnlock, rogue->ID));
      BuffUtility::AddBuffToTarget(entity, rogue->BuffName, true, BuffBase::kPermanent, params, entity->id);
    }
  }

  Ptr<EcsEntity> Finish() const {
    entity->Get<CommonEffectComponent>()->SetRareLightEffect(star);
    return entity;
  }

  const UnitOrder& order;
  const int star;
  const Ptr<const HeroData> row;
  Ptr<EcsEntity> entity;

 private:
  // Current and base values of speed, attack speed and range start out equal. Hp and attack are
  // left to `fillUnit`, because each kind of unit gets them in its own way.
  void SetCommonStats(UnitComponent& unit) const {
    unit.heroId = row->ID;
    unit.level = order.level;
    unit.star = star;
    unit.isMelee = row->IsMelee;
    unit.baseCrit = UserHeroData_Utility::GetHeroCrit(row->ID, star, order.level);
    unit.baseCritDmg = UserHeroData_Utility::GetHeroCritDmg(row->ID, star, order.level);
    unit.speed = unit.baseSpeed = row->Speed;
    unit.atkSpeed = unit.baseAtkSpeed = row->APS;
    unit.shotRange = unit.baseShotRange = row->Range;
    unit.triggerCal = true;
  }
};

// The template must bring an FRigidComponent, which is used here without a test.
void AddHeroBodyAndBar(const UnitBuilder& hero) {
  auto bar = hero.NewHealthBar();
  // The first digit of the id decides: "30001" gets a boss bar and a BossComponent, "10001"
  // neither.
  bar->boss = hero.order.id.starts_with('3') || hero.order.id.starts_with('4');
  if (bar->boss) hero.entity->Add<BossComponent>();
  const Ptr<FRigidComponent> body = hero.entity->Get<FRigidComponent>();
  body->radius = kHeroBodyRadius;
  body->useCollider = true;
  // The move empties `bar`, so its fields must be set and read before this line.
  hero.entity->Add(std::move(bar));
}

}  // namespace

namespace GameEnetityFactory {

// Only nine values are given. The tenth, which AddSkills fills from F10, keeps its default.
BuffParams UpgradeParams(const RogueData& row, bool advanced) {
  if (advanced) return {row.L1, row.L2, row.L3, row.L4, row.L5, row.L6, row.L7, row.L8, row.L9};
  return {row.F1, row.F2, row.F3, row.F4, row.F5, row.F6, row.F7, row.F8, row.F9};
}

Ptr<EcsEntity> CreatHero(const UnitOrder& order) {
  UnitBuilder hero(order, order.star);
  const bool spawned = hero.Spawn([&](UnitComponent& unit) {
    hero.SetHeroPower(unit, order.rare);
    hero.SetClassAndOwner(unit);
    hero.SetTraits(unit);
    // Only bosses go on to the cap below. If the rule has no row, the unit keeps the limit it
    // already has.
    if (!HeroDataHandler::Instance().IsEnemyBoss(order.id)) return;
    if (const auto cap = GameRuleDataHandler::Instance().Get("BossAgainst")) unit.maxBeRestraintDmgScale = cap->F1;
  });
  if (!spawned) return nullptr;

  hero.AddEffectsAndBuffList();
  // Both are needed: a hero of another team gets no ManpowerComponent even when the order asks for
  // one.
  if (order.team == TeamComponent::kPlayer && order.addManpowerCom) hero.entity->Add<ManpowerComponent>();
  AddHeroBodyAndBar(hero);
  hero.AddSkills();
  hero.AddUpgrades();
  return hero.Finish();
}

Ptr<EcsEntity> CreatWall(const UnitOrder& order) {
  UnitBuilder wall(order, order.star);
  const bool spawned = wall.Spawn([&](UnitComponent& unit) {
    wall.SetHeroPower(unit, kOwnedRarity);
    wall.SetClassAndOwner(unit);
    // Replaces the row's id on the unit. The stats were already looked up with the row's own id,
    // so they are not affected.
    unit.heroId = "Wall";
  });
  if (!spawned) return nullptr;

  wall.AddEffectsAndBuffList();
  auto bar = wall.NewHealthBar();
  bar->wall = true;
  bar->isSendPos = true;
  wall.entity->Add(std::move(bar));
  wall.AddSkills();
  return wall.Finish();
}

Ptr<EcsEntity> CreatKing(const UnitOrder& order) {
  // A rarity of 4 gives a star of 3. The star feeds the crit values and the light effect, while hp
  // and attack are looked up by the rarity itself.
  UnitBuilder king(order, order.rare - 1);
  const bool spawned = king.Spawn([&](UnitComponent& unit) {
    king.SetPower(unit, UserKingData_Utility::GetKingHp(order.id, order.level, order.rare),
                  UserKingData_Utility::GetKingAtk(order.id, order.level, order.rare));
    king.SetClassAndOwner(unit);
    king.SetTraits(unit);
    unit.skillMaxCd = unit.skillCd = unit.skillBaseCd = UserKingData_Utility::KingBaseSkillCD(order.id);
    // Adds to whatever the template set, rather than overwriting it.
    ++unit.ignoreBullet;
  });
  if (!spawned) return nullptr;

  king.AddEffectsAndBuffList();
  king.entity->Add<KingComponent>();
  king.AddSkills();
  return king.Finish();
}

Ptr<EcsEntity> CreatMachine(const UnitOrder& order) {
  UnitBuilder machine(order, order.star);
  const bool spawned = machine.Spawn([&](UnitComponent& unit) {
    machine.SetHeroPower(unit, kOwnedRarity);
    unit.maxHp = machine.row->Hp;
  });
  if (!spawned) return nullptr;

  machine.entity->Add<MachineComponent>();
  machine.AddEffectsAndBuffList();
  const Ptr<FRigidComponent> body = machine.entity->Get<FRigidComponent>();
  // A machine takes no part in collisions and is not held to the scene's limits. Its template must
  // bring the FRigidComponent.
  body->radius = 0;
  body->useCollider = false;
  body->useSceneLimit = false;
  machine.AddSkills();
  return machine.Finish();
}

}  // namespace GameEnetityFactory
