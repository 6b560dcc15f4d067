/*
 * Lists the packs of one holiday's shop type and keeps their counts and the time left current.
 * OnLoad sets up the panel and binds the opening holiday; OnBind then rebuilds the list for
 * whichever holiday is shown. After that EverySecond and the grant listener only refresh the list
 * through RefreshOrUpdate. The shop type is derived from showTimeActivityType at each call, so it
 * follows a change of holiday.
 */
#include "ui/screens/events/holiday/TimeActivityTwoGiftBagShopUI.h"

#include "config/tables/shop/ShopData.h"
#include "config/tables/text/LocalizationData.h"
#include "engine/core/Time.h"
#include "kernel/ResPath.h"
#include "kernel/ui/common/CommonTexts.h"
#include "playerdata/events/UserActivity_Utility.h"
#include "ui/screens/shop/granting/Purchases.h"
#include "views/TimeActivityTwoUI/UI_TimeActivityTwoGiftBagShopUI.h"
#include "views/TimeActivityTwoUI/UI_TimeMoreActivityPacksUI_Two.h"

REGISTER_SCREEN(TimeActivityTwoGiftBagShopUI);

// The list's callback rebuilds the packs, then updates the hub's red point and contents if that
// hub is shown.
TimeActivityTwoGiftBagShopUI::TimeActivityTwoGiftBagShopUI()
    : list("6004_1", [this] {
        InitNewYearGiftBagUI();
        if (HolidayHubScreen* hub = HolidayScreens::ShownHub(Holiday::HubName)) {
          hub->UpdateBtnRedPoint();
          hub->Refresh();
        }
      }) {}

std::string TimeActivityTwoGiftBagShopUI::GiftPackShopType() const {
  return UserActivity_Utility::GetTimeActivityGiftPackShopType(showTimeActivityType);
}

void TimeActivityTwoGiftBagShopUI::OnLoad() {
  PopIn();
  HideOnClick(view->m_btn_Touch);
  view->m_txt_Exit->SetText(Lz().GetText("EndlessUI_007"));
  view->m_obj_Panel->m_n6->SetUrl(ResPath::GetItem_UIBG("Abattoir/cj_wjtz03_Abattoir", ".png"));
  view->m_obj_Panel->m_n19->SetUrl(ResPath::GetItem_UIBG("Abattoir/gw_hdlb_Abattoir", ".png"));
  // The counts change at once rather than at the next second.
  Purchases::OnGranted().Add(whileLoaded, [this](const ShopData& pack) {
    // Grants arrive for packs of other shop types too, and those must not redraw this list.
    if (view && pack.Type == GiftPackShopType()) list.RefreshOrUpdate(*view->m_obj_Panel, GiftPackShopType());
  });
  Init(GetInitialActivityType());  // The opener's own follows.
}

void TimeActivityTwoGiftBagShopUI::OnBind() {
  InitNewYearGiftBagUI();
  if (view) UpdateTimeText();
}

// The list's callback can also lead here, hence the check for a view.
void TimeActivityTwoGiftBagShopUI::InitNewYearGiftBagUI() {
  if (view) list.Build(*view->m_obj_Panel, GiftPackShopType());
}

void TimeActivityTwoGiftBagShopUI::UpdateTimeText() {
  view->m_obj_Panel->m_txt_Time->SetText(
      HolidayScreens::TimeLeft(UserActivity_Utility::GetTimeActivityEndTime(showTimeActivityType)));
}

void TimeActivityTwoGiftBagShopUI::EverySecond() {
  UpdateTimeText();
  list.RefreshOrUpdate(*view->m_obj_Panel, GiftPackShopType());
}
