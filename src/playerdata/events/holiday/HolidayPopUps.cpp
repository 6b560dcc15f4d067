/*
 * Records which of a holiday's pop-ups have been shown, how often each named push was made, and
 * whether its recycle notice is still due. Each kind has its own key prefix, followed by the
 * event's name from GetTimeActivtyTypeKey, so clearing one leaves the others alone. The two pop-up
 * states are counters read in reverse: a count of 0 answers true, meaning the pop-up may still
 * appear, and the setter makes the answer false until the record is cleared.
 */
#include "playerdata/events/holiday/HolidayPopUps.h"

#include "playerdata/events/EventRecords.h"
#include "playerdata/save/KeyValues.h"

namespace UserTimeActivityData_Utility {
namespace {

std::string DailyPopUpKey(std::string_view type) { return "TimeActivityUIKey_" + GetTimeActivtyTypeKey(type); }
std::string OnePopUpKey(std::string_view type) { return "TimeActivityOneUIPopUpKey_" + GetTimeActivtyTypeKey(type); }
std::string PushCountsKey(std::string_view type) { return "TimeActivityUIUpKey_" + GetTimeActivtyTypeKey(type); }
// The spelling is part of the saved key, so changing it would cut the link to records already
// stored.
std::string RecycleKey(std::string_view type) { return "TimeActivityRecyleKey_" + GetTimeActivtyTypeKey(type); }

/// The counters are kept as "name_count".
Ptr<std::string> FindPushCount(UserKVData& record, std::string_view upKey) {
  for (std::string& counter : record.list) {
    // The name ends at the first underscore, so upKey must not contain one: "shop_2" is found as
    // "shop", with a count of 2.
    if (BeforeFirst(counter, '_') == upKey) return &counter;
  }
  return nullptr;
}

}  // namespace

bool GetTimeActivityUIPopUpState(std::string_view activityType) {
  return EventRecords::GetNumber(DailyPopUpKey(activityType)) == 0;
}

void SetTimeActivityUIPopUpState(std::string_view activityType, bool isTrue) {
  // False does nothing; it does not bring the pop-up back. That takes
  // ClearTimeActivityUIPopUpState.
  if (isTrue) EventRecords::AddNumber(DailyPopUpKey(activityType), 1);
}

void ClearTimeActivityUIPopUpState(std::string_view activityType) {
  ClearUserKVData(DailyPopUpKey(activityType));
  // This flag is not kept per event, so clearing one holiday raises it for all.
  isShowPopUp = true;
}

bool GetTimeActivityOneUIPopUpState(std::string_view activityType) {
  return EventRecords::GetNumber(OnePopUpKey(activityType)) == 0;
}
void SetTimeActivityOneUIPopUpState(std::string_view activityType) {
  EventRecords::AddNumber(OnePopUpKey(activityType), 1);
}
void ClearTimeActivityOneUIPopUpState(std::string_view activityType) { ClearUserKVData(OnePopUpKey(activityType)); }

int GetTimeActivityUIUpNumber(std::string_view activityType, std::string_view upKey) {
  const Ptr<std::string> counter = FindPushCount(*GetUserKVData(PushCountsKey(activityType)), upKey);
  return counter ? TryParseInt(AfterFirst(*counter, '_')).value_or(0) : 0;
}

void SetTimeActivityUIUpNumber(std::string_view activityType, std::string_view upKey) {
  // The new text is built from the old count first: "shop_2" becomes "shop_3", and a name not yet
  // listed starts at "shop_1". It then replaces the old entry, so each name stays in the list
  // once.
  const std::string counted = fmt::format("{}_{}", upKey, GetTimeActivityUIUpNumber(activityType, upKey) + 1);
  const KVRecord record = EditUserKVData(PushCountsKey(activityType));
  if (const Ptr<std::string> counter = FindPushCount(*record, upKey)) {
    *counter = counted;
  } else {
    record->list.push_back(counted);
  }
}

void ClearTimeActivityUIUpNumber(std::string_view activityType) { ClearUserKVData(PushCountsKey(activityType)); }

bool GetTimeActivityRecyleState(std::string_view activityType) {
  const KVRecord record = GetUserKVData(RecycleKey(activityType));
  // Due only while l has been raised, as SetTimeActivityRecyleUpState does, and v is still 0.
  return record->v == 0 && record->l > 0;
}

void SetTimeActivityRecyleUpState(std::string_view activityType) { EditUserKVData(RecycleKey(activityType))->l += 1; }
void SetTimeActivityRecyleState(std::string_view activityType) { EventRecords::AddNumber(RecycleKey(activityType), 1); }
void ClearTimeActivityRecyleState(std::string_view activityType) { ClearUserKVData(RecycleKey(activityType)); }

}  // namespace UserTimeActivityData_Utility
