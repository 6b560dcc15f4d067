/*
 * Counts uses of store items as text marks: each use appends one string to the list of a key/value
 * record, and a count is the number of equal strings in it. AddUse, CountUses and Marks build that
 * string in one place, so they stay in step. NextUse sets the counts against the row's limits and
 * picks the state of the item button. ClearMarks drops the whole list at once, including marks
 * added directly through AddMark.
 */
#include "playerdata/stores/StoreCounters.h"

#include "config/tables/rules/GameRuleData.h"
#include "config/tables/shop/StoreData.h"
#include "config/vocabulary/UserItemType.h"
#include "kernel/MyTime.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/perks/UserStatisticsData_Utility.h"
#include "playerdata/perks/UserVipData_Utility.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/save/RecordLists.h"

namespace {

// An id of "7001_3" with an ad use gives "7001_3_AdLimit". The text goes into the save, so a
// changed suffix would make the uses already recorded uncountable.
std::string MarkOf(std::string_view id, StoreUse use) {
  return std::string(id) + (use == StoreUse::Free ? "_FreeLimit" : use == StoreUse::Ad ? "_AdLimit" : "_BuyLimit");
}

}  // namespace

void StoreCounters::AddUse(std::string_view id, StoreUse use) const { AddMark(MarkOf(id, use)); }

int StoreCounters::CountUses(std::string_view id, StoreUse use) const { return CountMarks(MarkOf(id, use)); }

std::vector<std::string> StoreCounters::Marks(std::string_view id, StoreUse use) const {
  return std::vector<std::string>(CountUses(id, use), MarkOf(id, use));
}

void StoreCounters::AddMark(std::string_view mark) const { EditUserKVData(recordKey)->list.emplace_back(mark); }

int StoreCounters::CountMarks(std::string_view mark) const { return CountOf(GetUserKVData(recordKey)->list, mark); }

void StoreCounters::ClearMarks() const { EditUserKVData(recordKey)->list.clear(); }

void StoreCounters::StartAdCooldown(std::string_view id) const {
  const Ptr<const StoreData> item = StoreDataHandler::Instance().Get(id);
  // With a limit of 5 and a rule value of 2, two earlier uses leave 3 and start a cooldown, while
  // three leave 2 and start none.
  if (!item || item->AdLimit - CountUses(id, StoreUse::Ad) <= GameRule("AdCD").F1) return;
  EditUserKVData(CooldownKey(id))->l = UserStatisticsData_Utility::AdCooldownEndFrom(MyTime::SystemTime());
}

int64_t StoreCounters::AdCooldownEnd(std::string_view id) const { return GetUserKVData(CooldownKey(id))->l; }

std::string StoreCounters::CooldownKey(std::string_view id) const {
  // A shared cooldown lives in `l` of the record whose `list` holds the marks. ClearMarks empties
  // only the list, so it does not end that cooldown.
  return itemCooldownPrefix.empty() ? std::string(recordKey) : std::string(itemCooldownPrefix).append(id);
}

StoreItemState StoreCounters::NextUse(const StoreData& item) const {
  return NextUse(CountUses(item.ID, StoreUse::Free), CountUses(item.ID, StoreUse::Ad), GetFreeCount(item.ID),
                 item.AdLimit, item.BuyLimit);
}

StoreItemState StoreCounters::NextUse(int freeUsed, int adUsed, int freeCount, int adCount, int buyCount) {
  if (freeUsed < freeCount) return StoreItemState::Free;
  // Only a limit of zero means sold out here, so a caller that cares about purchases made must
  // compare them itself.
  if (adUsed >= adCount) return buyCount != 0 ? StoreItemState::Buy : StoreItemState::SoldOut;
  const bool hasCoupon = UserItemData_Utility::GetItemCount(UserItemType::NoAdCoupon) > 0;
  return hasCoupon ? StoreItemState::Coupon : StoreItemState::Video;
}

int StoreCounters::GetFreeCount(std::string_view id) {
  enum Column { kNoCard, kVip, kSVip };
  const Ptr<const StoreData> item = StoreDataHandler::Instance().FilterStoreDataById(id);
  if (!item) return 0;
  const int count = ParseInt(item->FreeLimit.at(UserVipData_Utility::IsVipActive() ? kVip : kNoCard));
  // Taking the larger value keeps an SVIP card from lowering the count: columns of 1, 2 and 3 give
  // 3 with SVIP, whether or not VIP is active.
  return UserVipData_Utility::IsSVipActive() ? std::max(count, ParseInt(item->FreeLimit.at(kSVip))) : count;
}
