/*
 * Fills the stage chests of the main page and pays them out. Each place is counted from one stored
 * index, that of the next unclaimed chest, so place 0 appears twice: on the page and as the first
 * box of the list. A tap claims the chest if it is due, and otherwise opens the list or shows what
 * is inside. A claim moves the index and redraws all places. Attach has to run first, since the
 * other methods use the widgets it stores.
 */
#include "ui/screens/lobby/home/CoverChests.h"

#include "config/tables/stages/StageRewardData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/List.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/PopUps.h"
#include "kernel/ui/common/RewardCells.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/inventory/RewardKeys.h"
#include "playerdata/stages/StageProgress.h"
#include "playerdata/stages/StageRewards.h"
#include "playerdata/tasks/TaskProgress.h"
#include "views/UI_CoverUI.h"

namespace {

/// The unclaimed chest that has so many others before it; null past the last.
Ptr<const StageRewardData> UpcomingChest(int place) {
  const auto chests = UserStageData_Utility::GetCoverChests(UserStageData_Utility::GetChooseDegree());
  // With a stored index of 4, place 2 asks for element 6; in a list of six chests the last element
  // is 5, so the result is null.
  const int index = UserStageData_Utility::GetNowCoverBoxIndex() + place;
  return HasIndex(chests, index) ? chests[index] : nullptr;
}

// Place 0 alone can be claimed, even if a later chest is earned too. Claim moves the stored index
// by one, so paying out place 2 would mark the wrong chest as taken.
bool IsClaimable(Ptr<const StageRewardData> chest, int place) {
  return chest && place == 0 && UserStageData_Utility::IsCoverRewardOK(chest->ID);
}

ItemList NotableRewards(const StageRewardData& chest) {
  using namespace UserItemType;
  ItemList items = UserItemData_Utility::CreatUserItemListByKey(chest.PassReward);
  // A chest that holds none of these three types yields an empty list, and fCoverBox then shows it
  // without a reward list.
  std::erase_if(items, [](const ItemPtr& item) {
    return item->type != Hero && item->type != FunGear && item->type != CastleStone;
  });
  return items;
}

void fCoverBox(Ptr<UI_CoverRewardBox> box, int place) {
  const Ptr<const StageRewardData> chest = UpcomingChest(place);
  const bool claimable = IsClaimable(chest, place);
  box->SetVisible(chest != nullptr);
  box->m_isCanGet->SetIndex(claimable);
  // Once started, the transition loops for ever. It is stopped at each redraw, or a claimed chest
  // would leave it running for the chest that takes over its box.
  box->m_t1->Stop();
  if (claimable) box->m_t1->Play(ui::Transition::kForever, 0);
  if (!chest) return;

  const ItemList notable = NotableRewards(*chest);
  box->m_Better->SetIndex(!notable.empty());
  if (!notable.empty()) UI_Utility::InitUIBoxRewardList(box->m_boxList, notable);
  // The part of the ID before the first underscore is the stage, so "7_2" belongs to stage "7".
  // The name needs at least three parts between hyphens, of which the third goes into the second
  // title.
  const std::string stage = StageRewardDataHandler::Instance().GetStateLevel(BeforeFirst(chest->ID, '_'));
  box->m_title->SetText(Lz().GetText("CoverUI_006") + stage);
  box->m_title2->SetText(Lz().GetTextByParam("CoverUI_007", {Split(chest->Name, '-').at(2)}));
}

}  // namespace

void CoverChests::Attach(Ptr<UI_CoverUI> coverView, Owner owner) {
  view = coverView;
  boxlist = {view->m_boxListCom->m_chestBox1, view->m_boxListCom->m_chestBox2, view->m_boxListCom->m_chestBox3};
  for (int index = 0; index < Count(boxlist); ++index) {
    UI_Utility::OnClick(boxlist[index], owner, [this, index] { ClickBox(index, /*overBtn=*/false); });
  }
  UI_Utility::OnClick(view->m_midFunCom->m_chestBox, owner, [this] { ClickBox(0, /*overBtn=*/true); });
  view->m_boxListComTouch->onClick.Set(owner, [this] { view->m_cShowBoxList->SetIndex(0); });
}

void CoverChests::FreshCoverBox() {
  for (int place = 0; place < Count(boxlist); ++place) fCoverBox(boxlist[place], place);
  fCoverBox(view->m_midFunCom->m_chestBox, 0);
}

void CoverChests::ClickBox(int index, bool overBtn) {
  const Ptr<const StageRewardData> chest = UpcomingChest(index);
  if (!chest) return;
  if (IsClaimable(chest, index)) return Claim(*chest);
  // Flips between the pages 0 and 1, so a second tap closes the list again. A chest that can be
  // claimed never gets here.
  if (overBtn) view->m_cShowBoxList->SetIndex(1 - view->m_cShowBoxList->Index());

  const Ptr<UI_CoverRewardBox> box = boxlist[index];
  if (box->m_Better->Index() == 1) return;  // It shows what matters already.
  UICommon_Utility::ShowRewardListBar(box->LocalToRoot({box->Width() / 2, 0}),
                                      UserItemData_Utility::GetItemsByKeyList(chest->PassReward, false));
}

void CoverChests::Claim(const StageRewardData& chest) {
  // Shown first, so that the pop-up can still tell which of them are new.
  const ItemList rewards = UserItemData_Utility::GetItemsByKeyList(chest.PassReward, true);
  UICommon_Utility::ShowReward(UserItemData_Utility::CopyItemList(rewards));
  UserItemData_Utility::AddUserItemData(rewards);
  // The index has to move before the redraw, because UpcomingChest reads it: going from 4 to 5
  // brings the chest of place 1 to place 0.
  UserStageData_Utility::SetNowCoverBoxIndex(UserStageData_Utility::GetNowCoverBoxIndex() + 1);
  FreshCoverBox();
  UserTaskData_Utility::AddTaskTrackingID("GetLevelBox", 1);
}
