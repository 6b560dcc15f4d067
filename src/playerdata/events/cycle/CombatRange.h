// How a turn's theme or sprint task is chosen: at random among the numbers that suit the player's combat value.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

struct NumberRange {
  int min = 0, max = 0;

  /// The bounds may come in either order.
  static NumberRange Between(int a, int b) { return a < b ? NumberRange{a, b} : NumberRange{b, a}; }
  bool Contains(int number) const { return min <= number && number <= max; }
  bool operator==(const NumberRange&) const = default;
};

namespace CombatRange {

/// From entries "threshold_first_last": the first whose threshold covers the value, else the one with the highest.
std::optional<NumberRange> Find(std::string_view ruleText, int combatValue);
/// Whether the number lies in the player's range of that event.
bool Suits(std::string_view activityType, int number);

}  // namespace CombatRange
