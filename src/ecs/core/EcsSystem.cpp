/*
 * Holds the table from system names to the functions that make the systems; Register fills it and
 * Create reads it.
 */
#include "ecs/core/EcsSystem.h"

#include <map>

namespace {

std::map<std::string_view, SystemRegistry::Maker>& SystemMakers() {
  // Built on first use, so registrations made during static initialisation of other .cpp files
  // find it ready.
  static std::map<std::string_view, SystemRegistry::Maker> makers;
  return makers;
}

}  // namespace

// A name already taken keeps its first maker and gives false. The table stores only a view, so the
// name's text must outlive it.
bool SystemRegistry::Register(std::string_view name, Maker maker) { return SystemMakers().emplace(name, maker).second; }

bool SystemRegistry::Has(std::string_view name) { return SystemMakers().contains(name); }

std::unique_ptr<EcsSystem> SystemRegistry::Create(std::string_view name) {
  const auto found = SystemMakers().find(name);
  if (found == SystemMakers().end()) return nullptr;
  std::unique_ptr<EcsSystem> system = found->second();
  system->systemName = name;
  return system;
}
