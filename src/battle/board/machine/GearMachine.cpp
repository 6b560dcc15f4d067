/*
 * Moves the gear train of one board by a step. TurnPowerSources turns each source until it nears
 * its next mark, where Engage pushes the gear it faces and RecalOneGearAngle passes the push along
 * the chain, depth first. Gears that fill up go through RunCycleIfFull, whose functions can come
 * back in by way of Charge. Two lists keep this finite: saveList stops the walk from going round a
 * ring of gears, and cycling stops a function gear from starting a cycle inside its own.
 */
#include "battle/board/machine/GearMachine.h"

#include "battle/board/machine/GearFunctions.h"
#include "battle/board/machine/GearTrain.h"
#include "ecs/components/FormationUIComponent.h"
#include "engine/core/List.h"
#include "kernel/MyTime.h"
#include "kernel/audio/AudioModule.h"

namespace {

constexpr float kToothAngle = 45;
/// A source engages this far ahead of facing its neighbour.
constexpr float kEngageLead = 10;

/// The side that a source faces at that mark; none at the marks in between.
std::optional<Vec2> SideFacedAt(float mark) {
  const std::array kClockwise{Vec2{0, 1}, Vec2{1, 0}, Vec2{0, -1}, Vec2{-1, 0}};
  // A mark of 450 wraps to 90 and gives 1, the side (1, 0); a mark of 45 gives 0.5 and no side.
  const float quarters = Repeat(mark, 360) / 90;
  if (quarters != std::floor(quarters)) return std::nullopt;
  return kClockwise.at(ToInt(quarters) % 4);
}

}  // namespace

GearMachine::GearMachine(Ptr<EcsEntity> boardEntity, PieceList& saveList)
    : board(*boardEntity->Get<FormationComponent>()), boardId(boardEntity->id), saveList(saveList) {}

void GearMachine::TurnPowerSources() {
  for (const CellPtr& cell : board.gridList) {
    const PiecePtr piece = FormatioUtility::PieceOn(board, *cell);
    if (piece && IsPowerSource(*piece)) RecalGearAngle(*cell, piece);
  }
}

void GearMachine::RecalGearAngle(const FormationGridData& cell, const PiecePtr& source) {
  const bool isSlowed = source->leftSlowAngle > 0;
  const float speed = isSlowed ? source->slowAngleSpeed * source->slowAngleSpeedScale : source->normalAngleSpeed;
  const float turn = speed * MyTime::fixedDeltaTime() * board.Impetus;
  source->angle += turn;
  if (isSlowed) source->leftSlowAngle -= turn;

  const PiecePtr load = board.triggerPowerGearScale
                            ? FormatioUtility::GetRoleDataByUUID(board.roleList, source->nowSlowRoleUUid)
                            : nullptr;
  if (load) source->slowAngleSpeedScale = load->connctGeatCountValue_Display;
  // With targetAngle 90 and no offset, the source engages on reaching 80. The mark then moves on
  // even if nothing was there to push.
  if (source->angle < source->targetAngle - source->angleOffset - kEngageLead) return;
  Engage(cell, source);
  source->targetAngle += kToothAngle;
}

void GearMachine::Engage(const FormationGridData& cell, const PiecePtr& source) {
  saveList = {source};
  const std::optional<Vec2> side = SideFacedAt(source->targetAngle);
  const CellPtr faced = side ? FormatioUtility::GetGrid(board, PositionOf(cell) + *side) : nullptr;
  if (!RecalOneGearAngle(faced, cell.angle == 0 ? -1 : 1, source->uuid)) return;

  source->leftSlowAngle += GearTrain::kEngagedAngle;
  // Looked up again, because the cycles just run may have removed or replaced the piece. `faced`
  // is not null here, as the call above fails without a cell.
  if (const PiecePtr load = FormatioUtility::PieceOn(board, *faced)) {
    source->slowAngleSpeedScale = load->connctGeatCountValue_Display;
    source->nowSlowRoleUUid = load->uuid;
  }
  PlaySound(SoundAssetsEnum::GearHit);
}

