/*
 * Applies a gate's gears to one unit of the player as it walks out. ApplyGears goes through the
 * fitted gears first, which may send an illusion along or protect the unit, and then through the
 * charges, which may each send a copy. Both sorts of duplicate are built by DoorCreatHero and
 * handed on by SendOff; only copies are ordered with a manpower component. The counters freeF1 and
 * freeF2 are kept on the gear itself, so they carry over from one passing unit to the next.
 */
#include "battle/combat/gates/GatePassage.h"

#include "battle/ai/endless/InftUtility.h"
#include "battle/combat/BuffKit.h"
#include "battle/combat/gates/GateGears.h"
#include "ecs/components/AIComponent.h"
#include "ecs/components/AnimatorComponent.h"
#include "ecs/components/AutoDeathComponent.h"
#include "ecs/components/FRigidComponent.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/components/GateComponent.h"
#include "ecs/components/LevelComponent.h"
#include "ecs/components/ManpowerComponent.h"

namespace {

constexpr Color kIllusionTint{0.6f, 0.8f, 1, 0.75f};
constexpr Vec3 kIllusionOffset{0.1f, 0, 0};
constexpr Vec3 kCopyOffset{0, 0, 0.2f};
constexpr float kDuplicateRadiusScale = 0.4f;

void TurnIntoIllusion(EcsEntity& duplicate, const FormatioRoleData& gear) {
  UnitComponent& unit = *duplicate.Get<UnitComponent>();
  // The assignments run from right to left: baseHp is scaled by a percentage, then becomes the
  // maximum and the current health. A baseHp of 200 with creatTargetF1 at 50 leaves all three at
  // 100.
  unit.hp = unit.maxHp = unit.baseHp *= gear.creatTargetF1 * 0.01f;
  unit.atk = unit.baseAtk *= gear.creatTargetF2 * 0.01f;
  duplicate.GetOrAdd<AutoDeathComponent>()->keepTime = gear.creatTargetF3;
  AnimatorComponent& animator = *duplicate.Get<AnimatorComponent>();
  animator.color = kIllusionTint;
  animator.triggerChangedColor = true;
}

void PlaceOutsideCastle(EcsEntity& duplicate, Vec3 pos) {
  AIComponent& ai = *duplicate.Get<AIComponent>();
  ai.inCityTargetPos = pos;
  ai.moveOutCity = false;
  FRigidComponent& body = *duplicate.Get<FRigidComponent>();
  body.useSceneLimit = true;
  body.useCollider = true;
  body.radiusScale = kDuplicateRadiusScale;
  // GateSystem skips units that have exitGate set. Without this a duplicate would set off the
  // gears in its turn and be duplicated again.
  duplicate.Get<TeamComponent>()->exitGate = true;
}

}  // namespace

void GatePassage::ApplyGears() {
  // Measured once, before any copy is made, so each charge is compared with the same figure.
  const int freeManpower = board.maxManpower - board.manpower;
  for (const PiecePtr& gear : PieceList(gate.doorGearData)) {
    if (GateGears::IsIllusion(*gear)) IllusionGateCreateHero(*gear);
    if (gear->creatTargetFun == GearFun::InvincibleGate)
      BuffUtility::AddBuffToTarget(hero, "DmgReduce", true, gear->creatTargetF2, {.f1 = gear->creatTargetF1});
  }
  for (const PiecePtr& charge : PieceList(gate.doorGearCdData)) {
    if (!IsCopiedBy(*charge, freeManpower)) continue;
    if (const Ptr<EcsEntity> copy = DoorCreatHero(gate.gatePos + kCopyOffset, true)) SendOff(copy);
  }
}

void GatePassage::IllusionGateCreateHero(FormatioRoleData& gear) {
  // A gear with freeF1 above zero is still cooling; GateSystem counts it down.
  if (gear.freeF1 > 0) return;
  const Ptr<EcsEntity> illusion = DoorCreatHero(gate.gatePos + kIllusionOffset, false);
  // A failed build returns before freeF2 is raised, so it does not count as an illusion sent.
  if (!illusion) return;
  TurnIntoIllusion(*illusion, gear);
  SendOff(illusion);

  if (++gear.freeF2 < gear.creatTargetF4) return;
  gear.freeF1 = gear.creatTargetF4;
  gear.freeF2 = 0;
}

bool GatePassage::IsCopiedBy(const FormatioRoleData& charge, int freeManpower) const {
  const int kind = GateGears::CopyKindOf(charge);
  const Ptr<ManpowerComponent> manpower = hero->Get<ManpowerComponent>();
  // CopyKindOf gives a negative number for a charge that copies nobody, so the sign is tested
  // before it serves as an index. A unit that needs exactly what is free still fits: 3 needed with
  // 3 free passes, with 2 free it does not.
  return kind >= 0 && GateGears::kCopyKinds[kind].occupation == UnitOf(hero)->occupation && manpower &&
         manpower->needManpower <= freeManpower;
}

Ptr<EcsEntity> GatePassage::DoorCreatHero(Vec3 pos, bool addManpowerCom) const {
  const UnitComponent& original = *UnitOf(hero);
  UnitOrder order;
  order.id = original.heroId;
  order.pos = pos;
  order.level = original.level;
  order.parentid = original.parent;
  order.addManpowerCom = addManpowerCom;
  order.addRogueBuff = hero->Get<BuffComponent>()->addRogueBuff;
  const Ptr<EcsEntity> duplicate = GameEnetityFactory::CreatHero(order);
  if (!duplicate) return nullptr;

  PlaceOutsideCastle(*duplicate, pos);
  UnitComponent& unit = *UnitOf(duplicate);
  ++unit.ghost;
  unit.star = original.star;
  const int skin = original.star == kTopStar ? original.spSkinLevel : original.normalSkinLevel;
  duplicate->Get<AnimatorComponent>()->SetSkin("Hero" + ToText(skin));
  // Has to follow the creation, because CopyBuffsTo compares against the buffs that the new unit
  // was built with.
  CopyBuffsTo(duplicate);
  unit.entrys = original.entrys;
  return duplicate;
}

void GatePassage::CopyBuffsTo(Ptr<EcsEntity> duplicate) const {
  // The names are gathered before anything is added. Buffs the duplicate already has are thus not
  // given twice, while two buffs of the hero that share a new name both go across.
  std::vector<std::string> bornWith;
  BuffUtility::ForEachBuff(duplicate, [&](const BuffBase& buff) { bornWith.push_back(buff.buffName); });
  BuffUtility::ForEachBuff(hero, [&](const BuffBase& buff) {
    if (!Contains(bornWith, buff.buffName))
      BuffUtility::AddBuffToTarget(duplicate, buff.buffName, false, buff.buffKeepTime, buff, buff.creatorId);
  });
}

void GatePassage::SendOff(Ptr<EcsEntity> duplicate) const {
  // Read before HeroTrackDeal gets the duplicate, so the effect appears at the gate even if that
  // call moves the unit.
  const Vec3 birthplace = PosOf(duplicate);
  InftUtility::HeroTrackDeal(duplicate, GameCore::World()->GetSingleCompoent<LevelComponent>(), &board, -1);
  GameEnetityFactory::CreatEffect(PrefabName::Base_MyUnits_60001_AddPowerEffect, birthplace);
}
