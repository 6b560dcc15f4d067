/*
 * Remembers bought gem packs as plain ids in one record, and decides whether the stores' red dot
 * shows. For the dot it asks StoreCounters for the next use of each item. Three stores are
 * searched through their table rows, the special store through its stocked slots only.
 */
#include "playerdata/stores/UserDiamondStoreData_Utility.h"

#include "config/tables/shop/StoreData.h"
#include "config/vocabulary/FunName.h"
#include "config/vocabulary/KVkeyType.h"
#include "playerdata/features/FeatureGates.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/save/RecordLists.h"
#include "playerdata/stores/ResourceStores.h"
#include "playerdata/stores/UserSpStoreData_Utility.h"

namespace UserDiamondStoreData_Utility {
namespace {

bool CostsNothing(const StoreCounters& store, Ptr<const StoreData> item) {
  // Relies on the order of StoreItemState: Free, Video and Coupon come before Buy. A missing item
  // counts as nothing to take.
  return item && store.NextUse(*item) < StoreItemState::Buy;
}

bool HasSomethingForNothing(const StoreCounters& store) {
  return std::ranges::any_of(StoreDataHandler::Instance().FilterStoreDataListById(store.idPrefix),
                             [&](Ptr<const StoreData> item) { return CostsNothing(store, item); });
}

}  // namespace

void SetDiamondStoreList(std::string_view id) { EditUserKVData(KVkeyType::DiamondStore)->list.emplace_back(id); }

std::vector<std::string> GetDiamondStoreList() { return GetUserKVData(KVkeyType::DiamondStore)->list; }

int GetDiamondStoreListCount(std::string_view id) { return CountOf(GetUserKVData(KVkeyType::DiamondStore)->list, id); }

int getIndex(const std::vector<std::string>& freeLimit, const std::vector<std::string>& adLimit,
             const std::vector<std::string>& /*buyLimit*/, int freeCount, int adCount, int buyCount) {
  // Only the lengths of the mark lists matter, not their text. Purchases made play no part in the
  // state, so that list stays unread.
  return static_cast<int>(StoreCounters::NextUse(Count(freeLimit), Count(adLimit), freeCount, adCount, buyCount));
}

bool IsShowAssetStorePoint() {
  if (std::ranges::any_of(std::array{kCoinStore, kEnergyStore, kNoAdCouponStore}, HasSomethingForNothing)) return true;
  if (!UserData_Utility::IsUnUnlock(FunName::SpStore)) return false;
  return std::ranges::any_of(UserSpStoreData_Utility::ShopItemList(), [](const KVRecord& slot) {
    // An empty slot is skipped, and an id that is no longer in the table yields null, which
    // CostsNothing turns down.
    return !slot->s.empty() && CostsNothing(kSpecialStore, StoreDataHandler::Instance().Get(slot->s));
  });
}

}  // namespace UserDiamondStoreData_Utility
