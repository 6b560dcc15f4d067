// A tutorial as a row of waits and actions, written in the order in which the player meets them.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"

class GuideScript {
 public:
  GuideScript& Until(std::function<bool()> condition) {
    steps.push_back(std::move(condition));
    return *this;
  }

  GuideScript& Do(Action action) {
    return Until([action = std::move(action)] {
      action();
      return true;
    });
  }

  /// Goes on as far as the first wait that is not over. True once the end is reached.
  bool Advance() {
    while (step < steps.size() && steps[step]()) ++step;
    return step == steps.size();
  }

 private:
  std::vector<std::function<bool()>> steps;
  size_t step = 0;
};
