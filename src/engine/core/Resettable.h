// Statics that a soft restart must not inherit.
#pragma once

#include <utility>

#include "engine/core/Event.h"

/// Emitted by a soft restart and between tests.
inline Event<>& OnResetStatics() {
  static Event<> event;
  return event;
}

/// A static value that returns to its initial state whenever the game starts anew:
///
///     inline Resettable<std::vector<std::string>> queuedIds;
///     queuedIds->push_back(id);
template <class T>
class Resettable : private Object {
 public:
  Resettable() {
    OnResetStatics().Add(static_cast<Object*>(this), [this] { value = T(); });
  }
  explicit Resettable(T initial) : value(initial) {
    OnResetStatics().Add(static_cast<Object*>(this), [this, initial] { value = initial; });
  }
  Resettable(const Resettable&) = delete;

  Resettable& operator=(T other) {
    value = std::move(other);
    return *this;
  }
  T& operator*() { return value; }
  T* operator->() { return &value; }

 private:
  T value{};
};
