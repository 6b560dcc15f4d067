// The screens that wait to be shown over the main page, in order of rank and then of age.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ScreenQueue {
 public:
  struct Entry {
    std::string uiName;
    /// The event that a holiday screen is to show.
    std::string activityType = {};

    bool operator==(const Entry&) const = default;
  };

  void Add(std::string_view uiName);
  /// Ahead of the others of its rank.
  void AddFirst(std::string_view uiName);
  /// Once for each event.
  void EnqueueTimeActivityUI(std::string_view uiName, std::string_view activityType);
  bool Has(std::string_view uiName) const;
  std::optional<Entry> TakeNext();

 private:
  int GetNextShowUIIndexByPriority() const;

  std::vector<Entry> showUIList;
};
