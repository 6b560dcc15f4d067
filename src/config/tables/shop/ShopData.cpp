/*
 * Picks the packs for the shop's lists, banner and pop-ups, and turns their prices into text. The
 * choice combines table columns with the player's state, such as purchases left, active cards and
 * the clock, so the same call can answer differently later on. The first-recharge pack is a
 * special case throughout: it has its own purchase counter and end time, and several lists leave
 * it out or place it by hand.
 */
#include "config/tables/shop/ShopData.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "kernel/MyTime.h"
#include "playerdata/offers/UserGiftBagData_Utility.h"
#include "playerdata/perks/UserVipData_Utility.h"

namespace {

bool IsFirstRecharge(const ShopData& pack) { return pack.ID == ShopDataHandler::kFirstRechargeId; }

// Types are compared whole, so others with a similar ending, such as "StageGiftPack", do not
// count.
bool IsGiftPack(const ShopData& pack) {
  return pack.Type == "GiftPack" || pack.Type == "DailyGiftPack" || pack.Type == "WeeklyGiftPack" ||
         pack.Type == "MonthlyGiftPack";
}

bool HasPurchasesLeft(const ShopData& pack) { return UserGiftBagData_Utility::GetRemainingPurchaseCount(pack.ID) > 0; }

bool IsWithinLimit(const ShopData& pack) {
  // Unlimited packs have to pass here, before any purchase count is asked for.
  if (pack.BuyLimit == 0) return true;
  return IsFirstRecharge(pack) ? UserGiftBagData_Utility::GetFirstRechargeV() < pack.BuyLimit : HasPurchasesLeft(pack);
}

bool IsFirstRechargeOpen() {
  constexpr int64_t kNeverEnds = -1;
  const int64_t end = UserGiftBagData_Utility::GetFirstRechargeL();
  // The mark for "never ends" needs its own test, since -1 lies before any current time. The end
  // moment itself still counts as open.
  return end == kNeverEnds || end >= MyTime::SystemTime();
}

// The discount decides and Array breaks ties, as long as Array stays below 1000: discount 50 with
// Array 3 ranks 50003, ahead of discount 40 with Array 900 at 40900.
int BannerRank(const Ptr<const ShopData>& pack) { return pack->Array + 1000 * pack->Discount_UI; }

std::string MoneyText(float price) { return "$" + ToFixed(price, 2); }

}  // namespace

ShopDataHandler::Rows ShopDataHandler::FilterShopDataListById(std::string_view id) const { return WhereKeyHas(id); }

Ptr<const ShopData> ShopDataHandler::FilterShopDataById(std::string_view id) const {
  return FirstWhere([&](const ShopData& pack) { return Contains(pack.ID, id); });
}

ShopDataHandler::Rows ShopDataHandler::GetPopUpShopDataList(bool isFirst) const {
  return Where([&](const ShopData& pack) { return pack.Display == 1 && !(isFirst && IsFirstRecharge(pack)); });
}

ShopDataHandler::Rows ShopDataHandler::GetTypeShopDataList(std::string_view type, int isPopUp, bool isFirst,
                                                           std::string_view refresh) const {
  // Any value but 0 and 1, such as the default -1, switches the Display test off.
  const bool anyDisplay = isPopUp != 0 && isPopUp != 1;
  return Where([&](const ShopData& pack) {
    return pack.Type == type && (refresh.empty() || pack.LimitCycle == refresh) &&
           (anyDisplay || pack.Display == isPopUp) && !(isFirst && IsFirstRecharge(pack));
  });
}

ShopDataHandler::Rows ShopDataHandler::GetPurchasable(int autoDisplay) const {
  return Where([&](const ShopData& pack) {
    return pack.AutoDisplay == autoDisplay && IsGiftPack(pack) && pack.Price > 0 && IsWithinLimit(pack);
  });
}

ShopDataHandler::Rows ShopDataHandler::GetShopBannerList() const {
  Rows banner = Where(
      [](const ShopData& pack) { return pack.IsBanner == 1 && !IsFirstRecharge(pack) && HasPurchasesLeft(pack); });
  // The highest rank comes first, and packs of equal rank keep their table order.
  std::ranges::stable_sort(banner, std::greater(), BannerRank);

  const auto first = GetFirstTimeRecharge();
  // Inserted after the sort so that it leads the banner whatever its rank. The filter above skips
  // it, which keeps it from appearing twice.
  if (first && HasPurchasesLeft(*first) && IsFirstRechargeOpen()) banner.insert(banner.begin(), first);
  return banner;
}

Ptr<const ShopData> ShopDataHandler::GetVipShopData() const {
  return Get(UserVipData_Utility::IsSVipActive() ? "5001_2" : "5001_1");
}

Ptr<const ShopData> ShopDataHandler::GetSVipShopData() const {
  return Get(UserVipData_Utility::IsVipActive() ? "5002_2" : "5002_1");
}

// An unknown id has a price value of 0 and so gives an empty text as well.
std::string ShopDataHandler::GetShopItemPrice(std::string_view id) const {
  const float price = GetShopItemPriceValue(id);
  return price > 0 ? MoneyText(price) : std::string();
}

float ShopDataHandler::GetShopItemPriceValue(std::string_view id) const {
  const auto pack = Get(id);
  return pack ? pack->Price : 0;
}

std::string ShopDataHandler::GetOldPrice(std::string_view id) const {
  const auto pack = Get(id);
  if (!pack) return {};
  // The current price decides the format: a pack not sold for money shows its former price as a
  // bare number, without the dollar sign.
  return pack->Price > 0 ? MoneyText(pack->OriginalPrice) : ToText(pack->OriginalPrice);
}
