// Who lives how long: objects that are destroyed now and freed later, and the handles that point at them.
// Everything here belongs to the main thread.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Fault.h"

using Action = std::function<void()>;

class Object;

/// Says whether the object that a callback, routine, tween or load belongs to is still there.
/// Made from any pointer or handle to an Object; a null one is never alive.
class Owner {
 public:
  Owner() = default;
  Owner(const Object* object);
  Owner(const Object& object) : Owner(&object) {}
  template <class Handle>
  requires requires(const Handle& handle) { static_cast<const Object*>(handle.Get()); }
  Owner(const Handle& handle) : Owner(handle.Get()) {}

  /// For what lasts as long as the process.
  static Owner Forever() { return {kForeverSlot, kFirstGeneration}; }

  /// Neither destroyed nor freed.
  bool IsAlive() const { return Exists() && !slots[slot].destroyed; }
  /// Not freed yet, though perhaps destroyed.
  bool Exists() const { return slots[slot].generation == generation; }

  bool operator==(const Owner&) const = default;

 private:
  friend class Object;
  friend struct ReservedSlots;

  struct Slot {
    uint32_t generation;
    uint32_t nextFree;
    bool destroyed;
  };
  static constexpr uint32_t kForeverSlot = 1;
  static constexpr uint32_t kFirstGeneration = 1;

  Owner(uint32_t slot, uint32_t generation) : slot(slot), generation(generation) {}
  static Owner Acquire();
  void Release() const;

  static Slot* slots;
  uint32_t slot = 0;
  uint32_t generation = 0;
};

/// Base of everything that can own callbacks or be held by a Ref.
class Object {
 public:
  Object() : identity(Owner::Acquire()) {}
  /// A copy is another object: handles to the original do not follow it.
  Object(const Object&) : Object() {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() { identity.Release(); }

  /// A destroyed object stays readable until it is freed, but nothing it owns runs any more.
  bool IsDestroyed() const { return !identity.IsAlive(); }

  /// How many objects exist, for leak hunts.
  static size_t LiveCount();

 protected:
  void MarkDestroyed() { Owner::slots[identity.slot].destroyed = true; }
  /// Cuts every handle to this object and goes on as a new one.
  void RenewIdentity();

 private:
  friend class Owner;
  Owner identity;
};

inline Owner::Owner(const Object* object) : Owner(object ? object->identity : Owner()) {}

/// An owner to keep as a member, for callbacks that must end before their holder does.
class Scope final : public Object {
 public:
  /// Ends all that was started under this scope so far. The scope can be used again.
  void Reset() { RenewIdentity(); }
};

template <class T>
class Ref;

/// A maybe-null pointer that owns nothing and is good for this frame. Following a null one is a Fault.
template <class T>
class Ptr {
 public:
  Ptr() = default;
  Ptr(T* object) : object(object) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ptr(Ptr<U> other) : object(other.Get()) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ptr(const Ref<U>& other) : object(other.Get()) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ptr(const std::shared_ptr<U>& other) : object(other.get()) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ptr(const std::unique_ptr<U>& other) : object(other.get()) {}

  T* Get() const { return object; }
  operator T*() const { return object; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!object) ThrowNullAccess(typeid(T*));
    return object;
  }

 private:
  T* object = nullptr;
};

/// A weak pointer to an Object, for fields and captures that outlive the frame. Null once the object is freed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : object(object), identity(object) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(Ptr<U> other) : Ref(other.Get()) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const std::shared_ptr<U>& other) : Ref(other.get()) {}

  T* Get() const { return identity.Exists() ? object : nullptr; }
  operator T*() const { return Get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const { return Ptr<T>(Get()).operator->(); }

  /// False as soon as the object is destroyed, while it can still be read until the frame ends.
  bool IsAlive() const { return identity.IsAlive(); }

 private:
  T* object = nullptr;
  Owner identity;
};

/// The testing cast: null if `object` is null or no T. Takes a pointer, Ptr or Ref.
template <class T, class Pointer>
Ptr<T> As(const Pointer& object) {
  return object ? dynamic_cast<T*>(&*object) : nullptr;
}

/// The strict cast: anything but a T is a Fault.
template <class T, class Pointer>
Ptr<T> Cast(const Pointer& object) {
  const Ptr<T> result = As<T>(object);
  if (!result) ThrowBadCast(typeid(T));
  return result;
}

/// Keeps anything (a moved unique_ptr will do) in memory until the frame ends.
void FreeAtFrameEnd(std::shared_ptr<const void> object);

/// Frees what was handed to FreeAtFrameEnd. The frame loop calls it last.
void FreeDestroyedObjects();
