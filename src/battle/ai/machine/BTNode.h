// The nodes of a state machine: an action for each state, and conditions for its lines. See docs/rules.md.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

class EcsEntity;

enum class BTNodeResult : uint8_t { Failed, Succeeded, Running };
enum class BTNodeType : uint8_t { ActionNode, ControlNode, ConditionNode };

/// What a node knows of its machine.
struct BaseHandle {
  Ptr<EcsEntity> entity;  ///< It owns the machine, and so outlives it.
};

class BTNode {
 public:
  explicit BTNode(BTNodeType type) : type(type) {}
  virtual ~BTNode() = default;

  virtual BTNodeResult Visit(float /*delta*/) { return BTNodeResult::Succeeded; }
  Ptr<EcsEntity> GetEntity() const { return handle->entity; }

  Ptr<BaseHandle> handle;
  std::string name;
  const BTNodeType type;

 protected:
  static BTNodeResult SucceedsIf(bool condition) { return condition ? BTNodeResult::Succeeded : BTNodeResult::Failed; }
};

/// Its state can leave only in a tick in which Visit has succeeded. Its fields last as long as the machine.
class BTActionNode : public BTNode {
 public:
  BTActionNode() : BTNode(BTNodeType::ActionNode) {}

  virtual void Enter() {}
  virtual void Exit() {}

  bool isParallel = false;  ///< Runs in every tick, beside the current state.
};

class BTConditionNode : public BTNode {
 public:
  BTConditionNode() : BTNode(BTNodeType::ConditionNode) {}

  std::string strValue;
  bool negation = false;
};

class BTControlNode : public BTNode {
 public:
  BTControlNode() : BTNode(BTNodeType::ControlNode) {}

  std::vector<std::unique_ptr<BTNode>> nodeList;
};
