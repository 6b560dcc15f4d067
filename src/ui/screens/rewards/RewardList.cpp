/*
 * Fills a reward list with cells that flash in turn, and sizes a list to the rows it needs.
 */
#include "ui/screens/rewards/RewardList.h"

#include "engine/core/List.h"
#include "kernel/ui/common/RewardCells.h"
#include "toolkit/List.h"
#include "views/UI_RewardItemAll.h"

void ShowFlashingRewards(Ptr<ui::List> list, const ItemList& items, bool withNames) {
  constexpr float kFlashInterval = 0.05f;
  UICommon_Utility::FreshRewardItemList(list, items, withNames);
  for (int index = 0; index < Count(items); ++index) {
    // The delay grows with the index: the first cell flashes at once, the third after 0.1 s.
    Cast<UI_RewardItemAll>(list->CellOf(index))->m_ShowFlash->Play(1, kFlashInterval * index);
  }
}

void FitRewardRows(Ptr<ui::List> list, float maxHeight) {
  const ui::Flow& flow = list->GetFlow();
  const int count = list->ItemCount();
  // Rounds up: 7 items in 3 columns give (7 + 2) / 3 = 3 rows. An empty grid, or a list without
  // columns, counts as one row.
  const int rows = flow.columns > 0 ? std::max(1, (count + flow.columns - 1) / flow.columns) : 1;
  // The last cell's height stands for all rows; an empty list has no cell to ask.
  const float cellHeight = count > 0 ? list->CellOf(count - 1)->Height() : 0;
  list->SetHeight(std::min((cellHeight + flow.gap.y) * rows + flow.margin.y, maxHeight));
}
