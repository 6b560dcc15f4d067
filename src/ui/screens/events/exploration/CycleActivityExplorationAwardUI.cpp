/*
 * Lets the player pick the big prize of the exploration event. Select keeps the choice in
 * selectBigAward and redraws the preview and the list, so a press on a cell only changes this
 * screen. Confirm is what stores the choice, refreshes the exploration screen and closes this one.
 */
#include "ui/screens/events/exploration/CycleActivityExplorationAwardUI.h"

#include "config/tables/rules/GameRuleData.h"
#include "config/tables/text/LocalizationData.h"
#include "engine/core/List.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/RewardCells.h"
#include "playerdata/events/UserCycleActivityData_Utility.h"
#include "playerdata/inventory/RewardKeys.h"
#include "services/analytics/ActivityEvents.h"
#include "ui/screens/events/exploration/CycleActivityExplorationUI.h"
#include "views/UI_CycleActivityExplorationAwardUI.h"
#include "views/UI_obj_BigAwardItem.h"

REGISTER_SCREEN(CycleActivityExplorationAwardUI);

namespace {

using namespace UserCycleActivityData_Utility;

/// Also those of later floors. A prize listed twice opens on the earlier floor.
std::vector<ExplorationBigPrizeOption> GetBigAwardOptionList() {
  std::vector<ExplorationBigPrizeOption> options;
  for (const std::string& token : SplitNonEmpty(GameRule("ExplorationRule").F5, ',')) {
    const std::optional<ExplorationBigPrizeOption> option = TryParseExplorationBigPrizeOption(token);
    // Tokens that do not parse are skipped, and the rest of the list still counts.
    if (!option) continue;
    const auto known = std::ranges::find(options, option->rewardKey, &ExplorationBigPrizeOption::rewardKey);
    if (known == options.end()) {
      options.push_back(*option);
    } else {
      known->unlockFloor = std::min(known->unlockFloor, option->unlockFloor);
    }
  }
  return options;
}

void RefusePrize() { UI_Utility::ShowTip(Lz().GetText("CycleActivityExplorationUI_003")); }

}  // namespace

void CycleActivityExplorationAwardUI::SetUp() {
  HideOnClick(view->m_btn_Touch);
  OnClick(view->m_obj_Panel->m_btn_Confirm, [this] { Confirm(); });
  Select(GetExplorationSelectedBigPrize());
}

void CycleActivityExplorationAwardUI::Select(std::string rewardKey) {
  constexpr int kLockedPage = 2;
  selectBigAward = std::move(rewardKey);
  const UI_ExplorationAwardPanel& panel = *view->m_obj_Panel;
  // With nothing chosen yet the key is empty, and the preview stays hidden.
  const ItemPtr prize = selectBigAward.empty() ? nullptr : UserItemData_Utility::CreatUserItemDataByKey(selectBigAward);
  panel.m_obj_BigReward->SetVisible(prize != nullptr);
  if (prize) UICommon_Utility::FreshRewardItemAll(panel.m_obj_BigReward, prize);

  const std::vector<ExplorationBigPrizeOption> options = GetBigAwardOptionList();
  panel.m_list_BigAward->SetRenderer<UI_obj_BigAwardItem>([this, options](int index, Ptr<UI_obj_BigAwardItem> cell) {
    const auto& [key, floor] = options.at(index);
    // A prize for floor 3 is locked on floor 2 and opens on floor 3 itself.
    const bool isLocked = GetExplorationCurrentFloorIndex() < floor;
    if (const ItemPtr item = UserItemData_Utility::CreatUserItemDataByKey(key))
      UICommon_Utility::FreshRewardItemAll(cell->m_obj_Item, item, {.isAddOnClickInfo = false});
    cell->m_txt_Unlock->SetText(Lz().GetTextByParam("CycleActivityExplorationUI_002", {ToText(floor)}));
    // Open prizes use page 1 when chosen and 0 otherwise.
    cell->m_c1_State->SetIndex(isLocked ? kLockedPage : key == selectBigAward);
    cell->onClick.Clear();
    // The key is copied because Select sets a new renderer, and the options held by this one may
    // go with the old.
    OnClick(cell, [this, isLocked, chosen = key] { isLocked ? RefusePrize() : Select(chosen); });
  });
  panel.m_list_BigAward->SetItemCount(Count(options));
}

void CycleActivityExplorationAwardUI::Confirm() {
  if (selectBigAward.empty()) return UI_Utility::ShowTip(Lz().GetText("CycleActivityExplorationUI_004"));
  // Confirming the stored prize again skips saving and tracking but still closes the screen. A
  // refused change shows the tip and leaves it open for another choice.
  if (selectBigAward != GetExplorationSelectedBigPrize()) {
    if (!ForceSetExplorationBigPrize(selectBigAward)) return RefusePrize();
    TrackSdkUtility::exploration_choose_bonus(selectBigAward, GetExplorationCurrentFloorIndex(), ExplorationTurn());
  }
  GetUI<CycleActivityExplorationUI>()->RefreshView();
  Hide();
}
