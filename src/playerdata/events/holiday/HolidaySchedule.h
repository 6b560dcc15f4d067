// A holiday has a play period, and a longer screen ("UI") period in which its store stays open. Both states are stored,
// and change only when they are recomputed, which the lobby does once a day.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace UserActivity_Utility {

/// Gives a loaded save the records of the two states.
void InitTimeActivity();
/// Recomputes both periods of every event, or of one.
void TimeActivityOpenState();
void OpenTimeActivityType(std::string_view type);
void OpenTimeActivity(std::string_view type);
void OpenUITimeActivity(std::string_view type);
void SetTimeActivityOpenState(std::string_view type, bool isOpen);
/// Closing the screens ends the event.
void SetTimeActivityUIOpenState(std::string_view type, bool isOpen);
/// Wipes the event's progress, and offers to exchange what is left of its currencies.
void TimeActivityDataClear(std::string_view type);

bool IsTimeActivityOpen(std::string_view type);
bool IsTimeActivityUIOpen(std::string_view type);
/// Empty when there is none.
std::string GetFirstOpenTimeActivityType();
std::string GetFirstOpenTimeActivityUIType();
bool HasAnyTimeActivityOpen();
bool HasAnyTimeActivityUIOpen();
/// The event that is meant where none is named: one with open screens, else one in play.
std::string GetPreferredOpenTimeActivityType();
std::string GetPreferredOpenTimeActivityTypeOrDefault();

bool IsTimeActivityUnlock(std::string_view type);
/// Whether now lies in the play period, whatever is stored.
bool isTimeActivityTaskOpen(std::string_view type);
/// The last second of each period; 0 without a valid rule.
int64_t GetTimeActivityEndTime(std::string_view type);
int64_t GetTimeActivityUIEndTime(std::string_view type);
bool IsTimeActivityLastDay(std::string_view type);

}  // namespace UserActivity_Utility
