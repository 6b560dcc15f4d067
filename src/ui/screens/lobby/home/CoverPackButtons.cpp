/*
 * Drives two buttons of the main page, one for the offers that run out and one for the
 * first-purchase pack. The offers are fetched and sorted anew for each tap and each refresh, so
 * the countdown on the button and the pack it opens both belong to the offer that ends first.
 * Refresh also runs when a purchase is granted, so a bought offer need not wait for the page's
 * next timed refresh.
 */
#include "ui/screens/lobby/home/CoverPackButtons.h"

#include <algorithm>
#include <limits>

#include "config/tables/text/LocalizationData.h"
#include "kernel/ui/UI_Utility.h"
#include "lobby/PackPushes.h"
#include "playerdata/offers/PackPopUps.h"
#include "playerdata/offers/TimedOffers.h"
#include "playerdata/progression/SeenRedDots.h"
#include "playerdata/time/Timestamp_Utility.h"
#include "ui/screens/shop/granting/Purchases.h"
#include "ui/screens/shop/packs/SpecialPacksUI.h"
#include "views/UI_CoverUI.h"

namespace {

/// The running offers, the one that ends soonest first.
std::vector<std::string> OffersByEnd() {
  std::vector<std::string> offers = UserGiftBagData_Utility::GetAllUnpurchasedTimeLimitedGiftBagIDs();
  std::ranges::stable_sort(offers, {}, [](const std::string& id) {
    const int64_t end = UserGiftBagData_Utility::GetUnpurchasedTimeLimitedGiftEndTime(id);
    // An end of 0 or less counts as no end and goes last: ends of 500, 0 and 300 are sorted as
    // 300, 500, 0. Equal ends keep the order in which they were fetched, as the sort is stable.
    return end > 0 ? end : std::numeric_limits<int64_t>::max();
  });
  return offers;
}

void OpenSoonestOffer() {
  const std::vector<std::string> offers = OffersByEnd();
  if (offers.empty()) {
    ShowUI<SpecialPacksUI>();
    return;
  }
  UserDailyBuffData_Utility::SetRedPosClick(offers[0]);
  // value() relies on the ID coming from the list of unpurchased offers fetched just above; an
  // empty optional would throw here.
  const auto offer = UserGiftBagData_Utility::TryGetUnpurchasedTimeLimitedGiftInfo(offers[0]).value();
  PackPushes::ShowPack({.id = offers[0], .isReferral = offer.specialBool, .heroId = offer.heroID, .isShowTime = true});
}

void OpenFirstPurchasePack() {
  UserDailyBuffData_Utility::SetRedPosClick("CoverFirstChargePackBtn");
  PackPushes::ShowFirstPurchasePack();
}

}  // namespace

void CoverPackButtons::Attach(Ptr<UI_CoverUI> coverView, Owner owner) {
  view = coverView;
  UI_Utility::OnClick(view->m_btn_TimePack, owner, OpenSoonestOffer);
  UI_Utility::OnClick(view->m_CoverFirstChargePackBtn, owner, OpenFirstPurchasePack);
  Purchases::OnGranted().Add(owner, [this] { Refresh(); });
}

void CoverPackButtons::Refresh() {
  refreshPackTime();
  UpdateLimitedTimeGiftTimeText();
}

void CoverPackButtons::refreshPackTime() {
  const int64_t end = UserGiftBagData_Utility::GetFirstRechargeL();
  // The marker for an endless offer is no point in time, so it must be caught before the value is
  // formatted as a countdown.
  const bool neverEnds = end == UserGiftBagData_Utility::kOfferNeverEnds;
  view->m_CoverFirstChargePackBtn->m_leftText->SetText(neverEnds ? Lz().GetText("ShopUI_031")
                                                                 : Timestamp_Utility::GetRemainingTimeString(end));
}

void CoverPackButtons::UpdateLimitedTimeGiftTimeText() {
  constexpr int kUrgentHours = 2;
  const std::vector<std::string> offers = OffersByEnd();
  // An end of 0 covers the empty list, and it hides the countdown below just as an offer without
  // an end does.
  const int64_t end = offers.empty() ? 0 : UserGiftBagData_Utility::GetUnpurchasedTimeLimitedGiftEndTime(offers[0]);

  const Ptr<UI_PackBtn> button = view->m_btn_TimePack;
  // The count appears from two offers on: one offer gives page 0, three give page 1 and the text
  // "3".
  button->m_c1_Number->SetIndex(offers.size() > 1);
  button->m_txt_Number->SetText(ToText(offers.size()));
  button->m_leftText->SetVisible(end > 0);
  button->m_leftText->SetText(
      Timestamp_Utility::GetColorRemainingTimeString(end, "", kUrgentHours, "#FFE657", "#f1725a"));
}
