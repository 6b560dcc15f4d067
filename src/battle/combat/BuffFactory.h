// Makes a buff from the name by which tables, bullets and other buffs know it.
#pragma once

#include <memory>
#include <string_view>

#include "battle/combat/BuffBase.h"

namespace BuffFactory {

using Maker = std::shared_ptr<BuffBase> (*)();
bool Register(std::string_view name, Maker maker);
bool Has(std::string_view name);
/// A new buff at its defaults; null for a name that no class has.
std::shared_ptr<BuffBase> CreateBuff(std::string_view buffName);

}  // namespace BuffFactory

/// Goes into the .cpp file of a class that has a `static constexpr char BuffName[]`.
#define REGISTER_BUFF(Class)                                \
  [[maybe_unused]] static const bool k##Class##Registered = \
      BuffFactory::Register(Class::BuffName, []() -> std::shared_ptr<BuffBase> { return std::make_shared<Class>(); })
