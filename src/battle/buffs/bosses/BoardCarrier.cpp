/*
 * Steers a flying object to a spot on the player's board and carries out its strike there. Aiming
 * fills targetPos and targetUuid, then each update flies on until FlightIsOver, calls Impact once,
 * and repeats Aftermath until that returns true and the carrier is destroyed. The piece is
 * remembered by its uuid and looked up again on use, because it may leave the board during the
 * flight.
 */
#include "battle/buffs/bosses/BoardCarrier.h"

#include "battle/board/Dice.h"
#include "battle/board/FormatioUtility.h"
#include "battle/buffs/Shooting.h"
#include "battle/combat/units/EntityPicture.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/components/FormationUIComponent.h"
#include "engine/animation/ClipPlayer.h"

Ptr<FormationComponent> BoardCarrier::Board() { return GameCore::World()->GetSingleCompoent<FormationComponent>(); }

void BoardCarrier::AnnounceChange() {
  if (const Ptr<FormationComponent> board = Board()) board->triggerGearCal = true;
  if (const auto view = GameCore::World()->GetSingleCompoent<FormationUIComponent>()) view->triggerResetGrid = true;
}

// A frozen piece does not count as movable, since the ice strike clears isFixedEnable until it
// thaws.
bool BoardCarrier::IsMovable(const FormatioRoleData& piece) {
  return !IsPowerSource(piece) && piece.isFixedEnable && !piece.isPosLock;
}

void BoardCarrier::Land(FormatioRoleData& piece, FormationGridData& cell) {
  cell.roleDataUuid = piece.uuid;
  piece.nowSetGridPos = PositionOf(cell);
}

void BoardCarrier::PlayClip(Ptr<EcsEntity> carrier, std::string_view clip) {
  if (const Ptr<ClipPlayer> player = PictureBehaviour<ClipPlayer>(carrier)) player->Play(clip);
}

// Must run after the aiming, as it measures the way to targetPos: from 12 units away the speed
// becomes 12 a second.
void BoardCarrier::PaceToOneSecond(Ptr<EcsEntity> carrier) { speed = Distance(PosOf(carrier), targetPos); }

bool BoardCarrier::Fly(Ptr<EcsEntity> carrier, float delta) const {
  return (MovePosOf(carrier, MoveTowards(PosOf(carrier), targetPos, speed * delta)) == targetPos);
}

void GearStrike::BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> carrier, float delta) {
  if (!hasStruck) {
    if (!FlightIsOver(Fly(carrier, delta), delta)) return;
    hasStruck = true;
    Impact(carrier);
  }
  // The step of the impact gets here too, so with the default Aftermath the carrier goes in that
  // same step.
  if (Aftermath(delta)) carrier->Destory();
}

bool GearStrike::FlightIsOver(bool, float delta) { return Shooting::RunsOut(flightLeft, delta); }

void GearStrike::AimAtAny(const std::function<bool(const FormatioRoleData&)>& qualifies) {
  const Ptr<FormationComponent> board = Board();
  if (!board) return AimAtRandomSpot();
  PieceList candidates;
  for (const int uuid : FormatioUtility::GetInGridRoleUUIDs(*board)) {
    const PiecePtr piece = FormatioUtility::GetRoleDataByUUID(board->roleList, uuid);
    if (piece && !IsPowerSource(*piece) && qualifies(*piece)) candidates.push_back(piece);
  }
  // With no candidate the null piece sends AimAt on to a random spot.
  AimAt(candidates.empty() ? nullptr : Dice::Pick(candidates), *board);
}

void GearStrike::AimAt(const PiecePtr& piece, const FormationComponent& board) {
  const CellList cells = piece ? FormatioUtility::GetGridByRoleUUID(board, piece->uuid) : CellList{};
  if (cells.empty()) return AimAtRandomSpot();
  // A piece that covers several cells is aimed at by the first one listed.
  targetPos = FormatioUtility::GetPosByGridXY(PositionOf(*cells.front()));
  targetUuid = piece->uuid;
}

void GearStrike::AimAtRandomSpot() {
  // Scaling and flooring gives columns 0 to 5: a draw of 0.5 gives 3, and 0.99 gives 5.
  const int x = FloorToInt(GameCore::Random() * kColumns);
  const int y = FloorToInt(GameCore::Random() * kRows);
  targetPos = FormatioUtility::GetPosByGridXY(x, y);
  targetUuid = -1;
}

PiecePtr GearStrike::TargetPiece() const {
  const Ptr<FormationComponent> board = Board();
  return board && targetUuid != -1 ? FormatioUtility::GetRoleDataByUUID(board->roleList, targetUuid) : nullptr;
}
