// The counters of a holiday's prize wheel ("CJ"). The screen does the drawing.
#pragma once

#include "playerdata/events/EventRecords.h"

struct LotteryData;

namespace UserTimeActivityData_Utility {

/// The event that is meant where none is named.
std::string GetDefaultTimeActivityType();

/// The prizes in table order.
std::vector<Ptr<const LotteryData>> GetTimeActivityLotteryDatas(std::string_view activityType);
/// The prizes by pool index: those with a pity count come first.
std::vector<Ptr<const LotteryData>> GetTimeActivityLotteryPools(std::string_view activityType);
TaskRows GetTimeActivityLotteryMilestoneDatas(std::string_view activityType);

/// How often a prize was won.
int GetCJDrawTime(std::string_view activityType, int poolIndex);
void AddCJDrawTime(std::string_view activityType, int poolIndex, int count);
bool IsAllDrawOver(std::string_view activityType);

/// The draws since the pity count was last reset.
int TotalDrawTime(std::string_view activityType);
void AddTotalDrawTime(std::string_view activityType, int count);
void ResetTotalDrawTime(std::string_view activityType);
int TotalDrawTimeNoReset(std::string_view activityType);
void AddTotalDrawTimeNoReset(std::string_view activityType, int count);

/// How many milestones are claimed.
int CjDrawUIGetRewardIndex(std::string_view activityType);
void CjDrawUISetRewardIndex(std::string_view activityType, int index);

bool IsSkipCJAnimation(std::string_view activityType = GetDefaultTimeActivityType());
/// Flips the switch: `skip` is its state before the press.
void SetSkipCJAnimation(std::string_view activityType, bool skip);
inline void SetSkipCJAnimation(bool skip) { SetSkipCJAnimation(GetDefaultTimeActivityType(), skip); }

void ClearCJDrawData(std::string_view activityType);

}  // namespace UserTimeActivityData_Utility
