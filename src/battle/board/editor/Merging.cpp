#include "battle/board/editor/Merging.h"

#include "battle/board/pieces/TopStar.h"
#include "battle/combat/BuffUtility.h"
#include "config/tables/units/HeroData.h"
#include "kernel/ResPath.h"
#include "kernel/audio/AudioModule.h"
#include "playerdata/tasks/TaskProgress.h"

namespace Merging {
namespace {

void CountMerge(const FormatioRoleData& piece) {
  if (IsSpeedGear(piece))
    UserTaskData_Utility::AddTaskTrackingID("SyntheticGears" + ToText(SpeedOfGrade(piece.star)) + 'X', 1);
  if (IsWorkingGear(piece)) UserTaskData_Utility::AddTaskTrackingID("SyntheticHero" + ToText(piece.star) + 'S', 1);
}

void ShowMerge(const BoardView& shown, const FormatioRoleData& piece) {
  constexpr float kFanfareSeconds = 3;
  GameEnetityFactory::CreatEffect(PrefabName::Base_MyFormation_StarUpEffect, piece.teamPos);
  if (IsWorkingGear(piece) && piece.star == kTopStar) {
    const int pieceView = BoardScene::FindPieceView(shown.view.gridKuaiId, piece.uuid);
    BuffUtility::AddBuffToTarget(GameCore::World()->GetEntityByID(pieceView), "CombieBastEffect", true, kFanfareSeconds,
                                 {.f8 = ResPath::GetItem_Hero(piece.creatTargetSpIconRes)});
  } else {
    GameEnetityFactory::CreatEffect(PrefabName::Base_MyFormation_CombieEffect, piece.teamPos);
    PlaySound(SoundAssetsEnum::Combie);
  }
}

void RedrawInWaitingRow(const BoardView& shown, FormatioRoleData& piece) {
  const int waiting = BoardScene::FindPieceView(shown.view.haveRoleIds, piece.uuid);
  if (const Ptr<EcsEntity> pieceView = GameCore::World()->GetEntityByID(waiting))
    FormatioUtility::FlashFormarionRoleByHero(shown.boardEntity, pieceView, piece, {.showGrid = true});
}

}  // namespace

bool CanMerge(const FormatioRoleData& held, const FormatioRoleData& placed) {
  const Ptr<const HeroData> row = HeroDataHandler::Instance().Find(held.id);
  return row && row->isCombie && !held.banCombie && held.star < kTopStar && held.star == placed.star &&
         held.id == placed.id && held.creatID == placed.creatID && held.useFormatTemplate == placed.useFormatTemplate;
}

void CombieAndStarUp(const BoardView& shown, const FormatioRoleData& held, FormatioRoleData& placed) {
  ++placed.star;
  placed.needCoin *= 2;
  placed.oldNeedCoin *= 2;
  shown.board.coin += shown.board.combieAddCoin;
  if (shown.board.combieAddCoin > 0) PlaySound(SoundAssetsEnum::Purchase);
  FormatioUtility::RemoveOneRole(shown.board, held.uuid);
  RequestSnapshot();

  CountMerge(placed);
  CelebrateFirstTopStar(placed);
  ShowMerge(shown, placed);
  RedrawInWaitingRow(shown, placed);
}

}  // namespace Merging
