/*
 * Counts event purchases in two lists of the gift bag hub, one for holiday and limited-time events
 * and one for the shops of cycle events. The public functions hand their work to one of two
 * constant ledgers, which hold no data themselves: reads look at the current hub, and writes go
 * through `EditHub`, which saves the result. Holiday packs add a second layer, where the pack's
 * shop type encodes its place in a series, and the counts booked here decide whether the next pack
 * in that series is open.
 */
#include "playerdata/offers/ActivityPacks.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Text.h"
#include "playerdata/offers/GiftBagHub.h"
#include "playerdata/offers/PackBooks.h"
#include "playerdata/offers/PurchaseLimits.h"

namespace UserGiftBagData_Utility {
namespace {

/// One of the hub's two lists of purchases per event, which differ only in what they call the event.
template <class Entry>
struct EventLedger {
  std::vector<Entry> GiftBagHub::*entries;
  std::string Entry::*event;

  // Finds the first entry that matches both event and pack. `Book` adds an entry only when this
  // finds none, so a pair has one running count.
  auto Locate(auto& hub, std::string_view eventType, std::string_view shopID) const {
    return std::ranges::find_if(
        hub.*entries, [&](const Entry& entry) { return entry.*event == eventType && entry.shopID == shopID; });
  }

  /// An empty entry if nothing was bought.
  Entry Read(std::string_view eventType, std::string_view shopID) const {
    if (eventType.empty() || shopID.empty()) return {};
    const auto hub = GetHub();
    const auto entry = Locate(*hub, eventType, shopID);
    return entry == ((*hub).*entries).end() ? Entry{} : *entry;
  }

  // An unknown pack or an empty event books nothing. The refresh type is taken from the pack's
  // `LimitCycle` only when the entry is created, so a later change to the table does not reach
  // existing entries.
  void Book(std::string_view eventType, std::string_view shopID, int64_t purchaseTime) const {
    const Ptr<const ShopData> pack = FindPack(shopID);
    if (!pack || eventType.empty()) return;
    EditHub([&](GiftBagHub& hub) {
      auto entry = Locate(hub, eventType, shopID);
      if (entry == (hub.*entries).end()) {
        // Inserting at the end appends. The returned iterator must replace the old one, because
        // growing the vector can invalidate it.
        entry = (hub.*entries)
                    .insert(entry, {std::string(eventType), pack->ID, GetRefreshTypeByLimitCycle(pack->LimitCycle)});
      }
      entry->lastPurchaseTime = TimeOrNow(purchaseTime);
      entry->purchaseCount += 1;
    });
  }

  // Zeroes matching entries instead of erasing them, so they keep their refresh type. The hub is
  // saved even if nothing matched.
  void ResetIf(auto applies) const {
    EditHub([&](GiftBagHub& hub) {
      for (Entry& entry : hub.*entries) {
        if (!applies(entry)) continue;
        entry.purchaseCount = 0;
        entry.lastPurchaseTime = 0;
      }
    });
  }

