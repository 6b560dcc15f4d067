// Makes nodes by the name of their class.
#pragma once

#include <string_view>

#include "battle/ai/machine/BTNode.h"

namespace BTNodeFactory {

using Maker = std::unique_ptr<BTNode> (*)();

bool Register(std::string_view name, Maker maker);
/// Warns and gives null when no class has that name.
std::unique_ptr<BTNode> GetNodeByName(std::string_view name);

}  // namespace BTNodeFactory

/// Goes into a node's .cpp file. The graphs name their nodes in BTFsmFactory.cpp.
#define REGISTER_NODE(Class)                                \
  [[maybe_unused]] static const bool k##Class##Registered = \
      BTNodeFactory::Register(#Class, []() -> std::unique_ptr<BTNode> { return std::make_unique<Class>(); })
