// The part of the gear machine that turns out units.
#include "battle/board/machine/GearMachine.h"
#include "battle/combat/BuffUtility.h"
#include "battle/combat/search/UnitUtility.h"
#include "ecs/components/AIComponent.h"
#include "ecs/components/AnimatorComponent.h"
#include "ecs/components/FRigidComponent.h"
#include "ecs/components/TransformComponent.h"
#include "ecs/components/UnitComponent.h"
#include "ecs/components/WallComponent.h"
#include "ecs/progress/InGameTaskStatisUtility.h"
#include "engine/core/List.h"

namespace {

// Only stars 2 and 3 give more than one unit; stars above 3 give a single one again.
int BatchSizeOf(const FormatioRoleData& piece) { return piece.star == 2 ? 2 : piece.star == 3 ? 4 : 1; }

// The position is left unset, because CreatGearHero fills it in for each unit of the batch.
UnitOrder OrderFor(const FormatioRoleData& piece, const FormationComponent& board, int boardId) {
  UnitOrder order{.id = UnitIdOf(piece),
                  .level = LevelOfUnits(piece),
                  .rare = RarityOfUnits(piece),
                  .parentid = boardId,
                  .advRogueUnlock = piece.advRogueUnlock};
  order.addManpowerCom = !Contains(board.advManpowerHero, order.id);
  if (piece.setDefskills) {
    // Without the suffix, a piece in its top form asks for the same two buffs as the plain hero.
    const std::string heroId = ReplaceAll(piece.creatID, kTopFormSuffix, "");
    order.addRogueBuff = {heroId + "01", heroId + "25"};
  }
  return order;
}

/// It cannot be hit, and takes up little room, until it is out of the nearest open gate.
void SendToGate(Ptr<EcsEntity> unit, const FormatioRoleData& piece, const FormationComponent& board) {
  constexpr float kSqueeze = 0.4f;
  const Ptr<WallComponent> wall = GameCore::World()->Get<WallComponent>(board.WallID);
  // Blocked gates are handed over to be left out. Without a wall the list is empty, and no gate
  // counts as blocked.
  const auto gate =
      UnitUtility::GetNestPos(board.doorPos, piece.teamPos, wall ? wall->blockUpGate : std::vector<int>());
  AIComponent& ai = *unit->Get<AIComponent>();
  ai.toGateIndex = gate.index;
  ai.inCityTargetPos = gate.pos;
  ai.moveOutCity = true;
  // A counter and not a flag, so ending this state means taking one off, not setting it to zero.
  ++unit->Get<UnitComponent>()->ghost;

  FRigidComponent& body = *unit->Get<FRigidComponent>();
  body.useSceneLimit = false;
  body.useCollider = true;
  body.radiusScale = kSqueeze;
}

void TakeAfter(Ptr<EcsEntity> entity, const FormatioRoleData& piece) {
  UnitComponent& unit = *entity->Get<UnitComponent>();
  unit.star = piece.star;
  unit.advRogue = piece.advRogue;
  unit.advRogueUnlock = piece.advRogueUnlock;
  unit.spSkinLevel = piece.spSkinLevel;
  unit.normalSkinLevel = piece.normalSkinLevel;
  // The special skin belongs to the top star exactly; with a level of 2 the skin is "Hero2".
  const int skin = piece.star == kTopStar ? piece.spSkinLevel : piece.normalSkinLevel;
  entity->Get<AnimatorComponent>()->SetSkin("Hero" + ToText(skin));
}

void Bless(Ptr<EcsEntity> unit, std::string_view buffName, const FormatioRoleData& gear) {
  BuffUtility::AddBuffToTarget(unit, buffName, true, BuffBase::kPermanent,
                               {gear.creatTargetF1, gear.creatTargetF2, gear.creatTargetF3, gear.creatTargetF4});
}

// Each gear gives a buff of its own, but the unit shows one summed entry for each stat: speeds of
// 10 and 5 appear as a single 15. The effect is played once, however many gears there are.
void RaiseMorale(Ptr<EcsEntity> unit, const PieceList& moraleGears, Vec3 effectPos) {
  if (moraleGears.empty()) return;
  float speed = 0, attackSpeed = 0;
  for (const PiecePtr& gear : moraleGears) {
    Bless(unit, "Morale", *gear);
    speed += gear->creatTargetF1;
    attackSpeed += gear->creatTargetF2;
  }
  UnitComponent& stats = *unit->Get<UnitComponent>();
  if (speed > 0) stats.entrys.push_back("Speed_" + ToText(speed) + '%');
  if (attackSpeed > 0) stats.entrys.push_back("AtkSpeed_" + ToText(attackSpeed) + '%');
  stats.triggerCal = true;
  GameEnetityFactory::CreatEffect(PrefabName::Base_MyUnits_60001_AddPowerEffect, effectPos);
}

}  // namespace

