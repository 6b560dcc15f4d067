/*
 * Keeps what was bought in event stores inside one sub-document of the save. Reads return a copy
 * of the whole hub, so a change counts only once SaveLocalHub writes that copy back. An entry is
 * identified by event and shop ID together and is made on the first purchase; until then its count
 * reads as 0.
 */
#include "playerdata/events/holiday/HolidayStore.h"

#include "config/tables/shop/StoreData.h"
#include "kernel/MyTime.h"
#include "playerdata/offers/ActivityGiftEntry.h"
#include "playerdata/offers/PurchaseLimits.h"
#include "playerdata/save/SubDocument.h"

namespace UserTimeActivityData_Utility {
namespace {

constexpr std::string_view TimeActivityHubKey = "TimeActivityHub";

struct TimeActivityHub {
  std::vector<ActivityGiftEntry> activityStoreEntries;

  Ptr<ActivityGiftEntry> Find(std::string_view activityType, std::string_view shopID) {
    for (ActivityGiftEntry& entry : activityStoreEntries) {
      if (entry.activityType == activityType && entry.shopID == shopID) return &entry;
    }
    return nullptr;
  }

  JSON_FIELDS(activityStoreEntries)
};

TimeActivityHub GetLocalHub() { return ReadSubDocument<TimeActivityHub>(TimeActivityHubKey); }
void SaveLocalHub(const TimeActivityHub& hub) { WriteSubDocument(TimeActivityHubKey, hub); }

// An empty event or shop ID gives null without a table lookup, and the callers take null as
// nothing to buy or count.
Ptr<const StoreData> StoreRow(std::string_view activityType, std::string_view shopID) {
  return activityType.empty() || shopID.empty() ? nullptr : StoreDataHandler::Instance().Get(shopID);
}

}  // namespace

// The limit is not checked here, so callers ask CanPurchaseActivityStore first.
void PurchaseActivityStore(std::string_view activityType, std::string_view shopID, int purchaseCount) {
  const Ptr<const StoreData> row = StoreRow(activityType, shopID);
  if (!row) return;

  TimeActivityHub hub = GetLocalHub();
  Ptr<ActivityGiftEntry> entry = hub.Find(activityType, shopID);
  if (!entry) {
    // The refresh type is taken from the row's limit cycle only now; later purchases keep the
    // stored one.
    entry = &hub.activityStoreEntries.emplace_back(std::string(activityType), row->ID,
                                                   UserGiftBagData_Utility::GetRefreshTypeByLimitCycle(row->Limit));
  }
  entry->lastPurchaseTime = MyTime::SystemTime();
  entry->purchaseCount += purchaseCount;
  SaveLocalHub(hub);
}

int GetActivityStorePurchaseCount(std::string_view activityType, std::string_view shopID) {
  TimeActivityHub hub = GetLocalHub();
  const Ptr<const ActivityGiftEntry> entry = hub.Find(activityType, shopID);
  return entry ? entry->purchaseCount : 0;
}

bool CanPurchaseActivityStore(std::string_view activityType, std::string_view shopID) {
  const Ptr<const StoreData> row = StoreRow(activityType, shopID);
  // A BuyLimit of 0 means unlimited. With a limit of 3, counts 0 to 2 pass and 3 is refused.
  return row && (row->BuyLimit == 0 || GetActivityStorePurchaseCount(activityType, shopID) < row->BuyLimit);
}

void RefreshActivityStoreDataByRefreshType(RefreshType refreshType) {
  if (refreshType == RefreshType::none) return;
  TimeActivityHub hub = GetLocalHub();
  for (ActivityGiftEntry& entry : hub.activityStoreEntries) {
    // The entry stays with zeros, so its refresh type survives for the next cycle.
    if (entry.refreshType == refreshType) entry.lastPurchaseTime = entry.purchaseCount = 0;
  }
  SaveLocalHub(hub);
}

void ClearAllActivityStoreData(std::string_view activityType) {
  TimeActivityHub hub = GetLocalHub();
  const auto isOfEvent = [&](const ActivityGiftEntry& entry) { return entry.activityType == activityType; };
  if (std::erase_if(hub.activityStoreEntries, isOfEvent) > 0) SaveLocalHub(hub);
}

}  // namespace UserTimeActivityData_Utility