  void Refresh(RefreshType period) const {
    // `none` marks entries that belong to no period, so it must not be used as a filter: it would
    // wipe the counts that are meant to last.
    if (period != RefreshType::none) ResetIf([&](const Entry& entry) { return entry.refreshType == period; });
  }
};

constexpr EventLedger<ActivityGiftEntry> kActivityLedger{&GiftBagHub::activityGiftEntries,
                                                         &ActivityGiftEntry::activityType};
constexpr EventLedger<CycleActivityShopGiftEntry> kCycleShopLedger{&GiftBagHub::cycleActivityShopGiftEntries,
                                                                   &CycleActivityShopGiftEntry::shopType};

/// 0 for a pack that is not sold in sequence.
int SequenceOf(const ShopData& pack) {
  const auto type = TryParseHolidaySequentialType(pack.Type);
  return type ? type->sequence : 0;
}

}  // namespace

bool IsHolidayGiftType(std::string_view shopType) { return shopType.starts_with("Holiday"); }

bool IsCycleActivityShopGiftType(std::string_view shopType) {
  return std::ranges::count(CycleActivityShopGiftTypes, shopType) > 0;
}

void AddOrUpdateActivityGift(std::string_view activityType, std::string_view shopID, int64_t purchaseTime) {
  kActivityLedger.Book(activityType, shopID, purchaseTime);
}

int GetActivityGiftPurchaseCount(std::string_view activityType, std::string_view shopID) {
  return kActivityLedger.Read(activityType, shopID).purchaseCount;
}

int64_t GetActivityGiftLastPurchaseTime(std::string_view activityType, std::string_view shopID) {
  return kActivityLedger.Read(activityType, shopID).lastPurchaseTime;
}

void AddOrUpdateTimeActivityGift(std::string_view timeActivityType, std::string_view shopID, int64_t purchaseTime) {
  const Ptr<const ShopData> pack = FindPack(shopID);
  if (!pack) return;
  // Resolved once, so that all three bookings carry the same time even when the caller passed 0.
  const int64_t time = TimeOrNow(purchaseTime);
  AddOrUpdateActivityGift(pack->Type, shopID, time);
  AddOrUpdateActivityGift(timeActivityType, shopID, time);
  SetGiftBagData(shopID, time);
}

int GetTimeActivityGiftPurchaseCount(std::string_view timeActivityType, std::string_view shopID) {
  const Ptr<const ShopData> pack = FindPack(shopID);
  const int underShopType = pack ? GetActivityGiftPurchaseCount(pack->Type, shopID) : 0;
  // One purchase is booked under both types, so the larger count is taken, not the sum: two
  // purchases give 2 and 2, and the answer is 2. It also covers a purchase booked under just one
  // of them.
  return std::max(underShopType, GetActivityGiftPurchaseCount(timeActivityType, shopID));
}

// Accepts the event with or without its "OpenRule" ending. "Holiday2OpenRule" gives the holiday
// "Holiday2" and the shop type "Holiday2GiftPack", so entries under those three names and under
// "Holiday2GiftPack_3" are erased. The underscore in the prefix test keeps out longer names that
// merely begin alike.
void ClearActivityGiftPurchases(std::string_view activityType) {
  if (activityType.empty()) return;
  constexpr std::string_view kRuleSuffix = "OpenRule";
  std::string_view holiday = activityType;
  if (holiday.ends_with(kRuleSuffix)) holiday.remove_suffix(kRuleSuffix.size());
  const std::string shopType = std::string(holiday) + "GiftPack";

  EditHub([&](GiftBagHub& hub) {
    std::erase_if(hub.activityGiftEntries, [&](const ActivityGiftEntry& entry) {
      const std::string& type = entry.activityType;
      return type == activityType || type == holiday || type == shopType || type.starts_with(shopType + "_");
    });
  });
}

void RefreshActivityGiftsByRefreshType(RefreshType refreshType) { kActivityLedger.Refresh(refreshType); }

// Splits at the last underscore: "Holiday2GiftPack_3" gives the base "Holiday2GiftPack" and
// sequence 3. A type without an underscore, or whose ending is not a number of at least 1, is not
// sequential.
std::optional<HolidaySequentialType> TryParseHolidaySequentialType(std::string_view shopType) {
  const size_t underscore = shopType.rfind('_');
  if (!IsHolidayGiftType(shopType) || underscore == std::string_view::npos) return std::nullopt;
  const int sequence = TryParseInt(shopType.substr(underscore + 1)).value_or(0);
  if (sequence < 1) return std::nullopt;
  return HolidaySequentialType{std::string(shopType.substr(0, underscore)), sequence};
}

std::vector<Ptr<const ShopData>> GetHolidaySequentialGiftPackListByShopType(std::string_view baseShopType) {
  std::vector<Ptr<const ShopData>> series;
  if (baseShopType.empty()) return series;
  for (const Ptr<const ShopData> pack : ShopDataHandler::Instance().GetDatas()) {
    const auto type = TryParseHolidaySequentialType(pack->Type);
    if (pack->Type == baseShopType || (type && type->baseType == baseShopType)) series.push_back(pack);
  }
  // A row whose type is the bare base has sequence 0 and so comes before "_1". Rows of equal
  // sequence are ordered by `Array`, then by ID, which keeps the order of sale stable.
  std::ranges::sort(series, {},
                    [](Ptr<const ShopData> pack) { return std::tuple(SequenceOf(*pack), pack->Array, pack->ID); });
  return series;
}

// A pack outside any series is open. In a series the first row is open, and each later one needs a
// purchase of the row directly before it, so "_3" waits for "_2" when each step has one row. The
// count is read under the previous pack's shop type, so clearing or refreshing that entry locks
// the next pack again.
bool IsHolidaySequentialGiftPackUnlocked(std::string_view shopID) {
  const Ptr<const ShopData> pack = FindPack(shopID);
  if (!pack || pack->Type.empty()) return false;
  const auto type = TryParseHolidaySequentialType(pack->Type);
  if (!type) return true;

  Ptr<const ShopData> previous;
  for (const Ptr<const ShopData> member : GetHolidaySequentialGiftPackListByShopType(type->baseType)) {
    if (member->ID == shopID) return !previous || GetActivityGiftPurchaseCount(previous->Type, previous->ID) > 0;
    previous = member;
  }
  return false;
}

void AddOrUpdateCycleActivityShopGift(std::string_view shopType, std::string_view shopID, int64_t purchaseTime) {
  kCycleShopLedger.Book(shopType, shopID, purchaseTime);
}

int GetCycleActivityShopGiftPurchaseCount(std::string_view shopType, std::string_view shopID) {
  return kCycleShopLedger.Read(shopType, shopID).purchaseCount;
}

int64_t GetCycleActivityShopGiftLastPurchaseTime(std::string_view shopType, std::string_view shopID) {
  return kCycleShopLedger.Read(shopType, shopID).lastPurchaseTime;
}

// Unlike the holiday clear, this matches the exact shop type and keeps the entries with zeroed
// counts.
void ClearCycleActivityShopGiftPurchases(std::string_view shopType) {
  if (shopType.empty()) return;
  kCycleShopLedger.ResetIf([&](const CycleActivityShopGiftEntry& entry) { return entry.shopType == shopType; });
}

void RefreshCycleActivityShopGiftsByRefreshType(RefreshType refreshType) { kCycleShopLedger.Refresh(refreshType); }

}  // namespace UserGiftBagData_Utility
