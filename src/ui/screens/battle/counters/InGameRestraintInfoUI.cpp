/*
 * Drives the overlay at the wall: loading reads the repair bound and wires the buttons, and each
 * update advances the counter panel. The repair and boost buttons are refreshed only about once a
 * second.
 */
#include "ui/screens/battle/counters/InGameRestraintInfoUI.h"

#include "battle/board/cells/BoardGeometry.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/vocabulary/FunName.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/game/SingleComponent.h"
#include "kernel/MyTime.h"
#include "kernel/ui/UIModule.h"
#include "kernel/ui/common/UI_MainGUtility.h"
#include "playerdata/features/FeatureGates.h"
#include "services/analytics/LobbyEvents.h"
#include "ui/screens/battle/hud/PieceInfo.h"
#include "views/UI_InGameRestraintInfoUI.h"

REGISTER_SCREEN(InGameRestraintInfoUI);

void InGameRestraintInfoUI::OnLoad() {
  // The rule is a percentage: 30 becomes a share of 0.3.
  wallHpBound = GameRule("AdsRepairWall").F1 * 0.01f;
  WireCounterPanel();
  OnClick(view->m_repairWallBtn, [this] { RepairWallHpAd(); });
  OnClick(view->m_TimeLimitedBuff, [] { UIModule::Instance()->ShowUI(kBoostScreen); });
  RefreshTimeLimiteBtn();
}

void InGameRestraintInfoUI::OnUnLoad() {
  showTime = warnDelayShowTime = 0;
  wallRepairGuide = isShowTimeLimiteUI = false;
}

void InGameRestraintInfoUI::Update() {
  UpdateCounterPanel();
  view->m_cGearInfoKeep->SetIndex(IsPieceInfoOpen());
  // The flag is raised on the first update that finds the button visible, so the advert is not
  // reported again at each one.
  if (view->m_repairWallBtn->IsVisible() && !std::exchange(isAD_Show, true)) TrackSdkUtility::ad_show(kRepairVideo);

  time += MyTime::deltaTime();
  if (time <= 1) return;
  time = 0;
  // Without a formation the repair button keeps its last state.
  if (const Ptr<FormationComponent> board = SingleComponent<FormationComponent>()) RepairWallBtnDisplay(*board);
  RefreshTimeLimiteBtn();
}

float InGameRestraintInfoUI::FollowWall() {
  constexpr Vec3 kOnTheWall{-11, 0, -1.55f};
  // Only the height is used, so the panel and the button keep their horizontal places.
  const float y = FormatioUtility::WorldToUiScreenPosition(kOnTheWall).y;
  view->m_info->SetY(y);
  view->m_repairWallBtn->SetY(y);
  return y;
}
