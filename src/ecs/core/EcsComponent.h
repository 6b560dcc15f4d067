// The base of all data components, and the ids of their kinds.
//
// Components are plain records; systems hold the behaviour. They name other entities by id (-1 for none), and a flag
// called trigger... is a request that the owning system serves and clears.
#pragma once

#include <string_view>

#include "engine/core/Object.h"

enum class ComponentId {
#define COMPONENT(name) name,
#include "ecs/core/Components.inc"
#undef COMPONENT
  kCount
};
inline constexpr int kComponentCount = static_cast<int>(ComponentId::kCount);

#define COMPONENT(name) struct name;
#include "ecs/core/Components.inc"
#undef COMPONENT

class EcsComponent : public Object {
 public:
  bool isActive = true;

  int componentId() const { return kind; }

  template <class T>
  bool Is() const {
    return kind == T::ID;
  }
  /// This component if it is a T, else null.
  template <class T>
  Ptr<T> As() {
    return Is<T>() ? static_cast<T*>(this) : nullptr;
  }

 protected:
  explicit EcsComponent(int kind) : kind(kind) {}

 private:
  friend class EcsEntity;
  int kind;
};

/// A component derives from this, naming its own entry of Components.inc.
template <ComponentId Id>
struct ComponentOf : EcsComponent {
  static constexpr int ID = static_cast<int>(Id);
  ComponentOf() : EcsComponent(ID) {}

  /// JSON_FIELDS in a component replaces this, and lists what a template may set and a snapshot stores.
  void VisitFields(auto& /*field*/) {}
};

namespace ComponentUtility {

/// For diagnostics: "UnitComponentName" and so on; empty for an id that no kind has.
std::string_view GetComponentName(int id);

}  // namespace ComponentUtility
