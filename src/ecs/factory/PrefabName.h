// The names of all object templates, as in PrefabName::Base_MyRule.
#pragma once

#include <span>
#include <string_view>

namespace PrefabName {

#define PREFAB(name, path) inline constexpr char name[] = #name;
#include "ecs/factory/Prefabs.inc"
#undef PREFAB

/// Every name, in catalogue order.
std::span<const std::string_view> AllPrefabList();

}  // namespace PrefabName
