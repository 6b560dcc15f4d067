/*
 * Runs a graph of states, one of them current and others possibly parallel. Each Update visits the
 * current action, then the parallel ones, and only then tests the lines of the current state and
 * of the any state to pick a change. The handle points into its own `states` vector, so Init must
 * come after that is filled and before the first Update.
 */
#include "battle/ai/machine/FSMHandle.h"

#include "ecs/core/EcsEntity.h"
#include "kernel/Debuger.h"

namespace {

// A condition passes when its success differs from its `negation` flag: with negation set, Failed
// passes and Succeeded blocks. Testing stops at the first that blocks, so the later ones are not
// visited. A line without conditions passes.
bool DetectConditionsIsAllOK(const std::vector<std::unique_ptr<BTConditionNode>>& conditions, float delta) {
  for (const auto& condition : conditions) {
    if ((condition->Visit(delta) == BTNodeResult::Succeeded) == condition->negation) return false;
  }
  return true;
}

int DetectNextStateId(const FSMState& state, float delta) {
  if (!state.isCanChanged) return FSMHandle::kNoState;
  for (const FSMLine& line : state.lines) {
    if (DetectConditionsIsAllOK(line.conditions, delta)) return line.targetId;
  }
  return FSMHandle::kNoState;
}

}  // namespace

void FSMHandle::Init(Ptr<EcsEntity> owner) {
  entity = owner;
  anyState = GetStateById(anyStateID);
  // Update raises this flag just for the current state, so the any state needs it set here for its
  // lines to be tested at all.
  anyState->isCanChanged = true;
  nowState = GetStateById(enterStateID);
  nowState->action->Enter();
  for (FSMState& state : states) {
    if (!state.action->isParallel) continue;
    state.action->Enter();
    parallelStates.push_back(&state);
  }
}

void FSMHandle::Update(float delta) {
  const float scaled = delta * speedScale;
  // Until the action returns Succeeded, the current state's own lines are not even looked at.
  nowState->isCanChanged = nowState->action->Visit(scaled) == BTNodeResult::Succeeded;
  for (const Ptr<FSMState> state : parallelStates) {
    if (entity->IsDestory()) return;
    state->action->Visit(scaled);
  }
  if (!entity->IsDestory()) DetectAndChange(scaled);
}

void FSMHandle::DetectAndChange(float delta) {
  // Both are asked, because a condition may use up what it tests.
  const int ownChoice = DetectNextStateId(*nowState, delta);
  const int interruption = DetectNextStateId(*anyState, delta);
  // If the current state chooses 3 and the any state 5, the machine goes to 5.
  const int next = interruption != kNoState ? interruption : ownChoice;
  if (next != kNoState) ChangeNewState(GetStateById(next));
}

void FSMHandle::ChangeNewState(Ptr<FSMState> state) {
  if (!state) return;
  nowState->action->Exit();
  nowState = state;
  nowState->action->Enter();
  nowState->isCanChanged = false;
}

Ptr<FSMState> FSMHandle::GetStateById(int id) {
  for (FSMState& state : states) {
    if (state.id == id) return &state;
  }
  Debuger::Warn(fmt::format("找不到状态机id{}", id));
  return nullptr;
}

Ptr<FSMState> FSMHandle::GetStateByName(std::string_view name) {
  for (FSMState& state : states) {
    if (state.action->name == name) return &state;
  }
  Debuger::Warn(fmt::format("找不到状态机名称{}", name));
  return nullptr;
}
