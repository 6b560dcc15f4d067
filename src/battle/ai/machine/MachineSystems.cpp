// Builds a machine when its component is added, and ticks it in every step.
#include "battle/ai/machine/BTFsmFactory.h"
#include "ecs/components/AIComponent.h"
#include "ecs/components/BTFSMComponent.h"
#include "ecs/core/EcsSystem.h"
#include "kernel/Debuger.h"
#include "kernel/MyTime.h"

namespace {

// One system serves one component type, which must have `fsmName`, `fsmhandle` and `ban`.
template <class Holder>
class MachineSystem : public EcsSystem {
 public:
  void Init() override { holders.Init<Holder>(world); }

  void FixedUpdate() override {
    const float delta = MyTime::fixedDeltaTime();
    for (const Ptr<EcsEntity> entity : holders.GetEntitys()) {
      // A machine ticked earlier in this loop may have destroyed this entity, so that is checked
      // before its component is fetched.
      const Ptr<Holder> holder = entity->IsDestory() ? nullptr : entity->Get<Holder>();
      // A ban only pauses the machine: its current state is kept and goes on when the ban is
      // lifted.
      if (holder && holder->fsmhandle && !holder->ban) holder->fsmhandle->Update(delta);
    }
  }

  void OnAddComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) override {
    const Ptr<Holder> holder = component->As<Holder>();
    if (!holder) return;
    holder->fsmhandle = BTFsmFactory::GetFSM(holder->fsmName);
    // The handle stays null after an unknown name, and FixedUpdate then passes the entity over.
    if (!holder->fsmhandle) return Debuger::Warn(fmt::format("There is no state machine \"{}\"", holder->fsmName));
    holder->fsmhandle->Init(entity);
  }

 private:
  EcsMatcher holders;
};

using BTSystem = MachineSystem<BTFSMComponent>;
using AISystem = MachineSystem<AIComponent>;

}  // namespace

REGISTER_SYSTEM(BTSystem);
REGISTER_SYSTEM(AISystem);
