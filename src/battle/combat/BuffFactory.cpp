/*
 * Keeps one map from buff names to functions that make them, filled by REGISTER_BUFF and read by
 * CreateBuff.
 */
#include "battle/combat/BuffFactory.h"

#include <string>
#include <unordered_map>

#include "engine/core/Text.h"

namespace {

auto& BuffMakers() {
  // Built on first use, because registrations run during static initialisation, whose order across
  // source files is not fixed.
  static std::unordered_map<std::string, BuffFactory::Maker, TextHash, std::equal_to<>> makers;
  return makers;
}

}  // namespace

// A name already taken keeps its first maker, and the result is false.
bool BuffFactory::Register(std::string_view name, Maker maker) { return BuffMakers().emplace(name, maker).second; }

bool BuffFactory::Has(std::string_view name) { return BuffMakers().contains(name); }

std::shared_ptr<BuffBase> BuffFactory::CreateBuff(std::string_view buffName) {
  const auto found = BuffMakers().find(buffName);
  return found == BuffMakers().end() ? nullptr : found->second();
}
