/*
 * Sends each purchase to the book of its pack's kind and reads the count back from that same book,
 * so that booking and limit check agree. TryPurchaseGiftBag checks the limit, books the purchase
 * and then, for most kinds, adds it to a separate log, which plays no part in the limit check.
 * When a period turns, RollOverPurchaseLimits has the books and the log reset for that period.
 * Both directions between period and cycle name go through one table.
 */
#include "playerdata/offers/PurchaseLimits.h"

#include <limits>

#include "engine/core/Text.h"
#include "playerdata/offers/LegacyOfferRecords.h"
#include "playerdata/offers/PackBooks.h"
#include "playerdata/offers/UserGiftBagData_Utility.h"
#include "playerdata/save/RecordLists.h"
#include "playerdata/save/SubDocument.h"
#include "playerdata/time/DayRollover.h"

namespace UserGiftBagData_Utility {
namespace {

struct Period {
  RefreshType type;
  std::string_view cycle;
};
constexpr Period kPeriods[] = {{RefreshType::daily, ShopRefreshLimitCycle::Daily},
                               {RefreshType::weekly, ShopRefreshLimitCycle::Weekly},
                               {RefreshType::monthly, ShopRefreshLimitCycle::Monthly}};

/// Unlike GetRefreshTypeByLimitCycle, this minds the letter case.
RefreshType PeriodOfCycle(std::string_view cycle) {
  // A cycle outside the table, such as "once", gives none. RollOverPurchaseLimits doesn't ask for
  // none, so such log entries keep their counts.
  const auto period = std::ranges::find(kPeriods, cycle, &Period::cycle);
  return period == std::end(kPeriods) ? RefreshType::none : period->type;
}

/// Each kind keeps its purchases in its own part of the hub.
enum class PackKind { LimitTime, CycleShop, Holiday, Unlimited, TimeBound };

PackKind KindOf(const ShopData& pack) {
  // The order matters: the type is tested before the cycle, so a limit-time pack stays one even if
  // its cycle is unlimited.
  if (pack.Type.starts_with(LimitTimeGiftPackTypePrefix)) return PackKind::LimitTime;
  if (IsCycleActivityShopGiftType(pack.Type)) return PackKind::CycleShop;
  if (IsHolidayGiftType(pack.Type)) return PackKind::Holiday;
  return pack.LimitCycle == ShopRefreshLimitCycle::unlimited ? PackKind::Unlimited : PackKind::TimeBound;
}

int BookedPurchases(const ShopData& pack) {
  switch (KindOf(pack)) {
    case PackKind::LimitTime: return GetLimitTimeGiftPackPurchaseCount(pack.ID);
    case PackKind::CycleShop: return GetCycleActivityShopGiftPurchaseCount(pack.Type, pack.ID);
    case PackKind::Holiday: return GetActivityGiftPurchaseCount(pack.Type, pack.ID);
    // Both remaining kinds share this call because GetGiftBagNubmer makes the same split by cycle
    // itself.
    default: return GetGiftBagNubmer(pack.ID);
  }
}

}  // namespace

bool TryPurchaseGiftBag(std::string_view shopID, int64_t timeBuying) {
  const Ptr<const ShopData> pack = FindPack(shopID);
  // Tested before anything is written, so a refused purchase leaves no trace in book or log.
  if (!pack || IsSoldOut(*pack, BookedPurchases(*pack))) return false;

  // Resolved once, so that the book and the log carry the same time.
  const int64_t time = TimeOrNow(timeBuying);
  switch (KindOf(*pack)) {
    // Returns that function's own verdict and skips the logging at the end.
    case PackKind::LimitTime: return TryPurchaseLimitTimeGiftPack(shopID, pack, time);
    case PackKind::Holiday:
      // The sequence lock is checked here, before booking; GetRemainingPurchaseCount doesn't
      // consider it.
      if (!IsHolidaySequentialGiftPackUnlocked(shopID)) return false;
      AddOrUpdateActivityGift(pack->Type, shopID, time);
      return true;  // Holiday packs stay out of the log.
    case PackKind::CycleShop: AddOrUpdateCycleActivityShopGift(pack->Type, shopID, time); break;
    case PackKind::Unlimited: SetSpecialOfferList(shopID); break;
    case PackKind::TimeBound: SetBuyTimeBoundGiftBag(shopID, time); break;
  }
  SetGiftBagData(shopID, time);
  return true;
}

int GetPurchasedCount(std::string_view shopID) {
  const Ptr<const ShopData> pack = FindPack(shopID);
  if (!pack) return 0;
  const PackKind kind = KindOf(*pack);
  const bool isOrdinary = kind == PackKind::Unlimited || kind == PackKind::TimeBound;
  // The first-purchase pack has its own bought flag, which replaces the booked count here.
  return isOrdinary && shopID == ShopDataHandler::kFirstRechargeId ? GetFirstRechargeV() : BookedPurchases(*pack);
}

int GetRemainingPurchaseCount(std::string_view shopID) {
  const Ptr<const ShopData> pack = FindPack(shopID);
  if (!pack) return 0;
  // A limit-time pack sells once, whatever its BuyLimit says. For the others 0 means no limit; a
  // limit of 3 with 1 bought leaves 2, and with 5 bought leaves 0 instead of a negative number.
  const int limit = KindOf(*pack) == PackKind::LimitTime ? 1 : pack->BuyLimit;
  return limit == 0 ? std::numeric_limits<int>::max() : std::max(0, limit - GetPurchasedCount(shopID));
}

void SetGiftBagData(std::string_view shopID, int64_t upTime) {
  EditHub([&](GiftBagHub& hub) {
    // A known pack gets a new purchase time and one more count, while its other time keeps the
    // value of the first entry. An unknown pack without an entry isn't logged.
    if (GiftBagData* logged = FindBy(hub.giftBagDatas, &GiftBagData::shopID, shopID)) {
      logged->timeBuying = upTime;
      logged->count += 1;
    } else if (const Ptr<const ShopData> pack = FindPack(shopID)) {
      hub.giftBagDatas.push_back({pack->ID, 1, PeriodOfCycle(pack->LimitCycle), upTime, upTime});
    }
  });
}

RefreshType GetRefreshTypeByLimitCycle(std::string_view limitCycle) { return PeriodOfCycle(ToLower(limitCycle)); }

void RefreshPurchasableCountByRefreshType(RefreshType refreshType) {
  const auto period = std::ranges::find(kPeriods, refreshType, &Period::type);
  if (period == std::end(kPeriods)) return;

  // Each call resets a different store, so a new kind of pack with a periodic limit needs its own
  // call here.
  RefreshBuyTimeBoundGiftBag(period->cycle);
  RefreshTypeGiftBagData(refreshType);
  RefreshActivityGiftsByRefreshType(refreshType);
  RefreshCycleActivityShopGiftsByRefreshType(refreshType);
}

void RollOverPurchaseLimits() {
  const UserData_Utility::TurnedPeriods turned = UserData_Utility::RollOver("GiftBagLimitsRolledOver");
  // The tests are independent: when a day, a week and a month begin together, all three resets
  // run, each for its own packs.
  if (turned.day) RefreshPurchasableCountByRefreshType(RefreshType::daily);
  if (turned.week) RefreshPurchasableCountByRefreshType(RefreshType::weekly);
  if (turned.month) RefreshPurchasableCountByRefreshType(RefreshType::monthly);
}

void RefreshTypeGiftBagData(RefreshType refreshType) {
  EditHub([&](GiftBagHub& hub) {
    for (GiftBagData& logged : hub.giftBagDatas) {
      // The entry stays with a count of 0, so the next purchase makes it 1 and keeps its first
      // time.
      if (logged.refreshType == refreshType) logged.count = 0;
    }
  });
  for (const KVRecord& record : UserKVDataStartingWith(legacy::kPurchaseLog)) {
    // Each old record holds one entry as text. Unreadable ones and those of other periods stay as
    // they are.
    std::optional<GiftBagData> logged = ParseSubDocument<GiftBagData>(record->s);
    if (!logged || logged->refreshType != refreshType) continue;
    logged->count = 0;
    WriteSubDocument(record->key, *logged);
  }
}

}  // namespace UserGiftBagData_Utility
