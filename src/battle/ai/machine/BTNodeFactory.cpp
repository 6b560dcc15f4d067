/*
 * Static initialisers fill one table of makers by class name through REGISTER_NODE, and
 * GetNodeByName later looks them up to build a graph's nodes.
 */
#include "battle/ai/machine/BTNodeFactory.h"

#include <unordered_map>

#include "kernel/Debuger.h"

namespace BTNodeFactory {
namespace {

std::unordered_map<std::string_view, Maker>& Makers() {
  // Being local to the function, the table exists by the first call, so registrations from other
  // .cpp files work in whatever order they run.
  static std::unordered_map<std::string_view, Maker> makers;
  return makers;
}

}  // namespace

bool Register(std::string_view name, Maker maker) { return Makers().emplace(name, maker).second; }

std::unique_ptr<BTNode> GetNodeByName(std::string_view name) {
  const auto found = Makers().find(name);
  if (found == Makers().end()) {
    Debuger::Warn(fmt::format("无法创建对应节点{}", name));
    return nullptr;
  }
  std::unique_ptr<BTNode> node = found->second();
  node->name = name;
  return node;
}

}  // namespace BTNodeFactory
