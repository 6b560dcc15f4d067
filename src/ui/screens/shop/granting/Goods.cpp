/*
 * Gives the player what a shop row promises. Grant picks a handler by the row's type; the handler
 * records the purchase, adds the rewards and counts the money spent. Most rewards pass through
 * AddRewardKeysToUser, which opens the pop-up with copies and puts the originals into the
 * inventory. Cards instead open a welcome screen, and passes switch on a track without any items.
 */
#include "ui/screens/shop/granting/Goods.h"

#include "config/tables/rules/GameRuleData.h"
#include "config/tables/shop/ShopData.h"
#include "engine/core/List.h"
#include "kernel/ui/common/PopUps.h"
#include "playerdata/events/UserActivity_Utility.h"
#include "playerdata/events/UserCycleActivityData_Utility.h"
#include "playerdata/events/UserTimeActivityData_Utility.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "playerdata/offers/UserGiftBagData_Utility.h"
#include "playerdata/perks/Membership.h"
#include "playerdata/perks/UserVipData_Utility.h"
#include "playerdata/save/UserData.h"
#include "playerdata/stores/UserDiamondStoreData_Utility.h"
#include "playerdata/tasks/TaskProgress.h"
#include "services/analytics/ActivityEvents.h"
#include "ui/screens/profile/funds/AllFundUI.h"
#include "ui/screens/shop/packs/SpecialPacksUI.h"
#include "ui/screens/shop/vip/GetVipUI.h"

