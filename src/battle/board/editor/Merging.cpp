/*
 * Decides whether two pieces may merge and carries the merge out on the placed one.
 * CombieAndStarUp first changes the data: id, star, prices, coins and the removal of the held
 * piece. Then it requests a snapshot, and the task counts, effects, sound and redrawing follow
 * from the new star. It does not test the pieces itself, so CanMerge must have approved them.
 */
#include "battle/board/editor/Merging.h"

#include "battle/board/pieces/TopStar.h"
#include "battle/combat/BuffUtility.h"
#include "config/tables/units/HeroData.h"
#include "engine/core/List.h"
#include "kernel/Debuger.h"
#include "kernel/ResPath.h"
#include "kernel/audio/AudioModule.h"
#include "playerdata/tasks/TaskProgress.h"

namespace Merging {
namespace {

// Expects the star after the merge: a working gear that has just reached star 2 counts towards
// "SyntheticHero2S". A piece that is both kinds of gear counts for both.
void CountMerge(const FormatioRoleData& piece) {
  if (IsSpeedGear(piece))
    UserTaskData_Utility::AddTaskTrackingID("SyntheticGears" + ToText(SpeedOfGrade(piece.star)) + 'X', 1);
  if (IsWorkingGear(piece)) UserTaskData_Utility::AddTaskTrackingID("SyntheticHero" + ToText(piece.star) + 'S', 1);
}

/// The two ids are equal, but the draw is part of the battle's dice: a replay must make it too.
void TakeDrawnId(const std::vector<std::string>& mergedIds, FormatioRoleData& placed) {
  // With two ids, a draw of 0.7 gives 1.4 and so index 1. The check below keeps the present id
  // when the index is outside the list, as with an empty one.
  const int drawn = ToInt(std::floor(GameCore::Random() * static_cast<float>(mergedIds.size())));
  const std::string previous = placed.id;
  if (HasIndex(mergedIds, drawn)) placed.id = mergedIds[drawn];
  Debuger::Log(fmt::format("合成{} {} {} {} {}", previous, placed.id, drawn, mergedIds.size(), Join(mergedIds, " ")));
}

/// Returns whether the fanfare of a top production gear played, which has a sound of its own.
bool ShowMergeAt(const FormatioRoleData& piece, int pieceView) {
  constexpr float kFanfareSeconds = 3;
  const Vec3 place = BoardScene::PlaceOf(pieceView);
  GameEnetityFactory::CreatEffect(PrefabName::Base_MyFormation_StarUpEffect, place);
  // The star is already raised here, so this is the merge that reaches the top.
  if (IsWorkingGear(piece) && piece.star == kTopStar) {
    BuffUtility::AddBuffToTarget(GameCore::World()->GetEntityByID(pieceView), "CombieBastEffect", true, kFanfareSeconds,
                                 {.f8 = ResPath::GetItem_Hero(piece.creatTargetSpIconRes)});
    return true;
  }
  GameEnetityFactory::CreatEffect(PrefabName::Base_MyFormation_CombieEffect, place);
  return false;
}

void ShowMerge(const BoardView& shown, const FormatioRoleData& piece) {
  bool isFanfare = false;
  for (const int pieceView : shown.view.gridKuaiId) {
    const PiecePtr shownPiece = shown.PieceShownBy(pieceView);
    // The call stands before the `||`, so the effect is shown even if a fanfare has been noted
    // already.
    if (shownPiece && shownPiece->uuid == piece.uuid) isFanfare = ShowMergeAt(piece, pieceView) || isFanfare;
  }
  if (!isFanfare) PlaySound(SoundAssetsEnum::Combie);
}

// A merged piece may be waiting in the row instead of standing on the board; if it is not there,
// no view is found and nothing is redrawn.
void RedrawInWaitingRow(const BoardView& shown, FormatioRoleData& piece) {
  const int waiting = BoardScene::FindPieceView(shown.view.haveRoleIds, piece.uuid);
  if (const Ptr<EcsEntity> pieceView = GameCore::World()->GetEntityByID(waiting))
    FormatioUtility::FlashFormarionRoleByHero(shown.boardEntity, pieceView, piece, {.showGrid = true});
}

}  // namespace

// The held piece must be below the top star, and since both stars are equal, so is the placed one.
// Kind, origin and shape template must match too, and an id without a row cannot merge.
bool CanMerge(const FormatioRoleData& held, const FormatioRoleData& placed) {
  const Ptr<const HeroData> row = HeroDataHandler::Instance().Find(held.id);
  return row && row->isCombie && !held.banCombie && held.star < kTopStar && held.star == placed.star &&
         held.id == placed.id && held.creatID == placed.creatID && held.useFormatTemplate == placed.useFormatTemplate;
}

void CombieAndStarUp(const BoardView& shown, const FormatioRoleData& held, FormatioRoleData& placed) {
  TakeDrawnId(shown.view.upRoleIdList, placed);
  ++placed.star;
  // Two pieces went into this one, so both prices double: 10 becomes 20. A piece already paid for
  // has a `needCoin` of 0, which stays 0.
  placed.needCoin *= 2;
  placed.oldNeedCoin *= 2;
  shown.board.coin += shown.board.combieAddCoin;
  if (shown.board.combieAddCoin > 0) PlaySound(SoundAssetsEnum::Purchase);
  // The held piece leaves the board's data here, and nothing below reads it.
  FormatioUtility::RemoveOneRole(shown.board, held.uuid);
  RequestSnapshot();

  CountMerge(placed);
  CelebrateFirstTopStar(placed);
  ShowMerge(shown, placed);
  RedrawInWaitingRow(shown, placed);
}

}  // namespace Merging
