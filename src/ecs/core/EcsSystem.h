// The base of all systems, and how a system makes itself known to the game modes.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ecs/core/EcsWorld.h"

class EcsSystem : public Object {
 public:
  std::string systemName;  ///< The name under which it was registered.
  Ptr<EcsWorld> world;     ///< Set before Init; it outlives the system.

  void LoadWorld(Ptr<EcsWorld> newWorld) { world = newWorld; }

  virtual void Init() {}
  /// Once a pass; a frame has one pass for each unit of battle speed.
  virtual void Update() {}
  /// At most once a pass. Advance by MyTime::fixedDeltaTime().
  virtual void FixedUpdate() {}
  /// Once a frame.
  virtual void LateUpdate() {}
  virtual void Destroy() {}
  virtual void OnAddComponent(Ptr<EcsEntity> /*entity*/, Ptr<EcsComponent> /*component*/) {}
  virtual void OnRemoveComponent(Ptr<EcsEntity> /*entity*/, Ptr<EcsComponent> /*component*/) {}
  virtual void OnEntityActiveChanged(Ptr<EcsEntity> /*entity*/) {}
};

namespace SystemRegistry {

using Maker = std::unique_ptr<EcsSystem> (*)();
bool Register(std::string_view name, Maker maker);
bool Has(std::string_view name);
/// Null when no system has that name.
std::unique_ptr<EcsSystem> Create(std::string_view name);

}  // namespace SystemRegistry

/// Goes into a system's .cpp file. The modes list their systems by name, in ecs/modes/SystemOrder.h.
#define REGISTER_SYSTEM(Class)                              \
  [[maybe_unused]] static const bool k##Class##Registered = \
      SystemRegistry::Register(#Class, []() -> std::unique_ptr<EcsSystem> { return std::make_unique<Class>(); })
