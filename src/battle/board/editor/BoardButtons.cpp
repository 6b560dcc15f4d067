/*
 * Connects the reroll, fight and king skill buttons to the board. The handlers keep a reference to
 * the view's entity and look the board up again at each click, doing nothing if it is gone. The
 * first three work while the board is being edited, and the king skill once the fight has begun;
 * StartFight makes that switch by clearing `isEditorMode`.
 */
#include "battle/board/editor/BoardButtons.h"

#include "battle/board/editor/Dropping.h"
#include "battle/board/editor/Rerolls.h"
#include "battle/combat/BuffUtility.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/tables/text/LocalizationData.h"
#include "ecs/components/MainInGameUIComponent.h"
#include "ecs/components/UnitComponent.h"
#include "ecs/progress/GamePlanningData.h"
#include "ecs/progress/InGameTaskStatisUtility.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/UI_Utility.h"
#include "ui/screens/battle/hud/InGameInteractUI.h"
#include "views/UI_FormationUI.h"
#include "views/UI_InGameInteractUI.h"

namespace BoardButtons {
namespace {

void StartFight(const BoardView& shown) {
  FormationComponent& board = shown.board;
  if (!AnyMakesHeroes(board.roleList)) return UI_Utility::ShowTip(Lz().GetText("InGameUI_017"));
  // Function gears take up their saved progress again, while other pieces start from 0.
  for (const PiecePtr& piece : board.roleList) piece->cdValue = piece->isFunGear ? piece->oldCdValue : 0;
  board.isEditorMode = false;
  // Both reroll prices go back to their table values, so increases do not carry over from this
  // round of editing.
  board.reRollNeedCoin = ToInt(GameRule("ReRollCoin").F1);
  board.reRollNeedNoAdCoupon = ToInt(GameRule("BattleRefreshAd").F1);
}

/// The first few uses shorten the cooldown for the rest of the battle.
void StartKingCooldown(UnitComponent& king) {
  constexpr float kShortestCooldown = 3;
  const auto saving = static_cast<float>(GamePlanningData::reduceOneTimeCd_Main);
  // Lowers the maximum itself, so the saving lasts. From 10, with a saving of 2 for 3 uses, the
  // cooldowns are 8, 6, 4 and then 4 again; `skillUseTime` must therefore be raised after this
  // test.
  if (saving > 0 && king.skillUseTime < static_cast<float>(GamePlanningData::reduceCdMaxTime_Main))
    king.skillMaxCd = std::max(king.skillMaxCd - saving, kShortestCooldown);
  king.skillCd = king.skillMaxCd;
  ++king.skillUseTime;
}

void UseKingSkill(const FormationComponent& board) {
  const Ptr<UnitComponent> king = GameCore::World()->Get<UnitComponent>(board.KingPrefabId);
  // A click during the cooldown is ignored without a tip, even while editing.
  if (!king || king->skillCd > 0) return;
  if (board.isEditorMode) return UI_Utility::ShowTip(Lz().GetText("InGameTip_001"));
  BuffUtility::TriggerSkill(GameCore::World()->GetEntityByID(board.KingPrefabId));
  InGameTaskStatisUtility::AddTaskTypeValue("AnyKingSkill", 1);
  StartKingCooldown(*king);
}

void InstallKingSkill(const BoardView& shown) {
  const auto battleScreens = GameCore::World()->GetSingleCompoent<MainInGameUIComponent>();
  // Without the battle screen the button gets no handler here, and the other buttons still work.
  if (!battleScreens || !battleScreens->interactUI || !battleScreens->interactUI->view) return;
  battleScreens->interactUI->view->m_kingSkill->onClick.Set(shown.entity, [entity = Ref(shown.entity.Get())] {
    PlaySound(SoundAssetsEnum::Click);
    if (const auto live = BoardView::Of(entity)) UseKingSkill(live->board);
  });
}

void InstallButton(const BoardView& shown, Ptr<ui::Widget> button, void (*action)(const BoardView&)) {
  button->onClick.Set(shown.entity, [entity = Ref(shown.entity.Get()), action] {
    const auto live = BoardView::Of(entity);
    // Ignores clicks while control is barred, while a touch is held (`nowTouchID` is -1 when there
    // is none) or during a fight.
    if (!live || live->view.banCtrl || live->view.nowTouchID != -1 || !live->board.isEditorMode) return;
    PlaySound(SoundAssetsEnum::Click);
    Dropping::CancelDrag(*live);  // A drop may still be waiting for a video or an answer.
    action(*live);
  });
}

}  // namespace

void Install(const BoardView& shown) {
  InstallButton(shown, shown.Screen()->m_ReRollBtn, Rerolls::BuyWithCoins);
  InstallButton(shown, shown.Screen()->m_ReAdRollBtn, Rerolls::BuyWithVideoOrGems);
  InstallButton(shown, shown.Screen()->m_FightBtn, StartFight);
  InstallKingSkill(shown);
}

}  // namespace BoardButtons
