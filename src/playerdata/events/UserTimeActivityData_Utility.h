// The player's data of the holiday events.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Resettable.h"
#include "playerdata/offers/RefreshType.h"

struct TaskData;

namespace UserTimeActivityData_Utility {

/// The event's tasks by day.
OrderedMap<int, std::vector<Ptr<const TaskData>>> GetTimeActivityTaskTable(std::string_view activityType);
int GetTimeActivityTaskChestGetIndex(std::string_view activityType);
void SetTimeActivityTaskChestGetIndex(std::string_view activityType, int index);
bool IsActivateTimeActivityFun(std::string_view activityType);
bool IsActivateTimeActivitySVIPFun(std::string_view activityType);

void RefreshActivityStoreDataByRefreshType(RefreshType refreshType);
void ClearTimeActivityFunTypeData(std::string_view activityType);
void ClearAllActivityStoreData(std::string_view activityType);
void ClearSignInData(std::string_view activityType);
void ClearCJDrawData(std::string_view activityType);
void ClearTimeActivityTaskChestGetIndex(std::string_view activityType);
void ClearTimeActivityOneUIPopUpState(std::string_view activityType);
void ClearTimeActivityUIUpNumber(std::string_view activityType);
void ClearTimeActivityUIPopUpState(std::string_view activityType);

/// Whether the lobby may still push a holiday pop-up in this run.
inline Resettable<bool> isShowPopUp{true};
/// True until today's pop-up has been shown.
bool GetTimeActivityUIPopUpState(std::string_view activityType);
/// How often that screen was pushed at the player. The setter counts one more.
int GetTimeActivityUIUpNumber(std::string_view activityType, std::string_view upKey);
void SetTimeActivityUIUpNumber(std::string_view activityType, std::string_view upKey);
/// Whether the event is over and its currencies wait to be exchanged.
bool GetTimeActivityRecyleState(std::string_view activityType);

struct TimeActivityRedDot {
  bool isShown = false;
  bool pulses = false;
};
/// The dot of the lobby's holiday button: that of the first part of the event which has one.
TimeActivityRedDot GetTimeActivityCoverBtn(std::string_view activityType);

void SetActivateTimeActivityFun(std::string_view activityType, int funType);
void SetActivateTimeActivitySVIPFun(std::string_view activityType, int funType);
void ClearTimeActivityRecyleState(std::string_view activityType);
void PurchaseActivityStore(std::string_view activityType, std::string_view shopID, int purchaseCount);
int GetActivityStorePurchaseCount(std::string_view activityType, std::string_view shopID);

}  // namespace UserTimeActivityData_Utility
