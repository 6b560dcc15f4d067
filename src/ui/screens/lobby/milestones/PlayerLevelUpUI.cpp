/*
 * Loading this screen is itself the level-up: OnLoad raises the saved level and grants the rewards
 * before it shows anything, so each load counts as one more level. From then on itemList is the
 * running record of what was granted. If the offer is taken, OfferDouble grants a second set and
 * ShowDoubled adds it to the list; OnUnLoad hands the final lists to ShowReward.
 */
#include "ui/screens/lobby/milestones/PlayerLevelUpUI.h"

#include "config/tables/profile/PlayerLevelData.h"
#include "ecs/factory/PrefabName.h"
#include "engine/core/List.h"
#include "engine/scene/templates/Templates.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/common/PopUps.h"
#include "kernel/ui/common/RewardCells.h"
#include "kernel/ui/common/RewardedVideo.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "playerdata/save/UserData.h"
#include "playerdata/tasks/TaskProgress.h"
#include "services/analytics/LobbyEvents.h"
#include "services/analytics/SystemEvents.h"
#include "ui/screens/rewards/RewardList.h"
#include "views/UI_PlayerLevelUpUI.h"

REGISTER_SCREEN(PlayerLevelUpUI);

namespace {

constexpr char kDoublePlace[] = "PlayerLevelUp_Double";

// Level 7 reads the row "Level7". With Coin 500 and Diamond 0 the keys are "Coin_500" and then the
// ExItems; a level without a row has no rewards.
ItemList RewardsOfLevel(int level) {
  const Ptr<const PlayerLevelData> row = PlayerLevelDataHandler::Instance().Get("Level" + ToText(level));
  if (!row) return {};
  std::vector<std::string> keys;
  if (row->Coin != 0) keys.push_back("Coin_" + ToText(row->Coin));
  if (row->Diamond != 0) keys.push_back("Gem_" + ToText(row->Diamond));
  Append(keys, row->ExItems);
  return UserItemData_Utility::CreatUserItemListByKey(keys);
}

void GrantCopies(const ItemList& items) {
  UserItemData_Utility::AddUserItemData(UserItemData_Utility::CopyItemList(items));
}

}  // namespace

void PlayerLevelUpUI::OnLoad() {
  const int level = ++EditUserDoc().userExpLevel.level;
  UserTaskData_Utility::AddTaskTrackingID("PlayerLevelUp", 1);
  itemList = RewardsOfLevel(level);
  // Taken before GrantCopies changes the inventory, so whatever it looks up there is still the
  // state without these rewards.
  newList = UserItemData_Utility::CopyItemList(UserItemData_Utility::GetNewListFromItemList(itemList));
  GrantCopies(itemList);

  view->m_Bar->m_effectpoint->Host(Templates::Instantiate(PrefabName::UI_StarEffect));
  view->m_Bar->m_level->SetText(ToText(level));
  UICommon_Utility::FreshRewardItemList(view->m_rewardList, itemList, /*isShowName=*/true);
  PlaySound(SoundAssetsEnum::PlayerLevelUp);
  HideOnClick(view->m_CloseBtn);
  HideOnClick(view->m_queRenBtn);
  OnClick(view->m_DoubleBtn, [this] { OfferDouble(); });

  TrackSdkUtility::ad_show(kDoublePlace);
  TrackSdkUtility::lv_pLevel();
}

void PlayerLevelUpUI::OfferDouble() {
  // The rewards are captured by value and granted without touching the screen. Only the display is
  // bound to whileLoaded, so the grant does not depend on the screen still being open.
  const auto grantAgain = [rewards = itemList, show = Owned(whileLoaded, [this] { ShowDoubled(); })] {
    GrantCopies(rewards);
    show();
  };
  UI_Utility::GetRewardBtnFun(grantAgain, kDoublePlace, /*needNoAdCoupon=*/1);
}

void PlayerLevelUpUI::ShowDoubled() {
  // This is for display only: grantAgain has already put the second set into the inventory.
  ItemList twice = UserItemData_Utility::CopyItemList(itemList);
  Append(twice, UserItemData_Utility::CopyItemList(itemList));
  itemList = UserItemData_Utility::RemoveRepeat(twice);

  view->m_isDouble->SetIndex(1);
  ShowFlashingRewards(view->m_rewardList, itemList, /*withNames=*/true);
  PlaySound(SoundAssetsEnum::LevelUp);
}

void PlayerLevelUpUI::OnUnLoad() {
  UICommon_Utility::ShowReward(std::exchange(itemList, {}), /*showList=*/false, std::exchange(newList, {}));
}