bool GearMachine::RecalOneGearAngle(const CellPtr& cell, int dir, int sourceUuid) {
  const PiecePtr piece = cell ? FormatioUtility::PieceOn(board, *cell) : nullptr;
  if (!piece || IsPowerSource(*piece) || !piece->isDynamic) return false;

  // The sense comes from angleOffset, so `dir` goes down the chain unchanged: with dir 1, a gear
  // without offset turns by -45 and one with it by +45. Charge passes 0, which turns nothing.
  piece->angle += kToothAngle * static_cast<float>(piece->angleOffset == 0 ? -dir : dir);
  if (IsWorkingGear(*piece) && !board.isEditorMode && !board.banCreate) {
    piece->cdValue += piece->addCD.ValueOr(sourceUuid);
    RunCycleIfFull(piece, *cell);
  }
  saveList.push_back(piece);
  for (const CellPtr& next : FormatioUtility::Get4862AroundGrid(board, *cell)) {
    // Tested just before each step, since an earlier branch may have reached that gear by another
    // way round.
    if (!Contains(saveList, FormatioUtility::PieceOn(board, *next))) RecalOneGearAngle(next, dir, sourceUuid);
  }
  return true;
}

void GearMachine::RunCycleIfFull(const PiecePtr& piece, const FormationGridData& cell) {
  if (piece->cdValue < 1 || Contains(cycling, piece)) return;
  // Subtracting keeps the surplus: 1.25 leaves 0.25 toward the next cycle.
  piece->cdValue -= 1;
  if (!piece->isFunGear) return CreatGearHero(piece, cell);
  if (piece->creatSpeed <= 0) return;
  // Also holds on to the piece, which its function may take out of roleList.
  cycling.push_back(piece);
  GearFunctions::FunGearCreatDeal(*this, *piece);
  cycling.pop_back();
}

bool GearMachine::Charge(Vec2 position, float percent) {
  const PiecePtr piece = FormatioUtility::PieceAt(board, position);
  if (!piece || !HasCycle(*piece)) return false;
  Highlight(position);
  piece->cdValue += percent * 0.01f;
  // Progress of 0.7 charged by 40 percent reaches 1.1 and goes on to run; a gear already in its
  // cycle keeps it for later.
  if (piece->cdValue >= 1 && !Contains(cycling, piece))
    RecalOneGearAngle(FormatioUtility::GetGrid(board, position), 0, -1);
  return true;
}

void GearMachine::PropagateLinks(const FormatioRoleData& link, Vec2 producing) {
  if (link.creatTargetFun != GearFun::LinkGears || !Contains(link.funGearEffectPos, producing - link.nowSetGridPos) ||
      !FormatioUtility::HasAllPartners(board, link))
    return;
  const PiecePtr producer = FormatioUtility::PieceAt(board, producing);
  for (const Vec2& offset : link.funGearEffectPos) {
    const Vec2 position = link.nowSetGridPos + offset;
    // Compares pieces, not positions, so a producer that covers two of the ends is not charged by
    // its own cycle.
    if (FormatioUtility::PieceAt(board, position) != producer) Charge(position, link.creatTargetF1);
  }
}

void GearMachine::Highlight(Vec2 position) {
  constexpr float kHighlightScale = 3;
  ShowAt(position, PrefabName::Base_MyFormation_StarUpEffect, kHighlightScale);
  PlaySound(SoundAssetsEnum::BL);
}

int GearMachine::ShowAt(Vec2 position, std::string_view prefab, float scale) {
  const int effect = GameEnetityFactory::CreatEffect(prefab, FormatioUtility::GetPosByGridXY(position));
  if (effect != -1 && scale != 1) GameEnetityFactory::SetEffectScale(effect, Vec3(scale));
  return effect;
}

void GearMachine::NoteChange() {
  // Only flags are raised, so several changes in a step cost one recalculation.
  board.triggerGearCal = true;
  if (const auto view = GameCore::World()->GetSingleCompoent<FormationUIComponent>()) view->isRefreshGear = true;
}

void GearMachine::RemoverGrid(const FormatioRoleData& piece) {
  ShowAt(piece.nowSetGridPos, PrefabName::Base_MyFormation_StarUpEffect);
  FormatioUtility::RemoveOneRole(board, piece.uuid);
}
