// What a unit does on the spot: waiting and attacking.
#include "battle/ai/units/UnitAction.h"

namespace {

class AIWait : public UnitAction {
  void Enter() override { Unit().dir = {}; }
};

/// Runs the first attack or skill that is ready, to its end.
class AIRunBuffAction : public UnitAction {
  void Enter() override { Unit().dir = {}; }

  BTNodeResult Visit(float delta) override {
    if (!nowBuff) BeginAction();
    if (nowBuff && nowBuff->ActionUpdate(GameCore::World(), GetEntity(), delta)) EndAction();
    return BTNodeResult::Succeeded;
  }

  void Exit() override {
    SetAnimationSpeed(1);
    if (nowBuff) EndAction();
  }

  void BeginAction() {
    const Ptr<BuffComponent> buffs = GetEntity()->Get<BuffComponent>();
    if (!buffs || buffs->banActionBuff) return;
    const auto ready = std::ranges::find(buffs->buffList, true, &BuffBase::isActionReady);
    if (ready == buffs->buffList.end()) return;
    nowBuff = *ready;
    nowBuff->ActionInit(GameCore::World(), GetEntity());
  }

  void EndAction() { std::exchange(nowBuff, nullptr)->ActionEnd(GameCore::World(), GetEntity()); }

  std::shared_ptr<BuffBase> nowBuff;  ///< Shared, so that a buff which expires in mid-action still ends it.
};

}  // namespace

REGISTER_NODE(AIWait);
REGISTER_NODE(AIRunBuffAction);
