/*
 * Rebuilds the standing effects of driven gears on manpower, gates and the wall. ApplyPassive
 * first takes all earlier effects away and then adds those of each driven piece anew, so it can be
 * run repeatedly without piling them up. It reads isDynamic, which must be up to date beforehand.
 */
#include "battle/board/machine/GearFunctions.h"
#include "battle/combat/search/UnitUtility.h"
#include "ecs/components/GateComponent.h"
#include "ecs/components/WallComponent.h"
#include "engine/core/List.h"

namespace GearFunctions {
namespace {

void DetachAll(const FormationComponent& board) {
  for (const int id : board.doorsID) {
    if (const Ptr<GateComponent> gate = GameCore::World()->Get<GateComponent>(id)) gate->doorGearData.clear();
  }
  if (const Ptr<WallComponent> wall = GameCore::World()->Get<WallComponent>(board.WallID)) {
    wall->blockUpGate.clear();
    wall->dmgReduceWallScale = 0;
  }
}

/// The gate that a gear works on: one by name, or the nearest. Null for all other gears.
Ptr<GateComponent> GateOf(const FormationComponent& board, const FormatioRoleData& gear) {
  const std::string& fun = gear.creatTargetFun;
  // The order of the names has to match doorsID, since the position found here is used as the
  // index of the door.
  const int lane = IndexOf(
      std::vector<std::string_view>{GearFun::IllusionGateLeft, GearFun::IllusionGateMiddle, GearFun::IllusionGateRight},
      fun);
  if (HasIndex(board.doorsID, lane)) return GameCore::World()->Get<GateComponent>(board.doorsID[lane]);
  if (fun != GearFun::InvincibleGate && fun != GearFun::BlockGateGear && !IsCopyGate(gear)) return nullptr;
  const Ptr<EcsEntity> door = UnitUtility::GetNearPosDoor(board.doorsID, gear.teamPos);
  return door ? door->Get<GateComponent>() : nullptr;
}

/// False when the gate has to stay open, being the last one.
bool BlockGate(const FormationComponent& board, const GateComponent& gate, const FormatioRoleData& gear) {
  const bool allowed = !FormatioUtility::GateFullBlockUp(board.WallID);
  if (const Ptr<WallComponent> wall = GameCore::World()->Get<WallComponent>(board.WallID)) {
    // Set even when the gate has to stay open. With several such gears, the last one in board
    // order decides.
    wall->dmgReduceWallScale = gear.creatTargetF1 * 0.01f;
    if (allowed) AddUnique(wall->blockUpGate, gate.groupInd);
  }
  return allowed;
}

void AttachToGate(const FormationComponent& board, const PiecePtr& gear) {
  const Ptr<GateComponent> gate = GateOf(board, *gear);
  if (!gate || (gear->creatTargetFun == GearFun::BlockGateGear && !BlockGate(board, *gate, *gear))) return;
  // A gate holds one gear for each function, so the first in board order wins and further ones add
  // nothing.
  if (std::ranges::count(gate->doorGearData, gear->creatTargetFun, &FormatioRoleData::creatTargetFun) == 0)
    gate->doorGearData.push_back(gear);
}

}  // namespace

void ApplyPassive(FormationComponent& board) {
  DetachAll(board);
  board.addManpower = 0;
  for (const CellPtr& cell : board.gridList) {
    const PiecePtr gear = FormatioUtility::PieceOn(board, *cell);
    // Pieces that no power source drives have no passive effect, and lose it at the next run.
    if (!gear || !gear->isDynamic) continue;
    if (gear->creatTargetFun == GearFun::AddManpower) board.addManpower += ToInt(gear->creatTargetF1);
    AttachToGate(board, gear);
  }
  // Derived from the base each time, so manpower from a gear that has gone disappears with it.
  board.maxManpower = board.baseManpower + board.addManpower;
}

}  // namespace GearFunctions