namespace Goods {
namespace {

using namespace UserGiftBagData_Utility;

void CountSpending(const ShopData& pack) {
  const float price = ShopDataHandler::Instance().GetShopItemPriceValue(pack.ID);
  // Free packs have no price and add nothing to the total spent.
  if (price > 0) UserVipData_Utility::VipRechargeStatistics(price);
}

// Returns the items as shown in the pop-up, which the series packs need for their claim event.
ItemList HandOver(const ShopData& pack) {
  ItemList items = AddRewardKeysToUser(pack.Reward);
  CountSpending(pack);
  return items;
}

void GrantPack(const ShopData& pack) {
  TryPurchaseGiftBag(pack.ID);
  HandOver(pack);
}

void GrantStagePack(const ShopData& pack) {
  // Only the first-recharge pack sets this flag; the other stage packs share the rest.
  if (pack.ID == ShopDataHandler::kFirstRechargeId) SetFirstRechargeV();
  GrantPack(pack);
  HideUI<SpecialPacksUI>();
}

/// One of a series that is sold in order. `book` counts the purchase.
void GrantSeriesPack(const ShopData& pack, const std::vector<Ptr<const ShopData>>& series, const Action& book) {
  // The search compares addresses, so `pack` must be the table's own row and not a copy. A pack
  // outside the series counts as the first.
  const int position = std::max(IndexOf(series, Ptr<const ShopData>(&pack)), 0);
  // Read before the purchase is booked, so the event reports the sum spent up to then.
  const float spent = UserCycleActivityData_Utility::GetCycleActivityGiftBagCumRecharge();
  TrackSdkUtility::limit_giftpack_purchase(pack.ID, spent, pack.Type, position + 1);
  book();
  // HandOver is an argument here, so the rewards are granted before the claim is reported.
  TrackSdkUtility::limit_giftpack_claim(pack.ID, HandOver(pack), position);
}

void GrantFirstHolidayPack(const ShopData& pack) {
  GrantPack(pack);
  // Just this one pack advances the task.
  if (pack.ID == "6001_1") UserTaskData_Utility::AddTaskTrackingID("Holiday1BuyGiftPack", 1);
}

void GrantIfSecondHolidayPack(const ShopData& pack, std::string_view baseType) {
  const std::string holiday = UserActivity_Utility::GetTimeActivityTypeByGiftPackShopType(baseType);
  // Grant sends every type it does not know here, so a type without a holiday, or with another
  // main screen, ends without a grant.
  if (holiday.empty() || UserActivity_Utility::GetTimeActivityMainUIName(holiday) != "TimeActivityTwoMainUI") return;
  if (pack.ID == "6003_1") UserTaskData_Utility::AddTaskTrackingID("Holiday2BuyGiftPack", 1);
  GrantSeriesPack(pack, GetHolidaySequentialGiftPackListByShopType(baseType),
                  [&] { AddOrUpdateTimeActivityGift(holiday, pack.ID, 0); });
}

void GrantGems(const ShopData& bundle) {
  // The amount has to be worked out before the next line records the purchase, because GemsOf
  // treats a bundle without earlier purchases as the first. An amount of 120 becomes the key
  // "Gem_120".
  AddRewardKeysToUser({"Gem_" + ToText(GemsOf(bundle))});
  UserDiamondStoreData_Utility::SetDiamondStoreList(bundle.ID);
  CountSpending(bundle);
}

bool OpenFundTrack(std::string_view passID) {
  // Pairs each pass with the flag it opens, so a new fund pass needs one more entry here.
  constexpr std::pair<std::string_view, bool UserFundData::*> kTracks[] = {
      {"4001_1", &UserFundData::vip1},     {"4001_2", &UserFundData::vip2},    {"4001_3", &UserFundData::riskVip1},
      {"4001_4", &UserFundData::riskVip2}, {"4001_7", &UserFundData::endVip1}, {"4001_8", &UserFundData::endVip2}};
  for (const auto& [id, isOpen] : kTracks) {
    if (id != passID) continue;
    EditUserDoc().fund.*isOpen = true;
    // An open fund screen is redrawn so that it shows the new track at once.
    if (const Ptr<AllFundUI> funds = ShownUI<AllFundUI>()) funds->RefreshCurrentView();
    return true;
  }
  return false;
}

bool OpenHolidayTrack(std::string_view passID) {
  using namespace UserTimeActivityData_Utility;
  if (passID != "4001_5" && passID != "4001_6") return false;
  // The pass does not name a holiday, so it applies to the one that is preferred when the purchase
  // is granted.
  const std::string holiday = UserActivity_Utility::GetPreferredOpenTimeActivityTypeOrDefault();
  (passID == "4001_5" ? SetActivateTimeActivityFun : SetActivateTimeActivitySVIPFun)(holiday, 1);
  return true;
}

void GrantPass(const ShopData& pass) {
  // The holiday tracks are tried only if no fund track matched. An unknown pass opens nothing and
  // counts no spending.
  if (OpenFundTrack(pass.ID) || OpenHolidayTrack(pass.ID)) CountSpending(pass);
}

void GrantCard(const ShopData& card) {
  using namespace UserVipData_Utility;
  const bool isSVip = card.ID == "5002_1" || card.ID == "5002_2";
  // Any other ID leaves before something is granted.
  if (!isSVip && card.ID != "5001_1" && card.ID != "5001_2") return;

  const ItemList items = UserItemData_Utility::GrantRewardKeys({GetVipOrSVip_ImmItemRw(!isSVip)});
  // Both kinds of card add the same number of days, taken from one rule.
  AddMembershipDays(isSVip ? kSVipMembership : kVipMembership, ParseInt(GameRule("VIPCard").F5));
  isSVip ? SetSVipImmAbility() : SetVipImmAbility();
  CountSpending(card);

  const Ptr<GetVipUI> welcome = ShowUI<GetVipUI>();
  // The items are captured by value because the callback outlives this function.
  welcome->closeFun = [items] { UICommon_Utility::ShowReward(items); };
  welcome->isSVip(isSVip, 0);
}

}  // namespace

void Grant(const ShopData& pack) {
  const std::string& type = pack.Type;
  // A view into the row's own text up to the first underscore, so "A_2" gives "A".
  const std::string_view baseType = BeforeFirst(type, '_');
  if (type == "StageGiftPack") return GrantStagePack(pack);
  if (type == "GiftPack" || type == "DailyGiftPack" || type == "WeeklyGiftPack" || type == "MonthlyGiftPack" ||
      type == ExplorationGiftShopType) {
    return GrantPack(pack);
  }
  // These types carry a suffix, so their base is compared instead of the whole type.
  if (baseType == LimitTimeGiftPackTypePrefix) {
    return GrantSeriesPack(pack, GetLimitTimeGiftPackList(), [&] { TryPurchaseGiftBag(pack.ID); });
  }
  if (type == "Holiday1GiftPack") return GrantFirstHolidayPack(pack);
  if (type == "Gem") return GrantGems(pack);
  if (type == "Pass") return GrantPass(pack);
  if (type == "VIP") return GrantCard(pack);
  GrantIfSecondHolidayPack(pack, baseType);
}

ItemList AddRewardKeysToUser(const std::vector<std::string>& keys) {
  return AddRewardToUser(UserItemData_Utility::GetItemsByKeyList(keys, true));
}

ItemList AddRewardToUser(const ItemList& items) {
  using namespace UserItemData_Utility;
  ItemList shown = CopyItemList(items);
  // The new cards are picked out before the items enter the inventory, so they are judged against
  // what the player owned until then.
  UICommon_Utility::ShowReward(shown, true, GetNewListFromItemList(shown));
  AddUserItemData(items);
  return shown;
}

// Here the items enter the inventory first, and no list of new cards is passed, so the pop-up
// looks for them after the grant.
ItemList AddRewardToUserUnrevealed(const ItemList& items) {
  using namespace UserItemData_Utility;
  ItemList shown = CopyItemList(items);
  AddUserItemData(items);
  UICommon_Utility::ShowReward(shown);
  return shown;
}

// "Gem_120" gives 120. A key without an underscore has no second part, and at() throws.
int AmountOf(std::string_view key) { return ParseInt(Split(key, '_').at(1)); }

int GemsOf(const ShopData& bundle) {
  const bool isFirst = UserDiamondStoreData_Utility::GetDiamondStoreListCount(bundle.ID) < 1;
  const float divisor = isFirst ? bundle.Discount_1st : bundle.Discount;
  const int base = AmountOf(bundle.Reward.at(0));
  // Dividing by less than 1 raises the amount: 100 gems at 0.5 become 200. A divisor of 0 or below
  // means no bonus and avoids the division.
  return divisor > 0 ? ToInt(base / divisor) : base;
}

}  // namespace Goods
