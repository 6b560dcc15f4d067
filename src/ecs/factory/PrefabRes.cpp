/*
 * Turns the template catalogue into a list of names and a table of paths, and looks up full asset
 * addresses in that table. Both are expanded from Prefabs.inc, so one new entry there reaches
 * both.
 */
#include "ecs/factory/PrefabRes.h"

#include <unordered_map>

#include <fmt/core.h>

#include "ecs/factory/PrefabName.h"

namespace {

constexpr std::string_view kPrefabNames[] = {
#define PREFAB(name, path) #name,
#include "ecs/factory/Prefabs.inc"
#undef PREFAB
};

constexpr std::pair<std::string_view, std::string_view> kPrefabPaths[] = {
#define PREFAB(name, path) {#name, path},
#include "ecs/factory/Prefabs.inc"
#undef PREFAB
};

}  // namespace

std::span<const std::string_view> PrefabName::AllPrefabList() { return kPrefabNames; }

std::string PrefabRes::GetRes(std::string_view poolName) {
  // Built on the first call and then kept. Its keys and values are views of string literals, which
  // last as long as the program.
  static const std::unordered_map<std::string_view, std::string_view> paths(std::begin(kPrefabPaths),
                                                                            std::end(kPrefabPaths));
  const auto found = paths.find(poolName);
  return found == paths.end() ? std::string() : fmt::format("{}{}{}", basePath, found->second, suffix);
}
