// The four cycle events come round in numbered turns: open for some hours, then closed for some days.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "config/vocabulary/CycleActivityType.h"

struct CycleCalendar {
  int64_t start = 0;
  int64_t openSeconds = 0;
  int64_t period = 0;

  /// Nothing if the event has no rule, no valid first day, or turns without length.
  static std::optional<CycleCalendar> Of(std::string_view type);
  /// 0 before the start.
  int TurnAt(int64_t time) const;
  /// The last second in which the turn is open.
  int64_t EndOf(int turn) const { return start + period * (turn - 1) + openSeconds; }
};

namespace UserActivity_Utility {

/// Opens and closes the cycle events and the endless season. Saves nothing unless something changes.
void ActivityOpen();
void RefreshAllCycleActivityState();
void RefreshCycleActivityState(std::string_view type);
/// Settles the stored turn if this ends it, and prepares the new one.
void SetCycleActivityOpenState(std::string_view type, bool isOpen, int turnNumber);

/// How many rounds of cycle-event pop-ups the lobby has shown today.
int GetCycleActivtyUIUpStage();
void SetCycleActivtyUIUpStage(int stage);
void ClearCycleActivtyUIUp();

}  // namespace UserActivity_Utility
