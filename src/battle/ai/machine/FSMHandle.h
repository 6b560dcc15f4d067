// A finite-state machine whose states each run one action. See docs/rules.md.
#pragma once

#include <string_view>

#include "battle/ai/machine/BTNode.h"

struct FSMLine {
  int targetId = -1;
  std::vector<std::unique_ptr<BTConditionNode>> conditions;  ///< All must hold.
};

struct FSMState {
  int id = -1;
  std::unique_ptr<BTActionNode> action;
  std::vector<FSMLine> lines;  ///< The first that holds is taken.
  bool isCanChanged = false;   ///< It may leave in this tick.
};

class FSMHandle : public BaseHandle {
 public:
  static constexpr int kNoState = -1;

  /// Enters the first state, then the parallel ones. `states` must not change afterwards.
  void Init(Ptr<EcsEntity> owner);
  /// One tick. It ends at once when an action destroys the machine's entity.
  void Update(float delta);

  // These warn and give null when there is no such state.
  Ptr<FSMState> GetStateById(int id);
  Ptr<FSMState> GetStateByName(std::string_view name);

  /// A change to the current state leaves and enters it again. Null does nothing.
  void ChangeNewState(Ptr<FSMState> state);
  void ChangeStateByName(std::string_view name) { ChangeNewState(GetStateByName(name)); }

  std::vector<FSMState> states;
  int enterStateID = kNoState;
  int anyStateID = kNoState;  ///< Its lines are tried in every tick, and win over those of the current state.
  float speedScale = 1;
  Ptr<FSMState> nowState;

 private:
  void DetectAndChange(float delta);

  Ptr<FSMState> anyState;
  std::vector<Ptr<FSMState>> parallelStates;
};
