/*
 * Settles a finished duel and shows its result. Loading wires the button that leads back to the
 * lobby, then saves the experience, grants the currency, counts the task and reports the run, and
 * fills the wave, the rewards and the win or loss page from the same component. Because the payout
 * is part of loading, the screen must be loaded once for each run.
 */
#include "ui/screens/battle/duel/InGameOnoOverUI.h"

#include "battle/combat/duel/DuelHero.h"
#include "config/tables/text/LocalizationData.h"
#include "config/tables/units/HeroData.h"
#include "ecs/components/OnoComponent.h"
#include "ecs/game/SingleComponent.h"
#include "ecs/modes/EcsGameStarter.h"
#include "engine/core/Text.h"
#include "kernel/MyTime.h"
#include "kernel/ResPath.h"
#include "kernel/audio/AudioModule.h"
#include "playerdata/events/UserActivity_Utility.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/inventory/RewardKeys.h"
#include "playerdata/progression/HeroUpgrades.h"
#include "playerdata/tasks/TaskProgress.h"
#include "playerdata/tasks/UserOnoData_Utility.h"
#include "services/analytics/ActivityEvents.h"
#include "ui/screens/rewards/RewardList.h"
#include "views/UI_InGameOnoOverUI.h"

REGISTER_SCREEN(InGameOnoOverUI);

namespace {

/// Returns what was granted.
ItemList SettleDuel(const OnoComponent& duel) {
  // Packs level and enemy into one number for the report: level id 3 with enemy index 4 gives 3 *
  // 100 + 4 + 1 = 305. The numbers stay distinct while a level has at most 100 enemies.
  constexpr int kWaveIdsPerLevel = 100;
  UserOnoData_Utility::SaveOnoExp(duel.exp);
  const std::string holiday = UserActivity_Utility::GetPreferredOpenTimeActivityTypeOrDefault();
  // The item key joins currency type and amount with an underscore; the grant and the returned
  // list are both built from it.
  const std::string key =
      fmt::format("{}_{}", UserActivity_Utility::GetTimeActivityCurrency2Type(holiday), duel.apcount);
  UserItemData_Utility::AddUserItemData(UserItemData_Utility::CreatUserItemListByKey({key}));
  UserTaskData_Utility::AddTaskTrackingID(
      DuelHero::IsSecondHoliday() ? "Holiday2PassAdventure" : "Holiday1PassAdventure", 1);
  TrackSdkUtility::holiday1_adventure_end(OnoComponent::ExpToLv(duel.exp),
                                          Saturate(MyTime::SystemTime() - duel.startTime),
                                          duel.nowLevelId * kWaveIdsPerLevel + duel.nowEnemyIndex + 1);
  return UserItemData_Utility::CreatUserItemListByKey({key});  // The granted record may be the inventory's own now.
}

}  // namespace

void InGameOnoOverUI::OnLoad() {
  PopIn();
  PlaySound(SoundAssetsEnum::Win);
  // Wired before the duel is looked up, so the player can leave even when there is no duel to
  // show.
  OnClick(view->m_YesBtn, [this] {
    Hide();
    EcsGameStarter::StartLobbyGame();
  });

  const Ptr<OnoComponent> duel = SingleComponent<OnoComponent>();
  if (!duel) return;
  view->m_WaveText->SetText(
      Lz().GetTextByParam("HolidayAdventureUI_10", {ToText(duel->nowLevel), ToText(duel->nowEnemyIndex + 1)}));
  // The payout happens here, while the argument is evaluated.
  ShowFlashingRewards(view->m_RewardList, SettleDuel(*duel), /*withNames=*/false);
  view->m_isDead->SetIndex(!duel->isWin);
  // Only a loss shows a portrait, of the hero at the star and level reached in this run.
  if (!duel->isWin) view->m_deadman->SetUrl(DuelHero::Portrait(*duel, duel->star, OnoComponent::ExpToLv(duel->exp)));
}
