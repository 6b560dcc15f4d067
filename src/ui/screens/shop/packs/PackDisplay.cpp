/*
 * Draws the pieces of a pack from the shop table, the purchase limits and the offer times. The
 * functions keep no state of their own, so a caller can use them in any order and repeat them when
 * a limit or a time has changed.
 */
#include "ui/screens/shop/packs/PackDisplay.h"

#include "config/tables/shop/ShopData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/tables/units/HeroData.h"
#include "engine/core/List.h"
#include "kernel/ResPath.h"
#include "kernel/ui/common/RewardCells.h"
#include "playerdata/offers/PurchaseLimits.h"
#include "playerdata/offers/TimedOffers.h"
#include "playerdata/time/Timestamp_Utility.h"
#include "toolkit/List.h"
#include "views/UI_GetSpecialPacksBtn.h"
#include "views/UI_GreatValueTips.h"
#include "views/UI_RewardItemAll.h"

namespace PackDisplay {

void ShowRewards(Ptr<ui::List> list, ItemList items, bool isCompound) {
  // Counted before the move below, after which the list can no longer be relied on.
  const int count = Count(items);
  // The renderer owns the items, because it stays with the list after this function has returned.
  list->SetRenderer<UI_RewardItemAll>([items = std::move(items), isCompound](int index, Ptr<UI_RewardItemAll> cell) {
    UICommon_Utility::FreshRewardItemAll(cell, items.at(index), {.isCompoundUI = isCompound});
  });
  list->SetItemCount(count);
}

void ShowPrices(UI_GetSpecialPacksBtn& button, const ShopData& pack) {
  // Purchases::Buy refuses on the same count, so the button and the purchase agree.
  const bool soldOut = UserGiftBagData_Utility::GetRemainingPurchaseCount(pack.ID) <= 0;
  button.m_oldPrice->SetVisible(!soldOut);
  button.m_n334->SetText(ShopDataHandler::Instance().GetOldPrice(pack.ID));
  button.m_n336->SetText(soldOut ? Lz().GetText("ShopUI_014") : ShopDataHandler::Instance().GetShopItemPrice(pack.ID));
  button.SetEnabled(!soldOut);
}

void ShowValueBadge(UI_GreatValueTips& badge, const ShopData& pack) {
  badge.SetVisible(pack.Discount_UI != 0);
  if (badge.IsVisible()) badge.m_Icon->SetIcon(Lettering("ShopUI", ToText(pack.Discount_UI)));
}

std::string Lettering(std::string_view uiName, std::string_view id) {
  return ResPath::GetText_Icon(Lz().GetText_Image_Icon(uiName, id));
}

std::string Figure(std::string_view heroID, int level) {
  // Packs without a hero pass an empty id, which must not reach the table: its row is dereferenced
  // at once.
  if (heroID.empty()) return {};
  return ResPath::GetItem_HeroUnit(HeroDataHandler::Instance().Get(heroID)->IconRes, level);
}

std::string OfferCountdown(std::string_view shopID) {
  constexpr int kUrgentHours = 2;
  const int64_t end = UserGiftBagData_Utility::GetUnpurchasedTimeLimitedGiftEndTime(shopID);
  return Timestamp_Utility::GetColorRemainingTimeString(end, "", kUrgentHours, "#FFE657", "#f1725a");
}

}  // namespace PackDisplay
