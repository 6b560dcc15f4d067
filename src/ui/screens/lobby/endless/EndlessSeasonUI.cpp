#include "ui/screens/lobby/endless/EndlessSeasonUI.h"

#include "config/tables/text/LocalizationData.h"
#include "kernel/ui/common/PopUps.h"
#include "playerdata/endless/EndlessSeason.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "playerdata/stores/UserFundData_Utility.h"
#include "ui/screens/lobby/endless/SeasonBadge.h"
#include "views/UI_EndlessSeasonUI.h"

REGISTER_SCREEN(EndlessSeasonUI);

namespace {

/// Grants what the player has reached in the season's fund but not claimed.
void GetFundReward_Endless() {
  using namespace UserItemData_Utility;
  const ItemList items = GetItemsByKeyList(UserFundData_Utility::GetEndVipAwardList(0), /*getFnialReward=*/true);
  if (items.empty()) return;
  UICommon_Utility::ShowReward(RemoveRepeat(CopyItemList(items)), /*showList=*/true, GetNewListFromItemList(items));
  AddUserItemData(items);
}

}  // namespace

void EndlessSeasonUI::OnLoad() {
  PopIn();
  const int season = UserEndlessData_Utility::GetEndlessSeasonIndex();
  view->m_txt_Info->SetText(Lz().GetTextByParam("EndlessSeasonUI_002", {ToText(season - 1)}));
  view->m_img_OldS->SetUrl(SeasonBadge(season - 1));
  view->m_img_NowS->SetUrl(SeasonBadge(season));
  OnClick(view->m_btn_Affirm, [this] {
    // Shown again after its season was settled, it must leave the new season's points and best wave alone.
    if (UserEndlessData_Utility::IsShowEndlessSeasonUI()) {
      GetFundReward_Endless();
      UserEndlessData_Utility::ClearDataOnSeasonSwitch(/*autoSave=*/true);
    }
    Hide();
  });
}
