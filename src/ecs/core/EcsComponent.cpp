/*
 * Looks up component names in a table expanded from the same list as the ComponentId enum, so
 * index and id agree.
 */
#include "ecs/core/EcsComponent.h"

std::string_view ComponentUtility::GetComponentName(int id) {
  static constexpr std::string_view kNames[] = {
#define COMPONENT(name) #name "Name",
#include "ecs/core/Components.inc"
#undef COMPONENT
  };
  return id >= 0 && id < kComponentCount ? kNames[id] : std::string_view();
}
