// The calls of a bridge that wait for their answer. Main thread only.
#pragma once

#include <map>
#include <optional>

#include "services/platform/PlatformBase.h"

/// Either may be null.
struct CallbacksContainer {
  TextCallback OnSuccess;
  TextCallback OnError;
};

class PendingCalls {
 public:
  /// Returns the call's id: 0, 1, 2 and so on.
  int Add(CallbacksContainer callbacks) {
    const int id = GetNextCallId();
    calls[id] = std::move(callbacks);
    return id;
  }

  /// Runs one of the call's callbacks and forgets the call. False if no such call is waiting.
  bool Answer(int id, TextCallback CallbacksContainer::*which, const std::string& text) {
    const auto call = calls.extract(id);
    if (call && call.mapped().*which) (call.mapped().*which)(text);
    return !call.empty();
  }

 private:
  int GetNextCallId() { return nextCallId++; }

  std::map<int, CallbacksContainer> calls;
  int nextCallId = 0;
};
