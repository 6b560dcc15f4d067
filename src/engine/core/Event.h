// Listeners that end with their owner.
#pragma once

#include <memory>
#include <source_location>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

/// A list of listeners. A listener takes all of the event's arguments or none, and may do anything: change the list,
/// or destroy the event's holder. One that throws is logged, and the others still run.
template <class... Args>
class Event {
  using Place = std::source_location;

 public:
  /// Adds a listener. A lambda that this owner has added already is replaced, so it counts once.
  template <class Callback>
  void Add(Owner owner, Callback callback, const Place& place = Place::current()) {
    const std::type_info* const kind = kIsLambda<Callback> ? &typeid(Callback) : nullptr;
    Listener added{owner, kind, Adapt(std::move(callback)), place};
    auto list = Without([&](const Listener& other) { return kind && other.owner == owner && other.kind == kind; });
    list->push_back(std::move(added));
    listeners = std::move(list);
  }

  /// Replaces all listeners with this one.
  template <class Callback>
  void Set(Owner owner, Callback callback, const Place& place = Place::current()) {
    Clear();
    Add(owner, std::move(callback), place);
  }

  /// Removes every listener of this owner.
  void Remove(Owner owner) {
    listeners = Without([owner](const Listener& other) { return other.owner == owner; });
  }

  void Clear() { listeners.reset(); }
  bool IsEmpty() const { return !listeners || listeners->empty(); }

  void Emit(Args... args) const {
    const std::shared_ptr<const List> snapshot = listeners;
    if (!snapshot) return;
    for (const Listener& listener : *snapshot) {
      if (listener.owner.IsAlive() && listener.call) Guarded([&] { listener.call(args...); }, listener.place);
    }
  }

 private:
  struct Listener {
    Owner owner;
    const std::type_info* kind;
    std::function<void(Args...)> call;
    Place place;
  };
  using List = std::vector<Listener>;

  // Function pointers and std::function can be null, and their type does not tell one from another.
  template <class Callback>
  static constexpr bool kIsLambda = !std::is_constructible_v<Callback, std::nullptr_t>;

  template <class Callback>
  static std::function<void(Args...)> Adapt(Callback callback) {
    if constexpr (std::is_invocable_v<Callback&, Args...>) {
      return callback;
    } else {
      if constexpr (!kIsLambda<Callback>) {
        if (!callback) return nullptr;
      }
      return [callback = std::move(callback)](Args...) mutable { callback(); };
    }
  }

  std::shared_ptr<List> Without(const std::function<bool(const Listener&)>& isDropped) const {
    auto kept = std::make_shared<List>();
    if (!listeners) return kept;
    for (const Listener& listener : *listeners) {
      if (listener.owner.IsAlive() && !isDropped(listener)) kept->push_back(listener);
    }
    return kept;
  }

  std::shared_ptr<const List> listeners;
};

/// Wraps a callback so that it does nothing once its owner is gone.
template <class Callback>
auto Owned(Owner owner, Callback callback) {
  return [owner, callback = std::move(callback)](auto&&... args) {
    if (owner.IsAlive()) callback(std::forward<decltype(args)>(args)...);
  };
}

/// Calls a callback if there is one. It runs on a copy, so it may replace or drop the original.
template <class... Params, class... Args>
void CallIfSet(std::function<void(Params...)> callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}
