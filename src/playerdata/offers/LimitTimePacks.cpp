/*
 * Picks the series of limited-time packs for the player's spending tier and sells it in order, one
 * purchase per pack until the event is cleared. The tier is worked out anew on each call and
 * filters the shop table into a sorted list, and a pack's position there decides whether it is
 * open. Counts live in the event ledger under the event's own type, not under the packs' shop
 * types.
 */
#include "playerdata/offers/LimitTimePacks.h"

#include <cmath>
#include <tuple>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "playerdata/events/UserCycleActivityData_Utility.h"
#include "playerdata/offers/ActivityPacks.h"
#include "playerdata/offers/GiftBagHub.h"
#include "playerdata/offers/PackBooks.h"
#include "playerdata/offers/PurchaseLimits.h"
#include "playerdata/save/RecordLists.h"

namespace UserGiftBagData_Utility {
namespace {

constexpr int kTopTier = 99;

/// Such a row's type reads "LimitTimeGiftPack_<tier>_<anything>".
bool IsPackOfTier(const ShopData& pack, int tier) {
  if (!pack.Type.starts_with(LimitTimeGiftPackTypePrefix)) return false;
  const std::vector<std::string> parts = Split(pack.Type, '_');
  // "LimitTimeGiftPack_5_a" has three parts and belongs to tier 5; "LimitTimeGiftPack_5" has two
  // and belongs to no tier.
  return parts.size() == 3 && parts[0] == LimitTimeGiftPackTypePrefix && TryParseInt(parts[1]) == tier;
}

}  // namespace

int GetLimitTimeGiftPackTier() {
  const float spent = UserCycleActivityData_Utility::GetCycleActivityGiftBagCumRecharge();
  // Spending is rounded, then clamped: 0.2 gives 1, 12.6 gives 13 and 250 gives 99. NaN and
  // infinity cannot be rounded to an integer, so they fall back to tier 1.
  return std::isfinite(spent) ? std::clamp(RoundToInt(spent), 1, kTopTier) : 1;
}

std::vector<Ptr<const ShopData>> GetLimitTimeGiftPackList() {
  const int tier = GetLimitTimeGiftPackTier();
  std::vector<Ptr<const ShopData>> series;
  for (const Ptr<const ShopData> pack : ShopDataHandler::Instance().GetDatas()) {
    if (IsPackOfTier(*pack, tier)) series.push_back(pack);
  }
  std::ranges::sort(series, {}, [](Ptr<const ShopData> pack) { return std::tie(pack->Array, pack->ID); });
  return series;
}

std::vector<std::string> GetLimitTimeGiftPackIDList() {
  std::vector<std::string> ids;
  for (const Ptr<const ShopData> pack : GetLimitTimeGiftPackList()) ids.push_back(pack->ID);
  return ids;
}

int GetLimitTimeGiftPackUILayoutIndex() {
  using namespace UserCycleActivityData_Utility;
  if (!GetCycleActivityOpenState(LimitTimeGiftPackActivityType)) return 0;
  // Even turns use layout 1 and odd turns layout 0; a closed event also gets 0.
  return GetCycleActivityTurnNumber(LimitTimeGiftPackActivityType) % 2 == 0 ? 1 : 0;
}

// Looks only at the current tier's series, so a pack of another tier counts as locked. The first
// pack is open, and each later one needs a purchase of its predecessor.
bool IsLimitTimeGiftPackUnlocked(std::string_view shopID) {
  const std::vector<std::string> series = GetLimitTimeGiftPackIDList();
  const auto pack = std::ranges::find(series, shopID);
  if (pack == series.end()) return false;
  return pack == series.begin() || GetLimitTimeGiftPackPurchaseCount(*std::prev(pack)) > 0;
}

int GetLimitTimeGiftPackPurchaseCount(std::string_view shopID) {
  return GetActivityGiftPurchaseCount(LimitTimeGiftPackActivityType, shopID);
}

void SetLimitTimeGiftPackPurchased(std::string_view shopID) {
  AddOrUpdateActivityGift(LimitTimeGiftPackActivityType, shopID, 0);
}

// Both checks come before any booking, so a refused purchase changes nothing. `buyTime` goes to
// the purchase log, while the event's entry is stamped with the current time.
bool TryPurchaseLimitTimeGiftPack(std::string_view shopID, Ptr<const ShopData> tableData, int64_t buyTime) {
  if (!tableData || !IsLimitTimeGiftPackUnlocked(shopID) || GetLimitTimeGiftPackPurchaseCount(shopID) > 0) return false;
  SetLimitTimeGiftPackPurchased(shopID);
  SetGiftBagData(shopID, buyTime);
  return true;
}

// Erasing the entries makes the packs buyable again and locks all but the first. The ending scheme
// moves to `lastScheme`; the tier, the layout index and the purchase log are left as they are.
void ClearLimitTimeGiftPackData() {
  EditHub([](GiftBagHub& hub) {
    std::erase_if(hub.activityGiftEntries,
                  [](const ActivityGiftEntry& entry) { return entry.activityType == LimitTimeGiftPackActivityType; });
    LimitTimeGiftPackStateEntry& state = GetOrCreateLimitTimeGiftPackState(hub);
    state.lastScheme = std::exchange(state.scheme, {});
    state.phaseStartTime = 0;
    state.phaseEndTime = 0;
  });
}

// Works on the caller's hub so that it can be used inside `EditHub`. The reference points into the
// hub's vector, so it must not be kept once that vector grows or the hub is gone.
LimitTimeGiftPackStateEntry& GetOrCreateLimitTimeGiftPackState(GiftBagHub& hub) {
  return FindOrAppend(hub.limitTimeGiftPackStates, &LimitTimeGiftPackStateEntry::activityType,
                      LimitTimeGiftPackActivityType);
}

}  // namespace UserGiftBagData_Utility
