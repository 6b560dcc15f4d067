/*
 * Maps screen names to the functions that build them; static initialisers fill the map before the
 * tree is built from it.
 */
#include "kernel/ui/ScreenRegistry.h"

#include <map>

namespace {

auto& ScreenFactories() {
  // Built on first use, so it is ready for registrations whatever order the source files' statics
  // are initialised in.
  static std::map<std::string_view, std::unique_ptr<UILogicBase> (*)()> factories;
  return factories;
}

}  // namespace

void ScreenRegistry::Add(std::string_view name, Factory factory) {
  if (!ScreenFactories().emplace(name, factory).second) throw Fault("Two screens are named " + std::string(name));
}

std::unique_ptr<UILogicBase> ScreenRegistry::Create(std::string_view name) {
  const auto found = ScreenFactories().find(name);
  return found == ScreenFactories().end() ? nullptr : found->second();
}

std::vector<std::string_view> ScreenRegistry::Names() {
  std::vector<std::string_view> names;
  // The map is sorted, so names come out alphabetically, not in drawing order.
  for (const auto& [name, factory] : ScreenFactories()) names.push_back(name);
  return names;
}
