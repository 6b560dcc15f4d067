// The ways in which a phone's services go wrong, on order, so that the game's handling of them can be tried out.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

struct Mishap {
  bool fails = false;
  bool cancels = false;
  float lateSeconds = 0;
  bool twice = false;
  /// Replaces the text of a bridge answer.
  std::optional<std::string> answer;
};

class Mishaps {
 public:
  /// Spoils the next use of an operation: a request's "Func", or a method of CloudService or NotificationBridge.
  void Arrange(std::string operation, Mishap mishap) { arranged.emplace(std::move(operation), std::move(mishap)); }

  /// What is arranged for this use: nothing, as a rule.
  Mishap Take(std::string_view operation) {
    const auto first = arranged.lower_bound(operation);
    if (first == arranged.end() || first->first != operation) return {};
    return std::move(arranged.extract(first).mapped());
  }

 private:
  std::multimap<std::string, Mishap, std::less<>> arranged;
};
