/*
 * Shows one pack at a time, in a plain look or a hero look, and sells it through Purchases::Buy.
 * The countdown, the purchase, the analytics and the bookkeeping on closing all go by shopID, the
 * pack on display. Callers choose the pack with SetGiftBgaType. When the row of offers is shown
 * too, Update polls it every frame and swaps the pack once another card has come to rest.
 */
#include "ui/screens/shop/packs/SpecialPacksUI.h"

#include "config/tables/shop/ShopData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/List.h"
#include "kernel/MyTime.h"
#include "playerdata/inventory/RewardKeys.h"
#include "playerdata/offers/UserGiftBagData_Utility.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/time/Timestamp_Utility.h"
#include "services/analytics/TrackSdkUtility.h"
#include "ui/screens/shop/granting/Purchases.h"
#include "ui/screens/shop/packs/HeroPackPanel.h"
#include "ui/screens/shop/packs/PackDisplay.h"
#include "views/UI_SpecialPacksUI.h"

REGISTER_SCREEN(SpecialPacksUI);

namespace {

/// Which of the titles a pack bears, from 0. The shop's longer series go on with the last of the plain ones.
int TitleOf(const ShopData& pack) {
  constexpr int kStageTitle = 4;
  if (pack.Type == "StageGiftPack") return kStageTitle;
  // "2001_1" gives 0, while "2001_6" gives 5, which is held to 3. A part that is no number counts
  // as 1 and gives 0.
  return std::clamp(TryParseInt(AfterFirst(pack.ID, '_')).value_or(1) - 1, 0, kStageTitle - 1);
}

std::string FirstHeroOf(const ShopData& pack) {
  for (const std::string& key : pack.Reward) {
    // The first hero wins. Its id is the second part of the key.
    if (BeforeFirst(key, '_') == UserItemType::Hero) return Split(key, '_').at(1);
  }
  return {};
}

}  // namespace

void SpecialPacksUI::OnLoad() {
  PopIn();
  carousel.Attach(view->m_obj_ListPanel);
  SetGiftBgaType(kFirstPurchasePack, "", false, "", false);
  HideOnClick(view->m_closeBtn);
  HideOnClick(view->m_UI_ReferralPacks->m_btn_Close);
  OnClick(view->m_GetSpecialPacksBtn, [this] { Take(); });
  OnClick(view->m_UI_ReferralPacks->m_btn_GetSpecialPacksBtn, [this] { Take(); });
  // Registered after the default pack is set above, so it reports the pack of the next request and
  // not that default.
  RunAfterSetGiftBgaType([this] { ReportShown(); });
  SetUserKVData("SpecialPacksUIShowed", 1);
}

void SpecialPacksUI::OnUnLoad() {
  using namespace UserGiftBagData_Utility;
  afterNextRequest.clear();
  // Books the pack on display at closing, not the others looked at in the row.
  SetGiftBagShow(shopID);
  AddGiftBagPopUpCount(shopID, 1);
  if (isReferralBag) ClearHeroGiftBagShow("");
}

void SpecialPacksUI::SetGiftBgaType(int type, std::string_view bagId, bool isReferral, std::string_view hero,
                                    bool isShowTime) {
  if (!view) return;
  showTimeGiftBag = isShowTime;
  view->m_obj_ListPanel->SetVisible(isShowTime);
  if (isShowTime) carousel.ShowTimeGiftBagUI(bagId);
  RefreshGiftBgaType(type, bagId, isReferral, hero);
  // The list is emptied before its actions run, so an action that registers another one puts it
  // off until the next request instead of changing the list being walked.
  for (const Action& action : std::exchange(afterNextRequest, {})) Guarded(action);
}

void SpecialPacksUI::RunAfterSetGiftBgaType(Action action) {
  if (action) afterNextRequest.push_back(std::move(action));
}

void SpecialPacksUI::RefreshGiftBgaType(int type, std::string_view bagId, bool isReferral, std::string_view hero) {
  const Ptr<const ShopData> pack =
      ShopDataHandler::Instance().Get(type == kFirstPurchasePack ? ShopDataHandler::kFirstRechargeId : bagId);
  if (!pack) return Hide();

  shopID = pack->ID;
  isReferralBag = isReferral;
  view->m_c2_Referral->SetIndex(isReferral);
  view->m_c_GiftBagType->SetIndex(type);
  if (!isReferral) {
    ShowPlainPack(*pack);
  } else if (!ShowHeroPack(*view->m_UI_ReferralPacks, *pack, hero.empty() ? FirstHeroOf(*pack) : std::string(hero))) {
    return Hide();
  }
  // Without this the previous pack's countdown could stay up until the next tick of Update.
  refreshFirstTime();
}

