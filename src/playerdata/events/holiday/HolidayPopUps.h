// How often a holiday has been pushed at the player, and whether its left-over currencies wait to be exchanged.
#pragma once

#include "engine/core/Resettable.h"
#include "playerdata/events/holiday/HolidayKeys.h"

namespace UserTimeActivityData_Utility {

/// Whether the lobby may still push a holiday pop-up in this run.
inline Resettable<bool> isShowPopUp{true};

/// True until today's pop-up has been shown. The setter counts a showing.
bool GetTimeActivityUIPopUpState(std::string_view activityType);
void SetTimeActivityUIPopUpState(std::string_view activityType, bool isTrue);
void ClearTimeActivityUIPopUpState(std::string_view activityType);

/// The same for the pop-up that is shown once in the whole event.
bool GetTimeActivityOneUIPopUpState(std::string_view activityType);
void SetTimeActivityOneUIPopUpState(std::string_view activityType);
void ClearTimeActivityOneUIPopUpState(std::string_view activityType);

/// How often that screen was pushed today. The setter counts one more.
int GetTimeActivityUIUpNumber(std::string_view activityType, std::string_view upKey);
void SetTimeActivityUIUpNumber(std::string_view activityType, std::string_view upKey);
void ClearTimeActivityUIUpNumber(std::string_view activityType);

/// Whether the exchange is due and not done.
bool GetTimeActivityRecyleState(std::string_view activityType);
/// Marks it as due.
void SetTimeActivityRecyleUpState(std::string_view activityType);
/// Marks it as done.
void SetTimeActivityRecyleState(std::string_view activityType);
void ClearTimeActivityRecyleState(std::string_view activityType);

}  // namespace UserTimeActivityData_Utility
