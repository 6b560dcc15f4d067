// The conditions, and the nodes that do nothing.
#include "battle/ai/machine/BTNodeFactory.h"
#include "ecs/components/AIComponent.h"
#include "ecs/components/RuleComponent.h"
#include "ecs/core/EcsEntity.h"

namespace {

/// Holds once for each new choice.
class IsAIChoose : public BTConditionNode {
  BTNodeResult Visit(float) override {
    AIComponent& ai = *GetEntity()->Get<AIComponent>();
    if (ai.aiChoose != strValue || ai.aiOldChoose == strValue) return BTNodeResult::Failed;
    ai.aiOldChoose = strValue;
    return BTNodeResult::Succeeded;
  }
};

/// Holds for as long as the verdict stands.
class IsRuleChoose : public BTConditionNode {
  BTNodeResult Visit(float) override { return SucceedsIf(GetEntity()->Get<RuleComponent>()->choose == strValue); }
};

class IsUnitBeCtrl : public BTConditionNode {};
class BtSelector : public BTControlNode {};
class Any : public BTActionNode {};
class UnitIdle : public BTActionNode {};

}  // namespace

REGISTER_NODE(IsAIChoose);
REGISTER_NODE(IsRuleChoose);
REGISTER_NODE(IsUnitBeCtrl);
REGISTER_NODE(BtSelector);
REGISTER_NODE(Any);
REGISTER_NODE(UnitIdle);