void SpecialPacksUI::ShowPlainPack(const ShopData& pack) {
  const int bagType = TitleOf(pack);
  view->m_c_GiftBagName->SetIndex(bagType);
  view->m_tittle->SetIcon(PackDisplay::Lettering(UIName, "001"));
  // "001" is the lettering common to all plain packs, so title 0 uses "002" and title 4 uses
  // "006".
  view->m_tittleGiftBag->SetIcon(PackDisplay::Lettering(UIName, "00" + ToText(bagType + 2)));

  const std::string hero = FirstHeroOf(pack);
  view->m_imgHero->SetIcon(PackDisplay::Figure(hero));
  view->m_anim->SetVisible(hero.empty());

  const ItemList rewards = UserItemData_Utility::GetItemsByKeyList(pack.Reward, false);
  // Pages count from 0: three rewards select page 2. The pack therefore needs at least one reward.
  view->m_c2_number->SetIndex(Count(rewards) - 1);
  PackDisplay::ShowRewards(view->m_rewardList, rewards, /*isCompound=*/true);
  PackDisplay::ShowValueBadge(*view->m_GreatValueTips, pack);
  PackDisplay::ShowPrices(*view->m_GetSpecialPacksBtn, pack);
}

void SpecialPacksUI::refreshFirstTime() {
  using namespace UserGiftBagData_Utility;
  if (view->m_c_GiftBagType->Index() == kFirstPurchasePack) {
    const int64_t end = GetFirstRechargeL();
    const bool isBought = GetFirstRechargeV() != 0;
    view->m_leftText->SetText(Timestamp_Utility::GetRemainingTimeString(end));
    view->m_C_isYonJIU->SetIndex(!isBought && end == kOfferNeverEnds);
    // The marker for an offer without end is kept out of the comparison with the clock, so such an
    // offer cannot pass for expired.
    view->m_c1->SetIndex(isBought || (end != kOfferNeverEnds && end < MyTime::SystemTime()));
    return;
  }
  const bool isRunning = GetUnpurchasedTimeLimitedGiftEndTime(shopID) > MyTime::SystemTime();
  const std::string countdown = PackDisplay::OfferCountdown(shopID);
  // Clears what the first-purchase branch may have set, since OnLoad fills the same view with that
  // pack first.
  view->m_C_isYonJIU->SetIndex(0);
  view->m_c1->SetIndex(!isRunning);
  view->m_leftText->SetText(countdown);
  view->m_UI_ReferralPacks->m_c1_Time->SetIndex(isRunning);
  view->m_UI_ReferralPacks->m_txt_TIme->SetText(countdown);
}

void SpecialPacksUI::Update() {
  time += MyTime::deltaTime();
  if (time > 1) {
    time = 0;
    refreshFirstTime();
    if (showTimeGiftBag && !carousel.Refresh(shopID)) return Hide();
  }
  if (showTimeGiftBag) ApplyTimeGiftBagSelection(carousel.Update());
}

void SpecialPacksUI::ApplyTimeGiftBagSelection(const std::string& newShopId) {
  using namespace UserGiftBagData_Utility;
  // Nothing is returned while the cards move, and at rest the same id comes back every frame.
  // Without this check the pack would be redrawn and reported each time.
  if (newShopId.empty() || newShopId == shopID) return;
  const TimeLimitedGiftInfo offer = TryGetUnpurchasedTimeLimitedGiftInfo(newShopId).value_or(TimeLimitedGiftInfo());
  // SetGiftBgaType would list the offers anew and run the waiting actions, so only the pack itself
  // is refreshed.
  RefreshGiftBgaType(kNamedPack, newShopId, offer.specialBool, offer.heroID);
  ReportShown();
}

void SpecialPacksUI::ReportShown() const { TrackSdkUtility::gift_show(*ShopDataHandler::Instance().Get(shopID)); }

void SpecialPacksUI::Take() {
  // A refused purchase leaves the pop-up open and reports no click.
  if (!Purchases::Buy(shopID)) return;
  TrackSdkUtility::gift_click(*ShopDataHandler::Instance().Get(shopID));
  Hide();
}
