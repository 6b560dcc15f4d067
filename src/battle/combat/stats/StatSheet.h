// Collects the entries that apply to a unit, and writes the stats that they add up to.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct UnitComponent;

/// Merging entries is all text work, and a battle asks for the same few sums again and again: they are remembered.
class StatSheet {
 public:
  void Add(std::string_view entry);
  void Add(const std::vector<std::string>& entries);

  /// Sets the current stats from the entries and the unit's base stats.
  void WriteTo(UnitComponent& unit) const;

 private:
  std::string lines;  ///< One entry to a line.
};
