// The gift bag hub: all that the game remembers about packs and offers, kept as JSON in one key/value record.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "playerdata/offers/ActivityGiftEntry.h"

/// A pack's line in the purchase log.
struct GiftBagData {
  std::string shopID;
  int count = 0;
  RefreshType refreshType = RefreshType::none;
  /// The first and the latest purchase.
  int64_t upTime = 0;
  int64_t timeBuying = 0;

  JSON_FIELDS(shopID, count, refreshType, upTime, timeBuying)
};

/// A pack's purchases in the current period of its cycle.
struct TimeBoundGiftBag {
  std::string shopID;
  int count = 0;
  int64_t timeBuying = 0;

  JSON_FIELDS(shopID, count, timeBuying)
};

struct CycleActivityShopGiftEntry {
  std::string shopType;
  std::string shopID;
  RefreshType refreshType = RefreshType::none;
  int64_t lastPurchaseTime = 0;
  int purchaseCount = 0;

  JSON_FIELDS(shopType, shopID, refreshType, lastPurchaseTime, purchaseCount)
};

namespace UserGiftBagData_Utility {

inline constexpr std::string_view GiftBagHubKey = "GiftBagHub";

struct HeroGiftShowEntry {
  std::string heroID;
  int showCount = 0;
  int64_t showTime = 0;

  JSON_FIELDS(heroID, showCount, showTime)
};

struct GiftPopupCountEntry {
  std::string giftBagID;
  int count = 0;

  JSON_FIELDS(giftBagID, count)
};

struct MapPackStateEntry {
  std::string shopID;
  int buyCount = 0;
  int64_t endTime = 0;

  JSON_FIELDS(shopID, buyCount, endTime)
};

struct TimeBoundCycleEntry {
  std::string cycle;
  /// The JSON text of one TimeBoundGiftBag per pack.
  std::vector<std::string> list;

  JSON_FIELDS(cycle, list)
};

struct KeyIntEntry {
  std::string key;
  int value = 0;

  JSON_FIELDS(key, value)
};

struct LimitTimeGiftPackStateEntry {
  std::string activityType;
  int64_t phaseStartTime = 0;
  int64_t phaseEndTime = 0;
  int tier = 1;
  std::string scheme;
  std::string lastScheme;
  int uiLayoutIndex = 0;

  JSON_FIELDS(activityType, phaseStartTime, phaseEndTime, tier, scheme, lastScheme, uiLayoutIndex)
};

struct UnpurchasedTimeLimitedGiftEntry {
  std::string shopID;
  std::string heroID;
  /// -1 for no end; 0 when none could be set.
  int64_t endTime = 0;
  /// "true" for a hero pack, "false" for a stage pack.
  std::string specialData;

  JSON_FIELDS(shopID, heroID, endTime, specialData)
};

struct GiftBagHub {
  int version = 3;
  std::vector<std::string> dailyShown;
  std::vector<HeroGiftShowEntry> heroShown;
  std::vector<GiftPopupCountEntry> giftPopupCounts;
  std::vector<std::string> mapPackList;
  std::vector<MapPackStateEntry> mapPackStates;
  /// One shop id per purchase of an "unlimited" pack.
  std::vector<std::string> specialOfferList;
  std::vector<GiftBagData> giftBagDatas;
  std::vector<TimeBoundCycleEntry> timeBoundCycles;
  std::vector<UnpurchasedTimeLimitedGiftEntry> unpurchasedTimeLimitedGifts;
  std::vector<ActivityGiftEntry> activityGiftEntries;
  std::vector<CycleActivityShopGiftEntry> cycleActivityShopGiftEntries;
  std::vector<LimitTimeGiftPackStateEntry> limitTimeGiftPackStates;
  /// The first-purchase pack: times triggered, 1 once bought, and the end of its offer.
  int showFirstRecharge = 0;
  int firstRechargeV = 0;
  int64_t firstRechargeL = 0;
  /// Pop-ups shown: of the first-purchase pack per stage, and per stage pack.
  std::vector<KeyIntEntry> fireUp;
  std::vector<KeyIntEntry> boxUp;
  /// The newest stage at the last win, and the stage pack pop-ups since.
  std::string firstContactLevel;
  int firstContactLevelV = 0;

  JSON_FIELDS(version, dailyShown, heroShown, giftPopupCounts, mapPackList, mapPackStates, specialOfferList,
              giftBagDatas, timeBoundCycles, unpurchasedTimeLimitedGifts, activityGiftEntries,
              cycleActivityShopGiftEntries, limitTimeGiftPackStates, showFirstRecharge, firstRechargeV, firstRechargeL,
              fireUp, boxUp, firstContactLevel, firstContactLevelV)
};

/// The hub as it is now, parsed only when its text has changed. The first call on a save builds it.
std::shared_ptr<const GiftBagHub> GetHub();
void SaveHub(const GiftBagHub& hub);
/// Changes the hub and saves it. `change` must not call anything that changes the hub itself.
void EditHub(const std::function<void(GiftBagHub&)>& change);

}  // namespace UserGiftBagData_Utility