void GearMachine::CreatGearHero(const PiecePtr& piece, const FormationGridData& cell,
                                Ptr<const FormatioRoleData> mirror) {
  constexpr float kSpacing = 0.5f;
  // A mirror lends only its position. Unit, level and skin still come from the piece, and a
  // mirrored call makes one unit without the effects of nearby function gears.
  const FormatioRoleData& origin = mirror ? *mirror : *piece;
  const int count = mirror ? 1 : BatchSizeOf(*piece);
  // Centres the batch on the piece: four units around x = 10 start at 9.25 and end at 10.75.
  const float left = origin.nowSetPos.x - static_cast<float>(count - 1) * kSpacing / 2;
  UnitOrder order = OrderFor(*piece, board, boardId);

  // The piece stays on this list while its units are made, so no path through the loop may return
  // before the pop_back below.
  cycling.push_back(piece);
  for (int i = 0; i < count; ++i) {
    order.pos = {left + kSpacing * static_cast<float>(i), 0, origin.teamPos.z};
    // Permission is asked for each unit, so a batch can come out incomplete. A refused unit leaves
    // its place empty, and the others keep theirs.
    const Ptr<EcsEntity> unit = board.ProduceHero(order.id) ? GameEnetityFactory::CreatHero(order) : nullptr;
    if (!unit) continue;
    SendToGate(unit, *piece, board);
    TakeAfter(unit, *piece);
    if (!mirror && piece->isFixedEnable) AddFunGearEffect(unit, *piece, cell);
    InGameTaskStatisUtility::AddTaskTypeValueBySp(order.id, InGameTaskStatisType::Prod, 1);
  }
  cycling.pop_back();
}

void GearMachine::AddFunGearEffect(Ptr<EcsEntity> unit, const FormatioRoleData& producer,
                                   const FormationGridData& cell) {
  // Gathered over all neighbours first, so that RaiseMorale can sum them into one entry.
  PieceList moraleGears;
  for (const PiecePtr& gear : FormatioUtility::Get4862RoundRoleData(board, cell)) {
    if (!gear->isFunGear || !gear->isFixedEnable) continue;
    for (const Vec2& offset : gear->funGearEffectPos) {
      // Power and shield gears reach only the cells their offsets point at: a gear on (2, 3) with
      // the offset (1, 0) serves (3, 3).
      if (gear->nowSetGridPos + offset != PositionOf(cell)) continue;
      if (gear->creatTargetFun == GearFun::UnitPowerUp) Bless(unit, "UnitPowerUp", *gear);
      if (gear->creatTargetFun == GearFun::AddShield) Bless(unit, "Buff_Shield", *gear);
    }
    // Morale ignores the offsets; being an unlocked neighbour is enough.
    if (gear->creatTargetFun == GearFun::Morale) moraleGears.push_back(gear);
    // Runs for every unlocked function gear around the cell, including those that gave the unit
    // nothing above.
    PropagateLinks(*gear, PositionOf(cell));
  }
  RaiseMorale(unit, moraleGears, producer.teamPos);
  TransformComponent& transform = *unit->Get<TransformComponent>();
  transform.Resize(Vec3(transform.scale.x));
}
