/*
 * Fills three reward lists once, on loading, from the sprint's reward preview.
 */
#include "ui/screens/events/cycle/SprintRankRewardUI.h"

#include "kernel/ui/common/RewardCells.h"
#include "playerdata/events/cycle/SprintRewards.h"
#include "views/UI_SprintRankRewardUI.h"

REGISTER_SCREEN(SprintRankRewardUI);

void SprintRankRewardUI::OnLoad() {
  PopIn();
  HideOnClick(view->m_btn_Touch);
  const UI_RankRewardPanel& panel = *view->m_obj_Panel;
  int rank = 0;
  // The order matters: the counter gives these lists ranks 1, 2 and 3 in turn.
  for (const auto& list : {panel.m_list_OneReward, panel.m_list_TwoReward, panel.m_list_ThreeReward}) {
    UICommon_Utility::FreshRewardItemList(list,
                                          UserCycleActivityData_Utility::GetLimitTimeSprintRankRewardPreview(++rank));
  }
}
