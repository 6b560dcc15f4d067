/*
 * Fills the box's list with one cell for each reward, without click information or background.
 */
#include "ui/screens/battle/hud/WaveRewardBox.h"

#include "engine/core/List.h"
#include "kernel/ui/common/RewardCells.h"
#include "views/UI_InftDisBox.h"
#include "views/UI_InftWaveBoxCom.h"

void FillWaveRewardBox(UI_InftWaveBoxCom& box, const std::vector<std::shared_ptr<UserItemData>>& rewards) {
  // The renderer holds its own copy of the vector, so it can run after the caller's list is gone.
  box.m_list->SetRenderer<UI_InftDisBox>([rewards](int index, Ptr<UI_InftDisBox> cell) {
    UICommon_Utility::FreshRewardItemAll(cell->m_rw, rewards.at(index), {.isAddOnClickInfo = false});
    cell->m_rw->m_ItemBtn->m_Bg->SetVisible(false);
  });
  box.m_list->SetItemCount(Count(rewards));
}
